// Small controls of the main window: a speed button that reports presses of any mouse button,
// and a clickable picture.
#pragma once

#include <QLabel>
#include <QToolButton>

namespace murvel {

// A flat-style tool button whose mouse down and up arrive for every mouse button, not only the left.
class SpeedButton : public QToolButton {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr);

 signals:
  void mouseDown();
  void mouseUp();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A picture with a hand cursor that reports a click (press and release over it).
class ImageControl : public QLabel {
  Q_OBJECT
 public:
  explicit ImageControl(QWidget* parent = nullptr);
  // A press from the keyboard: the click a mouse gives.
  void press() { emit clicked(); }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Reached with Tab: a frame in the highlight colour, two pixels wide, shows the focus.
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_pressed = false;
};

}  // namespace murvel

// The check after a picture is read and before it counts: the picture with the outline and grid found,
// beside the board that came out, doubtful cells marked on both. A click on a cell picks it for a new
// digit (1 to 5; 0, Delete or Backspace clears it), a click on an edge between two cells sets or takes
// away a group wall (Ctrl+arrow on the keyboard). Overnemen takes the board in, Annuleren leaves all.
#pragma once

#include <QDialog>
#include <QImage>
#include <QWidget>

#include "vision/picture_reader.h"

class QLabel;
class QPushButton;

namespace murvel {

// The board as read, drawn square and small, taking the corrections.
class ReadBoardView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kCell = 34;
  static constexpr int kMargin = 6;

  ReadBoardView(vision::PictureReading& reading, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  int currentCell() const { return m_current; }
  // The centre of a cell, and a point on the edge right of or below it, in this widget (tests).
  QPoint cellCentre(int cell) const;
  QPoint edgePoint(int cell, bool right) const;

 signals:
  void changed();
  void currentChanged(int cell);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void setCurrent(int cell);
  void describe();

  vision::PictureReading& m_reading;
  int m_current = 1;
};

// The picture made small, with the outline and the grid found over it.
class ReadPictureView : public QWidget {
 public:
  ReadPictureView(const vision::PictureReading& reading, QImage picture, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  void setCurrent(int cell);
  // Where the centre of a cell falls in this widget (tests).
  QPoint cellCentre(int cell) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QTransform boardToWidget() const;

  const vision::PictureReading& m_reading;
  QImage m_picture;
  int m_current = 0;
};

class ReadingCheckDialog : public QDialog {
 public:
  ReadingCheckDialog(vision::PictureReading reading, QImage picture, QWidget* parent = nullptr);
  // The reading with the corrections made.
  const vision::PictureReading& reading() const { return m_reading; }
  ReadBoardView* boardView() const { return m_board; }
  ReadPictureView* pictureView() const { return m_picture; }
  QPushButton* acceptButton() const { return m_accept; }
  QLabel* problemLabel() const { return m_problem; }

 private:
  void refresh();

  vision::PictureReading m_reading;
  ReadBoardView* m_board = nullptr;
  ReadPictureView* m_picture = nullptr;
  QLabel* m_problem = nullptr;
  QPushButton* m_accept = nullptr;
};

}  // namespace murvel

// The pattern viewer: a modal window that browses the scan-pattern table one pattern at a time.
#pragma once

#include <QDialog>
#include <QTimer>
#include <cstdint>

#include "model/patterns.h"

class QLabel;
class QPushButton;

namespace murvel {

class PaintBox;

class TSPForm : public QDialog {
  Q_OBJECT
 public:
  TSPForm(PatternTable& table, QWidget* parent = nullptr);

  // Opens the viewer modally, placed 100 pixels right of and below the given window's corner.
  void showPatternViewer(const QWidget* mainWindow);
  // The opening state without showing the window (used by showPatternViewer and by tests).
  void prepare(const QWidget* mainWindow);

  void showPatternNumbers();
  void drawPattern();
  void Timer1Timer();
  void BitBtn1Click();
  void Label1Click();

  std::uint8_t repeatTag() const { return m_repeatTag; }
  QTimer& timer() { return m_timer; }
  PaintBox& paintBox() { return *m_paintBox; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintBox1Paint();
  void clearSquare(int c, int r);
  void drawGroupCell(int c, int r);
  void drawTestCell(int c, int r);
  void clearGrid();

  PatternTable& m_table;
  std::uint8_t m_repeatTag = 0;
  QTimer m_timer;
  QLabel* m_label1 = nullptr;
  PaintBox* m_paintBox = nullptr;
  QLabel* m_staticText1 = nullptr;
  QLabel* m_staticText2 = nullptr;
  QLabel* m_revlabel = nullptr;
  QPushButton* m_speedButtons[5] = {};
};

}  // namespace murvel

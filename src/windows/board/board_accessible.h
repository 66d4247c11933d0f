// The board for screen readers: each cell an accessible child of the paint box, named by the form.
#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace murvel {

class PaintBox;

// What the board tells a screen reader; the form fills it in.
struct AccessibleBoard {
  std::function<int()> cellCount;
  std::function<QString(int cell)> cellName;  // cells count from 1
  std::function<QRect(int cell)> cellRect;    // in the paint box's pixels
  std::function<int()> focusCell;             // 0 = none
};

// Makes the paint box show its cells to assistive technology. Call once per box.
void makeBoardAccessible(PaintBox& box, AccessibleBoard board);
// Tells assistive technology that a cell's name changed (c = 0: every cell), and that the selection moved.
void announceCellChange(PaintBox& box, int c);
void announceFocus(PaintBox& box);
// Announces a new message line text, as a live region would.
void announceMessage(QWidget& line);

}  // namespace murvel

// Board input: mouse editing of lines, selection and options on the board, and the keys of the window.
#include "windows/canvas.h"
#include "windows/colours.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

namespace murvel {

namespace {

constexpr int kCell = 48;
const QColor& kHoverFrame = colour::blue;

}  // namespace

// Gives the number of the cell under a point, counted from 1 row by row, or 0 for none. With five
// columns, (110, 60) lies in column 2 and row 1, both counted from 0, so the result is 2 + 1 + 5 =
// 8. A point within 6 pixels of a cell's edge counts as none.
std::uint8_t TForm1::cellAt(int x, int y) const {
  // Needed before the division, which rounds towards zero: -5 / 48 is 0 and would pass for the
  // first column.
  if (x < 0 || y < 0) return 0;
  const int column = x / kCell;
  const int row = y / kCell;
  if (column >= m_board.hCount || row >= m_board.vCount || cellCount() == 0) return 0;
  const int xm = x % kCell;
  const int ym = y % kCell;
  if (xm < 6 || xm > 42 || ym < 6 || ym > 42) return 0;
  return std::uint8_t(column + 1 + row * m_board.hCount);
}

// Both results are 0 unless the point lies on an option still open in an empty cell, so a caller
// may test either one.
void TForm1::optionAt(int x, int y, std::uint8_t& cell, std::uint8_t& digit) const {
  cell = 0;
  digit = 0;
  const std::uint8_t c = cellAt(x, y);
  if (c == 0) return;
  int cx, cy;
  cellOrigin(c, cx, cy);
  const TCell& tc = m_board.cells[c];
  if (tc.digit != 0) return;
  for (int d = 1; d <= 5; ++d) {
    const OptionPlace& p = optPlace[d];
    // Bit d of options stands for digit d. The comparisons are strict, so the edges of an option's
    // place do not belong to it.
    if ((tc.options & (1 << d)) && cx + p.left < x && x < cx + p.right && cy + p.top < y &&
        y < cy + p.bottom) {
      cell = c;
      digit = std::uint8_t(d);
      return;
    }
  }
}

void TForm1::editLine(int x, int y) {
  if (x < 10 || y < 10 || x >= m_paintBox->width() - 12 || y >= m_paintBox->height() - 12) return;
  if (cellCount() == 0) return;
  const int h = m_board.hCount;
  const int c = x / kCell + 1 + (y / kCell) * h;
  const int xm = x % kCell;
  const int ym = y % kCell;
  // The margins above keep every neighbour named here on the board.
  auto both = [&](int c1, std::uint8_t bit1, int c2, std::uint8_t bit2) {
    // A line between two cells is stored in both of them, so either both sides change or neither
    // does.
    if (!onBoard(c1) || !onBoard(c2)) return;
    setLine(std::uint8_t(c1), bit1);
    setLine(std::uint8_t(c2), bit2);
  };
  // The point must be near an edge and away from the corners, where it would be unclear which line
  // is meant. With five columns, (100, 70) is 4 pixels into cell 8 and 22 down, so it changes the
  // left line of 8 and the right line of 7.
  if (xm <= 7 && ym >= 13 && ym <= 35) {
    both(c, lnLeft, c - 1, lnRight);
  } else if (xm >= 41 && ym >= 13 && ym <= 31) {
    both(c, lnRight, c + 1, lnLeft);
  } else if (ym <= 7 && xm >= 13 && xm <= 35) {
    both(c, lnTop, c - h, lnBottom);
  } else if (ym >= 41 && xm >= 13 && xm <= 35) {
    both(c, lnBottom, c + h, lnTop);
  }
}

void TForm1::setLine(std::uint8_t c, std::uint8_t bit) {
  std::uint8_t& lines = m_board.cells[c].lines;
  if (m_state.lineAction == 2) {
    lines = std::uint8_t(lines & ~bit);
  } else {
    // Adding a line keeps the lower four bits and clears the upper four; removing one above
    // touches no other bit.
    lines = std::uint8_t((lines & 0x0F) | bit);
  }
  drawLines(c);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) {
  // Done before the position is tested, so a press near the border ends the hint as well.
  m_hints.hintKind = hkNone;
  if (x < 10 || x > m_paintBox->width() - 10 || y < 10 || y > m_paintBox->height() - 10) return;
  const int xm = x % kCell;
  const int ym = y % kCell;
  const bool centre = xm >= 16 && xm <= 32 && ym >= 16 && ym <= 32;
  const int cell = x / kCell + 1 + (y / kCell) * m_board.hCount;
  const Mode mode = m_state.mode;

  if (button == Qt::LeftButton) {
    if (mode == mdLines) {
      // The press just notes what to do, 1 to add and 2 to remove; the lines change in editLine as
      // the mouse moves, until the release sets this back to 0.
      m_state.lineAction = 1;
    } else if (mode == mdDigits || mode == mdSearch) {
      // The digit comes from the option that the last mouse move found, not from this press's
      // position. Without such an option, a press in the middle of a cell selects it.
      if (m_state.hoverCell != 0) {
        if (mode == mdDigits) {
          enterGiven(m_state.hoverCell, m_state.hoverDigit);
        } else {
          enterDigit(m_state.hoverCell, m_state.hoverDigit);
        }
      } else if (centre && onBoard(cell)) {
        selectCell(std::uint8_t(cell));
      }
    }
  } else if (button == Qt::RightButton) {
    if (mode == mdLines) {
      m_state.lineAction = 2;
    } else if (mode == mdSearch && m_state.hoverCell != 0) {
      const std::uint8_t c = m_state.hoverCell;
      // The exclusive or turns the digit's bit into a mask of the other options, so just this one
      // is struck out.
      m_board.cells[c].options &= std::uint8_t(digitBit(m_state.hoverDigit) ^ kAllOptions);
      paintCell(c, false);
      if (warningsWanted()) reportErrors();
    }
  }
  // Forgotten after each press, so a second press without a move between does not act on the same
  // option again, and the next move looks it up afresh.
  m_state.hoverCell = 0;
  m_state.hoverDigit = 0;
}

void TForm1::PaintBox1MouseMove(int x, int y) {
  if (m_state.lineAction != 0) {
    editLine(x, y);
    return;
  }
  if (!optionsShown() || (m_state.mode != mdDigits && m_state.mode != mdSearch)) return;
  std::uint8_t c, d;
  optionAt(x, y, c, d);
  // Moving within the same option changes nothing, so the cell is not repainted for each pixel.
  if (c == m_state.hoverCell && d == m_state.hoverDigit) return;
  // Repainting the old cell wipes its frame before the new one is drawn.
  if (m_state.hoverCell != 0) paintCell(m_state.hoverCell, false);
  m_state.hoverCell = c;
  m_state.hoverDigit = d;
  if (c == 0 || d == 0) return;
  int cx, cy;
  cellOrigin(c, cx, cy);
  const OptionPlace& p = optPlace[d];
  m_paintBox->draw([&](Canvas& canvas) {
    canvas.frameRect(cx + p.left, cy + p.top, cx + p.right, cy + p.bottom, kHoverFrame);
  });
}

void TForm1::PaintBox1MouseUp() {
  m_state.lineAction = 0;
}

// Returns true for Enter and Escape alone. The other keys return false even when they moved the
// selection or deleted a digit.
bool TForm1::FormKeyDown(int key) {
  clearActiveControl();
  bool consumed = false;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    lampBtnClick();
    consumed = true;
  } else if (key == Qt::Key_Escape) {
    m_hints.hintKind = hkNone;
    paintBoard();
    consumed = true;
    showMsg(QString());
  }
  if (consumed || m_state.selCell == 0) return consumed;

  const int s = m_state.selCell;
  const int n = cellCount();
  const int h = m_board.hCount;
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Backspace:
      // Left and right follow the cell numbers, so they pass from the start of a row to the end of
      // the one before, and stop at the first and last cell.
      if (s > 1) selectCell(std::uint8_t(s - 1));
      break;
    case Qt::Key_Right:
    case Qt::Key_Space:
      if (s < n) selectCell(std::uint8_t(s + 1));
      break;
    case Qt::Key_Up:
      if (s > h) selectCell(std::uint8_t(s - h));
      break;
    case Qt::Key_Down:
      // With five columns and 25 cells, 20 goes down to 25, while 21 stays.
      if (s + h <= n) selectCell(std::uint8_t(s + h));
      break;
    case Qt::Key_Delete:
      deleteDigit();
      break;
    default:
      break;
  }
  return false;
}

void TForm1::FormKeyPress(const QString& text) {
  if (text.size() != 1) return;
  const QChar ch = text.front();
  if (ch < QLatin1Char('1') || ch > QLatin1Char('5') || m_state.selCell == 0) return;
  const auto d = std::uint8_t(ch.unicode() - '0');
  m_hints.hintKind = hkNone;
  if (m_state.mode == mdDigits) {
    enterGiven(m_state.selCell, d);
  } else if (m_state.mode == mdSearch) {
    enterDigit(m_state.selCell, d);
  }
}

void TForm1::enterGiven(std::uint8_t c, std::uint8_t d) {
  if (!onBoard(c)) return;
  placeDigit(m_board, c, d, csGiven);
  reportErrors();
  paintBoard();
}

void TForm1::enterDigit(std::uint8_t c, std::uint8_t d) {
  if (!onBoard(c)) return;
  placeDigit(m_board, c, d, csEntered);
  paintBoard();
  // A completed board switches to solved and leaves here, without the error report that may follow
  // other entries.
  if (isComplete(m_board)) {
    modeCommand(cmSolved);
    return;
  }
  if (warningsWanted()) reportErrors();
}

void TForm1::deleteDigit() {
  const std::uint8_t c = m_state.selCell;
  if (c == 0 || !onBoard(c)) return;
  if (m_state.marksShown) clearMarks();
  const Mode mode = m_state.mode;
  // While lines or givens are being edited any selected cell can be emptied; during the search
  // just a digit the user entered, so the givens stay.
  if (mode == mdLines || mode == mdDigits || (mode == mdSearch && m_board.cells[c].status == csEntered)) {
    clearCell(m_board, c);
    paintBoard();
  }
}

}  // namespace murvel

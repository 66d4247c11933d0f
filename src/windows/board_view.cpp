// The board view: every drawing of the board's paint box and of the coordinate labels beside it.
#include <QPalette>

#include "windows/canvas.h"
#include "windows/colours.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

namespace murvel {

namespace {

constexpr int kCell = 48;

const QColor& kWhite = colour::white;
const QColor& kBlack = colour::black;
const QColor kHighlight(255, 192, 128);
const QColor& kSelection = colour::fuchsia;
const QColor& kGivenDigit = colour::maroon;
const QColor& kOptionDigit = colour::grey;
const QColor& kRing = colour::red;
const QColor kGreenMark(0, 224, 0);

const QColor& digitColour(std::uint8_t status) {
  switch (status) {
    case csGiven:
      return kGivenDigit;
    case csEntered:
      return kBlack;
    default:
      return kWhite;
  }
}

}  // namespace

QRect boardPlacement(int hCount, int vCount) {
  const int width = kCell * hCount + 1;
  const int height = kCell * vCount + 1;
  // Integer division truncates toward zero: a 15-cell side (721 pixels) lands at offset 0.
  return QRect(30 + (720 - width) / 2, 70 + (720 - height) / 2, width, height);
}

void TForm1::cellOrigin(std::uint8_t c, int& x, int& y) const {
  x = columnOf(model(), c) * kCell;
  y = rowOf(model(), c) * kCell;
}

void TForm1::drawGrid(Canvas& canvas) {
  const int width = m_paintBox->image().width();
  const int height = m_paintBox->image().height();
  canvas.fillRect(0, 0, width, height, kWhite);
  for (int k = 0; k <= model().hCount; ++k) canvas.line(kCell * k, 0, kCell * k, height, kBlack);
  for (int k = 0; k <= model().vCount; ++k) canvas.line(0, kCell * k, width, kCell * k, kBlack);
}

void TForm1::drawLinesOn(Canvas& canvas, std::uint8_t c) {
  int x, y;
  cellOrigin(c, x, y);
  canvas.squareOutline(x + 1, y + 1, x + 47, y + 47, kWhite);
  const std::uint8_t lines = model().cells[c].lines;
  if (lines & lnLeft) canvas.line(x + 1, y + 1, x + 1, y + 48, kBlack);
  if (lines & lnTop) canvas.line(x + 1, y + 1, x + 48, y + 1, kBlack);
  if (lines & lnRight) canvas.line(x + 47, y + 1, x + 47, y + 48, kBlack);
  if (lines & lnBottom) canvas.line(x + 1, y + 47, x + 48, y + 47, kBlack);
}

void TForm1::drawLines(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawLinesOn(canvas, c); });
}

void TForm1::paintBackground(Canvas& canvas, std::uint8_t c, bool highlight) {
  int x, y;
  cellOrigin(c, x, y);
  canvas.fillRect(x + 2, y + 2, x + 47, y + 47, highlight ? kHighlight : kWhite);
  if (c == state().selCell) drawSelFrame(canvas, c, true);
}

void TForm1::drawSelFrame(Canvas& canvas, std::uint8_t c, bool on) {
  int x, y;
  cellOrigin(c, x, y);
  for (int i = 0; i <= 2; ++i) {
    canvas.squareOutline(x + 2 + i, y + 2 + i, x + 46 - i, y + 46 - i, on ? kSelection : kWhite);
  }
}

void TForm1::drawDigit(Canvas& canvas, std::uint8_t c) {
  int x, y;
  cellOrigin(c, x, y);
  const TCell& cell = model().cells[c];
  canvas.setFont(m_digitFont);
  canvas.textOut(x + 16, y + 8, QString::number(cell.digit), digitColour(cell.status));
  if (c == state().selCell) drawSelFrame(canvas, c, true);
}

void TForm1::drawOptions(Canvas& canvas, std::uint8_t c) {
  int x, y;
  cellOrigin(c, x, y);
  canvas.setFont(m_optionFont);
  const std::uint8_t options = model().cells[c].options;
  for (int d = 1; d <= 5; ++d) {
    if (options & (1 << d))
      canvas.textOut(x + optPlace[d].x, y + optPlace[d].y, QString::number(d), kOptionDigit);
  }
  if (c == state().selCell) drawSelFrame(canvas, c, true);
}

void TForm1::ringCellOn(Canvas& canvas, std::uint8_t c) {
  int x, y;
  cellOrigin(c, x, y);
  canvas.ellipse(x + 5, y + 5, x + 43, y + 43, kRing);
}

void TForm1::drawRing(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { ringCellOn(canvas, c); });
}

void TForm1::ringCell(std::uint8_t c) {
  m_game.ringCell(c);
}

void TForm1::ringGroup(std::uint8_t g) {
  m_game.ringGroup(g);
}

void TForm1::paintCellOn(Canvas& canvas, std::uint8_t c, bool highlight) {
  paintBackground(canvas, c, highlight);
  const TCell& cell = model().cells[c];
  if (cell.digit != 0) {
    drawDigit(canvas, c);
  } else if (optionsShown() && state().mode != mdLines) {
    drawOptions(canvas, c);
  }
  if (cell.mark != 0) ringCellOn(canvas, c);
}

void TForm1::paintCell(std::uint8_t c, bool highlight) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { paintCellOn(canvas, c, highlight); });
}

void TForm1::paintBoardOn(Canvas& canvas) {
  const int n = cellCount();
  for (int c = 1; c <= n; ++c) paintCellOn(canvas, std::uint8_t(c), false);
}

void TForm1::paintBoard() {
  m_paintBox->draw([&](Canvas& canvas) { paintBoardOn(canvas); });
}

void TForm1::clearMarks() {
  m_game.clearMarks();
}

void TForm1::selectCell(std::uint8_t c) {
  m_game.selectCell(c);
}

void TForm1::deselect() {
  m_game.deselect();
}

void TForm1::drawSelFrame(std::uint8_t c, bool on) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawSelFrame(canvas, c, on); });
}

void TForm1::repaintBoard() {
  m_paintBox->invalidate();
}

void TForm1::drawHintMarks(const HintList& list) {
  m_paintBox->draw([&](Canvas& canvas) {
    for (int e = 1; e <= kHintListSize; ++e) {
      const THintMark& mark = list[e];
      if (mark.cell == 0 || !onBoard(mark.cell)) continue;
      int x, y;
      cellOrigin(mark.cell, x, y);
      for (int d = 1; d <= 5; ++d) {
        const int left = x + optPlace[d].x - 1;
        const int top = y + optPlace[d].y;
        // Red goes last, so it shows where both sets hold the digit.
        if (mark.green & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, kGreenMark);
        if (mark.red & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, kRing);
      }
    }
  });
}

void TForm1::drawLabels(Canvas& canvas) {
  const int left = m_paintBox->x();
  const int top = m_paintBox->y();
  const QColor text = palette().color(QPalette::WindowText);
  canvas.setFont(m_labelFont);
  for (int k = 0; k < model().hCount; ++k) {
    const QString number = QString::number(k + 1);
    canvas.textOut(left + kCell * k + (kCell - canvas.textWidth(number)) / 2, top - 24, number, text);
  }
  const int h = canvas.textHeight(QStringLiteral("A"));
  for (int r = 0; r < model().vCount; ++r) {
    canvas.textOut(left - 24, top + kCell * r + (kCell - h) / 2, QString(QChar(65 + r)), text);
  }
}

void TForm1::PaintBox1Paint() {
  const int n = cellCount();
  m_paintBox->draw([&](Canvas& canvas) {
    drawGrid(canvas);
    for (int c = 1; c <= n; ++c) {
      drawLinesOn(canvas, std::uint8_t(c));
      paintCellOn(canvas, std::uint8_t(c), false);
    }
    if (state().selCell != 0 && onBoard(state().selCell)) drawSelFrame(canvas, state().selCell, true);
  });
  // The labels live on the window.
  update();
}

void TForm1::placeBoard() {
  const QRect r = boardPlacement(model().hCount, model().vCount);
  m_paintBox->setBoxGeometry(r.left(), r.top(), r.width(), r.height());
  update();
}

}  // namespace murvel

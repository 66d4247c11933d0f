// The board view: the window's drawing of its board through the board renderer, and the labels beside it.
#include <QPalette>

#include "windows/board_renderer.h"
#include "windows/canvas.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

namespace murvel {

QRect boardPlacement(int hCount, int vCount) {
  const QSize size = BoardRenderer::boardSize(hCount, vCount);
  // Integer division truncates toward zero: a 15-cell side (721 pixels) lands at offset 0.
  return QRect(30 + (720 - size.width()) / 2, 70 + (720 - size.height()) / 2, size.width(), size.height());
}

BoardScene TForm1::scene() const {
  return BoardScene{m_board, m_state.mode, optionsShown(), m_state.selCell};
}

void TForm1::cellOrigin(std::uint8_t c, int& x, int& y) const {
  BoardRenderer::cellOrigin(m_board, c, x, y);
}

void TForm1::drawGrid(Canvas& canvas) {
  m_renderer.drawGrid(canvas, m_board, m_paintBox->image().width(), m_paintBox->image().height());
}

void TForm1::drawLinesOn(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawLines(canvas, m_board, c);
}

void TForm1::drawLines(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawLinesOn(canvas, c); });
}

void TForm1::paintBackground(Canvas& canvas, std::uint8_t c, bool highlight) {
  m_renderer.paintBackground(canvas, scene(), c, highlight);
}

void TForm1::drawSelFrame(Canvas& canvas, std::uint8_t c, bool on) {
  m_renderer.drawSelFrame(canvas, m_board, c, on);
}

void TForm1::drawDigit(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawDigit(canvas, scene(), c);
}

void TForm1::drawOptions(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawOptions(canvas, scene(), c);
}

void TForm1::ringCellOn(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawRing(canvas, m_board, c);
  m_board.cells[c].mark = 1;
  m_state.marksShown = 1;
}

void TForm1::ringCell(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { ringCellOn(canvas, c); });
}

void TForm1::ringGroup(std::uint8_t g) {
  const int n = cellCount();
  m_paintBox->draw([&](Canvas& canvas) {
    for (int c = 1; c <= n; ++c) {
      if (m_board.cells[c].group == g) ringCellOn(canvas, std::uint8_t(c));
    }
  });
}

void TForm1::paintCellOn(Canvas& canvas, std::uint8_t c, bool highlight) {
  m_renderer.paintCell(canvas, scene(), c, highlight);
}

void TForm1::paintCell(std::uint8_t c, bool highlight) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { paintCellOn(canvas, c, highlight); });
}

void TForm1::paintBoardOn(Canvas& canvas) {
  m_renderer.paintBoard(canvas, scene());
}

void TForm1::paintBoard() {
  m_paintBox->draw([&](Canvas& canvas) { paintBoardOn(canvas); });
}

void TForm1::clearMarks() {
  const int n = cellCount();
  m_paintBox->draw([&](Canvas& canvas) {
    for (int c = 1; c <= n; ++c) {
      if (m_board.cells[c].mark == 0) continue;
      m_board.cells[c].mark = 0;
      paintCellOn(canvas, std::uint8_t(c), false);
    }
  });
  m_state.marksShown = 0;
}

void TForm1::selectCell(std::uint8_t c) {
  deselect();
  if (c == 0 || !onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawSelFrame(canvas, c, true); });
  m_state.selCell = c;
}

void TForm1::deselect() {
  if (m_state.selCell == 0) return;
  const std::uint8_t c = m_state.selCell;
  if (onBoard(c)) m_paintBox->draw([&](Canvas& canvas) { drawSelFrame(canvas, c, false); });
  m_state.selCell = 0;
}

void TForm1::drawHintMarks(const HintList& list) {
  m_paintBox->draw([&](Canvas& canvas) { m_renderer.drawHintMarks(canvas, m_board, list); });
}

void TForm1::drawLabels(Canvas& canvas) {
  m_renderer.drawLabels(canvas, m_board, m_paintBox->x(), m_paintBox->y(),
                        palette().color(QPalette::WindowText));
}

void TForm1::PaintBox1Paint() {
  m_paintBox->draw([&](Canvas& canvas) {
    m_renderer.paintAll(canvas, scene(), m_paintBox->image().width(), m_paintBox->image().height());
  });
  // The labels live on the window.
  update();
}

void TForm1::placeBoard() {
  const QRect r = boardPlacement(m_board.hCount, m_board.vCount);
  m_paintBox->setBoxGeometry(r.left(), r.top(), r.width(), r.height());
  update();
}

}  // namespace murvel

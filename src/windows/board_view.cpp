// The board view: the window's drawing of its board through the board renderer, and the labels beside it.
#include <QPalette>

#include "windows/board_accessible.h"
#include "windows/board_renderer.h"
#include "windows/canvas.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

namespace murvel {

// Centres the board in a square of 720 pixels whose corner is at 30, 70. Nine cells measure 433,
// so the offset is 287 / 2 = 143 and the board starts at 173, 213.
QRect boardPlacement(int hCount, int vCount) {
  const QSize size = BoardRenderer::boardSize(hCount, vCount);
  // Integer division truncates toward zero: a 15-cell side (721 pixels) lands at offset 0.
  return QRect(30 + (720 - size.width()) / 2, 70 + (720 - size.height()) / 2, size.width(), size.height());
}

// Made anew for each drawing call, so it follows the current game state. The play aids are not
// filled in here.
BoardScene TForm1::scene() const {
  return BoardScene{model(), state().mode, optionsShown(), state().selCell};
}

void TForm1::cellOrigin(std::uint8_t c, int& x, int& y) const {
  BoardRenderer::cellOrigin(model(), c, x, y);
}

void TForm1::drawGrid(Canvas& canvas) {
  m_renderer.drawGrid(canvas, model(), m_paintBox->image().width(), m_paintBox->image().height());
}

void TForm1::drawLinesOn(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawLines(canvas, model(), c);
}

// Checks the number and then draws on the paint box, whereas drawLinesOn takes any canvas and
// checks nothing. The other pairs below divide the work the same way. The lambda holds references
// to locals, so it must not outlive this call.
void TForm1::drawLines(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawLinesOn(canvas, c); });
}

void TForm1::paintBackground(Canvas& canvas, std::uint8_t c, bool highlight) {
  m_renderer.paintBackground(canvas, scene(), c, highlight);
}

void TForm1::drawSelFrame(Canvas& canvas, std::uint8_t c, bool on) {
  m_renderer.drawSelFrame(canvas, model(), c, on);
}

void TForm1::drawDigit(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawDigit(canvas, scene(), c);
}

void TForm1::drawOptions(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawOptions(canvas, scene(), c);
}

void TForm1::ringCellOn(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawRing(canvas, model(), c);
}

void TForm1::drawRing(std::uint8_t c) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { ringCellOn(canvas, c); });
}

// Passes the request to the game and paints nothing here; drawRing does the painting.
void TForm1::ringCell(std::uint8_t c) {
  m_game.ringCell(c);
}

void TForm1::ringGroup(std::uint8_t g) {
  m_game.ringGroup(g);
}

void TForm1::paintCellOn(Canvas& canvas, std::uint8_t c, bool highlight) {
  m_renderer.paintCell(canvas, scene(), c, highlight);
}

// The change is announced after the drawing, with the cell's number. An invalid number causes
// neither.
void TForm1::paintCell(std::uint8_t c, bool highlight) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { paintCellOn(canvas, c, highlight); });
  announceCellChange(*m_paintBox, c);
}

void TForm1::paintBoardOn(Canvas& canvas) {
  m_renderer.paintBoard(canvas, scene());
}

void TForm1::paintBoard() {
  m_paintBox->draw([&](Canvas& canvas) { paintBoardOn(canvas); });
  // Cell numbers start at 1, so 0 can stand for the board as a whole.
  announceCellChange(*m_paintBox, 0);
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

// Only switching the frame on announces the focus; taking it away stays silent.
void TForm1::drawSelFrame(std::uint8_t c, bool on) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawSelFrame(canvas, c, on); });
  if (on) announceFocus(*m_paintBox);
}

void TForm1::repaintBoard() {
  m_paintBox->invalidate();
}

// Needs no check of cell numbers, since the renderer skips empty and invalid entries.
void TForm1::drawHintMarks(const HintList& list) {
  m_paintBox->draw([&](Canvas& canvas) { m_renderer.drawHintMarks(canvas, model(), list); });
}

// Takes the box's corner in window coordinates: with the box at 173, 213 the column numbers start
// at y 189 and the row letters at x 149. The palette's text colour keeps them readable on the
// window's own background.
void TForm1::drawLabels(Canvas& canvas) {
  m_renderer.drawLabels(canvas, model(), m_paintBox->boxGeometry().x(), m_paintBox->boxGeometry().y(),
                        palette().color(QPalette::WindowText));
}

// Redraws the whole image from the game state, which also wipes any hint marks drawn earlier.
void TForm1::PaintBox1Paint() {
  m_paintBox->draw([&](Canvas& canvas) {
    m_renderer.paintAll(canvas, scene(), m_paintBox->image().width(), m_paintBox->image().height());
  });
  announceCellChange(*m_paintBox, 0);
  // The labels live on the window.
  update();
}

// Needed whenever the board's dimensions change. The window is updated too, because the labels
// take their place from the box.
void TForm1::placeBoard() {
  const QRect r = boardPlacement(model().hCount, model().vCount);
  m_paintBox->setBoxGeometry(r.left(), r.top(), r.width(), r.height());
  update();
}

}  // namespace murvel

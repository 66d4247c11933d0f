// The board view: the window's drawing of its board through the board renderer, and the labels beside it.
#include <QPalette>

#include "windows/board/board_accessible.h"
#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace murvel {

// Draws the board from the game's state through m_renderer and remembers how each cell on the
// picture looks. Methods that take a Canvas only draw on it; their counterparts without one open
// the paint box for drawing. After a cell or the whole board is painted, the record in m_aidLook,
// m_lit and m_framed must be brought up to date, because refreshAids compares against it to find
// the cells whose aids changed. Selecting, ringing and clearing marks go to the game instead.
QRect boardPlacement(int hCount, int vCount) {
  const QSize size = BoardRenderer::boardSize(hCount, vCount);
  // Integer division truncates toward zero: a 15-cell side (721 pixels) lands at offset 0.
  return QRect(30 + (720 - size.width()) / 2, 70 + (720 - size.height()) / 2, size.width(), size.height());
}

BoardScene TForm1::scene() const {
  return scene(state().selCell);
}

// Takes the selection separately from the state, so that refreshAids can build the scene for a
// cell the game has not recorded as selected yet. The aids go in last, on a scene that is already
// filled.
BoardScene TForm1::scene(std::uint8_t selCell) const {
  BoardScene s{model(), state().mode, optionsShown(), selCell};
  applyAids(s, m_aids);
  return s;
}

void TForm1::setPlayAids(const PlayAids& aids) {
  // Stored first, because scene() reads m_aids when refreshAids compares the looks.
  m_aids = aids;
  refreshAids(state().selCell);
}

// Call this after the cell has been painted: the paint covered any hint frame, so m_framed is
// cleared, while the highlight is kept for a later repaint by refreshAids.
void TForm1::notePainted(std::uint8_t c, bool highlight) {
  m_aidLook[c] = BoardRenderer::aidLook(scene(), c);
  m_lit[c] = highlight;
  m_framed[c] = false;
}

void TForm1::notePaintedAll() {
  const BoardScene s = scene();
  for (int c = 1; c <= cellCount(); ++c) m_aidLook[c] = BoardRenderer::aidLook(s, std::uint8_t(c));
  // A full paint leaves no highlight or hint frame on the picture. m_frames may keep its old
  // entries, since refreshAids reads them only for cells with m_framed set.
  m_lit.fill(false);
  m_framed.fill(false);
}

// The aids follow the selection, which the game changes cell by cell without a full repaint: repaint
// just the cells whose look changed, keeping the hint highlight and frames that only the picture holds.
void TForm1::refreshAids(std::uint8_t sel) {
  // The flag stops a second pass from starting while this one is drawing; the null test lets the
  // aids be set before there is a paint box.
  if (m_refreshingAids || m_paintBox == nullptr) return;
  m_refreshingAids = true;
  const BoardScene s = scene(sel);
  for (int i = 1; i <= cellCount(); ++i) {
    const auto c = std::uint8_t(i);
    const int look = BoardRenderer::aidLook(s, c);
    if (look == m_aidLook[c]) continue;
    m_aidLook[c] = look;
    m_paintBox->draw([&](Canvas& canvas) {
      m_renderer.paintCell(canvas, s, c, m_lit[c]);
      if (!m_framed[c]) return;
      // Painting the cell wiped its frames, so they are drawn again from m_frames. Only entries of
      // this cell are copied, each at its own index, and the rest stay empty, so that other cells'
      // frames are not drawn over.
      HintList own{};
      for (int e = 1; e <= kHintListSize; ++e)
        if (m_frames[e].cell == c) own[e] = m_frames[e];
      m_renderer.drawHintMarks(canvas, model(), own);
    });
  }
  m_refreshingAids = false;
}

void TForm1::cellOrigin(std::uint8_t c, int& x, int& y) const {
  BoardRenderer::cellOrigin(model(), c, x, y);
}

void TForm1::drawGrid(Canvas& canvas) {
  m_renderer.drawGrid(canvas, model(), m_paintBox->boxGeometry().width(), m_paintBox->boxGeometry().height());
}

void TForm1::drawLinesOn(Canvas& canvas, std::uint8_t c) {
  m_renderer.drawLines(canvas, model(), c);
}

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

// Goes through the game; drawRing above is the one that only puts the ring on the picture.
void TForm1::ringCell(std::uint8_t c) {
  m_game.ringCell(c);
}

void TForm1::ringGroup(std::uint8_t g) {
  m_game.ringGroup(g);
}

void TForm1::paintCellOn(Canvas& canvas, std::uint8_t c, bool highlight) {
  m_renderer.paintCell(canvas, scene(), c, highlight);
}

void TForm1::paintCell(std::uint8_t c, bool highlight) {
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { paintCellOn(canvas, c, highlight); });
  // Recorded before refreshAids, which would otherwise see the old look of this cell and paint it
  // a second time. The announcement comes last, when the picture is complete.
  notePainted(c, highlight);
  refreshAids(state().selCell);
  announceCellChange(*m_paintBox, c);
}

void TForm1::paintBoardOn(Canvas& canvas) {
  m_renderer.paintBoard(canvas, scene());
}

void TForm1::paintBoard() {
  m_paintBox->draw([&](Canvas& canvas) { paintBoardOn(canvas); });
  notePaintedAll();
  // Cells count from 1, so 0 names no single cell here.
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

void TForm1::drawSelFrame(std::uint8_t c, bool on) {
  // A number off the board returns before the aids are refreshed too, so they stay as they were.
  if (!onBoard(c)) return;
  m_paintBox->draw([&](Canvas& canvas) { drawSelFrame(canvas, c, on); });
  // The game draws the frame before it records the new selection.
  refreshAids(on ? c : 0);
  if (on) announceFocus(*m_paintBox);
}

void TForm1::repaintBoard() {
  m_paintBox->invalidate();
}

void TForm1::drawHintMarks(const HintList& list) {
  m_paintBox->draw([&](Canvas& canvas) { m_renderer.drawHintMarks(canvas, model(), list); });
  // Kept because the frames exist only on the picture: refreshAids needs the list to restore them
  // after repainting a cell.
  m_frames = list;
  for (int e = 1; e <= kHintListSize; ++e)
    if (onBoard(list[e].cell)) m_framed[list[e].cell] = true;
}

void TForm1::drawLabels(Canvas& canvas) {
  m_renderer.drawLabels(canvas, model(), m_paintBox->boxGeometry().x(), m_paintBox->boxGeometry().y(),
                        palette().color(QPalette::WindowText));
}

void TForm1::PaintBox1Paint() {
  m_paintBox->draw([&](Canvas& canvas) {
    m_renderer.paintAll(canvas, scene(), m_paintBox->boxGeometry().width(),
                        m_paintBox->boxGeometry().height());
  });
  notePaintedAll();
  announceCellChange(*m_paintBox, 0);
  // The labels live on the window.
  update();
}

void TForm1::placeBoard() {
  // The rectangle is in the form's unscaled pixels; the zoom is applied elsewhere. The window is
  // updated as well, because the frame and the labels around the board are drawn on it.
  const QRect r = boardPlacement(model().hCount, model().vCount);
  m_paintBox->setBoxGeometry(r.left(), r.top(), r.width(), r.height());
  update();
}

}  // namespace murvel

// The board renderer: the cell layers, marks and frames of a board picture, on any canvas.
#include "windows/board/board_renderer.h"

#include <algorithm>

#include "model/game.h"
#include "windows/board/canvas.h"

namespace murvel {

namespace {

// A frame of dashes two pixels long, for a second cue besides colour.
void dashedFrame(Canvas& canvas, int left, int top, int right, int bottom, const QColor& colour) {
  // Dashes start every 4 pixels, leaving gaps of 2, and the last is clipped at the edge. A side of
  // 10 gets dashes at 0, 4 and 8.
  for (int x = left; x < right; x += 4) {
    canvas.fillRect(x, top, std::min(x + 2, right), top + 1, colour);
    canvas.fillRect(x, bottom - 1, std::min(x + 2, right), bottom, colour);
  }
  for (int y = top; y < bottom; y += 4) {
    canvas.fillRect(left, y, left + 1, std::min(y + 2, bottom), colour);
    canvas.fillRect(right - 1, y, right, std::min(y + 2, bottom), colour);
  }
}

// Cells count from 1, so 0, used for no cell, is off the board. Check with this before indexing
// cells with a number from a scene or list.
bool onBoard(const Board& b, int c) {
  return c >= 1 && c <= b.cellCount();
}

}  // namespace

BoardRenderer::BoardRenderer()
    : m_digitFont(arialFont(32)), m_optionFont(arialFont(16)), m_labelFont(arialFont(18)) {}

void BoardRenderer::setPalette(const BoardPalette& palette) {
  // An unchanged palette keeps the cached glyphs, which would otherwise all have to be built
  // again.
  if (palette == m_palette) return;
  m_palette = palette;
  // The glyphs carry their colours.
  m_digitGlyphs = {};
  // Label glyphs need no clearing, as labelGlyph compares the cached colour with the one asked
  // for.
  m_optionGlyphs = {};
}

const QColor& BoardRenderer::digitColour(std::uint8_t status) const {
  switch (status) {
    case csGiven:
      return m_palette.givenDigit;
    case csEntered:
      return m_palette.enteredDigit;
    default:
      return m_palette.otherDigit;
  }
}

// Builds the raw face on first use and stores it in the cache field passed in, so later glyphs of
// the same font share it.
const QRawFont& BoardRenderer::face(QRawFont& face, const QFont& font) const {
  // The form's text is in this font, so Qt has set its face up before the board is first drawn.
  if (!face.isValid()) face = faceLike(arialFont(13), font);
  return face;
}

// Builds each pair of status and digit once. Both index the table directly, so the caller must
// keep them in range, as drawDigit does.
const Glyph& BoardRenderer::digitGlyph(std::uint8_t status, std::uint8_t digit) const {
  Glyph& glyph = m_digitGlyphs[status][digit];
  if (glyph.isNull())
    glyph = Glyph(face(m_digitFace, m_digitFont), m_digitFont, QString::number(digit), digitColour(status));
  return glyph;
}

// Each digit has two cached glyphs, plain and strong, since the colour is part of the glyph.
const Glyph& BoardRenderer::optionGlyph(int digit, bool strong) const {
  Glyph& glyph = m_optionGlyphs[strong ? 1 : 0][std::size_t(digit)];
  if (glyph.isNull())
    glyph = Glyph(face(m_optionFace, m_optionFont), m_optionFont, QString::number(digit),
                  strong ? m_palette.strongOption : m_palette.optionDigit);
  return glyph;
}

const Glyph& BoardRenderer::labelGlyph(bool row, int k, const QColor& colour) const {
  Glyph& glyph = m_labelGlyphs[row ? 1 : 0][std::size_t(k)];
  // The colour comes from the caller rather than the palette, so a cached label is rebuilt when it
  // differs. For k = 2 a row reads C and a column 3.
  if (glyph.isNull() || glyph.colour() != colour) {
    const QString text = row ? QString(QChar(u'A' + k)) : QString::number(k + 1);
    glyph = Glyph(face(m_labelFace, m_labelFont), m_labelFont, text, colour, false);
  }
  return glyph;
}

// Works out from the selected cell which digit and which group the painters emphasise. Both are
// cleared first, so with no selection, or in lines mode, no aid from an earlier selection lingers.
// Call it after the selection, the mode or the selected cell's contents change and before
// painting.
void applyAids(BoardScene& scene, const PlayAids& aids) {
  scene.sameDigit = 0;
  scene.outlineGroup = 0;
  const std::uint8_t c = scene.selCell;
  if (scene.mode == mdLines || !onBoard(scene.board, c)) return;
  const TCell& cell = scene.board.cells[c];
  // An empty selected cell leaves sameDigit at 0, which means no digit is emphasised.
  if (aids.sameDigits && cell.digit >= 1 && cell.digit <= 9) scene.sameDigit = cell.digit;
  if (aids.selectionGroup) scene.outlineGroup = cell.group;
}

// Sums up what the aids do to a cell as bits: 1 for the same digit, 2 for an empty cell with that
// digit among its options, 4 for the outlined group. With sameDigit 3, an empty cell in the group
// whose options include bit 3 (value 8) gives 6. The selected cell never gets bit 1, as it has its
// own frame.
int BoardRenderer::aidLook(const BoardScene& scene, std::uint8_t c) {
  const TCell& cell = scene.board.cells[c];
  int look = 0;
  if (scene.sameDigit != 0) {
    if (cell.digit == scene.sameDigit && c != scene.selCell) look |= 1;
    if (cell.digit == 0 && (cell.options & (1 << scene.sameDigit))) look |= 2;
  }
  if (scene.outlineGroup != 0 && cell.group == scene.outlineGroup) look |= 4;
  return look;
}

QSize BoardRenderer::boardSize(int hCount, int vCount) {
  // The extra pixel holds the closing grid line: n cells have n + 1 lines.
  return QSize(kCell * hCount + 1, kCell * vCount + 1);
}

void BoardRenderer::cellOrigin(const Board& b, std::uint8_t c, int& x, int& y) {
  x = columnOf(b, c) * kCell;
  y = rowOf(b, c) * kCell;
}

// Wipes the whole canvas before drawing the grid, so everything else has to be drawn after it.
void BoardRenderer::drawGrid(Canvas& canvas, const Board& b, int width, int height) const {
  const BoardPalette& p = m_palette;
  canvas.fillRect(0, 0, width, height, p.background);
  for (int k = 0; k <= b.hCount; ++k) canvas.line(kCell * k, 0, kCell * k, height, p.grid);
  for (int k = 0; k <= b.vCount; ++k) canvas.line(0, kCell * k, width, kCell * k, p.grid);
}

// Draws a cell's group walls in the rim just inside its grid lines. Each cell draws its own half
// of a wall, so a wall between two cells needs the matching bit in both.
void BoardRenderer::drawLines(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  const BoardPalette& p = m_palette;
  const std::uint8_t lines = b.cells[c].lines;
  // The rim is cleared on all four sides first, so a wall whose bit has gone disappears. With a
  // width of 2, the outlines run at offsets 1 and 2 from the left and top, and at 47 and 46 on the
  // other side.
  for (int w = 0; w < p.groupLineWidth; ++w) {
    const int lo = 1 + w;
    const int hi = 47 - w;
    canvas.squareOutline(x + lo, y + lo, x + hi, y + hi, p.background);
  }
  for (int w = 0; w < p.groupLineWidth; ++w) {
    const int lo = 1 + w;
    const int hi = 47 - w;
    if (lines & lnLeft) canvas.line(x + lo, y + 1, x + lo, y + 48, p.groupLine);
    if (lines & lnTop) canvas.line(x + 1, y + lo, x + 48, y + lo, p.groupLine);
    if (lines & lnRight) canvas.line(x + hi, y + 1, x + hi, y + 48, p.groupLine);
    if (lines & lnBottom) canvas.line(x + 1, y + hi, x + 48, y + hi, p.groupLine);
  }
  // Where the grid has a colour of its own, a group line takes the grid line between its two cells too,
  // so a wall reads as one line rather than light, grid, light. (With the grid in the line's colour, as
  // in the classic look, this changes no pixel.)
  if (p.grid == p.groupLine) return;
  // Neighbouring cells share these grid lines and both paint them, so if their bits disagree the
  // cell drawn last decides.
  const int xs[2] = {x, x + kCell}, ys[2] = {y, y + kCell};
  const std::uint8_t vertical[2] = {lnLeft, lnRight}, horizontal[2] = {lnTop, lnBottom};
  for (int k = 0; k < 2; ++k) {
    if (lines & vertical[k]) {
      canvas.line(xs[k], y, xs[k], y + kCell + 1, p.groupLine);
    } else {
      // Starts one pixel past the corner, so that restoring a plain grid line does not cut into a
      // wall that passes through that corner.
      canvas.line(xs[k], y + 1, xs[k], y + kCell, p.grid);
    }
    if (lines & horizontal[k]) {
      canvas.line(x, ys[k], x + kCell + 1, ys[k], p.groupLine);
    } else {
      canvas.line(x + 1, ys[k], x + kCell, ys[k], p.grid);
    }
  }
}

// Clears the inside of a cell and puts back its outline and selection frame. The rim with the
// group walls is left alone, but digit, options and ring are wiped and must be drawn again, as
// paintCell does.
void BoardRenderer::paintBackground(Canvas& canvas, const BoardScene& scene, std::uint8_t c,
                                    bool highlight) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const int rim = this->rim();
  const int look = aidLook(scene, c);
  // The right and bottom edges are exclusive: a rim of 3 fills pixels 3 to 45 of a cell whose grid
  // lines lie at 0 and 48. A highlight takes precedence over the same-digit colour.
  canvas.fillRect(x + rim, y + rim, x + 49 - rim, y + 49 - rim,
                  highlight    ? m_palette.highlight
                  : (look & 1) ? m_palette.sameDigit
                               : m_palette.background);
  // The outline goes before the selection frame, which starts at the same offset and is a pixel
  // thicker, so the selected cell shows its frame.
  if (look & 4) drawGroupOutline(canvas, scene.board, c);
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

// Along each side the group shares with no neighbour of its own, within the cell's background.
void BoardRenderer::drawGroupOutline(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  const int column = columnOf(b, c);
  const int row = rowOf(b, c);
  const std::uint8_t g = b.cells[c].group;
  // The inside test must come first: in column 0, c - 1 is the last cell of the row above, or 0 in
  // the first row. The board's edge counts as a border of the group.
  auto other = [&](bool inside, int n) { return !inside || b.cells[n].group != g; };
  // Inside the rim the group lines take, two pixels wide.
  const int lo = rim();
  const int hi = 49 - lo;
  const QColor& colour = m_palette.groupOutline;
  if (other(column > 0, c - 1)) canvas.fillRect(x + lo, y + lo, x + lo + 2, y + hi, colour);
  if (other(row > 0, c - b.hCount)) canvas.fillRect(x + lo, y + lo, x + hi, y + lo + 2, colour);
  if (other(column + 1 < b.hCount, c + 1)) canvas.fillRect(x + hi - 2, y + lo, x + hi, y + hi, colour);
  if (other(row + 1 < b.vCount, c + b.hCount)) canvas.fillRect(x + lo, y + hi - 2, x + hi, y + hi, colour);
}

// Draws three nested outlines just inside the rim. With on false they are painted in the
// background colour, which removes the frame but also any group outline beneath it.
void BoardRenderer::drawSelFrame(Canvas& canvas, const Board& b, std::uint8_t c, bool on) const {
  int x, y;
  cellOrigin(b, c, x, y);
  const int rim = this->rim();
  for (int i = 0; i <= 2; ++i) {
    canvas.squareOutline(x + rim + i, y + rim + i, x + 48 - rim - i, y + 48 - rim - i,
                         on ? m_palette.selection : m_palette.background);
  }
}

void BoardRenderer::drawDigit(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const TCell& cell = scene.board.cells[c];
  // Only digits 1 to 9 with a status up to csEntered go through the glyph cache; other values
  // would index outside what it is meant for, so they are drawn as plain text.
  if (cell.digit >= 1 && cell.digit <= 9 && cell.status <= csEntered) {
    canvas.drawGlyph(x + 16, y + 8, digitGlyph(cell.status, cell.digit));
  } else {
    canvas.setFont(m_digitFont);
    canvas.textOut(x + 16, y + 8, QString::number(cell.digit), digitColour(cell.status));
  }
  // The frame is repeated here so that it ends up over the digit.
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

void BoardRenderer::drawOptions(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const std::uint8_t options = scene.board.cells[c].options;
  for (int d = 1; d <= 5; ++d) {
    // Bit d stands for digit d and bit 0 is not used: options 44 (4 + 8 + 32) shows 2, 3 and 5.
    // The digit that matches sameDigit gets the strong glyph.
    if (options & (1 << d))
      canvas.drawGlyph(x + optPlace[d].x, y + optPlace[d].y, optionGlyph(d, d == scene.sameDigit));
  }
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

void BoardRenderer::drawRing(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  canvas.ellipse(x + 5, y + 5, x + 43, y + 43, m_palette.ring);
  // A second ring, 3 pixels further in, makes the mark recognisable by shape as well as colour.
  if (m_palette.shapeCues) canvas.ellipse(x + 8, y + 8, x + 40, y + 40, m_palette.ring);
}

// Frames one option's place in the cell. d indexes optPlace directly, so the caller passes a valid
// option digit.
void BoardRenderer::drawHoverFrame(Canvas& canvas, const Board& b, std::uint8_t c, std::uint8_t d) const {
  int x, y;
  cellOrigin(b, c, x, y);
  const OptionPlace& p = optPlace[d];
  canvas.frameRect(x + p.left, y + p.top, x + p.right, y + p.bottom, m_palette.hoverFrame);
}

// Repaints a cell's contents from scratch: background first because it wipes the rest, then the
// digit or the options, and the ring on top. Group walls are not redrawn, so a change in them
// needs drawLines as well.
void BoardRenderer::paintCell(Canvas& canvas, const BoardScene& scene, std::uint8_t c, bool highlight) const {
  paintBackground(canvas, scene, c, highlight);
  const TCell& cell = scene.board.cells[c];
  if (cell.digit != 0) {
    drawDigit(canvas, scene, c);
  } else if (scene.optionsShown && scene.mode != mdLines) {
    drawOptions(canvas, scene, c);
  }
  if (cell.mark != 0) drawRing(canvas, scene.board, c);
}

// Refreshes the contents of the cells only; grid and walls stay as last drawn, and paintAll renews
// those too.
void BoardRenderer::paintBoard(Canvas& canvas, const BoardScene& scene) const {
  const int n = scene.board.cellCount();
  for (int c = 1; c <= n; ++c) paintCell(canvas, scene, std::uint8_t(c), false);
}

void BoardRenderer::drawHintMarks(Canvas& canvas, const Board& b, const HintList& list) const {
  // The list counts from 1. Entries with cell 0 are empty and are skipped rather than ending the
  // loop, so gaps are allowed.
  for (int e = 1; e <= kHintListSize; ++e) {
    const THintMark& mark = list[e];
    if (mark.cell == 0 || !onBoard(b, mark.cell)) continue;
    int x, y;
    cellOrigin(b, mark.cell, x, y);
    for (int d = 1; d <= 5; ++d) {
      // Each mark is a box of 10 by 16 pixels around the option digit, starting one pixel to its
      // left.
      const int left = x + optPlace[d].x - 1;
      const int top = y + optPlace[d].y;
      // Red goes last, so it shows where both sets hold the digit.
      if (mark.green & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, m_palette.keepMark);
      if (mark.red & (1 << d)) {
        if (m_palette.shapeCues) {
          // The kept frame may lie beneath: clear it, so the dashes read as dashes.
          if (mark.green & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, m_palette.background);
          dashedFrame(canvas, left, top, left + 10, top + 16, m_palette.removeMark);
        } else {
          canvas.frameRect(left, top, left + 10, top + 16, m_palette.removeMark);
        }
      }
    }
  }
}

// Draws everything from an empty canvas. The grid comes first since it fills the whole area, and
// each cell's walls come before its contents.
void BoardRenderer::paintAll(Canvas& canvas, const BoardScene& scene, int width, int height) const {
  const int n = scene.board.cellCount();
  drawGrid(canvas, scene.board, width, height);
  for (int c = 1; c <= n; ++c) {
    drawLines(canvas, scene.board, std::uint8_t(c));
    paintCell(canvas, scene, std::uint8_t(c), false);
  }
  // The frame is drawn once more at the end, so that nothing painted for a later cell lies over
  // it.
  if (scene.selCell != 0 && onBoard(scene.board, scene.selCell))
    drawSelFrame(canvas, scene.board, scene.selCell, true);
}

void BoardRenderer::paintPicture(Canvas& canvas, const BoardScene& scene,
                                 std::span<const std::uint8_t> highlighted, const HintList* list) const {
  const QSize size = boardSize(scene.board.hCount, scene.board.vCount);
  paintAll(canvas, scene, size.width(), size.height());
  // Highlighted cells are painted a second time over the finished board, and numbers off the board
  // are skipped. Hint marks have to follow, because repainting a cell would wipe them.
  for (const std::uint8_t c : highlighted) {
    if (onBoard(scene.board, c)) paintCell(canvas, scene, c, true);
  }
  if (list != nullptr) drawHintMarks(canvas, scene.board, *list);
}

// Numbers the columns above the board and letters the rows to its left. left and top are the
// board's corner on the canvas; labels start 24 pixels outside it, so the canvas needs that
// margin.
void BoardRenderer::drawLabels(Canvas& canvas, const Board& b, int left, int top, const QColor& text) const {
  // The kMaxSide limit keeps k within the label cache, whatever the board's counts say.
  for (int k = 0; k < b.hCount && k < kMaxSide; ++k) {
    const Glyph& number = labelGlyph(false, k, text);
    // Half of the space the glyph leaves free in the cell goes before it, which centres the number
    // over its column; rows do the same with the height.
    canvas.drawGlyph(left + kCell * k + (kCell - number.width()) / 2, top - 24, number);
  }
  for (int r = 0; r < b.vCount && r < kMaxSide; ++r) {
    const Glyph& letter = labelGlyph(true, r, text);
    canvas.drawGlyph(left - 24, top + kCell * r + (kCell - letter.height()) / 2, letter);
  }
}

}  // namespace murvel

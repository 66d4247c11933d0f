// The board renderer: the cell layers, marks and frames of a board picture, on any canvas.
#include "windows/board_renderer.h"

#include "model/game.h"
#include "windows/canvas.h"
#include "windows/colours.h"

namespace murvel {

namespace {

// A cell is 48 pixels on a side: fifteen of them plus the closing grid line make 721. The literal
// offsets below, up to x + 48, are tied to that size and must change with it.
constexpr int kCell = BoardRenderer::kCell;

const QColor& kWhite = colour::white;
const QColor& kBlack = colour::black;
const QColor kHighlight(255, 192, 128);
const QColor& kSelection = colour::fuchsia;
const QColor& kGivenDigit = colour::maroon;
const QColor& kOptionDigit = colour::grey;
const QColor& kRing = colour::red;
const QColor kGreenMark(0, 224, 0);
const QColor kSameDigit(200, 222, 255);
const QColor kStrongOption(0, 64, 224);
const QColor kGroupOutline(140, 180, 255);

// Any other status gives white, which does not show on the plain white background of a cell.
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

// Cells count from 1, so 0 stands for no cell and fails here. The number is taken as an int, so
// that sums beyond a byte are not cut before the test.
bool onBoard(const Board& b, int c) {
  return c >= 1 && c <= b.cellCount();
}

}  // namespace

BoardRenderer::BoardRenderer()
    : m_digitFont(arialFont(32)), m_optionFont(arialFont(16)), m_labelFont(arialFont(18)) {}

// Fills its slot on first use and afterwards hands out the same glyph. Status and digit index the
// cache unchecked, so a caller must first rule out values beyond its bounds, as drawDigit does.
const Glyph& BoardRenderer::digitGlyph(std::uint8_t status, std::uint8_t digit) const {
  Glyph& glyph = m_digitGlyphs[status][digit];
  if (glyph.isNull()) glyph = Glyph(m_digitFont, QString::number(digit), digitColour(status));
  return glyph;
}

const Glyph& BoardRenderer::optionGlyph(int digit, bool strong) const {
  Glyph& glyph = m_optionGlyphs[strong ? 1 : 0][std::size_t(digit)];
  if (glyph.isNull())
    glyph = Glyph(m_optionFont, QString::number(digit), strong ? kStrongOption : kOptionDigit);
  return glyph;
}

// Both aids are cleared first, so the early return for line mode or a missing selection also
// removes what an earlier call had set. A selected cell with digit 4 gives sameDigit 4; an empty
// one leaves it 0 but can still outline its group.
void applyAids(BoardScene& scene, const PlayAids& aids) {
  scene.sameDigit = 0;
  scene.outlineGroup = 0;
  const std::uint8_t c = scene.selCell;
  if (scene.mode == mdLines || !onBoard(scene.board, c)) return;
  const TCell& cell = scene.board.cells[c];
  if (aids.sameDigits && cell.digit >= 1 && cell.digit <= 9) scene.sameDigit = cell.digit;
  if (aids.selectionGroup) scene.outlineGroup = cell.group;
}

// Returns a set of bits: 1 for another cell with the same digit, 2 for an empty cell that holds it
// as an option, 4 for a cell of the outlined group. With sameDigit 3 the option test is against 1
// << 3, or 8. The bits combine, so 5 is a same-digit cell inside the group.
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

// The extra pixel holds the last grid line: 9 cells give 48 * 9 + 1 = 433.
QSize BoardRenderer::boardSize(int hCount, int vCount) {
  return QSize(kCell * hCount + 1, kCell * vCount + 1);
}

// The origin is a pixel on the grid lines themselves, so a cell's own area starts at x + 1, y + 1.
// Column 2, row 1, both counted from 0, gives 96, 48.
void BoardRenderer::cellOrigin(const Board& b, std::uint8_t c, int& x, int& y) {
  x = columnOf(b, c) * kCell;
  y = rowOf(b, c) * kCell;
}

// Fills the whole area given, so everything drawn before is lost and this has to come first. The
// loops include the count itself, for the closing line on the right and at the bottom.
void BoardRenderer::drawGrid(Canvas& canvas, const Board& b, int width, int height) const {
  canvas.fillRect(0, 0, width, height, kWhite);
  for (int k = 0; k <= b.hCount; ++k) canvas.line(kCell * k, 0, kCell * k, height, kBlack);
  for (int k = 0; k <= b.vCount; ++k) canvas.line(0, kCell * k, width, kCell * k, kBlack);
}

void BoardRenderer::drawLines(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  // The white outline wipes the cell's earlier lines, so that a line no longer set disappears. It
  // lies just inside the grid, on x + 1 and x + 47. The lines below end at + 48 because a line
  // leaves out its end point.
  canvas.squareOutline(x + 1, y + 1, x + 47, y + 47, kWhite);
  const std::uint8_t lines = b.cells[c].lines;
  if (lines & lnLeft) canvas.line(x + 1, y + 1, x + 1, y + 48, kBlack);
  if (lines & lnTop) canvas.line(x + 1, y + 1, x + 48, y + 1, kBlack);
  if (lines & lnRight) canvas.line(x + 47, y + 1, x + 47, y + 48, kBlack);
  if (lines & lnBottom) canvas.line(x + 1, y + 47, x + 48, y + 47, kBlack);
}

void BoardRenderer::paintBackground(Canvas& canvas, const BoardScene& scene, std::uint8_t c,
                                    bool highlight) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const int look = aidLook(scene, c);
  // Covers x + 2 to x + 46, which spares both the grid and the cell's lines. A highlight takes
  // precedence over the same-digit colour. The group outline and then the selection frame follow,
  // because this fill would cover them.
  canvas.fillRect(x + 2, y + 2, x + 47, y + 47, highlight ? kHighlight : (look & 1) ? kSameDigit : kWhite);
  if (look & 4) drawGroupOutline(canvas, scene.board, c);
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

// Two pixels inside each side the group shares with no neighbour of its own, within the cell's background.
void BoardRenderer::drawGroupOutline(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  const int column = columnOf(b, c);
  const int row = rowOf(b, c);
  const std::uint8_t g = b.cells[c].group;
  // The inside test comes first, so the neighbour is not read beyond the board's edge, and that
  // edge counts as a border. With 9 columns, cell 10 starts the second row: without the column
  // test, cell 9 at the end of the first row would pass for its left neighbour.
  auto other = [&](bool inside, int n) { return !inside || b.cells[n].group != g; };
  if (other(column > 0, c - 1)) canvas.fillRect(x + 2, y + 2, x + 4, y + 47, kGroupOutline);
  if (other(row > 0, c - b.hCount)) canvas.fillRect(x + 2, y + 2, x + 47, y + 4, kGroupOutline);
  if (other(column + 1 < b.hCount, c + 1)) canvas.fillRect(x + 45, y + 2, x + 47, y + 47, kGroupOutline);
  if (other(row + 1 < b.vCount, c + b.hCount)) canvas.fillRect(x + 2, y + 45, x + 47, y + 47, kGroupOutline);
}

void BoardRenderer::drawSelFrame(Canvas& canvas, const Board& b, std::uint8_t c, bool on) const {
  int x, y;
  cellOrigin(b, c, x, y);
  // Three nested outlines make a frame three pixels thick, from x + 2 to x + 4 on the left and x +
  // 44 to x + 46 on the right. Switching it off paints these pixels white; a highlight or group
  // outline beneath returns only when the cell is painted again.
  for (int i = 0; i <= 2; ++i) {
    canvas.squareOutline(x + 2 + i, y + 2 + i, x + 46 - i, y + 46 - i, on ? kSelection : kWhite);
  }
}

void BoardRenderer::drawDigit(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const TCell& cell = scene.board.cells[c];
  // These limits keep the indexes of the glyph cache in range. Anything else is written as plain
  // text, without the cache.
  if (cell.digit >= 1 && cell.digit <= 9 && cell.status <= csEntered) {
    canvas.drawGlyph(x + 16, y + 8, digitGlyph(cell.status, cell.digit));
  } else {
    canvas.setFont(m_digitFont);
    canvas.textOut(x + 16, y + 8, QString::number(cell.digit), digitColour(cell.status));
  }
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

void BoardRenderer::drawOptions(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const {
  int x, y;
  cellOrigin(scene.board, c, x, y);
  const std::uint8_t options = scene.board.cells[c].options;
  // Bit d stands for digit d and bit 0 is not used: options 42 (32 + 8 + 2) draws 1, 3 and 5. The
  // digit equal to sameDigit gets the strong colour.
  for (int d = 1; d <= 5; ++d) {
    if (options & (1 << d))
      canvas.drawGlyph(x + optPlace[d].x, y + optPlace[d].y, optionGlyph(d, d == scene.sameDigit));
  }
  if (c == scene.selCell) drawSelFrame(canvas, scene.board, c, true);
}

// Starts at x + 5, just within the selection frame, so the two do not overlap.
void BoardRenderer::drawRing(Canvas& canvas, const Board& b, std::uint8_t c) const {
  int x, y;
  cellOrigin(b, c, x, y);
  canvas.ellipse(x + 5, y + 5, x + 43, y + 43, kRing);
}

// The background wipes the cell, so the digit or options come after it and the ring last. The
// cell's lines are left as they are.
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

void BoardRenderer::paintBoard(Canvas& canvas, const BoardScene& scene) const {
  const int n = scene.board.cellCount();
  // The counter is an int because a byte could not pass 255 and the loop would not end on a board
  // of that many cells.
  for (int c = 1; c <= n; ++c) paintCell(canvas, scene, std::uint8_t(c), false);
}

void BoardRenderer::drawHintMarks(Canvas& canvas, const Board& b, const HintList& list) const {
  for (int e = 1; e <= kHintListSize; ++e) {
    const THintMark& mark = list[e];
    // An empty slot is skipped and does not end the list, so marks may stand after a gap.
    if (mark.cell == 0 || !onBoard(b, mark.cell)) continue;
    int x, y;
    cellOrigin(b, mark.cell, x, y);
    for (int d = 1; d <= 5; ++d) {
      const int left = x + optPlace[d].x - 1;
      const int top = y + optPlace[d].y;
      // Red goes last, so it shows where both sets hold the digit.
      if (mark.green & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, kGreenMark);
      if (mark.red & (1 << d)) canvas.frameRect(left, top, left + 10, top + 16, kRing);
    }
  }
}

// Each cell's lines and contents go over the fresh grid. Hint marks are not part of this and have
// to be drawn afterwards.
void BoardRenderer::paintAll(Canvas& canvas, const BoardScene& scene, int width, int height) const {
  const int n = scene.board.cellCount();
  drawGrid(canvas, scene.board, width, height);
  for (int c = 1; c <= n; ++c) {
    drawLines(canvas, scene.board, std::uint8_t(c));
    paintCell(canvas, scene, std::uint8_t(c), false);
  }
  if (scene.selCell != 0 && onBoard(scene.board, scene.selCell))
    drawSelFrame(canvas, scene.board, scene.selCell, true);
}

// The order matters: highlighted cells are painted again over the finished board, and the hint
// marks come last because that repainting would wipe them. Numbers off the board are skipped, and
// a null list means no marks.
void BoardRenderer::paintPicture(Canvas& canvas, const BoardScene& scene,
                                 std::span<const std::uint8_t> highlighted, const HintList* list) const {
  const QSize size = boardSize(scene.board.hCount, scene.board.vCount);
  paintAll(canvas, scene, size.width(), size.height());
  for (const std::uint8_t c : highlighted) {
    if (onBoard(scene.board, c)) paintCell(canvas, scene, c, true);
  }
  if (list != nullptr) drawHintMarks(canvas, scene.board, *list);
}

void BoardRenderer::drawLabels(Canvas& canvas, const Board& b, int left, int top, const QColor& text) const {
  // The font has to be set before the widths and heights below are measured.
  canvas.setFont(m_labelFont);
  for (int k = 0; k < b.hCount; ++k) {
    const QString number = QString::number(k + 1);
    canvas.textOut(left + kCell * k + (kCell - canvas.textWidth(number)) / 2, top - 24, number, text);
  }
  const int h = canvas.textHeight(QStringLiteral("A"));
  for (int r = 0; r < b.vCount; ++r) {
    // Row 0 gets A and row 14 gets O. One height, that of "A", serves for all rows, so each letter
    // sits equally deep in its row.
    canvas.textOut(left - 24, top + kCell * r + (kCell - h) / 2, QString(QChar(65 + r)), text);
  }
}

}  // namespace murvel

// The print page: snapshots, placing and dragging, and the renderer for screen and paper.
#include "windows/print/print_page.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "windows/board/canvas.h"
#include "windows/board/colours.h"

#ifndef MURVEL_VERSION
// Must stay a string literal: footerText joins it to the text before it at compile time.
#define MURVEL_VERSION ""
#endif
#ifndef MURVEL_FOOTER_URL
#define MURVEL_FOOTER_URL ""
#endif

namespace murvel {

namespace {

const QColor& kBlack = colour::black;
const QColor& kWhite = colour::white;
const QColor kGridGrey(224, 224, 224);
const QColor& kMaroon = colour::maroon;
const QColor kOptionGrey(96, 96, 96);
const QColor& kFooterGrey = colour::grey;
const QColor& kBlue = colour::blue;

// Slots count from 1, so element 0 of both slot arrays is unused and an index of 0 is refused.
bool validSlot(int p) {
  return p >= 1 && p <= kPrintSlots;
}

// Cells of a stored puzzle that may be read; never more than the snapshot holds.
int storedCells(const TPrintPuzzle& puzzle) {
  // Cells are also numbered from 1, and the array has kMaxCells + 1 elements, so the result may
  // itself serve as the last index.
  return std::min(int(puzzle.columns) * int(puzzle.rows), kMaxCells);
}

// Floor division, so a negative margin is rounded down as well.
int floorHalf(int v) {
  // For -3 this gives -2, where plain division would round towards zero and give -1.
  return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

// The page cells take the program's one sans face: a bitmap's default face varies by desktop.
QFont cellFont(int cellHeight) {
  return arialFont(cellHeight);
}

}  // namespace

// The count goes up first because the new count is also the new slot's index. False means that no
// slot was left and nothing changed.
bool addPuzzle(PrintState& st, const Board& board) {
  if (st.printCount >= kPrintSlots) return false;
  st.printCount = std::uint8_t(st.printCount + 1);
  const int p = st.printCount;
  TPrintPuzzle& puzzle = st.printPuzzles[std::size_t(p)];
  // clearPage and a shorter earlier puzzle can leave old cells behind, so the slot starts blank.
  puzzle = TPrintPuzzle{};
  puzzle.columns = board.hCount;
  puzzle.rows = board.vCount;
  const int n = std::min(board.cellCount(), kMaxCells);
  for (int i = 1; i <= n; ++i) {
    const TCell& cell = board.cells[std::size_t(i)];
    TPrintCell& out = puzzle.cells[std::size_t(i)];
    switch (cell.status) {
      case csGiven:
        out.kind = pcGiven;
        out.value = cell.digit;
        break;
      case csEntered:
        out.kind = pcEntered;
        out.value = cell.digit;
        break;
      // Every other status keeps its options as bits, which drawPrintCell tests digit by digit.
      default:
        out.kind = pcOptions;
        out.value = cell.options;
        break;
    }
    out.lines = cell.lines;
  }
  // The place is measured at screen size whatever geometry was used last.
  const int width = (kScreenCellSize - 1) * puzzle.columns + 1;
  // Neighbours share a one-pixel border, so 5 rows take 35 * 5 + 1 = 176 pixels, not 180. On the
  // page box that puts top at (801 - 176) / 2 = 312 and bottom at 488.
  const int height = (kScreenCellSize - 1) * puzzle.rows + 1;
  TPrintRect& r = st.printRects[std::size_t(p)];
  r.left = (kPageBoxWidth - width) / 2;
  r.top = (kPageBoxHeight - height) / 2;
  r.right = r.left + width;
  r.bottom = r.top + height;
  // The middle when it is free; else the first free place, row by row on the page's grid, so a second
  // puzzle is not hidden under the first. A full page keeps the middle.
  constexpr int kGap = 10;
  // Two places clash only when they come closer than kGap on both axes; exactly 10 pixels apart is
  // free. Only slots below p are compared, so the new puzzle does not clash with itself.
  auto free = [&](const TPrintRect& at) {
    for (int q = 1; q < p; ++q) {
      const TPrintRect& o = st.printRects[std::size_t(q)];
      if (at.left < o.right + kGap && o.left < at.right + kGap && at.top < o.bottom + kGap &&
          o.top < at.bottom + kGap)
        return false;
    }
    return true;
  };
  if (free(r)) return true;
  // The limits keep the right and bottom margins that dragStep keeps. With one 5 by 5 puzzle in
  // the middle at (182, 312), a second one goes to (20, 20), as its bottom edge at 196 is well
  // above 312.
  for (int top = kPageGrid; top + height <= kPageBoxHeight - kDragMargin; top += kPageGrid) {
    for (int left = kPageGrid; left + width <= kPageBoxWidth - kDragMargin; left += kPageGrid) {
      const TPrintRect at{left, top, left + width, top + height};
      if (free(at)) {
        r = at;
        return true;
      }
    }
  }
  return true;
}

// Removing slot 3 moves 4 to 8 down by one and blanks slot 8. The selection is left alone as well,
// so a caller that keeps selPuzzle must adjust it.
void removePuzzle(PrintState& st, std::uint8_t index) {
  if (!validSlot(index)) return;
  for (int i = index; i < kPrintSlots; ++i) {
    st.printPuzzles[std::size_t(i)] = st.printPuzzles[std::size_t(i + 1)];
    st.printRects[std::size_t(i)] = st.printRects[std::size_t(i + 1)];
  }
  st.printPuzzles[kPrintSlots] = TPrintPuzzle{};
  st.printRects[kPrintSlots] = TPrintRect{};
}

bool puzzleAt(const PrintState& st, int x, int y, std::uint8_t& index) {
  // Higher slots are drawn later and so lie on top; searching downwards finds the visible one
  // first. On a miss, index keeps its old value.
  for (int i = std::min<int>(st.printCount, kPrintSlots); i >= 1; --i) {
    const TPrintRect& r = st.printRects[std::size_t(i)];
    if (r.left < x && x < r.right && r.top < y && y < r.bottom) {
      index = std::uint8_t(i);
      return true;
    }
  }
  return false;
}

// Moves by the difference from lastX and lastY, so the caller must set both to the mouse position
// before the first step.
void dragStep(PrintState& st, int x, int y, int boxWidth, int boxHeight) {
  if (!validSlot(st.selPuzzle)) return;
  TPrintRect& r = st.printRects[st.selPuzzle];
  const int dx = x - st.lastX;
  const int dy = y - st.lastY;
  r.left += dx;
  r.right += dx;
  r.top += dy;
  r.bottom += dy;
  if (r.left < kDragMargin) {
    r.right += kDragMargin - r.left;
    r.left = kDragMargin;
  }
  if (r.top < kDragMargin) {
    r.bottom += kDragMargin - r.top;
    r.top = kDragMargin;
  }
  // Right and bottom are corrected after left and top, so for a puzzle too big for the box these
  // edges win and the opposite one crosses its margin.
  if (r.right > boxWidth - kDragMargin) {
    r.left -= r.right - (boxWidth - kDragMargin);
    r.right = boxWidth - kDragMargin;
  }
  if (r.bottom > boxHeight - kDragMargin) {
    r.top -= r.bottom - (boxHeight - kDragMargin);
    r.bottom = boxHeight - kDragMargin;
  }
  // Stored even when the puzzle was held at a margin, so it follows at once when the mouse turns
  // back.
  st.lastX = std::int16_t(x);
  st.lastY = std::int16_t(y);
}

void clearPage(PrintState& st) {
  st.printCount = 0;
  st.selPuzzle = 0;
  // Zero columns is what the renderer takes as empty. Old cells and places remain until addPuzzle
  // overwrites them.
  for (int p = 1; p <= kPrintSlots; ++p) st.printPuzzles[std::size_t(p)].columns = 0;
}

void setScreenGeometry(PrintState& st) {
  st.cellSize = kScreenCellSize;
  st.scale = 1;
  // A margin of 1 leaves room for the one-pixel frame, whose left edge then falls on the
  // rectangle's left.
  st.marginX = 1;
  st.marginY = 1;
}

// Only the width decides the scale: a page 4724 wide gives 4724 / 540 = 8, cells of 288 pixels and
// a marginX of (4724 - 4320) / 2 = 202. Both box sides must exceed 1, or the division has no valid
// divisor.
void computeScale(PrintState& st, int boxWidth, int boxHeight) {
  const int w = boxWidth - 1;
  const int h = boxHeight - 1;
  assert(w > 0 && h > 0);
  const int scale = st.pageWidth / w;
  // Fits 8 bits with the default box: the widest page, 65535, gives 121.
  st.scale = std::uint8_t(scale);
  st.marginX = floorHalf(st.pageWidth - w * scale);
  // Negative on a page too short for the scale: a height of 6000 at scale 8 gives (6000 - 6400) /
  // 2 = -200, which cuts equally at top and bottom.
  st.marginY = floorHalf(st.pageHeight - h * scale);
  st.cellSize = std::uint16_t(kScreenCellSize * scale);
}

void drawPageGrid(QImage& pageBitmap) {
  if (pageBitmap.isNull()) return;
  const int w = pageBitmap.width();
  const int h = pageBitmap.height();
  Canvas canvas(&pageBitmap);
  canvas.fillRect(0, 0, w, h, kWhite);
  // The same step as kPageGrid, so a place found by addPuzzle's search starts on grid lines.
  for (int x = 0; x < w; x += 20) canvas.line(x, 0, x, h, kGridGrey);
  for (int y = 0; y < h; y += 20) canvas.line(0, y, w, y, kGridGrey);
}

// The band grows downwards from y, and that of vLines to the right from x, so bands at a far edge
// must start one scale before it.
void hLines(const PrintState& st, Canvas& cell, int x, int y, int length) {
  for (int k = 0; k < st.scale; ++k) cell.line(x, y + k, x + length, y + k, kBlack);
}

void vLines(const PrintState& st, Canvas& cell, int x, int y, int length) {
  for (int k = 0; k < st.scale; ++k) cell.line(x + k, y, x + k, y + length, kBlack);
}

void drawPrintCell(const PrintState& st, Canvas& canvas, int x, int y, const TPrintCell& cell) {
  const int s = st.scale;
  const int c = st.cellSize;
  if (s == 0 || c == 0) return;
  canvas.fillRect(x, y, x + c, y + c, kWhite);
  hLines(st, canvas, x, y, c);
  hLines(st, canvas, x, y + c - s, c);
  vLines(st, canvas, x, y, c);
  vLines(st, canvas, x + c - s, y, c);
  // A group line is a second band just inside the border. At scale 8 the right border starts at
  // 280 and its group line at 272.
  if (cell.lines & lnLeft) vLines(st, canvas, x + s, y, c);
  if (cell.lines & lnTop) hLines(st, canvas, x, y + s, c);
  if (cell.lines & lnRight) vLines(st, canvas, x + c - 2 * s, y, c);
  if (cell.lines & lnBottom) hLines(st, canvas, x, y + c - 2 * s, c);

  if (cell.kind == pcGiven || cell.kind == pcEntered) {
    canvas.setFont(cellFont(30 * s));
    canvas.textOut(x + 13 * s, y + 5 * s, QString::number(cell.value),
                   cell.kind == pcGiven ? kMaroon : kBlack);
  } else if (st.printOptions) {
    canvas.setFont(cellFont(10 * s));
    // Places are in scale units: option 3 at scale 8 is drawn 120 right of and 88 below the cell's
    // corner.
    for (int d = 1; d <= kMaxGroupSize; ++d)
      if (cell.value & digitBit(d))
        canvas.textOut(x + printOptX[std::size_t(d)] * s, y + printOptY[std::size_t(d)] * s,
                       QString::number(d), kOptionGrey);
  }
}

void renderCell(const PrintState& st, QImage& cellBitmap, int p, int i) {
  const int c = st.cellSize;
  if (!validSlot(p) || st.scale == 0 || c == 0) return;
  const TPrintPuzzle& puzzle = st.printPuzzles[std::size_t(p)];
  if (i < 1 || i > storedCells(puzzle)) return;
  // A null bitmap has width 0, so this also makes it on first use and again whenever the geometry
  // changes.
  if (cellBitmap.width() != c || cellBitmap.height() != c) cellBitmap = QImage(c, c, QImage::Format_RGB32);
  Canvas canvas(&cellBitmap);
  drawPrintCell(st, canvas, 0, 0, puzzle.cells[std::size_t(i)]);
}

namespace {

// The frame and the cells of puzzle p, each cell put down by place(origin x, origin y, cell index).
template <class Place>
void layPuzzle(const PrintState& st, int p, Canvas& canvas, Place place) {
  const int s = st.scale;
  const int c = st.cellSize;
  if (!validSlot(p) || s == 0 || c == 0) return;
  const TPrintPuzzle& puzzle = st.printPuzzles[std::size_t(p)];
  // Also guards the division by columns below.
  if (puzzle.columns == 0) return;
  const TPrintRect& r = st.printRects[std::size_t(p)];
  // From page-box pixels to the canvas: a left of 182 at scale 8 with margin 202 becomes 1658.
  const int x0 = r.left * s + st.marginX;
  const int y0 = r.top * s + st.marginY;
  const int x1 = r.right * s + st.marginX;
  const int y1 = r.bottom * s + st.marginY;
  // One outline per pixel of thickness, all outside the cells, so no cell covers the frame.
  for (int k = 0; k < s; ++k)
    canvas.squareOutline(x0 - s + k, y0 - s + k, x1 + s - 1 - k, y1 + s - 1 - k, kBlack);

  // The pitch is c - s: neighbouring cells share their border band.
  const int n = storedCells(puzzle);
  for (int i = 1; i <= n; ++i) {
    const int column = (i - 1) % puzzle.columns;
    const int row = (i - 1) / puzzle.columns;
    // Five columns at scale 8 span 280 * 5 + 8 = 1408 pixels, exactly the stored width of 176
    // times 8.
    place(x0 + (c - s) * column, y0 + (c - s) * row, i);
  }
}

}  // namespace

void renderPuzzle(const PrintState& st, QImage& cellBitmap, int p, Canvas& canvas) {
  layPuzzle(st, p, canvas, [&](int x, int y, int i) {
    // The one bitmap is reused for each cell, so it must be copied out before the next is drawn.
    renderCell(st, cellBitmap, p, i);
    canvas.drawImage(x, y, cellBitmap);
  });
}

void renderPuzzleDirect(const PrintState& st, int p, Canvas& canvas) {
  layPuzzle(st, p, canvas, [&](int x, int y, int i) {
    drawPrintCell(st, canvas, x, y, st.printPuzzles[std::size_t(p)].cells[std::size_t(i)]);
  });
}

// Ignores scale and margins, so it fits the screen geometry only. The right and bottom reach one
// pixel further because that geometry shifts the puzzle by 1.
void drawHighlight(const PrintState& st, int p, Canvas& canvas) {
  if (!validSlot(p)) return;
  const TPrintRect& r = st.printRects[std::size_t(p)];
  for (int k = 0; k < 3; ++k)
    canvas.squareOutline(r.left - 3 + k, r.top - 3 + k, r.right + 4 - k, r.bottom + 4 - k, kBlue);
}

QString footerText() {
  // The maker's address when one is configured; else the program's name and version, no address that
  // leads nowhere.
  const QString address = QStringLiteral(MURVEL_FOOTER_URL);
  return QStringLiteral("Kelvora Software") + QString(8, QLatin1Char(' ')) +
         (address.isEmpty() ? QStringLiteral("murvelmate " MURVEL_VERSION) : address);
}

QFont footerFont(int scale) {
  return arialFont(12 * scale);
}

namespace {

void drawFooter(const PrintState& st, Canvas& canvas) {
  if (st.scale == 0) return;
  canvas.setFont(footerFont(st.scale));
  // Measured from the page's bottom edge without the margins, so pageHeight must be set first.
  canvas.textOut(10 * st.scale, st.pageHeight - 12 * st.scale, footerText(), kFooterGrey);
}

}  // namespace

void renderPageFromCellBitmaps(const PrintState& st, QImage& cellBitmap, Canvas& canvas) {
  for (int p = 1; p <= std::min<int>(st.printCount, kPrintSlots); ++p)
    if (st.printPuzzles[std::size_t(p)].columns != 0) renderPuzzle(st, cellBitmap, p, canvas);
  drawFooter(st, canvas);
}

// The map lives for one call, since its pictures hold for one scale and one printOptions setting
// only.
void renderPage(const PrintState& st, QImage& cellBitmap, Canvas& canvas) {
  // Each different cell is drawn once and copied wherever it repeats: the same pixels as drawing every
  // cell anew, and a PDF stores a repeated image only once.
  std::unordered_map<std::uint32_t, QImage> drawn;
  const int c = st.cellSize;
  for (int p = 1; p <= std::min<int>(st.printCount, kPrintSlots); ++p) {
    const TPrintPuzzle& puzzle = st.printPuzzles[std::size_t(p)];
    if (puzzle.columns == 0) continue;
    layPuzzle(st, p, canvas, [&](int x, int y, int i) {
      // The cell bitmap takes the cell size, as when every cell went through it.
      if (cellBitmap.width() != c || cellBitmap.height() != c)
        cellBitmap = QImage(c, c, QImage::Format_RGB32);
      const TPrintCell& cell = puzzle.cells[std::size_t(i)];
      const bool digit = cell.kind == pcGiven || cell.kind == pcEntered;
      // Hidden options count as 0, so empty cells with equal lines share one picture.
      const std::uint8_t shown = digit             ? cell.value
                                 : st.printOptions ? std::uint8_t(cell.value & kAllOptions)
                                                   : 0;
      const std::uint32_t key = std::uint32_t(digit ? cell.kind : std::uint8_t(pcOptions)) << 16 |
                                std::uint32_t(shown) << 8 | std::uint32_t(cell.lines & 0x0F);
      auto found = drawn.find(key);
      if (found == drawn.end()) {
        // The inner block ends the canvas before the image it draws on is moved into the map.
        QImage image(c, c, QImage::Format_RGB32);
        {
          Canvas cellCanvas(&image);
          drawPrintCell(st, cellCanvas, 0, 0, cell);
        }
        found = drawn.emplace(key, std::move(image)).first;
      }
      canvas.drawImage(x, y, found->second);
    });
  }
  drawFooter(st, canvas);
}

}  // namespace murvel

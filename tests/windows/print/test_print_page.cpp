// The print page without its window: snapshots, places, picking, drag limits, scale, paper geometry.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "test_print_helpers.h"
#include "windows/board/canvas.h"
#include "windows/print/print_page.h"

using namespace murvel;
using namespace murvel::printtest;

// The puzzle is centred on (270, 400), the middle of a 540 x 800 box. Cells of 36 share a border
// pixel, so n cells take 35 * n + 1: nine take 316, and half of that, 158, off the middle gives
// 112 and 242. An odd side is halved downwards: four cells take 141, and 270 - 70 gives 200.
TEST(PrintPage, NewPuzzlesLandInTheMiddle) {
  struct Case {
    int columns, rows;
    TPrintRect rect;
  };
  const Case cases[] = {
      {9, 9, {112, 242, 428, 558}},
      {15, 15, {7, 137, 533, 663}},
      {4, 4, {200, 330, 341, 471}},
      {15, 4, {7, 330, 533, 471}},
  };
  for (const Case& c : cases) {
    PrintState st;
    ASSERT_TRUE(addPuzzle(st, emptyBoard(c.columns, c.rows)));
    EXPECT_EQ(st.printRects[1], c.rect) << c.columns << "x" << c.rows;
    EXPECT_EQ(st.printPuzzles[1].columns, c.columns);
    EXPECT_EQ(st.printPuzzles[1].rows, c.rows);
  }
}

// A print cell has a single value field, and the kind tells how to read it: the digit for a given
// or entered cell, the option bits for an empty one, as with 0x16 here.
TEST(PrintPage, SnapshotKeepsKindValueAndLines) {
  Board b = emptyBoard(4, 4);
  setCell(b, 1, csGiven, 3, 0, lnLeft | lnTop);
  setCell(b, 2, csEntered, 5, 0, lnTop);
  setCell(b, 3, csEmpty, 0, 0x16, lnRight | lnBottom);
  PrintState st;
  ASSERT_TRUE(addPuzzle(st, b));
  b.cells[1].digit = 1;  // a snapshot, not a view of the live board
  const auto& cells = st.printPuzzles[1].cells;
  EXPECT_EQ(cells[1].kind, pcGiven);
  EXPECT_EQ(cells[1].value, 3);
  EXPECT_EQ(cells[1].lines, lnLeft | lnTop);
  EXPECT_EQ(cells[2].kind, pcEntered);
  EXPECT_EQ(cells[2].value, 5);
  EXPECT_EQ(cells[3].kind, pcOptions);
  EXPECT_EQ(cells[3].value, 0x16);
  EXPECT_EQ(cells[3].lines, lnRight | lnBottom);
}

// The widths 4 to 11 differ, so a slot that was overwritten or moved by the refused 15 x 15 would
// show.
TEST(PrintPage, NinthPuzzleIsRefusedAndTheEightStay) {
  PrintState st;
  for (int p = 1; p <= 8; ++p) ASSERT_TRUE(addPuzzle(st, emptyBoard(3 + p, 4)));
  EXPECT_FALSE(addPuzzle(st, emptyBoard(15, 15)));
  EXPECT_EQ(st.printCount, 8);
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(st.printPuzzles[std::size_t(p)].columns, 3 + p);
}

TEST(PrintPage, RemovingClosesTheGapAndEmptiesTheLastSlot) {
  PrintState st;
  for (int p = 1; p <= 8; ++p) {
    ASSERT_TRUE(addPuzzle(st, emptyBoard(3 + p, 4)));
    st.printRects[std::size_t(p)] = {p, p, 100 + p, 100 + p};
  }
  // A mark in the last slot: it has to travel to slot 7 with its puzzle and leave nothing behind
  // in slot 8.
  st.printPuzzles[8].cells[1] = {pcGiven, 4, 3};
  removePuzzle(st, 3);
  for (int p = 1; p <= 7; ++p) {
    // Slots below the removed one stay, the rest come from one further on: slot 3 now holds the
    // old 4, with 7 columns and a place starting at (4, 4).
    const int old = p < 3 ? p : p + 1;
    EXPECT_EQ(st.printPuzzles[std::size_t(p)].columns, 3 + old);
    EXPECT_EQ(st.printRects[std::size_t(p)], (TPrintRect{old, old, 100 + old, 100 + old}));
  }
  EXPECT_EQ(st.printPuzzles[7].cells[1].value, 4);
  EXPECT_EQ(st.printPuzzles[8].columns, 0);
  EXPECT_EQ(st.printPuzzles[8].cells[1].kind, pcOptions);
  EXPECT_EQ(st.printPuzzles[8].cells[1].value, 0);
  EXPECT_EQ(st.printRects[8], TPrintRect{});
  EXPECT_EQ(st.printCount, 8) << "the count is the caller's";
}

TEST(PrintPage, PickingIsStrictAndTopmostWins) {
  PrintState st;
  ASSERT_TRUE(addPuzzle(st, emptyBoard(9, 9)));
  ASSERT_TRUE(addPuzzle(st, emptyBoard(4, 4)));
  // Set after adding, because addPuzzle chooses a place itself. The two squares overlap from 60 to
  // 110 both ways.
  st.printRects[1] = {10, 10, 110, 110};
  st.printRects[2] = {60, 60, 160, 160};
  struct Case {
    int x, y;
    int found;
  };
  const Case cases[] = {
      {50, 50, 1}, {80, 80, 2},   {100, 100, 2}, {150, 150, 2},  // overlap: the later one
      {10, 50, 0}, {50, 10, 0},   {110, 50, 0},  {50, 110, 0},   // edges are outside
      {11, 11, 1}, {109, 109, 2}, {160, 100, 0}, {300, 300, 0},
  };
  for (const Case& c : cases) {
    std::uint8_t index = 0;
    const bool found = puzzleAt(st, c.x, c.y, index);
    // The index counts only when puzzleAt returns true, so a miss is turned into 0, which is no
    // slot number.
    EXPECT_EQ(found ? index : 0, c.found) << c.x << "," << c.y;
  }
  st.printCount = 1;  // slots beyond the count are never picked
  std::uint8_t index = 0;
  // The same point gave 2 in the table; with slot 2 out of the count, the puzzle beneath is found.
  EXPECT_TRUE(puzzleAt(st, 100, 100, index));
  EXPECT_EQ(index, 1);
}

// dragStep moves the selected puzzle by the distance from (lastX, lastY) to the new point and
// holds it within limits without changing its size. Left and top stop at 5, right at 536 and
// bottom at 796: 200 to the right would put the left edge at 312, but 536 - 316 holds it at 220.
TEST(PrintPage, DraggingKeepsFivePixelsFromEveryEdge) {
  struct Case {
    int dx, dy;
    TPrintRect want;
  };
  // A 9 x 9 puzzle (316 square) from the middle, moved by (dx, dy).
  const Case cases[] = {
      {-50, 30, {62, 272, 378, 588}}, {-200, 0, {5, 242, 321, 558}},  {200, 0, {220, 242, 536, 558}},
      {0, -400, {112, 5, 428, 321}},  {0, 400, {112, 480, 428, 796}}, {-999, -999, {5, 5, 321, 321}},
  };
  for (const Case& c : cases) {
    PrintState st;
    ASSERT_TRUE(addPuzzle(st, emptyBoard(9, 9)));
    st.selPuzzle = 1;
    st.lastX = 270;
    st.lastY = 400;
    dragStep(st, 270 + c.dx, 400 + c.dy);
    EXPECT_EQ(st.printRects[1], c.want) << c.dx << "," << c.dy;
    // The last point follows the pointer even where the puzzle was held back, so the next step is
    // measured from the pointer.
    EXPECT_EQ(st.lastX, 270 + c.dx);
    EXPECT_EQ(st.lastY, 400 + c.dy);
  }
  PrintState none;
  ASSERT_TRUE(addPuzzle(none, emptyBoard(9, 9)));
  dragStep(none, 0, 0);
  EXPECT_EQ(none.printRects[1], (TPrintRect{112, 242, 428, 558})) << "no selected puzzle, nothing moves";
}

// The scale is the page width divided by 540, rounded down; the height has no say in it. A cell is
// 36 times the scale, and each margin is half of what the scaled 540 x 800 box leaves over: 4800
// gives 8 and (4800 - 4320) / 2 = 240. A width of 4960 gives 9, whose 7200 of height exceeds 7015,
// so the top margin goes negative. Below 540 the scale is 0, which leaves no cell to draw.
TEST(PrintPage, ScaleAndMarginsFollowThePage) {
  struct Case {
    int width, height;
    int scale, cellSize, marginX, marginY;
  };
  const Case cases[] = {
      {4800, 6800, 8, 288, 240, 200}, {4960, 7015, 9, 324, 50, -93},  // -92.5 rounds down
      {4792, 6851, 8, 288, 236, 225}, {540, 800, 1, 36, 0, 0},
      {1079, 801, 1, 36, 269, 0},     {539, 800, 0, 0, 269, 400},
  };
  for (const Case& c : cases) {
    PrintState st;
    st.pageWidth = std::uint16_t(c.width);
    st.pageHeight = std::uint16_t(c.height);
    computeScale(st);
    EXPECT_EQ(st.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(st.cellSize, c.cellSize) << c.width << "x" << c.height;
    EXPECT_EQ(st.marginX, c.marginX) << c.width << "x" << c.height;
    EXPECT_EQ(st.marginY, c.marginY) << c.width << "x" << c.height;
  }
}

TEST(PrintPage, CellBandsAndDigitAtScaleTwo) {
  PrintState st;
  Board b = emptyBoard(4, 4);
  setCell(b, 1, csGiven, 1, 0, lnLeft | lnBottom);
  ASSERT_TRUE(addPuzzle(st, b));
  st.scale = 2;
  st.cellSize = 72;
  QImage cell;
  renderCell(st, cell, 1, 1);
  ASSERT_EQ(cell.size(), QSize(72, 72));
  // Border bands of 2 on every side; group lines add a second band inside on the left and bottom.
  const int y = 30;
  EXPECT_EQ(at(cell, 0, y), kBlack);
  // Left has the border at 0 and 1 and the group line at 2 and 3, while right has only the border
  // at 70 and 71.
  EXPECT_EQ(at(cell, 3, y), kBlack);
  EXPECT_EQ(at(cell, 4, y), kWhite);
  EXPECT_EQ(at(cell, 69, y), kWhite);
  EXPECT_EQ(at(cell, 70, y), kBlack);
  EXPECT_EQ(at(cell, 71, y), kBlack);
  EXPECT_EQ(at(cell, 36, 1), kBlack);
  EXPECT_EQ(at(cell, 36, 2), kWhite);
  EXPECT_EQ(at(cell, 36, 67), kWhite);
  EXPECT_EQ(at(cell, 36, 68), kBlack);
  // The given digit is maroon inside its character cell at (26, 10), 60 high.
  const QRect digit = boundsOf(cell, kMaroon);
  ASSERT_FALSE(digit.isNull());
  EXPECT_GE(digit.left(), 26);
  EXPECT_GE(digit.top(), 10);
  EXPECT_LT(digit.bottom(), 70);
}

TEST(PrintPage, PaperOfFortyEightBySixtyEightHundred) {
  PrintState st;
  Board b = emptyBoard(9, 9);
  setCell(b, 1, csGiven, 2);
  ASSERT_TRUE(addPuzzle(st, b));
  st.pageWidth = 4800;
  st.pageHeight = 6800;
  computeScale(st);
  ASSERT_EQ(st.scale, 8);

  QImage paper(4800, 6800, QImage::Format_RGB32);
  paper.fill(Qt::white);
  QImage cellBitmap;
  {
    Canvas canvas(&paper);
    renderPage(st, cellBitmap, canvas);
  }
  EXPECT_EQ(cellBitmap.size(), QSize(288, 288));
  // Cell 1 starts at (1136, 2136) with a border band of 8; the frame is the band of 8 outside it.
  const int y = 2200;
  // Puzzle places become paper pixels by scale and margin: 112 * 8 + 240 = 1136 across and 242 * 8
  // + 200 = 2136 down.
  EXPECT_EQ(at(paper, 1127, y), kWhite);
  EXPECT_EQ(at(paper, 1128, y), kBlack);
  EXPECT_EQ(at(paper, 1143, y), kBlack);
  EXPECT_EQ(at(paper, 1144, y), kWhite);
  EXPECT_EQ(at(paper, 1200, 2135), kBlack);
  EXPECT_EQ(at(paper, 1200, 2143), kBlack);
  EXPECT_EQ(at(paper, 1200, 2144), kWhite);
  // The last cell ends at 3663; the frame covers 3664 to 3671.
  EXPECT_EQ(at(paper, 3663, y), kBlack);
  EXPECT_EQ(at(paper, 3671, y), kBlack);
  EXPECT_EQ(at(paper, 3672, y), kWhite);
  EXPECT_EQ(at(paper, 3656, y), kBlack) << "the last cell's border band";
  EXPECT_EQ(at(paper, 3655, y), kWhite);
  // Cells repeat every 280 pixels.
  EXPECT_EQ(at(paper, 1136 + 280, y), kBlack);
  // The step is 288 - 8, since neighbours share one border band.
  EXPECT_EQ(at(paper, 1136 + 280 + 8, y), kWhite);
  const QRect digit = boundsOf(paper, kMaroon);
  ASSERT_FALSE(digit.isNull());
  EXPECT_GE(digit.left(), 1136 + 104);
  EXPECT_GE(digit.top(), 2136 + 40);
  EXPECT_LT(digit.right(), 1136 + 280);
  EXPECT_LT(digit.bottom(), 2136 + 280);

  // The footer: grey text whose character cell, 96 high, starts at (80, 6704).
  EXPECT_EQ(QFontMetrics(footerFont(8)).height(), 96);
  const QRect footer = boundsOf(paper, kFooterGrey);
  ASSERT_FALSE(footer.isNull());
  EXPECT_GE(footer.left(), 80);
  EXPECT_LT(footer.left(), 80 + 16);
  EXPECT_GE(footer.top(), 6704);
  EXPECT_LT(footer.top(), 6704 + 30);
  EXPECT_LE(footer.bottom(), 6799);
  const int advance = QFontMetrics(footerFont(8)).horizontalAdvance(footerText());
  EXPECT_GT(footer.right(), 80 + advance - 96) << "the whole footer line is written";
  EXPECT_TRUE(footerText().startsWith(QStringLiteral("Kelvora Software        ")));
  // The opening words and eight spaces fill 24 characters, so index 24 is the first one of the
  // next part.
  EXPECT_NE(footerText().at(24), QLatin1Char(' '));
  EXPECT_FALSE(footerText().contains(QStringLiteral("example"))) << "no address that leads nowhere";
  EXPECT_TRUE(footerText().endsWith(QStringLiteral("murvelmate " MURVEL_VERSION)))
      << footerText().toStdString();
}

TEST(PrintPage, PaperWithANegativeTopMargin) {
  PrintState st;
  ASSERT_TRUE(addPuzzle(st, emptyBoard(15, 15)));
  st.printRects[1] = {7, 5, 533, 531};  // dragged to the top edge
  st.pageWidth = 4960;
  st.pageHeight = 7015;
  computeScale(st);
  ASSERT_EQ(st.marginY, -93);

  QImage paper(4960, 7015, QImage::Format_RGB32);
  paper.fill(Qt::white);
  QImage cellBitmap;
  {
    Canvas canvas(&paper);
    renderPage(st, cellBitmap, canvas);
  }
  // The top of the puzzle (y = 45 - 93) falls off the paper: the first row shows only cell rows.
  const int x0 = 7 * 9 + 50;
  EXPECT_EQ(at(paper, x0 - 9, 0), kBlack) << "the left frame runs off the top";
  EXPECT_EQ(at(paper, x0 + 100, 0), kWhite) << "no top frame on the paper";
  // The second row of cells starts at -48 + 315 = 267, its border band shared with the first row.
  EXPECT_EQ(at(paper, x0 + 100, 267), kBlack);
  EXPECT_EQ(at(paper, x0 + 100, 266), kWhite);
  // The bottom frame: from Y1 = 531 * 9 - 93 = 4686 for 9 pixels.
  EXPECT_EQ(at(paper, x0 + 100, 4686), kBlack);
  EXPECT_EQ(at(paper, x0 + 100, 4694), kBlack);
  EXPECT_EQ(at(paper, x0 + 100, 4695), kWhite);
  const QRect footer = boundsOf(paper, kFooterGrey, QRect(0, 6800, 4960, 215));
  ASSERT_FALSE(footer.isNull());
  EXPECT_GE(footer.left(), 90);
  EXPECT_GE(footer.top(), 7015 - 108);
}

TEST(PrintPage, AnEmptyPageHoldsOnlyTheFooter) {
  PrintState st;
  st.pageWidth = 1080;
  st.pageHeight = 1600;
  computeScale(st);
  QImage paper(1080, 1600, QImage::Format_RGB32);
  paper.fill(Qt::white);
  QImage cellBitmap;
  {
    Canvas canvas(&paper);
    renderPage(st, cellBitmap, canvas);
  }
  EXPECT_EQ(countColour(paper, kBlack), 0);
  const QRect footer = boundsOf(paper, kFooterGrey);
  ASSERT_FALSE(footer.isNull());
  EXPECT_GE(footer.top(), 1600 - 24);
  // An empty rectangle means no grey above row 1600 - 12 * 2 = 1576.
  EXPECT_EQ(boundsOf(paper, kFooterGrey, QRect(0, 0, 1080, 1576)), QRect());
}

namespace murvel {
namespace {

bool overlap(const TPrintRect& a, const TPrintRect& b) {
  // Strict comparisons: rectangles that only touch, one ending at 428 and the next starting there,
  // do not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The first puzzle goes in the middle; each next one to a free place, not on top of the others; a page
// with no room left keeps the middle.
TEST(PrintPage, ANewPuzzleGoesToTheNextFreePlace) {
  PrintState st;
  ASSERT_TRUE(addPuzzle(st, emptyBoard(9, 9)));
  EXPECT_EQ(st.printRects[1], (TPrintRect{112, 242, 428, 558}));
  // Six cells take 211 pixels and the first puzzle leaves 112 at its left and right, so the free
  // places lie in the 242 above and below it.
  for (int p = 2; p <= 3; ++p) {
    ASSERT_TRUE(addPuzzle(st, emptyBoard(6, 6)));
    const TPrintRect& r = st.printRects[std::size_t(p)];
    for (int q = 1; q < p; ++q) EXPECT_FALSE(overlap(r, st.printRects[std::size_t(q)])) << p << " on " << q;
    EXPECT_GE(r.left, kDragMargin);
    EXPECT_LE(r.bottom, kPageBoxHeight - kDragMargin);
  }

  // Two sides of 526 fit neither beside each other in 540 nor above each other in 800.
  PrintState full;
  ASSERT_TRUE(addPuzzle(full, emptyBoard(15, 15)));
  ASSERT_TRUE(addPuzzle(full, emptyBoard(15, 15)));
  EXPECT_EQ(full.printRects[2], full.printRects[1]) << "no room: the middle";
}

}  // namespace
}  // namespace murvel

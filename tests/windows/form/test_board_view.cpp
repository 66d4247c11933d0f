// The board view: placement, grid and lines, selection, rings, options, hint marks and labels, read as
// pixels.
#include <set>

#include "main_window_fixture.h"

using namespace murvel;
using namespace murvel::test;

namespace {

// The x of every black pixel on one row of an image.
std::set<int> blackColumns(const QImage& image, int y) {
  std::set<int> xs;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, y) == kBlackPx) xs.insert(x);
  return xs;
}

}  // namespace

TEST_F(MainWindowTest, PlacementCentresTheBoardInItsSquare) {
  struct Case {
    int side, size, left, top;
  };
  for (const Case& c : {Case{4, 193, 293, 333}, Case{9, 433, 173, 213}, Case{15, 721, 30, 70}}) {
    SCOPED_TRACE(c.side);
    board().hCount = board().vCount = std::uint8_t(c.side);
    resetLines(board());
    f().placeBoard();
    EXPECT_EQ(box().geometry(), QRect(c.left, c.top, c.size, c.size));
    EXPECT_EQ(image().size(), QSize(c.size, c.size));
  }
  // Sides differ: each is centred on its own.
  EXPECT_EQ(boardPlacement(15, 4), QRect(30, 333, 721, 193));
}

TEST_F(MainWindowTest, GridAndLinesShowGroupLinesAsThreePixelsAndTheBorderAsTwo) {
  drawBlocks();
  // Row 24 crosses cells 1 to 4: border, grid line inside group A, group line between A and B, grid, border.
  EXPECT_EQ(blackColumns(image(), 24), (std::set<int>{0, 1, 48, 95, 96, 97, 144, 191, 192}));
  // And down column 24 through cells 1, 5, 9, 13.
  std::set<int> ys;
  for (int y = 0; y < image().height(); ++y)
    if (pixel(24, y) == kBlackPx) ys.insert(y);
  EXPECT_EQ(ys, (std::set<int>{0, 1, 48, 95, 96, 97, 144, 191, 192}));

  // 15 columns: 16 grid lines, the last in the box's last pixel column.
  board().hCount = board().vCount = 15;
  resetLines(board());
  f().placeBoard();
  std::set<int> expected = {1, 719};
  for (int k = 0; k <= 15; ++k) expected.insert(48 * k);
  EXPECT_EQ(blackColumns(image(), 24), expected);
}

TEST_F(MainWindowTest, SelectionFrameIsThreePixelsInsideTheCellAndDeselectLeavesTheDigit) {
  drawBlocks();
  click("digitBtn");
  ASSERT_EQ(st().selCell, 1);
  for (int i : {2, 3, 4, 44, 45, 46}) EXPECT_EQ(pixel(i, i), kFuchsiaPx) << i;
  EXPECT_EQ(pixel(5, 5), kWhitePx);
  EXPECT_EQ(pixel(24, 2), kFuchsiaPx);
  EXPECT_EQ(pixel(1, 24), kBlackPx) << "the border line stays";

  // Cell 2 has a group line on its right: the frame stops one pixel short of it.
  f().selectCell(2);
  EXPECT_EQ(pixel(48 + 46, 24), kFuchsiaPx);
  EXPECT_EQ(pixel(48 + 47, 24), kBlackPx);

  // A digit under the frame; moving the selection erases only the frame.
  f().selectCell(1);
  type("1");
  const int digitPixels = countInCell(kMaroonPx, 1);
  EXPECT_GT(digitPixels, 0);
  EXPECT_EQ(pixel(3, 3), kFuchsiaPx) << "the frame is drawn over the digit";
  f().selectCell(6);
  EXPECT_EQ(countInCell(kFuchsiaPx, 1), 0);
  EXPECT_EQ(countInCell(kMaroonPx, 1), digitPixels);
  f().deselect();
  EXPECT_EQ(st().selCell, 0);
  EXPECT_EQ(countInCell(kFuchsiaPx, 6), 0);
}

TEST_F(MainWindowTest, RingSurvivesAFullRepaintAndGoesWithClearMarks) {
  blocksInSearch({6, 7});
  const int digitPixels = countInCell(kMaroonPx, 1);
  f().ringCell(1);
  EXPECT_EQ(board().cells[1].mark, 1);
  EXPECT_EQ(st().marksShown, 1);
  EXPECT_EQ(pixel(5, 24), kRedPx);
  EXPECT_EQ(pixel(24, 5), kRedPx);
  EXPECT_EQ(countInCell(kMaroonPx, 1), digitPixels) << "the digit shows inside the ring";
  EXPECT_EQ(countInCell(kRedPx, 1), count(kRedPx, 5, 5, 43, 43)) << "the ring stays in its box";

  box().invalidate();
  EXPECT_EQ(pixel(5, 24), kRedPx);
  f().paintBoard();
  EXPECT_EQ(pixel(5, 24), kRedPx);

  f().clearMarks();
  EXPECT_EQ(board().cells[1].mark, 0);
  EXPECT_EQ(st().marksShown, 0);
  EXPECT_EQ(countInCell(kRedPx, 1), 0);
  EXPECT_EQ(countInCell(kMaroonPx, 1), digitPixels);
}

TEST_F(MainWindowTest, RingGroupRingsEveryCellOfTheGroup) {
  blocksInSearch({6, 7});
  f().ringGroup(2);
  for (int c = 1; c <= 16; ++c) {
    const bool inGroup = board().cells[c].group == 2;
    EXPECT_EQ(board().cells[c].mark, inGroup ? 1 : 0) << c;
    EXPECT_EQ(countInCell(kRedPx, c) > 0, inGroup) << c;
  }
}

TEST_F(MainWindowTest, OptionsSitAtTheirDiePlaces) {
  // Group A has five cells (1 to 5), group B three (6 to 8).
  drawGroups({"AAAA", "ABBB", "CCDD", "CCDD"});
  click("CheckBox1");
  click("digitBtn");
  f().deselect();
  struct Case {
    int cell;
    std::uint8_t options;
  };
  for (const Case& c : {Case{1, 0x3E}, Case{6, 0x0E}}) {
    SCOPED_TRACE(c.cell);
    ASSERT_EQ(board().cells[c.cell].options, c.options);
    const int x = originX(board(), c.cell);
    const int y = originY(board(), c.cell);
    int inRects = 0;
    for (int d = 1; d <= 5; ++d) {
      const OptionPlace& p = optPlace[d];
      const int grey = count(kGreyPx, x + p.left, y + p.top, x + p.right, y + p.bottom);
      inRects += grey;
      if (c.options & (1 << d)) {
        EXPECT_GT(grey, 0) << "digit " << d;
      } else {
        EXPECT_EQ(grey, 0) << "digit " << d;
      }
    }
    EXPECT_EQ(countInCell(kGreyPx, c.cell), inRects) << "every option pixel lies in its own place";
  }

  // Unticked: empty cells show only their background.
  click("CheckBox1");
  EXPECT_EQ(countInCell(kGreyPx, 1), 0);
}

TEST_F(MainWindowTest, HintMarksAndHighlightLastUntilTheCellIsRepainted) {
  blocksInSearch({6, 7, 10, 11});
  HintList list{};
  list[2] = {6, 0x06, 0x0C, 0, 0, 0};  // green 1 and 2, red 2 and 3
  f().drawHintMarks(list);
  const int x = originX(board(), 6);
  const int y = originY(board(), 6);
  auto corner = [&](int d) { return pixel(x + optPlace[d].x - 1, y + optPlace[d].y); };
  auto farCorner = [&](int d) { return pixel(x + optPlace[d].x + 8, y + optPlace[d].y + 15); };
  EXPECT_EQ(corner(1), kGreenPx);
  EXPECT_EQ(farCorner(1), kGreenPx);
  EXPECT_EQ(corner(2), kRedPx) << "red over green";
  EXPECT_EQ(corner(3), kRedPx);
  EXPECT_NE(corner(4), kGreenPx);
  EXPECT_NE(corner(4), kRedPx);
  EXPECT_EQ(pixel(x + optPlace[1].x + 9, y + optPlace[1].y), kWhitePx) << "the frame is ten pixels wide";

  f().paintCell(10, true);
  EXPECT_EQ(pixel(originX(board(), 10) + 3, originY(board(), 10) + 3), kOrangePx);
  f().paintCell(6, false);
  EXPECT_EQ(countInCell(kGreenPx, 6) + countInCell(kRedPx, 6), 0);
  f().paintBoard();
  EXPECT_EQ(countInCell(kOrangePx, 10), 0);
}

TEST_F(MainWindowTest, LabelsNameEveryColumnAndRow) {
  for (int i = 0; i < 6; ++i) {
    click("hplusBtn");
    click("vplusBtn");
  }
  const QImage window = f().grab().toImage();
  const QColor text = f().palette().color(QPalette::WindowText);
  auto inked = [&](int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
      for (int x = left; x < left + width; ++x)
        if (window.pixel(x, y) == text.rgb()) return true;
    return false;
  };
  // Board at (30, 70): numbers 24 pixels above it, letters 24 pixels left of it.
  for (int k = 0; k < 15; ++k) EXPECT_TRUE(inked(30 + 48 * k, 46, 48, 18)) << "column " << k + 1;
  for (int r = 0; r < 15; ++r) EXPECT_TRUE(inked(6, 70 + 48 * r, 18, 48)) << "row " << char('A' + r);
  EXPECT_FALSE(inked(30 + 48 * 15 + 2, 46, 40, 18)) << "no sixteenth column";
}

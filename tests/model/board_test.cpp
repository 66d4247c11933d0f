// Tests of the board model itself: option counting, cell numbering, emptying and the border lines.
#include "model/board.h"

#include <gtest/gtest.h>

#include "board_pictures.h"

namespace murvel {
namespace {

// An option set keeps digit d in bit d, so the digits 1 to 5 together are 0x3E. The count looks at
// those five bits only, while the lowest option skips just bit 0: 0x28 holds 3 and 5 and gives 2
// and 3, but 0xC1 gives a count of 0 and a lowest of 6.
TEST(OptionSets, CountAndLowest) {
  struct Case {
    std::uint8_t set, count, lowest;
  };
  const Case cases[] = {
      {0x00, 0, 0}, {0x3E, 5, 1}, {0x01, 0, 0}, {0x40, 0, 6}, {0x28, 2, 3},
      {0x80, 0, 7}, {0xFF, 5, 1}, {0x20, 1, 5}, {0xC1, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "set " << std::hex << int(c.set));
    EXPECT_EQ(optionCount(c.set), c.count);
    EXPECT_EQ(lowestOption(c.set), c.lowest);
  }
}

TEST(CellIndex, RowMajorFromOne) {
  Board b;  // 9 x 9
  EXPECT_EQ(columnOf(b, 1), 0);
  EXPECT_EQ(rowOf(b, 1), 0);
  EXPECT_EQ(columnOf(b, 81), 8);
  EXPECT_EQ(rowOf(b, 81), 8);
  EXPECT_EQ(columnOf(b, 10), 0);
  EXPECT_EQ(rowOf(b, 10), 1);
  EXPECT_EQ(test::cellAt(b, 4, 4), 41);
}

// A size with either side out of range must count as zero cells, so that loops from 1 to
// cellCount() do not run at all. 16 x 15 would be 240 cells and still fit a byte, yet it is
// refused; 15 x 15 is the largest board.
TEST(CellIndex, SizeOutsideLimitsHasNoCells) {
  const std::pair<int, int> sizes[] = {{0, 9}, {9, 0}, {3, 9}, {16, 15}, {255, 255}, {15, 16}};
  for (auto [h, v] : sizes) {
    Board b;
    b.hCount = std::uint8_t(h);
    b.vCount = std::uint8_t(v);
    EXPECT_EQ(b.cellCount(), 0) << h << " x " << v;
  }
  Board b;
  b.hCount = 15;
  b.vCount = 15;
  EXPECT_EQ(b.cellCount(), 225);
}

TEST(ClearAllCells, EmptiesCellsAndLevelsButKeepsLines) {
  Board b = test::formedBoard({"aabb", "acbb", "ccdd", "cddd"});
  test::placeGivens(b, {"1...", "....", "....", "...."});
  b.cells[7].mark = 1;
  b.levelCount = 3;
  Board before = b;
  clearAllCells(b);
  EXPECT_EQ(b.levelCount, 0);
  for (int c = 1; c <= 16; ++c) {
    const TCell& cell = b.cells[c];
    EXPECT_EQ(cell.lines, before.cells[c].lines) << c;
    // The fields are joined with OR, so one comparison fails if any of them is left non-zero.
    EXPECT_EQ(cell.digit | cell.status | cell.group | cell.mark | cell.options, 0) << c;
  }
}

TEST(ResetLines, BorderOnly) {
  // The checkerboard puts a line between all neighbours, so the reset has to remove inner lines
  // and not merely add the border.
  Board b = test::boardFromGroups({"abab", "baba", "abab", "baba"});
  resetLines(b);
  // clang-format off
  const std::uint8_t expected[17] = {0,
      lnTop | lnLeft,    lnTop,    lnTop,    lnTop | lnRight,
      lnLeft,            0,        0,        lnRight,
      lnLeft,            0,        0,        lnRight,
      lnBottom | lnLeft, lnBottom, lnBottom, lnBottom | lnRight};
  // clang-format on
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(b.cells[c].lines, expected[c]) << "cell " << c;
}

// With 15 columns and 4 rows the board ends at cell 60. Cell 15 closes the first row, 16 opens the
// second and 46 = 3 * 15 + 1 opens the last.
TEST(ResetLines, WideBoardRowEnds) {
  Board b;
  b.hCount = 15;
  b.vCount = 4;
  resetLines(b);
  EXPECT_EQ(b.cells[15].lines, lnTop | lnRight);
  EXPECT_EQ(b.cells[16].lines, lnLeft);
  EXPECT_EQ(b.cells[30].lines, lnRight);
  EXPECT_EQ(b.cells[46].lines, lnBottom | lnLeft);
  EXPECT_EQ(b.cells[61].lines, 0) << "cells beyond the board are not touched";
}

TEST(GroupMask, FullSetOrNothing) {
  Board b;
  b.groupSize[1] = 1;
  b.groupSize[2] = 5;
  b.groupSize[3] = 6;
  b.groupSize[100] = 3;
  EXPECT_EQ(groupMask(b, 1), 0x02);
  EXPECT_EQ(groupMask(b, 2), 0x3E);
  EXPECT_EQ(groupMask(b, 3), 0) << "oversized";
  EXPECT_EQ(groupMask(b, 4), 0) << "empty group";
  EXPECT_EQ(groupMask(b, 100), 0x0E);
  EXPECT_EQ(groupMask(b, 0), 0);
  EXPECT_EQ(groupMask(b, 101), 0);
  EXPECT_EQ(groupMask(b, 255), 0);
  // The member list has room for five, so a group of six still yields 5 here although its mask is
  // 0.
  EXPECT_EQ(listedMembers(b, 3), 5);
  EXPECT_EQ(listedMembers(b, 2), 5);
  EXPECT_EQ(listedMembers(b, 1), 1);
  EXPECT_EQ(listedMembers(b, 101), 0);
}

}  // namespace
}  // namespace murvel

// Tests that the model stays inside its tables whatever a damaged record puts in the cells.
#include <gtest/gtest.h>

#include <random>

#include "board_pictures.h"
#include "model/board.h"

namespace murvel {
namespace {

// Every operation that reads cells, run once; the sanitizer build tells whether any left its tables.
void runEverything(Board& b) {
  listGroups(b);
  initOptions(b);
  describeErrors(checkConsistency(b));
  // The cell numbers sit on and around the edges: 0 and cellCount() + 1 lie just outside the
  // board, and 255 is the largest a byte can hold. isNeighbour gets the int itself, the other
  // calls the narrowed byte.
  for (int c : {0, 1, 7, 13, b.cellCount(), b.cellCount() + 1, 255}) {
    const auto cell = std::uint8_t(c);
    // 0 and 6 lie on either side of the digits 1..5. An option bit is 1 << digit, so 7 still lands
    // in the options byte as 0x80, while 8 falls outside it.
    for (int d : {0, 1, 5, 6, 7, 8, 255}) {
      placeDigit(b, cell, std::uint8_t(d), csEntered);
      placeDigit(b, cell, std::uint8_t(d), csGiven);
    }
    eliminate(b, cell);
    isNeighbour(b, c, 1);
    clearCell(b, cell);
  }
  markGroup(b, 255);
  describeErrors(checkConsistency(b));
  isComplete(b);
  clearDigits(b, csEntered);
  clearDigits(b, 7);
  setGroupMasks(b);
  describeErrors(checkConsistency(b));
}

TEST(HostileCells, StayInsideTheTables) {
  Board b = test::formedBoard({"aabbcc", "aabbcc", "ddeeff", "ddeeff", "gghhii", "gghhii"});
  for (int c = 1; c <= 7; ++c) b.cells[c].group = 1;  // seven cells in one group
  // Taking out cell 8, the fourth cell of the first block, leaves group 1 with exactly cells 1 to
  // 7, two more than kMaxGroupSize.
  b.cells[8].group = 0;
  b.cells[9].group = 101;
  b.cells[10].group = 255;
  b.cells[11].digit = 7;
  b.cells[11].status = 9;
  b.cells[12].options = 0xFF;
  b.cells[13].digit = 255;
  b.cells[13].status = csEntered;
  b.cells[14].lines = 0xFF;
  b.groupCount = 255;
  b.levelCount = 200;

  listGroups(b);
  EXPECT_EQ(b.groupCount, kMaxGroups) << "numbers beyond the tables clamp the count";
  EXPECT_EQ(b.groupSize[1], 7);
  for (int k = 1; k <= kMaxGroupSize; ++k) EXPECT_EQ(b.groupCell[k][1], k);
  EXPECT_EQ(groupMask(b, 1), 0) << "an oversized group offers nothing";

  initOptions(b);
  EXPECT_EQ(b.cells[11].options, 0) << "a digit outside 1..5 has no option bit";
  EXPECT_EQ(b.cells[8].options, 0) << "a cell without a group has no options";
  EXPECT_EQ(checkConsistency(b), 0x4000 + 1) << "the oversized group's cells have no options";

  placeDigit(b, 12, 7, csEntered);
  EXPECT_EQ(b.cells[12].digit, 0) << "digit 7 is refused even where stray bits allow it";
  // The hook runs for a refused digit too, so this call reaches it with a top level that b.levels
  // has no entry for.
  EXPECT_EQ(b.levelCount, 200) << "the hook leaves a damaged level count alone";

  runEverything(b);
  EXPECT_EQ(b.levelCount, 0);
}

TEST(HostileCells, SizeOutsideLimitsTouchesNothing) {
  // 3 by 4 breaks the limits by its width alone and 15 by 16 by its height alone, so each side
  // needs its own check.
  for (auto [h, v] : {std::pair{0, 0}, {0, 9}, {16, 16}, {255, 255}, {3, 4}, {15, 16}}) {
    Board b;
    b.hCount = std::uint8_t(h);
    b.vCount = std::uint8_t(v);
    // Nonzero values in the whole array, element 0 included, make a stray reset to 0 show up
    // against the copy.
    for (auto& cell : b.cells) cell = {csGiven, 9, 0xFF, 200, 0xFF, 1};
    const Board before = b;
    runEverything(b);
    EXPECT_EQ(buildGroups(b), 0);
    EXPECT_FALSE(isComplete(b));
    EXPECT_EQ(checkConsistency(b), 0);
    for (int c = 0; c <= kMaxCells; ++c) {
      EXPECT_EQ(b.cells[c].digit, before.cells[c].digit);
      EXPECT_EQ(b.cells[c].options, before.cells[c].options);
    }
  }
}

TEST(HostileCells, RandomBytes) {
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> side(kMinSide - 1, kMaxSide + 1);
  for (int round = 0; round < 500; ++round) {
    Board b;
    b.hCount = std::uint8_t(side(rng));
    b.vCount = std::uint8_t(side(rng));
    for (auto& cell : b.cells) {
      cell.status = std::uint8_t(byte(rng) % 4);
      cell.digit = std::uint8_t(byte(rng) % 9);
      cell.options = std::uint8_t(byte(rng));
      // Three draws in four give a group number of 0..11, so groups collide and outgrow their
      // size; the rest take any byte.
      cell.group = std::uint8_t(byte(rng) % 4 ? byte(rng) % 12 : byte(rng));
      cell.lines = std::uint8_t(byte(rng));
    }
    b.groupCount = std::uint8_t(byte(rng));
    for (auto& size : b.groupSize) size = std::uint8_t(byte(rng));
    b.levelCount = std::uint8_t(byte(rng) % 12);
    runEverything(b);
    // The first run meets tables that contradict the cells; formGroups then rebuilds the groups
    // from random line bits for the second.
    formGroups(b);
    runEverything(b);
  }
}

}  // namespace
}  // namespace murvel

// Tests of the consistency check and of the report text and ring it leads to.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board_pictures.h"
#include "model/board.h"

namespace murvel {
namespace {

// Groups 1 = cells 1 2 5 6, 2 = 3 4 7 8, 3 = 9 10 13 14, 4 = 11 12 15 16.
Board fourSquares() {
  return test::formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
}

// Clears option bits directly and leaves digits and group tables as they were. Bit d stands for
// digit d, so 0x08 strikes 3 and 0x14 strikes 2 and 4.
void strike(Board& b, std::initializer_list<int> cells, std::uint8_t digits) {
  for (int c : cells) b.cells[c].options &= std::uint8_t(~digits);
}

// The code is 0 for a consistent board, 0x4000 plus the cell for a cell without options, or 0x8000
// plus the set of missing digits times 256 plus the group. Cells are reported before groups, and
// within each kind the lowest number wins: with cells 3 and 7 both empty of options the result is
// 0x4003.
TEST(CheckConsistency, Codes) {
  struct Case {
    const char* what;
    std::function<void(Board&)> change;
    std::uint16_t code;
  };
  const Case cases[] = {
      {"fresh board", [](Board&) {}, 0},
      {"givens placed",
       [](Board& b) {
         test::placeGivens(b, {"1.2.", "....", "..1.", "4..."});
       },
       0},
      {"cell without options", [](Board& b) { b.cells[7].options = 0; }, 0x4007},
      {"two cells without options", [](Board& b) { b.cells[7].options = b.cells[3].options = 0; }, 0x4003},
      {"cell beats a group",
       [](Board& b) {
         strike(b, {1, 2, 5, 6}, 0x08);
         b.cells[9].options = 0;
       },
       0x4009},
      {"group 4 lacks 3",
       [](Board& b) {
         strike(b, {11, 12, 15, 16}, 0x08);
       },
       0x8000 + 0x08 * 256 + 4},
      {"group 2 lacks 2 and 4",
       [](Board& b) {
         strike(b, {3, 4, 7, 8}, 0x14);
       },
       0x8000 + 0x14 * 256 + 2},
      {"lowest group first",
       [](Board& b) {
         strike(b, {11, 12, 15, 16}, 0x02);
         strike(b, {9, 10, 13, 14}, 0x20 | 0x04);
       },
       0x8000 + 0x04 * 256 + 3},
      {"a digit counts as held",
       [](Board& b) {
         // Cell 1 holds the 3 itself, so group 1 does not miss it even after its other three cells
         // lose that option.
         test::placeGivens(b, {"3...", "....", "....", "...."});
         strike(b, {2, 5, 6}, 0x08);
       },
       0},
      {"digits above the group size never miss",
       [](Board& b) {
         // A group of four needs only 1 to 4, the mask 0x1E, so the absence of 5 is no fault.
         strike(b, {1, 2, 5, 6}, 0x20);
       },
       0},
  };
  for (const Case& c : cases) {
    // Each case starts from a new board, because the changes would otherwise add up.
    Board b = fourSquares();
    c.change(b);
    EXPECT_EQ(checkConsistency(b), c.code) << c.what;
  }
}

TEST(CheckConsistency, SmallGroupNeedsOnlyItsDigits) {
  Board b = test::formedBoard({"abcc", "dddd", "eeff", "eeff"});
  EXPECT_EQ(checkConsistency(b), 0);
  // The cell still has an option, 2, so the cell test passes and the fault falls to group 1, which
  // misses digit 1: 0x8000 + 0x0200 + 1 = 0x8201.
  b.cells[1].options = 0x04;  // a one-cell group that cannot take 1
  EXPECT_EQ(checkConsistency(b), 0x8000 + 0x02 * 256 + 1);
}

// The message names only the lowest missing digit, so 0x14 (2 and 4) reads as option 2. It ends in
// a space without the number; the cell or group comes back separately, with 0 for the one that
// does not apply. The largest digit set gives 0x3E00, which stays below 0x4000, so the two kinds
// of code cannot be confused.
TEST(DescribeErrors, MessagesAndRings) {
  struct Case {
    std::uint16_t code;
    std::string message;
    int ringCell, ringGroup;
  };
  const Case cases[] = {
      {0, "", 0, 0},
      {0x4007, "geen opties in veld ", 7, 0},
      {0x4000 + 225, "geen opties in veld ", 225, 0},
      {0x8000 + 0x08 * 256 + 4, "optie 3 mist in groep ", 0, 4},
      {0x8000 + 0x14 * 256 + 2, "optie 2 mist in groep ", 0, 2},
      {0x8000 + 0x3E * 256 + 100, "optie 1 mist in groep ", 0, 100},
      {0x8000 + 0x20 * 256 + 37, "optie 5 mist in groep ", 0, 37},
  };
  for (const Case& c : cases) {
    const ErrorReport r = describeErrors(c.code);
    EXPECT_EQ(r.message, c.message) << std::hex << c.code;
    EXPECT_EQ(r.ringCell, c.ringCell) << std::hex << c.code;
    EXPECT_EQ(r.ringGroup, c.ringGroup) << std::hex << c.code;
  }
}

TEST(DescribeErrors, GroupOfFourLackingThreeRingsAllFour) {
  Board b = fourSquares();
  strike(b, {11, 12, 15, 16}, 0x08);
  const ErrorReport r = describeErrors(checkConsistency(b));
  EXPECT_EQ(r.message, "optie 3 mist in groep ");
  // The reported group number goes straight into the marking, which must touch the four cells of
  // group 4 and no others.
  markGroup(b, r.ringGroup);
  for (int c = 1; c <= 16; ++c)
    EXPECT_EQ(b.cells[c].mark, (c == 11 || c == 12 || c == 15 || c == 16) ? 1 : 0) << c;
}

}  // namespace
}  // namespace murvel

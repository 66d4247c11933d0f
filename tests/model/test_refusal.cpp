// The reason given for a refused digit: each rule that can refuse one, and no reason where none refuses.
#include <gtest/gtest.h>

#include "board_pictures.h"
#include "model/refusal.h"

namespace murvel::test {
namespace {

TEST(Refusal, EachRuleNamesItsCause) {
  // A is a row of three, E a single cell.
  Board b = formedBoard({"AAAB", "CCBB", "CDDB", "CDDE"});
  placeDigits(b, {"2...", "....", "....", "...."}, csGiven);
  placeDigits(b, {"....", "3...", "....", "...."}, csEntered);
  b.cells[cellAt(b, 3, 3)].options = 0;  // struck by hand
  b.cells[cellAt(b, 2, 2)].options &= std::uint8_t(~digitBit(4));
  struct Case {
    int column, row, digit;
    std::uint8_t status;
    const char* reason;
  };
  const Case cases[] = {
      {1, 0, 2, csEntered, "2 kan niet in A2: A1 heeft al een 2"},  // touching
      {1, 1, 2, csEntered, "2 kan niet in B2: A1 heeft al een 2"},  // touching corner to corner
      {2, 0, 2, csEntered, "2 kan niet in A3: A1 heeft al een 2"},  // only the group
      {1, 0, 4, csEntered, "4 kan niet in A2: de groep heeft maar 3 cellen"},
      {3, 3, 2, csEntered, "2 kan niet in D4: de groep heeft maar 1 cel"},
      {0, 0, 1, csEntered, "1 kan niet in A1: dat is een gegeven cijfer"},
      {0, 1, 1, csEntered, "1 kan niet in B1: daar staat al een 3"},
      {2, 2, 4, csEntered, "4 kan niet in C3: die optie is weggestreept"},
      {2, 2, 1, csEntered, ""},
      {0, 0, 2, csGiven, ""},  // the same given again
  };
  for (const Case& c : cases) {
    const auto cell = cellAt(b, c.column, c.row);
    EXPECT_EQ(refusalReason(b, cell, std::uint8_t(c.digit), c.status), c.reason) << c.reason;
    // A reason exactly where placing changes nothing.
    Board after = b;
    placeDigit(after, cell, std::uint8_t(c.digit), c.status);
    const bool placed = after.cells[cell].digit == c.digit && after.cells[cell].status == c.status;
    EXPECT_EQ(placed, std::string(c.reason).empty()) << c.reason;
  }
}

}  // namespace
}  // namespace murvel::test

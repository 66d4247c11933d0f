// Tests of options and digit placement: neighbours, striking options, placing and clearing digits, the level
// hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "board_pictures.h"
#include "model/board.h"

namespace murvel {
namespace {

using test::formedBoard;
using test::optionsPicture;

// 9 x 9 in groups of four, four and one per row; cell 41 starts the group 41..44.
Board nineByNine() {
  // Letters alternate by row so that equal letters in different rows do not touch. Each run
  // therefore becomes a group of its own, 27 in all.
  return formedBoard({"aaaabbbbc", "ddddeeeef", "aaaabbbbc", "ddddeeeef", "aaaabbbbc", "ddddeeeef",
                      "aaaabbbbc", "ddddeeeef", "aaaabbbbc"});
}

TEST(IsNeighbour, NineByNine) {
  const Board b = nineByNine();
  struct Case {
    int a, c;
    bool expected;
  };
  // Touching is judged by row and column, not by cell number or group: 9 and 10 are consecutive
  // but end one row and start the next, 9 and 17 meet diagonally, and 1 and 3 share a group
  // without touching. A cell on the board counts as its own neighbour, while 82, just past the
  // end, does not.
  const Case cases[] = {
      {9, 10, false}, {9, 17, true},   {9, 18, true}, {1, 1, true},   {1, 11, true},   {1, 3, false},
      {81, 71, true}, {41, 21, false}, {0, 1, false}, {1, 82, false}, {82, 82, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isNeighbour(b, c.a, c.c), c.expected) << c.a << " / " << c.c;
    EXPECT_EQ(isNeighbour(b, c.c, c.a), c.expected) << c.c << " / " << c.a;
  }
}

TEST(PlaceDigit, StrikesFromGroupAndTouchingCellsOnly) {
  Board b = nineByNine();
  const Board before = b;
  placeDigit(b, 41, 3, csEntered);
  EXPECT_EQ(b.cells[41].digit, 3);
  EXPECT_EQ(b.cells[41].status, csEntered);
  EXPECT_EQ(b.cells[41].options, 0x08);
  // The first eight surround cell 41; 43 and 44 are reached through its group alone. All ten start
  // with the options 1..4, so striking 3 takes them from 0x1E to 0x16.
  const std::set<int> struck = {31, 32, 33, 40, 42, 49, 50, 51, 43, 44};
  for (int c = 1; c <= 81; ++c) {
    if (c == 41) continue;
    const std::uint8_t expected = struck.count(c) ? before.cells[c].options & ~0x08 : before.cells[c].options;
    EXPECT_EQ(b.cells[c].options, expected) << "cell " << c;
  }
}

TEST(PlaceDigit, AcceptsOnlyAnOption) {
  struct Case {
    const char* what;
    std::uint8_t status, digit, options;  // the cell before
    std::uint8_t d, s;                    // what is placed
    std::uint8_t wantStatus, wantDigit, wantOptions;
  };
  // Bit d of the options stands for digit d, so 0x16 offers 1, 2 and 4, and placing 2 leaves 0x04.
  // A filled cell accepts just its own digit, whatever its options say, and its status can rise
  // from entered to given but not fall back.
  const Case cases[] = {
      {"option", csEmpty, 0, 0x16, 2, csEntered, csEntered, 2, 0x04},
      {"given option", csEmpty, 0, 0x16, 4, csGiven, csGiven, 4, 0x10},
      {"not an option", csEmpty, 0, 0x16, 3, csEntered, csEmpty, 0, 0x16},
      {"digit 0", csEmpty, 0, 0x3E, 0, csEntered, csEmpty, 0, 0x3E},
      {"digit 6 on stray bits", csEmpty, 0, 0xFF, 6, csEntered, csEmpty, 0, 0xFF},
      {"other digit in a filled cell", csEntered, 2, 0x04, 3, csEntered, csEntered, 2, 0x04},
      {"same digit again", csEntered, 2, 0x04, 2, csEntered, csEntered, 2, 0x04},
      {"solving digit made a given", csEntered, 2, 0x04, 2, csGiven, csGiven, 2, 0x04},
      // A given stays the puzzle's own digit when it is typed again while solving.
      {"given typed again while solving", csGiven, 2, 0x04, 2, csEntered, csGiven, 2, 0x04},
      {"given, stray options, other digit", csGiven, 2, 0x3E, 3, csEntered, csGiven, 2, 0x3E},
  };
  for (const Case& c : cases) {
    Board b = formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
    TCell& cell = b.cells[6];
    // Writing the fields directly allows states that placeDigit would not produce, such as a given
    // that still carries five options.
    cell.status = c.status;
    cell.digit = c.digit;
    cell.options = c.options;
    placeDigit(b, 6, c.d, c.s);
    EXPECT_EQ(cell.status, c.wantStatus) << c.what;
    EXPECT_EQ(cell.digit, c.wantDigit) << c.what;
    EXPECT_EQ(cell.options, c.wantOptions) << c.what;
  }
}

TEST(PlaceDigit, LevelHookRecordsTheFirstSolvingDigit) {
  struct Case {
    const char* what;
    std::uint8_t levelCount, firstCell;
    std::uint8_t s;
    std::uint8_t wantCell, wantDigit;
  };
  const Case cases[] = {
      {"after STORE", 1, 0, csEntered, 12, 4},     {"top of three levels", 3, 0, csEntered, 12, 4},
      {"already recorded", 1, 7, csEntered, 7, 9}, {"no levels", 0, 0, csEntered, 0, 9},
      {"given digit", 1, 0, csGiven, 0, 9},
  };
  for (const Case& c : cases) {
    Board b = formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
    b.levelCount = c.levelCount;
    for (auto& level : b.levels) {
      // A firstCell of 0 means that the level has no recorded digit yet. The 9 is no valid digit,
      // so finding it afterwards proves that the hook wrote nothing.
      level.firstCell = 0;
      level.firstDigit = 9;
    }
    b.levels[std::max(1, int(c.levelCount))].firstCell = c.firstCell;  // the top, or level 1 when none
    placeDigit(b, 12, 4, c.s);
    // The second digit must not replace the first: with one level the record stays at cell 12,
    // digit 4.
    placeDigit(b, 13, 2, c.s);
    const int topLevel = std::max(1, int(c.levelCount));
    EXPECT_EQ(b.levels[topLevel].firstCell, c.wantCell) << c.what;
    EXPECT_EQ(b.levels[topLevel].firstDigit, c.wantDigit) << c.what;
    for (int L = 1; L <= kMaxLevels; ++L) {
      if (L == topLevel) continue;
      EXPECT_EQ(b.levels[L].firstCell, 0) << c.what << " level " << L;
    }
  }
}

TEST(PlaceDigit, RefusedDigitAfterStoreIsStillTheGuess) {
  Board b = formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
  b.cells[12].options &= ~0x10;  // 4 struck by hand
  b.levelCount = 1;
  b.levels[1].firstCell = 0;
  placeDigit(b, 12, 4, csEntered);
  placeDigit(b, 13, 2, csEntered);
  EXPECT_EQ(b.cells[12].digit, 0) << "refused";
  EXPECT_EQ(b.cells[13].digit, 2) << "accepted";
  // The record holds the refused 4, so the hook has to run before the option check. The accepted
  // digit in cell 13 comes too late, because firstCell is no longer 0.
  EXPECT_EQ(b.levels[1].firstCell, 12);
  EXPECT_EQ(b.levels[1].firstDigit, 4);
}

TEST(PlaceDigit, HookRunsForAGivenTypedAgain) {
  Board b = formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
  test::placeGivens(b, {".3..", "....", "....", "...."});
  // The levels are not reset here, so the test relies on a new Board having firstCell 0 in level
  // 2.
  b.levelCount = 2;
  placeDigit(b, 2, 3, csEntered);
  EXPECT_EQ(b.cells[2].status, csGiven);
  EXPECT_EQ(b.levels[2].firstCell, 2);
  EXPECT_EQ(b.levels[2].firstDigit, 3);
}

TEST(InitOptions, FromGroupsAndDigitsAlone) {
  Board b = formedBoard({"aabbc", "aabbd", "eeffd", "eeffd"});
  test::placeGivens(b, {"1....", ".....", "...2.", "....."});
  // Cell 1 holds 1, which goes from the rest of its group; cell 14 holds 2, which goes from the
  // cells around it and from its group. Cell 4 keeps 1 although its neighbour, cell 5, can be
  // nothing else: digits strike options, single options do not.
  const std::string expected =
      "1 234 1234 1234 1\n"
      "234 234 134 134 13\n"
      "1234 1234 134 2 13\n"
      "1234 1234 134 134 13\n";
  EXPECT_EQ(optionsPicture(b), expected);
  // Options struck by hand and by hints anywhere come back.
  b.cells[4].options = 0x02;
  b.cells[20].options = 0;
  initOptions(b);
  EXPECT_EQ(optionsPicture(b), expected);
}

TEST(ClearCell, EmptiesAndRestoresEveryOption) {
  Board b = formedBoard({"aabbc", "aabbd", "eeffd", "eeffd"});
  test::placeGivens(b, {"1....", ".....", "...2.", "....."});
  const std::string withGivens = optionsPicture(b);
  placeDigit(b, 2, 3, csEntered);
  // Cell 10 neither touches cell 2 nor shares its group, so getting its 1 back shows that
  // clearCell recomputes the options of the whole board, and that strikes made by hand are lost
  // with it.
  b.cells[10].options = 0x08;  // struck by hand
  b.cells[2].mark = 1;
  clearCell(b, 2);
  EXPECT_EQ(b.cells[2].digit, 0);
  EXPECT_EQ(b.cells[2].status, csEmpty);
  EXPECT_EQ(b.cells[2].mark, 1) << "rings are the window's business";
  EXPECT_EQ(optionsPicture(b), withGivens);
}

TEST(ClearDigits, RemovesOneStatusAndDropsLevels) {
  Board b = formedBoard({"aabbc", "aabbd", "eeffd", "eeffd"});
  test::placeGivens(b, {"1....", ".....", "...2.", "....."});
  const std::string withGivens = optionsPicture(b);
  test::placeDigits(b, {".2...", ".....", ".....", "....1"}, csEntered);
  // Had the digit been refused, the removal below would pass without testing anything in this
  // cell.
  ASSERT_EQ(b.cells[20].digit, 1);
  b.cells[2].mark = 1;
  b.cells[1].mark = 1;
  b.levelCount = 4;
  clearDigits(b, csEntered);
  EXPECT_EQ(b.levelCount, 0);
  EXPECT_EQ(test::digitsPicture(b), "1....\n.....\n...2.\n.....\n");
  EXPECT_EQ(b.cells[2].mark, 0);
  EXPECT_EQ(b.cells[1].mark, 1) << "a given keeps its ring";
  // 0x1E still offers 1, which the given in cell 1 forbids. After clearDigits the options ignore
  // the remaining digits, so initOptions has to follow before they are used.
  EXPECT_EQ(b.cells[2].options, 0x1E) << "full set until initOptions";
  initOptions(b);
  EXPECT_EQ(optionsPicture(b), withGivens);

  clearDigits(b, csGiven);
  EXPECT_EQ(test::digitsPicture(b), ".....\n.....\n.....\n.....\n");
  // No initOptions is needed for this picture, since no digit is left to strike anything. Cell 6,
  // which was empty all along, goes from 234 to 1234, so the refill reaches beyond the cells being
  // emptied.
  EXPECT_EQ(optionsPicture(b),
            "1234 1234 1234 1234 1\n1234 1234 1234 1234 123\n"
            "1234 1234 1234 1234 123\n1234 1234 1234 1234 123\n");
}

TEST(IsComplete, TrueWhenTheLastCellIsFilled) {
  Board b = formedBoard({"abcd", "efgh", "ijkl", "mnop"});
  for (int c = 1; c <= 15; ++c) {
    // Sixteen one-cell groups all holding 1 break the touching rule, but isComplete asks whether
    // cells are filled, not whether the digits are right.
    b.cells[c].digit = 1;
    b.cells[c].status = csGiven;
    EXPECT_FALSE(isComplete(b));
  }
  b.cells[16].options = 0x02;
  placeDigit(b, 16, 1, csEntered);
  EXPECT_TRUE(isComplete(b));
  // Emptying the first cell while the last stays filled shows that the answer does not hang on the
  // last cell alone.
  clearCell(b, 1);
  EXPECT_FALSE(isComplete(b));
}

}  // namespace
}  // namespace murvel

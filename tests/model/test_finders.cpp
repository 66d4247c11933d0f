// Tests of the five hint finders on small boards, one table of cases per finder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hint_fixtures.h"
#include "model/hints.h"
#include "model/patterns.h"

namespace murvel {
namespace {

using test::cellAt;
using test::formedBoard;
using test::marksText;
using test::setCells;

using Rows = std::vector<std::string>;

// A list full of leftovers, so that a finder that forgets to clear shows it.
HintList dirtyList() {
  // Cell 99 lies outside the boards used with this list, and 0x3E has the bits for all of 1 to 5
  // set, a digit d being bit 1 shifted left by d. Anything left over therefore shows in the mark
  // text.
  HintList list;
  for (auto& e : list) e = THintMark{99, 0x3E, 0x3E, 7, 7, 7};
  return list;
}

Board boardOf(const Rows& groups) {
  // The views point into the caller's strings, which outlive the call that reads them.
  std::vector<std::string_view> views(groups.begin(), groups.end());
  Board b = test::boardFromGroups(views);
  // Forming the groups fills the group tables that the finders walk; the check is non-fatal
  // because this function returns a value.
  EXPECT_TRUE(formGroups(b).ok);
  return b;
}

// No groups are formed here: the answer must follow from options and digits alone. In the first
// case cell 40 is listed before 17, yet 17 wins by its lower number with 0x08, which is digit 3. A
// filled cell also has one option, its own digit, and must be passed over, while an empty set is
// no single option.
TEST(FindSingleOption, LowestEmptyCellWithOneOption) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::uint8_t>> options;  // cell, options; the rest hold {1, 2}
    std::vector<std::pair<int, int>> digits;            // cell, digit placed
    bool found;
    int cell;
    int digit;
  };
  const std::vector<Case> cases = {
      {"two candidates", {{40, 0x10}, {17, 0x08}}, {}, true, 17, 3},
      {"filled cell has one option too", {{17, 0x20}}, {{5, 3}}, true, 17, 5},
      {"only a filled cell", {}, {{5, 3}}, false, 0, 0},
      {"no option at all is not one", {{3, 0x00}}, {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b;
    // 0x06 is {1, 2}, so a cell that a case does not name can never qualify.
    for (int i = 1; i <= 81; ++i) b.cells[i].options = 0x06;
    for (auto [cell, set] : c.options) b.cells[cell].options = set;
    for (auto [cell, d] : c.digits) {
      // Digit, status and options are set together to give the state of a given cell, whose
      // options are just its digit.
      b.cells[cell].digit = std::uint8_t(d);
      b.cells[cell].status = csGiven;
      b.cells[cell].options = digitBit(d);
    }
    // Values no case expects, so an unsuccessful search that writes to the result is noticed.
    THintCell result{200, 9};
    EXPECT_EQ(findSingleOption(b, result), c.found);
    if (c.found) {
      EXPECT_EQ(result.cell, c.cell);
      EXPECT_EQ(result.digit, c.digit);
    } else {
      EXPECT_EQ(result.cell, 200);  // left as it was
      EXPECT_EQ(result.digit, 9);
    }
  }
}

// Groups: a = cells 1 2 3, b = 4 8 12, c = 5 6 7, d = 9 10 13 14, e = 11 15 16.
const Rows kThrees = {"aaab", "cccb", "ddeb", "ddee"};
// Groups of 1 (cell 1), 2 (cells 2 3 and 5 6), 3 and 4.
const Rows kSmall = {"abbc", "ddcc", "eeff", "eeff"};
// a = cells 1 2 3 5 6 (five), b = 4 7 8 12, c = 9 10 11, d = 13 14 15 16.
const Rows kFive = {"aaab", "aabb", "cccb", "dddd"};

// A cell must take a digit when the other members of its group together allow all the group's
// digits but that one. In the first case cells 2 and 3 allow {1, 2} of the digits 1 to 3, so cell
// 1 is 3. With a given 4 in the group, cells 9, 13 and 14 allow {1, 2, 4} and cell 10 is 3. In the
// group of five, 12, 23, 34 and 14 lack 5, whereas 12, 34, 45 and 15 cover everything.
TEST(FindOnlyCell, CellThatTheRestOfItsGroupLeavesADigitTo) {
  struct Case {
    const char* name;
    Rows groups;
    Rows cells;
    // Also decides the expected return value and whether the result must keep its starting values.
    int cell;  // 0 = nothing found
    int digit;
  };
  const std::vector<Case> cases = {
      {"first member", kThrees, {"123 12 12 *", "* * * *", "* * * *", "* * * *"}, 1, 3},
      {"middle member", kThrees, {"12 123 12 *", "* * * *", "* * * *", "* * * *"}, 2, 3},
      {"last member", kThrees, {"12 12 123 *", "* * * *", "* * * *", "* * * *"}, 3, 3},
      {"group of four with a digit", kThrees, {"* * * *", "* * * *", "12 123 * *", "g4 12 * *"}, 10, 3},
      {"lower group first", kThrees, {"12 123 12 *", "* * * *", "12 123 * *", "g4 12 * *"}, 2, 3},
      {"groups of one and two are skipped", kSmall, {"1 12 1 *", "12 2 * *", "* * * *", "* * * *"}, 0, 0},
      {"five cells, the rest allow all five",
       kFive,
       {"12345 12 34 *", "45 15 * *", "* * * *", "* * * *"},
       0,
       0},
      {"five cells, the rest allow four", kFive, {"12345 12 23 *", "34 14 * *", "* * * *", "* * * *"}, 1, 5},
      {"full options everywhere", kFive, {"* * * *", "* * * *", "* * * *", "* * * *"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = boardOf(c.groups);
    setCells(b, c.cells);
    THintCell result{200, 9};
    EXPECT_EQ(findOnlyCell(b, result), c.cell != 0);
    EXPECT_EQ(result.cell, c.cell ? c.cell : 200);
    EXPECT_EQ(result.digit, c.cell ? c.digit : 9);
  }
}

TEST(FindOnlyCell, InconsistentGroupGivesNoDigitZero) {
  // The other two cells allow only 1 and 2 and the first cell lacks 3: no digit can be named.
  Board b = boardOf(kThrees);
  // The missing digit 3 and the options {1, 2} of cell 1 have nothing in common. Taking that empty
  // set for a find would report digit 0.
  setCells(b, {"12 12 12 *", "* * * *", "* * * *", "* * * *"});
  THintCell result;
  EXPECT_FALSE(findOnlyCell(b, result));
}

// a = cells 1 2 5 6, b = 3 4 7 8, c = 9 10 13 14, d = 11 12 15 16.
const Rows kBlocks = {"aabb", "aabb", "ccdd", "ccdd"};
// a = cells 1 2, b = 3 4 7 8, c = 5 6, d = 9 10 13 14, e = 11 12 15 16.
const Rows kBlocksSplit = {"aabb", "ccbb", "ddee", "ddee"};

// If another group can place a digit only in cells touching the target, the target cannot have it.
// In the first case group b allows 3 in cells 3 and 7, both next to cell 2, so cell 2 loses 3. If
// cell 4 allows it too, the 3 may go there, out of reach, and nothing follows. Several digits can
// be caught at once: with 34 in cell 3 and 45 in cell 7, cell 2 loses 3 and 5.
TEST(FindBlockKiller, DigitConfinedToCellsTouchingTheTarget) {
  struct Case {
    const char* name;
    Rows groups;
    Rows cells;
    // The target comes first with its red digits, then the members of the confining group, with
    // green where they allow such a digit.
    const char* marks;  // "" = nothing found
  };
  const Rows dots = {". . . .", ". . . ."};
  // Fills the two lower rows with dots, so that a case spells out just the upper half of the
  // board.
  auto rows = [&](std::string r0, std::string r1) { return Rows{r0, r1, dots[0], dots[1]}; };
  const std::vector<Case> cases = {
      {"two touching cells allow 3", kBlocks, rows("35 135 34 g1", ". . 34 g2"),
       "2:-/3 3:3/- 4:-/- 7:3/- 8:-/- ."},
      {"a far cell also allows 3", kBlocks, rows("35 135 34 35", ". . 34 g2"), ""},
      {"one touching cell allows 3", kBlocks, rows("35 135 34 g1", ". . 24 g2"),
       "2:-/3 3:3/- 4:-/- 7:-/- 8:-/- ."},
      {"3 and 5 at once", kBlocks, rows("35 135 34 g1", ". . 45 g2"), "2:-/35 3:3/- 4:-/- 7:5/- 8:-/- ."},
      {"own group is never used", kBlocks, rows("34 135 . .", "34 . . ."), ""},
      {"one-option target", kBlocks, rows("35 3 34 g1", ". . 34 g2"), ""},
      {"filled target", kBlocks, rows("35 e3 34 g1", ". . 34 g2"), ""},
      {"lowest group for the target", kBlocksSplit, rows(". 135 34 g1", "14 14 34 g2"),
       "2:-/3 3:3/- 4:-/- 7:3/- 8:-/- ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = boardOf(c.groups);
    setCells(b, c.cells);
    // Refilled for each case, so marks left by the case before cannot pass for new ones.
    HintList list = dirtyList();
    const bool found = findBlockKiller(b, list);
    EXPECT_EQ(found ? marksText(list) : std::string(), c.marks);
  }
}

// Two cells sharing two digits, or three sharing three, claim them from the rest of their group.
// The pair 12 12 takes 1 and 2 from 1234 and 2 from 234. Pairs are sought in all groups before any
// triple: in the case with both, the pair in cells 13 and 14 wins although the triple sits in the
// first group. A pair in three cells or a triple in four leaves one cell for one digit, which
// findOnlyCell covers.
TEST(FindInternalBlock, PairsAndTriplesInsideAGroup) {
  struct Case {
    const char* name;
    Rows groups;
    Rows cells;
    const char* marks;
  };
  const Rows full = {"* * * *", "* * * *"};
  // Gives the lower half full options, so that it offers no pair or triple of its own.
  auto top = [&](std::string r0, std::string r1) { return Rows{r0, r1, full[0], full[1]}; };
  const std::vector<Case> cases = {
      {"pair in four", kBlocks, top("12 12 * *", "1234 234 * *"), "1:12/- 2:12/- 5:-/12 6:-/2 . ."},
      {"pair with nothing to remove", kBlocks, top("12 12 * *", "34 34 * *"), ""},
      {"triple in four is not looked for", kBlocks, top("12 23 * *", "13 1234 * *"), ""},
      {"group of three is skipped", kThrees, top("12 12 123 *", "* * * *"), ""},
      {"triple in five", kFive, top("12 23 13 *", "12345 145 * *"),
       "1:123/- 2:123/- 3:123/- 5:-/123 6:-/1 ."},
      {"pair in five", kFive, top("12 12 12345 *", "345 345 * *"), "1:12/- 2:12/- 3:-/12 5:-/- 6:-/- ."},
      {"pair in a later group before a triple",
       kFive,
       {"12 23 13 *", "12345 145 * *", "* * * *", "12 12 1234 1234"},
       "13:12/- 14:12/- 15:-/12 16:-/12 . ."},
      {"full options", kFive, {"* * * *", "* * * *", "* * * *", "* * * *"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = boardOf(c.groups);
    setCells(b, c.cells);
    HintList list = dirtyList();
    const bool found = findInternalBlock(b, list);
    // A search without result is compared as an empty text, whatever the list then holds.
    EXPECT_EQ(found ? marksText(list) : std::string(), c.marks);
  }
}

class FindGroupPattern : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no case is tried on a table that
  // did not load.
  void SetUp() override { ASSERT_TRUE(loadPatterns(table, builtinPatternWords())); }
  PatternTable table;
};

// 2 by 2 blocks a..i numbered 1..9 in reading order.
const Rows kSix = {"aabbcc", "aabbcc", "ddeeff", "ddeeff", "gghhii", "gghhii"};
// As kSix, but cells (2,4) (3,4) (2,5) (3,5) (4,5) form one group.
const Rows kSixJoined = {"aabbcc", "aabbcc", "ddeeff", "ddeeff", "gghhii", "gghhhi"};
// x = (1,2) (2,2) (3,2): the ends of x lie apart; y = (1,3) (2,3).
const Rows kBent = {"aabbcc", "aabbcc", "dxxxee", "dyyfee", "ddfffh", "gggghh"};
// As kBent, but (3,2) belongs to e, so the ends lie in different groups.
const Rows kBentSplit = {"aabbcc", "aabbcc", "dxxeee", "dyyfee", "ddfffh", "gggghh"};
// As kBent, but x reaches (4,2), three columns from (1,2).
const Rows kBentLong = {"aabbcc", "aabbcc", "dxxxxe", "dyyfee", "ddfffh", "gggghh"};

// Every cell filled except those named: {x, y, options}.
Rows openCells(std::vector<std::tuple<int, int, std::string>> open,
               std::vector<std::tuple<int, int, std::string>> extra = {}) {
  std::vector<std::vector<std::string>> grid(6, std::vector<std::string>(6, "."));
  // The tuples give column before row, but the grid is indexed by row first; both count from 0.
  for (auto& [x, y, t] : open) grid[y][x] = t;
  // Applied second, so an extra entry replaces an open one for the same cell.
  for (auto& [x, y, t] : extra) grid[y][x] = t;
  Rows rows;
  for (auto& r : grid) {
    std::string s;
    // Words are separated by a single space, without one in front of the first.
    for (auto& t : r) s += (s.empty() ? "" : " ") + t;
    rows.push_back(s);
  }
  return rows;
}

// A pattern is a shape of cells from more than one group that allow exactly as many digits as it
// has cells. In the first case 34 and 35 touch and hold {1, 2}; 28 touches both and loses 1. In
// the bent shape 14, 16 and 21 hold 12, 23 and 13: just 14 and 21 allow 1, and both touch 20, so
// 20 loses 1 although it does not see 16. Cells 18 and 19 have consecutive numbers but lie on
// different rows, so they form no shape.
TEST_F(FindGroupPattern, CasesInSearchOrder) {
  struct Case {
    const char* name;
    Rows groups;
    Rows cells;
    // Number of cells in the shapes to try, handed straight to the finder.
    std::uint8_t size;
    const char* marks;
  };
  // Cell numbers on 6 columns: (x, y) is 6y + x + 1.
  const auto pair = openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "12"}});
  const std::vector<Case> cases = {
      {"two side by side", kSix, pair, 2, "34:12/- 35:12/- 28:-/1 . . ."},
      {"shape never wraps into the next row", kSix, openCells({{5, 2, "12"}, {0, 3, "12"}, {5, 1, "13"}}), 2,
       ""},
      {"shape cell holds a given digit", kSix, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "g2"}}), 2, ""},
      {"shape cell holds an entered digit", kSix, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "e2"}}), 2,
       ""},
      {"more options than cells", kSix, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "23"}}), 2, ""},
      {"fewer options than cells", kSix, openCells({{3, 4, "13"}, {3, 5, "2"}, {4, 5, "2"}}), 2, ""},
      {"all shape cells in one group", kSixJoined, pair, 2, ""},
      {"same-group ends may lie apart", kBent,
       openCells({{1, 2, "12"}, {3, 2, "23"}, {2, 3, "13"}, {1, 3, "14"}}), 3,
       "14:1/- 16:-/- 21:1/- 20:-/1 . ."},
      {"different-group ends must touch", kBentSplit,
       openCells({{1, 2, "12"}, {3, 2, "23"}, {2, 3, "13"}, {1, 3, "14"}}), 3, ""},
      {"test cell seen by one shape cell is skipped", kBent,
       openCells({{1, 2, "12"}, {3, 2, "3"}, {2, 3, "12"}, {1, 3, "14"}, {4, 2, "35"}}), 3,
       "14:12/- 16:-/- 21:12/- 20:-/1 . ."},
      {"group mates see across the board", kBentLong,
       openCells({{1, 2, "12"}, {3, 2, "23"}, {2, 3, "13"}, {1, 3, "14"}, {4, 2, "25"}}), 3,
       "14:2/- 16:2/- 21:-/- 17:-/2 . ."},
      {"pair patterns find nothing among three", kBent,
       openCells({{1, 2, "12"}, {3, 2, "23"}, {2, 3, "13"}, {1, 3, "14"}}), 2, ""},
      {"no empty cell", kSix, openCells({}), 2, ""},
      {"no empty cell, size 5", kSix, openCells({}), 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = boardOf(c.groups);
    setCells(b, c.cells);
    HintList list = dirtyList();
    const bool found = findGroupPattern(b, table, list, c.size);
    EXPECT_EQ(found ? marksText(list) : std::string(), c.marks);
  }
}

// Column and row count from 0 and groups from 1: cell 34 is column 3, row 5, in block h, the
// eighth. The shape fills the first entries and the cell that loses options comes after it.
TEST_F(FindGroupPattern, ShapeEntriesCarryColumnRowAndGroup) {
  Board b = boardOf(kSix);
  setCells(b, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "12"}}));
  HintList list = dirtyList();
  ASSERT_TRUE(findGroupPattern(b, table, list, 2));
  EXPECT_EQ(list[1].col, 3);
  EXPECT_EQ(list[1].row, 5);
  EXPECT_EQ(list[1].group, 8);
  EXPECT_EQ(list[2].col, 4);
  EXPECT_EQ(list[2].row, 5);
  EXPECT_EQ(list[2].group, 9);
  EXPECT_EQ(list[3].cell, cellAt(b, 3, 4));
}

TEST_F(FindGroupPattern, SizesOutsideTheTableFindNothing) {
  Board b = boardOf(kSix);
  setCells(b, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "12"}}));
  // Patterns exist for 2 to 5 cells. Other sizes must be turned away before they reach the table,
  // and the list still has to be emptied, as the dots require.
  for (std::uint8_t size : {0, 1, 6, 255}) {
    HintList list = dirtyList();
    EXPECT_FALSE(findGroupPattern(b, table, list, size)) << int(size);
    EXPECT_EQ(marksText(list), ". . . . . .");
  }
}

TEST(Finders, TablesOutsideTheirLimitsAreNotFollowed) {
  // Leftovers of a failed formation: a group count past the tables and members off the board.
  Board b = boardOf(kBlocks);
  // A count or cell number read from such tables would lead past the arrays if it were used as an
  // index unchecked. Group 2 claims 9 members and group 1 names cell 200 on a board of 16.
  b.groupCount = 255;
  b.groupSize[2] = 9;
  b.groupCell[1][1] = 200;
  // Two options in each cell, so the finders have open cells to examine and do not stop at once.
  for (int c = 1; c <= 16; ++c) b.cells[c].options = 0x06;
  THintCell cell;
  HintList list;
  PatternTable table;
  ASSERT_TRUE(loadPatterns(table, builtinPatternWords()));
  // The answers do not matter here; what counts is that the calls return and that the marks left
  // at the end name no cell beyond 16.
  findSingleOption(b, cell);
  findOnlyCell(b, cell);
  findBlockKiller(b, list);
  findInternalBlock(b, list);
  for (std::uint8_t n = 2; n <= 5; ++n) findGroupPattern(b, table, list, n);
  for (int e = 1; e <= kHintListSize; ++e) EXPECT_LE(list[e].cell, 16);
}

// Bits outside the digits 1..5 are not options. A block killer once reported such a bit alone as its red
// set: carrying it out removed nothing, so the same hint came back for ever.
TEST(Finders, BitsOutsideTheDigitsChangeNothingFound) {
  PatternTable table;
  ASSERT_TRUE(loadPatterns(table, builtinPatternWords()));
  const Rows dots = {". . . .", ". . . ."};
  // Both outcomes are covered, a find and no find, since a stray bit could create a hint as well
  // as alter one.
  const struct {
    const char* name;
    Rows groups;
    Rows cells;
  } cases[] = {
      {"block killer finds 3", kBlocks, {"35 135 34 g1", ". . 34 g2", dots[0], dots[1]}},
      {"block killer finds nothing", kBlocks, {"35 135 34 35", ". . 34 g2", dots[0], dots[1]}},
      {"internal pair", kBlocks, {"12 12 * *", "1234 234 * *", "* * * *", "* * * *"}},
      {"full options", kFive, {"* * * *", "* * * *", "* * * *", "* * * *"}},
      {"group pattern pair", kSix, openCells({{3, 4, "13"}, {3, 5, "12"}, {4, 5, "12"}})},
      {"group pattern of three", kBent, openCells({{1, 2, "12"}, {3, 2, "23"}, {2, 3, "13"}, {1, 3, "14"}})},
  };
  // Every finder's answer with its raw bytes, so a bit outside the digits shows.
  auto answers = [&](const Board& b) {
    std::ostringstream out;
    THintCell cell;
    // Since C++17 the operands of << are evaluated from left to right, so the finder has written
    // its result before the fields are printed. The casts are needed because a byte would
    // otherwise be printed as a character.
    out << findSingleOption(b, cell) << int(cell.cell) << int(cell.digit) << ' ';
    out << findOnlyCell(b, cell) << int(cell.cell) << int(cell.digit) << ' ';
    auto list = [&](bool found, const HintList& l) {
      out << found;
      for (int e = 1; e <= kHintListSize; ++e)
        out << ' ' << int(l[e].cell) << ':' << int(l[e].green) << '/' << int(l[e].red);
      out << '\n';
    };
    HintList l = dirtyList();
    list(findBlockKiller(b, l), l);
    // Dirtied again, so that the answer of the finder before cannot show through.
    l = dirtyList();
    list(findInternalBlock(b, l), l);
    for (std::uint8_t size = 2; size <= 5; ++size) {
      l = dirtyList();
      list(findGroupPattern(b, table, l, size), l);
    }
    return out.str();
  };
  for (const auto& c : cases) {
    Board clean = boardOf(c.groups);
    setCells(clean, c.cells);
    // The answers on the same board without stray bits are the standard, so no expected text has
    // to be kept up to date.
    const std::string want = answers(clean);
    // Bit 0, bit 6, bit 7 and then all three together, which is 0xC1; the digits use bits 1 to 5.
    for (const std::uint8_t junk : {0x01, 0x40, 0x80, 0xC1}) {
      SCOPED_TRACE(std::string(c.name) + ", junk " + std::to_string(junk));
      Board b = clean;
      // Filled cells keep their options: the rule tested is about cells that are still open.
      for (int i = 1; i <= b.cellCount(); ++i)
        if (b.cells[i].digit == 0) b.cells[i].options |= junk;
      EXPECT_EQ(answers(b), want);
    }
  }
}

}  // namespace
}  // namespace murvel

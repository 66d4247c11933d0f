// Tests of the random partition, the difficulty grade and the puzzle generator.
#include "model/generator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "model/grade.h"
#include "model/hint_driver.h"
#include "model/partition.h"
#include "model/solver.h"

namespace murvel {
namespace {

using test::boardFromGroups;
using test::digitsPicture;
using test::groupsPicture;
using test::optionsPicture;

// Checks the way from an empty board to a finished puzzle: cutting it into groups, grading the
// givens, and generating a puzzle from a size, a level and a seed. The grade is first pinned on
// hand-drawn boards; the generator tests then use the solver and the grade to judge what generate
// returns and to compare it with the figures it reports. Random choices start from fixed seeds, so
// a failing case can be run again. Cells and groups count from 1, hence the loops that start
// there.
int givenCount(const Board& b) {
  int count = 0;
  for (int c = 1; c <= b.cellCount(); ++c) count += b.cells[c].status == csGiven ? 1 : 0;
  return count;
}

// No solution and several solutions both give false.
bool unique(const Board& b) {
  return solve(b).verdict == Verdict::one;
}

TEST(Partition, FormsFillableConnectedGroupsOfMostlyThreeToFiveCells) {
  // Covers square and oblong boards, among them a narrow one of 15 by 4, each cut with three
  // seeds.
  const std::vector<std::pair<int, int>> sizes = {{4, 4}, {6, 6}, {9, 9}, {15, 4}, {12, 10}, {15, 15}};
  for (auto [columns, rows] : sizes) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " seed " + std::to_string(seed));
      Random rng(seed);
      Board b;
      // One longer than the cells, so that a cell number is its own index; slot 0 stays unused.
      std::array<std::uint8_t, kMaxCells + 1> witness{};
      randomPartition(b, columns, rows, rng, &witness);
      ASSERT_EQ(b.hCount, columns);
      ASSERT_EQ(b.vCount, rows);

      // Forming the groups again from the lines changes nothing: the board is as line drawing leaves it.
      Board again = b;
      ASSERT_TRUE(formGroups(again).ok);
      EXPECT_EQ(groupsPicture(again), groupsPicture(b));
      EXPECT_EQ(optionsPicture(again), optionsPicture(b));

      const int n = columns * rows;
      // Asserted before the loop, which uses groupCount as its bound for indexing groupSize.
      ASSERT_LE(b.groupCount, kMaxGroups);
      int cellsInLarge = 0;
      int single = 0;
      for (int g = 1; g <= b.groupCount; ++g) {
        ASSERT_GE(b.groupSize[g], 1);
        ASSERT_LE(b.groupSize[g], kMaxGroupSize);
        if (b.groupSize[g] >= 3) cellsInLarge += b.groupSize[g];
        if (b.groupSize[g] == 1) ++single;
      }
      // At least three quarters of the cells lie in groups of three or more, written without
      // division: on 81 cells that takes 61, since 61 * 4 = 244 and 81 * 3 = 243.
      EXPECT_GE(cellsInLarge * 4, n * 3) << groupsPicture(b);
      // At most one group in forty cells is a single: none on 6x6, two on 9x9, five on 15x15.
      EXPECT_LE(single * 40, n) << groupsPicture(b);
      for (int c = 1; c <= n; ++c) EXPECT_EQ(b.cells[c].digit, 0);

      // The witness fills the board by the rules: every digit is accepted and nothing contradicts.
      Board filled = b;
      for (int c = 1; c <= n; ++c) placeDigit(filled, std::uint8_t(c), witness[c], csGiven);
      EXPECT_TRUE(isComplete(filled)) << groupsPicture(b) << digitsPicture(filled);
      EXPECT_EQ(checkConsistency(filled), 0);
    }
  }
}

TEST(Partition, SameSeedSameCutDifferentSeedAnother) {
  // Each board gets its own generator. Drawing x and y from one would continue its sequence, and
  // they would not start from the same state.
  Random a(42), b(42), c(43);
  Board x, y, z;
  randomPartition(x, 9, 9, a);
  randomPartition(y, 9, 9, b);
  randomPartition(z, 9, 9, c);
  EXPECT_EQ(groupsPicture(x), groupsPicture(y));
  EXPECT_NE(groupsPicture(x), groupsPicture(z));
}

// A puzzle as pictures: one letter per group, then the givens ('.' = empty).
struct GradeCase {
  const char* name;
  std::vector<std::string> groups;
  std::vector<std::string> givens;
  std::uint8_t level;
  // 0 for none, 1 for a unique solution, 2 in the row with several.
  int solutions;
  // Hints used, indexed by kind; slot 0 is unused. Rows graded invalid expect all zeros.
  std::array<int, 8> kinds;
};

// Turns a case into a board ready to grade. The groups must be formed from the lines first, and
// the options come last because they follow from both the groups and the digits.
Board puzzle(const GradeCase& k) {
  Board b = boardFromGroups(k.groups);
  EXPECT_TRUE(formGroups(b).ok);
  // Givens are set directly, so that even contradicting ones reach the grade.
  for (int y = 0; y < b.vCount; ++y)
    for (int x = 0; x < b.hCount; ++x)
      if (const char ch = k.givens[std::size_t(y)][std::size_t(x)]; ch != '.') {
        TCell& cell = b.cells[test::cellAt(b, x, y)];
        cell.digit = std::uint8_t(ch - '0');
        cell.status = csGiven;
      }
  initOptions(b);
  return b;
}

// Shared by four of the cases, so that their different grades come from the givens alone. Group e
// is a single cell.
const std::vector<std::string> kCutA = {"aaaaab", "ccdddb", "ecddfb", "gcchfb", "ghhhhb", "ggiiii"};

// The order matters: a later test takes the medium case by its index, 1. The kinds can be checked
// by hand: medium has 4 givens, which leaves 32 empty cells, and kinds 1 and 2 fill 21 + 11 = 32
// of them; the 2 hints of kind 3 come on top.
const std::vector<GradeCase> kGradeCases = {
    {"easy",
     kCutA,
     {".53...", "......", ".5....", ".....3", "......", "2....."},
     glEasy,
     1,
     {0, 26, 5, 0, 0, 0}},
    {"medium",
     kCutA,
     {".5....", "......", "......", ".....3", "......", "2..3.."},
     glMedium,
     1,
     {0, 21, 11, 2, 0, 0}},
    {"hard",
     {"aaaaab", "ccdddb", "cceddf", "cgeeff", "hggeef", "hhggii"},
     {"4.....", "....5.", "3....1", "......", "......", "2..32."},
     glHard,
     1,
     {0, 24, 5, 9, 0, 1}},
    {"trial: the five kinds stop, a trial goes on to the end",
     {"aaaaab", "ccdddb", "ecddff", "eccfff", "eegghh", "eggghh"},
     {"4.....", "..3...", "4..1..", "5.....", "..5.2.", "......"},
     glTrial,
     1,
     {0, 23, 6, 8, 0, 4, 0, 1}},
    {"several solutions",
     kCutA,
     {"......", "......", "......", "......", "......", "......"},
     glInvalid,
     2,
     {}},
    {"no solution: two 5s that touch",
     kCutA,
     {".55...", "......", "......", "......", "......", "......"},
     glInvalid,
     0,
     {}},
};

TEST(Grade, HandMadePuzzlesOfEveryLevel) {
  for (const GradeCase& k : kGradeCases) {
    SCOPED_TRACE(k.name);
    const Board b = puzzle(k);
    const Grade g = gradePuzzle(b);
    // Cast to int, since a std::uint8_t would be printed as a character when the check fails.
    EXPECT_EQ(int(g.level), int(k.level)) << levelName(g.level);
    EXPECT_EQ(g.solutions, k.solutions);
    EXPECT_EQ(g.kinds, k.kinds);
    int sum = 0;
    for (int kind = 1; kind <= kHintKinds; ++kind) sum += g.kinds[std::size_t(kind)];
    // The total must agree with the counts per kind, so neither can drift from the other.
    EXPECT_EQ(g.hints, sum);
  }
}

TEST(Grade, LevelNamesAreTheDutchWords) {
  // These are source texts, in Dutch whatever the language. A number that is no level, such as 9,
  // reads as invalid.
  EXPECT_EQ(levelName(glEasy), "eenvoudig");
  EXPECT_EQ(levelName(glMedium), "gemiddeld");
  EXPECT_EQ(levelName(glHard), "moeilijk");
  EXPECT_EQ(levelName(glVeryHard), "zeer moeilijk");
  EXPECT_EQ(levelName(glTrial), "proberen");
  EXPECT_EQ(levelName(glInvalid), "ongeldig");
  EXPECT_EQ(levelName(9), "ongeldig");
}

TEST(Grade, OnlyTheGivensCountNotEnteredDigitsOrRemovedOptions) {
  const GradeCase& medium = kGradeCases[1];
  Board b = puzzle(medium);
  const Grade plain = gradePuzzle(b);
  // A wrong entered digit and options struck by hand would change a run that started from the board.
  placeDigit(b, test::cellAt(b, 0, 0), 1, csEntered);
  // With 2 struck from every empty cell, a run from this board could not fill any cell that needs
  // a 2. The grade stays the same only if it starts again from the givens.
  for (int c = 1; c <= b.cellCount(); ++c)
    if (b.cells[c].digit == 0) b.cells[c].options &= std::uint8_t(~digitBit(2));
  const Grade g = gradePuzzle(b);
  EXPECT_EQ(g.level, plain.level);
  EXPECT_EQ(g.kinds, plain.kinds);
  EXPECT_EQ(b.cells[test::cellAt(b, 0, 0)].digit, 1) << "the board graded is left alone";
}

TEST(Grade, BigBoardsCountPastTheDriversLimitOf250) {
  const GenerateResult r = generate(15, 15, glHard, 1);
  ASSERT_TRUE(r.ok);
  const Grade g = gradePuzzle(r.board);
  EXPECT_EQ(g.level, glHard);
  // Kinds 1 and 2 fill one cell each, so together they fill exactly the empty cells.
  EXPECT_EQ(g.kinds[1] + g.kinds[2], 225 - r.givens);
  // Filling cells takes fewer than 225 hints here, so a total above 250 also needs hints of the
  // later kinds.
  EXPECT_GT(g.hints, 250);
}

// Removing any one given makes the solution ambiguous or the grade higher than the level.
void expectIrreducible(const Board& b, std::uint8_t level) {
  for (int c = 1; c <= b.cellCount(); ++c) {
    if (b.cells[c].status != csGiven) continue;
    // A fresh copy for each given, so that one is missing at a time and the others stay.
    Board less = b;
    less.cells[c].digit = 0;
    less.cells[c].status = csEmpty;
    // Brings back the options that the removed digit had ruled out.
    initOptions(less);
    // Taking a given away can only add solutions, so a board that is no longer unique needed this
    // one.
    if (!unique(less)) continue;
    // When any level will do, a higher grade is no reason to keep a given: still being unique is
    // enough to fail.
    EXPECT_NE(level, kAnyLevel) << "given " << c << " can go";
    EXPECT_GT(gradePuzzle(less).level, level) << "given " << c << " can go";
  }
}

TEST(Generator, PuzzlesAreUniqueIrreducibleAndOfTheLevelAsked) {
  struct Ask {
    int columns, rows;
    std::uint8_t level;
    std::uint64_t seed;
  };
  // Columns, rows, level, seed. The sizes include an oblong 4x7 and 12x10 beside the squares.
  const std::vector<Ask> asks = {{6, 6, 1, 1}, {6, 6, 2, 2},  {6, 6, 3, 3},   {6, 6, 4, 4},
                                 {9, 9, 1, 5}, {9, 9, 2, 6},  {9, 9, 3, 7},   {9, 9, 5, 8},
                                 {8, 8, 0, 9}, {4, 7, 2, 10}, {12, 10, 3, 11}};
  for (const Ask& a : asks) {
    SCOPED_TRACE(std::to_string(a.columns) + "x" + std::to_string(a.rows) + " level " +
                 std::to_string(a.level) + " seed " + std::to_string(a.seed));
    GenerateSettings s;
    s.timeLimitMs = 600000;  // a sanitizer build is many times slower
    const GenerateResult r = generate(a.columns, a.rows, a.level, a.seed, s);
    ASSERT_TRUE(r.ok);
    const Board& b = r.board;
    EXPECT_EQ(b.hCount, a.columns);
    EXPECT_EQ(b.vCount, a.rows);
    EXPECT_TRUE(unique(b));
    const Grade g = gradePuzzle(b);
    if (a.level != kAnyLevel) {
      EXPECT_EQ(g.level, a.level);
    }
    // The board is graded afresh and must match the grade that came with it.
    EXPECT_EQ(g.level, r.grade.level);
    EXPECT_EQ(g.hints, r.grade.hints);
    EXPECT_EQ(givenCount(b), r.givens);
    EXPECT_GE(r.tries, 1);
    // Counts are kept per level reached, and the try that gave this puzzle must be among them.
    EXPECT_EQ(r.reached[g.level] >= 1, true);

    // As entering the givens by hand leaves it: only givens, options from them, groups formed.
    Board fresh = b;
    // Empties the board, then places the same givens one by one through placeDigit. Entered digits
    // are ruled out on the way, as clearing the givens would leave them standing.
    clearDigits(fresh, csGiven);
    initOptions(fresh);
    for (int c = 1; c <= b.cellCount(); ++c) {
      ASSERT_NE(b.cells[c].status, csEntered);
      if (b.cells[c].status == csGiven) placeDigit(fresh, std::uint8_t(c), b.cells[c].digit, csGiven);
    }
    EXPECT_EQ(optionsPicture(fresh), optionsPicture(b));
    EXPECT_EQ(digitsPicture(fresh), digitsPicture(b));

    expectIrreducible(b, a.level == kAnyLevel ? kAnyLevel : a.level);
  }
}

TEST(Generator, SameSeedSamePuzzle) {
  const GenerateResult a = generate(9, 9, glMedium, 2024);
  const GenerateResult b = generate(9, 9, glMedium, 2024);
  const GenerateResult c = generate(9, 9, glMedium, 2025);
  ASSERT_TRUE(a.ok && b.ok && c.ok);
  for (int i = 1; i <= 81; ++i) {
    // Together these four fields cover the cut, the puzzle and the state derived from them, so the
    // two boards agree in more than their looks.
    EXPECT_EQ(a.board.cells[i].digit, b.board.cells[i].digit);
    EXPECT_EQ(a.board.cells[i].status, b.board.cells[i].status);
    EXPECT_EQ(a.board.cells[i].lines, b.board.cells[i].lines);
    EXPECT_EQ(a.board.cells[i].options, b.board.cells[i].options);
  }
  // Joined into one text, so a difference in either the cut or the givens is enough.
  EXPECT_NE(groupsPicture(a.board) + digitsPicture(a.board), groupsPicture(c.board) + digitsPicture(c.board));
}

// The algorithm is fixed, so a seed names one puzzle on every machine: a change here changes every
// puzzle shared by its seed, and the shipped examples with them.
TEST(Generator, ASeedNamesOnePuzzleEverywhere) {
  const GenerateResult r = generate(6, 6, glHard, 1);
  ASSERT_TRUE(r.ok);
  // Groups are numbered in reading order of their first cell, so this fixes the numbering as well
  // as the cut.
  EXPECT_EQ(groupsPicture(r.board),
            "1 1 2 2 2 2\n1 1 1 2 3 3\n4 4 4 5 3 3\n4 4 5 5 6 6\n7 7 5 5 6 6\n7 7 7 8 8 6\n");
  EXPECT_EQ(digitsPicture(r.board), "3..13.\n..4...\n......\n.4..1.\n......\n2....4\n");
}

TEST(Generator, ALevelOutOfReachEndsAfterTheTriesWithAReason) {
  GenerateSettings s;
  s.maxTries = 12;
  const GenerateResult r = generate(4, 4, glVeryHard, 1, s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.tries, 12);
  // Each try is counted under the level it ended on, so the counts add up to the tries, with none
  // under the level asked for.
  int ended = 0;
  for (int count : r.reached) ended += count;
  EXPECT_EQ(ended, 12);
  EXPECT_EQ(r.reached[glVeryHard], 0);
}

// Seeds on which the level used to be given up after a fixed number of tries.
TEST(Generator, TheTopLevelsComeFromEverySeedOnLargerBoards) {
  struct Ask {
    int side;
    std::uint8_t level;
    std::uint64_t seed;
  };
  const Ask asks[] = {{9, glVeryHard, 2}, {9, glVeryHard, 5}, {8, glVeryHard, 1},
                      {8, glVeryHard, 3}, {8, glTrial, 7},    {15, glVeryHard, 4}};
  for (const Ask& a : asks) {
    SCOPED_TRACE(std::to_string(a.side) + " level " + std::to_string(a.level) + " seed " +
                 std::to_string(a.seed));
    // The default time is plenty here, but not in a sanitizer build; the level is what is tested.
    GenerateSettings s;
    s.timeLimitMs = 600000;
    const GenerateResult r = generate(a.side, a.side, a.level, a.seed, s);
    ASSERT_TRUE(r.ok) << r.tries << " tries";
    // Graded again from the board itself, not read from the result's own grade.
    EXPECT_EQ(gradePuzzle(r.board).level, a.level);
    EXPECT_FALSE(r.timedOut);
  }
}

TEST(Generator, ALevelOutOfReachEndsWhenTheTimeIsUp) {
  GenerateSettings s;
  s.timeLimitMs = 300;
  // Atomic, so that another thread can read the count while generate is still running.
  std::atomic<int> tries{0};
  s.triesDone = &tries;
  const GenerateResult r = generate(4, 4, glVeryHard, 1, s);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.cancelled);
  EXPECT_TRUE(r.timedOut);
  // Only a lower bound: a slow build may run past the limit.
  EXPECT_GE(r.elapsedMs, 300);
  EXPECT_GT(r.tries, 1);
  EXPECT_EQ(tries.load(), r.tries) << "the count a host shows is the count of tries";
}

TEST(Generator, ACancelStopsAtOnce) {
  // Already set before the call, so the outcome does not depend on timing: not one try is counted.
  std::atomic<bool> cancel{true};
  GenerateSettings s;
  s.cancel = &cancel;
  const GenerateResult r = generate(15, 15, glHard, 1, s);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.tries, 0);
}

TEST(Generator, SizesOutsideTheBoardAreClamped) {
  // One call covers both ends: 2 columns are raised to the smallest side, 40 rows lowered to the
  // largest.
  const GenerateResult r = generate(2, 40, glEasy, 3);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.board.hCount, kMinSide);
  EXPECT_EQ(r.board.vCount, kMaxSide);
}

}  // namespace
}  // namespace murvel

// The live verdict, the choice of a given that narrows an open puzzle, redundant givens, thinning a puzzle
// and the solution path.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "hint_fixtures.h"
#include "model/explain.h"
#include "model/grade.h"
#include "model/solution_path.h"
#include "model/uniqueness.h"
#include "model/verdict.h"
#include "random_boards.h"

namespace murvel {
namespace {

using Rows = std::vector<std::string>;

// Builds most boards below: groups from a picture, formed, then the givens of a second picture,
// then the options. initOptions comes last because the options depend on the digits already
// standing. A failed forming is reported with EXPECT, since the ASSERT macros of GoogleTest cannot
// be used in a function that returns a value.
Board formed(const Rows& groups, const Rows& givens = {}) {
  Board b = test::boardFromGroups(groups);
  EXPECT_TRUE(formGroups(b).ok);
  test::setCellDigits(b, givens, csGiven);
  initOptions(b);
  return b;
}

// The 7 x 7 puzzle of the hint tests, with the givens of a picture.
Board seven(const Rows& givens = test::kSevenGivens) {
  return formed(test::kSevenGroups, givens);
}

// Cells are numbered from 1, row by row, seven to a row: cell 9 gives row (9 - 1) / 7 = 1 and
// column (9 - 1) % 7 = 1, which is B2. Valid for 1 to 49.
std::uint8_t solutionAt(int c) {
  return std::uint8_t(test::kSevenSolution[std::size_t((c - 1) / 7)][std::size_t((c - 1) % 7)] - '0');
}

// 15 x 15 cut into bars of `width`, formed, no digits.
Board bars(int width) {
  // The letter moves on by one per row, so a bar never lies straight above a bar of its own
  // letter. With width 5 the first row reads aaaaabbbbbccccc and the second bbbbbcccccddddd: the
  // two b bars meet at a corner only, which does not join them. That gives 15 * 3 = 45 groups of
  // five.
  Rows rows;
  for (int y = 0; y < 15; ++y) {
    std::string row;
    for (int x = 0; x < 15; ++x) row += char('a' + (x / width + y) % 20);
    rows.push_back(row);
  }
  return formed(rows);
}

// Counts by status and not by digit, so entered digits are left out.
int givenCount(const Board& b) {
  int n = 0;
  for (int c = 1; c <= b.cellCount(); ++c) n += b.cells[c].status == csGiven;
  return n;
}

// A board and the verdict expected of it. `mode` also decides how the board is handed over: for
// mdLines the groups are left unformed, as they are while the lines are being drawn.
struct VerdictCase {
  const char* what;
  Rows groups;
  Rows givens;
  Mode mode;
  VerdictKind kind;
  std::string message;
};

// Puts each case through liveVerdict and quickVerdict, so that the two cannot disagree on what can
// be told without a search.
TEST(LiveVerdict, NamesWhatStopsThePuzzle) {
  // The first two cases are about the groups alone. In the first, e covers four cells of row B and
  // two of row C, six in all, and B1 comes first in reading order. The checkerboard has 10 x 11 =
  // 110 cells, each a group by itself, which passes the limit of 100. In the last case two
  // touching 4s would clash under mdDigits, but under mdLines they must be ignored.
  const std::vector<VerdictCase> cases = {
      {"a group of six, named by its first cell",
       {"abcd", "eeee", "eeff", "ghij"},
       {},
       mdLines,
       VerdictKind::groups,
       "groep van 6 bij B1"},
      {"a checkerboard of one-cell groups",
       {"ababababab", "bababababa", "ababababab", "bababababa", "ababababab", "bababababa", "ababababab",
        "bababababa", "ababababab", "bababababa", "ababababab"},
       {},
       mdLines,
       VerdictKind::groups,
       "meer dan 100 groepen"},
      {"a digit larger than its group",
       {"aaab", "cccb", "dddb", "eeeb"},
       {"....", "4..."},
       mdDigits,
       VerdictKind::clash,
       "4 in B1 past niet in een groep van 3"},
      {"a digit beside the same digit",
       {"aabb", "aabb", "ccdd", "ccdd"},
       {"2...", ".2.."},
       mdDigits,
       VerdictKind::clash,
       "2 in A1 raakt de 2 in B2"},
      {"a digit twice in a group, apart",
       {"aaab", "cccb", "dddb", "eeeb"},
       {"1.1."},
       mdDigits,
       VerdictKind::clash,
       "1 in A1 staat al in de groep, in A3"},
      {"digits on a board of lines play no part",
       test::kSevenGroups,
       {"44"},
       mdLines,
       VerdictKind::several,
       "meer dan één oplossing"},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.what);
    Board b = test::boardFromGroups(c.groups);
    // With digits in play the groups have to be formed beforehand; a board of lines goes in raw,
    // and liveVerdict has to find its groups without writing them back.
    if (c.mode != mdLines) {
      ASSERT_TRUE(formGroups(b).ok);
    }
    test::setCellDigits(b, c.givens, csGiven);
    const Board kept = b;
    const LiveVerdict v = liveVerdict(b, c.mode);
    EXPECT_EQ(v.kind, c.kind);
    EXPECT_EQ(v.message, c.message);
    LiveVerdict quick;
    // Bad groups and clashes follow from the rules alone. For the other kinds quickVerdict must
    // return false, and its message is then not looked at.
    const bool settled = c.kind == VerdictKind::groups || c.kind == VerdictKind::clash;
    EXPECT_EQ(quickVerdict(b, c.mode, quick), settled) << "only these need no search";
    if (settled) {
      EXPECT_EQ(quick.message, c.message);
    }
    EXPECT_EQ(test::digitsPicture(b), test::digitsPicture(kept)) << "the board is not changed";
    EXPECT_EQ(test::groupsPicture(b), test::groupsPicture(kept));
  }
}

TEST(LiveVerdict, CountsSolutionsAndGradesAUniquePuzzle) {
  const Board puzzle = seven();
  LiveVerdict v = liveVerdict(puzzle, mdDigits);
  EXPECT_EQ(v.kind, VerdictKind::one);
  EXPECT_EQ(v.level, gradePuzzle(puzzle).level);
  // The text is built from v.level, so this checks that wording and level agree; that the level
  // itself is right rests on the comparison with gradePuzzle above.
  EXPECT_EQ(v.message,
            "precies één oplossing · niveau " + std::to_string(v.level) + " (" + levelName(v.level) + ")");

  // Emptying the top row takes away three givens, and what remains is too little to fix a single
  // solution.
  Rows fewer = test::kSevenGivens;
  fewer[0] = ".......";
  v = liveVerdict(seven(fewer), mdDigits);
  EXPECT_EQ(v.kind, VerdictKind::several);
  EXPECT_EQ(v.message, "meer dan één oplossing");

  // A wrong digit that touches nothing like it: the rules allow it, the solution does not.
  Rows wrong = test::kSevenGivens;
  // Puts a 5 in A2, where the solution has a 3. No rule objects, so the verdict has to come from
  // the search and is none, not clash.
  wrong[0][1] = '5';
  v = liveVerdict(seven(wrong), mdDigits);
  EXPECT_EQ(v.kind, VerdictKind::none);
  EXPECT_EQ(v.message, "geen oplossing");

  // An empty 15 x 15 board counts to two at once; the lines alone are judged the same while drawn.
  const Board empty = bars(5);
  v = liveVerdict(empty, mdDigits);
  EXPECT_EQ(v.kind, VerdictKind::several);
  // Staying under the limit shows that the search stopped because it had found a second solution,
  // not because it ran out of nodes.
  EXPECT_LT(v.nodes, kVerdictNodeLimit);
  EXPECT_EQ(liveVerdict(empty, mdLines).kind, VerdictKind::several);

  // Past its bound the search says it does not know rather than keep the verdict waiting.
  v = liveVerdict(bars(5), mdDigits, 1);
  // The same board that was judged several above: with a bound of one node the answer may not be
  // guessed as none or several.
  EXPECT_EQ(v.kind, VerdictKind::undecided);
  EXPECT_EQ(v.message, "nog onbeslist: te veel mogelijkheden");
}

// Maak uniek, pressed until the puzzle has one solution: every press keeps a solution and ends sooner than
// one given per cell.
void narrowToUnique(Board b, const char* what) {
  SCOPED_TRACE(what);
  const int n = b.cellCount();
  std::set<int> chosen;
  // A board of n cells takes at most n givens; the one extra round is there to judge the board
  // after the last of them.
  for (int press = 0; press <= n; ++press) {
    // The verdict is taken before the choice because it decides what the choice must be: cell 0
    // when the puzzle is unique already, a real and still empty cell when it is open.
    const SolveResult before = solve(b);
    const GivenChoice choice = chooseGiven(b);
    if (before.verdict == Verdict::one) {
      EXPECT_EQ(choice.cell, 0) << "nothing to narrow";
      // A ceiling on wasted presses: 49 / 2 = 24 allows at most 23 givens on the 7 x 7 board, and
      // 225 / 2 = 112 allows at most 111 on a 15 x 15 one.
      EXPECT_LT(int(chosen.size()), n / 2) << "every press should count";
      return;
    }
    ASSERT_EQ(before.verdict, Verdict::several);
    ASSERT_NE(choice.cell, 0);
    EXPECT_EQ(b.cells[choice.cell].status, csEmpty);
    EXPECT_TRUE(chosen.insert(choice.cell).second) << "a cell is chosen once";
    // The choice depends on the board alone. A random or stateful pick would fail here.
    EXPECT_EQ(chooseGiven(b).cell, choice.cell) << "the same board gives the same choice";
    placeDigit(b, choice.cell, choice.digit, csGiven);
    // placeDigit leaves the board as it is when a rule refuses the digit, so the digit is read
    // back. Without this check a refused choice would show up only as the same cell chosen again.
    ASSERT_EQ(b.cells[choice.cell].digit, choice.digit) << "the digit is one the options allow";
    EXPECT_NE(solve(b).verdict, Verdict::none) << "the digit is a solution's";
  }
  ADD_FAILURE() << "no unique puzzle after a given in every cell";
}

TEST(MakeUnique, RepeatedItEndsAtOneSolution) {
  narrowToUnique(seven({}), "the 7 x 7 groups without givens");
  Rows some = test::kSevenGivens;
  some[0] = ".......";
  narrowToUnique(seven(some), "the 7 x 7 puzzle short of three givens");
  narrowToUnique(bars(5), "an empty 15 x 15 board of bars");
  // The fixed seed gives the same bars on each run, so a failure can be repeated.
  Random rng(29);
  Board random = test::randomBars(15, 15, rng);
  // Without several solutions at the start there would be nothing to narrow, and the call below
  // would prove little.
  ASSERT_EQ(solve(random).verdict, Verdict::several);
  narrowToUnique(random, "an empty 15 x 15 board of random bars");

  // Cell 0 stands for no choice, for two opposite reasons: one solution already, and none at all.
  EXPECT_EQ(chooseGiven(seven()).cell, 0) << "unique already";
  Rows wrong = test::kSevenGivens;
  wrong[0][1] = '5';
  EXPECT_EQ(chooseGiven(seven(wrong)).cell, 0) << "no solution to narrow to";
}

TEST(RedundantGivens, EachOneCanGoAloneWithTheLevelItLeaves) {
  // With every cell given, any one given can go; none of the six of the thin puzzle can, or some can:
  // either way the answer is what removing each one does.
  Rows full = test::kSevenSolution;
  // The full board is the case where everything is redundant, the thin one the case where little
  // or nothing is. The same check by removal serves both.
  for (const Board& puzzle : {seven(full), seven()}) {
    const Redundancy r = redundantGivens(puzzle);
    ASSERT_EQ(r.verdict, Verdict::one);
    EXPECT_EQ(r.level, gradePuzzle(puzzle).level);
    std::set<int> listed;
    for (const RedundantGiven& g : r.givens) {
      listed.insert(g.cell);
      EXPECT_EQ(g.digit, puzzle.cells[g.cell].digit);
    }
    for (int c = 1; c <= puzzle.cellCount(); ++c) {
      if (puzzle.cells[c].status != csGiven) continue;
      Board less = puzzle;
      // Emptying the cell is not enough: its neighbours and its group may now take the digit
      // again, so the options are worked out afresh before grading.
      clearCell(less, std::uint8_t(c));
      less.cells[c].status = csEmpty;
      initOptions(less);
      const Grade g = gradePuzzle(less);
      // Tests both directions at once: a listed given must leave one solution when it goes, and a
      // given that leaves one solution must be listed.
      EXPECT_EQ(listed.count(c) == 1, g.solutions == 1) << "cell " << c;
      for (const RedundantGiven& r2 : r.givens)
        if (r2.cell == c) {
          EXPECT_EQ(r2.level, g.level) << "cell " << c;
        }
    }
  }
  // A group of n cells holds 1 to n once each, so a single gap is always forced: a group of five
  // showing 1, 2, 3 and 5 can take only the 4. Hence all 49 are listed.
  EXPECT_EQ(redundantGivens(seven(full)).givens.size(), 49u);

  Rows fewer = test::kSevenGivens;
  fewer[0] = ".......";
  // When the puzzle is open to begin with, no given can be called redundant: the list stays empty
  // and the verdict tells why.
  const Redundancy open = redundantGivens(seven(fewer));
  EXPECT_EQ(open.verdict, Verdict::several);
  EXPECT_TRUE(open.givens.empty());
}

TEST(Minimize, LeavesNoGivenThatCouldGo) {
  const Board full = seven(test::kSevenSolution);
  const std::uint8_t fullLevel = gradePuzzle(full).level;
  for (bool keepLevel : {false, true}) {
    SCOPED_TRACE(keepLevel ? "keeping the level" : "any level");
    const Minimized m = minimizeGivens(full, keepLevel);
    ASSERT_EQ(m.verdict, Verdict::one);
    // Removed and remaining givens must add up to the 49 at the start, so a given that was lost
    // silently or listed twice is noticed.
    EXPECT_EQ(int(m.removed.size()) + givenCount(m.board), 49);
    EXPECT_EQ(solve(m.board).verdict, Verdict::one);
    EXPECT_EQ(m.level, gradePuzzle(m.board).level);
    if (keepLevel) {
      EXPECT_EQ(m.level, fullLevel);
    }
    // Takes each remaining given out of the finished board by hand. Level need not move one way as
    // givens disappear, so one that had to stay early on could be free by the end; testing the
    // final board catches that.
    for (int c = 1; c <= 49; ++c) {
      if (m.board.cells[c].status != csGiven) continue;
      ASSERT_EQ(m.board.cells[c].digit, solutionAt(c));
      Board less = m.board;
      less.cells[c].digit = 0;
      less.cells[c].status = csEmpty;
      const Grade g = gradePuzzle(less);
      // A given may stay for two reasons: without it the solution is no longer unique, or, when
      // the level is to be kept, the level changes.
      EXPECT_TRUE(g.solutions != 1 || (keepLevel && g.level != fullLevel)) << "cell " << c << " could go";
    }
    for (std::uint8_t c : m.removed) EXPECT_EQ(m.board.cells[c].digit, 0);
  }

  Rows fewer = test::kSevenGivens;
  fewer[0] = ".......";
  const Board open = seven(fewer);
  // A puzzle with several solutions is handed back untouched instead of being thinned further.
  const Minimized m = minimizeGivens(open, false);
  EXPECT_EQ(m.verdict, Verdict::several);
  EXPECT_TRUE(m.removed.empty());
  EXPECT_EQ(test::digitsPicture(m.board), test::digitsPicture(open));
}

TEST(SolutionPath, WalksFromTheGivensToTheSolution) {
  const Board puzzle = seven();
  const SolutionPath path = solutionPath(puzzle, mdDigits);
  ASSERT_EQ(path.ending, PathEnd::solved);
  ASSERT_FALSE(path.steps.empty());
  const Grade grade = gradePuzzle(puzzle);
  // Path and grade must come from the same sequence of hints: equally many steps, the same level
  // and, below, the same count of each kind.
  EXPECT_EQ(int(path.steps.size()), grade.hints);
  EXPECT_EQ(path.level, grade.level);
  int counted = 0;
  // Kinds are numbered from 1. Since the counts from 1 up must add up to the number of steps, a
  // step filed under a kind outside this range would be missed in the sum.
  for (int k = 1; k <= kHintKinds; ++k) {
    counted += path.kinds[k];
    EXPECT_EQ(path.kinds[k], grade.kinds[k]) << "kind " << k;
    if (path.kinds[k] > 0) {
      EXPECT_GE(path.hardest, k);
    }
  }
  EXPECT_EQ(counted, int(path.steps.size()));

  // Step by step: the board before one step is the board after the one before it, and each step placed
  // a digit of the solution or struck options that are not the solution's.
  EXPECT_EQ(test::digitsPicture(boardAt(path, 0)), test::digitsPicture(puzzle));
  // boardAt(path, k) is the board after k steps, so step k, counted from 0, leads from
  // boardAt(path, k) to boardAt(path, k + 1), and the count of steps gives the final board.
  for (std::size_t k = 0; k < path.steps.size(); ++k) {
    const PathStep& step = path.steps[k];
    SCOPED_TRACE("step " + std::to_string(k + 1));
    EXPECT_FALSE(step.hint.explanation.empty());
    EXPECT_FALSE(step.placed.empty() && step.struck.empty()) << "every step does something";
    const Board after = boardAt(path, k + 1);
    for (const CellChange& p : step.placed) {
      EXPECT_EQ(p.digit, solutionAt(p.cell));
      EXPECT_EQ(after.cells[p.cell].digit, p.digit);
    }
    // The options are a set of bits, here the ones struck. The bit of the solution's digit may not
    // be among them, or the path could no longer reach the solution.
    for (const CellChange& s : step.struck) EXPECT_FALSE(s.options & digitBit(solutionAt(s.cell)));
    if (step.hint.hintKind == hkSingleOption) {
      ASSERT_EQ(step.placed.size(), 1u);
      // A step that fills cell 2 with a 3 is written as A2=3.
      EXPECT_EQ(stepCells(path.board, step), cellLabel(path.board, step.hint.singleHint.cell) + "=" +
                                                 std::to_string(step.hint.singleHint.digit));
      EXPECT_EQ(stepMarks(step.hint).selCell, step.hint.singleHint.cell);
    }
  }
  const Board end = boardAt(path, path.steps.size());
  for (int c = 1; c <= 49; ++c) EXPECT_EQ(end.cells[c].digit, solutionAt(c));
  EXPECT_EQ(path.endMode, mdSolved);
}

TEST(SolutionPath, EndsWhereSolvingCannotGoOn) {
  EXPECT_EQ(solutionPath(seven(), mdLines).ending, PathEnd::notSolving);

  // Givens that clash: the hints run into the contradiction.
  Board clash = seven();
  // Written straight into the cell, because placeDigit would refuse a 4 next to a 4 and leave the
  // board unchanged.
  clash.cells[2].digit = 4;  // beside the given 4 in A1
  clash.cells[2].status = csGiven;
  initOptions(clash);
  EXPECT_EQ(solutionPath(clash, mdDigits).ending, PathEnd::contradiction);
  // A board the consistency check refuses: solving does not begin.
  Board empty = seven();
  empty.cells[3].options = 0;
  const SolutionPath refused = solutionPath(empty, mdDigits);
  EXPECT_EQ(refused.ending, PathEnd::contradiction);
  // The mode stays the one passed in, as solving has not started, and ringCell points at the cell
  // that has no options.
  EXPECT_EQ(refused.endMode, mdDigits);
  EXPECT_EQ(refused.ringCell, 3);
  EXPECT_TRUE(refused.steps.empty());

  Rows fewer = test::kSevenGivens;
  fewer[0] = ".......";
  const SolutionPath open = solutionPath(seven(fewer), mdDigits);
  EXPECT_EQ(open.ending, PathEnd::stuck);
  // Being stuck is explained by the puzzle itself, which is open, and no level is given for a path
  // that does not reach the end.
  EXPECT_EQ(open.endMessage, "geen hints gevonden: deze puzzel heeft meer dan één oplossing");
  EXPECT_EQ(open.level, 0);
}

TEST(SolutionPath, StartsWithoutTheEnteredDigitsThatAreWrong) {
  Board b = seven();
  b.cells[2].digit = 3;  // right
  b.cells[2].status = csEntered;
  b.cells[9].digit = 4;  // wrong: the solution has 5
  b.cells[9].status = csEntered;
  initOptions(b);
  std::vector<std::uint8_t> wrong;
  // pathStart returns the board to start from and puts the cells of the wrong entered digits in
  // `wrong`.
  Board start = pathStart(b, wrong);
  EXPECT_EQ(wrong, std::vector<std::uint8_t>{9});
  EXPECT_EQ(start.cells[2].digit, 3);
  EXPECT_EQ(start.cells[9].digit, 0);
  EXPECT_TRUE(start.cells[9].options & digitBit(5)) << "options afresh around the digit taken out";
  // With the wrong digit gone, the board must be solvable from where the player stood, the correct
  // 3 included.
  EXPECT_EQ(solutionPath(start, mdSearch).ending, PathEnd::solved);

  // A struck option of the solution would lead the hints astray: the options come back.
  b = seven();
  // Strikes the 3 that the solution needs in A2. The cast is there because & and ~ work on int.
  b.cells[2].options = std::uint8_t(b.cells[2].options & ~digitBit(3));
  start = pathStart(b, wrong);
  // The vector still held cell 9 from the call before, so this also shows that pathStart empties
  // it first.
  EXPECT_TRUE(wrong.empty());
  EXPECT_TRUE(start.cells[2].options & digitBit(3));

  // Nothing wrong: the board exactly as it stands, struck options that are not the solution's included.
  b = seven();
  b.cells[2].options = std::uint8_t(b.cells[2].options & ~digitBit(5));
  start = pathStart(b, wrong);
  EXPECT_EQ(start.cells[2].options, b.cells[2].options);
}

}  // namespace
}  // namespace murvel

// Tests of the exact solver: hand-made boards, a brute-force count on small random boards, and the hint
// engine.
#include "model/solver.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "hint_run.h"
#include "model/patterns.h"
#include "random_boards.h"

namespace murvel {
namespace {

using Rows = std::vector<std::string>;

Board puzzle(const Rows& groups, const Rows& givens = {}) {
  Board b = test::boardFromGroups(groups);
  EXPECT_TRUE(formGroups(b).ok);
  test::setCellDigits(b, givens, csGiven);
  return b;
}

std::string picture(const Board& b, const Solution& s) {
  Board shown = b;
  for (int c = 1; c <= b.cellCount(); ++c) shown.cells[c].digit = s[c];
  return test::digitsPicture(shown);
}

// Checks the rules from scratch: every group holds 1..n once, no touching cells alike, fixed digits kept.
::testing::AssertionResult obeysRules(const Board& b, const Solution& s, bool withEntered = false) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (s[c] < 1 || s[c] > b.groupSize[cell.group]) return ::testing::AssertionFailure() << "digit in " << c;
    if (cell.digit && (cell.status == csGiven || (withEntered && cell.status == csEntered)) &&
        cell.digit != s[c])
      return ::testing::AssertionFailure() << "fixed digit lost in " << c;
    for (int p = 1; p <= n; ++p) {
      if (p == c || s[p] != s[c]) continue;
      if (b.cells[p].group == cell.group)
        return ::testing::AssertionFailure() << "group twice " << c << "," << p;
      if (isNeighbour(b, c, p)) return ::testing::AssertionFailure() << "touching " << c << "," << p;
    }
  }
  return ::testing::AssertionSuccess();
}

// Reference count by plain backtracking in reading order, up to cap.
int bruteCount(const Board& b, int cap) {
  const int n = b.cellCount();
  Solution s{};
  int found = 0;
  auto fits = [&](int c, int d) {
    for (int p = 1; p < c; ++p)
      if (s[p] == d && (b.cells[p].group == b.cells[c].group || isNeighbour(b, p, c))) return false;
    return true;
  };
  auto go = [&](auto&& self, int c) -> void {
    if (found >= cap) return;
    if (c > n) {
      ++found;
      return;
    }
    const TCell& cell = b.cells[c];
    for (int d = 1; d <= b.groupSize[cell.group]; ++d) {
      if (cell.status == csGiven && cell.digit != d) continue;
      if (!fits(c, d)) continue;
      s[c] = std::uint8_t(d);
      self(self, c + 1);
      s[c] = 0;
    }
  };
  go(go, 1);
  return found;
}

const Rows kSevenGroups = {"aabbbcc", "aaabbcc", "ddeeecf", "gddhhff", "gghhhfi", "ggjiiii", "jjjjkkk"};
const Rows kSevenGivens = {"4..41..", ".....4.", ".......", ".2.....", ".......", ".......", "5......"};
const std::string kSevenSolution = "4324121\n2515343\n3432151\n5214323\n3452141\n2134352\n5421213\n";

TEST(Solver, HandMadeBoards) {
  struct Case {
    const char* name;
    Rows groups;
    Rows givens;
    Verdict verdict;
    int count;
  };
  const std::vector<Case> cases = {
      {"one-cell groups a and b touch", {"abcc", "ddcc", "eeff", "eeff"}, {}, Verdict::none, 0},
      {"givens alike and touching",
       {"aabb", "aabb", "ccdd", "ccdd"},
       {"....", ".3..", "..3.", "...."},
       Verdict::none,
       0},
      {"given above its group's size",
       {"abbb", "aacc", "ddcc", "ddee"},
       {"....", "4...", "....", "...."},
       Verdict::none,
       0},
      {"seven groups with six givens", kSevenGroups, kSevenGivens, Verdict::one, 1},
      {"four blocks of four, empty", {"aabb", "aabb", "ccdd", "ccdd"}, {}, Verdict::several, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Board b = puzzle(k.groups, k.givens);
    const SolveResult r = solve(b);
    EXPECT_EQ(r.verdict, k.verdict);
    EXPECT_EQ(r.count, k.count);
    if (r.count >= 1) {
      EXPECT_TRUE(obeysRules(b, r.first));
    }
    if (r.count >= 2) {
      EXPECT_TRUE(obeysRules(b, r.second));
      EXPECT_FALSE(differingCells(b, r.first, r.second).empty());
    }
  }
  EXPECT_EQ(picture(puzzle(kSevenGroups), solve(puzzle(kSevenGroups, kSevenGivens)).first), kSevenSolution);
}

// Small bars boards that inference settles without search. The first needs a cell that touches every
// place of a digit in another group to lose that digit; the second also needs two peers left with the
// same two options to take both digits from every cell that is a peer of both. With any one given less,
// every solution must survive the strikes.
TEST(Solver, InferenceSettlesWithoutSearchAndKeepsEverySolution) {
  struct Case {
    const char* name;
    Rows groups;
    Rows givens;
  };
  const std::vector<Case> cases = {
      {"touching every place", {"aaaaa", "bbbbb", "ccccc", "ddddd"}, {"4...5", "5....", "....3", "5..2."}},
      {"pair of peers", {"abcd", "abcd", "abcd", "abcd", "abcd"}, {".4.1", "5.3.", "....", "..4.", "...."}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Board b = puzzle(k.groups, k.givens);
    const SolveResult r = solve(b);
    EXPECT_EQ(r.verdict, Verdict::one);
    EXPECT_EQ(r.nodes, 1u) << "settled without search";
    EXPECT_EQ(bruteCount(b, 2), 1);
    EXPECT_TRUE(obeysRules(b, r.first));
    for (int c = 1; c <= b.cellCount(); ++c) {
      if (b.cells[c].status != csGiven) continue;
      Board loose = b;
      loose.cells[c].digit = 0;
      loose.cells[c].status = csEmpty;
      SolveSettings all;
      all.limit = 500;
      EXPECT_EQ(solve(loose, all).count, bruteCount(loose, all.limit)) << "without the given in cell " << c;
    }
  }
}

// Counts, verdicts and both solutions against plain backtracking on many small random boards with givens.
TEST(Solver, AgreesWithBruteForceOnSmallBoards) {
  Random rng(20261215);
  int seen[3] = {};
  for (int round = 0; round < 300; ++round) {
    // Grown groups mostly have no filling; bars mostly do.
    const int columns = 4 + int(rng.below(2));
    Board b = round % 2 ? test::randomGroups(columns, 4, rng)
                        : test::randomBars(columns, 4 + int(rng.below(2)), rng);
    // A few givens from a filling when there is one, otherwise a few random digits.
    SolveSettings fill;
    fill.limit = 1;
    fill.seed = rng.next() | 1;
    const SolveResult f = solve(b, fill);
    const int givens = int(rng.below(10));
    for (int k = 0; k < givens; ++k) {
      const int c = 1 + int(rng.below(std::uint64_t(b.cellCount())));
      const int d = f.count ? f.first[c] : 1 + int(rng.below(b.groupSize[b.cells[c].group]));
      b.cells[c].digit = std::uint8_t(d);
      b.cells[c].status = csGiven;
    }
    const int cap = 50;
    const int expected = bruteCount(b, cap);
    SolveSettings all;
    all.limit = cap;
    const SolveResult r = solve(b, all);
    ASSERT_EQ(r.count, expected) << test::groupsPicture(b) << test::digitsPicture(b);
    const SolveResult two = solve(b);
    EXPECT_EQ(two.verdict, expected == 0 ? Verdict::none : expected == 1 ? Verdict::one : Verdict::several);
    if (two.count >= 1) {
      EXPECT_TRUE(obeysRules(b, two.first));
    }
    if (two.count >= 2) {
      EXPECT_TRUE(obeysRules(b, two.second));
      EXPECT_NE(picture(b, two.first), picture(b, two.second));
    }
    ++seen[expected == 0 ? 0 : expected == 1 ? 1 : 2];
  }
  // The rounds must really have covered every verdict.
  EXPECT_GT(seen[0], 10);
  EXPECT_GT(seen[1], 10);
  EXPECT_GT(seen[2], 10);
}

TEST(Solver, EnteredDigitsBindOnlyWhenAsked) {
  Board b = puzzle(kSevenGroups, kSevenGivens);
  test::setCellDigits(b, {".1....."}, csEntered);  // the solution has 3 there
  EXPECT_EQ(solve(b).verdict, Verdict::one);
  SolveSettings entered;
  entered.withEntered = true;
  EXPECT_EQ(solve(b, entered).verdict, Verdict::none);
  test::setCellDigits(b, {".3....."}, csEntered);
  EXPECT_EQ(solve(b, entered).verdict, Verdict::one);

  // A full board of entered digits is its own one solution, found without search.
  Board full = puzzle(kSevenGroups);
  test::setCellDigits(full, {"4324121", "2515343", "3432151", "5214323", "3452141", "2134352", "5421213"},
                      csEntered);
  const SolveResult r = solve(full, entered);
  EXPECT_EQ(r.verdict, Verdict::one);
  EXPECT_EQ(r.nodes, 1u);
  EXPECT_EQ(picture(full, r.first), kSevenSolution);
}

TEST(Solver, IgnoresOptionsAndDigitsThatDoNotBind) {
  Board b = puzzle(kSevenGroups, kSevenGivens);
  for (int c = 1; c <= 49; ++c) b.cells[c].options = 0;  // hand-struck options are no rule
  test::setCellDigits(b, {"..5...."}, csEntered);
  EXPECT_EQ(picture(b, solve(b).first), kSevenSolution);
}

TEST(Solver, RefusesBoardsWithoutFormedGroups) {
  Board lines = test::boardFromGroups({"aabb", "aabb", "ccdd", "ccdd"});  // groups never formed
  EXPECT_EQ(solve(lines).verdict, Verdict::unusable);

  Board stale = puzzle({"aabb", "aabb", "ccdd", "ccdd"});
  stale.groupSize[1] = 3;  // the table no longer matches the cells
  EXPECT_EQ(solve(stale).verdict, Verdict::unusable);

  Board big = puzzle({"aabb", "aabb", "ccdd", "ccdd"});
  big.cells[5].group = 2;  // a cell moved to another group without new tables
  EXPECT_EQ(solve(big).verdict, Verdict::unusable);

  Board none;
  none.hCount = 3;  // no cells at all
  EXPECT_EQ(solve(none).verdict, Verdict::unusable);
}

// 15 by 15 in bars of five: millions of solutions, and the search must stop at the limit.
Board emptyBars() {
  std::vector<std::string> rows;
  for (int y = 0; y < 15; ++y) {
    std::string row;
    for (int x = 0; x < 15; ++x) row += char('a' + (y * 3 + x / 5) % 26);
    rows.push_back(row);
  }
  Board b = test::boardFromGroups(rows);
  EXPECT_TRUE(formGroups(b).ok);
  EXPECT_EQ(b.groupCount, 45);
  return b;
}

TEST(Solver, LargeEmptyBoardStopsAtTheLimit) {
  const Board b = emptyBars();
  const SolveResult r = solve(b);
  EXPECT_EQ(r.verdict, Verdict::several);
  EXPECT_EQ(r.count, 2);
  EXPECT_LT(r.nodes, 1000u);
  EXPECT_TRUE(obeysRules(b, r.first));
  EXPECT_TRUE(obeysRules(b, r.second));

  SolveSettings bounded;
  bounded.nodeLimit = 1;
  const SolveResult stopped = solve(b, bounded);
  EXPECT_EQ(stopped.verdict, Verdict::unknown);
  EXPECT_LE(stopped.nodes, 1u);

  SolveSettings one;
  one.limit = 1;
  EXPECT_EQ(solve(b, one).verdict, Verdict::unknown);  // one found, uniqueness not asked
  EXPECT_EQ(solve(b, one).count, 1);
}

TEST(Solver, SeedDecidesTheFilling) {
  const Board b = emptyBars();
  std::set<std::string> fillings;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SolveSettings s;
    s.limit = 1;
    s.seed = seed;
    const SolveResult r = solve(b, s);
    ASSERT_EQ(r.count, 1);
    EXPECT_TRUE(obeysRules(b, r.first));
    EXPECT_EQ(picture(b, solve(b, s).first), picture(b, r.first)) << "same seed, same filling";
    fillings.insert(picture(b, r.first));
  }
  EXPECT_GE(fillings.size(), 5u);
}

TEST(Random, FixedSequenceAndFairRange) {
  // splitmix64 from seed 0: the published first outputs, so every platform draws the same puzzles.
  Random r(0);
  EXPECT_EQ(r.next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(r.next(), 0x6E789E6AA1B965F4ull);
  std::array<int, 3> hits{};
  for (int i = 0; i < 3000; ++i) ++hits[r.below(3)];
  for (int h : hits) EXPECT_GT(h, 850);
  EXPECT_EQ(r.below(0), 0u);
}

// The hint engine's own result on every puzzle it finishes is the solver's unique solution.
TEST(Solver, AgreesWithTheHintEngineOnGeneratedPuzzles) {
  PatternTable patterns;
  loadPatterns(patterns, builtinPatternWords());
  Random rng(7);
  int solvedByHints = 0;
  int made = 0;
  for (int round = 0; made < 30 && round < 400; ++round) {
    static constexpr int kSides[] = {8, 9, 10, 12, 13, 14, 15};
    const int columns = round % 2 ? 9 : kSides[rng.below(7)];
    const int rows = round % 2 ? 9 : kSides[rng.below(7)];
    Board b = test::randomBars(columns, rows, rng);
    if (!test::randomPuzzle(b, rng)) continue;
    ++made;
    const SolveResult r = solve(b);
    ASSERT_EQ(r.verdict, Verdict::one);
    if (!test::solveByHints(b, patterns)) continue;
    ++solvedByHints;
    EXPECT_EQ(test::digitsPicture(b), picture(b, r.first)) << test::groupsPicture(b);
  }
  EXPECT_EQ(made, 30);
  EXPECT_GT(solvedByHints, made / 3);
}

}  // namespace
}  // namespace murvel

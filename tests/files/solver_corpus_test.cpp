// The solver against the hint engine on the puzzle files kept with the tests.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/puzzle_file.h"
#include "hint_run.h"
#include "model/solver.h"

namespace murvel {
namespace {

// On every file with formed groups and a unique solution, the hint engine, started from the givens alone,
// either gets stuck or ends on exactly that solution; and the solution keeps every given.
TEST(SolverCorpus, HintEngineEndsOnTheUniqueSolution) {
  PatternTable patterns;
  loadPatterns(patterns, builtinPatternWords());
  const std::filesystem::path data(MURVEL_TEST_DATA);
  int unique = 0;
  int agreed = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    Board b;
    std::uint8_t mode = 0;
    if (openPuzzleFileAsCurrent(entry.path(), b, mode) != opLoaded &&
        openPuzzlePath(entry.path(), b, mode) != opLoaded)
      continue;
    if (mode == mdLines) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const SolveResult r = solve(b);
    if (r.verdict != Verdict::one) continue;
    ++unique;
    for (int c = 1; c <= b.cellCount(); ++c) {
      if (b.cells[c].status == csGiven) {
        EXPECT_EQ(b.cells[c].digit, r.first[c]) << "cell " << c;
      }
    }
    clearDigits(b, csEntered);
    initOptions(b);
    if (!test::solveByHints(b, patterns)) continue;
    ++agreed;
    for (int c = 1; c <= b.cellCount(); ++c) EXPECT_EQ(b.cells[c].digit, r.first[c]) << "cell " << c;
  }
  EXPECT_GE(unique, 1);
  EXPECT_GE(agreed, 1);
}

}  // namespace
}  // namespace murvel

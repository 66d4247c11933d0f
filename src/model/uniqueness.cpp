// Narrowing an open puzzle and thinning a unique one, judged by the exact solver and the grade.
#include "model/uniqueness.h"

#include <algorithm>
#include <array>

#include "model/grade.h"

namespace murvel {

namespace {

// A sample of solutions of differing fillings: seeded searches draw them from all over, where the plain
// search's first two often differ in a corner only.
constexpr int kSampleSeeds = 10;
constexpr std::uint64_t kSampleNodeLimit = 1500;

// b's givens alone: entered digits and the options' state play no part in what a puzzle is.
Board givensOf(const Board& b) {
  Board p = b;
  clearDigits(p, csEntered);
  initOptions(p);
  return p;
}

bool unique(const Board& b) {
  return solve(b).verdict == Verdict::one;
}

Board without(const Board& b, int c) {
  Board p = b;
  p.cells[c].digit = 0;
  p.cells[c].status = csEmpty;
  return p;
}

}  // namespace

GivenChoice chooseGiven(const Board& b) {
  GivenChoice choice;
  const SolveResult first = solve(b);
  if (first.verdict != Verdict::several) return choice;
  std::vector<Solution> samples = {first.first, first.second};
  for (int seed = 1; seed <= kSampleSeeds; ++seed) {
    SolveSettings settings;
    settings.limit = 1;
    settings.seed = std::uint64_t(seed);
    settings.nodeLimit = kSampleNodeLimit;
    const SolveResult r = solve(b, settings);
    if (r.count >= 1) samples.push_back(r.first);
  }
  const int n = b.cellCount();
  int bestSpread = 0;
  int bestKinds = 0;
  for (int c = 1; c <= n; ++c) {
    if (b.cells[c].status == csGiven) continue;
    std::array<int, kMaxGroupSize + 1> count{};
    for (const Solution& s : samples) ++count[s[c]];
    const int most = *std::max_element(count.begin() + 1, count.end());
    const int spread = int(samples.size()) - most;  // how many samples disagree with the commonest digit
    const int kinds = int(std::count_if(count.begin() + 1, count.end(), [](int k) { return k > 0; }));
    if (spread < bestSpread || (spread == bestSpread && kinds <= bestKinds)) continue;
    bestSpread = spread;
    bestKinds = kinds;
    choice.cell = std::uint8_t(c);
    choice.digit = 0;
    for (int d = 1; d <= kMaxGroupSize; ++d)
      if (count[d] > 0 && (choice.digit == 0 || count[d] < count[choice.digit]))
        choice.digit = std::uint8_t(d);
  }
  return choice;
}

Redundancy redundantGivens(const Board& b) {
  Redundancy out;
  const Board puzzle = givensOf(b);
  out.verdict = solve(puzzle).verdict;
  if (out.verdict != Verdict::one) return out;
  out.level = gradeLevel(puzzle);
  const int n = puzzle.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = puzzle.cells[c];
    if (cell.status != csGiven || cell.digit == 0) continue;
    const Board less = without(puzzle, c);
    if (!unique(less)) continue;
    out.givens.push_back({std::uint8_t(c), cell.digit, gradeLevel(less)});
  }
  return out;
}

Minimized minimizeGivens(const Board& b, bool keepLevel) {
  Minimized out;
  out.board = b;
  Board puzzle = givensOf(b);
  out.verdict = solve(puzzle).verdict;
  if (out.verdict != Verdict::one) return out;
  const std::uint8_t level = gradeLevel(puzzle);
  const int n = puzzle.cellCount();
  // Taking a given away never makes a puzzle unique again, so one pass finds every given that can go
  // for uniqueness alone; the grade can come back down, so with keepLevel the passes repeat.
  for (bool changed = true; changed;) {
    changed = false;
    for (int c = 1; c <= n; ++c) {
      if (puzzle.cells[c].status != csGiven || puzzle.cells[c].digit == 0) continue;
      const Board less = without(puzzle, c);
      if (!unique(less) || (keepLevel && gradeLevel(less) != level)) continue;
      puzzle = less;
      out.removed.push_back(std::uint8_t(c));
      changed = keepLevel;
    }
  }
  std::sort(out.removed.begin(), out.removed.end());
  initOptions(puzzle);
  out.board = puzzle;
  out.level = gradeLevel(puzzle);
  return out;
}

}  // namespace murvel

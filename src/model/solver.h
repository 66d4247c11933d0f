// The exact solver: counts a board's solutions up to a limit and returns the first two it finds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/board.h"

namespace murvel {

// Digits of a filled board by cell; element 0 unused.
using Solution = std::array<std::uint8_t, kMaxCells + 1>;

struct SolveSettings {
  int limit = 2;             // stop once this many solutions are found (values below 1 count as 1)
  bool withEntered = false;  // entered digits bind like givens
  // 0: digits are tried in ascending order, with every inference rule. Otherwise in an order drawn from
  // the seed, with the plain rules only (single option, only cell), so a seed keeps naming the same filling.
  std::uint64_t seed = 0;
  std::uint64_t nodeLimit = 0;  // 0: no bound; otherwise give up after this many search nodes
};

enum class Verdict : std::uint8_t {
  none,      // the search ran to its end without a solution
  one,       // exactly one solution, proven by a search that ran to its end
  several,   // at least two solutions
  unknown,   // stopped at the solution limit (1) or the node limit before uniqueness was settled
  unusable,  // the board has no formed groups to solve
};

struct SolveResult {
  Verdict verdict = Verdict::unusable;
  int count = 0;  // solutions found, at most the limit
  std::uint64_t nodes = 0;
  Solution first{};   // valid when count >= 1
  Solution second{};  // valid when count >= 2; differs from first
};

// Solves b by the rules alone: its options, marks and the hint state play no part. The givens (and the
// entered digits, when asked) are kept; every other digit on the board is ignored. b must have formed
// groups: every cell of the board in a group of 1..5 cells whose size agrees with the group table.
SolveResult solve(const Board& b, const SolveSettings& settings = {});

// Cells 1..n of b where two solutions differ, ascending.
std::vector<std::uint8_t> differingCells(const Board& b, const Solution& x, const Solution& y);

}  // namespace murvel

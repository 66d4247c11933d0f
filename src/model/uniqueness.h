// Help for whoever makes a puzzle: the given that narrows an open puzzle most, and the givens a puzzle
// with one solution can do without.
#pragma once

#include <cstdint>
#include <vector>

#include "model/board.h"
#include "model/solver.h"

namespace murvel {

struct GivenChoice {
  std::uint8_t cell = 0;  // 0: none, the puzzle has not more than one solution (or no formed groups)
  std::uint8_t digit = 0;
};

// For a puzzle whose givens allow more than one solution: the empty cell where a sample of its solutions
// disagrees most, with the digit that the fewest of them hold there (so it rules out the most). The digit
// is a solution's, so the puzzle keeps a solution, and every solution that differs there goes: repeated,
// it ends at a puzzle with one solution. The same board gives the same choice.
GivenChoice chooseGiven(const Board& b);

struct RedundantGiven {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;
  std::uint8_t level = 0;  // the grade of the puzzle without this given
};

struct Redundancy {
  Verdict verdict = Verdict::unusable;  // of the givens as they are
  std::uint8_t level = 0;               // their grade, with one solution
  std::vector<RedundantGiven> givens;   // in reading order; only with one solution
};

// The givens of b that can go, one at a time, with the solution staying unique, each with the level the
// puzzle would have without it.
Redundancy redundantGivens(const Board& b);

struct Minimized {
  Verdict verdict = Verdict::unusable;  // of the givens as they were
  std::uint8_t level = 0;               // of the result
  Board board;                          // the givens that stay, options fresh; b itself without one solution
  std::vector<std::uint8_t> removed;    // cells whose given went, ascending
};

// Takes away givens while the solution stays unique (and with keepLevel, while the grade stays what it
// was) until none more can go.
Minimized minimizeGivens(const Board& b, bool keepLevel);

}  // namespace murvel

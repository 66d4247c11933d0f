// The hint kinds beyond the five: sets of touching cells and trials; tried only when the five find nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "model/board.h"
#include "model/hints.h"

namespace murvel {

// Why a digit went into a cell during a trial.
enum TrialReason : std::uint8_t {
  trAssumed = 0,   // the assumption itself
  trOnlyOption = 1,  // the cell had no other option left
  trOnlyPlace = 2,   // the only place left for the digit in the cell's group
};

struct TrialStep {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;
  std::uint8_t reason = trAssumed;
};

// A trial: "if cell were digit, then chain..., until failCell has no option or failDigit no place in
// failGroup". bySearch: no short chain was found and the exact solver proved the assumption hopeless.
struct TrialResult {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;
  std::vector<TrialStep> chain;
  std::uint8_t failCell = 0;
  std::uint8_t failGroup = 0;
  std::uint8_t failDigit = 0;
  bool bySearch = false;
};

// n empty cells that all see each other (touching or in one group) and together allow exactly n digits
// hold each of those digits once; a cell that sees every one of them that allows a digit loses it.
// Entries 1..n: the set, green its digits; entry n + 1: the cell that loses red.
bool findTouchingSet(const Board& b, HintList& list);

// Assumes one option of a cell and follows single options and only places until a cell has no option or a
// group no place for a digit; the shortest such chain wins. Entry 1 of the list is the assumed cell with
// the digit in red. On false, result is cleared.
bool findTrial(const Board& b, TrialResult& result, HintList& list);

// The last resort on a board with exactly one solution (solution: digits by cell): removes an option that
// is not the solution's from a cell with several, proven by the solver. False when no cell qualifies.
bool trialBySolution(const Board& b, const std::uint8_t* solution, TrialResult& result, HintList& list);

}  // namespace murvel

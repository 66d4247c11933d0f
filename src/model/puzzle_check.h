// The Puzzel menu's decisions: what a check of the puzzle says and rings, and the solution to reveal.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/solver.h"

namespace murvel {

inline constexpr const char* kOneSolution = "precies één oplossing";
inline constexpr const char* kSeveralSolutions = "meer dan één oplossing";
inline constexpr const char* kNoSolution = "geen oplossing";
inline constexpr const char* kAllEnteredRight = "alle ingevulde cijfers kloppen";
inline constexpr const char* kGroupsNotFormed = "de groepen zijn nog niet gevormd";
inline constexpr const char* kOnlyWhileSolving = "kan alleen tijdens het oplossen";

// "1 ingevuld cijfer klopt niet" or "N ingevulde cijfers kloppen niet".
std::string wrongDigitsMessage(int count);

struct PuzzleCheck {
  Verdict verdict = Verdict::unusable;   // of the givens alone; unusable while lines are drawn
  SolveResult solved;                    // the search behind the verdict
  std::string message;                   // for the message line
  std::vector<std::uint8_t> ringCells;   // ascending
  std::vector<std::uint8_t> wrongCells;  // entered digits that differ from the unique solution
};

// The check of the puzzle in b in the given mode. While lines are drawn: the formation's message and the
// group it rings when the lines cannot form groups, else kGroupsNotFormed. Otherwise the givens are
// solved: one solution (in solving, every entered digit compared with it, the wrong ones ringed), several
// (the cells where two solutions differ ringed) or none (givens that break the rules by themselves, or
// else what the consistency check finds on the givens alone, ringed). b is not changed.
PuzzleCheck checkPuzzle(const Board& b, Mode mode);

// The message that refuses to show a solution of a puzzle with this check; empty when it has exactly one.
std::string refusal(const PuzzleCheck& check);

}  // namespace murvel

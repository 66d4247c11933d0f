// What a booklet holds of each puzzle: the givens, the grade, the solution and the code.
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"

namespace murvel {

struct BookletPuzzle {
  Board puzzle;    // groups formed, the givens alone
  Board solution;  // the same with every other cell filled in as an entered digit
  std::uint8_t level = 0;
  std::string code;
};

// The booklet's view of the puzzle on b (its givens; entered digits play no part). False, with the
// reason in Dutch, for a board without formed groups or without exactly one solution.
bool bookletPuzzleOf(const Board& b, BookletPuzzle& out, std::string& why);

}  // namespace murvel

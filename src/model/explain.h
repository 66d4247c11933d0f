// Plain Dutch explanations of hints, naming cells as row letter and column number (C7).
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"

namespace murvel {

struct HintState;

// "C7": the row letter and the column number, 1-based.
std::string cellLabel(const Board& b, int c);

// What the board's contradiction is (the cell with no option left, or the group where a digit has no place
// left), in words; empty when the board is consistent.
std::string explainContradiction(const Board& b);

// Why the pending hint of s holds, on the board as it was when the hint was found; empty without one.
std::string explainHint(const Board& b, const HintState& s);

}  // namespace murvel

// Random division of a board into connected groups, the first step of making a new puzzle.
#pragma once

#include <cstdint>

#include "model/board.h"
#include "model/random.h"

namespace murvel {

// Makes b an empty columns x rows board cut into connected groups of 1..5 cells (mostly 3..5, few of
// one cell, never more than the table holds), drawn as lines and formed as leaving line drawing forms
// them: group tables and options set, no digits. Sizes are clamped to 4..15.
void randomPartition(Board& b, int columns, int rows, Random& rng);

}  // namespace murvel

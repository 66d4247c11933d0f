// Random division of a board into connected groups, the first step of making a new puzzle.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/random.h"

namespace murvel {

// Makes b an empty columns x rows board cut into connected groups of 1..5 cells (mostly 3..5, few of
// one cell, never more than the table holds), drawn as lines and formed as leaving line drawing forms
// them: group tables and options set, no digits. Sizes are clamped to 4..15. When `filling` is given it
// receives digits by cell (element 0 unused) that fill the board by the rules: proof that one exists.
void randomPartition(Board& b, int columns, int rows, Random& rng,
                     std::array<std::uint8_t, kMaxCells + 1>* filling = nullptr);

}  // namespace murvel

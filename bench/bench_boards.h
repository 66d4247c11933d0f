// The puzzles the benchmarks work on: the 15 x 15 hint corpus read from the test data, and boards of bars.
#pragma once

#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"

namespace murvel::bench {

// The 15 x 15 puzzles that hints solve to the end, in file order; empty when the data is missing.
inline std::vector<Board> solvablePuzzles() {
  std::vector<Board> boards;
  for (int k = 1; k <= 10; ++k) {
    const std::string name = std::string(MURVEL_BENCH_DATA) + "/hints/solve_15x15_" + (k < 10 ? "0" : "") +
                             std::to_string(k) + ".murv";
    Board b;
    std::uint8_t mode = 0;
    if (openPuzzleFileAsCurrent(name, b, mode) == opLoaded) boards.push_back(b);
  }
  return boards;
}

// 15 by 15, every row cut into bars of `width` cells (the last bar of a row takes what is left), formed,
// every cell empty with all its options.
inline Board emptyBars(int width) {
  Board b;
  b.hCount = 15;
  b.vCount = 15;
  resetLines(b);
  clearAllCells(b);
  for (int c = 1; c <= 225; ++c) {
    const int x = (c - 1) % 15;
    if (x % width == width - 1 && x < 14) {
      b.cells[c].lines |= lnRight;
      b.cells[c + 1].lines |= lnLeft;
    }
    if (c + 15 <= 225) {
      b.cells[c].lines |= lnBottom;
      b.cells[c + 15].lines |= lnTop;
    }
  }
  formGroups(b);
  return b;
}

}  // namespace murvel::bench

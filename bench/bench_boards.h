// The puzzles the benchmarks work on: the 15 x 15 hint corpus read from the test data.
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

}  // namespace murvel::bench

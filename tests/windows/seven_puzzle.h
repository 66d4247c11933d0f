// A 7 x 7 puzzle with one solution, for window tests that need a known board and its solution.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/board.h"

namespace murvel::test {

inline const char* const kGroups[] = {"aabbbcc", "aaabbcc", "ddeeecf", "gddhhff",
                                      "gghhhfi", "ggjiiii", "jjjjkkk"};
inline const char* const kSolution[] = {"4324121", "2515343", "3432151", "5214323",
                                        "3452141", "2134352", "5421213"};

inline std::uint8_t solutionDigit(int c) {
  return std::uint8_t(kSolution[(c - 1) / 7][(c - 1) % 7] - '0');
}

// The 7 x 7 puzzle with the givens of the listed cells taken from its solution.
inline Board sevenPuzzle(const std::vector<int>& givens) {
  Board b;
  b.hCount = 7;
  b.vCount = 7;
  resetLines(b);
  clearAllCells(b);
  for (int c = 1; c <= 49; ++c) {
    const int x = (c - 1) % 7;
    const int y = (c - 1) / 7;
    if (x < 6 && kGroups[y][x] != kGroups[y][x + 1]) {
      b.cells[c].lines |= lnRight;
      b.cells[c + 1].lines |= lnLeft;
    }
    if (y < 6 && kGroups[y][x] != kGroups[y + 1][x]) {
      b.cells[c].lines |= lnBottom;
      b.cells[c + 7].lines |= lnTop;
    }
  }
  EXPECT_TRUE(formGroups(b).ok);
  for (int c : givens) placeDigit(b, std::uint8_t(c), solutionDigit(c), csGiven);
  return b;
}

}  // namespace murvel::test

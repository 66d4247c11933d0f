// Random boards for tests: connected groups of 1..5 cells, a filling from the solver, givens thinned while
// unique.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/board.h"
#include "model/random.h"
#include "model/solver.h"

namespace murvel::test {

// Lines drawn between cells of different groups (group numbers per cell, element 0 unused), then formed.
inline bool formFromNumbers(Board& b, const std::array<int, kMaxCells + 1>& number) {
  resetLines(b);
  clearAllCells(b);
  const int h = b.hCount;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    if ((c - 1) % h < h - 1 && number[c] != number[c + 1]) {
      b.cells[c].lines |= lnRight;
      b.cells[c + 1].lines |= lnLeft;
    }
    if (c + h <= n && number[c] != number[c + h]) {
      b.cells[c].lines |= lnBottom;
      b.cells[c + h].lines |= lnTop;
    }
  }
  return formGroups(b).ok;
}

// Groups grown from the first free cell in reading order towards a random size of 1..5, as far as free
// neighbours allow. Most such partitions have no filling at all, which suits tests that want every verdict.
inline Board randomGroups(int columns, int rows, Random& rng) {
  for (;;) {
    const int n = columns * rows;
    std::array<int, kMaxCells + 1> number{};
    int groups = 0;
    for (int start = 1; start <= n; ++start) {
      if (number[start]) continue;
      const int target = 1 + int(rng.below(kMaxGroupSize));
      number[start] = ++groups;
      std::vector<int> members = {start};
      while (int(members.size()) < target) {
        std::vector<int> frontier;
        for (int m : members) {
          const int x = (m - 1) % columns;
          if (x > 0 && !number[m - 1]) frontier.push_back(m - 1);
          if (x < columns - 1 && !number[m + 1]) frontier.push_back(m + 1);
          if (m > columns && !number[m - columns]) frontier.push_back(m - columns);
          if (m + columns <= n && !number[m + columns]) frontier.push_back(m + columns);
        }
        if (frontier.empty()) break;
        const int next = frontier[rng.below(frontier.size())];
        number[next] = groups;
        members.push_back(next);
      }
    }
    Board b;
    b.hCount = std::uint8_t(columns);
    b.vCount = std::uint8_t(rows);
    if (formFromNumbers(b, number)) return b;  // else more than 100 groups: draw again
  }
}

// Side lengths that blocks of four and five cells add up to.
inline bool barSide(int side) {
  return side == 4 || side == 5 || side == 8 || side == 9 || side == 10 || side >= 12;
}

// A board cut into blocks of 4 or 5 cells a side, each block cut into straight bars along a random
// direction; the bars are the groups. (Partitions grown at random almost never have a filling, since every
// two by two block needs four different digits; bars often do.) Both sides must pass barSide.
inline Board randomBars(int columns, int rows, Random& rng) {
  auto cuts = [](int side) {
    std::vector<int> starts;
    int fives = side % 4 == 0 ? 0 : side % 4 == 1 ? 1 : side % 4 == 2 ? 2 : 3;  // 5k + 4m = side
    for (int at = 0; at < side;) {
      starts.push_back(at);
      at += fives-- > 0 ? 5 : 4;
    }
    starts.push_back(side);
    return starts;
  };
  const std::vector<int> xs = cuts(columns);
  const std::vector<int> ys = cuts(rows);
  std::array<int, kMaxCells + 1> number{};
  int groups = 0;
  for (std::size_t by = 0; by + 1 < ys.size(); ++by)
    for (std::size_t bx = 0; bx + 1 < xs.size(); ++bx) {
      const bool across = rng.below(2) == 1;
      const int first = groups;
      for (int y = ys[by]; y < ys[by + 1]; ++y)
        for (int x = xs[bx]; x < xs[bx + 1]; ++x) {
          const int bar = across ? y - ys[by] : x - xs[bx];
          number[x + y * columns + 1] = first + bar + 1;
          groups = std::max(groups, first + bar + 1);
        }
    }
  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  formFromNumbers(b, number);
  return b;
}

// A puzzle on a random partition: a random filling, then givens removed in random order as long as the
// solution stays unique, so no given is left that could go. False when the partition has no filling
// within the node bound (a few partitions have none at all, such as two touching one-cell groups).
inline bool randomPuzzle(Board& b, Random& rng) {
  SolveSettings fill;
  fill.limit = 1;
  fill.seed = rng.next() | 1;
  fill.nodeLimit = 20000;
  const SolveResult filled = solve(b, fill);
  if (filled.count < 1) return false;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) placeDigit(b, std::uint8_t(c), filled.first[c], csGiven);
  std::vector<int> order;
  for (int c = 1; c <= n; ++c) order.push_back(c);
  rng.shuffle(order.begin(), order.end());
  for (int c : order) {
    const std::uint8_t d = b.cells[c].digit;
    b.cells[c].digit = 0;
    b.cells[c].status = csEmpty;
    if (solve(b).verdict != Verdict::one) {
      b.cells[c].digit = d;
      b.cells[c].status = csGiven;
    }
  }
  initOptions(b);
  return true;
}

}  // namespace murvel::test

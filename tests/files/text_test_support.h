// Random and fixed boards for the text format's tests and benchmark: real groups, digits the rules allow.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "model/board.h"

namespace murvel::test {

// Lines drawn exactly along the borders of the given areas (one number per cell, reading order).
inline void drawAreas(Board& b, const std::vector<int>& area) {
  resetLines(b);
  const int h = b.hCount;
  const int n = b.cellCount();
  for (int i = 0; i < n; ++i) {
    if (i % h + 1 < h && area[std::size_t(i)] != area[std::size_t(i + 1)]) {
      b.cells[std::size_t(i + 1)].lines |= lnRight;
      b.cells[std::size_t(i + 2)].lines |= lnLeft;
    }
    if (i + h < n && area[std::size_t(i)] != area[std::size_t(i + h)]) {
      b.cells[std::size_t(i + 1)].lines |= lnBottom;
      b.cells[std::size_t(i + h + 1)].lines |= lnTop;
    }
  }
}

// Areas grown from random seeds up to maxSize cells each.
inline std::vector<int> randomAreas(std::mt19937& rng, int h, int v, int maxSize) {
  const int n = h * v;
  std::vector<int> area(std::size_t(n), -1);
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[std::size_t(i)] = i;
  std::shuffle(order.begin(), order.end(), rng);
  int count = 0;
  for (int start : order) {
    if (area[std::size_t(start)] >= 0) continue;
    const int target = std::uniform_int_distribution<int>(1, maxSize)(rng);
    std::vector<int> cells{start};
    area[std::size_t(start)] = count;
    while (int(cells.size()) < target) {
      std::vector<int> free;
      for (int c : cells) {
        const int x = c % h, y = c / h;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : next)
          if (nx >= 0 && ny >= 0 && nx < h && ny < v && area[std::size_t(nx + ny * h)] < 0)
            free.push_back(nx + ny * h);
      }
      if (free.empty()) break;
      const int pick = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
      area[std::size_t(pick)] = count;
      cells.push_back(pick);
    }
    ++count;
  }
  return area;
}

// Places random allowed digits with the given status in about one cell of `every`.
inline void scatterDigits(std::mt19937& rng, Board& b, std::uint8_t status, int every) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[std::size_t(c)];
    if (cell.digit != 0 || cell.options == 0 || std::uniform_int_distribution<int>(0, every - 1)(rng) != 0)
      continue;
    std::vector<std::uint8_t> allowed;
    for (int d = 1; d <= 5; ++d)
      if (cell.options & (1 << d)) allowed.push_back(std::uint8_t(d));
    placeDigit(b, std::uint8_t(c),
               allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(rng)], status);
  }
}

// Fills every empty cell by depth-first search over the options, giving up after a budget of steps.
inline bool fillAll(std::mt19937& rng, Board& b, int& budget) {
  int best = 0;
  int fewest = 6;
  for (int c = 1; c <= b.cellCount(); ++c) {
    const TCell& cell = b.cells[std::size_t(c)];
    if (cell.digit == 0 && optionCount(cell.options) < fewest) {
      fewest = optionCount(cell.options);
      best = c;
    }
  }
  if (best == 0) return true;
  if (fewest == 0 || --budget < 0) return false;
  std::vector<std::uint8_t> allowed;
  for (int d = 1; d <= 5; ++d)
    if (b.cells[std::size_t(best)].options & (1 << d)) allowed.push_back(std::uint8_t(d));
  std::shuffle(allowed.begin(), allowed.end(), rng);
  for (std::uint8_t d : allowed) {
    Board tried = b;
    placeDigit(tried, std::uint8_t(best), d, csEntered);
    if (fillAll(rng, tried, budget)) {
      b = tried;
      return true;
    }
  }
  return false;
}

// A solved board of 5-cell strips: cell (x, y) holds (x + 2y) mod 5 + 1, so no touching cells agree.
// columns must be a multiple of 5.
inline Board stripBoard(int columns, int rows, std::uint8_t status) {
  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  std::vector<int> area(std::size_t(columns * rows));
  for (int i = 0; i < columns * rows; ++i) area[std::size_t(i)] = i / 5;
  drawAreas(b, area);
  buildGroups(b);
  setGroupMasks(b);
  for (int i = 0; i < columns * rows; ++i)
    placeDigit(b, std::uint8_t(i + 1), std::uint8_t((i % columns + 2 * (i / columns)) % 5 + 1), status);
  return b;
}

}  // namespace murvel::test

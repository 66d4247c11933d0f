// The board model: counting options, emptying the board and the border lines.
#include "model/board.h"

#include <algorithm>

namespace murvel {

// Option sets are bytes in which bit d stands for digit d, and cells are numbered from 1 in
// reading order. The helpers here count and pick from such sets, reset cells or their border
// lines, and turn a group number into its mask or member count, with 0 for a number outside the
// tables.
std::uint8_t optionCount(std::uint8_t set) {
  std::uint8_t n = 0;
  for (int d = 1; d <= 5; ++d)
    if (set & (1 << d)) ++n;
  return n;
}

std::uint8_t lowestOption(std::uint8_t set) {
  for (int d = 1; d <= 7; ++d)
    if (set & (1 << d)) return std::uint8_t(d);
  return 0;
}

void emptyCells(Board& b, int first, int last) {
  for (int c = std::max(first, 1); c <= std::min(last, kMaxCells); ++c) {
    TCell& cell = b.cells[c];
    cell.digit = 0;
    cell.status = csEmpty;
    cell.group = 0;
    cell.mark = 0;
    cell.options = 0;
  }
}

void clearAllCells(Board& b) {
  b.levelCount = 0;
  emptyCells(b, 1, b.cellCount());
}

void resetLines(Board& b) {
  const int n = b.cellCount();
  if (n == 0) return;
  const int h = b.hCount;
  for (int c = 1; c <= n; ++c) b.cells[c].lines = 0;
  for (int c = 1; c <= h; ++c) b.cells[c].lines = lnTop;
  // On a 9 by 9 board this is cells 73 to 81. Plain assignment loses nothing, because a side of at
  // least 4 keeps the top and bottom rows apart.
  for (int c = n - h + 1; c <= n; ++c) b.cells[c].lines = lnBottom;
  for (int first = 1; first <= n; first += h) {
    b.cells[first].lines |= lnLeft;
    b.cells[first + h - 1].lines |= lnRight;
  }
}

std::uint8_t groupMask(const Board& b, std::uint8_t group) {
  if (group < 1 || group > kMaxGroups) return 0;
  const std::uint8_t size = b.groupSize[group];
  return size <= kMaxGroupSize ? sizeMask[size] : 0;
}

int listedMembers(const Board& b, std::uint8_t group) {
  if (group < 1 || group > kMaxGroups) return 0;
  return b.groupSize[group] < kMaxGroupSize ? b.groupSize[group] : kMaxGroupSize;
}

}  // namespace murvel

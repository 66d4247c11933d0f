// The hint finders: each looks for one kind of deduction on a board it only reads.
#include <algorithm>
#include <cstdlib>

#include "model/hints.h"

namespace murvel {

namespace {

// The tables may hold anything after a failed formation or a foreign file: loops are clamped to the
// arrays, and a member outside the board reads as absent.
int usedCells(const Board& b) {
  return std::min(b.cellCount(), kMaxCells);
}
int usedGroups(const Board& b) {
  return std::min<int>(b.groupCount, kMaxGroups);
}

std::uint8_t memberCell(const Board& b, int k, int g) {
  const std::uint8_t c = b.groupCell[k][g];
  return c <= usedCells(b) ? c : 0;
}

// Only the digit bits: any other bit in a stored option byte is no option, and a red set made of it alone
// would be a hint that removes nothing.
std::uint8_t optionsOf(const Board& b, int c) {
  return c == 0 ? 0 : b.cells[c].options & kAllOptions;
}

}  // namespace

void clearHintList(HintList& list) {
  for (int e = 1; e <= kHintListSize; ++e) {
    list[e].cell = 0;
    list[e].green = 0;
    list[e].red = 0;
  }
}

bool findSingleOption(const Board& b, THintCell& result) {
  const int n = usedCells(b);
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (cell.digit == 0 && optionCount(cell.options) == 1) {
      result.cell = std::uint8_t(c);
      result.digit = lowestOption(cell.options);
      return true;
    }
  }
  return false;
}

bool findOnlyCell(const Board& b, THintCell& result) {
  const int groups = usedGroups(b);
  for (int g = 1; g <= groups; ++g) {
    const int s = b.groupSize[g];
    if (s < 3 || s > kMaxGroupSize) continue;
    for (int k = 1; k <= s; ++k) {
      const std::uint8_t c = memberCell(b, k, g);
      if (c == 0 || b.cells[c].digit != 0) continue;
      std::uint8_t others = 0;
      for (int m = 1; m <= s; ++m) {
        if (m != k) others |= optionsOf(b, memberCell(b, m, g));
      }
      if (optionCount(others) != s - 1) continue;
      // Zero only on a board that fails the consistency check; such a cell is no hint.
      const std::uint8_t digit = lowestOption((sizeMask[s] ^ others) & b.cells[c].options);
      if (digit == 0) continue;
      result.cell = c;
      result.digit = digit;
      return true;
    }
  }
  return false;
}

bool findBlockKiller(const Board& b, HintList& list) {
  clearHintList(list);
  const int n = usedCells(b);
  const int groups = usedGroups(b);
  for (int c = 1; c <= n; ++c) {
    const std::uint8_t options = optionsOf(b, c);
    if (optionCount(options) <= 1) continue;
    for (int g = 1; g <= groups; ++g) {
      const int s = b.groupSize[g];
      if (g == b.cells[c].group || s > kMaxGroupSize) continue;
      std::uint8_t near = 0;
      std::uint8_t far = 0;
      for (int m = 1; m <= s; ++m) {
        const std::uint8_t x = memberCell(b, m, g);
        if (x == 0 || optionCount(optionsOf(b, x)) <= 1) continue;
        if (isNeighbour(b, c, x)) {
          near |= optionsOf(b, x);
        } else {
          far |= optionsOf(b, x);
        }
      }
      const std::uint8_t red = options & near & (far ^ kAllOptions);
      if (red == 0) continue;
      list[1].cell = std::uint8_t(c);
      list[1].red = red;
      for (int m = 1; m <= s; ++m) {
        const std::uint8_t x = memberCell(b, m, g);
        list[m + 1].cell = x;
        list[m + 1].green = optionsOf(b, x) & red;
      }
      return true;
    }
  }
  return false;
}

namespace {

// Fills the list for a group whose selected members together allow only the digits of inner.
void markSelection(const Board& b, int g, int s, std::uint8_t selection, std::uint8_t inner, HintList& list) {
  for (int m = 1; m <= s; ++m) {
    const std::uint8_t c = memberCell(b, m, g);
    list[m].cell = c;
    if ((selection >> m) & 1) {
      list[m].green = inner;
    } else {
      list[m].red = optionsOf(b, c) & inner;
    }
  }
}

// Looks in group g of s cells for a selection whose union has exactly `wanted` digits, at least one of
// which the other members still allow. Each table entry is the selection itself, or with
// tripleFromPair the two members left out of it.
bool findSelection(const Board& b, int g, int s, int wanted, bool tripleFromPair, HintList& list) {
  std::array<std::uint8_t, kMaxGroupSize + 1> opts{};
  for (int m = 1; m <= s; ++m) opts[m] = optionsOf(b, memberCell(b, m, g));
  const int entries = s == 4 ? 6 : 10;
  for (int j = 1; j <= entries; ++j) {
    const std::uint8_t pair = s == 4 ? pairs4[j] : pairs5[j];
    const std::uint8_t selection = tripleFromPair ? std::uint8_t(0x3E ^ pair) : pair;
    std::uint8_t inner = 0;
    std::uint8_t outer = 0;
    for (int m = 1; m <= s; ++m) {
      if ((selection >> m) & 1) {
        inner |= opts[m];
      } else {
        outer |= opts[m];
      }
    }
    if (optionCount(inner) == wanted && (inner & outer) != 0) {
      markSelection(b, g, s, selection, inner, list);
      return true;
    }
  }
  return false;
}

}  // namespace

bool findInternalBlock(const Board& b, HintList& list) {
  clearHintList(list);
  const int groups = usedGroups(b);
  for (int g = 1; g <= groups; ++g) {
    const int s = b.groupSize[g];
    if ((s == 4 || s == 5) && findSelection(b, g, s, 2, false, list)) return true;
  }
  // Every pair of every group goes before any triple.
  for (int g = 1; g <= groups; ++g) {
    if (b.groupSize[g] == 5 && findSelection(b, g, 5, 3, true, list)) return true;
  }
  return false;
}

bool findGroupPattern(const Board& b, PatternTable& table, HintList& list, std::uint8_t size) {
  clearHintList(list);
  if (size < kMinPatternSize || size > kMaxPatternSize) return false;
  const int n = size;
  const int hCount = b.hCount;
  const int vCount = b.vCount;
  setPatternSize(table, size);
  const int patterns = patternsOfSize(table);
  const int cellsUsed = usedCells(b);

  for (int origin = 1; origin <= cellsUsed; ++origin) {
    const int x0 = (origin - 1) % hCount;
    const int y0 = (origin - 1) / hCount;
    for (int j = 1; j <= patterns; ++j) {
      selectPattern(table, std::uint8_t(j));
      std::uint8_t u = 0;
      bool placed = true;
      for (int k = 1; k <= n && placed; ++k) {
        std::uint8_t dx = 0;
        std::uint8_t dy = 0;
        getShapeCell(table, std::uint8_t(k), dx, dy);
        const int x = x0 + dx;
        const int y = y0 + dy;
        const int c = y * hCount + x + 1;
        if (x >= hCount || y >= vCount || c > cellsUsed || b.cells[c].status != csEmpty) {
          placed = false;
          break;
        }
        u |= optionsOf(b, c);
        list[k].cell = std::uint8_t(c);
        list[k].col = std::uint8_t(x);
        list[k].row = std::uint8_t(y);
        list[k].group = b.cells[c].group;
      }
      if (!placed || optionCount(u) != n) continue;

      // Cells of different groups must touch, so that all n hold different digits.
      bool touching = true;
      for (int a = 1; a < n && touching; ++a) {
        for (int c = a + 1; c <= n; ++c) {
          if (list[a].group != list[c].group &&
              (std::abs(list[a].col - list[c].col) > 1 || std::abs(list[a].row - list[c].row) > 1)) {
            touching = false;
            break;
          }
        }
      }
      if (!touching) continue;
      bool oneGroup = true;
      for (int k = 2; k <= n; ++k) oneGroup = oneGroup && list[k].group == list[1].group;
      if (oneGroup) continue;

      restartTestCells(table);
      std::int8_t dx = 0;
      std::int8_t dy = 0;
      while (nextTestCell(table, dx, dy)) {
        const int tx = x0 + dx;
        const int ty = y0 + dy;
        if (tx < 0 || ty < 0 || tx >= hCount || ty >= vCount) continue;
        const int t = ty * hCount + tx + 1;
        if (t > cellsUsed || b.cells[t].status != csEmpty) continue;
        std::uint8_t seen = 0;
        std::uint8_t unseen = 0;
        int m = 0;
        for (int e = 1; e <= n; ++e) {
          const bool sees = (std::abs(tx - list[e].col) <= 1 && std::abs(ty - list[e].row) <= 1) ||
                            list[e].group == b.cells[t].group;
          if (sees) {
            seen |= optionsOf(b, list[e].cell);
            ++m;
          } else {
            unseen |= optionsOf(b, list[e].cell);
          }
        }
        if (m < 2) continue;
        const std::uint8_t d = seen & (unseen ^ kAllOptions);
        if ((optionsOf(b, t) & d) == 0) continue;
        for (int e = 1; e <= n; ++e) {
          list[e].green = optionsOf(b, list[e].cell) & d;
          list[e].red = 0;
        }
        list[n + 1].cell = std::uint8_t(t);
        list[n + 1].green = 0;
        list[n + 1].red = optionsOf(b, t) & d;
        return true;
      }
    }
  }
  return false;
}

}  // namespace murvel

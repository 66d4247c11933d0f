// The hint finders: each looks for one kind of deduction on a board it only reads.
#include <algorithm>
#include <bit>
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

namespace {

// Groups as bits: bit g of word g / 64.
struct GroupSet {
  std::array<std::uint64_t, (kMaxGroups + 64) / 64> words{};
  void add(int g) { words[std::size_t(g / 64)] |= std::uint64_t(1) << (g % 64); }
};

}  // namespace

bool findBlockKiller(const Board& b, HintList& list) {
  clearHintList(list);
  const int n = usedCells(b);
  const int groups = usedGroups(b);
  const int h = b.hCount;
  // Only a group with an open member touching c can take options from c, so each target looks at those
  // groups alone, still in ascending order: the first hit is the same as over all groups.
  std::array<GroupSet, kMaxCells + 1> touching{};
  for (int g = 1; g <= groups; ++g) {
    const int s = b.groupSize[g];
    if (s > kMaxGroupSize) continue;
    for (int m = 1; m <= s; ++m) {
      const std::uint8_t x = memberCell(b, m, g);
      if (x == 0 || optionCount(optionsOf(b, x)) <= 1) continue;
      const int col = (x - 1) % h;
      const int row = (x - 1) / h;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int cc = col + dx;
          const int rr = row + dy;
          if (cc < 0 || cc >= h || rr < 0 || rr >= b.vCount) continue;
          touching[std::size_t(rr * h + cc + 1)].add(g);
        }
      }
    }
  }
  for (int c = 1; c <= n; ++c) {
    const std::uint8_t options = optionsOf(b, c);
    if (optionCount(options) <= 1) continue;
    const GroupSet& near_groups = touching[std::size_t(c)];
    for (std::size_t w = 0; w < near_groups.words.size(); ++w) {
      for (std::uint64_t bits = near_groups.words[w]; bits != 0; bits &= bits - 1) {
        const int g = int(w * 64) + std::countr_zero(bits);
        if (g == b.cells[c].group) continue;
        const int s = b.groupSize[g];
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

namespace {

// The cells of one pattern as offsets, read once through the table's cursor.
struct PatternCells {
  std::array<std::uint8_t, kMaxPatternSize + 1> dx{};
  std::array<std::uint8_t, kMaxPatternSize + 1> dy{};
  std::array<std::int8_t, 100> tx{};
  std::array<std::int8_t, 100> ty{};
  int tests = 0;
};

}  // namespace

bool findGroupPattern(const Board& b, PatternTable& table, HintList& list, std::uint8_t size) {
  clearHintList(list);
  if (size < kMinPatternSize || size > kMaxPatternSize) return false;
  const int n = size;
  const int hCount = b.hCount;
  const int vCount = b.vCount;
  setPatternSize(table, size);
  const int patterns = patternsOfSize(table);
  const int cellsUsed = usedCells(b);

  // A shape cell must be empty and can bring at most n options, or the union cannot have exactly n.
  std::array<bool, kMaxCells + 1> usable{};
  bool any = false;
  for (int c = 1; c <= cellsUsed; ++c) {
    usable[std::size_t(c)] = b.cells[c].status == csEmpty && optionCount(optionsOf(b, c)) <= n;
    any = any || usable[std::size_t(c)];
  }
  if (!any || patterns == 0) {
    if (patterns > 0) selectPattern(table, std::uint8_t(patterns));
    return false;
  }

  std::array<PatternCells, kMaxPatterns + 1> shapes;
  for (int j = 1; j <= patterns; ++j) {
    PatternCells& p = shapes[std::size_t(j)];
    selectPattern(table, std::uint8_t(j));
    for (int k = 1; k <= n; ++k)
      getShapeCell(table, std::uint8_t(k), p.dx[std::size_t(k)], p.dy[std::size_t(k)]);
    restartTestCells(table);
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    while (p.tests < int(p.tx.size()) && nextTestCell(table, dx, dy)) {
      p.tx[std::size_t(p.tests)] = dx;
      p.ty[std::size_t(p.tests)] = dy;
      ++p.tests;
    }
  }

  std::array<int, kMaxPatternSize + 1> cell{};
  std::array<int, kMaxPatternSize + 1> col{};
  std::array<int, kMaxPatternSize + 1> row{};
  std::array<std::uint8_t, kMaxPatternSize + 1> group{};
  for (int origin = 1; origin <= cellsUsed; ++origin) {
    const int x0 = (origin - 1) % hCount;
    const int y0 = (origin - 1) / hCount;
    for (int j = 1; j <= patterns; ++j) {
      const PatternCells& p = shapes[std::size_t(j)];
      std::uint8_t u = 0;
      bool placed = true;
      for (int k = 1; k <= n; ++k) {
        const int x = x0 + p.dx[std::size_t(k)];
        const int y = y0 + p.dy[std::size_t(k)];
        const int c = y * hCount + x + 1;
        if (x >= hCount || y >= vCount || c > cellsUsed || !usable[std::size_t(c)]) {
          placed = false;
          break;
        }
        u |= optionsOf(b, c);
        cell[std::size_t(k)] = c;
        col[std::size_t(k)] = x;
        row[std::size_t(k)] = y;
        group[std::size_t(k)] = b.cells[c].group;
      }
      if (!placed || optionCount(u) != n) continue;

      // Cells of different groups must touch, so that all n hold different digits.
      bool touching = true;
      for (int a = 1; a < n && touching; ++a) {
        for (int c = a + 1; c <= n; ++c) {
          if (group[std::size_t(a)] != group[std::size_t(c)] &&
              (std::abs(col[std::size_t(a)] - col[std::size_t(c)]) > 1 ||
               std::abs(row[std::size_t(a)] - row[std::size_t(c)]) > 1)) {
            touching = false;
            break;
          }
        }
      }
      if (!touching) continue;
      bool oneGroup = true;
      for (int k = 2; k <= n; ++k) oneGroup = oneGroup && group[std::size_t(k)] == group[1];
      if (oneGroup) continue;

      for (int e = 0; e < p.tests; ++e) {
        const int tx = x0 + p.tx[std::size_t(e)];
        const int ty = y0 + p.ty[std::size_t(e)];
        if (tx < 0 || ty < 0 || tx >= hCount || ty >= vCount) continue;
        const int t = ty * hCount + tx + 1;
        if (t > cellsUsed || b.cells[t].status != csEmpty) continue;
        std::uint8_t seen = 0;
        std::uint8_t unseen = 0;
        int m = 0;
        for (int k = 1; k <= n; ++k) {
          const bool sees =
              (std::abs(tx - col[std::size_t(k)]) <= 1 && std::abs(ty - row[std::size_t(k)]) <= 1) ||
              group[std::size_t(k)] == b.cells[t].group;
          if (sees) {
            seen |= optionsOf(b, cell[std::size_t(k)]);
            ++m;
          } else {
            unseen |= optionsOf(b, cell[std::size_t(k)]);
          }
        }
        if (m < 2) continue;
        const std::uint8_t d = seen & (unseen ^ kAllOptions);
        if ((optionsOf(b, t) & d) == 0) continue;
        for (int k = 1; k <= n; ++k) {
          THintMark& mark = list[std::size_t(k)];
          mark.cell = std::uint8_t(cell[std::size_t(k)]);
          mark.col = std::uint8_t(col[std::size_t(k)]);
          mark.row = std::uint8_t(row[std::size_t(k)]);
          mark.group = group[std::size_t(k)];
          mark.green = optionsOf(b, cell[std::size_t(k)]) & d;
          mark.red = 0;
        }
        list[std::size_t(n + 1)].cell = std::uint8_t(t);
        list[std::size_t(n + 1)].green = 0;
        list[std::size_t(n + 1)].red = optionsOf(b, t) & d;
        // The cursor ends on the pattern that gave the hint, as the table's readers expect.
        selectPattern(table, std::uint8_t(j));
        return true;
      }
    }
  }
  selectPattern(table, std::uint8_t(patterns));
  return false;
}

}  // namespace murvel

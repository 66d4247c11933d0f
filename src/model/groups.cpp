// Group formation: dividing the board into groups along its lines and keeping the group tables.
#include <array>
#include <cassert>

#include "model/board.h"

namespace murvel {

namespace {

enum Direction : std::uint8_t { dRight = 0, dLeft = 1, dUp = 2, dDown = 3 };

// The start cell was entered from nowhere; 4 xor 1 is no direction, so the start tries all four.
constexpr std::uint8_t kFromNowhere = 4;

// The cell a step from c in direction d reaches, or 0 when the edge, a line or a numbered cell stops it.
int stepFrom(const Board& b, int c, int d) {
  const int h = b.hCount;
  const int column = columnOf(b, c);
  const int row = rowOf(b, c);
  const std::uint8_t lines = b.cells[c].lines;
  int next = 0;
  switch (d) {
    case dRight:
      if (column < h - 1 && !(lines & lnRight)) next = c + 1;
      break;
    case dLeft:
      if (column > 0 && !(lines & lnLeft)) next = c - 1;
      break;
    case dUp:
      if (row > 0 && !(lines & lnTop)) next = c - h;
      break;
    case dDown:
      if (row < b.vCount - 1 && !(lines & lnBottom)) next = c + h;
      break;
  }
  return next != 0 && b.cells[next].group == 0 ? next : 0;
}

}  // namespace

void fillGroup(Board& b, std::uint8_t start, std::uint8_t g) {
  const int n = b.cellCount();
  assert(start >= 1 && start <= n && g != 0);
  if (start < 1 || start > n || g == 0) return;  // group 0 would never mark a cell as reached

  std::array<std::uint8_t, kMaxCells + 1> came{};
  came[start] = kFromNowhere;
  // The direction after d that c still has to try, skipping the way back.
  auto after = [&came](int c, int d) {
    ++d;
    if (d == (came[c] ^ 1)) ++d;
    return d;
  };

  b.cells[start].group = g;
  int c = start;
  int d = dRight;
  for (;;) {
    if (d <= dDown) {
      if (const int next = stepFrom(b, c, d)) {
        c = next;
        came[c] = std::uint8_t(d);
        b.cells[c].group = g;
        if (d == dUp || d == dDown) d = dRight;
      } else {
        d = after(c, d);
      }
      continue;
    }
    if (c == start) return;
    const int back = came[c];
    switch (back) {
      case dRight:
        c -= 1;
        break;
      case dLeft:
        c += 1;
        break;
      case dUp:
        c += b.hCount;
        break;
      default:
        c -= b.hCount;
        break;
    }
    d = after(c, back);
  }
}

std::uint8_t buildGroups(Board& b) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) b.cells[c].group = 0;
  for (auto& row : b.groupCell) row.fill(0);

  int count = 0;  // at most n, so it fits the byte group numbers
  for (int c = 1; c <= n; ++c)
    if (b.cells[c].group == 0) fillGroup(b, std::uint8_t(c), std::uint8_t(++count));
  b.groupCount = std::uint8_t(count);
  if (count > kMaxGroups) return 64;

  b.groupSize.fill(0);
  for (int c = 1; c <= n; ++c) {
    const std::uint8_t g = b.cells[c].group;
    assert(g >= 1 && g <= kMaxGroups);
    const int k = ++b.groupSize[g];
    if (k <= kMaxGroupSize) b.groupCell[k][g] = std::uint8_t(c);
  }
  for (int g = 1; g <= count; ++g)
    if (b.groupSize[g] > kMaxGroupSize) return std::uint8_t(128 + g);
  return 0;
}

void setGroupMasks(Board& b) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) b.cells[c].options = groupMask(b, b.cells[c].group);
}

void listGroups(Board& b) {
  b.groupCount = 0;
  b.groupSize.fill(0);
  for (auto& row : b.groupCell) row.fill(0);
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const std::uint8_t g = b.cells[c].group;
    if (g == 0) continue;
    // A number beyond the tables (only a damaged record holds one) is counted up to the limit, never listed.
    if (g > kMaxGroups) {
      b.groupCount = kMaxGroups;
      continue;
    }
    const int k = ++b.groupSize[g];
    if (k <= kMaxGroupSize) b.groupCell[k][g] = std::uint8_t(c);
    if (g > b.groupCount) b.groupCount = g;
  }
}

FormResult formGroups(Board& b) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) b.cells[c].mark = 0;

  FormResult result;
  const std::uint8_t r = buildGroups(b);
  if (r == 0) {
    setGroupMasks(b);
    result.ok = true;
  } else if (r == 64) {
    result.message = "fout: teveel groepen";
  } else {
    result.message = "fout: groep > 5";
    result.ringGroup = std::uint8_t(r - 128);
  }
  return result;
}

void markGroup(Board& b, std::uint8_t g) {
  if (g == 0) return;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c)
    if (b.cells[c].group == g) b.cells[c].mark = 1;
}

}  // namespace murvel

// The board model: size, cells, group tables, backup levels and the rules that keep them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace murvel {

inline constexpr int kMaxCells = 225;
inline constexpr int kMaxGroups = 100;
inline constexpr int kMaxGroupSize = 5;
inline constexpr int kMaxLevels = 10;
inline constexpr int kMinSide = 4;
inline constexpr int kMaxSide = 15;

enum CellStatus : std::uint8_t { csEmpty = 0, csGiven = 1, csEntered = 2 };
enum LineBit : std::uint8_t { lnLeft = 1, lnTop = 2, lnRight = 4, lnBottom = 8 };
enum Mode : std::uint8_t { mdLines = 0, mdDigits = 1, mdSearch = 2, mdSolved = 3 };

// Option set of the digits 1..k, indexed by group size; element 0 (no group) is the empty set.
inline constexpr std::array<std::uint8_t, 6> sizeMask = {0x00, 0x02, 0x06, 0x0E, 0x1E, 0x3E};
inline constexpr std::uint8_t kAllOptions = 0x3E;

struct TCell {
  std::uint8_t status = csEmpty;
  std::uint8_t digit = 0;
  std::uint8_t options = 0;
  std::uint8_t group = 0;
  std::uint8_t lines = 0;
  std::uint8_t mark = 0;
};

// One backup level: the solving state at a STORE and the first solving digit placed after it.
struct TLevel {
  std::uint8_t firstCell = 0;
  std::uint8_t firstDigit = 0;
  // saved[c] = {digit, options} of cell c; element 0 unused.
  std::array<std::array<std::uint8_t, 2>, kMaxCells + 1> saved{};
};

// Everything the rules work on. Arrays are one longer than their count so that the
// 1-based numbering of cells, groups, members and levels is used literally; element 0 is unused.
struct Board {
  std::uint8_t hCount = 9;
  std::uint8_t vCount = 9;
  std::array<TCell, kMaxCells + 1> cells{};

  std::uint8_t groupCount = 0;
  std::array<std::uint8_t, kMaxGroups + 1> groupSize{};
  // groupCell[k][g]: the k-th cell (reading order) of group g.
  std::array<std::array<std::uint8_t, kMaxGroups + 1>, kMaxGroupSize + 1> groupCell{};

  std::array<TLevel, kMaxLevels + 1> levels{};
  std::uint8_t levelCount = 0;

  // Cells in use; a size outside 4..15 (a damaged record) counts as no cells, so no loop leaves the tables.
  int cellCount() const {
    bool ok = hCount >= kMinSide && hCount <= kMaxSide && vCount >= kMinSide && vCount <= kMaxSide;
    return ok ? int(hCount) * int(vCount) : 0;
  }
};

// 0-based column and row of cell c (0 on a board without columns rather than a division by zero).
inline int columnOf(const Board& b, int c) {
  return b.hCount ? (c - 1) % b.hCount : 0;
}
inline int rowOf(const Board& b, int c) {
  return b.hCount ? (c - 1) / b.hCount : 0;
}

// Option bit of digit d; 0 for anything but 1..5, so a stray digit never shifts out of a byte.
inline std::uint8_t digitBit(int d) {
  return d >= 1 && d <= kMaxGroupSize ? std::uint8_t(1 << d) : 0;
}

std::uint8_t optionCount(std::uint8_t set);
std::uint8_t lowestOption(std::uint8_t set);
void clearAllCells(Board& b);
// Empties digit, status, group, mark and options of cells first..last (within the table); lines stay.
void emptyCells(Board& b, int first, int last);
void resetLines(Board& b);

// Full option set of a group, 0 for a group number or size outside the tables.
std::uint8_t groupMask(const Board& b, std::uint8_t group);
// Members of group g listed in groupCell: groupSize clamped to 0..5, 0 for a number outside the tables.
int listedMembers(const Board& b, std::uint8_t group);

// Group formation.
void fillGroup(Board& b, std::uint8_t start, std::uint8_t g);
std::uint8_t buildGroups(Board& b);  // 0, 64 (too many groups) or 128 + g (group g too large)
void setGroupMasks(Board& b);
void listGroups(Board& b);

// The decision of leaving line drawing: on success the options are set; otherwise the
// message to show and the group to ring (0 = none). Painting is the caller's.
struct FormResult {
  bool ok = false;
  std::string message;
  std::uint8_t ringGroup = 0;
};
FormResult formGroups(Board& b);
// Sets mark on every cell of group g in ascending cell order: the model side of ringing a group.
void markGroup(Board& b, std::uint8_t g);

// Options and digit placement.
bool isNeighbour(const Board& b, int a, int c);
void eliminate(Board& b, std::uint8_t c);
void initOptions(Board& b);
void placeDigit(Board& b, std::uint8_t c, std::uint8_t d, std::uint8_t s);
void clearCell(Board& b, std::uint8_t c);
void clearDigits(Board& b, std::uint8_t s);
bool isComplete(const Board& b);

// Consistency: 0, 0x4000 + cell, or 0x8000 + missing digits * 256 + group.
std::uint16_t checkConsistency(const Board& b);

// What reportErrors shows and rings for a non-zero code.
struct ErrorReport {
  std::string message;
  std::uint8_t ringCell = 0;
  std::uint8_t ringGroup = 0;
};
ErrorReport describeErrors(std::uint16_t code);

}  // namespace murvel

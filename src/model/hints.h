// Hint records and the five hint finders; finders read the board and never change it.
#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"
#include "model/patterns.h"

namespace murvel {

struct THintCell {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;
};

struct THintMark {
  std::uint8_t cell = 0;   // 0 = entry not used
  std::uint8_t green = 0;  // digits that make the deduction
  std::uint8_t red = 0;    // digits the hint removes from this cell
  std::uint8_t col = 0;    // col, row and group: filled only by findGroupPattern
  std::uint8_t row = 0;
  std::uint8_t group = 0;
};

inline constexpr int kHintListSize = 6;
// Entries 1..6; element 0 unused.
using HintList = std::array<THintMark, kHintListSize + 1>;

// Member selections of a group as bit sets (bit m = member m); the triples of a five-cell group are
// the complements of pairs5 within members 1..5.
inline constexpr std::array<std::uint8_t, 7> pairs4 = {0, 0x06, 0x0A, 0x0C, 0x12, 0x14, 0x18};
inline constexpr std::array<std::uint8_t, 11> pairs5 = {0,    0x06, 0x0A, 0x0C, 0x12, 0x14,
                                                        0x18, 0x22, 0x24, 0x28, 0x30};

// Clears cell, green and red of every entry; col, row and group stay.
void clearHintList(HintList& list);

// On false the result is left as it was.
bool findSingleOption(const Board& b, THintCell& result);
bool findOnlyCell(const Board& b, THintCell& result);

bool findBlockKiller(const Board& b, HintList& list);
bool findInternalBlock(const Board& b, HintList& list);
// size 2..5; moves the table's cursor. On true entries 1..size are the shape cells and entry
// size + 1 the cell that loses options.
bool findGroupPattern(const Board& b, PatternTable& table, HintList& list, std::uint8_t size);

}  // namespace murvel

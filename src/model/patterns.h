// The scan-pattern table: group shapes with the cells to test around them, and the cursor that reads it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace murvel {

inline constexpr int kMinPatternSize = 2;
inline constexpr int kMaxPatternSize = 5;
inline constexpr int kMaxPatterns = 64;        // per group size
inline constexpr int kPatternDataSize = 2000;  // packed cell bytes

struct PatternEntry {
  std::uint16_t shapeStart = 0;
  std::uint16_t testStart = 0;
};

// Packed cell byte: low nibble column, high nibble row. Shape cells hold their offset, test cells
// their test-area position (offset + 3); a 0 byte ends a test list. Arrays keep the 1-based
// numbering literally: patternCount[2..5], patternIndex[2..5][1..64], patternData[1..2000].
struct PatternTable {
  std::array<std::uint8_t, kMaxPatternSize + 1> patternCount{};
  std::array<std::uint8_t, kPatternDataSize + 1> patternData{};
  std::array<std::array<PatternEntry, kMaxPatterns + 1>, kMaxPatternSize + 1> patternIndex{};
  std::uint16_t patternRevision = 0;

  // The cursor, shared by the group-pattern finder and the viewer.
  std::uint8_t patternSize = kMinPatternSize;
  std::uint8_t patternNr = 0;
  std::uint16_t shapePos = 0;
  std::uint16_t testPos = 0;
};

// Decodes a word stream into an emptied table. Decoding stops at the end marker, at the end of the
// words, or at the first record that does not fit the table (a size outside 2..5, a record before any
// size marker, a shape without exactly as many cells as its size, more than 64 patterns of a size,
// more than 2000 data bytes); the patterns decoded before the stop stay whole and usable. True when
// the end marker was reached without such a stop and every size has at least one pattern.
bool loadPatterns(PatternTable& t, std::span<const std::uint16_t> words);

// The stream the program carries.
std::span<const std::uint16_t> builtinPatternWords();
// The table that stream makes, decoded once.
const PatternTable& builtinPatternTable();

void setPatternSize(PatternTable& t, std::uint8_t n);
std::uint8_t patternsOfSize(const PatternTable& t);  // 0 for a size outside 2..5
// A pattern number outside 1..patternsOfSize selects nothing: no shape cells, an empty test list.
void selectPattern(PatternTable& t, std::uint8_t nr);
// Shape cell k (1..patternSize) of the selected pattern as its offset; (0, 0) outside the table.
void getShapeCell(const PatternTable& t, std::uint8_t k, std::uint8_t& dx, std::uint8_t& dy);
void restartTestCells(PatternTable& t);
// The next test cell as an offset from the origin; false at the end of the list, which it steps past.
bool nextTestCell(PatternTable& t, std::int8_t& dx, std::int8_t& dy);

}  // namespace murvel

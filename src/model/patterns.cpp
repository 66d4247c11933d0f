// Decoding the scan-pattern word stream and reading the table through its cursor.
#include "model/patterns.h"

#include <bit>

namespace murvel {

namespace {

constexpr std::uint16_t kMarkerBits = 0xFFF0;
constexpr int kRowWords = 10;
constexpr int kRowBits = 10;  // bits 10..15 of shape and row words carry nothing
// A cursor position past the data: an empty test list that stays empty.
constexpr std::uint16_t kNoTestCell = kPatternDataSize + 1;

bool validSize(int n) {
  return n >= kMinPatternSize && n <= kMaxPatternSize;
}

bool validPattern(const PatternTable& t, int nr) {
  return validSize(t.patternSize) && nr >= 1 && nr <= t.patternCount[t.patternSize];
}

// Packs one record into t.patternData from position i. False, with nothing counted, when the record
// does not fit; the caller then stops decoding.
bool decodeRecord(PatternTable& t, int size, std::uint16_t shapeWord, std::span<const std::uint16_t> rows,
                  int& i) {
  if (std::popcount(unsigned(shapeWord & 0x03FF)) != size) return false;
  if (t.patternCount[size] >= kMaxPatterns) return false;
  int tests = 0;
  for (int r = 0; r < kRowWords; ++r) {
    for (int c = 0; c < kRowBits; ++c) {
      if (((rows[r] >> c) & 1) && (r != 0 || c != 0)) ++tests;
    }
  }
  if (i + size + tests > kPatternDataSize) return false;  // the closing 0 byte must fit too

  const int nr = ++t.patternCount[size];
  PatternEntry& entry = t.patternIndex[size][nr];
  entry.shapeStart = std::uint16_t(i);
  for (int k = 0; k < kRowBits; ++k) {
    if ((shapeWord >> k) & 1) t.patternData[i++] = std::uint8_t((k & 3) | ((k >> 2) << 4));
  }
  entry.testStart = std::uint16_t(i);
  for (int r = 0; r < kRowWords; ++r) {
    for (int c = 0; c < kRowBits; ++c) {
      // Test-area position (0, 0) packs to the list end, so it cannot be a test cell.
      if (((rows[r] >> c) & 1) && (r != 0 || c != 0)) t.patternData[i++] = std::uint8_t(c | (r << 4));
    }
  }
  t.patternData[i++] = 0;
  return true;
}

}  // namespace

bool loadPatterns(PatternTable& t, std::span<const std::uint16_t> words) {
  t = PatternTable{};
  if (words.empty()) return false;
  t.patternRevision = words[0];

  std::size_t p = 1;
  int i = 1;
  int size = 0;  // no size marker seen yet
  while (p < words.size()) {
    const std::uint16_t w = words[p++];
    if ((w & kMarkerBits) == kMarkerBits) {
      const int n = w & 0x000F;
      if (n == 0) {
        for (int s = kMinPatternSize; s <= kMaxPatternSize; ++s) {
          if (t.patternCount[s] == 0) return false;
        }
        return true;
      }
      if (!validSize(n)) return false;
      size = n;
      continue;
    }
    if (size == 0 || words.size() - p < std::size_t(kRowWords)) return false;
    if (!decodeRecord(t, size, w, words.subspan(p, kRowWords), i)) return false;
    p += kRowWords;
  }
  return false;  // no end marker
}

void setPatternSize(PatternTable& t, std::uint8_t n) {
  t.patternSize = n;
}

std::uint8_t patternsOfSize(const PatternTable& t) {
  return validSize(t.patternSize) ? t.patternCount[t.patternSize] : 0;
}

void selectPattern(PatternTable& t, std::uint8_t nr) {
  t.patternNr = nr;
  if (validPattern(t, nr)) {
    t.shapePos = t.patternIndex[t.patternSize][nr].shapeStart;
    t.testPos = t.patternIndex[t.patternSize][nr].testStart;
  } else {
    t.shapePos = 0;
    t.testPos = kNoTestCell;
  }
}

void getShapeCell(const PatternTable& t, std::uint8_t k, std::uint8_t& dx, std::uint8_t& dy) {
  dx = 0;
  dy = 0;
  const int pos = t.shapePos + k - 1;
  if (k < 1 || k > t.patternSize || t.shapePos < 1 || pos > kPatternDataSize) return;
  const std::uint8_t b = t.patternData[pos];
  dx = b & 15;
  dy = b >> 4;
}

void restartTestCells(PatternTable& t) {
  t.testPos =
      validPattern(t, t.patternNr) ? t.patternIndex[t.patternSize][t.patternNr].testStart : kNoTestCell;
}

bool nextTestCell(PatternTable& t, std::int8_t& dx, std::int8_t& dy) {
  if (t.testPos < 1 || t.testPos > kPatternDataSize) return false;
  const std::uint8_t b = t.patternData[t.testPos++];
  if (b == 0) return false;
  dx = std::int8_t((b & 15) - 3);
  dy = std::int8_t((b >> 4) - 3);
  return true;
}

}  // namespace murvel

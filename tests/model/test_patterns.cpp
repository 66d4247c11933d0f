// Tests of the scan-pattern table: the built-in stream, the cursor, and streams that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/patterns.h"

namespace murvel {
namespace {

using Offset = std::pair<int, int>;
using Offsets = std::vector<Offset>;

// The table as it must come out: "nr | shape cells | test cells", in stored order.
const char* const kExpected[] = {
    "size 2",
    "1 | (0,0) (1,0) | (0,-1) (1,-1) (0,1) (1,1)",
    "2 | (0,0) (0,1) | (-1,0) (1,0) (-1,1) (1,1)",
    "3 | (0,0) (1,1) | (1,0) (0,1)",
    "4 | (1,0) (0,1) | (0,0) (1,1)",
    "size 3",
    "1 | (0,0) (1,0) (0,1) | (0,-3) (1,-3) (2,-3) (-1,-2) (0,-2) (1,-2) (2,-2) (-2,-1) (-1,-1) (0,-1) (1,-1) "
    "(2,-1) (3,-1) (-3,0) (-2,0) (-1,0) (2,0) (3,0) (4,0) (-3,1) (-2,1) (-1,1) (1,1) (2,1) (3,1) (-2,2) "
    "(-1,2) "
    "(0,2) (1,2) (2,2) (-1,3) (0,3) (1,3) (0,4)",
    "2 | (0,0) (1,0) (1,1) | (0,-3) (1,-3) (-1,-2) (0,-2) (1,-2) (2,-2) (-2,-1) (-1,-1) (0,-1) (1,-1) (2,-1) "
    "(3,-1) (-3,0) (-2,0) (-1,0) (2,0) (3,0) (4,0) (-2,1) (-1,1) (0,1) (2,1) (3,1) (4,1) (-1,2) (0,2) (1,2) "
    "(2,2) (3,2) (4,2) (0,3) (1,3) (2,3) (1,4)",
    "3 | (1,0) (0,1) (1,1) | (1,-3) (0,-2) (1,-2) (2,-2) (-1,-1) (0,-1) (1,-1) (2,-1) (3,-1) (-2,0) (-1,0) "
    "(0,0) (2,0) (3,0) (4,0) (-3,1) (-2,1) (-1,1) (2,1) (3,1) (4,1) (-2,2) (-1,2) (0,2) (1,2) (2,2) (3,2) "
    "(-1,3) (0,3) (1,3) (2,3) (-1,4) (0,4) (1,4)",
    "4 | (0,0) (0,1) (1,1) | (0,-3) (-1,-2) (0,-2) (1,-2) (-3,-1) (-2,-1) (-1,-1) (0,-1) (1,-1) (2,-1) "
    "(-3,0) "
    "(-2,0) (-1,0) (1,0) (2,0) (3,0) (-3,1) (-2,1) (-1,1) (2,1) (3,1) (4,1) (-2,2) (-1,2) (0,2) (1,2) (2,2) "
    "(3,2) (-1,3) (0,3) (1,3) (2,3) (0,4) (1,4)",
    "5 | (0,0) (2,0) (1,1) | (0,-2) (1,-2) (2,-2) (-1,-1) (0,-1) (1,-1) (2,-1) (3,-1) (-2,0) (-1,0) (1,0) "
    "(3,0) (4,0) (-1,1) (0,1) (2,1) (3,1) (0,2) (2,2)",
    "6 | (1,0) (0,1) (1,2) | (1,-2) (0,-1) (1,-1) (2,-1) (-1,0) (0,0) (2,0) (3,0) (1,1) (2,1) (3,1) (-1,2) "
    "(0,2) (2,2) (3,2) (0,3) (1,3) (2,3) (1,4)",
    "7 | (1,0) (0,1) (2,1) | (0,-1) (2,-1) (-1,0) (0,0) (2,0) (3,0) (-2,1) (-1,1) (1,1) (3,1) (4,1) (-1,2) "
    "(0,2) (1,2) (2,2) (3,2) (0,3) (1,3) (2,3)",
    "8 | (0,0) (1,1) (0,2) | (0,-2) (-1,-1) (0,-1) (1,-1) (-2,0) (-1,0) (1,0) (2,0) (-2,1) (-1,1) (0,1) "
    "(-2,2) (-1,2) (1,2) (2,2) (-1,3) (0,3) (1,3) (0,4)",
    "9 | (0,0) (1,0) (2,1) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (0,1) (1,1) (3,1) (0,2) (1,2) (2,2)",
    "10 | (1,0) (1,1) (0,2) | (0,-1) (1,-1) (-1,0) (0,0) (2,0) (-1,1) (0,1) (2,1) (-1,2) (1,2) (0,3)",
    "11 | (0,0) (1,1) (2,1) | (0,-1) (1,-1) (2,-1) (-1,0) (1,0) (2,0) (3,0) (0,1) (3,1) (1,2) (2,2)",
    "12 | (1,0) (0,1) (0,2) | (1,-1) (0,0) (2,0) (-1,1) (1,1) (2,1) (-1,2) (1,2) (2,2) (0,3) (1,3)",
    "13 | (1,0) (2,0) (0,1) | (1,-1) (2,-1) (0,0) (3,0) (-1,1) (1,1) (2,1) (3,1) (0,2) (1,2) (2,2)",
    "14 | (0,0) (1,1) (1,2) | (0,-1) (-1,0) (1,0) (-1,1) (0,1) (2,1) (-1,2) (0,2) (2,2) (0,3) (1,3)",
    "15 | (2,0) (0,1) (1,1) | (0,-1) (1,-1) (2,-1) (-1,0) (0,0) (1,0) (3,0) (-1,1) (2,1) (0,2) (1,2)",
    "16 | (0,0) (0,1) (1,2) | (0,-1) (1,-1) (-1,0) (1,0) (2,0) (-1,1) (1,1) (2,1) (0,2) (2,2) (1,3)",
    "size 4",
    "1 | (0,0) (1,0) (2,0) (1,1) | (0,-2) (1,-2) (2,-2) (-1,-1) (0,-1) (1,-1) (2,-1) (3,-1) (-2,0) (-1,0) "
    "(3,0) (4,0) (-1,1) (0,1) (2,1) (3,1) (0,2) (2,2)",
    "2 | (1,0) (0,1) (1,1) (1,2) | (1,-2) (0,-1) (1,-1) (2,-1) (-1,0) (0,0) (2,0) (3,0) (2,1) (3,1) (-1,2) "
    "(0,2) (2,2) (3,2) (0,3) (1,3) (2,3) (1,4)",
    "3 | (1,0) (0,1) (1,1) (2,1) | (0,-1) (2,-1) (-1,0) (0,0) (2,0) (3,0) (-2,1) (-1,1) (3,1) (4,1) (-1,2) "
    "(0,2) (1,2) (2,2) (3,2) (0,3) (1,3) (2,3)",
    "4 | (0,0) (0,1) (1,1) (0,2) | (0,-2) (-1,-1) (0,-1) (1,-1) (-2,0) (-1,0) (1,0) (2,0) (-2,1) (-1,1) "
    "(-2,2) (-1,2) (1,2) (2,2) (-1,3) (0,3) (1,3) (0,4)",
    "5 | (0,0) (1,0) (0,1) (1,1) | (0,-3) (1,-3) (-1,-2) (0,-2) (1,-2) (2,-2) (-2,-1) (-1,-1) (0,-1) (1,-1) "
    "(2,-1) (3,-1) (-3,0) (-2,0) (-1,0) (2,0) (3,0) (4,0) (-3,1) (-2,1) (-1,1) (2,1) (3,1) (4,1) (-2,2) "
    "(-1,2) (0,2) (1,2) (2,2) (3,2) (-1,3) (0,3) (1,3) (2,3) (0,4) (1,4)",
    "6 | (0,0) (1,0) (1,1) (2,1) | (0,-1) (1,-1) (2,-1) (-1,0) (2,0) (3,0) (-1,1) (0,1) (3,1) (0,2) (1,2) "
    "(2,2)",
    "7 | (1,0) (0,1) (1,1) (0,2) | (0,-1) (1,-1) (-1,0) (0,0) (2,0) (-1,1) (2,1) (-1,2) (1,2) (2,2) (0,3) "
    "(1,3)",
    "8 | (0,0) (0,1) (1,1) (1,2) | (0,-1) (1,-1) (-1,0) (1,0) (2,0) (-1,1) (2,1) (-1,2) (0,2) (2,2) (0,3) "
    "(1,3)",
    "9 | (1,0) (2,0) (0,1) (1,1) | (0,-1) (1,-1) (2,-1) (-1,0) (0,0) (3,0) (-1,1) (2,1) (3,1) (0,2) (1,2) "
    "(2,2)",
    "10 | (0,0) (1,0) (0,1) (2,1) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (1,1) (3,1) (0,2) (1,2) (2,2)",
    "11 | (0,0) (1,0) (1,1) (0,2) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (0,1) (2,1) (-1,2) (1,2) (0,3)",
    "12 | (0,0) (2,0) (1,1) (2,1) | (0,-1) (1,-1) (2,-1) (-1,0) (1,0) (3,0) (0,1) (3,1) (1,2) (2,2)",
    "13 | (1,0) (0,1) (0,2) (1,2) | (1,-1) (0,0) (2,0) (-1,1) (1,1) (2,1) (-1,2) (2,2) (0,3) (1,3)",
    "14 | (1,0) (2,0) (0,1) (2,1) | (1,-1) (2,-1) (0,0) (3,0) (-1,1) (1,1) (3,1) (0,2) (1,2) (2,2)",
    "15 | (0,0) (1,1) (0,2) (1,2) | (0,-1) (-1,0) (1,0) (-1,1) (0,1) (2,1) (-1,2) (2,2) (0,3) (1,3)",
    "16 | (0,0) (2,0) (0,1) (1,1) | (0,-1) (1,-1) (2,-1) (-1,0) (1,0) (3,0) (-1,1) (2,1) (0,2) (1,2)",
    "17 | (0,0) (1,0) (0,1) (1,2) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (1,1) (2,1) (0,2) (2,2) (1,3)",
    "size 5",
    "1 | (0,0) (1,0) (2,0) (0,1) (1,1) | (0,-1) (1,-1) (2,-1) (-1,0) (3,0) (-1,1) (2,1) (0,2) (1,2)",
    "2 | (0,0) (1,0) (0,1) (1,1) (1,2) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (2,1) (0,2) (2,2) (1,3)",
    "3 | (1,0) (2,0) (0,1) (1,1) (2,1) | (1,-1) (2,-1) (0,0) (3,0) (-1,1) (3,1) (0,2) (1,2) (2,2)",
    "4 | (0,0) (0,1) (1,1) (0,2) (1,2) | (0,-1) (-1,0) (1,0) (-1,1) (2,1) (-1,2) (2,2) (0,3) (1,3)",
    "5 | (0,0) (1,0) (2,0) (1,1) (2,1) | (0,-1) (1,-1) (2,-1) (-1,0) (3,0) (0,1) (3,1) (1,2) (2,2)",
    "6 | (1,0) (0,1) (1,1) (0,2) (1,2) | (1,-1) (0,0) (2,0) (-1,1) (2,1) (-1,2) (2,2) (0,3) (1,3)",
    "7 | (0,0) (1,0) (0,1) (1,1) (2,1) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (3,1) (0,2) (1,2) (2,2)",
    "8 | (0,0) (1,0) (0,1) (1,1) (0,2) | (0,-1) (1,-1) (-1,0) (2,0) (-1,1) (2,1) (-1,2) (1,2) (0,3)",
};

// One pattern in plain numbers, parsed from kExpected or read back from a table, so that both
// sides can be compared with ==. nr counts from 1 within its size.
struct Pattern {
  int size = 0;
  int nr = 0;
  Offsets shape;
  Offsets tests;
};

// Picks out each bracketed pair and passes over whatever stands between, so the text may still
// start with a bar: "| (-1,0) (1,0)" gives {-1,0} and {1,0}. The order is kept, because the stored
// order is part of what is tested.
Offsets parseOffsets(const std::string& text) {
  Offsets out;
  static const std::regex cell(R"(\((-?\d+),(-?\d+)\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), cell); it != std::sregex_iterator(); ++it) {
    out.emplace_back(std::stoi((*it)[1]), std::stoi((*it)[2]));
  }
  return out;
}

std::vector<Pattern> expectedPatterns() {
  std::vector<Pattern> out;
  int size = 0;
  // Neighbouring literals in kExpected without a comma between them form one string, so each turn
  // sees a whole pattern. A size line holds for the patterns after it, up to the next size line.
  for (std::string line : kExpected) {
    if (line.rfind("size ", 0) == 0) {
      size = std::stoi(line.substr(5));
      continue;
    }
    const auto bar1 = line.find('|');
    const auto bar2 = line.find('|', bar1 + 1);
    // stoi stops at the blank before the bar, so "10 | ..." gives 10. The shape runs from the
    // first bar to the second, the tests from there to the end.
    out.push_back({size, std::stoi(line.substr(0, bar1)), parseOffsets(line.substr(bar1, bar2 - bar1)),
                   parseOffsets(line.substr(bar2))});
  }
  return out;
}

// Reads a pattern back through the cursor only.
Pattern readPattern(PatternTable& t, int size, int nr) {
  Pattern p{size, nr, {}, {}};
  // The size goes first, because selectPattern takes its number within the size set last.
  setPatternSize(t, std::uint8_t(size));
  selectPattern(t, std::uint8_t(nr));
  // Shape cells are asked for by number, from 1 to size, in unsigned bytes. Test offsets can be
  // negative, hence the signed pair further down, and they are read until the list ends.
  for (int k = 1; k <= size; ++k) {
    std::uint8_t dx = 0;
    std::uint8_t dy = 0;
    getShapeCell(t, std::uint8_t(k), dx, dy);
    p.shape.emplace_back(dx, dy);
  }
  std::int8_t dx = 0;
  std::int8_t dy = 0;
  while (nextTestCell(t, dx, dy)) p.tests.emplace_back(dx, dy);
  return p;
}

std::vector<std::uint16_t> builtinCopy() {
  auto words = builtinPatternWords();
  return {words.begin(), words.end()};
}

// Whole-table equality, cursor excluded.
void expectSameTable(const PatternTable& a, const PatternTable& b) {
  EXPECT_EQ(a.patternRevision, b.patternRevision);
  EXPECT_EQ(a.patternCount, b.patternCount);
  EXPECT_EQ(a.patternData, b.patternData);
  // Compares the slots up to kMaxPatterns and not just the counted ones, so an entry left behind
  // beyond patternCount shows up as a difference.
  for (int s = kMinPatternSize; s <= kMaxPatternSize; ++s) {
    for (int nr = 1; nr <= kMaxPatterns; ++nr) {
      EXPECT_EQ(a.patternIndex[s][nr].shapeStart, b.patternIndex[s][nr].shapeStart);
      EXPECT_EQ(a.patternIndex[s][nr].testStart, b.patternIndex[s][nr].testStart);
    }
  }
}

// A record: the shape word and ten row words.
std::vector<std::uint16_t> record(std::uint16_t shape, std::vector<std::uint16_t> rows = {}) {
  // Rows that are not given become 0, so a record has 11 words whatever the caller passes:
  // record(0x0003) is 0x0003 and ten zeros.
  rows.resize(10, 0);
  std::vector<std::uint16_t> out{shape};
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

std::vector<std::uint16_t> join(std::initializer_list<std::vector<std::uint16_t>> parts) {
  std::vector<std::uint16_t> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Every counted pattern must lie inside the data with its test list closed before the end.
void expectIndexInBounds(const PatternTable& t) {
  for (int s = kMinPatternSize; s <= kMaxPatternSize; ++s) {
    // ASSERT in a helper leaves the helper, not the calling test. It is needed here because the
    // lines after it index the table with the values just checked.
    ASSERT_LE(t.patternCount[s], kMaxPatterns);
    for (int nr = 1; nr <= t.patternCount[s]; ++nr) {
      const PatternEntry& e = t.patternIndex[s][nr];
      // Data positions start at 1. The shape bytes come first and the test list follows at once: a
      // pattern of size 3 at position 20 has its tests from 23.
      ASSERT_GE(e.shapeStart, 1);
      ASSERT_EQ(e.testStart, e.shapeStart + s);
      int pos = e.testStart;
      while (pos <= kPatternDataSize && t.patternData[pos] != 0) ++pos;
      ASSERT_LE(pos, kPatternDataSize) << "test list of " << s << "." << nr << " runs off the data";
    }
  }
}

// Word 0 is the revision. A marker is 0xFFF0 plus a size, followed by records of 11 words: between
// 1 and 46 lie 44 words for 4 patterns, between 46 and 223 lie 176 for 16, then 187 for 17 and 88
// for 8. A marker with size 0 ends the stream.
TEST(BuiltinPatterns, StreamLayout) {
  auto words = builtinPatternWords();
  ASSERT_EQ(words.size(), 552u);
  EXPECT_EQ(words[0], 2);
  std::vector<std::size_t> markers;
  for (std::size_t p = 1; p < words.size(); ++p) {
    // Tests the upper twelve bits. The exact list of positions also shows that no shape or row
    // word of the stream looks like a marker.
    if ((words[p] & 0xFFF0) == 0xFFF0) markers.push_back(p);
  }
  EXPECT_EQ(markers, (std::vector<std::size_t>{1, 46, 223, 411, 500}));
  EXPECT_EQ(words[1], 0xFFF2);
  EXPECT_EQ(words[46], 0xFFF3);
  EXPECT_EQ(words[223], 0xFFF4);
  EXPECT_EQ(words[411], 0xFFF5);
  EXPECT_EQ(words[500], 0xFFF0);
  EXPECT_TRUE(std::all_of(words.begin() + 501, words.end(), [](std::uint16_t w) { return w == 0; }));
}

TEST(BuiltinPatterns, DecodesToTheTableInStoredOrder) {
  PatternTable t;
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  EXPECT_EQ(t.patternRevision, 2);
  EXPECT_EQ(t.patternCount[2], 4);
  EXPECT_EQ(t.patternCount[3], 16);
  EXPECT_EQ(t.patternCount[4], 17);
  EXPECT_EQ(t.patternCount[5], 8);

  const auto expected = expectedPatterns();
  // 4 + 16 + 17 + 8 patterns: checks the parsing of kExpected before the table is measured against
  // it.
  ASSERT_EQ(expected.size(), 45u);
  for (const Pattern& want : expected) {
    const Pattern got = readPattern(t, want.size, want.nr);
    EXPECT_EQ(got.shape, want.shape) << "shape of " << want.size << "." << want.nr;
    EXPECT_EQ(got.tests, want.tests) << "tests of " << want.size << "." << want.nr;
  }

  // Patterns lie back to back from byte 1; the last one closes at byte 829 and nothing follows.
  int next = 1;
  for (int s = 2; s <= 5; ++s) {
    for (int nr = 1; nr <= t.patternCount[s]; ++nr) {
      // Pattern 2.1 takes bytes 1 and 2 for its shape, 3 to 6 for its four test cells and 7 for
      // the closing 0, so 2.2 must begin at 8.
      EXPECT_EQ(t.patternIndex[s][nr].shapeStart, next);
      next = t.patternIndex[s][nr].testStart;
      while (t.patternData[next] != 0) ++next;
      ++next;
    }
  }
  EXPECT_EQ(next - 1, 829);
  EXPECT_TRUE(std::all_of(t.patternData.begin() + 830, t.patternData.end(), [](auto b) { return b == 0; }));
}

TEST(BuiltinPatterns, EveryPatternKeepsTheShapeRules) {
  PatternTable t;
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  expectIndexInBounds(t);
  for (int s = 2; s <= 5; ++s) {
    for (int nr = 1; nr <= t.patternCount[s]; ++nr) {
      SCOPED_TRACE(std::to_string(s) + "." + std::to_string(nr));
      const Pattern p = readPattern(t, s, nr);
      const std::set<Offset> shape(p.shape.begin(), p.shape.end());
      const std::set<Offset> tests(p.tests.begin(), p.tests.end());
      // A set drops repeats, so equal sizes prove that no offset is listed twice.
      EXPECT_EQ(shape.size(), std::size_t(s));
      EXPECT_EQ(tests.size(), p.tests.size());
      // A cell in column 0 and one in row 0 mean that the shape sits against the left and top of
      // its frame, so the same shape cannot also be stored shifted.
      EXPECT_TRUE(std::any_of(shape.begin(), shape.end(), [](Offset o) { return o.first == 0; }));
      EXPECT_TRUE(std::any_of(shape.begin(), shape.end(), [](Offset o) { return o.second == 0; }));
      for (Offset o : shape) {
        // The shape word has four columns to a row: bit 0 is (0,0), bit 1 is (1,0) and bit 4 is
        // (0,1). That gives the limit of 3 for the first offset.
        EXPECT_TRUE(o.first >= 0 && o.first <= 3 && o.second >= 0 && o.second <= 2);
        EXPECT_EQ(tests.count(o), 0u) << "test cell on shape cell (" << o.first << "," << o.second << ")";
      }
      // The test area is ten by ten with the shape's origin at column 3, row 3, so offsets run
      // from -3 to 6.
      for (Offset o : tests) EXPECT_TRUE(o.first >= -3 && o.first <= 6 && o.second >= -3 && o.second <= 6);
    }
  }
}

TEST(BuiltinPatterns, WordsAfterTheEndMarkerAreNeverRead) {
  PatternTable plain;
  ASSERT_TRUE(loadPatterns(plain, builtinPatternWords()));

  auto noisy = builtinCopy();
  // The noise consists of markers for sizes 2, 3 and 4, which a loader that read on would take for
  // new sections.
  for (std::size_t p = 501; p < noisy.size(); ++p) noisy[p] = std::uint16_t(0xFFF2 + p % 3);
  PatternTable t;
  EXPECT_TRUE(loadPatterns(t, noisy));
  expectSameTable(t, plain);

  auto cut = builtinCopy();
  // Keeps words 0 to 500, so the end marker is the last word and the load still succeeds.
  cut.resize(501);
  EXPECT_TRUE(loadPatterns(t, cut));
  expectSameTable(t, plain);
}

// A row has ten columns in bits 0 to 9, and 0xFC00 sets the six bits above them. The loader has to
// ignore these, or the rows would yield test cells beyond column 9.
TEST(BuiltinPatterns, HighBitsOfRowWordsAddNothing) {
  PatternTable plain;
  ASSERT_TRUE(loadPatterns(plain, builtinPatternWords()));
  auto words = builtinCopy();
  // Rows of pattern 2.1 are words 3..12 and of pattern 5.8 words 490..499.
  for (std::size_t p : {3u, 6u, 12u, 490u, 499u}) words[p] |= 0xFC00;
  PatternTable t;
  EXPECT_TRUE(loadPatterns(t, words));
  expectSameTable(t, plain);
}

// Pattern 2.3 has two test cells, so the third call meets the closing 0 and returns false. testPos
// then lies outside this list, so reading the cells again calls for restartTestCells first.
TEST(PatternCursor, EndOfTestListAndRestart) {
  PatternTable t;
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  setPatternSize(t, 2);
  EXPECT_EQ(patternsOfSize(t), 4);
  selectPattern(t, 3);
  EXPECT_EQ(t.patternNr, 3);
  const std::uint16_t start = t.testPos;
  std::int8_t dx = 0;
  std::int8_t dy = 0;
  ASSERT_TRUE(nextTestCell(t, dx, dy));
  EXPECT_EQ(std::make_pair(int(dx), int(dy)), Offset(1, 0));
  ASSERT_TRUE(nextTestCell(t, dx, dy));
  EXPECT_EQ(std::make_pair(int(dx), int(dy)), Offset(0, 1));

  // 7 lies outside the range of test offsets, so a write at the end of the list would be noticed.
  dx = 7;
  dy = 7;
  EXPECT_FALSE(nextTestCell(t, dx, dy));
  EXPECT_EQ(dx, 7);  // untouched at the end
  EXPECT_EQ(dy, 7);
  EXPECT_EQ(t.testPos, start + 3);  // stepped past the closing 0

  restartTestCells(t);
  EXPECT_EQ(t.testPos, start);
  ASSERT_TRUE(nextTestCell(t, dx, dy));
  EXPECT_EQ(std::make_pair(int(dx), int(dy)), Offset(1, 0));
}

// 2.5 and 5.9 lie one past the counts of 4 and 8, 2.0 lies below the first number, and sizes 0, 1,
// 6 and 255 have no patterns. Each selection must behave like an empty pattern.
TEST(PatternCursor, OutOfRangeSelectionsReadNothing) {
  PatternTable t;
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  struct Case {
    std::uint8_t size;
    std::uint8_t nr;
  };
  for (Case c : {Case{2, 0}, Case{2, 5}, Case{5, 9}, Case{1, 1}, Case{6, 1}, Case{0, 1}, Case{255, 255}}) {
    SCOPED_TRACE(std::to_string(c.size) + "." + std::to_string(c.nr));
    setPatternSize(t, c.size);
    if (c.size < 2 || c.size > 5) {
      EXPECT_EQ(patternsOfSize(t), 0);
    }
    selectPattern(t, c.nr);
    std::int8_t dx = 0;
    std::int8_t dy = 0;
    EXPECT_FALSE(nextTestCell(t, dx, dy));
    // Asked again because a first failure must not leave the cursor where a second call finds
    // data.
    EXPECT_FALSE(nextTestCell(t, dx, dy));
    restartTestCells(t);
    EXPECT_FALSE(nextTestCell(t, dx, dy));
    // Goes one past either end of the cell numbers 1 to 5. Starting from 9 shows that getShapeCell
    // writes 0 for a selection without a pattern, whereas nextTestCell leaves its arguments alone
    // at the end of a list.
    for (int k = 0; k <= 6; ++k) {
      std::uint8_t sx = 9;
      std::uint8_t sy = 9;
      getShapeCell(t, std::uint8_t(k), sx, sy);
      EXPECT_EQ(sx, 0);
      EXPECT_EQ(sy, 0);
    }
  }
}

// 0x0010 is bit 4, and taking 3 from column and row gives (1,0). The loader lists the cell
// although the shape covers it; keeping the two apart is a property of the built-in words. The
// false result still leaves the revision and the decoded pattern in the table.
TEST(PatternStream, ShapeAndTestOffsetsShareOneFrame) {
  // Shape (0,0) (1,0); test area column 4, row 3 is offset (1,0), the second shape cell.
  const auto words = join({{7, 0xFFF2}, record(0x0003, {0, 0, 0, 0x0010}), {0xFFF0}});
  PatternTable t;
  EXPECT_FALSE(loadPatterns(t, words));  // sizes 3 to 5 have no pattern
  EXPECT_EQ(t.patternRevision, 7);
  const Pattern p = readPattern(t, 2, 1);
  EXPECT_EQ(p.shape, (Offsets{{0, 0}, {1, 0}}));
  EXPECT_EQ(p.tests, (Offsets{{1, 0}}));
}

// Row 0 has bits 0 and 1: bit 0 is the corner and is left out, bit 1 becomes (1 - 3, 0 - 3) =
// (-2,-3). Bit 0 of row 2 becomes (-3,-1).
TEST(PatternStream, TestAreaCornerCannotCutAList) {
  // Position (0, 0) packs to the list end; the cells after it must still be listed.
  const auto words = join({{1, 0xFFF2}, record(0x0003, {0x0003, 0, 0x0001}), {0xFFF0}});
  PatternTable t;
  loadPatterns(t, words);
  EXPECT_EQ(readPattern(t, 2, 1).tests, (Offsets{{-2, -3}, {-3, -1}}));
}

// The second 0xFFF2 goes on counting where the first stopped, so its record becomes 2.2 although a
// pattern of size 3 lies between the two in the data. Bit 3 in row 1 gives the test cell (0,-2); a
// record without rows has an empty test list.
TEST(PatternStream, SizeNamedTwiceKeepsNumberingAndIndexTogether) {
  const auto words = join({{1, 0xFFF2},
                           record(0x0003, {0, 0x0001 << 3}),
                           {0xFFF3},
                           record(0x0013),
                           {0xFFF2},
                           record(0x0011),
                           {0xFFF4},
                           record(0x0033),
                           {0xFFF5},
                           record(0x0037),
                           {0xFFF0}});
  PatternTable t;
  EXPECT_TRUE(loadPatterns(t, words));
  EXPECT_EQ(t.patternCount[2], 2);
  EXPECT_EQ(readPattern(t, 2, 1).shape, (Offsets{{0, 0}, {1, 0}}));
  EXPECT_EQ(readPattern(t, 2, 1).tests, (Offsets{{0, -2}}));
  EXPECT_EQ(readPattern(t, 2, 2).shape, (Offsets{{0, 0}, {0, 1}}));
  EXPECT_TRUE(readPattern(t, 2, 2).tests.empty());
  expectIndexInBounds(t);
}

// Loading stops at the first thing it cannot take and returns false, but the complete patterns
// before that point stay in the table and stay counted.
TEST(PatternStream, StreamsThatDoNotFitStopSafely) {
  const std::vector<std::uint16_t> full(10, 0x03FF);  // every test-area cell but the corner
  std::vector<std::uint16_t> manyPatterns = {1, 0xFFF2};
  for (int i = 0; i < 70; ++i) {
    const auto r = record(0x0003);
    manyPatterns.insert(manyPatterns.end(), r.begin(), r.end());
  }
  auto noEnd = builtinCopy();
  // Drops word 500, the end marker. All 45 patterns are still decoded, yet the load counts as
  // failed.
  noEnd.resize(500);
  std::vector<std::uint16_t> manyBytes = {1};
  // A full record takes its shape bytes, 99 test bytes and a closing 0, so one round of sizes 2 to
  // 5 takes 102 + 103 + 104 + 105 = 414. Four rounds use 1656 bytes; sizes 2 to 4 of the fifth
  // bring that to 1965, and size 5 would need 2070. Hence the counts 5, 5, 5 and 4.
  for (int i = 0; i < 30; ++i) {
    manyBytes.push_back(std::uint16_t(0xFFF2 + i % 4));
    const auto r = record(i % 4 == 0 ? 0x0003 : i % 4 == 1 ? 0x0013 : i % 4 == 2 ? 0x0033 : 0x0037, full);
    manyBytes.insert(manyBytes.end(), r.begin(), r.end());
  }
  manyBytes.push_back(0xFFF0);

  struct Case {
    const char* name;
    std::vector<std::uint16_t> words;
    std::array<int, 4> counts;  // sizes 2..5 after the stop
  };
  const std::vector<Case> cases = {
      {"empty", {}, {0, 0, 0, 0}},
      {"revision only", {2}, {0, 0, 0, 0}},
      {"record before any size", join({{2}, record(0x0003), {0xFFF0}}), {0, 0, 0, 0}},
      {"size 1", join({{2, 0xFFF1}, record(0x0001), {0xFFF0}}), {0, 0, 0, 0}},
      {"size 6", join({{2, 0xFFF2}, record(0x0003), {0xFFF6}, record(0x003F), {0xFFF0}}), {1, 0, 0, 0}},
      {"size 15", join({{2, 0xFFFF}, record(0x7FFF), {0xFFF0}}), {0, 0, 0, 0}},
      {"too few shape cells", join({{2, 0xFFF3}, record(0x0003), {0xFFF0}}), {0, 0, 0, 0}},
      {"too many shape cells", join({{2, 0xFFF2}, record(0x0007), {0xFFF0}}), {0, 0, 0, 0}},
      {"cut inside a record", join({{2, 0xFFF2}, record(0x0003), {0x0003, 0, 0}}), {1, 0, 0, 0}},
      {"no end marker", noEnd, {4, 16, 17, 8}},
      {"65th pattern of a size", manyPatterns, {64, 0, 0, 0}},
      {"more than 2000 data bytes", manyBytes, {5, 5, 5, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PatternTable t;
    EXPECT_FALSE(loadPatterns(t, c.words));
    for (int s = 2; s <= 5; ++s) EXPECT_EQ(t.patternCount[s], c.counts[s - 2]) << "size " << s;
    expectIndexInBounds(t);
  }
}

TEST(PatternStream, RandomStreamsStayInsideTheTable) {
  // The seed is fixed, so a failing round comes back on the next run.
  std::mt19937 rng(20240611);
  // Evenly random words would be a marker 16 times in 65536 and would seldom open a section.
  // Drawing a third of the words from this list gets far more streams into the decoding of
  // records.
  const std::uint16_t favourites[] = {0xFFF0, 0xFFF2, 0xFFF3, 0xFFF4, 0xFFF5, 0xFFF9, 0x0003, 0x03FF, 0xFFFF};
  for (int round = 0; round < 2000; ++round) {
    std::vector<std::uint16_t> words(rng() % 700);
    for (auto& w : words) {
      w = rng() % 3 == 0 ? favourites[rng() % std::size(favourites)] : std::uint16_t(rng());
    }
    PatternTable t;
    loadPatterns(t, words);
    expectIndexInBounds(t);
    for (int s = 2; s <= 5; ++s) {
      // Numbers 0 and count + 1 lie just outside on either side. The patterns read are thrown
      // away: what counts is that each read comes to an end.
      for (int nr = 0; nr <= t.patternCount[s] + 1; ++nr) readPattern(t, s, nr);
    }
  }
}

// Each load has to clear the old counts and data. Adding to them would give 32 patterns of size 3
// after the second load, and the small stream would leave the earlier patterns of that size
// standing.
TEST(PatternStream, LoadingAgainStartsFromAnEmptyTable) {
  PatternTable t;
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  ASSERT_TRUE(loadPatterns(t, builtinPatternWords()));
  EXPECT_EQ(t.patternCount[3], 16);
  const auto small = join({{5, 0xFFF2}, record(0x0003), {0xFFF0}});
  loadPatterns(t, small);
  EXPECT_EQ(t.patternRevision, 5);
  EXPECT_EQ(t.patternCount[2], 1);
  EXPECT_EQ(t.patternCount[3], 0);
}

}  // namespace
}  // namespace murvel

// Puzzle codes: the same puzzle gives the same code and back, every single typo is found and placed,
// and nothing but a whole puzzle is ever read.
#include "files/puzzle_code.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "board_pictures.h"
#include "files/puzzle_file.h"
#include "text_test_support.h"

namespace fs = std::filesystem;

namespace murvel {
namespace {

using test::digitsPicture;
using test::groupsPicture;

// EXPECT is used because ASSERT cannot stand in a function that returns a value. After a failed
// open the caller goes on with whatever board it gets.
Board example(const std::string& name) {
  Board b;
  std::uint8_t mode = 0;
  EXPECT_EQ(openPuzzlePath(fs::path(MURVEL_EXAMPLES) / name, b, mode), opLoaded) << name;
  return b;
}

// Drops the dashes but keeps the prefix, so the first three characters are MV1 and substr(3) gives
// what follows them.
std::string payloadChars(const std::string& code) {
  std::string s;
  for (const char ch : code)
    if (ch != '-') s += ch;
  return s;
}

void expectSamePuzzle(const Board& a, const Board& b) {
  EXPECT_EQ(a.hCount, b.hCount);
  EXPECT_EQ(a.vCount, b.vCount);
  EXPECT_EQ(groupsPicture(a), groupsPicture(b));
  EXPECT_EQ(digitsPicture(a), digitsPicture(b));
  for (int c = 1; c <= a.cellCount(); ++c) {
    EXPECT_EQ(a.cells[c].lines, b.cells[c].lines) << "cell " << c;
    EXPECT_EQ(a.cells[c].options, b.cells[c].options) << "cell " << c;
  }
}

TEST(PuzzleCode, EveryExampleComesBackAsItWasAndCodesAgainTheSame) {
  for (const auto& entry : fs::directory_iterator(MURVEL_EXAMPLES)) {
    SCOPED_TRACE(entry.path().filename().string());
    const Board b = example(entry.path().filename().string());
    const std::string code = puzzleCode(b);
    // A search from the back that may start no later than position 0 is a test for the beginning
    // of the text.
    ASSERT_EQ(code.rfind("MV1-", 0), 0u) << code;
    Board back;
    const CodeResult r = readPuzzleCode(code, back);
    ASSERT_TRUE(r.ok) << r.message;
    expectSamePuzzle(b, back);
    // Coding the board read back shows that it holds all that the code is made from.
    EXPECT_EQ(puzzleCode(back), code);
  }
}

// Odd cuts too: single cells, long strips, boards of 4 by 15, many groups.
TEST(PuzzleCode, RandomBoardsOfEverySizeComeBack) {
  // The fixed seed gives the same boards on each run with the same standard library, so a failure
  // can be repeated.
  std::mt19937 rng(7);
  int tried = 0;
  for (int round = 0; round < 60; ++round) {
    const int h = std::uniform_int_distribution<int>(kMinSide, kMaxSide)(rng);
    const int v = std::uniform_int_distribution<int>(kMinSide, kMaxSide)(rng);
    Board b;
    b.hCount = std::uint8_t(h);
    b.vCount = std::uint8_t(v);
    test::drawAreas(b, test::randomAreas(rng, h, v, std::uniform_int_distribution<int>(2, 5)(rng)));
    // Areas that do not form valid groups are skipped, and tried counts the boards that remain.
    // The check after the loop keeps the test from passing with hardly a board tested.
    if (!formGroups(b).ok) continue;
    ++tried;
    test::scatterDigits(rng, b, csGiven, std::uniform_int_distribution<int>(1, 6)(rng));
    SCOPED_TRACE(std::to_string(h) + "x" + std::to_string(v) + "\n" + groupsPicture(b) + digitsPicture(b));
    const std::string code = puzzleCode(b);
    Board back;
    const CodeResult r = readPuzzleCode(code, back);
    ASSERT_TRUE(r.ok) << code << ": " << r.message;
    expectSamePuzzle(b, back);
    EXPECT_EQ(puzzleCode(back), code);
  }
  EXPECT_GT(tried, 30);
}

// The format is fixed: a code written today opens in every later version as the same puzzle.
TEST(PuzzleCode, ACodeNamesOnePuzzleEverywhere) {
  const Board b = example("murx_6x6_L3_1.murv");
  // The round trips above would still pass if writer and reader changed together; this fixed text
  // would not.
  EXPECT_EQ(puzzleCode(b), "MV1-ZVC3F-20B8K-CR9R6-EFA84-A1");
}

TEST(PuzzleCode, OnlySizeGroupsAndGivensCount) {
  Board b = example("murx_9x9_L3_1.murv");
  const std::string code = puzzleCode(b);
  // Entered digits, struck options, marks and a stray line inside nothing change the code.
  for (int c = 1; c <= b.cellCount(); ++c) {
    // The cell must have an option left, because lowestOption picks the digit from them. It is
    // placed as csEntered, so it is no given and must stay out of the code.
    if (b.cells[c].digit == 0 && b.cells[c].options != 0) {
      placeDigit(b, std::uint8_t(c), lowestOption(b.cells[c].options), csEntered);
      break;
    }
  }
  b.cells[40].mark = 1;
  EXPECT_EQ(puzzleCode(b), code);
  // A board still being drawn has no code.
  Board drawing;
  // The lines are reset but formGroups is not called, so there are no groups to code.
  drawing.hCount = drawing.vCount = 6;
  resetLines(drawing);
  EXPECT_EQ(puzzleCode(drawing), "");
}

TEST(PuzzleCode, CaseDashesSpacesAndLookAlikesDoNotMatter) {
  const Board b = example("murx_9x9_L3_1.murv");
  const std::string code = puzzleCode(b);
  std::string loose;
  for (const char ch : payloadChars(code)) {
    loose += char(std::tolower(static_cast<unsigned char>(ch)));
    // The added space counts in the size too, so the first space comes after three characters and
    // the following ones after every two: sizes 3, 6, 9.
    if (loose.size() % 3 == 0) loose += ' ';
  }
  std::string lookAlikes = code;
  for (char& ch : lookAlikes) {
    // The 1 of the prefix, at index 2, is left as it is; the look-alikes are tried in the rest of
    // the code.
    if (ch == '0')
      ch = 'O';
    else if (ch == '1' && &ch != &lookAlikes[2])
      ch = 'l';
  }
  for (const std::string& text : {"  " + loose + "\n", lookAlikes}) {
    SCOPED_TRACE(text);
    Board back;
    const CodeResult r = readPuzzleCode(text, back);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(puzzleCode(back), code);
  }
}

// Every character of a code changed to every other one: found, its place named, never another puzzle.
TEST(PuzzleCode, EverySingleTypoIsFoundAndPlaced) {
  for (const char* file : {"murx_9x9_L4_1.murv", "murx_15x15_L5_1.murv"}) {
    const std::string code = puzzleCode(example(file));
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    // Index 4 is the first character after MV1- and dashes are skipped. The alphabet has 32
    // characters, without I, L, O and U.
    for (std::size_t i = 4; i < code.size(); ++i) {
      if (code[i] == '-') continue;
      for (const char other : alphabet) {
        if (other == code[i]) continue;
        std::string typo = code;
        typo[i] = other;
        // The typo is read into a board that already holds a puzzle, so a partly stored result
        // would be seen.
        Board b = example("murx_6x6_L1_1.murv");
        const Board before = b;
        const CodeResult r = readPuzzleCode(typo, b);
        ASSERT_FALSE(r.ok) << typo;
        // Positions count from 1 and include the prefix and dashes: a typo at index 4 is reported
        // as 5.
        ASSERT_EQ(r.position, int(i) + 1) << typo;
        EXPECT_EQ(r.message, "code klopt niet: teken " + std::to_string(i + 1));
        ASSERT_EQ(groupsPicture(b) + digitsPicture(b), groupsPicture(before) + digitsPicture(before));
      }
    }
  }
}

TEST(PuzzleCode, WhatIsNoCodeIsRefusedWithItsReason) {
  const std::string code = puzzleCode(example("murx_9x9_L2_1.murv"));
  const std::string chars = payloadChars(code);
  std::string swapped = chars;
  std::swap(swapped[10], swapped[11]);
  // Swapping two equal characters changes nothing, so then the next pair is swapped instead.
  if (swapped == chars) std::swap(swapped[12], swapped[13]);
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "geen puzzelcode: begint niet met MV1-"},
      {"9x9", "geen puzzelcode: begint niet met MV1-"},
      {"MV2-" + chars.substr(3), "puzzelcode van een nieuwere versie"},
      {"MV1-", "code klopt niet: te kort"},
      {"MV1-ABCD", "code klopt niet: te kort"},
      {code.substr(0, 6) + "U" + code.substr(7), "code klopt niet: teken 7"},
      {code.substr(0, 8) + "é" + code.substr(9), "code klopt niet: teken 9"},
      {swapped, "code klopt niet"},
      {code.substr(0, code.size() - 1), "code klopt niet"},
      {"MV1-0" + code.substr(4), "code klopt niet"},  // a leading zero: the number is the same
      {"MV1-" + std::string(1 << 20, '7'), "code klopt niet: te lang"},  // refused at once, not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Board b;
    const CodeResult r = readPuzzleCode(c.text, b);
    EXPECT_FALSE(r.ok);
    // The message is compared as a beginning, so a plain "code klopt niet" also accepts a message
    // that goes on with more detail.
    EXPECT_EQ(r.message.rfind(c.message, 0), 0u) << r.message;
    EXPECT_EQ(b.groupCount, 0) << "nothing read";
  }
  // This looks at the beginning alone: a text far too short to be read as a puzzle still looks
  // like a code.
  EXPECT_TRUE(looksLikePuzzleCode(" mv1-abc"));
  EXPECT_FALSE(looksLikePuzzleCode("9x9\n"));
  EXPECT_FALSE(looksLikePuzzleCode("MV"));
}

// Short enough to read out: the lengths a person meets, kept from growing unnoticed.
TEST(PuzzleCode, CodesStayShort) {
  struct Case {
    const char* file;
    std::size_t most;
  };
  for (const Case& c :
       {Case{"murx_6x6_L3_1.murv", 40}, Case{"murx_9x9_L3_1.murv", 60}, Case{"murx_15x15_L3_1.murv", 150}}) {
    // The printed count leaves out the dashes, the limit includes them. The 6x6 code fixed above
    // prints as 25 but is checked as 30 against 40.
    const std::string code = puzzleCode(example(c.file));
    std::cout << c.file << ": " << payloadChars(code).size() << " characters, " << code << "\n";
    EXPECT_LE(code.size(), c.most) << code;
  }
}

}  // namespace
}  // namespace murvel

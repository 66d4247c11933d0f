// The text format: round trips on random boards, what reading forgives, and what it refuses and says.
#include "files/puzzle_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <tuple>

#include "text_test_support.h"

namespace murvel {
namespace {

// Everything the text carries, cell by cell; options are what the digits leave.
void expectSameBoard(const Board& want, const Board& got) {
  ASSERT_EQ(want.hCount, got.hCount);
  ASSERT_EQ(want.vCount, got.vCount);
  ASSERT_EQ(want.groupCount, got.groupCount);
  for (int c = 1; c <= want.cellCount(); ++c) {
    SCOPED_TRACE("cell " + std::to_string(c));
    const TCell& w = want.cells[std::size_t(c)];
    const TCell& g = got.cells[std::size_t(c)];
    EXPECT_EQ(w.group, g.group);
    EXPECT_EQ(w.lines, g.lines);
    EXPECT_EQ(w.digit, g.digit);
    EXPECT_EQ(w.status, g.status);
    EXPECT_EQ(w.options, g.options);
    EXPECT_EQ(g.mark, 0);
  }
  for (int g = 1; g <= want.groupCount; ++g) {
    EXPECT_EQ(want.groupSize[std::size_t(g)], got.groupSize[std::size_t(g)]);
    for (int k = 1; k <= kMaxGroupSize; ++k)
      EXPECT_EQ(want.groupCell[std::size_t(k)][std::size_t(g)],
                got.groupCell[std::size_t(k)][std::size_t(g)]);
  }
}

// A board in the given mode as the window would hold it: lines along the groups, digits the rules allowed.
Board randomBoard(std::mt19937& rng, std::uint8_t mode) {
  for (;;) {
    Board b;
    // Solved boards come from a search that is quick only on smaller boards; the strip boards cover 15 x 15.
    const int largest = mode == mdSolved ? 9 : kMaxSide;
    b.hCount = std::uint8_t(std::uniform_int_distribution<int>(kMinSide, largest)(rng));
    b.vCount = std::uint8_t(std::uniform_int_distribution<int>(kMinSide, largest)(rng));
    // While drawing, areas of any size and number are allowed.
    test::drawAreas(b, test::randomAreas(rng, b.hCount, b.vCount, mode == mdLines ? 9 : 5));
    if (mode == mdLines) return b;
    if (buildGroups(b) != 0) continue;
    setGroupMasks(b);
    if (mode == mdSolved) {
      int budget = 4000;
      if (!test::fillAll(rng, b, budget)) continue;
      // Some of the solution counts as the puzzle's own digits.
      for (int c = 1; c <= b.cellCount(); ++c)
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) b.cells[std::size_t(c)].status = csGiven;
      return b;
    }
    test::scatterDigits(rng, b, csGiven, 4);
    if (mode == mdSearch) test::scatterDigits(rng, b, csEntered, 3);
    return b;
  }
}

TEST(PuzzleText, ExportThenImportGivesTheSameBoardInEveryMode) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 400; ++round) {
    const auto mode = std::uint8_t(round % 4);
    const Board b = randomBoard(rng, mode);
    const std::string text = writePuzzleText(b, mode);
    SCOPED_TRACE("round " + std::to_string(round) + "\n" + text);
    Board got;
    std::uint8_t gotMode = 99;
    const TextResult r = readPuzzleText(text, got, gotMode);
    ASSERT_TRUE(r.ok) << describeTextResult(r);
    EXPECT_EQ(gotMode, mode);
    expectSameBoard(b, got);
    EXPECT_EQ(writePuzzleText(got, gotMode), text);
  }
}

TEST(PuzzleText, StripBoardsRoundTripSolvedAndWithEnteredDigits) {
  for (const auto& [columns, rows, status, mode] :
       {std::tuple{15, 15, csEntered, mdSolved}, std::tuple{5, 4, csGiven, mdDigits},
        std::tuple{10, 7, csEntered, mdSearch}}) {
    const Board b = test::stripBoard(columns, rows, status);
    Board got;
    std::uint8_t gotMode = 99;
    const TextResult r = readPuzzleText(writePuzzleText(b, mode), got, gotMode);
    ASSERT_TRUE(r.ok) << describeTextResult(r);
    EXPECT_EQ(gotMode, mode);
    expectSameBoard(b, got);
  }
}

TEST(PuzzleText, WritesSizeModeLabelsAndDigits) {
  Board b;
  b.hCount = 4;
  b.vCount = 4;
  test::drawAreas(b, {0, 0, 1, 1,  //
                      2, 0, 1, 3,  //
                      2, 2, 3, 3,  //
                      4, 4, 5, 5});
  ASSERT_EQ(buildGroups(b), 0);
  setGroupMasks(b);
  placeDigit(b, 1, 1, csGiven);
  placeDigit(b, 7, 2, csEntered);
  // Corners count as touching: the bottom-left group meets 'D' only at a corner and is not called 'D'.
  EXPECT_EQ(writePuzzleText(b, mdSearch),
            "4x4 search\n"
            "A  A  B  B\n"
            "C  A  B  D\n"
            "C  C  D  D\n"
            "A  A  B  B\n"
            "\n"
            "1  .  .  .\n"
            ".  .  2* .\n"
            ".  .  .  .\n"
            ".  .  .  .\n");
  EXPECT_EQ(writePuzzleText(b, mdLines),
            "4x4 lines\n"
            "A A B B\n"
            "C A B D\n"
            "C C D D\n"
            "A A B B\n");
}

// The same 5x4 puzzle written in every way reading forgives.
TEST(PuzzleText, ReadingForgivesLayoutCaseCommentsAndEmptyMarks) {
  const char* canonical =
      "5x4 digits\n"
      "A A B B C\n"
      "A D B C C\n"
      "D D E E C\n"
      "D F F E E\n"
      "\n"
      "1 . . 2 .\n"
      ". . . . .\n"
      ". . . . .\n"
      ". . . . .\n";
  Board want;
  std::uint8_t wantMode = 0;
  ASSERT_TRUE(readPuzzleText(canonical, want, wantMode).ok);
  ASSERT_EQ(wantMode, mdDigits);
  ASSERT_EQ(want.groupCount, 6);

  const char* variants[] = {
      // no blanks, CRLF, trailing blanks, comments, blank lines, lower case
      "# from a magazine\r\n5x4\r\n\r\naabbc  \r\nadbcc\r\nddeec\r\ndffee # last "
      "row\r\n\r\n1..2.\r\n.....\r\n"
      ".....\r\n.....\r\n",
      // '-' and '0' for empty, digits without blanks, the size with blanks and a capital X and a mode in
      // capitals
      "  5 X 4   DIGITS\nA A B B C\nA D B C C\nD D E E C\nD F F E E\n1-02-\n00000\n-----\n0.-0.\n",
      // the multiplication sign, words as labels, a byte order mark
      "\xEF\xBB\xBF"
      "5\xC3\x97"
      "4\nnorth north east east c\nnorth d east c c\nd d e e c\nd f f e e\n1 . . 2 .\n. . . . .\n. . . . .\n"
      ". . . . .",
  };
  for (const char* text : variants) {
    SCOPED_TRACE(text);
    Board got;
    std::uint8_t mode = 99;
    const TextResult r = readPuzzleText(text, got, mode);
    ASSERT_TRUE(r.ok) << describeTextResult(r);
    EXPECT_EQ(mode, mdDigits);
    expectSameBoard(want, got);
  }
}

TEST(PuzzleText, ALabelUsedAgainForGroupsThatDoNotTouchMakesSeparateGroups) {
  Board b;
  std::uint8_t mode = 0;
  // Two letters only, as printed puzzles do: the connected areas are the groups.
  const TextResult r = readPuzzleText(
      "4x4\n"
      "AABB\n"
      "BBAA\n"
      "AABB\n"
      "BBAA\n",
      b, mode);
  ASSERT_TRUE(r.ok) << describeTextResult(r);
  EXPECT_EQ(b.groupCount, 8);
  for (int g = 1; g <= 8; ++g) EXPECT_EQ(b.groupSize[std::size_t(g)], 2);
  EXPECT_EQ(mode, mdDigits);
}

TEST(PuzzleText, ModeFollowsTheDigitsWhenTheTextNamesNone) {
  const struct {
    const char* digits;
    std::uint8_t mode;
  } cases[] = {
      {". . . .\n. . . .\n. . . .\n. . . .\n", mdDigits},
      {"1 . . .\n. . . .\n. . . .\n. . . .\n", mdDigits},
      {"1 2* . .\n. . . .\n. . . .\n. . . .\n", mdSearch},
  };
  for (const auto& c : cases) {
    Board b;
    std::uint8_t mode = 99;
    const std::string text = std::string("4x4\nAABB\nCCDD\nEEFF\nGGHH\n") + c.digits;
    ASSERT_TRUE(readPuzzleText(text, b, mode).ok) << text;
    EXPECT_EQ(mode, c.mode) << text;
  }
}

TEST(PuzzleText, RefusesWithLineAndColumnAndLeavesTheBoardAlone) {
  const std::string groups4 = "4x4\nAABB\nCCDD\nEEFF\nGGHH\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "regel 1: geen puzzel: grootte verwacht, zoals 9x9"},
      {"# only a comment\n\n", "regel 3: geen puzzel: grootte verwacht, zoals 9x9"},
      {"AABB\n", "regel 1, kolom 1: breedte verwacht, zoals 9x9"},
      {"3x4\n", "regel 1, kolom 1: breedte 3 buiten 4..15"},
      {"4 x 16\n", "regel 1, kolom 5: hoogte 16 buiten 4..15"},
      {"4-4\n", "regel 1, kolom 2: 'x' verwacht tussen breedte en hoogte"},
      {"4x4 playing\n", "regel 1, kolom 5: onbekende modus 'playing' (lines, digits, search, solved)"},
      // A long word is quoted by its start, never cut inside a character.
      {"4x4 a" + std::string(5000, 'q') + "\n",
       "regel 1, kolom 5: onbekende modus 'a" + std::string(29, 'q') + "…' (lines, digits, search, solved)"},
      {"4x4 a" + [] {
         std::string e;
         for (int i = 0; i < 40; ++i) e += "\xC3\xA9";
         return e;
       }() + "\n",
       "regel 1, kolom 5: onbekende modus 'a" + [] {
         std::string e;
         for (int i = 0; i < 14; ++i) e += "\xC3\xA9";
         return e;
       }() + "…' (lines, digits, search, solved)"},
      {"4x4 search now\n", "regel 1, kolom 12: tekst na de modus"},
      {"4x4\nAABB\nCCDD\n", "regel 4: te weinig rijen met groepen: 2 van 4"},
      {"4x4\nAABB\nCCDDD\nEEFF\nGGHH\n", "regel 3, kolom 5: rij te lang: meer dan 4 velden"},
      // The first fault in reading order wins over rows missing after it.
      {"4x4\nAABB\nCCDDD\n", "regel 3, kolom 5: rij te lang: meer dan 4 velden"},
      {"4x4\nAABB\nC D D\nEEFF\nGGHH\n", "regel 3, kolom 6: rij te kort: 3 velden, 4 verwacht"},
      {"4x4\nAABB\nCC\xC3\xA9\xC3\xA9\nEEFF\nGGHH\n", "regel 3, kolom 3: label met een teken buiten ASCII"},
      {groups4 + "1...\n....\n", "regel 8: te weinig rijen met cijfers: 2 van 4"},
      {groups4 + "1...\n....\n....\n.....\n", "regel 9, kolom 5: rij te lang: meer dan 4 velden"},
      {groups4 + "1...\n....\n..\n....\n", "regel 8, kolom 3: rij te kort: 2 velden, 4 verwacht"},
      {groups4 + "1...\n....\n.7..\n....\n", "regel 8, kolom 2: cijfer 7 buiten 1..5"},
      {groups4 + "1...\n....\n.x..\n....\n", "regel 8, kolom 2: onbekend teken 'x'"},
      {groups4 + "1...\n*...\n....\n....\n", "regel 7, kolom 1: '*' zonder cijfer ervoor"},
      {groups4 + "3...\n....\n....\n....\n",
       "regel 6, kolom 1: cijfer 3 te groot voor een groep van 2 velden"},
      {groups4 + "1...\n....\n....\n....\n....\n", "regel 10, kolom 1: tekst na het bord"},
      {groups4 + "1 1 . .\n....\n....\n....\n",
       "regel 6, kolom 3: cijfer 1 staat al in deze groep, op regel 6, kolom 1"},
      {groups4 + "1...\n.1..\n....\n....\n", "regel 7, kolom 2: cijfer 1 raakt dezelfde op regel 6, kolom 1"},
      {"4x4 lines\nAABB\nCCDD\nEEFF\nGGHH\n....\n..1.\n....\n....\n",
       "regel 7, kolom 3: cijfers horen niet bij modus lines"},
      {"4x4 digits\nAABB\nCCDD\nEEFF\nGGHH\n....\n..1*.\n....\n....\n",
       "regel 7, kolom 3: ingevuld cijfer (*) hoort niet bij modus digits"},
      {"4x4 solved\nAABB\nCCDD\nEEFF\nGGHH\n1212\n3434\n1212\n.434\n",
       "regel 9, kolom 1: leeg veld in modus solved"},
      {"4x4\nABBB\nCBBB\nCCDD\nCCDD\n", "regel 2, kolom 2: groep 'B' heeft 6 velden, hoogstens 5"},
      {"4x4\nAAAB\nAAAB\nCCDD\nCCDD\n", "regel 2, kolom 1: groep 'A' heeft 6 velden, hoogstens 5"},
      // 15 x 15 of single cells in a chessboard of two labels: 225 groups, the 101st starts on row 7.
      {[] {
         std::string t = "15x15\n";
         for (int y = 0; y < 15; ++y) {
           for (int x = 0; x < 15; ++x) t += (x + y) % 2 ? 'a' : 'b';
           t += '\n';
         }
         return t;
       }(),
       "regel 8, kolom 11: meer dan 100 groepen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Board b = test::stripBoard(10, 7, csEntered);
    const Board before = b;
    std::uint8_t mode = mdSearch;
    const TextResult r = readPuzzleText(c.text, b, mode);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(describeTextResult(r), c.message);
    EXPECT_EQ(mode, mdSearch);
    EXPECT_EQ(std::memcmp(&b, &before, sizeof b), 0) << "board changed by a refused text";
  }
}

TEST(PuzzleText, LineDrawingAllowsAreasBeyondTheGroupLimits) {
  Board b;
  std::uint8_t mode = 0;
  const TextResult r = readPuzzleText("4x4 lines\nAAAA\nAAAA\nBBBB\nBBBB\n", b, mode);
  ASSERT_TRUE(r.ok) << describeTextResult(r);
  EXPECT_EQ(mode, mdLines);
  EXPECT_EQ(b.cells[5].lines, lnLeft | lnBottom);
  EXPECT_EQ(b.cells[5].group, 0);
  EXPECT_EQ(b.groupCount, 0);
}

}  // namespace
}  // namespace murvel

// The reading as the reader program hands it over: back whole through the text, anything cut or bent in
// it refused, and readings that are no puzzle (a chessboard, givens without a solution) refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <opencv2/imgproc.hpp>

#include "files/puzzle_file.h"
#include "vision/drawn_puzzle.h"
#include "vision/picture_reader.h"
#include "vision/reading_text.h"
#include "vision/steps.h"

namespace murvel::vision::test {
namespace {

// Sends readings of a puzzle picture through writeReading and parseReading and compares what comes
// back, then corrects and vets readings in place. The readings come either from a picture file
// through readPicture or from blocks, which builds a 4 x 4 reading without a picture. A reading
// carries a board and a list of picture cells side by side; the board counts its cells from 1, the
// list from 0, so cells[5] and board.cells[6] are the same place. parseReading answers whether the
// text was well formed, while ok() tells whether the reading holds a puzzle, so a refusal can be
// parsed with success.
PictureReading readFile(const char* name) {
  std::ifstream in(std::string(MURVEL_TEST_DATA) + "/" + name, std::ios::binary);
  // The braces keep this from being taken for a function declaration, and the two iterators pick
  // the range constructor. Binary mode above keeps the picture's bytes as they are on disk.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return readPicture(std::span<const std::uint8_t>(bytes));
}

// 4 x 4 in four 2 x 2 blocks, or in single cells; givens as asked.
PictureReading blocks(std::vector<std::uint8_t> digits, bool singles = false) {
  // Only walls between cells are listed: 4 rows of 3 vertical ones and 3 rows of 4 horizontal
  // ones, 12 of each. With singles they all start as 1, which makes sixteen groups of one.
  std::vector<std::uint8_t> vertical(12, singles), horizontal(12, singles);
  // The middle wall of each row's three: indices 1, 4, 7 and 10. The line below sets the middle
  // row of horizontal walls, indices 4 to 7.
  for (int r = 0; r < 4; ++r) vertical[std::size_t(r * 3 + 1)] = 1;
  for (int c = 0; c < 4; ++c) horizontal[std::size_t(4 + c)] = 1;
  // Callers give just the leading digits; {1, 2} becomes 1, 2 and fourteen zeros, zero being a
  // cell without a digit.
  digits.resize(16, 0);
  return buildReading(4, 4, vertical, horizontal, digits);
}

TEST(ReadingText, CarriesTheWholeReadingAcross) {
  const PictureReading r = readFile("picture_9x9_photo.jpg");
  ASSERT_TRUE(r.ok()) << r.message;
  ASSERT_EQ(r.cells.size(), 81u);
  PictureReading back;
  std::string summary;
  ASSERT_TRUE(parseReading(writeReading(r, "ingelezen: 9 x 9"), back, summary));
  EXPECT_EQ(summary, "ingelezen: 9 x 9");
  // Boards are compared in their packed form, which takes one comparison instead of a walk over
  // the cells.
  EXPECT_EQ(packPuzzle(back.board, mdDigits), packPuzzle(r.board, mdDigits));
  EXPECT_EQ(back.uncertain, r.uncertain);
  ASSERT_EQ(back.cells.size(), r.cells.size());
  for (std::size_t i = 0; i < r.cells.size(); ++i) {
    EXPECT_EQ(back.cells[i].digit, r.cells[i].digit) << i;
    EXPECT_EQ(back.cells[i].ink, r.cells[i].ink) << i;
    EXPECT_EQ(back.cells[i].sure, r.cells[i].sure) << i;
  }
  EXPECT_EQ(back.mode, r.mode);
  EXPECT_EQ(back.outline, r.outline);
  EXPECT_EQ(back.gridX, r.gridX);
  EXPECT_EQ(back.gridY, r.gridY);
  EXPECT_EQ(back.unique, r.unique);
  EXPECT_EQ(back.pictureWidth, r.pictureWidth);
  EXPECT_EQ(back.groups, r.groups);
  EXPECT_EQ(back.digits, r.digits);
  // The photo's board is tilted: its corners lie inside the picture and not on a rectangle.
  EXPECT_GT(r.outline[0][0], 0);
  EXPECT_LT(r.outline[2][0], float(r.pictureWidth));
  EXPECT_NE(r.outline[0][1], r.outline[1][1]);

  // The preview, any bytes, comes through whole.
  PictureReading small = r;
  // The length must be given: the fourth byte is zero and would end the string after three bytes.
  // The loop below adds the 256 byte values, among them the newline that separates lines in the
  // text.
  small.preview = std::string("\xFF\xD8\xFF\0x", 5);
  for (int i = 0; i < 256; ++i) small.preview += char(i);
  ASSERT_TRUE(parseReading(writeReading(small, "s"), back, summary));
  EXPECT_EQ(back.preview, small.preview);

  // back still holds the photo's reading here, so the parse has to replace its error and message
  // and not just fill in a board.
  PictureReading refusal;
  refusal.error = ReadError::noBoard;
  refusal.message = "geen puzzel gevonden in de afbeelding";
  ASSERT_TRUE(parseReading(writeReading(refusal, ""), back, summary));
  EXPECT_EQ(back.error, ReadError::noBoard);
  EXPECT_EQ(back.message, refusal.message);
}

TEST(ReadingText, RefusesAnAnswerCutOffOrBent) {
  PictureReading r = blocks({1, 2, 0, 0, 0, 0, 0, 0});
  ASSERT_TRUE(r.ok()) << r.message;
  r.cells.assign(16, {});
  // Written as digit/ink/sure, this cell becomes 2/2/60, and an untouched one before it 0/0/100.
  // The cases below search for exactly these pieces of text.
  r.cells[1] = {2, CellInk::pencil, 60};
  // Four columns or rows have five grid lines, given as fractions of the picture from 0 to 1; a
  // line at 2 is therefore past the edge.
  r.gridX = r.gridY = {0, 0.25f, 0.5f, 0.75f, 1};
  r.pictureWidth = r.pictureHeight = 100;
  const std::string good = writeReading(r, "ingelezen");
  // Changes the first place where from occurs. The check that it occurs is an EXPECT because
  // ASSERT cannot be used in a function that returns a value; it tells a case that no longer bends
  // anything from one that was wrongly accepted.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // Each text has one thing wrong, so a refusal points at one rule. For example, cell 17 does not
  // exist on a board of 16, and 1e999 is beyond what a double can hold.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"cut in half", good.substr(0, good.size() / 2)},
      {"no end", good.substr(0, good.size() - 4)},
      {"another version", replaced("murvel-read 1", "murvel-read 2")},
      {"a cell short", replaced("cells 0/0/100 2/2/60", "cells 2/2/60")},
      {"an ink of no kind", replaced("2/2/60", "2/3/60")},
      {"more than sure", replaced("2/2/60", "2/2/101")},
      {"a cell off the board", replaced("uncertain", "uncertain 17")},
      {"a grid line past the edge", replaced("grid-x 0", "grid-x 2")},
      {"not a number", replaced("picture 100", "picture 1e999")},
      {"a line twice", replaced("unique 0", "unique 0\nunique 1")},
      {"a board too small", replaced("4x4", "3x4")},
      {"an error without a message", std::string(kReadingHeader) + "\nerror 4\nend\n"},
      {"an error of no kind", std::string(kReadingHeader) + "\nerror 99 x\nend\n"},
      {"nothing", ""},
  };
  PictureReading back;
  std::string summary;
  // The unbent text must parse first, or the refusals below would prove nothing. It also leaves a
  // good reading in back, which a failed parse must not let stand.
  ASSERT_TRUE(parseReading(good, back, summary));
  for (const auto& c : cases) {
    EXPECT_FALSE(parseReading(c.text, back, summary)) << c.name;
    EXPECT_FALSE(back.ok()) << c.name;
    EXPECT_EQ(back.message, "onleesbaar antwoord van de afbeeldinglezer") << c.name;
  }
}

TEST(Corrections, FormTheBoardAgainAndSayWhatKeepsItFromBeingAPuzzle) {
  PictureReading r = blocks({1, 2});
  r.cells.assign(16, {});
  r.cells[0] = {1, CellInk::printed, 100};
  r.cells[1] = {2, CellInk::printed, 100};
  // A pencilled cell, number 6 on the board; its ink decides further down that a corrected digit
  // counts as entered and not as given.
  r.cells[5] = {1, CellInk::pencil, 40};
  EXPECT_EQ(correctionProblem(r), "");

  correctDigit(r, 1, 0);
  EXPECT_EQ(r.board.cells[1].status, csEmpty);
  correctDigit(r, 6, 3);  // a pencilled cell keeps its ink
  EXPECT_EQ(r.cells[5].ink, CellInk::pencil);
  EXPECT_EQ(r.board.cells[6].status, csEntered);
  EXPECT_EQ(r.mode, mdSearch);
  correctDigit(r, 16, 5);
  EXPECT_EQ(r.board.cells[16].status, csEmpty) << "too big for its group: kept out of the board";
  EXPECT_EQ(correctionProblem(r), "cijfer 5 op D4 te groot voor een groep van 4 cellen");
  // A digit of 4 fits a group of four cells, so it reaches the board, and since cell 16 is not
  // pencilled it becomes a given.
  correctDigit(r, 16, 4);
  EXPECT_EQ(r.board.cells[16].status, csGiven);
  EXPECT_EQ(correctionProblem(r), "");

  // Taking away the wall right of B2 joins two blocks into a group of eight.
  toggleWall(r, 6, true);
  EXPECT_EQ(correctionProblem(r), "groep van 8 cellen bij A1, hoogstens 5");
  // The same toggle again puts the wall back, so the next steps start from four blocks.
  toggleWall(r, 6, true);
  EXPECT_EQ(r.groups, 4);
  // Walls right of and below A1 cut it off as a group of one: its 1 touches both cells that could
  // hold its old block's 1.
  toggleWall(r, 1, false);
  // One wall is not enough to split the block: A1 still reaches A2 by way of B1 and B2.
  EXPECT_EQ(r.groups, 4);
  toggleWall(r, 1, true);
  EXPECT_EQ(r.groups, 5);
  // B1 holds the 2, which leaves A2 and B2 for the 1 of the remaining three cells, and both are
  // neighbours of A1, B2 diagonally.
  EXPECT_EQ(correctionProblem(r), "geen puzzel: wat in de afbeelding staat heeft geen oplossing");
  // Walls at the board's edge are no wall between cells.
  toggleWall(r, 4, true);
  // Cell 13 is A4 in the bottom row and cell 4 above is D1 in the last column, so both toggles
  // must leave the group count alone.
  toggleWall(r, 13, false);
  EXPECT_EQ(r.groups, 5);
}

TEST(VetReading, RefusesBoardsOfSingleCellsAndGivensWithoutSolution) {
  const struct {
    const char* name;
    PictureReading reading;
    bool puzzle;
  } cases[] = {
      {"blocks", blocks({1, 2}), true},
      {"no givens", blocks({}), true},
      {"two ones in a block", blocks({1, 1}), false},
      {"single cells", blocks({}, true), false},
  };
  // Taken by value because vetReading changes the reading and the table is const.
  for (auto c : cases) {
    // The reading is still good before vetting, so the refusal checked below comes from vetReading
    // and not from buildReading.
    ASSERT_TRUE(c.reading.ok()) << c.name << c.reading.message;
    vetReading(c.reading);
    EXPECT_EQ(c.reading.ok(), c.puzzle) << c.name;
    if (!c.puzzle) {
      EXPECT_EQ(c.reading.error, ReadError::notAPuzzle) << c.name;
    }
  }

  // A framed chessboard: a grid of 8 x 8 cells, each its own group.
  cv::Mat chess(440, 440, CV_8UC3, cv::Scalar(255, 255, 255));
  cv::rectangle(chess, cv::Rect(16, 16, 408, 408), cv::Scalar(0, 0, 0), cv::FILLED);
  // White inside black leaves a frame 12 pixels wide around 384 pixels, which is eight squares of
  // 48.
  cv::rectangle(chess, cv::Rect(28, 28, 384, 384), cv::Scalar(255, 255, 255), cv::FILLED);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if ((r + c) % 2)
        cv::rectangle(chess, cv::Rect(28 + 48 * c, 28 + 48 * r, 48, 48), cv::Scalar(40, 40, 40), cv::FILLED);
  // The bytes from png live until the end of this statement, long enough for the span to be read.
  PictureReading r = readPicture(std::span<const std::uint8_t>(png(chess)));
  vetReading(r);
  // Either step may refuse the chessboard, readPicture or vetReading; what counts is that no
  // puzzle comes out of the two.
  EXPECT_FALSE(r.ok()) << "a chessboard read as " << r.columns << " x " << r.rows << " in " << r.groups
                       << " groups";
}

}  // namespace
}  // namespace murvel::vision::test

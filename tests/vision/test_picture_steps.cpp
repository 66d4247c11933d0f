// The steps of picture reading on their own: decoding and its refusals, building the board, and pictures
// that hold no puzzle or one of the wrong size.
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/drawn_puzzle.h"
#include "vision/picture_reader.h"
#include "vision/steps.h"

namespace murvel::vision::test {
namespace {

std::vector<std::uint8_t> png(const cv::Mat& m) {
  std::vector<std::uint8_t> bytes;
  cv::imencode(".png", m, bytes);
  return bytes;
}

TEST(Decode, RefusesEmptyBrokenAndHugePicturesBeforeDecoding) {
  std::vector<std::uint8_t> good = png(cv::Mat(20, 30, CV_8UC3, cv::Scalar(255, 255, 255)));
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  // Headers alone, claiming 10000 x 10000 pixels: refused from the header, with no pixel data to decode.
  std::vector<std::uint8_t> hugePng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                       0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10, 8, 2, 0, 0, 0};
  std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0x27, 0x10, 0x27, 0x10, 3};
  std::vector<std::uint8_t> text = {'9', 'x', '9', '\n'};
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    ReadError error;
  } cases[] = {
      {"good", good, ReadError::none},
      {"empty", {}, ReadError::emptyFile},
      {"truncated", truncated, ReadError::undecodable},
      {"huge png", hugePng, ReadError::tooLarge},
      {"huge jpeg", hugeJpeg, ReadError::tooLarge},
      {"text", text, ReadError::undecodable},
  };
  for (const auto& c : cases) {
    const Decoded d = decodePicture(c.bytes);
    EXPECT_EQ(d.error, c.error) << c.name;
    EXPECT_EQ(d.bgr.empty(), c.error != ReadError::none) << c.name;
    if (c.error != ReadError::none) {
      EXPECT_FALSE(readPicture(c.bytes).message.empty()) << c.name;
    }
  }
  EXPECT_EQ((headerSize(hugeJpeg)), (std::array<int, 2>{10000, 10000}));
}

TEST(BuildReading, RefusesGroupsAboveFiveAndDigitsTooBigForTheirGroup) {
  // 4 x 4 cut into four 2 x 2 blocks.
  std::vector<std::uint8_t> vertical(12, 0), horizontal(12, 0);
  for (int r = 0; r < 4; ++r) vertical[std::size_t(r * 3 + 1)] = 1;
  for (int c = 0; c < 4; ++c) horizontal[std::size_t(4 + c)] = 1;
  std::vector<std::uint8_t> digits(16, 0);
  digits[0] = 4;
  digits[15] = 1;
  PictureReading r = buildReading(4, 4, vertical, horizontal, digits);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.groups, 4);
  EXPECT_EQ(r.digits, 2);
  EXPECT_EQ(r.board.cells[1].status, csGiven);

  digits[0] = 5;
  r = buildReading(4, 4, vertical, horizontal, digits);
  EXPECT_EQ(r.error, ReadError::digitTooBig);
  EXPECT_EQ(r.message, "cijfer 5 op A1 te groot voor een groep van 4 cellen");

  r = buildReading(4, 4, std::vector<std::uint8_t>(12, 0), std::vector<std::uint8_t>(12, 0), std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(r.error, ReadError::groupTooLarge);
  EXPECT_EQ(r.message, "groep van 16 cellen bij A1, hoogstens 5");
}

cv::Mat plainGrid(int columns, int rows, int cell) {
  cv::Mat m(rows * cell + 2 * cell, columns * cell + 2 * cell, CV_8UC3, cv::Scalar(255, 255, 255));
  for (int c = 0; c <= columns; ++c)
    cv::line(m, {cell + c * cell, cell}, {cell + c * cell, cell + rows * cell}, cv::Scalar(0, 0, 0), c % columns ? 1 : 4);
  for (int r = 0; r <= rows; ++r)
    cv::line(m, {cell, cell + r * cell}, {cell + columns * cell, cell + r * cell}, cv::Scalar(0, 0, 0), r % rows ? 1 : 4);
  return m;
}

// What is no puzzle is refused, not read as a random one; a grid of the wrong size is named.
TEST(ReadPicture, RefusesPicturesOfSomethingElse) {
  cv::Mat noise(400, 600, CV_8UC3);
  cv::randu(noise, 0, 255);
  cv::Mat page(500, 400, CV_8UC3, cv::Scalar(250, 250, 250));
  for (int i = 0; i < 16; ++i)
    cv::putText(page, "Een bladzijde tekst, zonder rooster erin.", {20, 30 + 28 * i}, cv::FONT_HERSHEY_SIMPLEX, 0.5,
                cv::Scalar(20, 20, 20), 1, cv::LINE_AA);
  cv::Mat frame(400, 400, CV_8UC3, cv::Scalar(255, 255, 255));
  cv::rectangle(frame, cv::Rect(50, 50, 300, 300), cv::Scalar(0, 0, 0), 4);
  // Every cell its own group, all holding 1 beside each other: a board without a solution.
  cv::Mat chess(480, 480, CV_8UC3, cv::Scalar(255, 255, 255));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if ((r + c) % 2) cv::rectangle(chess, cv::Rect(40 + c * 50, 40 + r * 50, 50, 50), cv::Scalar(60, 60, 60), cv::FILLED);
  cv::rectangle(chess, cv::Rect(38, 38, 404, 404), cv::Scalar(0, 0, 0), 4);
  const struct {
    const char* name;
    cv::Mat picture;
    ReadError error;
    const char* message;
  } cases[] = {
      {"white", cv::Mat(300, 300, CV_8UC3, cv::Scalar(255, 255, 255)), ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"noise", noise, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"text", page, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"empty frame", frame, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"3 x 5 grid", plainGrid(3, 5, 40), ReadError::sizeOutOfRange,
       "bord van 3 x 5 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn"},
      {"18 x 9 grid", plainGrid(18, 9, 30), ReadError::sizeOutOfRange,
       "bord van 18 x 9 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn"},
      {"framed chessboard", chess, ReadError::noSolution, "het gelezen bord heeft geen oplossing"},
      {"grid without groups", plainGrid(6, 6, 40), ReadError::groupTooLarge, "groep van 36 cellen bij A1, hoogstens 5"},
  };
  for (const auto& c : cases) {
    const PictureReading r = readPicture(png(c.picture));
    EXPECT_EQ(r.error, c.error) << c.name << ": " << r.message;
    EXPECT_EQ(r.message, c.message) << c.name;
  }
}

}  // namespace
}  // namespace murvel::vision::test

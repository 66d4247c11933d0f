// Puzzles drawn in several styles and distorted like photos and scans, read back: groups and givens exact.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "files/puzzle_file.h"
#include "files/whole_file.h"
#include "vision/drawn_puzzle.h"
#include "vision/picture_reader.h"

namespace murvel::vision::test {
namespace {

std::vector<Board> examplePuzzles() {
  std::vector<Board> boards;
  for (const char* name : {"murx_6x6_L1_1", "murx_8x8_L2_1", "murx_9x9_L3_1", "murx_10x10_L2_2",
                           "murx_12x10_L1_1", "murx_15x15_L2_1", "murx_9x9_L5_2", "murx_15x15_L4_1"}) {
    Board b;
    std::uint8_t mode = 0;
    const auto path = std::filesystem::path(MURVEL_EXAMPLES) / (std::string(name) + ".murv");
    if (openPuzzlePath(path, b, mode) == 0) boards.push_back(b);
  }
  return boards;
}

PictureReading readMat(const cv::Mat& bgr) {
  PixelView v{bgr.data, bgr.cols, bgr.rows, bgr.step, PixelFormat::bgr};
  return readPicture(v);
}

const std::vector<DrawStyle>& styles() {
  static const std::vector<DrawStyle> s = [] {
    std::vector<DrawStyle> v;
    v.push_back({.name = "thin and thick"});
    v.push_back({.name = "heavy lines, serif",
                 .thin = 2,
                 .thick = 6,
                 .thinInk = {60, 60, 60},
                 .font = cv::FONT_HERSHEY_TRIPLEX});
    v.push_back({.name = "darker, not thicker",
                 .thin = 2,
                 .thick = 2,
                 .thinInk = {200, 200, 200},
                 .font = cv::FONT_HERSHEY_DUPLEX});
    v.push_back({.name = "tinted groups", .tinted = true});
    v.push_back({.name = "dark background",
                 .paper = {30, 30, 30},
                 .thinInk = {90, 90, 90},
                 .thickInk = {235, 235, 235},
                 .digitInk = {235, 235, 235}});
    v.push_back({.name = "cells of 15 px", .cell = 15, .thin = 1, .thick = 2, .fontWeight = 1});
    return v;
  }();
  return s;
}

const std::vector<Distortion>& distortions() {
  static const std::vector<Distortion> d = {
      {.name = "clean"},
      {.name = "tilted 3 degrees", .angle = 3},
      {.name = "perspective", .angle = -2, .perspective = 0.04},
      {.name = "blurred", .blur = 1.3},
      {.name = "noisy", .noise = 12},
      {.name = "JPEG 25", .jpeg = 25},
      {.name = "margin with text", .marginText = true},
      {.name = "photo",
       .angle = 2,
       .perspective = 0.03,
       .blur = 1.0,
       .noise = 6,
       .jpeg = 60,
       .marginText = true,
       .unevenLight = true},
  };
  return d;
}

// Every style under every distortion; prints the share read exactly. Clean pictures must all be read;
// of the distorted ones (the photos and scans) at least 9 in 10 per style.
TEST(DrawnPictures, ReadExactlyPerStyle) {
  const std::vector<Board> boards = examplePuzzles();
  ASSERT_EQ(boards.size(), 8u);
  for (const DrawStyle& style : styles()) {
    int distorted = 0, distortedExact = 0;
    for (const Distortion& d : distortions()) {
      if (style.cell < 20 && (d.blur > 0 || d.perspective > 0)) continue;  // a blurred 15 px cell is no print
      int exact = 0;
      std::string faults;
      for (std::size_t i = 0; i < boards.size(); ++i) {
        const cv::Mat picture = distort(drawPuzzle(boards[i], style), d, unsigned(i + 1));
        const PictureReading r = readMat(picture);
        std::string why = r.message;
        if (r.ok() && sameReading(boards[i], r.board, &why)) {
          ++exact;
        } else {
          faults += " [" + std::to_string(i) + ": " + why + "]";
          // Set VISION_DUMP to a folder to look at the pictures that were misread.
          if (const char* dump = std::getenv("VISION_DUMP"))
            replaceFile(
                std::string(dump) + "/" + style.name + " - " + d.name + " - " + std::to_string(i) + ".png",
                png(picture));
        }
      }
      std::printf("%-22s %-18s %d/%zu%s\n", style.name.c_str(), d.name.c_str(), exact, boards.size(),
                  faults.c_str());
      if (d.name == "clean") {
        EXPECT_EQ(exact, int(boards.size())) << style.name << faults;
      } else {
        distorted += int(boards.size());
        distortedExact += exact;
      }
    }
    std::printf("%-22s distorted: %d/%d read exactly\n", style.name.c_str(), distortedExact, distorted);
    EXPECT_GE(distortedExact * 10, distorted * 9) << style.name;
  }
}

// Layouts whose walls or board a first reading got wrong, each read exactly: pale outlines over tints of
// unlike lightness (the outline shows less on a deep tint, yet no wall is thicker); walls only a little
// heavier than the other lines, as a screen draws them; the board on a page that lies on a dark table,
// whose edge is found first as the board's frame; a screenshot cut beyond the frame on two sides, where
// only pale lines and a few walls run into the picture's edge; thin lines dashed with gaps wider than a
// short join closes.
TEST(DrawnPictures, ReadsWallsAndBoardsThatAFirstReadingMissed) {
  const std::vector<Board> boards = examplePuzzles();
  ASSERT_GE(boards.size(), 2u);
  // Two cells of paper around the board (the drawing has one and a half): a page of 12 cells for the 8 x 8
  // board, whose lines at every third cell pass for a 4 x 4 grid.
  const auto onTable = [](const cv::Mat& board) {
    cv::Mat page;
    cv::copyMakeBorder(board, page, 20, 20, 20, 20, cv::BORDER_CONSTANT, cv::Scalar(255, 255, 255));
    cv::copyMakeBorder(page, page, 60, 60, 60, 60, cv::BORDER_CONSTANT, cv::Scalar(70, 60, 50));
    return page;
  };
  // The drawing's paper is one and a half cells of 40 pixels; the frame 4 pixels on the line.
  const auto cutLeftAndTop = [](const cv::Mat& board) {
    const int cut = 60 + 4;
    return cv::Mat(board(cv::Rect(cut, cut, board.cols - cut - 30, board.rows - cut - 30))).clone();
  };
  const auto asDrawn = [](const cv::Mat& board) { return board; };
  // The thin lines (drawn in a grey of their own) cut into dashes of 5 pixels with gaps of 4.
  const auto dashed = [](const cv::Mat& board) {
    cv::Mat out = board.clone();
    for (int y = 0; y < out.rows; ++y)
      for (int x = 0; x < out.cols; ++x)
        if (out.at<cv::Vec3b>(y, x) == cv::Vec3b(139, 139, 139) && (x + y) % 9 >= 5)
          out.at<cv::Vec3b>(y, x) = cv::Vec3b(255, 255, 255);
    return out;
  };
  const struct {
    DrawStyle style;
    std::function<cv::Mat(const cv::Mat&)> shot;
  } cases[] = {
      {{.name = "pale outlines over tints", .thinInk = {190, 190, 190}, .tinted = true}, asDrawn},
      {{.name = "walls a little heavier",
        .thin = 1,
        .thick = 2,
        .thinInk = {100, 100, 100},
        .thickInk = {110, 110, 110}},
       asDrawn},
      {{.name = "page on a table"}, onTable},
      {{.name = "cut beyond the frame", .thinInk = {170, 170, 170}}, cutLeftAndTop},
      {{.name = "dashed thin lines", .thin = 2, .thinInk = {139, 139, 139}}, dashed},
  };
  for (const auto& c : cases)
    for (const Board& b : {boards[0], boards[1]}) {
      const PictureReading r = readMat(c.shot(drawPuzzle(b, c.style)));
      std::string why = r.message;
      EXPECT_TRUE(r.ok() && sameReading(b, r.board, &why))
          << c.style.name << " " << int(b.hCount) << ": " << why;
    }
}

}  // namespace
}  // namespace murvel::vision::test

// The pictures picture reading is timed on, for the benchmark and as files for timing murvel import.
#pragma once

#include <filesystem>
#include <opencv2/imgproc.hpp>

#include "files/puzzle_file.h"
#include "vision/drawn_puzzle.h"

namespace murvel::vision::bench {

inline Board example(const char* name) {
  Board b;
  std::uint8_t mode = 0;
  openPuzzlePath(std::filesystem::path(MURVEL_EXAMPLES) / name, b, mode);
  return b;
}

// A 15 x 15 board filling most of a 1000 x 1000 screenshot.
inline cv::Mat screenshot() {
  const cv::Mat board = test::drawPuzzle(example("murx_15x15_L2_1.murv"), {.name = "screen", .cell = 55});
  cv::Mat shot(1000, 1000, CV_8UC3, cv::Scalar(255, 255, 255));
  board.copyTo(shot(cv::Rect(5, 5, board.cols, board.rows)));
  return shot;
}

// A 9 x 9 board photographed at 4000 x 3000: tilted, in perspective, blurred and noisy.
inline cv::Mat photo() {
  const cv::Mat board =
      test::drawPuzzle(example("murx_9x9_L2_1.murv"), {.name = "print", .cell = 180, .thin = 3, .thick = 12});
  const test::Distortion d{.name = "photo",
                           .angle = 2,
                           .perspective = 0.03,
                           .blur = 2,
                           .noise = 6,
                           .marginText = true,
                           .unevenLight = true};
  cv::Mat page = test::distort(board, d, 3);
  cv::resize(page, page, cv::Size(3000 * page.cols / page.rows, 3000));
  cv::Mat shot(3000, 4000, CV_8UC3, cv::Scalar(90, 100, 110));
  page(cv::Rect(0, 0, std::min(page.cols, 4000), 3000))
      .copyTo(shot(cv::Rect((4000 - std::min(page.cols, 4000)) / 2, 0, std::min(page.cols, 4000), 3000)));
  return shot;
}

}  // namespace murvel::vision::bench

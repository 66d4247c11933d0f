// Reading puzzles from pictures: a 1000 x 1000 screenshot and a 4000 x 3000 photo.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "files/puzzle_file.h"
#include "vision/drawn_puzzle.h"
#include "vision/picture_reader.h"

namespace {

using namespace murvel;
using namespace murvel::vision;

Board example(const char* name) {
  Board b;
  std::uint8_t mode = 0;
  openPuzzlePath(std::filesystem::path(MURVEL_EXAMPLES) / name, b, mode);
  return b;
}

PixelView viewOf(const cv::Mat& bgr) {
  return {bgr.data, bgr.cols, bgr.rows, bgr.step, PixelFormat::bgr};
}

// A 15 x 15 board filling most of a 1000 x 1000 screenshot.
cv::Mat screenshot() {
  const cv::Mat board = test::drawPuzzle(example("murx_15x15_L2_1.murv"), {.name = "screen", .cell = 55});
  cv::Mat shot(1000, 1000, CV_8UC3, cv::Scalar(255, 255, 255));
  board.copyTo(shot(cv::Rect(5, 5, board.cols, board.rows)));
  return shot;
}

// A 9 x 9 board photographed at 4000 x 3000: tilted, in perspective, blurred and noisy.
cv::Mat photo() {
  const cv::Mat board = test::drawPuzzle(example("murx_9x9_L2_1.murv"), {.name = "print", .cell = 180, .thin = 3, .thick = 12});
  const test::Distortion d{.name = "photo", .angle = 2, .perspective = 0.03, .blur = 2, .noise = 6, .marginText = true, .unevenLight = true};
  cv::Mat page = test::distort(board, d, 3);
  cv::resize(page, page, cv::Size(3000 * page.cols / page.rows, 3000));
  cv::Mat shot(3000, 4000, CV_8UC3, cv::Scalar(90, 100, 110));
  page(cv::Rect(0, 0, std::min(page.cols, 4000), 3000)).copyTo(shot(cv::Rect((4000 - std::min(page.cols, 4000)) / 2, 0, std::min(page.cols, 4000), 3000)));
  return shot;
}

void BM_ReadScreenshot1000(benchmark::State& state) {
  const cv::Mat shot = screenshot();
  for (auto _ : state) {
    const PictureReading r = readPicture(viewOf(shot));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadScreenshot1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadPhoto4000x3000(benchmark::State& state) {
  const cv::Mat shot = photo();
  for (auto _ : state) {
    const PictureReading r = readPicture(viewOf(shot));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadPhoto4000x3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same photo as a JPEG file's bytes: decoding included.
void BM_ReadPhotoJpeg4000x3000(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = encodeJpeg(test::toRaw(photo()), 85);
  for (auto _ : state) {
    const PictureReading r = readPicture(std::span<const std::uint8_t>(bytes));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadPhotoJpeg4000x3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

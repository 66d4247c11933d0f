// Reading puzzles from pictures: a 1000 x 1000 screenshot and a 4000 x 3000 photo.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "vision/drawn_puzzle.h"
#include "vision/picture_reader.h"
#include "vision_pictures.h"

namespace {

using namespace murvel;
using namespace murvel::vision;

// Passes on the matrix's own data pointer without copying pixels, so the matrix must outlive the
// view. The step is the row length in bytes, padding included, and the matrix must hold 8-bit BGR
// pixels, since nothing here checks its type.
PixelView viewOf(const cv::Mat& bgr) {
  return {bgr.data, bgr.cols, bgr.rows, bgr.step, PixelFormat::bgr};
}

void BM_ReadScreenshot1000(benchmark::State& state) {
  const cv::Mat shot = bench::screenshot();
  for (auto _ : state) {
    const PictureReading r = readPicture(viewOf(shot));
    // A failed reading marks the run as an error, so the time of a reading that gave up early does
    // not pass for a result.
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadScreenshot1000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadPhoto4000x3000(benchmark::State& state) {
  // Built once before the loop, so the time covers reading alone.
  const cv::Mat shot = bench::photo();
  for (auto _ : state) {
    const PictureReading r = readPicture(viewOf(shot));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadPhoto4000x3000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The screenshot as a PNG file's bytes: decoding included, as murvel import reads it.
void BM_ReadScreenshotPng1000(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = test::png(bench::screenshot());
  for (auto _ : state) {
    // The span selects the overload for encoded bytes; set against BM_ReadScreenshot1000, the
    // extra time is roughly the cost of decoding.
    const PictureReading r = readPicture(std::span<const std::uint8_t>(bytes));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadScreenshotPng1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same photo as a JPEG file's bytes: decoding included.
void BM_ReadPhotoJpeg4000x3000(benchmark::State& state) {
  // Conversion and encoding stay outside the timed loop. JPEG is lossy, so the decoded pixels can
  // differ slightly from those BM_ReadPhoto4000x3000 reads.
  const std::vector<std::uint8_t> bytes = encodeJpeg(test::toRaw(bench::photo()), 85);
  for (auto _ : state) {
    const PictureReading r = readPicture(std::span<const std::uint8_t>(bytes));
    if (!r.ok()) state.SkipWithError(r.message.c_str());
    benchmark::DoNotOptimize(r.board.cells[1]);
  }
}
BENCHMARK(BM_ReadPhotoJpeg4000x3000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

// Benchmarks of writing and reading a full 15 x 15 puzzle in the text format.
#include <benchmark/benchmark.h>

#include <string>

#include "files/puzzle_text.h"
#include "text_test_support.h"

namespace murvel {
namespace {

// Solved 15 x 15 in 45 strips of five, two digits in three entered: the longest text a board gives.
Board fullBoard() {
  Board b = test::stripBoard(15, 15, csEntered);
  for (int c = 1; c <= 225; c += 3) b.cells[std::size_t(c)].status = csGiven;
  return b;
}

void BM_WriteText15x15(benchmark::State& state) {
  const Board b = fullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(writePuzzleText(b, mdSolved));
}
BENCHMARK(BM_WriteText15x15)->Unit(benchmark::kMicrosecond);

void BM_ReadText15x15(benchmark::State& state) {
  const std::string text = writePuzzleText(fullBoard(), mdSolved);
  Board b;
  std::uint8_t mode = 0;
  for (auto _ : state) {
    const TextResult r = readPuzzleText(text, b, mode);
    if (!r.ok) state.SkipWithError(describeTextResult(r).c_str());
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_ReadText15x15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace murvel

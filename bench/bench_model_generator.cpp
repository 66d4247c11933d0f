// Benchmarks of making puzzles (any level and each level, 9 x 9 and 15 x 15) and of grading one.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "model/generator.h"
#include "model/grade.h"

namespace murvel {
namespace {

// One puzzle per repetition, each from the next seed, so the median and mean are over many boards; the
// counter says how many tries a puzzle took.
void BM_Generate(benchmark::State& st) {
  static std::uint64_t seed = 0;
  const int side = int(st.range(0));
  const auto level = std::uint8_t(st.range(1));
  int tries = 0;
  for (auto _ : st) {
    const GenerateResult r = generate(side, side, level, ++seed);
    benchmark::DoNotOptimize(r.givens);
    tries += r.tries;
    if (!r.ok) st.SkipWithError("no puzzle made");
  }
  st.counters["tries"] = double(tries);
}
BENCHMARK(BM_Generate)
    ->ArgNames({"side", "level"})
    ->ArgsProduct({{9, 15}, {kAnyLevel, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(21)
    ->ReportAggregatesOnly(true);

// The grade of made 15 x 15 puzzles of the two levels whose hints run longest.
void BM_Grade15(benchmark::State& st) {
  const auto level = std::uint8_t(st.range(0));
  std::vector<Board> puzzles;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    const GenerateResult r = generate(15, 15, level, seed);
    if (r.ok) puzzles.push_back(r.board);
  }
  if (puzzles.empty()) {
    st.SkipWithError("no puzzle made");
    return;
  }
  std::size_t next = 0;
  for (auto _ : st) {
    const Grade g = gradePuzzle(puzzles[next++ % puzzles.size()]);
    benchmark::DoNotOptimize(g.hints);
  }
}
BENCHMARK(BM_Grade15)->ArgName("level")->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murvel

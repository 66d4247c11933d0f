// Benchmarks of the exact solver: uniqueness proofs on minimal and shipped puzzles, and an empty board with
// large groups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/random.h"
#include "model/solver.h"
#include "random_boards.h"

namespace murvel {
namespace {

constexpr int kPuzzles = 25;

// A fixed set of minimal puzzles (no given can go without losing uniqueness) of one size, made the
// same way on every run: boards cut into blocks of bars, a seeded filling, givens removed while unique.
const std::vector<Board>& puzzles(int side) {
  static std::vector<Board> sets[16];
  std::vector<Board>& set = sets[side];
  if (!set.empty()) return set;
  Random rng(std::uint64_t(side) * 1000003u);
  while (int(set.size()) < kPuzzles) {
    Board b = test::randomBars(side, side, rng);
    if (test::randomPuzzle(b, rng)) set.push_back(b);
  }
  return set;
}

// One puzzle of the set: time per proof of uniqueness, with its nodes and givens as counters.
void BM_SolveMinimal(benchmark::State& st) {
  const int side = int(st.range(0));
  const Board& b = puzzles(side)[std::size_t(st.range(1))];
  SolveResult r;
  for (auto _ : st) {
    r = solve(b);
    benchmark::DoNotOptimize(r.count);
  }
  if (r.verdict != Verdict::one) st.SkipWithError("the puzzle is not unique");
  int givens = 0;
  for (int c = 1; c <= b.cellCount(); ++c) givens += b.cells[c].status == csGiven;
  st.counters["nodes"] = double(r.nodes);
  st.counters["givens"] = givens;
}
BENCHMARK(BM_SolveMinimal)
    ->ArgsProduct({{15, 9}, benchmark::CreateDenseRange(0, kPuzzles - 1, 1)})
    ->ArgNames({"side", "puzzle"})
    ->Unit(benchmark::kMicrosecond);

// One shipped puzzle: time per proof of uniqueness, with its nodes as a counter.
void solveExample(benchmark::State& st, const std::filesystem::path& path) {
  Board b;
  std::uint8_t mode = 0;
  if (openPuzzlePath(path, b, mode) != opLoaded) {
    st.SkipWithError("the file does not open");
    return;
  }
  SolveResult r;
  for (auto _ : st) {
    r = solve(b);
    benchmark::DoNotOptimize(r.count);
  }
  if (r.verdict != Verdict::one) st.SkipWithError("the puzzle is not unique");
  st.counters["nodes"] = double(r.nodes);
}

// Every file under examples/, named by its size first so the sizes group together.
const bool examplesRegistered = [] {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(MURVEL_EXAMPLES, error))
    if (entry.path().extension() == ".murv") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    const std::string name = path.stem().string();  // murx_<C>x<R>_L<level>_<seed>
    const std::size_t size = name.find('_') + 1;
    const std::string label = name.substr(size, name.find('_', size) - size) + "/" + name;
    benchmark::RegisterBenchmark(("BM_SolveExample/" + label).c_str(), solveExample, path)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

// 15 by 15 in bars of five, nothing given: millions of solutions, and the search stops at two.
void BM_SolveEmptyLargeGroups(benchmark::State& st) {
  Board b;
  b.hCount = 15;
  b.vCount = 15;
  std::array<int, kMaxCells + 1> number{};
  for (int c = 1; c <= 225; ++c) number[c] = (c - 1) / 5 + 1;
  test::formFromNumbers(b, number);
  SolveResult r;
  for (auto _ : st) {
    r = solve(b);
    benchmark::DoNotOptimize(r.count);
  }
  if (r.verdict != Verdict::several) st.SkipWithError("expected more than one solution");
  st.counters["nodes"] = double(r.nodes);
}
BENCHMARK(BM_SolveEmptyLargeGroups)->Unit(benchmark::kMicrosecond);

// A random complete filling of the empty board, as a puzzle maker asks for it.
void BM_RandomFilling(benchmark::State& st) {
  Board b;
  b.hCount = 15;
  b.vCount = 15;
  std::array<int, kMaxCells + 1> number{};
  for (int c = 1; c <= 225; ++c) number[c] = (c - 1) / 5 + 1;
  test::formFromNumbers(b, number);
  std::uint64_t seed = 1;
  for (auto _ : st) {
    SolveSettings s;
    s.limit = 1;
    s.seed = seed++;
    benchmark::DoNotOptimize(solve(b, s).count);
  }
}
BENCHMARK(BM_RandomFilling)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace murvel

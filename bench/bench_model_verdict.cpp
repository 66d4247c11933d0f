// The live verdict over a corpus of 15 x 15 boards as they are while a puzzle is typed in (nearly empty,
// heavily ambiguous, unique at every level, without solution), Maak uniek, Overbodige cijfers and the
// solution path. Percentiles are counters: each verdict is timed on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/random.h"
#include "model/solution_path.h"
#include "model/solver.h"
#include "model/uniqueness.h"
#include "model/verdict.h"
#include "random_boards.h"

namespace murvel {
namespace {

std::vector<Board> shipped15() {
  std::vector<Board> boards;
  for (const auto& entry : std::filesystem::directory_iterator(MURVEL_EXAMPLES)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("murx_15x15_", 0) != 0) continue;
    Board b;
    std::uint8_t mode = 0;
    if (openPuzzlePath(entry.path(), b, mode) == opLoaded) {
      clearDigits(b, csEntered);
      boards.push_back(b);
    }
  }
  return boards;
}

int givenCount(const Board& b) {
  int n = 0;
  for (int c = 1; c <= b.cellCount(); ++c) n += b.cells[c].status == csGiven;
  return n;
}

// Every k-th given of b taken away: a puzzle half typed in, or left open.
Board thinned(const Board& b, int keepOneIn) {
  Board p = b;
  int seen = 0;
  for (int c = 1; c <= p.cellCount(); ++c) {
    if (p.cells[c].status != csGiven) continue;
    if (seen++ % keepOneIn != 0) {
      p.cells[c].digit = 0;
      p.cells[c].status = csEmpty;
    }
  }
  initOptions(p);
  return p;
}

struct Corpus {
  std::vector<Board> boards;
  int empty = 0, open = 0, unique = 0, none = 0;
};

// What a person typing in a 15 x 15 puzzle goes through: random partitions with no or a few givens, the
// shipped puzzles with most givens not yet typed (heavily ambiguous), the shipped puzzles whole, and
// with one wrong given.
const Corpus& corpus() {
  static const Corpus c = [] {
    Corpus c;
    Random rng(2029);
    for (int k = 0; k < 20; ++k) {
      Board b = test::randomBars(15, 15, rng);
      // A few givens from a filling, as the first keys typed.
      SolveSettings fill;
      fill.limit = 1;
      fill.seed = rng.next() | 1;
      fill.nodeLimit = 20000;
      const SolveResult f = solve(b, fill);
      for (int g = 0; g < k % 4 && f.count > 0; ++g) {
        const auto cell = std::uint8_t(1 + rng.next() % 225);
        placeDigit(b, cell, f.first[cell], csGiven);
      }
      c.boards.push_back(b);
      ++c.empty;
    }
    for (const Board& b : shipped15()) {
      for (int keep : {2, 3, 5}) {
        c.boards.push_back(thinned(b, keep));
        ++c.open;
      }
      c.boards.push_back(b);
      ++c.unique;
      // One given changed to another digit its group allows: no solution, or another puzzle.
      Board wrong = b;
      for (int cell = 1; cell <= 225; ++cell) {
        TCell& t = wrong.cells[cell];
        if (t.status != csGiven) continue;
        t.digit = std::uint8_t(t.digit % wrong.groupSize[t.group] + 1);
        break;
      }
      initOptions(wrong);
      c.boards.push_back(wrong);
      ++c.none;
    }
    return c;
  }();
  return c;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

// Each pass judges every board of the corpus once, as the status bar does after a key press.
void BM_LiveVerdict15(benchmark::State& st) {
  const Corpus& c = corpus();
  std::vector<double> ms;
  std::uint64_t undecided = 0;
  for (auto _ : st) {
    for (const Board& b : c.boards) {
      const auto t0 = std::chrono::steady_clock::now();
      const LiveVerdict v = liveVerdict(b, mdDigits);
      const auto t1 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(v.kind);
      undecided += v.kind == VerdictKind::undecided;
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  st.counters["boards"] = double(c.boards.size());
  st.counters["p50_ms"] = percentile(ms, 0.50);
  st.counters["p99_ms"] = percentile(ms, 0.99);
  st.counters["max_ms"] = percentile(ms, 1.0);
  st.counters["undecided"] = double(undecided) / double(st.iterations());
}
BENCHMARK(BM_LiveVerdict15)->Unit(benchmark::kMillisecond)->Iterations(5);

// Maak uniek on the open boards of the corpus: one choice each.
void BM_MakeUnique15(benchmark::State& st) {
  const Corpus& c = corpus();
  std::vector<const Board*> open;
  for (const Board& b : c.boards)
    if (solve(b).verdict == Verdict::several) open.push_back(&b);
  std::vector<double> ms;
  for (auto _ : st) {
    for (const Board* b : open) {
      const auto t0 = std::chrono::steady_clock::now();
      const GivenChoice g = chooseGiven(*b);
      const auto t1 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(g.cell);
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  st.counters["boards"] = double(open.size());
  st.counters["p50_ms"] = percentile(ms, 0.50);
  st.counters["max_ms"] = percentile(ms, 1.0);
}
BENCHMARK(BM_MakeUnique15)->Unit(benchmark::kMillisecond)->Iterations(3);

// Overbodige cijfers on the shipped 15 x 15 puzzles, and on puzzles with many givens to spare: the
// shipped ones with half the rest of their solution given too.
void BM_RedundantGivens15(benchmark::State& st) {
  std::vector<Board> puzzles = shipped15();
  const std::size_t shipped = puzzles.size();
  for (std::size_t k = 0; k < shipped; ++k) {
    Board more = puzzles[k];
    const SolveResult r = solve(more);
    for (int c = 1; c <= 225; c += 2)
      if (more.cells[c].status != csGiven) placeDigit(more, std::uint8_t(c), r.first[c], csGiven);
    puzzles.push_back(more);
  }
  const bool many = st.range(0) == 1;
  std::vector<double> ms;
  int givens = 0, spare = 0;
  for (auto _ : st) {
    for (std::size_t k = many ? shipped : 0; k < (many ? puzzles.size() : shipped); ++k) {
      const auto t0 = std::chrono::steady_clock::now();
      const Redundancy r = redundantGivens(puzzles[k]);
      const auto t1 = std::chrono::steady_clock::now();
      givens = std::max(givens, givenCount(puzzles[k]));
      spare = std::max(spare, int(r.givens.size()));
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  st.counters["p50_ms"] = percentile(ms, 0.50);
  st.counters["max_ms"] = percentile(ms, 1.0);
  st.counters["max_givens"] = givens;
  st.counters["max_spare"] = spare;
}
BENCHMARK(BM_RedundantGivens15)
    ->ArgName("many")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Overbodige cijfers weghalen (level kept) on the same puzzles with many givens to spare.
void BM_RemoveRedundant15(benchmark::State& st) {
  std::vector<Board> puzzles;
  for (Board b : shipped15()) {
    const SolveResult r = solve(b);
    for (int c = 1; c <= 225; c += 2)
      if (b.cells[c].status != csGiven) placeDigit(b, std::uint8_t(c), r.first[c], csGiven);
    puzzles.push_back(b);
  }
  std::vector<double> ms;
  for (auto _ : st) {
    for (const Board& b : puzzles) {
      const auto t0 = std::chrono::steady_clock::now();
      const Minimized m = minimizeGivens(b, true);
      const auto t1 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(m.removed.size());
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  st.counters["p50_ms"] = percentile(ms, 0.50);
  st.counters["max_ms"] = percentile(ms, 1.0);
}
BENCHMARK(BM_RemoveRedundant15)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest solution path of the shipped 15 x 15 puzzles, as the window works it out.
void BM_SolutionPath15(benchmark::State& st) {
  std::vector<Board> puzzles = shipped15();
  std::size_t longest = 0, steps = 0;
  for (std::size_t k = 0; k < puzzles.size(); ++k) {
    const std::size_t n = solutionPath(puzzles[k], mdDigits).steps.size();
    if (n > steps) {
      steps = n;
      longest = k;
    }
  }
  for (auto _ : st) {
    const SolutionPath p = solutionPath(puzzles[longest], mdDigits);
    benchmark::DoNotOptimize(p.steps.size());
  }
  st.counters["steps"] = double(steps);
}
BENCHMARK(BM_SolutionPath15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murvel

// Benchmarks of the play layer: one action with its undo on a full-size board, and the memory of a long
// history.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "bench_boards.h"
#include "model/game.h"

namespace murvel {
namespace {

struct Bench {
  // 75 groups of three, so every empty cell has options.
  explicit Bench(Mode mode) : game(view) { game.loadPuzzle(bench::emptyBars(3), mode); }
  GameView view;
  Game game;
};

// Resident memory of this process in bytes.
double residentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * 4096.0;
}

// A digit typed into the middle of the board, then undone: placement, the step's two snapshots and the
// restore.
void BM_DigitAndUndo(benchmark::State& state) {
  Bench b(mdSearch);
  b.game.selectCell(113);
  for (auto _ : state) {
    b.game.keyPress('2');
    b.game.undo();
  }
  benchmark::DoNotOptimize(b.game.board().cells[113].digit);
}
BENCHMARK(BM_DigitAndUndo);

// The same with ten backup levels stored, the largest snapshot the board can have.
void BM_DigitAndUndoWithLevels(benchmark::State& state) {
  Bench b(mdSearch);
  for (int l = 0; l < kMaxLevels; ++l) b.game.storeLevel();
  b.game.selectCell(113);
  for (auto _ : state) {
    b.game.keyPress('2');
    b.game.undo();
  }
  benchmark::DoNotOptimize(b.game.board().cells[113].digit);
}
BENCHMARK(BM_DigitAndUndoWithLevels);

// One line drag across an edge in line drawing, then undone.
void BM_LineDragAndUndo(benchmark::State& state) {
  Bench b(mdLines);
  for (auto _ : state) {
    b.game.mouseDown(mbLeft, 48 * 7 + 44, 48 * 7 + 20);
    b.game.mouseMove(48 * 7 + 44, 48 * 7 + 20);
    b.game.mouseUp();
    b.game.undo();
  }
  benchmark::DoNotOptimize(b.game.board().cells[113].lines);
}
BENCHMARK(BM_LineDragAndUndo);

// 10,000 steps (a digit typed, then deleted, over and over) and the bytes their history holds; arg 1 stores
// ten backup levels first.
void BM_TenThousandSteps(benchmark::State& state) {
  double history = 0, resident = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const double before = residentBytes();
    {
      Bench b(mdSearch);
      if (state.range(0) != 0) {
        for (int l = 0; l < kMaxLevels; ++l) b.game.storeLevel();
      }
      b.game.selectCell(113);
      const std::size_t first = b.game.undoCount();
      state.ResumeTiming();
      while (b.game.undoCount() < first + 10000) {
        b.game.keyPress('2');
        b.game.keyDown(vkDelete);
      }
      state.PauseTiming();
      history = double(b.game.historyBytes());
      resident = residentBytes() - before;
    }
    state.ResumeTiming();
  }
  state.counters["history_MB"] = history / 1e6;
  state.counters["resident_growth_MB"] = resident / 1e6;
}
BENCHMARK(BM_TenThousandSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace murvel

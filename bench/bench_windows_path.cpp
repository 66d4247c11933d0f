// Opening the solution path window on the longest 15 x 15 path found among random puzzles: the path worked
// out, the list filled, the first step drawn and the window shown.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "model/random.h"
#include "model/solution_path.h"
#include "random_boards.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"
#include "windows/shell/solution_path_window.h"

namespace {

using namespace murvel;

// Minimal puzzles on random partitions have the longest paths: many strikes between the digits.
const Board& longestPuzzle(std::size_t& steps) {
  static std::size_t found = 0;
  static const Board board = [] {
    Random rng(500);
    Board best;
    for (int k = 0; k < 40; ++k) {
      Board b = test::randomBars(15, 15, rng);
      if (!test::randomPuzzle(b, rng)) continue;
      const std::size_t n = solutionPath(b, mdDigits).steps.size();
      if (n > found) {
        found = n;
        best = b;
      }
    }
    return best;
  }();
  steps = found;
  return board;
}

void BM_OpenSolutionPath15(benchmark::State& st) {
  std::size_t steps = 0;
  const Board& b = longestPuzzle(steps);
  QTemporaryDir dir;
  ShellWindow window(std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
  window.start({});
  window.showNewBoard(b, mdDigits, QStringLiteral("lang"));
  for (auto _ : st) {
    SolutionPathWindow path(window);
    path.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(path.currentStep());
  }
  st.counters["steps"] = double(steps);
}
BENCHMARK(BM_OpenSolutionPath15)->Unit(benchmark::kMillisecond);

}  // namespace

// Benchmarks of the deep hint kinds on 15 x 15 puzzles: a request that ends in a trial, and whole puzzles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/game.h"
#include "model/hint_driver.h"
#include "model/patterns.h"

namespace murvel {
namespace {

class ShownView : public GameView {
 public:
  bool optionsShown() const override { return true; }
};

// 15 x 15 minimal puzzles with one solution whose lamp needs trials, as handed out: the test set's and
// the shipped examples of the top level.
std::vector<Board> deepPuzzles() {
  std::vector<std::string> names;
  for (const char* n : {"trial_15x15_a", "trial_15x15_b", "trial_15x15_c"})
    names.push_back(std::string(MURVEL_BENCH_DATA) + "/deep/" + n + ".murv");
  for (const char* n : {"murx_15x15_L5_1", "murx_15x15_L5_2", "murx_15x15_L5_3"})
    names.push_back(std::string(MURVEL_EXAMPLES) + "/" + n + ".murv");
  std::vector<Board> boards;
  for (const std::string& name : names) {
    Board b;
    std::uint8_t mode = 0;
    if (openPuzzleFileAsCurrent(name, b, mode) == opLoaded) boards.push_back(b);
  }
  return boards;
}

// CPU time of this thread in milliseconds: the machine is shared, so wall time says more about the
// neighbours than about the hints.
double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

PatternTable builtinTable() {
  PatternTable t;
  loadPatterns(t, builtinPatternWords());
  return t;
}

// Boards on which a fresh request finds nothing before the trial: the lamp run up to each trial step.
std::vector<Board> trialBoards() {
  std::vector<Board> boards;
  const PatternTable table = builtinTable();
  for (const Board& puzzle : deepPuzzles()) {
    ShownView view;
    Game game(view);
    game.patterns() = table;
    game.loadPuzzle(puzzle, mdDigits);
    game.modeCommand(cmPlay);
    for (int press = 0; press < 2000 && game.mode() == mdSearch; ++press) {
      game.requestHint();
      if (game.hints().hintKind == hkNone) break;
      // A pending hint is not carried out yet: the board is the one the trial was found on.
      if (game.hints().hintKind == hkTrial) boards.push_back(game.board());
    }
  }
  return boards;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Every request that ends in a trial step, in turn; median and slowest over them as counters (CPU ms).
void BM_TrialRequest15(benchmark::State& st) {
  static const std::vector<Board> boards = trialBoards();
  if (boards.empty()) {
    st.SkipWithError("no trial step found on the 15 x 15 puzzles");
    return;
  }
  const PatternTable table = builtinTable();
  std::vector<double> times;
  std::size_t k = 0;
  for (auto _ : st) {
    Board b = boards[k++ % boards.size()];
    PatternTable t = table;
    HintState hints;
    // The driver's own host: checks the board and changes nothing but the hint state.
    struct View : HintView {
      explicit View(const Board& bb) : b(bb) {}
      const Board& b;
      Mode mode() const override { return mdSearch; }
      bool optionsShown() const override { return true; }
      void showMsg(const std::string&) override {}
      void selectCell(std::uint8_t) override {}
      void paintCell(std::uint8_t, bool) override {}
      void drawHintMarks(const HintList&) override {}
      bool reportErrors() override { return checkConsistency(b) == 0; }
      void enterDigit(std::uint8_t, std::uint8_t) override {}
      void setMode(Mode) override {}
    } view(b);
    const double start = cpuMs();
    lampBtnClick(b, t, hints, view, true);
    times.push_back(cpuMs() - start);
    if (hints.hintKind != hkTrial) st.SkipWithError("the request did not end in a trial");
  }
  st.counters["boards"] = double(boards.size());
  st.counters["median_ms"] = median(times);
  st.counters["slowest_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_TrialRequest15)->Unit(benchmark::kMicrosecond);

// Whole puzzles solved by the lamp with every kind, in turn; median and slowest over them (CPU ms).
void BM_SolveByDeepHints15(benchmark::State& st) {
  static const std::vector<Board> puzzles = deepPuzzles();
  if (puzzles.empty()) {
    st.SkipWithError("no 15 x 15 puzzles");
    return;
  }
  const PatternTable table = builtinTable();
  std::vector<double> times;
  std::size_t k = 0;
  bool solved = true;
  for (auto _ : st) {
    const double start = cpuMs();
    ShownView view;
    Game game(view);
    game.patterns() = table;
    game.loadPuzzle(puzzles[k++ % puzzles.size()], mdDigits);
    game.modeCommand(cmPlay);
    for (int press = 0; press < 2000 && game.mode() == mdSearch; ++press) {
      game.requestHint();
      if (game.hints().hintKind == hkNone) break;
    }
    times.push_back(cpuMs() - start);
    solved = solved && isComplete(game.board());
  }
  if (!solved) st.SkipWithError("the lamp did not solve a puzzle");
  st.counters["puzzles"] = double(puzzles.size());
  st.counters["median_ms"] = median(times);
  st.counters["slowest_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}
BENCHMARK(BM_SolveByDeepHints15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murvel

// Benchmarks of the hint request when every finder runs in vain, and of decoding the pattern table.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_boards.h"
#include "model/board.h"
#include "model/hint_driver.h"
#include "model/patterns.h"

namespace murvel {
namespace {

// A host that only checks the board, like a window whose painting costs nothing.
class QuietView : public HintView {
 public:
  explicit QuietView(const Board& b) : m_board(b) {}
  Mode mode() const override { return mdSearch; }
  bool optionsShown() const override { return true; }
  void showMsg(const std::string& text) override { m_msg = text; }
  void selectCell(std::uint8_t) override {}
  void paintCell(std::uint8_t, bool) override {}
  void drawHintMarks(const HintList&) override {}
  bool reportErrors() override { return checkConsistency(m_board) == 0; }
  void enterDigit(std::uint8_t, std::uint8_t) override {}
  void setMode(Mode) override {}
  std::string m_msg;

 private:
  const Board& m_board;
};

void BM_HintRequestNothingFound(benchmark::State& st) {
  // Bars of five with all options: consistent, and no finder finds anything, so each request runs all of
  // them to the end.
  Board b = bench::emptyBars(5);
  PatternTable table;
  loadPatterns(table, builtinPatternWords());
  HintState hints;
  QuietView view(b);
  lampBtnClick(b, table, hints, view);
  if (b.groupCount != 45 || view.m_msg != "geen hints gevonden") {
    st.SkipWithError("the board does not make every finder run in vain");
    return;
  }
  for (auto _ : st) {
    lampBtnClick(b, table, hints, view);
    benchmark::DoNotOptimize(hints.hintKind);
  }
}
BENCHMARK(BM_HintRequestNothingFound)->Unit(benchmark::kMicrosecond);

// A host that carries out digits as the window's model side does, and paints nothing.
class SolvingView : public QuietView {
 public:
  explicit SolvingView(Board& b) : QuietView(b), m_live(b) {}
  Mode mode() const override { return m_mode; }
  void enterDigit(std::uint8_t c, std::uint8_t d) override {
    placeDigit(m_live, c, d, csEntered);
    if (isComplete(m_live)) m_mode = mdSolved;
  }
  void setMode(Mode m) override { m_mode = m; }

 private:
  Board& m_live;
  Mode m_mode = mdSearch;
};

// A whole 15 x 15 puzzle solved by hint requests, as model work; the argument picks the puzzle.
void BM_SolveByHints15(benchmark::State& st) {
  static const std::vector<Board> puzzles = bench::solvablePuzzles();
  const auto k = std::size_t(st.range(0));
  if (k >= puzzles.size()) {
    st.SkipWithError("the hint corpus is missing");
    return;
  }
  PatternTable table;
  loadPatterns(table, builtinPatternWords());
  int requests = 0;
  bool solved = true;
  for (auto _ : st) {
    Board b = puzzles[k];
    HintState hints;
    SolvingView view(b);
    requests = 0;
    while (view.mode() == mdSearch && requests < 1000) {
      lampBtnClick(b, table, hints, view);
      ++requests;
      if (hints.hintKind == hkNone && view.mode() == mdSearch) break;
    }
    solved = solved && isComplete(b);
    benchmark::DoNotOptimize(b.cells.data());
  }
  if (!solved) st.SkipWithError("hints did not solve the puzzle");
  st.counters["requests"] = requests;
}
BENCHMARK(BM_SolveByHints15)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

void BM_LoadPatterns(benchmark::State& st) {
  PatternTable table;
  for (auto _ : st) {
    benchmark::DoNotOptimize(loadPatterns(table, builtinPatternWords()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadPatterns)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace murvel

// Board painting and one typed digit on a full 15 x 15 board, measured on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <cstdlib>
#include <memory>

#include "model/board.h"
#include "print_fixture.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace {

using murvel::Board;
using murvel::TForm1;

// A 15 x 15 board in mdDigits with options shown: every row cut into three groups of five.
std::unique_ptr<TForm1> fifteenWithOptions() {
  auto form = std::make_unique<TForm1>();
  form->FormCreate();
  Board& b = form->board();
  b.hCount = b.vCount = 15;
  murvel::resetLines(b);
  murvel::clearAllCells(b);
  for (int c = 1; c <= 225; ++c) {
    const int column = (c - 1) % 15;
    if (column % 5 == 4 && column < 14) {
      b.cells[c].lines |= murvel::lnRight;
      b.cells[c + 1].lines |= murvel::lnLeft;
    }
    if (c <= 210) {
      b.cells[c].lines |= murvel::lnBottom;
      b.cells[c + 15].lines |= murvel::lnTop;
    }
  }
  form->placeBoard();
  form->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
  form->modeCommand(murvel::cmDigits);
  return form;
}

void BM_PaintBoard15WithOptions(benchmark::State& state) {
  auto form = fifteenWithOptions();
  for (auto _ : state) {
    form->paintBoard();
    benchmark::DoNotOptimize(form->paintBox().image().constBits());
  }
}
BENCHMARK(BM_PaintBoard15WithOptions)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint15WithOptions(benchmark::State& state) {
  auto form = fifteenWithOptions();
  for (auto _ : state) {
    form->paintBox().invalidate();
    benchmark::DoNotOptimize(form->paintBox().image().constBits());
  }
}
BENCHMARK(BM_FullRepaint15WithOptions)->Unit(benchmark::kMicrosecond);

// The full repaint at a zoom in percent, and the box's paint of it on screen (a widget render into an image
// of the zoomed size stands for the window's backing store).
void BM_FullRepaint15WithOptionsZoomed(benchmark::State& state) {
  auto form = fifteenWithOptions();
  const qreal zoom = qreal(state.range(0)) / 100;
  form->setZoom(zoom);
  murvel::PaintBox& box = form->paintBox();
  QImage screen(box.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    box.invalidate();
    box.render(&screen);
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_FullRepaint15WithOptionsZoomed)
    ->Arg(100)
    ->Arg(150)
    ->Arg(200)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond);

// The model part of a typed solving digit: place it, test for completion, run the warning check.
void BM_TypedDigitModelWork(benchmark::State& state) {
  auto form = fifteenWithOptions();
  const Board start = form->board();
  Board b = start;
  for (auto _ : state) {
    b = start;
    murvel::placeDigit(b, 113, 3, murvel::csEntered);
    benchmark::DoNotOptimize(murvel::isComplete(b));
    benchmark::DoNotOptimize(murvel::checkConsistency(b));
  }
}
BENCHMARK(BM_TypedDigitModelWork)->Unit(benchmark::kNanosecond);

// The copy of the board that the digit benchmark starts each round with, to subtract.
void BM_BoardCopy(benchmark::State& state) {
  auto form = fifteenWithOptions();
  const Board start = form->board();
  Board b = start;
  for (auto _ : state) {
    b = start;
    benchmark::DoNotOptimize(b.cells.data());
  }
}
BENCHMARK(BM_BoardCopy)->Unit(benchmark::kNanosecond);

// "afdrukken" of a page of eight 15 x 15 puzzles with options, to the finished PDF file.
void BM_PrintPageEight15WithOptions(benchmark::State& state) {
  murvel::PrintState st;
  if (!murvel::bench::eightFifteens(st)) {
    state.SkipWithError("the hint corpus is missing");
    return;
  }
  const QString path = QStringLiteral("/tmp/murvel-bench-page.pdf");
  for (auto _ : state) {
    auto printer = murvel::bench::pdfPrinter(path);
    if (!murvel::bench::printToPdf(st, *printer)) state.SkipWithError("printing failed");
  }
}
BENCHMARK(BM_PrintPageEight15WithOptions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

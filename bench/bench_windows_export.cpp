// Export pictures of a full 15 x 15 board: the PNG as drawn on screen at both scales, and the A4 PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "model/board.h"
#include "text_test_support.h"
#include "windows/print/board_export.h"

namespace {

using namespace murvel;

// 15 x 15 in strips of five, every cell filled, one in three a given: the most a picture without options
// holds.
Board fullBoard() {
  Board b = test::stripBoard(15, 15, csEntered);
  for (int c = 3; c <= 225; c += 3) b.cells[std::size_t(c)].status = csGiven;
  return b;
}

void BM_ExportPng15x15(benchmark::State& state) {
  const Board b = fullBoard();
  const int scale = int(state.range(0));
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writePng(boardPicture(b, mdSearch, false, 1), buffer, scale);
    benchmark::DoNotOptimize(buffer.data().size());
  }
}
BENCHMARK(BM_ExportPng15x15)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ExportPdf15x15(benchmark::State& state) {
  const Board b = fullBoard();
  for (auto _ : state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeBoardPdf(b, false, buffer);
    benchmark::DoNotOptimize(buffer.data().size());
  }
}
BENCHMARK(BM_ExportPdf15x15)->Unit(benchmark::kMillisecond);

}  // namespace

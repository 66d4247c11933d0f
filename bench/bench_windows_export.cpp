// Export pictures of a full 15 x 15 board: the PNG as drawn on screen at both scales, and the A4 PDF.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "model/board.h"
#include "windows/board_export.h"

namespace {

using namespace murvel;

// 15 x 15 in strips of five, every cell filled ((x + 2y) mod 5 + 1 never repeats on touching cells),
// givens and entered digits: the most a picture without options holds.
Board fullBoard() {
  Board b;
  b.hCount = b.vCount = 15;
  resetLines(b);
  for (int c = 1; c <= 225; ++c) {
    const int x = (c - 1) % 15;
    const int y = (c - 1) / 15;
    if (x % 5 == 4 && x < 14) {
      b.cells[c].lines |= lnRight;
      b.cells[c + 1].lines |= lnLeft;
    }
    if (y < 14) {
      b.cells[c].lines |= lnBottom;
      b.cells[c + 15].lines |= lnTop;
    }
  }
  buildGroups(b);
  setGroupMasks(b);
  for (int c = 1; c <= 225; ++c) {
    const int x = (c - 1) % 15;
    const int y = (c - 1) / 15;
    placeDigit(b, std::uint8_t(c), std::uint8_t((x + 2 * y) % 5 + 1), c % 3 ? csEntered : csGiven);
  }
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

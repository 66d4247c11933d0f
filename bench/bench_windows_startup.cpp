// Start-up work inside the process: the window around the board made, started and painted once, empty and
// with a 15 x 15 puzzle, against a bare widget window of the same size. Whole-process start-up is timed
// against bench/startup_reference.
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "windows/form/main_window.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace {

void BM_ShellWindowFirstPicture(benchmark::State& state) {
  QTemporaryDir dir;
  for (auto _ : state) {
    murvel::ShellWindow window(
        std::make_unique<murvel::ShellSettings>(dir.filePath(QStringLiteral("s.ini"))));
    window.start({});
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_ShellWindowFirstPicture)->Unit(benchmark::kMillisecond);

// The same with a 15 x 15 puzzle opened at start, as `murvelmate FILE` does.
void BM_ShellWindowFirstPictureWithPuzzle(benchmark::State& state) {
  QTemporaryDir dir;
  const QString puzzle = QStringLiteral(MURVEL_EXAMPLES "/murx_15x15_L1_1.murv");
  for (auto _ : state) {
    murvel::ShellWindow window(
        std::make_unique<murvel::ShellSettings>(dir.filePath(QStringLiteral("s.ini"))));
    window.start({puzzle});
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_ShellWindowFirstPictureWithPuzzle)->Unit(benchmark::kMillisecond);

void BM_BareWindowFirstPicture(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.setFixedSize(912, 846 + 19);
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_BareWindowFirstPicture)->Unit(benchmark::kMillisecond);

}  // namespace

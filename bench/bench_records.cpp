// Recording a solved puzzle: the identity of a full-size board and one solve written in its transaction.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include "bench_boards.h"
#include "records/records.h"

namespace murvel {
namespace {

// Into a database that grows as the run goes on, as a player's does; synchronous writes included.
void BM_RecordSolve(benchmark::State& state) {
  QTemporaryDir dir;
  SqlRecordStore store(dir.filePath(QStringLiteral("records.sqlite")));
  const Board board = bench::emptyBars(3);
  std::int64_t n = 0;
  for (auto _ : state) {
    SolveRecord r;
    r.puzzle = puzzleIdentity(board);
    r.columns = board.hCount;
    r.rows = board.vCount;
    r.level = 2;
    const QDateTime now = QDateTime::currentDateTime();
    r.solvedAt = now.toMSecsSinceEpoch();
    r.day = dayOf(now.date());
    r.millis = 60000 + ++n;
    if (!store.add(r) || store.unwritten() != 0) state.SkipWithError("the record was not written");
  }
}
BENCHMARK(BM_RecordSolve)->Unit(benchmark::kMillisecond);

// What a solve adds for the library: the puzzle noted with its record, and its kept state dropped.
void BM_NoteSolvedPuzzle(benchmark::State& state) {
  QTemporaryDir dir;
  SqlRecordStore store(dir.filePath(QStringLiteral("records.sqlite")));
  const Board board = bench::emptyBars(3);
  LibraryNote n;
  n.puzzle = puzzleIdentity(board);
  n.source = PuzzleSource::generated;
  n.name = QStringLiteral("murv_15x15_L2_1");
  n.columns = board.hCount;
  n.rows = board.vCount;
  n.level = 2;
  n.record = QByteArray(908, '\0');
  for (auto _ : state) {
    n.notedAt = QDateTime::currentDateTimeUtc();
    if (!store.note(n) || !store.forgetProgress(n.puzzle)) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_NoteSolvedPuzzle)->Unit(benchmark::kMillisecond);

// The statistics window's figures from a thousand solves.
void BM_FiguresOfAThousand(benchmark::State& state) {
  std::vector<SolveRecord> records(1000);
  const QDateTime now = QDateTime::currentDateTime();
  for (int i = 0; i < 1000; ++i) {
    records[std::size_t(i)].columns = 6 + i % 4;
    records[std::size_t(i)].rows = 6 + i % 4;
    records[std::size_t(i)].level = 1 + i % 4;
    records[std::size_t(i)].solvedAt = now.addSecs(-3600 * i).toMSecsSinceEpoch();
    records[std::size_t(i)].day = dayOf(now.addSecs(-3600 * i).date());
    records[std::size_t(i)].millis = 30000 + i * 7;
  }
  for (auto _ : state) benchmark::DoNotOptimize(figuresOf(records, dayOf(now.date())).streak);
}
BENCHMARK(BM_FiguresOfAThousand)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace murvel

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

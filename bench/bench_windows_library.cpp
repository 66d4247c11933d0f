// The puzzle library with a thousand puzzles played: from the records to its first picture on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "files/puzzle_file.h"
#include "records/records.h"
#include "windows/common/file_names.h"
#include "windows/shell/library_window.h"

namespace murvel {
namespace {

// A records database holding a thousand puzzles noted for the library, a third of them solved and a
// third begun, each drawn from one of the examples.
void fillRecords(const QString& path) {
  SqlRecordStore store(path);
  const QDir examples(QStringLiteral(MURVEL_BENCH_DATA "/../../examples"));
  std::vector<std::pair<Board, QByteArray>> boards;
  for (const QString& name : examples.entryList({QStringLiteral("*.murv")}, QDir::Files, QDir::Name)) {
    Board b;
    std::uint8_t mode = 0;
    if (openPuzzlePath(pathOfFileName(examples.filePath(name)), b, mode) != opLoaded) continue;
    const PuzzleRecord rec = packPuzzle(b, mdSearch);
    boards.emplace_back(b, QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size())));
  }
  const QDateTime now = QDateTime::currentDateTimeUtc();
  for (int i = 0; i < 1000; ++i) {
    const auto& [b, record] = boards[std::size_t(i) % boards.size()];
    LibraryNote n;
    // Each a puzzle of its own, so that none is folded into another.
    n.puzzle = puzzleIdentity(b) + "#" + std::to_string(i);
    n.source = i % 2 ? PuzzleSource::generated : PuzzleSource::daily;
    n.name = QStringLiteral("murv_%1x%2_%3").arg(b.hCount).arg(b.vCount).arg(i);
    n.columns = b.hCount;
    n.rows = b.vCount;
    n.level = 1 + i % 5;
    n.record = record;
    n.notedAt = now.addSecs(-i * 600);
    store.note(n);
    if (i % 3 == 0) {
      SolveRecord r;
      r.puzzle = n.puzzle;
      r.columns = b.hCount;
      r.rows = b.vCount;
      r.level = n.level;
      r.solvedAt = now.addSecs(-i * 600).toMSecsSinceEpoch();
      r.day = dayOf(now.addSecs(-i * 600).toLocalTime().date());
      r.millis = 60000 + i;
      store.add(r);
    } else if (i % 3 == 1) {
      KeptProgress p;
      p.puzzle = n.puzzle;
      p.record = record;
      p.millis = 30000;
      p.savedAt = now.addSecs(-i * 600);
      store.keepProgress(p);
    }
  }
}

// What Bestand > Puzzels… does: read the records, gather the list, show the window, until the first row's
// picture is on the screen.
// With range(0) set, the shipped examples are read from their files as well, as the window does.
void BM_LibraryToFirstPicture(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("records.sqlite"));
  fillRecords(path);
  const QString examples = state.range(0) ? QStringLiteral(MURVEL_BENCH_DATA "/../../examples") : QString();
  for (auto _ : state) {
    SqlRecordStore store(path);
    std::vector<LibraryEntry> entries = gatherLibrary(examples, {}, store.notes(), store.standings());
    if (entries.size() < 1000) state.SkipWithError("not a thousand puzzles");
    LibraryWindow library(std::move(entries), BoardPalette{});
    library.show();
    while (library.model().picturesDrawn() == 0) QCoreApplication::processEvents();
    state.PauseTiming();
    // Only the rows in view drew their pictures.
    state.counters["pictures"] = library.model().picturesDrawn();
    library.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LibraryToFirstPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murvel

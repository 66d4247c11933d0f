// The window's own way to the records: without the SQLite store linked in, murvel-records.so is found
// beside the programs (here the build tree's lib/murvelmate/plugins) and keeps a solve. Built a second
// time where no library is beside it (argument "missing"), the store keeps nothing and says why.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "records/record_store.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool missing = argc > 1 && std::strcmp(argv[1], "missing") == 0;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("records.sqlite"));
  std::unique_ptr<murvel::RecordStore> store = murvel::RecordStore::open(path);
  murvel::SolveRecord solve;
  solve.puzzle = "loader";
  solve.columns = solve.rows = 6;
  const bool kept = store->add(solve);
  if (missing) {
    const QString notice = store->takeNotice();
    if (kept || store->usable() || notice.isEmpty() || !store->takeNotice().isEmpty() || QFileInfo::exists(path)) {
      std::fputs("a store without its library kept a solve or said nothing\n", stderr);
      return 1;
    }
    return 0;
  }
  if (!kept || !store->writable() || store->all().size() != 1 || !QFileInfo::exists(path)) {
    std::fprintf(stderr, "murvel-records.so was not found or kept no solve: %s\n",
                 store->problem().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

// libFuzzer entry: arbitrary bytes as the records database, opened as murvel stats reads it and as the
// window keeps it (which may set the file aside), then read and written.
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "records/records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_records";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("records.sqlite"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  murvel::SolveRecord solve;
  solve.puzzle = "4x4:AABBAABBCCDDCCDD:................";
  solve.columns = solve.rows = 4;
  {
    murvel::SqlRecordStore reading(path, 0, murvel::RecordStore::Access::read);
    reading.all();
    if (reading.add(solve)) std::abort();  // reading never writes
  }
  {
    murvel::SqlRecordStore keeping(path);
    keeping.all();
    keeping.add(solve);
    keeping.all();
  }
  // What was set aside goes too, so every input starts from an empty folder.
  for (const QString& file : QDir(dir.path()).entryList(QDir::Files)) QFile::remove(dir.filePath(file));
  return 0;
}

// Where the records live, and the store behind its interface: the SQLite store from the records library.
#include "records/record_store.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStandardPaths>

// Present where the SQLite store is linked in (tools, tests), absent in the window.
extern "C" murvel::RecordStore* murvel_open_record_store(const QString& path, int busyMillis,
                                                         murvel::RecordStore::Access access)
    __attribute__((weak));

namespace murvel {

namespace {

using Entry = RecordStore* (*)(const QString&, int, RecordStore::Access);

// The records library's entry; null, with why, when it cannot be loaded.
Entry entry(QString& why) {
  if (murvel_open_record_store != nullptr) return murvel_open_record_store;
  static QString failure;
  static const Entry loaded = [] {
    // PREFIX/lib/murvelmate/plugins beside PREFIX/bin, or the build tree's.
    const QString dir = QCoreApplication::applicationDirPath();
    for (const char* relative :
         {"/../lib/murvelmate/plugins/murvel-records.so", "/../../lib/murvelmate/plugins/murvel-records.so"}) {
      QLibrary library(dir + QLatin1String(relative));
      if (auto found = reinterpret_cast<Entry>(library.resolve("murvel_open_record_store"))) return found;
      if (failure.isEmpty() || library.fileName().startsWith(dir + QLatin1String("/../lib")))
        failure = library.errorString();
    }
    return Entry(nullptr);
  }();
  why = failure;
  return loaded;
}

// Keeps nothing and says why, once: every call does what a store without its database does.
class NoRecordStore final : public RecordStore {
 public:
  explicit NoRecordStore(const QString& why)
      : m_problem(QCoreApplication::translate("RecordStore", "De statistieken kunnen niet worden bijgehouden: %1")
                      .arg(why)),
        m_notice(m_problem) {}
  bool usable() const override { return false; }
  bool opened() const override { return false; }
  bool writable() const override { return false; }
  const QString& problem() const override { return m_problem; }
  QString takeNotice() override { return std::exchange(m_notice, QString()); }
  const QString& movedTo() const override { return m_movedTo; }
  bool add(const SolveRecord&) override { return false; }
  bool flush() override { return true; }
  std::size_t unwritten() const override { return 0; }
  std::vector<SolveRecord> takeUnwritten() override { return {}; }
  int busyMillis() const override { return 0; }
  std::vector<SolveRecord> all() override { return {}; }
  int schemaVersion() const override { return 0; }
  bool note(const LibraryNote&) override { return false; }
  std::vector<LibraryNote> notes() override { return {}; }
  bool keepProgress(const KeptProgress&) override { return false; }
  bool forgetProgress(const std::string&) override { return false; }
  std::optional<KeptProgress> progress(const std::string&) override { return std::nullopt; }
  std::map<std::string, PuzzleStanding> standings() override { return {}; }
  bool keepLevels(const std::map<std::string, int>&) override { return false; }
  std::map<std::string, int> levels() override { return {}; }

 private:
  QString m_problem;
  QString m_notice;
  QString m_movedTo;
};

}  // namespace

QString RecordStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/murvelmate/records.sqlite");
}

std::unique_ptr<RecordStore> RecordStore::open(const QString& path, int busyMillis, Access access) {
  QString why;
  if (const Entry make = entry(why)) return std::unique_ptr<RecordStore>(make(path, busyMillis, access));
  return std::make_unique<NoRecordStore>(why);
}

}  // namespace murvel

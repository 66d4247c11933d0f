// The records in an SQLite database through Qt SQL; no widgets.
#pragma once

#include "records/record_store.h"

namespace murvel {

// The store of one SQLite database file.
class SqlRecordStore final : public RecordStore {
 public:
  // Opens the database at path and brings its schema up to date. A file that is not a database of ours
  // (damaged, or another program's) is moved aside, with its journal files, under a name with the date
  // in it and a fresh one begun; one of a newer schema is left alone; a read-only one is read. A database
  // that is busy (another instance holds its lock) is tried again at the next call.
  // busyMillis: how long one call waits for that lock; the window waits not at all and tries again later.
  explicit SqlRecordStore(const QString& path, int busyMillis = 0, Access access = Access::write);
  ~SqlRecordStore() override;
  SqlRecordStore(const SqlRecordStore&) = delete;
  SqlRecordStore& operator=(const SqlRecordStore&) = delete;

  bool usable() const override { return m_state != State::unusable; }
  bool opened() const override {
    return m_state == State::open || m_state == State::readOnly || m_state == State::absent;
  }
  bool writable() const override { return m_state == State::open || m_state == State::closed; }
  const QString& problem() const override { return m_problem; }
  QString takeNotice() override;
  const QString& movedTo() const override { return m_movedTo; }

  bool add(const SolveRecord& record) override;
  bool flush() override;
  std::size_t unwritten() const override { return m_unwritten.size(); }
  std::vector<SolveRecord> takeUnwritten() override { return std::exchange(m_unwritten, {}); }
  int busyMillis() const override { return m_busyMillis; }
  std::vector<SolveRecord> all() override;
  int schemaVersion() const override;

  bool note(const LibraryNote& note) override;
  std::vector<LibraryNote> notes() override;
  bool keepProgress(const KeptProgress& progress) override;
  bool forgetProgress(const std::string& puzzle) override;
  std::optional<KeptProgress> progress(const std::string& puzzle) override;
  std::map<std::string, PuzzleStanding> standings() override;
  bool keepLevels(const std::map<std::string, int>& levels) override;
  std::map<std::string, int> levels() override;

 private:
  enum class State : std::uint8_t { closed, open, readOnly, absent, unusable };
  enum class Foreign : std::uint8_t { damaged, other };

  bool ready();
  bool openWriting();
  bool openReading(bool writeWanted);
  bool addConnection(bool readOnly);
  void dropConnection();
  bool setAside(Foreign why);
  bool readAll();
  void tell(const QString& text);
  void tellBusy();
  void giveUp(const QString& why);

  QString m_path;
  QString m_connection;
  int m_busyMillis;
  Access m_access;
  State m_state = State::closed;
  QString m_problem;
  QString m_notice;
  QString m_movedTo;
  bool m_busyTold = false;
  std::vector<SolveRecord> m_known;      // as last read or written
  std::vector<SolveRecord> m_unwritten;  // kept until the database can be written
};

}  // namespace murvel

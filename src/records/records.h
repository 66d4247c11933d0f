// Personal records of solved puzzles, kept in an SQLite database through Qt SQL; no widgets.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/solve_record.h"

namespace murvel {

// Calendar days between Qt and the plain model: 1970-01-01 is Julian day 2440588.
inline Day dayOf(const QDate& d) {
  return Day(std::chrono::days(d.toJulianDay() - 2440588));
}
inline QDate qdateOf(Day d) {
  return QDate::fromJulianDay(qint64(d.time_since_epoch().count()) + 2440588);
}

// Where a puzzle in the library came from.
enum class PuzzleSource : int { example = 0, file = 1, daily = 2, generated = 3, picture = 4 };

// A puzzle the library lists beside the examples and the recent files: one per identity, the last name
// and file it was seen under.
struct LibraryNote {
  std::string puzzle;  // puzzleIdentity
  PuzzleSource source = PuzzleSource::file;
  QString name;  // what the library calls it
  QString file;  // where it was opened from or saved to; empty when it never was in a file
  int columns = 0, rows = 0;
  int level = 0;      // GradeLevel
  QByteArray record;  // the puzzle as a file record, ready to solve
  QDateTime notedAt;
};

// The state of a puzzle left unfinished, to continue it: board (digits and options), mode, the options
// tick and the clock.
struct KeptProgress {
  std::string puzzle;  // puzzleIdentity
  QByteArray record;   // the board and mode as a file record
  bool optionsShown = false;
  std::int64_t millis = 0;
  QDateTime savedAt;
};

// How a puzzle stands in the records, for the library's status and date.
struct PuzzleStanding {
  bool kept = false;  // left unfinished, with its state kept
  int solves = 0;
  std::int64_t best = 0;  // milliseconds; 0 without a solve
  QDateTime lastPlayed;   // the last solve or kept state; null when never played
};

// One database file. Nothing here throws or stops the program: a database that cannot be used leaves the
// store without it, with a notice for the user, and every later call does what it still can.
class RecordStore {
 public:
  static constexpr int kSchemaVersion = 2;

  // write: the window's store, which makes the database and its folder as needed and moves aside a file
  // that is not a database of ours. read: for commands that only read; it never makes, moves or changes a
  // file, and a missing database reads as one without records.
  enum class Access : std::uint8_t { write, read };

  // Opens the database at path and brings its schema up to date. A file that is not a database of ours
  // (damaged, or another program's) is moved aside, with its journal files, under a name with the date
  // in it and a fresh one begun; one of a newer schema is left alone; a read-only one is read. A database
  // that is busy (another instance holds its lock) is tried again at the next call.
  // busyMillis: how long one call waits for that lock; the window waits not at all and tries again later.
  explicit RecordStore(const QString& path, int busyMillis = 0, Access access = Access::write);
  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // The user's database: $XDG_DATA_HOME/murvelmate/records.sqlite.
  static QString defaultPath();

  // Its records can be shown (also when none could be read yet because it is busy).
  bool usable() const { return m_state != State::unusable; }
  // The database could be read at least once (or there is none to read).
  bool opened() const {
    return m_state == State::open || m_state == State::readOnly || m_state == State::absent;
  }
  // New records can be kept.
  bool writable() const { return m_state == State::open || m_state == State::closed; }
  // The latest thing the user should know: why records cannot be kept, or what was done to a database
  // that was not ours; empty when all is well.
  const QString& problem() const { return m_problem; }
  // The notice not yet shown, once; empty when there is none. Each kind of trouble is told once.
  QString takeNotice();
  // Where a database that was not ours was moved to; empty when none was.
  const QString& movedTo() const { return m_movedTo; }

  // Keeps one solve: written at once when the database can be written, else kept in memory and written
  // with the next write. False when it cannot be kept at all (a read-only or unusable database).
  bool add(const SolveRecord& record);
  // Writes the solves kept in memory; true when none is left.
  bool flush();
  std::size_t unwritten() const { return m_unwritten.size(); }
  // The solves not yet written, handed over (to a store that may wait longer at the end of a run).
  std::vector<SolveRecord> takeUnwritten() { return std::exchange(m_unwritten, {}); }
  int busyMillis() const { return m_busyMillis; }
  // The solves in the database, as last read when it cannot be read now, and those not yet written.
  std::vector<SolveRecord> all();
  int schemaVersion() const;

  // The library and unfinished puzzles. Each write is one transaction; false when it could not be
  // written (busy, read-only or unusable: the library loses that note, play goes on).
  bool note(const LibraryNote& note);
  std::vector<LibraryNote> notes();
  bool keepProgress(const KeptProgress& progress);
  bool forgetProgress(const std::string& puzzle);
  std::optional<KeptProgress> progress(const std::string& puzzle);
  // Every puzzle with a solve or a kept state, by identity.
  std::map<std::string, PuzzleStanding> standings();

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

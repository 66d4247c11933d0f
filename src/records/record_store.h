// Personal records of solved puzzles as the window sees them: the data, and the store behind an interface.
// The SQLite store itself (records.h, with Qt SQL) is a library the window loads when it first needs
// records, so that no start of the window loads and binds Qt SQL.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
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
  QDate day;  // the puzzle of the day: its date; null for any other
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
  static constexpr int kSchemaVersion = 3;

  // write: the window's store, which makes the database and its folder as needed and moves aside a file
  // that is not a database of ours. read: for commands that only read; it never makes, moves or changes a
  // file, and a missing database reads as one without records.
  enum class Access : std::uint8_t { write, read };

  // The SQLite store of path (see SqlRecordStore), from the records library, loaded on first use. Without
  // that library, a store that keeps nothing and says why.
  static std::unique_ptr<RecordStore> open(const QString& path, int busyMillis = 0, Access access = Access::write);

  virtual ~RecordStore() = default;

  // The user's database: $XDG_DATA_HOME/murvelmate/records.sqlite.
  static QString defaultPath();

  // Its records can be shown (also when none could be read yet because it is busy).
  virtual bool usable() const = 0;
  // The database could be read at least once (or there is none to read).
  virtual bool opened() const = 0;
  // New records can be kept.
  virtual bool writable() const = 0;
  // The latest thing the user should know: why records cannot be kept, or what was done to a database
  // that was not ours; empty when all is well.
  virtual const QString& problem() const = 0;
  // The notice not yet shown, once; empty when there is none. Each kind of trouble is told once.
  virtual QString takeNotice() = 0;
  // Where a database that was not ours was moved to; empty when none was.
  virtual const QString& movedTo() const = 0;

  // Keeps one solve: written at once when the database can be written, else kept in memory and written
  // with the next write. False when it cannot be kept at all (a read-only or unusable database).
  virtual bool add(const SolveRecord& record) = 0;
  // Writes the solves kept in memory; true when none is left.
  virtual bool flush() = 0;
  virtual std::size_t unwritten() const = 0;
  // The solves not yet written, handed over (to a store that may wait longer at the end of a run).
  virtual std::vector<SolveRecord> takeUnwritten() = 0;
  virtual int busyMillis() const = 0;
  // The solves in the database, as last read when it cannot be read now, and those not yet written.
  virtual std::vector<SolveRecord> all() = 0;
  virtual int schemaVersion() const = 0;

  // The library and unfinished puzzles. Each write is one transaction; false when it could not be
  // written (busy, read-only or unusable: the library loses that note, play goes on).
  virtual bool note(const LibraryNote& note) = 0;
  virtual std::vector<LibraryNote> notes() = 0;
  virtual bool keepProgress(const KeptProgress& progress) = 0;
  virtual bool forgetProgress(const std::string& puzzle) = 0;
  virtual std::optional<KeptProgress> progress(const std::string& puzzle) = 0;
  // Every puzzle with a solve or a kept state, by identity.
  virtual std::map<std::string, PuzzleStanding> standings() = 0;
  // Levels the library worked out for puzzles it lists without a note (the examples, files not played
  // yet), by identity: a changed file is another puzzle, graded anew. One transaction; false as note().
  virtual bool keepLevels(const std::map<std::string, int>& levels) = 0;
  virtual std::map<std::string, int> levels() = 0;
};

}  // namespace murvel

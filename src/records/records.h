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
#include <vector>

#include "model/board.h"

namespace murvel {

// A puzzle by its groups and givens, whatever its file is called: "WxH:" then per cell its group as a
// letter, numbered in order of first appearance, then per cell its given digit or '.'.
std::string puzzleIdentity(const Board& b);

struct SolveRecord {
  std::string puzzle;  // puzzleIdentity
  int columns = 0;
  int rows = 0;
  int level = 0;       // GradeLevel
  QDateTime solvedAt;  // when the last digit went in
  std::int64_t millis = 0;
  int hints = 0;
  int revealed = 0;
  int undoSteps = 0;
  QDate daily;  // the day of the puzzle of the day; null for any other puzzle
};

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

// The figures the statistics show.
struct RecordFigures {
  struct Row {
    int columns = 0, rows = 0, level = 0;
    int solved = 0;
    std::int64_t best = 0, median = 0;  // milliseconds
  };
  std::vector<Row> rows;  // by size, then level
  int total = 0;
  int streak = 0;       // days in a row, up to today or yesterday, with a solve
  int dailyStreak = 0;  // the same for the puzzle of the day, by its own day
  struct Day {
    QDate day;
    std::int64_t best = 0;  // the best time of that day
  };
  std::vector<Day> recent;  // days with a solve in the last four weeks, oldest first
};

// Pure: the figures of these records as of `today`.
RecordFigures figuresOf(const std::vector<SolveRecord>& records, const QDate& today);

// One database file. Nothing here throws or stops the program: a database that cannot be used leaves the
// store unavailable with one message for the user, and every later call does nothing.
class RecordStore {
 public:
  static constexpr int kSchemaVersion = 2;

  // Opens or creates the database at path (its folder is made as needed) and brings its schema up to
  // date. A file that is not a database of ours (damaged, or someone else's) is moved aside under a name
  // with the date in it and a fresh one begun; one of a newer schema is left alone, as are locked and
  // read-only ones. busyMillis: how long to wait for another instance holding the lock.
  explicit RecordStore(const QString& path, int busyMillis = 3000);
  ~RecordStore();
  RecordStore(const RecordStore&) = delete;
  RecordStore& operator=(const RecordStore&) = delete;

  // The user's database: $XDG_DATA_HOME/murvelmate/records.sqlite.
  static QString defaultPath();

  bool usable() const { return m_usable; }
  // Why records cannot be kept, or what was done to a database that could not be read; empty when all
  // is well. The host shows it once.
  const QString& problem() const { return m_problem; }
  // Where an unreadable database was moved to; empty when none was.
  const QString& movedTo() const { return m_movedTo; }

  // One solve, in a transaction of its own. False (and a problem) when it could not be written.
  bool add(const SolveRecord& record);
  std::vector<SolveRecord> all() const;
  int schemaVersion() const;

  // The library and unfinished puzzles. Each write is one transaction; false (and a problem) on failure.
  bool note(const LibraryNote& note);
  std::vector<LibraryNote> notes() const;
  bool keepProgress(const KeptProgress& progress);
  bool forgetProgress(const std::string& puzzle);
  std::optional<KeptProgress> progress(const std::string& puzzle) const;
  // Every puzzle with a solve or a kept state, by identity.
  std::map<std::string, PuzzleStanding> standings() const;

 private:
  bool open();
  bool migrate();
  void fail(const QString& why);

  QString m_path;
  QString m_connection;
  int m_busyMillis;
  bool m_usable = false;
  QString m_problem;
  QString m_movedTo;
};

}  // namespace murvel

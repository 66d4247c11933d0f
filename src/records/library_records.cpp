// The records of the puzzle library: puzzles seen, and the state of those left unfinished.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

#include "records/records.h"

namespace murvel {

namespace {

// Gives a moment as UTC text with milliseconds, the form timeOf reads back. An invalid time
// becomes the present moment, so the NOT NULL time columns still get a value. The text has a fixed
// width, as in 2024-05-01T09:30:00.000Z, so comparing it as text in SQL (ORDER BY, max) also
// compares it by time.
QString isoTime(const QDateTime& t) {
  return (t.isValid() ? t : QDateTime::currentDateTime()).toUTC().toString(Qt::ISODateWithMs);
}

// The reverse of isoTime. A NULL column gives a null QDateTime rather than the result of parsing
// empty text.
QDateTime timeOf(const QVariant& v) {
  return v.isNull() ? QDateTime() : QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
}

}  // namespace

// One write in a transaction of its own. A failure rolls back and costs only this note: the library is a
// convenience, and the solves have messages of their own.
static bool writeInTransaction(QSqlDatabase db, const std::function<bool(QSqlQuery&)>& work) {
  QSqlQuery q(db);
  // The rollback runs on a query of its own. After a refused BEGIN there is nothing to roll back,
  // and the result of that ROLLBACK is ignored.
  auto failed = [&] {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
  };
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return failed();
  // work only prepares and runs statements; returning false from it undoes what it wrote so far.
  if (!work(q)) return failed();
  if (!q.exec(QStringLiteral("COMMIT"))) return failed();
  return true;
}

// One row per puzzle: a second note of the same identity updates the row in place. The columns and
// rows of the first note stay, since the update does not name them.
bool SqlRecordStore::note(const LibraryNote& n) {
  if (!ready() || m_state != State::open) return false;
  return writeInTransaction(QSqlDatabase::database(m_connection, false), [&](QSqlQuery& q) {
    q.prepare(QStringLiteral(
        "INSERT INTO library (identity, source, name, file, columns, rows, level, record, noted_at, day)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (identity) DO UPDATE SET"
        " source = excluded.source, name = excluded.name,"
        " file = coalesce(excluded.file, library.file), level = excluded.level,"
        " record = excluded.record, noted_at = excluded.noted_at, day = excluded.day"));
    q.addBindValue(QString::fromStdString(n.puzzle));
    q.addBindValue(int(n.source));
    q.addBindValue(n.name);
    // An empty file name is bound as NULL, so coalesce keeps the file already stored: a puzzle
    // noted with a file and later without one still has its file.
    q.addBindValue(n.file.isEmpty() ? QVariant() : QVariant(n.file));
    q.addBindValue(n.columns);
    q.addBindValue(n.rows);
    q.addBindValue(n.level);
    q.addBindValue(n.record);
    q.addBindValue(isoTime(n.notedAt));
    q.addBindValue(n.day.isValid() ? QVariant(n.day.toString(Qt::ISODate)) : QVariant());
    return q.exec();
  });
}

// The newest note comes first. A failed query, such as on a read-only database of version 1 that
// has no library table, gives an empty list.
std::vector<LibraryNote> SqlRecordStore::notes() {
  std::vector<LibraryNote> out;
  if (!ready() || m_state == State::absent) return out;
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  q.setForwardOnly(true);
  // A database of an older schema that may only be read has no days.
  const QString day = schemaVersion() >= 3 ? QStringLiteral("day") : QStringLiteral("NULL");
  if (!q.exec(QStringLiteral("SELECT identity, source, name, file, columns, rows, level, record, noted_at, %1"
                             " FROM library ORDER BY noted_at DESC")
                  .arg(day)))
    return out;
  while (q.next()) {
    LibraryNote n;
    n.puzzle = q.value(0).toString().toStdString();
    const int source = q.value(1).toInt();
    // A number outside the enum is read as file: 4 becomes picture, while 5 or -1 becomes file.
    n.source =
        source >= 0 && source <= int(PuzzleSource::picture) ? PuzzleSource(source) : PuzzleSource::file;
    n.name = q.value(2).toString();
    n.file = q.value(3).toString();
    n.columns = q.value(4).toInt();
    n.rows = q.value(5).toInt();
    n.level = q.value(6).toInt();
    n.record = q.value(7).toByteArray();
    n.notedAt = timeOf(q.value(8));
    if (!q.value(9).isNull()) n.day = QDate::fromString(q.value(9).toString(), Qt::ISODate);
    out.push_back(std::move(n));
  }
  return out;
}

// One state per puzzle: REPLACE drops the earlier row of the same identity, so a later save wins.
bool SqlRecordStore::keepProgress(const KeptProgress& p) {
  if (!ready() || m_state != State::open) return false;
  return writeInTransaction(QSqlDatabase::database(m_connection, false), [&](QSqlQuery& q) {
    q.prepare(
        QStringLiteral("INSERT OR REPLACE INTO progress (identity, record, options_shown, millis, saved_at)"
                       " VALUES (?, ?, ?, ?, ?)"));
    q.addBindValue(QString::fromStdString(p.puzzle));
    q.addBindValue(p.record);
    q.addBindValue(p.optionsShown ? 1 : 0);
    // QVariant takes a qint64 exactly; where std::int64_t is long, passing it uncast would be
    // ambiguous.
    q.addBindValue(qint64(p.millis));
    q.addBindValue(isoTime(p.savedAt));
    return q.exec();
  });
}

// Deleting a state that was not there also counts as success; false means the write itself failed.
bool SqlRecordStore::forgetProgress(const std::string& puzzle) {
  if (!ready() || m_state != State::open) return false;
  return writeInTransaction(QSqlDatabase::database(m_connection, false), [&](QSqlQuery& q) {
    q.prepare(QStringLiteral("DELETE FROM progress WHERE identity = ?"));
    q.addBindValue(QString::fromStdString(puzzle));
    return q.exec();
  });
}

// Having no kept state and failing to read one both give nullopt.
std::optional<KeptProgress> SqlRecordStore::progress(const std::string& puzzle) {
  if (!ready() || m_state == State::absent) return std::nullopt;
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  q.prepare(
      QStringLiteral("SELECT record, options_shown, millis, saved_at FROM progress WHERE identity = ?"));
  q.addBindValue(QString::fromStdString(puzzle));
  if (!q.exec() || !q.next()) return std::nullopt;
  KeptProgress p;
  p.puzzle = puzzle;
  p.record = q.value(0).toByteArray();
  p.optionsShown = q.value(1).toInt() != 0;
  p.millis = q.value(2).toLongLong();
  p.savedAt = timeOf(q.value(3));
  return p;
}

// Merges two queries by identity: first the solves, grouped per puzzle, then the kept states. It
// reads the database only, so solves still waiting in m_unwritten are not counted. If the progress
// table is missing, the figures from the solves remain.
std::map<std::string, PuzzleStanding> SqlRecordStore::standings() {
  std::map<std::string, PuzzleStanding> out;
  if (!ready() || m_state == State::absent) return out;
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (q.exec(QStringLiteral("SELECT p.identity, count(*), min(s.millis), max(s.solved_at) FROM solves s"
                            " JOIN puzzles p ON p.id = s.puzzle GROUP BY p.identity"))) {
    while (q.next()) {
      PuzzleStanding& s = out[q.value(0).toString().toStdString()];
      s.solves = q.value(1).toInt();
      s.best = q.value(2).toLongLong();
      s.lastPlayed = timeOf(q.value(3));
    }
  }
  if (q.exec(QStringLiteral("SELECT identity, saved_at FROM progress"))) {
    while (q.next()) {
      // A puzzle with only a kept state gets its entry here, with solves and best still 0.
      PuzzleStanding& s = out[q.value(0).toString().toStdString()];
      s.kept = true;
      const QDateTime at = timeOf(q.value(1));
      // The later moment wins: solved at 10:00 and saved at 12:00 gives 12:00, and a puzzle
      // without a solve takes the time of its save.
      if (!s.lastPlayed.isValid() || at > s.lastPlayed) s.lastPlayed = at;
    }
  }
  return out;
}

// The statement is prepared once and run per pair, with fresh values bound each time. One failure
// rolls back the whole batch, so either the full map is stored or nothing of it.
bool SqlRecordStore::keepLevels(const std::map<std::string, int>& levels) {
  if (!ready() || m_state != State::open) return false;
  // Spares taking the write lock for nothing.
  if (levels.empty()) return true;
  return writeInTransaction(QSqlDatabase::database(m_connection, false), [&](QSqlQuery& q) {
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO levels (identity, level) VALUES (?, ?)"));
    for (const auto& [puzzle, level] : levels) {
      q.addBindValue(QString::fromStdString(puzzle));
      q.addBindValue(level);
      if (!q.exec()) return false;
    }
    return true;
  });
}

// A read-only database from before version 3 has no levels table; the query then fails and the map
// stays empty.
std::map<std::string, int> SqlRecordStore::levels() {
  std::map<std::string, int> out;
  if (!ready() || m_state == State::absent) return out;
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT identity, level FROM levels"))) return out;
  while (q.next()) out[q.value(0).toString().toStdString()] = q.value(1).toInt();
  return out;
}

}  // namespace murvel

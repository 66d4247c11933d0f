// The records database: opening with its checks, the schema and its migrations, writing and reading.
#include "records/records.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace murvel {

namespace {

// "murv": tells our database from any other SQLite file that might sit at the same name.
constexpr int kApplicationId = 0x6D757276;

// SQLite's primary result codes.
constexpr int kBusy = 5;
// Busy means another connection holds the lock, locked a conflict within the same connection or a
// shared cache. isBusy treats the two alike, as trouble that may pass.
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

// Each step takes the schema from its index to the next version, inside the transaction that checked
// which version the file has. A new table is a new step at the end; kSchemaVersion is their number.
const std::vector<std::vector<const char*>> kMigrations = {
    // 0 -> 1
    {
        "CREATE TABLE schema_version (version INTEGER NOT NULL)",
        "INSERT INTO schema_version (version) VALUES (0)",
        "CREATE TABLE puzzles (id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE,"
        " columns INTEGER NOT NULL, rows INTEGER NOT NULL, level INTEGER NOT NULL)",
        "CREATE TABLE solves (id INTEGER PRIMARY KEY, puzzle INTEGER NOT NULL REFERENCES puzzles(id),"
        " solved_at TEXT NOT NULL, day TEXT NOT NULL, millis INTEGER NOT NULL, hints INTEGER NOT NULL,"
        " revealed INTEGER NOT NULL, undo_steps INTEGER NOT NULL, daily TEXT)",
        "CREATE INDEX solves_day ON solves (day)",
    },
    // 1 -> 2: the puzzle library and the state of puzzles left unfinished, both by puzzle identity.
    {
        "CREATE TABLE library (identity TEXT PRIMARY KEY, source INTEGER NOT NULL, name TEXT NOT NULL,"
        " file TEXT, columns INTEGER NOT NULL, rows INTEGER NOT NULL, level INTEGER NOT NULL,"
        " record BLOB NOT NULL, noted_at TEXT NOT NULL)",
        "CREATE TABLE progress (identity TEXT PRIMARY KEY, record BLOB NOT NULL,"
        " options_shown INTEGER NOT NULL, millis INTEGER NOT NULL, saved_at TEXT NOT NULL)",
    },
    // 2 -> 3: the day of a puzzle of the day in the library, and the levels the library worked out.
    {
        "ALTER TABLE library ADD COLUMN day TEXT",
        "CREATE TABLE levels (identity TEXT PRIMARY KEY, level INTEGER NOT NULL)",
    },
};
// openWriting indexes kMigrations by version up to kSchemaVersion - 1, so a new step, the constant
// and this number change together. The vector is built at run time, so its size cannot be checked
// here.
static_assert(RecordStore::kSchemaVersion == 3, "one migration per version");

// Gives -1 when the error carries no number, which matches none of the codes above. Example: the
// extended code 261 (0x105) becomes 5, which is kBusy.
int errorCode(const QSqlError& e) {
  // The driver reports the extended code; the primary one is its low byte.
  bool ok = false;
  const int code = e.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xFF) : -1;
}

bool isBusy(const QSqlError& e) {
  const int code = errorCode(e);
  return code == kBusy || code == kLocked;
}

// Only these two codes let openWriting move a file aside as damaged; other errors leave the file
// where it is.
bool isDamage(const QSqlError& e) {
  const int code = errorCode(e);
  return code == kCorrupt || code == kNotADatabase;
}

QString shown(const QString& path) {
  return QDir::toNativeSeparators(path);
}

QString fromNewerVersion(const QString& path) {
  return QCoreApplication::translate("RecordStore",
                                     "De statistieken kunnen niet worden bijgehouden: %1 komt van een "
                                     "nieuwere versie van murvelmate.")
      .arg(shown(path));
}

// What a look inside a database of unknown origin found.
struct Inside {
  // failed is the starting value, so a look that ends early does not pass for a usable database.
  enum Kind : std::uint8_t { ours, empty, other, damaged, busy, failed } kind = failed;
  int version = 0;
  QSqlError error;
};

// Every SQLite database begins so, but for a file still empty. One that does not is damaged, and is known
// so before SQLite opens it (and perhaps plays a journal beside it into it).
bool headerIsDamaged(const QString& path) {
  QFile f(path);
  // A file that is missing or cannot be opened is not called damaged here; what is wrong with it
  // is left for the later steps to find out.
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(16);
  // The explicit length of 16 takes in the closing NUL byte, which is part of the header. A file
  // of 1 to 15 bytes differs from it and so counts as damaged, while one of 0 bytes does not.
  return !head.isEmpty() && head != QByteArray("SQLite format 3\0", 16);
}

// Sorts a database by three questions in turn: does it hold anything, does it carry our mark, and
// which version is it. Emptiness is decided before the mark, as a fresh file has no mark yet. An
// empty one keeps version 0, from which the migrations start.
Inside lookInside(QSqlDatabase& db) {
  Inside in;
  QSqlQuery q(db);
  // Also used when a query ran but gave no row. There is no error code then, and the kind becomes
  // failed.
  auto failedWith = [&](const QSqlError& e) {
    in.error = e;
    in.kind = isBusy(e) ? Inside::busy : isDamage(e) ? Inside::damaged : Inside::failed;
    return in;
  };
  if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
    return failedWith(q.lastError());
  const bool empty = q.value(0).toInt() == 0;
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) return failedWith(q.lastError());
  const bool ours = q.value(0).toInt() == kApplicationId;
  q.finish();
  if (empty) {
    in.kind = Inside::empty;
    return in;
  }
  if (!ours) {
    in.kind = Inside::other;
    return in;
  }
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) {
    // Ours by its mark but without its version: as good as damaged.
    const Inside f = failedWith(q.lastError());
    // Busy must stay apart from damaged: openWriting moves a damaged file aside, and a database
    // that is merely locked by another program must keep its place.
    if (f.kind == Inside::busy) return f;
    in.kind = Inside::damaged;
    return in;
  }
  in.version = q.value(0).toInt();
  in.kind = Inside::ours;
  return in;
}

}  // namespace

// Opens the database at once through ready(), on the thread that constructs the store. A failure
// does not throw; it shows in the state and the notice.
SqlRecordStore::SqlRecordStore(const QString& path, int busyMillis, Access access)
    : m_path(path), m_busyMillis(busyMillis), m_access(access) {
  static std::atomic<int> serial{0};
  // Qt keeps connections by name for the whole process, so each store needs a name of its own:
  // murvel-records-1, murvel-records-2 and so on. The counter is atomic because stores may be made
  // on different threads.
  m_connection = QStringLiteral("murvel-records-%1").arg(++serial);
  ready();
}

// Closes without writing: solves still in m_unwritten are lost unless flush() or takeUnwritten()
// was called before.
SqlRecordStore::~SqlRecordStore() {
  dropConnection();
}

// The swap empties m_notice, so a second call gives an empty text. m_problem keeps the text for
// those who ask later.
QString SqlRecordStore::takeNotice() {
  QString n;
  n.swap(m_notice);
  return n;
}

void SqlRecordStore::tell(const QString& text) {
  m_problem = text;
  m_notice = text;
}

// openReading uses the same flag for its own busy notice, and a flush that commits clears it.
void SqlRecordStore::tellBusy() {
  // Once until the next write goes through: a solve held back is told about, not every retry.
  if (m_busyTold) return;
  m_busyTold = true;
  tell(QCoreApplication::translate(
      "RecordStore", "De database met statistieken is bezet; wat nu wordt opgelost, wordt later bewaard."));
}

// Ends the attempts for this store: ready() opens only from State::closed, so an unusable store is
// not tried again. Trouble that may pass, such as a busy database, must therefore not come through
// here.
void SqlRecordStore::giveUp(const QString& why) {
  dropConnection();
  m_state = State::unusable;
  tell(why);
}

// Opens the file under this store's connection name, after dropping an earlier connection of that
// name. On false giveUp has already set the state and the notice, so the caller only has to
// return.
bool SqlRecordStore::addConnection(bool readOnly) {
  dropConnection();
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
  if (!db.isValid()) {
    giveUp(QCoreApplication::translate(
        "RecordStore",
        "De statistieken kunnen niet worden bijgehouden: het SQLite-stuurprogramma van Qt ontbreekt."));
    return false;
  }
  // Connect options count only if set before open(), and are separated by semicolons. The timeout
  // is in milliseconds; with 0, SQLite reports a lock at once instead of waiting.
  QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyMillis);
  if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
  db.setConnectOptions(options);
  db.setDatabaseName(m_path);
  if (!db.open()) {
    giveUp(QCoreApplication::translate("RecordStore", "De statistieken kunnen niet worden bijgehouden: %1")
               .arg(db.lastError().text()));
    return false;
  }
  return true;
}

// Does nothing when there is no connection, so it may be called at any point, also twice.
void SqlRecordStore::dropConnection() {
  if (!QSqlDatabase::contains(m_connection)) return;
  {
    // This handle lives in a block of its own because Qt wants no QSqlDatabase of the connection
    // left when removeDatabase runs.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(m_connection);
}

// Opens the database on first need and tells whether reading makes sense. After a busy attempt the
// state is still closed, so the next call tries again; the other outcomes stay as they are. Absent
// counts as ready although there is no connection, so callers must test for it before they run a
// query.
bool SqlRecordStore::ready() {
  if (m_state == State::closed) {
    if (m_access == Access::read) {
      openReading(false);
    } else {
      openWriting();
    }
  }
  return m_state == State::open || m_state == State::readOnly || m_state == State::absent;
}

// Opens for writing in this order: check the file and folder, move aside what is not ours, then
// look inside and migrate under one write lock. On success the state is open and the solves are
// read. On false the state is closed if the database was busy, and unusable otherwise.
bool SqlRecordStore::openWriting() {
  const QFileInfo info(m_path);
  const QString folder = info.absolutePath();
  // An existing file that cannot be written, or whose folder cannot, is still opened for reading
  // so that its records can be shown.
  if (info.exists() && (!info.isWritable() || !QFileInfo(folder).isWritable())) return openReading(true);
  if (!QDir().mkpath(folder)) {
    giveUp(QCoreApplication::translate(
               "RecordStore",
               "De statistieken kunnen niet worden bijgehouden: de map %1 kan niet worden gemaakt.")
               .arg(shown(folder)));
    return false;
  }
  // SQLite writes its journal beside the file, so a read-only folder leaves nowhere to begin one.
  if (!QFileInfo(folder).isWritable()) {
    giveUp(QCoreApplication::translate("RecordStore",
                                       "De statistieken kunnen niet worden bijgehouden: %1 is alleen-lezen.")
               .arg(shown(folder)));
    return false;
  }
  // The second round exists for the fresh database made after a file was set aside. Two rounds are
  // the limit: a file found foreign again is not moved a second time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Looks at the header before SQLite touches the file. After setAside the path is free, and the
    // next round makes a new database there.
    if (attempt == 0 && headerIsDamaged(m_path)) {
      if (!setAside(Foreign::damaged)) {
        giveUp(QCoreApplication::translate(
                   "RecordStore",
                   "De statistieken kunnen niet worden bijgehouden: %1 is geen database van murvelmate en "
                   "kan niet opzij worden gezet.")
                   .arg(shown(m_path)));
        return false;
      }
      continue;
    }
    if (!addConnection(false)) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    Inside in;
    // The look inside and the migration are one transaction, so two programs starting on a fresh file
    // never both make the tables, and none reads a half-made schema.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
      in.error = q.lastError();
      in.kind = isBusy(in.error) ? Inside::busy : isDamage(in.error) ? Inside::damaged : Inside::failed;
    } else {
      in = lookInside(db);
    }
    // Uses a query of its own, so q and its last error are left alone. After a refused BEGIN there
    // is no transaction, and the failure of this ROLLBACK does not matter.
    auto rollback = [&] { QSqlQuery(db).exec(QStringLiteral("ROLLBACK")); };
    switch (in.kind) {
      // The state stays closed here, unlike with giveUp, so a later call of ready() tries again.
      case Inside::busy:
        rollback();
        // The query and the handle both refer to the connection and must be let go before
        // dropConnection removes it. The other ways out below do the same.
        q = QSqlQuery();
        db = QSqlDatabase();
        dropConnection();
        tellBusy();
        return false;
      case Inside::failed:
        rollback();
        q = QSqlQuery();
        db = QSqlDatabase();
        giveUp(
            QCoreApplication::translate("RecordStore", "De statistieken kunnen niet worden bijgehouden: %1")
                .arg(in.error.text()));
        return false;
      case Inside::damaged:
      case Inside::other:
        rollback();
        q = QSqlQuery();
        db = QSqlDatabase();
        // The connection is closed before setAside renames the file, so SQLite does not hold the
        // file open while it moves.
        dropConnection();
        if (attempt > 0 || !setAside(in.kind == Inside::damaged ? Foreign::damaged : Foreign::other)) {
          if (m_state != State::unusable)
            giveUp(QCoreApplication::translate(
                       "RecordStore",
                       "De statistieken kunnen niet worden bijgehouden: %1 is geen database van murvelmate "
                       "en kan niet opzij worden gezet.")
                       .arg(shown(m_path)));
          return false;
        }
        continue;
      case Inside::ours:
      case Inside::empty:
        break;
    }
    // A newer schema is left untouched: its tables may differ from what the statements here
    // expect, and there are no steps back.
    if (in.version > kSchemaVersion) {
      rollback();
      q = QSqlQuery();
      db = QSqlDatabase();
      giveUp(fromNewerVersion(m_path));
      return false;
    }
    bool ok = true;
    // Runs the steps the file still lacks: a fresh file at version 0 gets steps 0, 1 and 2, a file
    // of version 1 gets 1 and 2, and one of version 3 gets none. The first failure ends both
    // loops.
    for (int v = in.version; ok && v < kSchemaVersion; ++v) {
      for (const char* statement : kMigrations[std::size_t(v)]) {
        if (!(ok = q.exec(QString::fromLatin1(statement)))) break;
      }
    }
    // The version and our mark are written in the same transaction as the tables, so a file with
    // the tables but without the mark is not left behind. The UPDATE finds its row because step 0
    // inserted one.
    if (ok && in.version < kSchemaVersion) {
      ok = q.exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(kSchemaVersion)) &&
           q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
    }
    // Needed also when nothing was migrated, since it ends the transaction begun for the look
    // inside and releases the write lock.
    ok = ok && q.exec(QStringLiteral("COMMIT"));
    if (!ok) {
      // Copied before q is reset below, because the choice between busy and giving up depends on
      // it.
      const QSqlError error = q.lastError();
      rollback();
      q = QSqlQuery();
      db = QSqlDatabase();
      if (isBusy(error)) {
        dropConnection();
        tellBusy();
      } else {
        giveUp(QCoreApplication::translate("RecordStore",
                                           "De statistieken kunnen nu niet worden bijgehouden: %1")
                   .arg(error.text()));
      }
      return false;
    }
    m_state = State::open;
    readAll();
    return true;
  }
  return false;
}

// Opens without changing the file: no migration runs, so an older schema is read as it stands and
// queries for newer tables may fail. writeWanted is true when openWriting fell back to this, and
// adds the notice that new solves are not kept. True also means there is nothing to read; the
// state is then absent.
bool SqlRecordStore::openReading(bool writeWanted) {
  const QFileInfo info(m_path);
  if (!info.exists()) {
    // Asking for figures makes no database where there was none.
    m_state = State::absent;
    return true;
  }
  Inside in;
  if (headerIsDamaged(m_path)) {
    in.kind = Inside::damaged;
  } else {
    if (!addConnection(true)) return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    in = lookInside(db);
  }
  QSqlDatabase db;
  db = QSqlDatabase();
  switch (in.kind) {
    // An empty database has no tables to query, so it is treated as a missing one.
    case Inside::empty:
      dropConnection();
      m_state = State::absent;
      break;
    case Inside::busy:
      dropConnection();
      // The state stays closed, so each later call of ready() looks again; the flag keeps the
      // notice from coming back each time.
      if (!m_busyTold) {
        m_busyTold = true;
        tell(QCoreApplication::translate("RecordStore",
                                         "De statistieken kunnen nu niet worden gelezen: %1 is bezet.")
                 .arg(shown(m_path)));
      }
      return false;
    case Inside::damaged:
      giveUp(QCoreApplication::translate("RecordStore",
                                         "De statistieken kunnen niet worden gelezen: %1 is beschadigd.")
                 .arg(shown(m_path)));
      return false;
    case Inside::other:
      giveUp(QCoreApplication::translate(
                 "RecordStore",
                 "De statistieken kunnen niet worden gelezen: %1 is de database van een ander programma.")
                 .arg(shown(m_path)));
      return false;
    case Inside::failed:
      giveUp(QCoreApplication::translate("RecordStore", "De statistieken kunnen niet worden gelezen: %1")
                 .arg(in.error.text()));
      return false;
    case Inside::ours:
      if (in.version > kSchemaVersion) {
        giveUp(fromNewerVersion(m_path));
        return false;
      }
      m_state = State::readOnly;
      readAll();
      break;
  }
  if (writeWanted)
    tell(QCoreApplication::translate(
             "RecordStore",
             "%1 is alleen-lezen: de statistieken worden getoond, maar nieuwe oplossingen worden niet "
             "bewaard.")
             .arg(shown(m_path)));
  return true;
}

// Renames the file within its folder, with the reason and the time in the name: records.sqlite, if
// damaged, becomes for example records-beschadigd-2024-05-01-093000.sqlite. On success it leaves a
// notice and sets m_movedTo; on false it says nothing, and the caller does.
bool SqlRecordStore::setAside(Foreign why) {
  const QFileInfo info(m_path);
  const QString aside =
      info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
      (why == Foreign::damaged ? QStringLiteral("-beschadigd-") : QStringLiteral("-ander-programma-")) +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) + QLatin1Char('.') +
      info.suffix();
  // An existing file of that name is not overwritten; that can happen when two files are set aside
  // within the same second.
  if (QFileInfo::exists(aside) || !QFile::rename(m_path, aside)) return false;
  // Its journals belong to it: left behind, they would be played into the fresh database.
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    // The journals get the new name plus the same suffix, which is where SQLite looks for them if
    // the moved database is opened again.
    const QString from = m_path + QLatin1String(journal);
    if (QFileInfo::exists(from)) QFile::rename(from, aside + QLatin1String(journal));
  }
  m_movedTo = aside;
  tell(why == Foreign::damaged
           ? QCoreApplication::translate(
                 "RecordStore",
                 "%1 was beschadigd en staat nu opzij als %2; de statistieken beginnen opnieuw.")
                 .arg(shown(m_path), shown(aside))
           : QCoreApplication::translate(
                 "RecordStore",
                 "%1 is de database van een ander programma en staat nu opzij als %2; de statistieken "
                 "beginnen opnieuw.")
                 .arg(shown(m_path), shown(aside)));
  return true;
}

// Asks the file itself. Without an open connection, or when the query fails, it gives -1, which a
// caller comparing with >= takes for an old schema. It does not open the database, unlike the
// calls that go through ready().
int SqlRecordStore::schemaVersion() const {
  if (m_state != State::open && m_state != State::readOnly) return -1;
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) return -1;
  return q.value(0).toInt();
}

// True means kept, not yet written: the solve goes into m_unwritten first, so a flush that fails
// leaves it there for the next one.
bool SqlRecordStore::add(const SolveRecord& r) {
  const bool opened = ready();
  if (!writable()) return false;
  m_unwritten.push_back(r);
  // A database just found busy is not waited for a second time.
  if (opened) flush();
  return true;
}

// Writes the waiting solves in one transaction, in the order they were added. On failure the whole
// lot is rolled back and m_unwritten stays as it was, so a later flush can repeat it without
// storing a solve twice.
bool SqlRecordStore::flush() {
  if (m_unwritten.empty()) return true;
  if (!ready() || m_state != State::open) return false;
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  QSqlQuery q(db);
  auto failed = [&] {
    // Taken first, as it decides whether the user hears that the database is busy or gets the
    // error itself.
    const QSqlError error = q.lastError();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    if (isBusy(error)) {
      tellBusy();
    } else {
      tell(QCoreApplication::translate("RecordStore", "De statistieken kunnen nu niet worden bijgehouden: %1")
               .arg(error.text()));
    }
    return false;
  };
  // BEGIN IMMEDIATE takes the write lock at once, so a second instance is refused at the start, not halfway.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return failed();
  for (const SolveRecord& r : m_unwritten) {
    // The puzzle goes first, because the solve below looks up its id. A puzzle already known keeps
    // its id, columns and rows, and takes the level of the latest solve.
    q.prepare(
        QStringLiteral("INSERT INTO puzzles (identity, columns, rows, level) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT (identity) DO UPDATE SET level = excluded.level"));
    q.addBindValue(QString::fromStdString(r.puzzle));
    q.addBindValue(r.columns);
    q.addBindValue(r.rows);
    q.addBindValue(r.level);
    if (!q.exec()) return failed();
    q.prepare(QStringLiteral(
        "INSERT INTO solves (puzzle, solved_at, day, millis, hints, revealed, undo_steps, daily) "
        "VALUES ((SELECT id FROM puzzles WHERE identity = ?), ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QString::fromStdString(r.puzzle));
    // UTC text in the same form as isoTime writes, so standings() can take the latest solve with
    // max(). Example: 0 is stored as 1970-01-01T00:00:00.000Z.
    q.addBindValue(QDateTime::fromMSecsSinceEpoch(r.solvedAt, Qt::UTC).toString(Qt::ISODateWithMs));
    q.addBindValue(qdateOf(r.day).toString(Qt::ISODate));
    q.addBindValue(qint64(r.millis));
    q.addBindValue(r.hints);
    q.addBindValue(r.revealed);
    q.addBindValue(r.undoSteps);
    // NULL marks a solve that was not a puzzle of the day; readAll then leaves daily unset.
    q.addBindValue(r.daily ? QVariant(qdateOf(*r.daily).toString(Qt::ISODate)) : QVariant());
    if (!q.exec()) return failed();
  }
  if (!q.exec(QStringLiteral("COMMIT"))) return failed();
  // Only after the commit do the solves move to m_known, so all() still has them when the next
  // read fails.
  m_known.insert(m_known.end(), m_unwritten.begin(), m_unwritten.end());
  m_unwritten.clear();
  // From here on a busy database is news again, and the user is told once more.
  m_busyTold = false;
  return true;
}

// Fills a list of its own and replaces m_known only after the last row. On false m_known is
// unchanged, so all() falls back on the figures of the last good read.
bool SqlRecordStore::readAll() {
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  if (!q.exec(QStringLiteral("SELECT p.identity, p.columns, p.rows, p.level, s.solved_at, s.day, s.millis,"
                             " s.hints, s.revealed, s.undo_steps, s.daily FROM solves s JOIN puzzles p"
                             " ON p.id = s.puzzle ORDER BY s.solved_at, s.id")))
    return false;
  std::vector<SolveRecord> out;
  while (q.next()) {
    SolveRecord r;
    r.puzzle = q.value(0).toString().toStdString();
    r.columns = q.value(1).toInt();
    r.rows = q.value(2).toInt();
    r.level = q.value(3).toInt();
    // The stored text ends in Z, so it is read as UTC and gives back the milliseconds that flush()
    // started from.
    r.solvedAt = QDateTime::fromString(q.value(4).toString(), Qt::ISODateWithMs).toMSecsSinceEpoch();
    r.day = dayOf(QDate::fromString(q.value(5).toString(), Qt::ISODate));
    r.millis = q.value(6).toLongLong();
    r.hints = q.value(7).toInt();
    r.revealed = q.value(8).toInt();
    r.undoSteps = q.value(9).toInt();
    if (!q.value(10).isNull()) r.daily = dayOf(QDate::fromString(q.value(10).toString(), Qt::ISODate));
    out.push_back(std::move(r));
  }
  // A read that stopped halfway (the database became busy) keeps what was known.
  if (q.lastError().isValid()) return false;
  m_known = std::move(out);
  return true;
}

// Reads afresh on each call, so solves written by another program show up too. The solves from the
// database come in order of time; those not yet written follow at the end in the order they were
// added.
std::vector<SolveRecord> SqlRecordStore::all() {
  if (ready() && m_state != State::absent) readAll();
  std::vector<SolveRecord> out = m_known;
  out.insert(out.end(), m_unwritten.begin(), m_unwritten.end());
  return out;
}

}  // namespace murvel

// The records library's one entry; programs that link the store directly find it without loading anything.
extern "C" Q_DECL_EXPORT murvel::RecordStore* murvel_open_record_store(const QString& path, int busyMillis,
                                                                      murvel::RecordStore::Access access);

// C linkage keeps the name unmangled, so that QLibrary::resolve finds it by its plain text. The
// name and the parameters must match the declaration and the Entry type in record_store.cpp, as
// the cast there is not checked.
extern "C" Q_DECL_EXPORT murvel::RecordStore* murvel_open_record_store(const QString& path, int busyMillis,
                                                                      murvel::RecordStore::Access access) {
  // The caller owns the store; RecordStore::open puts it in a unique_ptr at once.
  return new murvel::SqlRecordStore(path, busyMillis, access);
}

// The records database: opening with its checks, the schema and its migrations, writing and reading.
#include "records/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <tuple>

namespace murvel {

namespace {

// "murv": tells our database from any other SQLite file that might sit at the same name.
constexpr int kApplicationId = 0x6D757276;

// SQLite's primary result codes that say the file itself cannot be read as a database.
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

// Each step takes the schema from its index to the next version, inside the migration's transaction.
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
};

int errorCode(const QSqlError& e) {
  // The driver reports the extended code; the primary one is its low byte.
  bool ok = false;
  const int code = e.nativeErrorCode().toInt(&ok);
  return ok ? (code & 0xFF) : -1;
}

}  // namespace

std::string puzzleIdentity(const Board& b) {
  std::string id = std::to_string(b.hCount) + "x" + std::to_string(b.vCount) + ":";
  const int n = b.cellCount();
  std::map<int, char> letters;
  for (int c = 1; c <= n; ++c) {
    const int g = b.cells[c].group;
    auto it = letters.find(g);
    // Beyond 52 groups the letters run on through the character table; still one character per group.
    if (it == letters.end()) it = letters.emplace(g, char('A' + letters.size())).first;
    id += it->second;
  }
  id += ":";
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    id += cell.status == csGiven && cell.digit >= 1 && cell.digit <= 9 ? char('0' + cell.digit) : '.';
  }
  return id;
}

RecordFigures figuresOf(const std::vector<SolveRecord>& records, const QDate& today) {
  RecordFigures f;
  f.total = int(records.size());
  std::map<std::tuple<int, int, int>, std::vector<std::int64_t>> times;
  std::set<QDate> days, dailyDays;
  std::map<QDate, std::int64_t> best;
  const QDate from = today.addDays(-27);
  for (const SolveRecord& r : records) {
    times[{r.columns, r.rows, r.level}].push_back(r.millis);
    const QDate day = r.solvedAt.toLocalTime().date();
    days.insert(day);
    if (r.daily.isValid()) dailyDays.insert(r.daily);
    if (day >= from && day <= today) {
      auto it = best.find(day);
      if (it == best.end() || r.millis < it->second) best[day] = r.millis;
    }
  }
  for (auto& [key, list] : times) {
    std::sort(list.begin(), list.end());
    const std::size_t m = list.size();
    const std::int64_t median = m % 2 == 1 ? list[m / 2] : (list[m / 2 - 1] + list[m / 2]) / 2;
    f.rows.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), int(m), list.front(), median});
  }
  // A streak still counts on a day not yet played: it runs up to yesterday.
  auto streak = [&today](const std::set<QDate>& set) {
    QDate d = set.count(today) ? today : today.addDays(-1);
    int n = 0;
    while (set.count(d)) {
      ++n;
      d = d.addDays(-1);
    }
    return n;
  };
  f.streak = streak(days);
  f.dailyStreak = streak(dailyDays);
  for (const auto& [day, millis] : best) f.recent.push_back({day, millis});
  return f;
}

QString RecordStore::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/murvelmate/records.sqlite");
}

RecordStore::RecordStore(const QString& path, int busyMillis) : m_path(path), m_busyMillis(busyMillis) {
  static std::atomic<int> serial{0};
  m_connection = QStringLiteral("murvel-records-%1").arg(++serial);
  m_usable = open();
}

RecordStore::~RecordStore() {
  {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isValid()) db.close();
  }
  QSqlDatabase::removeDatabase(m_connection);
}

void RecordStore::fail(const QString& why) {
  m_usable = false;
  if (m_problem.isEmpty()) m_problem = why;
}

bool RecordStore::open() {
  const QFileInfo info(m_path);
  if (!QDir().mkpath(info.absolutePath())) {
    fail(QCoreApplication::translate(
             "RecordStore",
             "De statistieken kunnen niet worden bijgehouden: de map %1 kan niet worden gemaakt.")
             .arg(QDir::toNativeSeparators(info.absolutePath())));
    return false;
  }
  // SQLite needs to write its journal beside the file, so a read-only folder is as bad as a read-only file.
  if ((info.exists() && !info.isWritable()) || !QFileInfo(info.absolutePath()).isWritable()) {
    fail(QCoreApplication::translate("RecordStore",
                                     "De statistieken kunnen niet worden bijgehouden: %1 is alleen-lezen.")
             .arg(QDir::toNativeSeparators(m_path)));
    return false;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!db.isValid()) {
      fail(QCoreApplication::translate(
          "RecordStore",
          "De statistieken kunnen niet worden bijgehouden: het SQLite-stuurprogramma van Qt ontbreekt."));
      return false;
    }
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyMillis));
    db.setDatabaseName(m_path);
    if (!db.open()) {
      fail(QCoreApplication::translate("RecordStore", "De statistieken kunnen niet worden bijgehouden: %1")
               .arg(db.lastError().text()));
      return false;
    }
    QSqlQuery q(db);
    bool ours = false, empty = false, readable = false;
    int lockCode = 0;
    if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next()) {
      empty = q.value(0).toInt() == 0;
      QSqlQuery id(db);
      readable = id.exec(QStringLiteral("PRAGMA application_id")) && id.next();
      ours = readable && id.value(0).toInt() == kApplicationId;
    } else {
      lockCode = errorCode(q.lastError());
    }
    if (readable && (ours || empty)) return migrate();
    if (!readable && lockCode != kCorrupt && lockCode != kNotADatabase) {
      fail(QCoreApplication::translate("RecordStore", "De statistieken kunnen nu niet worden bijgehouden: %1")
               .arg(q.lastError().text()));
      return false;
    }
    // Damaged or someone else's: never written over, but moved aside for the user and begun afresh.
    q = QSqlQuery();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
    const QString aside = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                          QStringLiteral("-onleesbaar-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                          QLatin1Char('.') + info.suffix();
    if (attempt > 0 || !QFile::rename(m_path, aside)) {
      fail(QCoreApplication::translate(
               "RecordStore",
               "De statistieken kunnen niet worden bijgehouden: %1 is geen leesbare database en kan niet "
               "opzij worden gezet.")
               .arg(QDir::toNativeSeparators(m_path)));
      return false;
    }
    QFile::rename(m_path + QStringLiteral("-journal"), aside + QStringLiteral("-journal"));
    m_movedTo = aside;
    m_problem = QCoreApplication::translate(
                    "RecordStore",
                    "De statistieken in %1 waren niet leesbaar en staan nu in %2; er wordt opnieuw begonnen.")
                    .arg(QDir::toNativeSeparators(m_path), QDir::toNativeSeparators(aside));
  }
  return false;
}

int RecordStore::schemaVersion() const {
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  if (!db.isOpen()) return -1;
  QSqlQuery q(db);
  if (!db.tables().contains(QStringLiteral("schema_version"))) return 0;
  if (!q.exec(QStringLiteral("SELECT version FROM schema_version")) || !q.next()) return -1;
  return q.value(0).toInt();
}

bool RecordStore::migrate() {
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  const int version = schemaVersion();
  if (version < 0 || version > kSchemaVersion) {
    fail(QCoreApplication::translate(
             "RecordStore",
             "De statistieken kunnen niet worden bijgehouden: %1 komt van een nieuwere versie van "
             "murvelmate.")
             .arg(QDir::toNativeSeparators(m_path)));
    return false;
  }
  if (version == kSchemaVersion) return true;
  if (!db.transaction()) {
    fail(QCoreApplication::translate("RecordStore", "De statistieken kunnen nu niet worden bijgehouden: %1")
             .arg(db.lastError().text()));
    return false;
  }
  QSqlQuery q(db);
  bool ok = true;
  for (int v = version; ok && v < kSchemaVersion; ++v) {
    for (const char* statement : kMigrations[std::size_t(v)]) {
      if (!(ok = q.exec(QString::fromLatin1(statement)))) break;
    }
  }
  ok = ok && q.exec(QStringLiteral("UPDATE schema_version SET version = %1").arg(kSchemaVersion)) &&
       q.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId));
  const QString error = q.lastError().text();
  if (!ok || !db.commit()) {
    db.rollback();
    fail(QCoreApplication::translate("RecordStore", "De statistieken kunnen nu niet worden bijgehouden: %1")
             .arg(ok ? db.lastError().text() : error));
    return false;
  }
  return true;
}

bool RecordStore::add(const SolveRecord& r) {
  if (!m_usable) return false;
  QSqlDatabase db = QSqlDatabase::database(m_connection, false);
  auto failed = [&](const QSqlQuery& q) {
    const QString why = q.lastError().isValid() ? q.lastError().text() : db.lastError().text();
    db.rollback();
    fail(QCoreApplication::translate("RecordStore", "De statistieken kunnen nu niet worden bijgehouden: %1")
             .arg(why));
    return false;
  };
  QSqlQuery q(db);
  // BEGIN IMMEDIATE takes the write lock at once, so a second instance waits at the start, not halfway.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return failed(q);
  q.prepare(
      QStringLiteral("INSERT INTO puzzles (identity, columns, rows, level) VALUES (?, ?, ?, ?) "
                     "ON CONFLICT (identity) DO UPDATE SET level = excluded.level"));
  q.addBindValue(QString::fromStdString(r.puzzle));
  q.addBindValue(r.columns);
  q.addBindValue(r.rows);
  q.addBindValue(r.level);
  if (!q.exec()) return failed(q);
  q.prepare(QStringLiteral(
      "INSERT INTO solves (puzzle, solved_at, day, millis, hints, revealed, undo_steps, daily) "
      "VALUES ((SELECT id FROM puzzles WHERE identity = ?), ?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(QString::fromStdString(r.puzzle));
  q.addBindValue(r.solvedAt.toUTC().toString(Qt::ISODateWithMs));
  q.addBindValue(r.solvedAt.toLocalTime().date().toString(Qt::ISODate));
  q.addBindValue(qint64(r.millis));
  q.addBindValue(r.hints);
  q.addBindValue(r.revealed);
  q.addBindValue(r.undoSteps);
  q.addBindValue(r.daily.isValid() ? QVariant(r.daily.toString(Qt::ISODate)) : QVariant());
  if (!q.exec()) return failed(q);
  if (!q.exec(QStringLiteral("COMMIT"))) return failed(q);
  return true;
}

std::vector<SolveRecord> RecordStore::all() const {
  std::vector<SolveRecord> out;
  if (!m_usable) return out;
  QSqlQuery q(QSqlDatabase::database(m_connection, false));
  if (!q.exec(QStringLiteral("SELECT p.identity, p.columns, p.rows, p.level, s.solved_at, s.millis, s.hints,"
                             " s.revealed, s.undo_steps, s.daily FROM solves s JOIN puzzles p"
                             " ON p.id = s.puzzle ORDER BY s.solved_at, s.id")))
    return out;
  while (q.next()) {
    SolveRecord r;
    r.puzzle = q.value(0).toString().toStdString();
    r.columns = q.value(1).toInt();
    r.rows = q.value(2).toInt();
    r.level = q.value(3).toInt();
    r.solvedAt = QDateTime::fromString(q.value(4).toString(), Qt::ISODateWithMs);
    r.millis = q.value(5).toLongLong();
    r.hints = q.value(6).toInt();
    r.revealed = q.value(7).toInt();
    r.undoSteps = q.value(8).toInt();
    if (!q.value(9).isNull()) r.daily = QDate::fromString(q.value(9).toString(), Qt::ISODate);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace murvel

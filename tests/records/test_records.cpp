// The records database: keeping solves across runs, and every way a database can be unusable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <memory>

#include "records/records.h"

namespace murvel::test {
namespace {

// solvedAt is a moment in milliseconds since the epoch, while day is the calendar date where the
// player is. The two can differ: 23:30 UTC falls on the next day in a zone one hour ahead.
SolveRecord solve(const char* puzzle, const QDateTime& at, std::int64_t millis, int level = 1) {
  SolveRecord r;
  r.puzzle = puzzle;
  r.columns = 4;
  r.rows = 4;
  r.level = level;
  r.solvedAt = at.toMSecsSinceEpoch();
  r.day = dayOf(at.toLocalTime().date());
  r.millis = millis;
  return r;
}

SolveRecord solveNow(const char* puzzle, std::int64_t millis) {
  return solve(puzzle, QDateTime::currentDateTimeUtc(), millis);
}

// A file that is missing and a file that is empty both give an empty array, so tests that must
// tell them apart also compare the list of files.
QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first, so passing {} leaves a file of zero
// bytes.
void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Runs SQL on a file through a connection of its own, as another program would.
class RawDatabase {
 public:
  // The connection name is fixed, so no two of these may exist at the same time.
  explicit RawDatabase(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open());
  }
  ~RawDatabase() {
    // The false keeps Qt from opening the connection again just to close it. The temporary handle
    // is gone at the end of the statement, so removeDatabase finds nothing in use.
    QSqlDatabase::database(kName, false).close();
    QSqlDatabase::removeDatabase(kName);
  }
  void exec(const char* sql) {
    QSqlQuery q(QSqlDatabase::database(kName));
    EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
  }
  // Holds the write lock, as another instance in the middle of a write does.
  void lock() {
    // The transaction stays open after this call and blocks other writers until ROLLBACK, which
    // also undoes the table, so the file ends up as it was.
    exec("BEGIN EXCLUSIVE");
    exec("CREATE TABLE held (x)");
  }

 private:
  inline static const QString kName = QStringLiteral("raw");
};

// The members are public because the case tables call them through a RecordsTest reference, which
// protected access would not allow from inside a test. The database lies in a subfolder so that
// the folder itself can be deleted and checked.
class RecordsTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir().mkpath(folder());
  }
  QString folder() const { return dir.filePath(QStringLiteral("sub")); }
  QString path() const { return dir.filePath(QStringLiteral("sub/records.sqlite")); }
  QStringList filesBeside() const { return QDir(folder()).entryList(QDir::Files); }
  // The store closes at the end of this function, so what follows meets a finished file. With 0
  // solves it makes the tables only.
  void makeOurs(int solves) {
    SqlRecordStore store(path());
    for (int i = 0; i < solves; ++i) ASSERT_TRUE(store.add(solveNow("4x4:A:.", 5 + i)));
    ASSERT_EQ(store.unwritten(), 0u);
  }
  QTemporaryDir dir;
};

TEST_F(RecordsTest, SolvesAreKeptAcrossRunsWithEveryField) {
  // The 250 ms are there on purpose: a time stored in whole seconds would fail the comparison
  // below.
  const QDateTime at(QDate(2026, 3, 1), QTime(10, 0, 0, 250), Qt::UTC);
  {
    SqlRecordStore store(path());
    ASSERT_TRUE(store.writable()) << store.problem().toStdString();
    EXPECT_TRUE(store.problem().isEmpty());
    SolveRecord r = solve("4x4:AABB:....", at, 83500, 3);
    r.hints = 2;
    r.revealed = 1;
    r.undoSteps = 7;
    // Set on the first solve and left out of the second, to show that a missing daily stays
    // missing and does not become a date.
    r.daily = dayOf(QDate(2026, 3, 1));
    EXPECT_TRUE(store.add(r));
    EXPECT_TRUE(store.add(solve("4x4:AABB:....", at.addSecs(60), 70000, 3)));
    EXPECT_EQ(store.unwritten(), 0u);
  }
  // Read back by a new store, with the solves expected in the order of their times.
  SqlRecordStore again(path());
  ASSERT_TRUE(again.usable());
  EXPECT_EQ(again.schemaVersion(), RecordStore::kSchemaVersion);
  const std::vector<SolveRecord> all = again.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].puzzle, "4x4:AABB:....");
  EXPECT_EQ(all[0].level, 3);
  EXPECT_EQ(all[0].solvedAt, at.toMSecsSinceEpoch());
  EXPECT_EQ(all[0].day, dayOf(at.toLocalTime().date()));
  EXPECT_EQ(all[0].millis, 83500);
  EXPECT_EQ(all[0].hints, 2);
  EXPECT_EQ(all[0].revealed, 1);
  EXPECT_EQ(all[0].undoSteps, 7);
  EXPECT_EQ(all[0].daily, dayOf(QDate(2026, 3, 1)));
  EXPECT_FALSE(all[1].daily.has_value());
}

TEST_F(RecordsTest, TwoInstancesWriteToOneDatabaseWithoutLosingARecord) {
  SqlRecordStore one(path());
  SqlRecordStore two(path());
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(one.add(solveNow("4x4:A:.", 1000 + i)));
    EXPECT_TRUE(two.add(solveNow("4x4:B:.", 2000 + i)));
  }
  EXPECT_EQ(one.unwritten() + two.unwritten(), 0u);
  // Read through one of the two: its answer must include the five solves that the other wrote, 5 +
  // 5 = 10.
  EXPECT_EQ(one.all().size(), 10u);
}

// Databases that are not ours to use: the program plays on, says which and where it went, and never
// writes over one.
TEST_F(RecordsTest, DamagedAndForeignDatabasesAreToldApartAndMovedAsideWithTheirJournals) {
  struct Case {
    const char* name;
    void (*make)(const QString& path);
    const char* word;   // in the message
    const char* aside;  // in the new name
  };
  // The damaged file is no SQLite database at all and has both journal files beside it. The
  // foreign one is a sound database with somebody else's table; the temporary RawDatabase closes
  // it before the store looks.
  const Case cases[] = {
      {"damaged",
       [](const QString& p) {
         writeBytes(p, QByteArray(4096, '\x5a'));
         writeBytes(p + QStringLiteral("-wal"), QByteArray(100, '\x01'));
         writeBytes(p + QStringLiteral("-shm"), QByteArray(100, '\x02'));
       },
       "beschadigd", "records-beschadigd-"},
      {"foreign", [](const QString& p) { RawDatabase(p).exec("CREATE TABLE photos (name TEXT)"); },
       "ander programma", "records-ander-programma-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty folder, so a file moved aside in the case before cannot be
    // taken for this one's.
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    c.make(path());
    const QByteArray before = bytesOf(path());
    // Empty for the foreign case, which has no journal; the journal checks further down are then
    // skipped.
    const QByteArray wal = bytesOf(path() + QStringLiteral("-wal"));
    SqlRecordStore store(path());
    EXPECT_TRUE(store.writable());
    const QString moved = store.movedTo();
    ASSERT_TRUE(QFileInfo(moved).fileName().startsWith(QLatin1String(c.aside))) << moved.toStdString();
    EXPECT_TRUE(moved.contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(bytesOf(moved), before);
    EXPECT_TRUE(store.problem().contains(QLatin1String(c.word))) << store.problem().toStdString();
    EXPECT_TRUE(store.problem().contains(QDir::toNativeSeparators(moved))) << "the whole new name";
    // The notice is handed out once, whereas problem() keeps its text for as long as the store
    // lives.
    EXPECT_EQ(store.takeNotice(), store.problem());
    EXPECT_TRUE(store.takeNotice().isEmpty()) << "told once";
    if (!wal.isEmpty()) {
      // SQLite finds the journals by the name of the database. They have to move along, or they
      // would be separated from their data and be found by the new database under the old name.
      EXPECT_EQ(bytesOf(moved + QStringLiteral("-wal")), wal);
      EXPECT_TRUE(QFile::exists(moved + QStringLiteral("-shm")));
      EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-shm")));
    }
    // After the move a new database stands at the old path and takes solves right away.
    EXPECT_TRUE(store.add(solveNow("4x4:A:.", 1)));
    EXPECT_EQ(store.unwritten(), 0u);
  }
}

TEST_F(RecordsTest, ANewerDatabaseIsLeftAloneAndNothingIsRecorded) {
  makeOurs(0);
  // Any version above the one this program knows will do.
  RawDatabase(path()).exec("UPDATE schema_version SET version = 99");
  const QByteArray before = bytesOf(path());
  SqlRecordStore store(path());
  // A newer database is not moved aside like a damaged one: it is still good for the program that
  // made it. The store gives up instead, and the bytes and the number of files must not change.
  EXPECT_FALSE(store.usable());
  EXPECT_TRUE(store.problem().contains(QStringLiteral("nieuwere versie")));
  EXPECT_FALSE(store.add(solveNow("4x4:A:.", 1)));
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_EQ(filesBeside().size(), 1);
}

// A busy database is a passing state: nothing is moved, the solve waits in memory, the figures still show.
TEST_F(RecordsTest, ADatabaseLockedAtTheOpenIsTriedAgainLater) {
  makeOurs(1);
  const QByteArray before = bytesOf(path());
  RawDatabase other(path());
  other.lock();
  // Waits 50 ms for the lock, as the lock is held by this very test and would not go away in a
  // longer wait.
  SqlRecordStore store(path(), 50);
  EXPECT_TRUE(store.usable());
  EXPECT_TRUE(store.problem().contains(QStringLiteral("bezet"))) << store.problem().toStdString();
  // add returns true although nothing reaches the file: the solve is accepted and waits in memory.
  // unwritten() is what tells the difference.
  EXPECT_TRUE(store.add(solveNow("4x4:B:.", 6)));
  EXPECT_EQ(store.unwritten(), 1u);
  // One and not two: the solve in the file cannot be read while the lock is held.
  EXPECT_EQ(store.all().size(), 1u) << "the solve not yet written shows";
  other.exec("ROLLBACK");
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_EQ(filesBeside().size(), 1);
  // With the lock gone, flush opens the database after all and writes the solve that waited; a
  // fresh store then finds 1 + 1 = 2.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(SqlRecordStore(path()).all().size(), 2u);
}

TEST_F(RecordsTest, ABusyDatabaseKeepsTheSolveUntilTheNextWrite) {
  SqlRecordStore store(path());
  ASSERT_TRUE(store.add(solveNow("4x4:A:.", 5)));
  {
    // This time the lock comes after the store has opened, so the first solve is known to it
    // already and must go on showing.
    RawDatabase other(path());
    other.lock();
    EXPECT_TRUE(store.add(solveNow("4x4:B:.", 6)));
    EXPECT_EQ(store.unwritten(), 1u);
    EXPECT_TRUE(store.takeNotice().contains(QStringLiteral("bezet")));
    // A second failure in the same busy spell: accepted like the first, but without another
    // notice.
    EXPECT_TRUE(store.add(solveNow("4x4:B:.", 6)));
    EXPECT_TRUE(store.takeNotice().isEmpty()) << "one busy spell, one notice";
    // What is known still shows, the solves not yet written included.
    EXPECT_EQ(store.all().size(), 3u);
    other.exec("ROLLBACK");
  }
  // A write that succeeds takes the waiting solves with it: one written before the lock, two
  // during it and this one make the four counted below.
  EXPECT_TRUE(store.add(solveNow("4x4:C:.", 7)));
  EXPECT_EQ(store.unwritten(), 0u);
  EXPECT_EQ(SqlRecordStore(path()).all().size(), 4u) << "the kept solves are written with the next";
}

// Commands that only read never make, move or change a file, whatever lies there.
TEST_F(RecordsTest, ReadingOnlyLeavesEveryFileAsItIs) {
  struct Case {
    const char* name;
    void (*make)(RecordsTest& t);
    bool opened;
    std::size_t solves;
    const char* word;
  };
  // A file that is absent or empty counts as opened with no solves, since neither is an error to a
  // reader. Damaged and foreign files are named as such but, unlike with a writing store, stay
  // where they are.
  const Case cases[] = {
      {"none", [](RecordsTest&) {}, true, 0, ""},
      {"empty", [](RecordsTest& t) { writeBytes(t.path(), {}); }, true, 0, ""},
      {"ours", [](RecordsTest& t) { t.makeOurs(2); }, true, 2, ""},
      {"damaged", [](RecordsTest& t) { writeBytes(t.path(), QByteArray(4096, '\x5a')); }, false, 0,
       "beschadigd"},
      {"foreign", [](RecordsTest& t) { RawDatabase(t.path()).exec("CREATE TABLE photos (name TEXT)"); },
       false, 0, "ander programma"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder()).removeRecursively();
    QDir().mkpath(folder());
    c.make(*this);
    // Taken after the case has made its file and before the store opens it, so any change found
    // later is the store's doing.
    const QStringList files = filesBeside();
    const QByteArray before = bytesOf(path());
    SqlRecordStore store(path(), 100, RecordStore::Access::read);
    EXPECT_EQ(store.all().size(), c.solves);
    EXPECT_EQ(store.opened(), c.opened) << store.problem().toStdString();
    // Refused outright: a store that only reads does not hold a solve in memory for later either.
    EXPECT_FALSE(store.add(solveNow("4x4:A:.", 1)));
    EXPECT_TRUE(store.problem().contains(QLatin1String(c.word))) << store.problem().toStdString();
    EXPECT_EQ(filesBeside(), files);
    EXPECT_EQ(bytesOf(path()), before);
  }
  // Now even the folder is missing, which a writing store would need to have.
  QDir(folder()).removeRecursively();
  SqlRecordStore nowhere(path(), 0, RecordStore::Access::read);
  EXPECT_FALSE(QDir(folder()).exists()) << "no folder made either";
}

// Run as a user who may not write it (a child process, when the tests run as root).
TEST_F(RecordsTest, AReadOnlyDatabaseIsShownAndSaysOnceThatNewSolvesAreNotKept) {
  makeOurs(1);
  const QByteArray before = bytesOf(path());
  // The file may be read by all and written by none, while both folders may be entered and listed
  // by other users. QTemporaryDir makes its folder for the owner alone, so without this the child
  // could not reach the file under another user.
  QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  QFile::setPermissions(folder(), open);
  QFile::setPermissions(dir.path(), open);
  QProcess child;
  // Starts this same test program again; main sees the argument and runs readOnly instead of the
  // tests.
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--read-only"), path()});
  ASSERT_TRUE(child.waitForFinished(30000));
  EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_EQ(filesBeside().size(), 1);
}

// Several programs start at once on a file that is still empty: one makes the tables, none fails.
TEST_F(RecordsTest, SeveralProcessesMakeAFreshDatabaseTogether) {
  // Whether the processes really collide is a matter of timing, so it is tried six times, each on
  // a new file.
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    const QString file = dir.filePath(QStringLiteral("fresh-%1.sqlite").arg(round));
    writeBytes(file, {});
    std::vector<std::unique_ptr<QProcess>> children;
    // All three are started before the first is waited for, otherwise they would run one after the
    // other and never compete.
    for (int i = 0; i < 3; ++i) {
      children.push_back(std::make_unique<QProcess>());
      children.back()->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write-one"), file});
    }
    for (auto& child : children) {
      ASSERT_TRUE(child->waitForFinished(30000));
      EXPECT_EQ(child->exitCode(), 0) << child->readAllStandardError().toStdString();
    }
    // One solve from each child: fewer would mean that one process replaced the tables of another.
    EXPECT_EQ(SqlRecordStore(file).all().size(), 3u);
  }
}

}  // namespace
}  // namespace murvel::test

namespace {

// A child of SeveralProcessesMakeAFreshDatabaseTogether: one solve into the database named, waiting for
// the others as long as need be.
int writeOne(const QString& file) {
  // Waits up to five seconds for a lock, ample time for the other two to make the tables and
  // write.
  murvel::SqlRecordStore store(file, 5000);
  // add also returns true for a solve that only waits in memory, and that would be lost when this
  // process ends, so unwritten() has to be 0 too.
  const bool ok = store.add(murvel::test::solveNow("4x4:A:.", 1)) && store.unwritten() == 0;
  if (!ok) std::fprintf(stderr, "%s\n", qPrintable(store.problem()));
  return ok ? 0 : 1;
}

// A child of AReadOnlyDatabaseIsShown...: the window's store on a file it may not write.
int readOnly(const QString& file) {
  // Permission bits do not stop root, so the rights are dropped first. The group goes before the
  // user, because after setuid the process may no longer change its group. Exit code 2 tells a
  // failure to drop them from a failed check.
  if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 2;
  murvel::SqlRecordStore store(file);
  bool ok = true;
  // Notes a failure and carries on, so one run prints every check that failed; the parent test
  // shows this output.
  auto expect = [&ok](bool v, const char* what) {
    if (!v) std::fprintf(stderr, "%s\n", what);
    ok = ok && v;
  };
  expect(store.usable() && !store.writable(), "opened read-only");
  expect(store.all().size() == 1, "its solve is shown");
  // Taking the notice here also clears it, which the last check needs: the refused add in between
  // may not raise a second one.
  expect(store.takeNotice().contains(QStringLiteral("alleen-lezen")), "says it is read-only");
  expect(!store.add(murvel::test::solveNow("4x4:B:.", 6)), "a new solve is not kept");
  expect(store.takeNotice().isEmpty(), "said once");
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object comes first, since the child modes use Qt's database drivers and the
  // tests ask it for the path of this program.
  QCoreApplication app(argc, argv);
  // The child modes are handled before GoogleTest sees the arguments, and their result becomes the
  // exit code that the parent test checks.
  if (argc == 3 && std::strcmp(argv[1], "--write-one") == 0) return writeOne(QString::fromLocal8Bit(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--read-only") == 0) return readOnly(QString::fromLocal8Bit(argv[2]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The records database: keeping solves across runs, and every way a database can be unusable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "board_pictures.h"
#include "records/records.h"

namespace murvel::test {
namespace {

SolveRecord solve(const char* puzzle, const QDateTime& at, std::int64_t millis, int level = 1) {
  SolveRecord r;
  r.puzzle = puzzle;
  r.columns = 4;
  r.rows = 4;
  r.level = level;
  r.solvedAt = at;
  r.millis = millis;
  return r;
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs SQL on a file through a connection of its own, as another program would.
class RawDatabase {
 public:
  explicit RawDatabase(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open());
  }
  ~RawDatabase() {
    QSqlDatabase::database(kName, false).close();
    QSqlDatabase::removeDatabase(kName);
  }
  void exec(const char* sql) {
    QSqlQuery q(QSqlDatabase::database(kName));
    EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
  }

 private:
  inline static const QString kName = QStringLiteral("raw");
};

class RecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path() const { return dir.filePath(QStringLiteral("sub/records.sqlite")); }
  QStringList asideFiles() const {
    return QDir(dir.filePath(QStringLiteral("sub"))).entryList({QStringLiteral("records-onleesbaar-*")});
  }
  QTemporaryDir dir;
};

TEST_F(RecordsTest, SolvesAreKeptAcrossRunsWithEveryField) {
  const QDateTime at(QDate(2026, 3, 1), QTime(10, 0, 0, 250), Qt::UTC);
  {
    RecordStore store(path());
    ASSERT_TRUE(store.usable()) << store.problem().toStdString();
    EXPECT_TRUE(store.problem().isEmpty());
    SolveRecord r = solve("4x4:AABB:....", at, 83500, 3);
    r.hints = 2;
    r.revealed = 1;
    r.undoSteps = 7;
    r.daily = QDate(2026, 3, 1);
    EXPECT_TRUE(store.add(r));
    EXPECT_TRUE(store.add(solve("4x4:AABB:....", at.addSecs(60), 70000, 3)));
  }
  RecordStore again(path());
  ASSERT_TRUE(again.usable());
  EXPECT_EQ(again.schemaVersion(), RecordStore::kSchemaVersion);
  const std::vector<SolveRecord> all = again.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].puzzle, "4x4:AABB:....");
  EXPECT_EQ(all[0].level, 3);
  EXPECT_EQ(all[0].solvedAt, at);
  EXPECT_EQ(all[0].millis, 83500);
  EXPECT_EQ(all[0].hints, 2);
  EXPECT_EQ(all[0].revealed, 1);
  EXPECT_EQ(all[0].undoSteps, 7);
  EXPECT_EQ(all[0].daily, QDate(2026, 3, 1));
  EXPECT_FALSE(all[1].daily.isValid());
}

TEST_F(RecordsTest, TwoInstancesWriteToOneDatabaseWithoutLosingARecord) {
  RecordStore one(path());
  RecordStore two(path());
  const QDateTime at = QDateTime::currentDateTimeUtc();
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(one.add(solve("4x4:A:.", at, 1000 + i)));
    EXPECT_TRUE(two.add(solve("4x4:B:.", at, 2000 + i)));
  }
  EXPECT_EQ(one.all().size(), 10u);
}

// Databases that are not ours to use: the program plays on, says why once, and never writes over one.
TEST_F(RecordsTest, AnUnreadableOrForeignDatabaseIsMovedAsideWithItsDate) {
  struct Case {
    const char* name;
    void (*make)(const QString& path);
  };
  const Case cases[] = {
      {"damaged",
       [](const QString& p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(QByteArray(4096, '\x5a'));
       }},
      {"foreign", [](const QString& p) { RawDatabase(p).exec("CREATE TABLE photos (name TEXT)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(dir.filePath(QStringLiteral("sub"))).removeRecursively();
    QDir().mkpath(dir.filePath(QStringLiteral("sub")));
    c.make(path());
    const QByteArray before = bytesOf(path());
    RecordStore store(path());
    EXPECT_TRUE(store.usable());
    ASSERT_EQ(asideFiles().size(), 1);
    EXPECT_TRUE(asideFiles()[0].contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(bytesOf(store.movedTo()), before);
    EXPECT_TRUE(store.problem().contains(QStringLiteral("niet leesbaar")));
    EXPECT_TRUE(store.add(solve("4x4:A:.", QDateTime::currentDateTimeUtc(), 1)));
  }
}

TEST_F(RecordsTest, ANewerDatabaseIsLeftAloneAndNothingIsRecorded) {
  QDir().mkpath(dir.filePath(QStringLiteral("sub")));
  {
    RecordStore store(path());
    ASSERT_TRUE(store.usable());
  }
  RawDatabase(path()).exec("UPDATE schema_version SET version = 99");
  const QByteArray before = bytesOf(path());
  RecordStore store(path());
  EXPECT_FALSE(store.usable());
  EXPECT_TRUE(store.problem().contains(QStringLiteral("nieuwere versie")));
  EXPECT_FALSE(store.add(solve("4x4:A:.", QDateTime::currentDateTimeUtc(), 1)));
  EXPECT_TRUE(store.all().empty());
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(RecordsTest, ALockedDatabaseCostsTheRecordButNotTheDatabase) {
  {
    RecordStore store(path());
    ASSERT_TRUE(store.add(solve("4x4:A:.", QDateTime::currentDateTimeUtc(), 5)));
  }
  const QByteArray before = bytesOf(path());
  {
    // Another program keeps the database locked through our open: it waits a while, then gives up.
    RawDatabase other(path());
    other.exec("BEGIN EXCLUSIVE");
    other.exec("CREATE TABLE held (x)");
    RecordStore store(path(), 100);
    EXPECT_FALSE(store.usable());
    EXPECT_FALSE(store.problem().isEmpty());
    EXPECT_FALSE(store.add(solve("4x4:B:.", QDateTime::currentDateTimeUtc(), 6)));
    other.exec("ROLLBACK");
  }
  EXPECT_EQ(bytesOf(path()), before);
  EXPECT_TRUE(asideFiles().isEmpty());

  // Locked only once it is open: that one solve is lost, with one message, and the store stays whole.
  RecordStore store(path(), 100);
  ASSERT_TRUE(store.usable());
  {
    RawDatabase other(path());
    other.exec("BEGIN EXCLUSIVE");
    other.exec("CREATE TABLE held (x)");
    EXPECT_FALSE(store.add(solve("4x4:B:.", QDateTime::currentDateTimeUtc(), 6)));
    EXPECT_FALSE(store.problem().isEmpty());
    other.exec("ROLLBACK");
  }
  RecordStore later(path());
  EXPECT_EQ(later.all().size(), 1u);
}

TEST_F(RecordsTest, AReadOnlyDatabaseIsReadButNeverWritten) {
  if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  {
    RecordStore store(path());
    ASSERT_TRUE(store.add(solve("4x4:A:.", QDateTime::currentDateTimeUtc(), 5)));
  }
  QFile::setPermissions(path(), QFile::ReadOwner);
  const QByteArray before = bytesOf(path());
  RecordStore store(path());
  EXPECT_FALSE(store.usable());
  EXPECT_TRUE(store.problem().contains(QStringLiteral("alleen-lezen")));
  EXPECT_FALSE(store.add(solve("4x4:B:.", QDateTime::currentDateTimeUtc(), 6)));
  EXPECT_EQ(bytesOf(path()), before);
}

TEST(RecordFigures, BestMedianAndStreaks) {
  const QDate today(2026, 5, 20);
  auto at = [&](int daysAgo) { return QDateTime(today.addDays(-daysAgo), QTime(12, 0)); };
  std::vector<SolveRecord> records = {
      solve("a", at(0), 300, 1), solve("b", at(1), 100, 1), solve("c", at(2), 200, 1),
      solve("d", at(2), 400, 1), solve("e", at(4), 900, 2), solve("f", at(40), 50, 1),
  };
  records[1].daily = today.addDays(-1);
  records[2].daily = today.addDays(-2);
  records[4].daily = today.addDays(-4);
  const RecordFigures f = figuresOf(records, today);
  EXPECT_EQ(f.total, 6);
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[0].level, 1);
  EXPECT_EQ(f.rows[0].solved, 5);
  EXPECT_EQ(f.rows[0].best, 50);
  EXPECT_EQ(f.rows[0].median, 200);
  EXPECT_EQ(f.rows[1].median, 900);
  EXPECT_EQ(f.streak, 3);          // today, yesterday, two days ago; not four days ago
  EXPECT_EQ(f.dailyStreak, 2);     // today's daily not played yet: the streak runs up to yesterday
  ASSERT_EQ(f.recent.size(), 4u);  // the day forty days ago is beyond the chart
  EXPECT_EQ(f.recent[1].day, today.addDays(-2));
  EXPECT_EQ(f.recent[1].best, 200);

  EXPECT_EQ(figuresOf({solve("a", at(2), 1)}, today).streak, 0);
  EXPECT_EQ(figuresOf({}, today).rows.size(), 0u);
}

TEST(PuzzleIdentity, GroupsAndGivensNameThePuzzleNotItsEnteredDigits) {
  Board a = formedBoard({"AABB", "AABB", "CCDD", "CCDD"});
  Board b = a;
  // The same partition numbered otherwise is the same puzzle.
  for (int c = 1; c <= b.cellCount(); ++c) b.cells[c].group = std::uint8_t(10 - b.cells[c].group);
  EXPECT_EQ(puzzleIdentity(a), puzzleIdentity(b));
  EXPECT_EQ(puzzleIdentity(a), "4x4:AABBAABBCCDDCCDD:................");
  placeDigits(b, {"....", ".2..", "....", "...."}, csEntered);
  EXPECT_EQ(puzzleIdentity(a), puzzleIdentity(b));
  placeDigits(b, {"1...", "....", "....", "...."}, csGiven);
  EXPECT_EQ(puzzleIdentity(b), "4x4:AABBAABBCCDDCCDD:1...............");
  EXPECT_NE(puzzleIdentity(formedBoard({"AABB", "ACBB", "CCDD", "CDDD"})), puzzleIdentity(a));
}

}  // namespace
}  // namespace murvel::test

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

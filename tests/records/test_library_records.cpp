// The library's records: puzzles seen, unfinished states, and their migration from the first schema.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "records/records.h"

namespace murvel::test {
namespace {

// GoogleTest makes a new fixture for each test, so each starts in an empty temporary folder of its
// own. Opening a second store on the same path stands for a later run of the program.
class LibraryRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString path() const { return dir.filePath(QStringLiteral("records.sqlite")); }
  QTemporaryDir dir;
};

// A database as the first schema left it, with one solve: written by hand, as an older program did.
void writeVersionOne(const QString& path) {
  const QString name = QStringLiteral("v1");
  {
    // The block makes the handle and the query go out of scope before removeDatabase is called. Qt
    // warns about a connection that is still in use and leaves its queries unable to work.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // Version 1 knows puzzles and solves, but no table for the library, unfinished states or
    // levels. The one solve took 64000 ms and is what the migration must carry over.
    for (const char* sql : {
             "CREATE TABLE schema_version (version INTEGER NOT NULL)",
             "INSERT INTO schema_version (version) VALUES (1)",
             "CREATE TABLE puzzles (id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE,"
             " columns INTEGER NOT NULL, rows INTEGER NOT NULL, level INTEGER NOT NULL)",
             "CREATE TABLE solves (id INTEGER PRIMARY KEY, puzzle INTEGER NOT NULL REFERENCES puzzles(id),"
             " solved_at TEXT NOT NULL, day TEXT NOT NULL, millis INTEGER NOT NULL, hints INTEGER NOT NULL,"
             " revealed INTEGER NOT NULL, undo_steps INTEGER NOT NULL, daily TEXT)",
             "CREATE INDEX solves_day ON solves (day)",
             "INSERT INTO puzzles (identity, columns, rows, level) VALUES ('4x4:A:.', 4, 4, 2)",
             "INSERT INTO solves (puzzle, solved_at, day, millis, hints, revealed, undo_steps)"
             " VALUES (1, '2026-05-01T10:00:00.000Z', '2026-05-01', 64000, 0, 0, 0)",
             "PRAGMA application_id = 1836413558",
         })
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// The record contains the puzzle's name, so a state returned for the wrong puzzle shows. The fixed
// time of saving, 2 June 2026, lies after the solve of 1 May in writeVersionOne; the standings
// test relies on that order.
KeptProgress kept(const char* puzzle, std::int64_t millis) {
  KeptProgress p;
  p.puzzle = puzzle;
  p.record = QByteArray("board of ") + puzzle;
  p.optionsShown = true;
  p.millis = millis;
  p.savedAt = QDateTime(QDate(2026, 6, 2), QTime(9, 30), Qt::UTC);
  return p;
}

// Opening the old file for writing is what migrates it; there is no separate call. The old solve
// and a newly kept state must then meet in one standing.
TEST_F(LibraryRecordsTest, TheFirstSchemaGainsTheLibraryAndKeepsItsSolves) {
  writeVersionOne(path());
  SqlRecordStore store(path());
  ASSERT_TRUE(store.usable()) << store.problem().toStdString();
  EXPECT_EQ(store.schemaVersion(), RecordStore::kSchemaVersion);
  ASSERT_EQ(store.all().size(), 1u);
  EXPECT_EQ(store.all()[0].millis, 64000);

  EXPECT_TRUE(store.keepProgress(kept("4x4:A:.", 41000)));
  const auto standings = store.standings();
  ASSERT_EQ(standings.count("4x4:A:."), 1u);
  const PuzzleStanding& s = standings.at("4x4:A:.");
  EXPECT_TRUE(s.kept);
  EXPECT_EQ(s.solves, 1);
  // The best time comes from finished solves. The kept state has only 41000 ms on its clock, and
  // taking that for the best would beat the real 64000.
  EXPECT_EQ(s.best, 64000);
  // The kept state is later than the solve: it is when the puzzle was last played.
  EXPECT_EQ(s.lastPlayed, QDateTime(QDate(2026, 6, 2), QTime(9, 30), Qt::UTC));
}

TEST_F(LibraryRecordsTest, AKeptStateComesBackWholeUntilItIsForgotten) {
  {
    SqlRecordStore store(path());
    EXPECT_TRUE(store.keepProgress(kept("4x4:A:.", 1000)));
    // Kept again: the later state replaces the earlier.
    EXPECT_TRUE(store.keepProgress(kept("4x4:A:.", 52000)));
    EXPECT_TRUE(store.keepProgress(kept("4x4:B:.", 7000)));
  }
  // A fresh store on the same file, so what follows is read from disk and not from the memory of
  // the store that wrote it.
  SqlRecordStore store(path());
  const std::optional<KeptProgress> p = store.progress("4x4:A:.");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->record, QByteArray("board of 4x4:A:."));
  EXPECT_TRUE(p->optionsShown);
  EXPECT_EQ(p->millis, 52000);
  EXPECT_EQ(p->savedAt, QDateTime(QDate(2026, 6, 2), QTime(9, 30), Qt::UTC));
  // A puzzle without a kept state gives an empty optional, not a blank state.
  EXPECT_FALSE(store.progress("4x4:C:.").has_value());

  // Forgetting goes by puzzle: the state of the other one must survive.
  EXPECT_TRUE(store.forgetProgress("4x4:A:."));
  EXPECT_FALSE(store.progress("4x4:A:.").has_value());
  EXPECT_TRUE(store.progress("4x4:B:.").has_value());
}

TEST_F(LibraryRecordsTest, APuzzleIsNotedOnceUnderItsLatestNameAndKeepsItsFile) {
  SqlRecordStore store(path());
  LibraryNote n;
  n.puzzle = "4x4:A:.";
  n.source = PuzzleSource::file;
  n.name = QStringLiteral("mijn.murv");
  n.file = QStringLiteral("/home/a/mijn.murv");
  n.columns = n.rows = 4;
  n.level = 3;
  n.record = QByteArray(908, '\1');
  n.notedAt = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
  EXPECT_TRUE(store.note(n));
  // Pasted later under another name and without a file: the same puzzle, the file it had stays.
  n.source = PuzzleSource::generated;
  n.name = QStringLiteral("murv_4x4_L3_7");
  // An empty file name means that none is known now, so it may not erase the one stored earlier.
  // Name, source and time do take the newer value.
  n.file.clear();
  n.notedAt = n.notedAt.addDays(1);
  EXPECT_TRUE(store.note(n));
  const std::vector<LibraryNote> notes = store.notes();
  // The puzzle's identity is the key: the second note updates the first instead of adding a row.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].name, QStringLiteral("murv_4x4_L3_7"));
  EXPECT_EQ(notes[0].source, PuzzleSource::generated);
  EXPECT_EQ(notes[0].file, QStringLiteral("/home/a/mijn.murv"));
  EXPECT_EQ(notes[0].level, 3);
  EXPECT_EQ(notes[0].record, n.record);
  EXPECT_EQ(notes[0].notedAt, n.notedAt);
}

TEST_F(LibraryRecordsTest, ThePuzzleOfTheDayKeepsItsDayUntilItIsNotedAsAnotherKind) {
  SqlRecordStore store(path());
  LibraryNote n;
  n.puzzle = "6x6:A:.";
  n.source = PuzzleSource::daily;
  n.name = QStringLiteral("Puzzel van de dag 14-12-2026");
  n.columns = n.rows = 6;
  n.record = QByteArray(908, '\1');
  n.day = QDate(2026, 12, 14);
  EXPECT_TRUE(store.note(n));
  ASSERT_EQ(store.notes().size(), 1u);
  EXPECT_EQ(store.notes()[0].source, PuzzleSource::daily);
  EXPECT_EQ(store.notes()[0].day, QDate(2026, 12, 14));
  // Saved and opened from its file, it is that file's puzzle.
  n.source = PuzzleSource::file;
  // Unlike an empty file name, an invalid day does overwrite what was stored; otherwise the puzzle
  // would go on counting as that day's.
  n.day = QDate();
  EXPECT_TRUE(store.note(n));
  EXPECT_FALSE(store.notes()[0].day.isValid());
}

TEST_F(LibraryRecordsTest, LevelsWorkedOutAreKeptByPuzzleAndTheLaterOneWins) {
  writeVersionOne(path());
  {
    SqlRecordStore store(path());
    EXPECT_TRUE(store.levels().empty());
    // Level 0 is stored like any other value and must come back as 0, not as missing.
    EXPECT_TRUE(store.keepLevels({{"4x4:A:.", 2}, {"4x4:B:.", 0}}));
    // Updates one puzzle and leaves the others alone: B is still expected below with its 0. The
    // empty map after it has nothing to write and counts as success.
    EXPECT_TRUE(store.keepLevels({{"4x4:A:.", 3}}));
    EXPECT_TRUE(store.keepLevels({}));
  }
  SqlRecordStore store(path());
  EXPECT_EQ(store.levels(), (std::map<std::string, int>{{"4x4:A:.", 3}, {"4x4:B:.", 0}}));
  // The solve of the first schema is still there.
  EXPECT_EQ(store.all().size(), 1u);
}

TEST_F(LibraryRecordsTest, ADatabaseOfTheSecondSchemaThatIsOnlyReadStillListsItsNotes) {
  writeVersionOne(path());
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v2"));
    db.setDatabaseName(path());
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    // Builds the second schema on top of the first: a library table that has no column for the
    // day, and no table of levels. The last statement raises the version from 1 to 2.
    for (const char* sql : {
             "CREATE TABLE library (identity TEXT PRIMARY KEY, source INTEGER NOT NULL, name TEXT NOT NULL,"
             " file TEXT, columns INTEGER NOT NULL, rows INTEGER NOT NULL, level INTEGER NOT NULL,"
             " record BLOB NOT NULL, noted_at TEXT NOT NULL)",
             "INSERT INTO library VALUES ('6x6:A:.', 2, 'Puzzel van de dag', NULL, 6, 6, 1, x'01',"
             " '2026-12-14T08:00:00.000Z')",
             "UPDATE schema_version SET version = 2",
         })
      ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("v2"));
  // Access::read may not migrate, so the store has to cope with the old layout: the absent day
  // becomes an invalid date, the absent levels an empty map, and the version stays 2.
  SqlRecordStore store(path(), 0, RecordStore::Access::read);
  const std::vector<LibraryNote> notes = store.notes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].source, PuzzleSource::daily);
  EXPECT_FALSE(notes[0].day.isValid());
  EXPECT_TRUE(store.levels().empty());
  EXPECT_EQ(store.schemaVersion(), 2);
}

}  // namespace
}  // namespace murvel::test

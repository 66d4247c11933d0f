// The window's Beeld menu, status bar, solving clock and records of solves.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "files/pending_solves.h"
#include "records/records.h"
#include "windows/form/main_window.h"
#include "windows/shell/play_session.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"
#include "windows/shell/stats_dialog.h"

namespace murvel::test {
namespace {

// Plays puzzles in the shell window and checks what the player sees and what is recorded. The
// clock and the database path are hooks, so time moves only when a test adds milliseconds and the
// records lie in a temporary directory. The tests press the form's buttons directly and then call
// refreshModified, by which the window notices a new mode, runs or stops the clock and records a
// solve. A solve goes to the database, stays in memory while that is locked, and goes to a file
// beside it when the window closes first; a later start takes that file in.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

// Another program's connection to the database, holding its lock from the start until let go.
// exclusive: nobody else reads or writes; else others read and only writing waits.
class HeldDatabase {
 public:
  // Both kinds of BEGIN take their lock at once, where a plain BEGIN would wait for the first read
  // or write. The table makes the exclusive transaction hold a real change, which the rollback
  // takes away again. A step that fails leaves m_held false, so the tests check held() before they
  // rely on the lock.
  HeldDatabase(const QString& path, bool exclusive) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    m_db.setDatabaseName(path);
    m_held = m_db.open() && QSqlQuery(m_db).exec(exclusive ? QStringLiteral("BEGIN EXCLUSIVE")
                                                            : QStringLiteral("BEGIN IMMEDIATE")) &&
             (!exclusive || QSqlQuery(m_db).exec(QStringLiteral("CREATE TABLE held (x)")));
  }
  ~HeldDatabase() { letGo(); }
  HeldDatabase(const HeldDatabase&) = delete;
  HeldDatabase& operator=(const HeldDatabase&) = delete;
  bool held() const { return m_held; }
  // True when the lock was let go as it should be.
  bool letGo() {
    // After the first call the handle is invalid, so the destructor can call this again after a
    // test did.
    if (!m_db.isValid()) return true;
    const bool rolledBack = QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    m_db.close();
    // The handle must be let go before the connection is removed, since Qt complains about a
    // connection still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(kName);
    return rolledBack;
  }

 private:
  // One fixed name means one such connection at a time.
  static inline const QString kName = QStringLiteral("other");
  QSqlDatabase m_db;
  bool m_held = false;
};

class PlaySessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window = makeWindow();
  }
  // Each window gets the same settings file and database, so making another one acts as a restart
  // of the program. The hooks are set before start, because start already takes in waiting solves
  // and needs the path for that.
  std::unique_ptr<ShellWindow> makeWindow() {
    auto w = std::make_unique<ShellWindow>(
        std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
    w->askSaveChanges = [] { return SaveAnswer::Discard; };
    // Reads the fixture's clock on each call, so adding to it moves the time for all windows of
    // the test.
    w->session().now = [this] { return clock; };
    w->session().databasePath = [this] { return database; };
    w->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    w->start({});
    return w;
  }
  ShellWindow& w() { return *window; }
  TForm1& form() { return window->form(); }
  QAction* action(const char* name) { return w().findChild<QAction*>(QString::fromLatin1(name)); }
  QString clockText() { return w().clockLabel()->text(); }
  // The 6 x 6 puzzle, being solved.
  void openToSolve() {
    ASSERT_TRUE(w().openFile(kPuzzle));
    // Play is pressed only when the file did not open in solving mode already.
    if (form().state().mode != mdSearch) form().playBtnClick();
    w().refreshModified();
    ASSERT_EQ(form().state().mode, mdSearch);
  }
  void solveByRevealing() {
    // Ends when the last revealed digit turns the mode to solved, and does nothing when the form
    // is not solving. The clock stands still meanwhile, so a recorded time is just what the test
    // added.
    while (form().state().mode == mdSearch) {
      form().game().revealDigit();
      w().refreshModified();
    }
  }

  QTemporaryDir dir;
  // Its folder "data" does not exist at first. Tests that write a file there must make it
  // themselves or let the record store do so.
  QString database = dir.filePath(QStringLiteral("data/records.sqlite"));
  std::int64_t clock = 1000;
  // Declared last and so destroyed first: closing can still write a solve, for which the hooks
  // need the clock, the path and the directory.
  std::unique_ptr<ShellWindow> window;
};

TEST_F(PlaySessionTest, TheBeeldMenuHoldsTheAidsWithTheirDefaultsAndRemembersThem) {
  struct Entry {
    const char* name;
    bool on;
  };
  const Entry entries[] = {{"actionSameDigits", true},
                           {"actionSelectionGroup", false},
                           {"actionTimer", true},
                           {"actionGuide", true}};
  for (const Entry& e : entries) {
    QAction* a = action(e.name);
    ASSERT_NE(a, nullptr) << e.name;
    EXPECT_TRUE(w().menu(MenuId::View)->actions().contains(a)) << e.name;
    EXPECT_EQ(a->isChecked(), e.on) << e.name;
  }
  EXPECT_TRUE(form().playAids().sameDigits);
  EXPECT_FALSE(form().playAids().selectionGroup);
  action("actionSameDigits")->trigger();
  action("actionSelectionGroup")->trigger();
  action("actionTimer")->trigger();
  EXPECT_FALSE(form().playAids().sameDigits);
  EXPECT_TRUE(form().playAids().selectionGroup);
  // The window is never shown in this test, so isVisible would be false either way. isHidden tells
  // that the label itself was hidden.
  EXPECT_TRUE(w().clockLabel()->isHidden());

  // The new window is started before the old one is destroyed by the assignment. The choices must
  // therefore be stored when they are made, not when the window closes.
  window = makeWindow();
  EXPECT_FALSE(action("actionSameDigits")->isChecked());
  EXPECT_TRUE(action("actionSelectionGroup")->isChecked());
  EXPECT_FALSE(action("actionTimer")->isChecked());
  EXPECT_FALSE(form().playAids().sameDigits);
}

TEST_F(PlaySessionTest, TheStatusBarSitsBelowTheUnchangedFormAndGuidesEachMode) {
  w().show();
  // The positions below hold only once the window is laid out on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const int bar = w().menuBar()->height();
  // The form sits in the window's scroll area, which shows no bars when the screen holds it.
  EXPECT_EQ(QRect(form().mapTo(window.get(), QPoint(0, 0)), form().size()), QRect(0, bar, 912, 846));
  EXPECT_EQ(w().statusBar()->geometry().top(), bar + 846);
  EXPECT_EQ(w().height(), bar + 846 + w().statusBar()->height());

  EXPECT_EQ(w().statusText(), QStringLiteral("Sleep langs de randen om groepen te tekenen; daarna cijfers"));
  ASSERT_TRUE(w().openFile(kPuzzle));
  // Going to the lines and back to the digits makes sure that the mode changes, which is what
  // brings up the guide text.
  form().gridBtnClick();
  form().digitBtnClick();
  w().refreshModified();
  EXPECT_EQ(w().statusText(), QStringLiteral("Typ de gegeven cijfers; daarna zoek.."));
  // What others show stays until the mode changes.
  w().showStatus(QStringLiteral("uitleg van een hint"));
  // A refresh without a change of mode must not put the guide text back over the hint.
  w().refreshModified();
  EXPECT_EQ(w().statusText(), QStringLiteral("uitleg van een hint"));
  form().playBtnClick();
  w().refreshModified();
  EXPECT_EQ(w().statusText(), ShellWindow::guideText(mdSearch));

  action("actionGuide")->trigger();
  EXPECT_TRUE(w().statusText().isEmpty());
  // A change of mode would bring a new guide text if the guide were on.
  form().gridBtnClick();
  w().refreshModified();
  EXPECT_TRUE(w().statusText().isEmpty()) << "the guide is off";
}

TEST_F(PlaySessionTest, TheClockRunsOnlyWhileSolvingInViewAndStopsAtSolved) {
  EXPECT_TRUE(clockText().isEmpty()) << "no clock while drawing lines";
  openToSolve();
  EXPECT_EQ(clockText(), QStringLiteral("0:00"));
  // 65000 ms is 65 seconds, shown as 1:05.
  clock += 65000;
  w().refreshModified();
  EXPECT_EQ(clockText(), QStringLiteral("1:05"));

  // No refreshModified follows here: the change of window state must stop the clock by itself.
  w().setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(w().session().running());
  clock += 500000;
  w().setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(w().session().running());
  EXPECT_EQ(w().session().elapsed(), 65000) << "minimised time does not count";

  form().digitBtnClick();  // back to the givens: not solving
  w().refreshModified();
  clock += 10000;
  form().playBtnClick();
  w().refreshModified();
  // The 10 seconds at the givens do not count, and going back to solving carries on the same
  // attempt instead of starting at zero.
  EXPECT_EQ(w().session().elapsed(), 65000);

  // 65000 and 5000 make the 70000 ms, or 1:10, expected below. The 99000 added after the solve
  // must not show up.
  clock += 5000;
  solveByRevealing();
  EXPECT_EQ(form().state().mode, mdSolved);
  clock += 99000;
  w().refreshModified();
  EXPECT_EQ(w().session().elapsed(), 70000) << "stopped at solved";
  EXPECT_EQ(clockText(), QStringLiteral("1:10"));
}

TEST_F(PlaySessionTest, ASolveIsRecordedOnceWithItsTallyButAShownSolutionIsNot) {
  openToSolve();
  form().game().showSolution();
  w().refreshModified();
  EXPECT_EQ(form().state().mode, mdSolved);
  // Not even an empty database may be made for a shown solution.
  EXPECT_FALSE(QFile::exists(database)) << "a shown solution is no solve";

  form().clearBtnClick();  // the same puzzle again
  w().refreshModified();
  // From here the tally is one hint, 42000 ms, one revealed digit and one undo; the digits
  // revealed up to the end come on top.
  form().game().requestHint();
  clock += 42000;
  form().game().revealDigit();
  form().game().undo();
  solveByRevealing();
  // This undo comes after the solve was recorded, so undoSteps stays 1 below.
  form().game().undo();  // from solved back to solving, and solved again: still one solve
  solveByRevealing();

  // Reads through a store of its own, which sees only what really reached the database and nothing
  // the window keeps in memory.
  SqlRecordStore store(database);
  const std::vector<SolveRecord> all = store.all();
  ASSERT_EQ(all.size(), 1u);
  const Board& b = form().board();
  EXPECT_EQ(all[0].puzzle, puzzleIdentity(b));
  EXPECT_EQ(all[0].columns, 6);
  EXPECT_EQ(all[0].millis, 42000);
  EXPECT_EQ(all[0].hints, 1);
  EXPECT_EQ(all[0].undoSteps, 1);
  EXPECT_GT(all[0].revealed, 1);
  EXPECT_GE(all[0].level, 1);
  EXPECT_EQ(all[0].day, dayOf(QDate::currentDate()));

  // The statistics show it.
  std::unique_ptr<QDialog> dialog(makeStatisticsDialog(window.get(), &store, QDate::currentDate()));
  const QString text = dialog->findChild<QLabel*>(QStringLiteral("statisticsText"))->text();
  EXPECT_TRUE(text.contains(QStringLiteral("6 x 6"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("0:42")));
  EXPECT_TRUE(text.contains(QStringLiteral("Dagen achter elkaar: 1")));
  EXPECT_NE(dialog->findChild<QWidget*>(QStringLiteral("timesChart")), nullptr);
}

TEST_F(PlaySessionTest, OpeningThePuzzleAgainStartsAFreshAttemptThatIsRecordedToo) {
  openToSolve();
  clock += 30000;
  solveByRevealing();
  ASSERT_EQ(form().state().mode, mdSolved);
  // Time after the solve, which must be in neither record: the first stays at 30000 and the second
  // starts from zero.
  clock += 7000;
  // The same file once more, its changes not saved: a new attempt from 0:00.
  openToSolve();
  EXPECT_EQ(clockText(), QStringLiteral("0:00"));
  EXPECT_EQ(w().session().elapsed(), 0);
  clock += 12000;
  solveByRevealing();
  SqlRecordStore store(database);
  const std::vector<SolveRecord> all = store.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].millis, 30000);
  EXPECT_EQ(all[1].millis, 12000);
}

TEST_F(PlaySessionTest, TheClockPausesWhileAModalDialogIsOpen) {
  w().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  openToSolve();
  clock += 10000;
  // Starts as true, so the test also fails when the timer never fires.
  bool runningInside = true;
  // Set before the command, which returns only when its dialog is closed. The timer fires inside
  // the dialog's own event loop, looks at the clock, adds a minute and closes the dialog so that
  // the test can go on.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    w().refreshModified();
    runningInside = w().session().running();
    clock += 60000;
    if (modal != nullptr) modal->close();
  });
  w().statisticsCommand();
  w().refreshModified();
  EXPECT_FALSE(runningInside);
  EXPECT_TRUE(w().session().running());
  EXPECT_EQ(w().session().elapsed(), 10000) << "time behind a dialog does not count";
}

// Another instance in the middle of a write: the solve waits in memory and goes in with the next one.
TEST_F(PlaySessionTest, ABusyDatabaseCostsNoSolveAndTheStatisticsStillShow) {
  { SqlRecordStore(database).add(SolveRecord{}); }
  // The database was made beforehand with one record in it, which is counted in the sums below.
  HeldDatabase other(database, true);
  ASSERT_TRUE(other.held());
  openToSolve();
  solveByRevealing();
  EXPECT_TRUE(w().statusText().contains(QStringLiteral("bezet"))) << w().statusText().toStdString();
  EXPECT_EQ(w().session().store()->busyMillis(), 0) << "the window never waits for a lock";
  std::unique_ptr<QDialog> dialog(
      makeStatisticsDialog(window.get(), w().session().store(), QDate::currentDate()));
  // The database cannot be read now, so the 6 x 6 line must come from the solve kept in memory.
  EXPECT_TRUE(
      dialog->findChild<QLabel*>(QStringLiteral("statisticsText"))->text().contains(QStringLiteral("6 x 6")));
  ASSERT_TRUE(other.letGo());

  openToSolve();
  solveByRevealing();
  // One record from the start, one kept in memory and one just solved make three.
  EXPECT_EQ(SqlRecordStore(database).all().size(), 3u) << "the solve kept in memory went in with the next";
}

// The lock is let go only as the window closes: the last write waits a moment for it.
TEST_F(PlaySessionTest, ASolveStillUnwrittenWhenTheWindowClosesIsWrittenThen) {
  { SqlRecordStore(database).add(SolveRecord{}); }
  std::atomic<int> stage{0};  // 1 locked, 2 may let go
  std::thread other([&] {
    // The connection is made and closed inside the thread, because Qt lets a connection be used
    // only by the thread that created it.
    HeldDatabase held(database, true);
    stage = 1;
    while (stage != 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Keeps the lock for 300 ms after the go-ahead, so that the window starts to close while the
    // database is still locked.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  });
  while (stage != 1) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  openToSolve();
  solveByRevealing();
  EXPECT_EQ(w().session().store()->unwritten(), 1u);
  stage = 2;
  window.reset();
  // Joined before the count, so the other connection is closed by then.
  other.join();
  EXPECT_EQ(SqlRecordStore(database).all().size(), 2u);
}

// The lock is never let go while the window is there: the solve waits beside the database, and the next
// start writes it in, once, even when that start is repeated.
TEST_F(PlaySessionTest, ASolveTheDatabaseNeverTookIsWrittenInByTheNextStartOnce) {
  { SqlRecordStore(database).add(SolveRecord{}); }
  const QDir folder = QFileInfo(database).absoluteDir();
  const QStringList waiting = {QStringLiteral("records-wachtend-*.txt")};
  QByteArray kept;
  {
    HeldDatabase other(database, true);
    ASSERT_TRUE(other.held());
    openToSolve();
    solveByRevealing();
    ASSERT_EQ(w().session().store()->unwritten(), 1u);
    // The lock is held during the whole close, so the solve must end up in a file instead.
    window.reset();
    const QStringList files = folder.entryList(waiting, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile f(folder.filePath(files[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Kept so that the same solves can be offered a second time further down.
    kept = f.readAll();
    // A start while the lock is still held leaves it waiting.
    window = makeWindow();
    // Still one file: the blocked start neither loses the solves nor writes them out twice.
    EXPECT_EQ(folder.entryList(waiting, QDir::Files).size(), 1);
    window.reset();
    ASSERT_TRUE(other.letGo());
  }
  // The lock is gone and no other window is left, so this start can write the solve in and remove
  // the file.
  window = makeWindow();
  EXPECT_TRUE(folder.entryList(waiting, QDir::Files).isEmpty());
  std::vector<SolveRecord> all = SqlRecordStore(database).all();
  // The first is the record the database was made with, the second is the solve from the file.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].columns, 6);
  EXPECT_EQ(all[1].puzzle.substr(0, 4), "6x6:");

  // As if that start had stopped after writing, before it removed the file: nothing is doubled.
  {
    // The name differs from the first file's, so the repeat has to be recognised by the solves in
    // it.
    QFile f(folder.filePath(QStringLiteral("records-wachtend-again.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kept);
  }
  window = makeWindow();
  EXPECT_TRUE(folder.entryList(waiting, QDir::Files).isEmpty());
  EXPECT_EQ(SqlRecordStore(database).all().size(), 2u);
}

// A window holds the solves it took in until they are written; another started meanwhile leaves them be.
TEST_F(PlaySessionTest, TwoWindowsNeverBothTakeInTheSameWaitingSolves) {
  { SqlRecordStore(database).add(SolveRecord{}); }
  w().session().store()->all();
  const QDir folder = QFileInfo(database).absoluteDir();
  {
    SolveRecord r;
    r.puzzle = "6x6:AAB:...";
    r.columns = r.rows = 6;
    r.solvedAt = 1798761600123;
    r.millis = 64000;
    QFile f(folder.filePath(QStringLiteral("records-wachtend-1.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Written with the program's own function, so the file has the form that a closing window
    // leaves.
    f.write(QByteArray::fromStdString(pendingSolvesText({r})));
  }
  // Another program writes: reading goes on, writing waits.
  HeldDatabase other(database, false);
  ASSERT_TRUE(other.held());
  // The file can be read but the database not written, so the solve is now held in this window's
  // memory.
  w().session().takeInWaiting();
  EXPECT_EQ(w().session().store()->unwritten(), 1u);
  ASSERT_TRUE(other.letGo());

  std::unique_ptr<ShellWindow> second = makeWindow();
  second->session().store()->all();
  second->session().takeInWaiting();
  // The lock is free again, yet the second window must not take the solve, because the first still
  // holds it. Both writing it would double it.
  EXPECT_EQ(second->session().store()->unwritten(), 0u);
  EXPECT_TRUE(folder.exists(QStringLiteral("records-wachtend-1.txt")));
  // Now the first window can write what it held, and the file goes only after that.
  w().session().takeInWaiting();
  EXPECT_FALSE(folder.exists(QStringLiteral("records-wachtend-1.txt")));
  second->session().takeInWaiting();
  second.reset();
  window.reset();
  // One record from the start and the waiting solve, once.
  EXPECT_EQ(SqlRecordStore(database).all().size(), 2u);
}

TEST_F(PlaySessionTest, ADamagedFileOfWaitingSolvesIsToldAndSetAside) {
  { SqlRecordStore(database).add(SolveRecord{}); }
  const QDir folder = QFileInfo(database).absoluteDir();
  {
    QFile f(folder.filePath(QStringLiteral("records-wachtend-1.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("murvelmate-solves 1\n6x6:AB:..\t6\tzes\n");
  }
  window = makeWindow();
  EXPECT_TRUE(w().statusText().contains(QStringLiteral("beschadigd"))) << w().statusText().toStdString();
  EXPECT_TRUE(folder.entryList({QStringLiteral("records-wachtend-*.txt")}, QDir::Files).isEmpty());
  // The new name no longer matches records-wachtend-*, so later starts do not trip over the same
  // file again.
  EXPECT_TRUE(folder.exists(QStringLiteral("records-beschadigd-wachtend-1.txt")));
  // Only the record from the start: nothing out of the damaged file got in.
  EXPECT_EQ(SqlRecordStore(database).all().size(), 1u);
  openToSolve();
  solveByRevealing();
  EXPECT_EQ(SqlRecordStore(database).all().size(), 2u) << "play goes on";
}

TEST_F(PlaySessionTest, ADamagedDatabaseSetAsideIsToldWhole) {
  // QFile does not make folders, so the one for the database has to be there first.
  QDir().mkpath(QFileInfo(database).absolutePath());
  {
    QFile f(database);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain letters, which SQLite does not accept as a database.
    f.write(QByteArray(2048, 'x'));
  }
  openToSolve();
  solveByRevealing();
  const QString moved = w().session().store()->movedTo();
  ASSERT_FALSE(moved.isEmpty());
  // The tooltip must hold the full path, so the player can find the file that was moved.
  const QString tip = w().findChild<QLabel*>(QStringLiteral("statusText"))->toolTip();
  EXPECT_TRUE(tip.contains(QDir::toNativeSeparators(moved))) << tip.toStdString();
  EXPECT_TRUE(tip.contains(QStringLiteral("beschadigd")));
}

TEST_F(PlaySessionTest, ADatabaseThatCannotBeUsedIsToldOnceAndPlayGoesOn) {
  {
    // Makes the database with its version table and closes it before the next block changes it
    // from outside.
    SqlRecordStore store(database);
    ASSERT_TRUE(store.usable());
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
    db.setDatabaseName(database);
    ASSERT_TRUE(db.open());
    // A number above the program's own makes the file look like the work of a newer version.
    QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
    db.close();
  }
  // Only after the block, where the last handle to the connection is gone.
  QSqlDatabase::removeDatabase(QStringLiteral("newer"));
  openToSolve();
  solveByRevealing();
  EXPECT_TRUE(w().statusText().contains(QStringLiteral("nieuwere versie"))) << w().statusText().toStdString();
  // Overwrites the message, so that a second one would be noticed at the end.
  w().showStatus(QStringLiteral("-"));
  form().clearBtnClick();
  form().gridBtnClick();
  w().refreshModified();
  openToSolve();
  solveByRevealing();
  EXPECT_EQ(form().state().mode, mdSolved);
  EXPECT_FALSE(w().statusText().contains(QStringLiteral("nieuwere versie"))) << "said once";
}

}  // namespace
}  // namespace murvel::test

// Bestand > Puzzels… and unfinished puzzles: keeping a puzzle's state when it is left, offering it back
// when it is opened again, and the library window driven with keys and the mouse.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/puzzle_file.h"
#include "model/play_clock.h"
#include "records/records.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/library_window.h"
#include "windows/shell/play_session.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/puzzle_maker.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// The tests of unfinished puzzles leave kPuzzle half solved by opening kOther, then open kPuzzle
// again to see what was kept. The two have to be different puzzles, since a kept state goes with
// the puzzle's identity and not with the path.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");
const QString kOther = QStringLiteral(MURVEL_TEST_DATA "/../../examples/murx_8x8_L2_1.murv");

// One call of askContinue as the fixture received it: the name offered and the time on the
// puzzle's clock, so 75000 stands for 1:15.
struct Asked {
  QString name;
  std::int64_t millis;
};

// Runs a real ShellWindow on settings and records in a temporary folder, with its questions, its
// time and its database path answered from the members below. The callbacks read those members
// when called, so a test changes an answer or moves the time halfway just by assigning. No dialog
// stops a test unless it puts the window's own question back.
class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    makeWindow();
  }
  // A window of its own, as a fresh start of the program makes it, on the same settings and records.
  void makeWindow() {
    // The old window goes before the new one is built; assigning directly would build the second
    // while the first still had the same settings and records.
    window.reset();
    window = std::make_unique<ShellWindow>(
        std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
    w().askSaveChanges = [this] {
      ++saveQuestions;
      return saveAnswer;
    };
    // Time stands still until a test adds to clock, which makes the times on the label exact.
    w().session().now = [this] { return clock; };
    w().session().databasePath = [this] { return database; };
    // Saved before it is replaced, so that a test can put the window's own dialog back. It is
    // taken again for each new window.
    windowsQuestion = w().progress().askContinue;
    w().progress().askContinue = [this](const QString& name, std::int64_t millis) {
      asked.push_back({name, millis});
      return answer;
    };
    // Comes after the callbacks are set, so that a question asked during start-up reaches them and
    // not a dialog.
    w().start({});
    // The offer to continue waits for the window at start-up.
    QCoreApplication::processEvents();
  }
  ShellWindow& w() { return *window; }
  TForm1& form() { return window->form(); }

  // Opens a puzzle file and begins solving it with the zoek.. button.
  void openToSolve(const QString& path) {
    // A failed ASSERT leaves this helper but not the test that called it. Opening may ask both
    // questions: whether to save the board being left and whether to continue the one being
    // opened.
    ASSERT_TRUE(w().openFile(path));
    // A continued puzzle is already in mdSearch, so the button is pressed only when the file
    // opened with its givens still open to change.
    if (form().state().mode == mdDigits)
      QTest::mouseClick(form().findChild<QWidget*>("playBtn"), Qt::LeftButton);
    w().refreshModified();
    ASSERT_EQ(form().state().mode, mdSearch);
  }
  // Types a digit that the rules allow into the first open cell; returns the cell.
  int typeADigit() {
    // A reference to the live board, which is why the check after the key press sees the new
    // digit.
    const Board& b = form().board();
    // Cells are numbered from 1 up to and including cellCount().
    for (int c = 1; c <= b.cellCount(); ++c) {
      // Skips filled cells and cells for which no digit is left.
      if (b.cells[c].digit != 0 || b.cells[c].options == 0) continue;
      form().game().selectCell(std::uint8_t(c));
      // The lowest option becomes its key: option 3 is typed as '3'.
      QTest::keyClick(&form(), char('0' + lowestOption(b.cells[c].options)));
      w().refreshModified();
      EXPECT_NE(b.cells[c].digit, 0) << "cell " << c;
      return c;
    }
    ADD_FAILURE() << "no open cell";
    // No cell has number 0, so it cannot be taken for a real one.
    return 0;
  }
  QCheckBox* optionsBox() { return form().findChild<QCheckBox*>(QStringLiteral("CheckBox1")); }
  QString clockText() { return w().clockLabel()->text(); }
  // A solve in the records, as the clock's own writes put it there.
  void recordSolve(const Board& b, std::int64_t millis) {
    SolveRecord r;
    // The identity is what ties the solve to a library row or note of the same puzzle.
    r.puzzle = puzzleIdentity(b);
    r.columns = b.hCount;
    r.rows = b.vCount;
    r.level = 1;
    // The real date and time, not the fixture's clock: the library test compares the Played column
    // with today's date.
    r.solvedAt = QDateTime::currentMSecsSinceEpoch();
    r.day = dayOf(QDate::currentDate());
    r.millis = millis;
    ASSERT_TRUE(w().session().store()->add(r));
  }

  // Declared first because database is built from it, and so destroyed last: the window is gone
  // before the folder with its files is removed.
  QTemporaryDir dir;
  // Neither the folder data nor the file exists at first; the first write makes them.
  QString database = dir.filePath(QStringLiteral("data/records.sqlite"));
  std::int64_t clock = 1000;
  std::unique_ptr<ShellWindow> window;
  std::vector<Asked> asked;
  std::function<ContinueAnswer(const QString&, std::int64_t)> windowsQuestion;
  ContinueAnswer answer = ContinueAnswer::Continue;
  // Discard lets a test leave a changed board without further steps; Cancel makes the opening
  // stop.
  SaveAnswer saveAnswer = SaveAnswer::Discard;
  int saveQuestions = 0;
};

TEST_F(LibraryTest, AnUnfinishedPuzzleComesBackWithItsBoardOptionsAndClock) {
  openToSolve(kPuzzle);
  // A copy, since form().board() changes with the moves that follow.
  const Board fresh = form().board();
  const bool optionsAtFirst = optionsBox()->isChecked();
  QTest::mouseClick(optionsBox(), Qt::LeftButton);
  const int cell = typeADigit();
  const std::uint8_t digit = form().board().cells[cell].digit;
  // 75 seconds of solving, which must come back as 75000 ms and as 1:15 on the label.
  clock += 75000;
  w().refreshModified();

  openToSolve(kOther);
  // kOther has never been played, so there is nothing to offer, and its clock starts from zero
  // instead of going on from kPuzzle's.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(clockText(), QStringLiteral("0:00"));

  // Opened again, its givens still open to change: asked at once.
  ASSERT_TRUE(w().openFile(kPuzzle));
  // Asked by openFile itself, before any press of the play button.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].name, QStringLiteral("solvable_6x6.murv"));
  EXPECT_EQ(asked[0].millis, 75000);
  EXPECT_EQ(form().state().mode, mdSearch);
  EXPECT_EQ(form().board().cells[cell].digit, digit);
  // The box was clicked once before leaving, so it has to come back opposite to its first state.
  EXPECT_EQ(optionsBox()->isChecked(), !optionsAtFirst);
  EXPECT_EQ(clockText(), QStringLiteral("1:15"));
  clock += 5000;
  w().refreshModified();
  // The clock goes on from the kept time: 75000 + 5000 = 80000 ms, or 1:20.
  EXPECT_EQ(clockText(), QStringLiteral("1:20"));
  // The file itself is still the fresh puzzle: the board differs from it, and undo goes back to it.
  EXPECT_TRUE(w().windowTitle().endsWith(QLatin1Char('*')));
  // A single undo takes back the whole continued state, mode included: the digit is gone and the
  // givens can be changed again.
  QTest::keyClick(&w(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form().board().cells[cell].digit, 0);
  EXPECT_EQ(form().state().mode, mdDigits);
  EXPECT_EQ(puzzleIdentity(form().board()), puzzleIdentity(fresh));
}

TEST_F(LibraryTest, TurningTheOfferDownForgetsOrKeepsTheStateAsAnswered) {
  struct Case {
    ContinueAnswer answer;
    // Questions expected at the third opening, on top of the one at the second.
    std::size_t askedAgain;
  };
  // Afresh has to come first: it leaves nothing kept, so the next round's first opening asks
  // nothing. After Later a state would still be waiting, and the count of one below would be two.
  for (const Case c : {Case{ContinueAnswer::Afresh, 0}, Case{ContinueAnswer::Later, 1}}) {
    SCOPED_TRACE(int(c.answer));
    asked.clear();
    openToSolve(kPuzzle);
    const int cell = typeADigit();
    openToSolve(kOther);
    // Set after the puzzle is left, just before the opening that asks.
    answer = c.answer;
    openToSolve(kPuzzle);
    ASSERT_EQ(asked.size(), 1u);
    // Begun afresh: nothing of the kept state on the board, and nothing asked again while it is solved.
    EXPECT_EQ(form().board().cells[cell].digit, 0);
    EXPECT_EQ(clockText(), QStringLiteral("0:00"));
    openToSolve(kOther);
    openToSolve(kPuzzle);
    // Nothing was typed since the question, so a second one can come only from the state kept
    // earlier: the count stays 1 after Afresh and becomes 2 after Later.
    EXPECT_EQ(asked.size(), 1u + c.askedAgain);
  }
}

TEST_F(LibraryTest, TheWindowsQuestionNamesThePuzzleAndItsTimeAndEscapeLosesNothing) {
  openToSolve(kPuzzle);
  const int cell = typeADigit();
  clock += 95000;
  w().refreshModified();
  openToSolve(kOther);
  // Puts the real message box back, which does not add to asked.
  w().progress().askContinue = windowsQuestion;
  QString shown;
  // Queued before openFile, because that call does not return until the box is answered; the timer
  // fires inside the box's own event loop.
  QTimer::singleShot(0, [&shown] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    // qt_msgbox_label is the object name Qt gives the text label of a QMessageBox.
    shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  ASSERT_TRUE(w().openFile(kPuzzle));
  EXPECT_TRUE(shown.contains(QStringLiteral("solvable_6x6.murv"))) << shown.toStdString();
  // 95000 ms is 1:35.
  EXPECT_TRUE(shown.contains(QStringLiteral("1:35"))) << shown.toStdString();
  // Escape counts as not now: the puzzle opens without the typed digit, while the kept state stays
  // in the records.
  EXPECT_EQ(form().board().cells[cell].digit, 0);
  // Kept for another time: asked again when the puzzle is opened again.
  w().progress().askContinue = [this](const QString& name, std::int64_t millis) {
    asked.push_back({name, millis});
    return ContinueAnswer::Continue;
  };
  openToSolve(kOther);
  openToSolve(kPuzzle);
  // The message box recorded nothing here, so this one entry comes from the last opening.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_NE(form().board().cells[cell].digit, 0);
}

TEST_F(LibraryTest, TheStateBelongsToThePuzzleNotToItsFileAndASolveEndsIt) {
  const QString copy = dir.filePath(QStringLiteral("hernoemd.murv"));
  // The same puzzle under another name, so path and file name cannot be what finds the state.
  ASSERT_TRUE(QFile::copy(kPuzzle, copy));
  openToSolve(kPuzzle);
  const int cell = typeADigit();
  openToSolve(kOther);
  openToSolve(copy);
  ASSERT_EQ(asked.size(), 1u);
  // The question names the file being opened now, not the one the puzzle was left in.
  EXPECT_EQ(asked[0].name, QStringLiteral("hernoemd.murv"));
  EXPECT_NE(form().board().cells[cell].digit, 0);

  // Reveals digits until the mode is no longer mdSearch, that is, until the puzzle is solved.
  while (form().state().mode == mdSearch) {
    form().game().revealDigit();
    w().refreshModified();
  }
  openToSolve(kOther);
  openToSolve(kPuzzle);
  // Still the one question from before: the solve removed the state, so this opening offers
  // nothing.
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(LibraryTest, AStateABusyDatabaseRefusedIsWrittenWithTheNextWrite) {
  openToSolve(kPuzzle);
  typeADigit();
  openToSolve(kOther);
  openToSolve(kPuzzle);  // the database exists now, and nothing is kept of the fresh board
  typeADigit();
  {
    // Another program holds the lock while the puzzle is left.
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    other.setDatabaseName(database);
    ASSERT_TRUE(other.open());
    // An exclusive SQLite transaction keeps other connections from writing until the ROLLBACK
    // below.
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    openToSolve(kOther);
    // The refused state waits in memory instead of being lost.
    EXPECT_GT(w().progress().unwritten(), 0u);
    ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    other.close();
  }
  // Outside the block, because Qt wants no QSqlDatabase or query of a connection to be alive when
  // the connection is removed.
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  // The reopening before the lock already asked once; clearing leaves just the question that shows
  // the late write arrived.
  asked.clear();
  openToSolve(kPuzzle);
  EXPECT_EQ(w().progress().unwritten(), 0u);
  EXPECT_EQ(asked.size(), 1u);
}

// ---- the library window

class LibraryWindowTest : public LibraryTest {
 protected:
  // atOnce looks at it as it opens, before the grading of levels can report.
  LibraryWindow* openLibrary(const std::function<void(LibraryWindow&)>& atOnce = {}) {
    // Qt gives a shortcut to the active window, so without showing and activating it Ctrl+L would
    // do nothing.
    w().show();
    QApplication::setActiveWindow(&w());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w()));
    QTest::keyClick(&w(), Qt::Key_L, Qt::ControlModifier);
    LibraryWindow* library = w().libraryWindow();
    EXPECT_NE(library, nullptr);
    if (library != nullptr) {
      // Must come before the wait, which runs the event loop and would let the graded levels in.
      if (atOnce) atOnce(*library);
      EXPECT_TRUE(QTest::qWaitForWindowExposed(library));
    }
    return library;
  }
  // The rows the list shows, by name.
  QStringList shownNames(LibraryWindow* library) {
    // Reads through the filter, so the names come in the order and selection on screen rather than
    // the model's.
    QStringList names;
    for (int row = 0; row < library->filter().rowCount(); ++row)
      names << library->filter().index(row, LibraryModel::Name).data().toString();
    return names;
  }
  QString shownCell(LibraryWindow* library, int row, int column) {
    return library->filter().index(row, column).data().toString();
  }
  // A generated puzzle played once and solved: in the records, with no file of its own.
  Board noteGenerated(const QString& name) {
    // Takes its board from an example file without opening it in the window, so the board being
    // played is left alone.
    Board b;
    std::uint8_t mode = 0;
    EXPECT_EQ(
        openPuzzlePath(pathOfFileName(QStringLiteral(MURVEL_TEST_DATA "/../../examples/murx_6x6_L3_2.murv")),
                       b, mode),
        opLoaded);
    LibraryNote n;
    n.puzzle = puzzleIdentity(b);
    n.source = PuzzleSource::generated;
    n.name = name;
    n.columns = b.hCount;
    n.rows = b.vCount;
    n.level = 3;
    // Packed as mdSearch whatever mode the file had, so that opening the record goes straight to
    // solving.
    const PuzzleRecord rec = packPuzzle(b, mdSearch);
    // QByteArray copies the bytes, so the note does not depend on rec afterwards.
    n.record = QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size()));
    EXPECT_TRUE(w().session().store()->note(n));
    // 83000 ms, which the library shows as a best time of 1:23.
    recordSolve(b, 83000);
    return b;
  }
};

TEST_F(LibraryWindowTest, ListsExamplesRecentFilesAndPlayedPuzzlesWithTheirStanding) {
  openToSolve(kPuzzle);
  typeADigit();
  noteGenerated(QStringLiteral("murv_6x6_L3_123"));
  LibraryWindow* library = openLibrary();
  ASSERT_NE(library, nullptr);
  const QStringList names = shownNames(library);
  EXPECT_TRUE(names.contains(QStringLiteral("murx_9x9_L4_1.murv")));
  EXPECT_TRUE(names.contains(QStringLiteral("solvable_6x6.murv")));
  // The generated one is an example's puzzle: listed once, under the example's name, solved.
  EXPECT_FALSE(names.contains(QStringLiteral("murv_6x6_L3_123")));
  const int example = int(names.indexOf(QStringLiteral("murx_6x6_L3_2.murv")));
  // indexOf gives -1 for a missing name, which must not be used as a row.
  ASSERT_GE(example, 0);
  EXPECT_EQ(shownCell(library, example, LibraryModel::Status), QStringLiteral("opgelost, beste tijd 1:23"));
  EXPECT_EQ(shownCell(library, example, LibraryModel::Size), QStringLiteral("6 × 6"));
  EXPECT_EQ(shownCell(library, example, LibraryModel::Played),
            QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
  // The puzzle on the board when the library opened counts as begun.
  const int begun = int(names.indexOf(QStringLiteral("solvable_6x6.murv")));
  EXPECT_EQ(shownCell(library, begun, LibraryModel::Status), QStringLiteral("begonnen"));
  EXPECT_EQ(
      shownCell(library, int(names.indexOf(QStringLiteral("murx_9x9_L4_1.murv"))), LibraryModel::Status),
      QStringLiteral("nieuw"));
  // Levels are found off the window's thread and shown when known.
  for (int i = 0; i < 200 && shownCell(library, example, LibraryModel::Level) == QStringLiteral("–"); ++i)
    QTest::qWait(10);
  // The wait stops after 200 rounds of 10 ms, so a level that never arrives fails here instead of
  // hanging the test.
  EXPECT_TRUE(shownCell(library, example, LibraryModel::Level).startsWith(QLatin1Char('3')));
}

TEST_F(LibraryWindowTest, TypingSearchesByNameAndTheFiltersNarrowTheList) {
  openToSolve(kPuzzle);
  typeADigit();
  LibraryWindow* library = openLibrary();
  ASSERT_NE(library, nullptr);
  // The length of the unfiltered list, against which each filter and its removal are measured.
  const int all = library->filter().rowCount();
  // Typed into the list, the name goes to the search field.
  QTest::keyClicks(library->list(), QStringLiteral("solv"));
  EXPECT_EQ(library->findChild<QLineEdit*>(QStringLiteral("librarySearch"))->text(), QStringLiteral("solv"));
  EXPECT_EQ(shownNames(library), QStringList{QStringLiteral("solvable_6x6.murv")});
  QLineEdit* search = library->findChild<QLineEdit*>(QStringLiteral("librarySearch"));
  search->selectAll();
  QTest::keyClick(search, Qt::Key_Backspace);
  EXPECT_EQ(library->filter().rowCount(), all);

  struct Case {
    const char* box;
    // Counts from the first entry of the box, so the cases depend on the order of its entries:
    // begonnen is two down, 6 × 6 is one.
    int downs;  // key presses from "all"
    int column;
    QString shown;
  };
  const Case cases[] = {
      {"libraryStatus", 2, LibraryModel::Status, QStringLiteral("begonnen")},
      {"librarySize", 1, LibraryModel::Size, QStringLiteral("6 × 6")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    auto* box = library->findChild<QComboBox*>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < c.downs; ++i) QTest::keyClick(box, Qt::Key_Down);
    // Without rows the loop below would check nothing and pass.
    ASSERT_GT(library->filter().rowCount(), 0);
    EXPECT_LT(library->filter().rowCount(), all);
    for (int row = 0; row < library->filter().rowCount(); ++row)
      EXPECT_EQ(shownCell(library, row, c.column), c.shown);
    // Back to the first entry, so that the next case filters the whole list and not what this one
    // left.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(library->filter().rowCount(), all);
  }
  // Sorted by size with a click on its heading: the smallest boards first, the largest last.
  QHeaderView* header = library->list()->horizontalHeader();
  // Ten pixels into the section and halfway down, away from the edge where a press would resize
  // the column instead of sorting.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(LibraryModel::Size) + 10, header->height() / 2));
  EXPECT_EQ(shownCell(library, 0, LibraryModel::Size), QStringLiteral("6 × 6"));
  // Shows that size sorts as a number: as text, 15 × 15 would come before 6 × 6.
  EXPECT_EQ(shownCell(library, all - 1, LibraryModel::Size), QStringLiteral("15 × 15"));
}

TEST_F(LibraryWindowTest, ArrowsAndEnterOpenAfterTheSaveQuestionAndEscapeCloses) {
  openToSolve(kPuzzle);
  typeADigit();
  // A QPointer turns null when the window is deleted, so the checks below hold whether closing
  // deletes the library or hides it.
  QPointer<LibraryWindow> library = openLibrary();
  ASSERT_FALSE(library.isNull());
  QTest::keyClicks(library->list(), QStringLiteral("murx_8x8_L"));
  // Typing sent the text to the search field; the arrow keys are meant for the list.
  library->list()->setFocus();
  QTest::keyClick(library->list(), Qt::Key_Home);
  QTest::keyClick(library->list(), Qt::Key_Down);
  // Home goes to row 0 and Down to row 1, hence the name from row 1.
  const QString chosen = shownCell(library, 1, LibraryModel::Name);
  ASSERT_TRUE(chosen.startsWith(QStringLiteral("murx_8x8_L")));

  // Cancelled at the question: nothing opens, the library stays.
  saveAnswer = SaveAnswer::Cancel;
  QTest::keyClick(library->list(), Qt::Key_Return);
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_FALSE(library.isNull());
  EXPECT_TRUE(library->isVisible());
  EXPECT_EQ(w().currentFile(), kPuzzle);

  saveAnswer = SaveAnswer::Discard;
  // Key_Enter is the key on the number pad, Key_Return the main one; both have to open the row.
  QTest::keyClick(library->list(), Qt::Key_Enter);
  EXPECT_EQ(saveQuestions, 2);
  // Lets the event loop run once, so that a close or delete put off until then has happened.
  QTest::qWait(0);
  EXPECT_TRUE(library.isNull() || !library->isVisible());
  EXPECT_TRUE(w().currentFile().endsWith(chosen));

  library = openLibrary();
  ASSERT_FALSE(library.isNull());
  QTest::keyClick(library->list(), Qt::Key_Escape);
  QTest::qWait(0);
  EXPECT_TRUE(library.isNull() || !library->isVisible());
}

TEST_F(LibraryWindowTest, ADoubleClickOpensAPuzzleThatHasNoFileFromItsRecord) {
  const QString name = QStringLiteral("murv_6x6_L3_777");
  Board played = noteGenerated(name);
  // Not an example's puzzle: its own groups, so it stands under its own name.
  LibraryNote n;
  // Emptying cell 1 gives the board another identity, so this is a second note beside the one
  // noteGenerated wrote under the same name.
  played.cells[1].status = csEmpty;
  played.cells[1].digit = 0;
  n.puzzle = puzzleIdentity(played);
  n.source = PuzzleSource::generated;
  n.name = name;
  n.columns = n.rows = 6;
  n.level = 2;
  const PuzzleRecord rec = packPuzzle(played, mdSearch);
  n.record = QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size()));
  ASSERT_TRUE(w().session().store()->note(n));

  QPointer<LibraryWindow> library = openLibrary();
  ASSERT_FALSE(library.isNull());
  QTest::keyClicks(library->list(), name);
  // One row, though two notes have this name: the first is listed as the example it equals.
  ASSERT_EQ(library->filter().rowCount(), 1);
  QTableView* list = library->list();
  const QRect row = list->visualRect(library->filter().index(0, LibraryModel::Size));
  // A real double-click starts with an ordinary click, which selects the row.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::qWait(0);
  EXPECT_TRUE(library.isNull() || !library->isVisible());
  EXPECT_EQ(puzzleIdentity(form().board()), n.puzzle);
  EXPECT_EQ(form().state().mode, mdSearch);
  EXPECT_TRUE(w().windowTitle().contains(name));
  // The board came from the record, so there is no file to name, while the title still shows the
  // puzzle's name.
  EXPECT_TRUE(w().currentFile().isEmpty());
}

TEST_F(LibraryWindowTest, AScreenReaderHearsNameSizeLevelAndStatusOfARow) {
  openToSolve(kPuzzle);
  typeADigit();
  LibraryWindow* library = openLibrary();
  ASSERT_NE(library, nullptr);
  QTest::keyClicks(library->list(), QStringLiteral("solvable"));
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(library->list());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  // The name cell alone must say the whole row, with the size spoken as "6 bij 6" instead of with
  // the × sign.
  QAccessibleInterface* cell = table->tableInterface()->cellAt(0, LibraryModel::Name);
  ASSERT_NE(cell, nullptr);
  const QString said = cell->text(QAccessible::Name);
  EXPECT_TRUE(said.startsWith(QStringLiteral("solvable_6x6.murv, 6 bij 6, niveau "))) << said.toStdString();
  EXPECT_TRUE(said.endsWith(QStringLiteral(", begonnen"))) << said.toStdString();
}

TEST_F(LibraryWindowTest, ThePuzzleOfTheDayReopenedFromTheLibraryIsTheDaysAgain) {
  std::string daily;
  QString title;
  {
    // The maker works on this window, so the block ends its life before makeWindow destroys the
    // window.
    PuzzleMaker maker(w());
    QSignalSpy made(&maker, &PuzzleMaker::finished);
    ASSERT_TRUE(maker.startDaily({2026, 12, 14}));
    // Runs the event loop until the puzzle is ready, for at most a minute.
    ASSERT_TRUE(made.wait(60000));
    ASSERT_TRUE(made.takeFirst().at(0).toBool());
    w().refreshModified();
    daily = puzzleIdentity(form().board());
    title = w().windowTitle();
    // A digit on the board makes it an unfinished puzzle, whose state is kept when kOther is
    // opened.
    typeADigit();
  }
  openToSolve(kOther);  // the day's puzzle is left unfinished
  // Another start of the program: nothing of the first remembers the day.
  makeWindow();
  QPointer<LibraryWindow> library = openLibrary();
  ASSERT_FALSE(library.isNull());
  QTest::keyClicks(library->list(), QStringLiteral("Puzzel"));
  ASSERT_EQ(library->filter().rowCount(), 1);
  // Turns down that state, so the day has to be known from the library's own note.
  answer = ContinueAnswer::Afresh;
  QTest::keyClick(library->list(), Qt::Key_Return);
  QTest::qWait(0);
  ASSERT_EQ(puzzleIdentity(form().board()), daily);
  EXPECT_EQ(w().windowTitle(), title);
  EXPECT_EQ(title, QStringLiteral("murvelmate: Puzzel van de dag 14-12-2026"));
  EXPECT_TRUE(w().saveSuggestion().endsWith(QStringLiteral("/murvel_dag_2026-12-14.murv")))
      << w().saveSuggestion().toStdString();

  // Solved, it counts for its day, and the library still knows it as the day's.
  w().refreshModified();
  while (form().state().mode == mdSearch) form().game().revealDigit();
  const std::vector<SolveRecord> all = w().session().store()->all();
  // One solve, although the puzzle was made in one window and finished in another.
  ASSERT_EQ(all.size(), 1u);
  // Counted for the puzzle's own day, 14 December 2026, whatever day the test runs on.
  EXPECT_EQ(all[0].daily, dayOf(QDate(2026, 12, 14)));
  bool noted = false;
  for (const LibraryNote& n : w().session().store()->notes()) {
    if (n.puzzle != daily) continue;
    noted = true;
    EXPECT_EQ(n.source, PuzzleSource::daily);
    EXPECT_EQ(n.day, QDate(2026, 12, 14));
  }
  // The checks in the loop run only for a matching note; without this a missing one would pass.
  EXPECT_TRUE(noted);
}

// Waits until the library knows every level; false when it does not in time.
bool waitForLevels(LibraryWindow& library) {
  // Gives up after 1000 rounds of 10 ms, about ten seconds.
  for (int i = 0; i < 1000; ++i) {
    bool known = true;
    // A level not known yet is -1. The test comes before the wait, so a library that knows them
    // all returns at once.
    for (int row = 0; row < library.model().rowCount(); ++row)
      known = known && library.model().entry(row).level >= 0;
    if (known) return true;
    QTest::qWait(10);
  }
  return false;
}

// Looks in the model, so a search or filter does not hide the row. A missing row gives -2, which
// differs from the -1 of a level not yet known.
int levelOf(LibraryWindow& library, const QString& name) {
  for (int row = 0; row < library.model().rowCount(); ++row)
    if (library.model().entry(row).name == name) return library.model().entry(row).level;
  ADD_FAILURE() << "no row " << name.toStdString();
  return -2;
}

TEST_F(LibraryWindowTest, LevelsWorkedOutAreKeptAndAChangedFileIsGradedAgain) {
  const QString mine = dir.filePath(QStringLiteral("mine.murv"));
  ASSERT_TRUE(QFile::copy(kPuzzle, mine));
  ASSERT_TRUE(w().openFile(mine));
  auto notKnown = [](LibraryWindow& library) {
    EXPECT_EQ(levelOf(library, QStringLiteral("mine.murv")), -1);
  };
  // Without records, looking makes none: the levels are worked out each time.
  for (bool records : {false, true}) {
    // Both rounds start with the level unknown: the first has no database to keep it in, and the
    // second finds one made after that. Only the second round's levels last.
    QPointer<LibraryWindow> library = openLibrary(notKnown);
    ASSERT_FALSE(library.isNull());
    ASSERT_TRUE(waitForLevels(*library));
    QTest::keyClick(library->list(), Qt::Key_Escape);
    QTest::qWait(0);
    EXPECT_EQ(QFile::exists(database), records);
    if (!records) {
      // Forgets nothing that is there, but the write makes the database; the temporary store is
      // gone at the end of the statement.
      ASSERT_TRUE(SqlRecordStore(database).forgetProgress("none"));  // some records now
    }
  }

  // Opened again, even by another start, the library knows them all before any grading.
  makeWindow();
  // The new window has nothing in memory, so levels known at once can only have been read from the
  // database.
  QPointer<LibraryWindow> library = openLibrary([](LibraryWindow& library) {
    for (int row = 0; row < library.model().rowCount(); ++row)
      EXPECT_GE(library.model().entry(row).level, 0) << library.model().entry(row).name.toStdString();
    EXPECT_GE(levelOf(library, QStringLiteral("mine.murv")), glEasy);
  });
  ASSERT_FALSE(library.isNull());
  QTest::keyClick(library->list(), Qt::Key_Escape);
  QTest::qWait(0);

  // The file changed: another puzzle, whose level is not known yet.
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(pathOfFileName(mine), b, mode), opLoaded);
  // Finds the first given, counting from cell 1; the loop relies on the puzzle having one.
  int given = 1;
  while (b.cells[given].status != csGiven) ++given;
  b.cells[given].status = csEmpty;
  b.cells[given].digit = 0;
  // Saved under the same path, so a level kept by file name alone would wrongly still be shown.
  ASSERT_EQ(savePuzzleTo(pathOfFileName(mine), b, mode), 0);
  library = openLibrary(notKnown);
  ASSERT_FALSE(library.isNull());
  ASSERT_TRUE(waitForLevels(*library));
}

TEST_F(LibraryWindowTest, ADatabaseThatCannotBeWrittenLeavesTheLibraryWhole) {
  struct Case {
    const char* what;
    bool newer;  // else busy: another program holds its lock
  };
  for (const Case c : {Case{"newer", true}, Case{"busy", false}}) {
    SCOPED_TRACE(c.what);
    makeWindow();
    QFile::remove(database);
    ASSERT_TRUE(SqlRecordStore(database).forgetProgress("none"));  // makes the database
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    other.setDatabaseName(database);
    ASSERT_TRUE(other.open());
    // Either way the database refuses the library: a schema version above the program's own, or a
    // lock held until the ROLLBACK.
    ASSERT_TRUE(QSqlQuery(other).exec(c.newer ? QStringLiteral("UPDATE schema_version SET version = 99")
                                              : QStringLiteral("BEGIN EXCLUSIVE")));
    // The second opening cannot count on levels stored by the first, and has to come out just as
    // complete.
    for (int round = 0; round < 2; ++round) {
      QPointer<LibraryWindow> library = openLibrary();
      ASSERT_FALSE(library.isNull());
      EXPECT_TRUE(waitForLevels(*library));
      EXPECT_GE(levelOf(*library, QStringLiteral("murx_8x8_L2_1.murv")), glEasy);
      QTest::keyClick(library->list(), Qt::Key_Escape);
      QTest::qWait(0);
    }
    if (!c.newer) QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
    other.close();
    // Lets go of this handle before removeDatabase, which wants none in use; there is no inner
    // block here to end its life.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  }
}

TEST(LibraryPictures, OnlyTheRowsInViewAreDrawnAndTheyShowTheBoard) {
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(
      openPuzzlePath(pathOfFileName(QStringLiteral(MURVEL_TEST_DATA "/../../examples/murx_9x9_L2_1.murv")), b,
                     mode),
      opLoaded);
  const PuzzleRecord rec = packPuzzle(b, mode);
  // Far more rows than fit on screen, so drawing them all would show clearly in the count.
  std::vector<LibraryEntry> entries(400);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Padded to three digits, as in "puzzel 007", so that order by name is also order by number.
    entries[i].name = QStringLiteral("puzzel %1").arg(i, 3, 10, QLatin1Char('0'));
    entries[i].record = QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size()));
    entries[i].puzzle = std::to_string(i);
    entries[i].columns = entries[i].rows = 9;
    entries[i].level = 2;
  }
  LibraryWindow library(std::move(entries), BoardPalette{});
  library.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
  QTest::qWait(20);
  const int inView = library.model().picturesDrawn();
  EXPECT_GT(inView, 0);
  // Some rows were drawn, but fewer than 20 of the 400.
  EXPECT_LT(inView, 20);
  QTest::keyClick(library.list(), Qt::Key_End, Qt::ControlModifier);
  QTest::qWait(20);
  EXPECT_GT(library.model().picturesDrawn(), inView);
  // Jumping to the end may draw about one more screenful, not the rows passed over: with 8 in view
  // at first, the total must stay below 18.
  EXPECT_LT(library.model().picturesDrawn(), 2 * inView + 2);

  // The picture is the board: white cells, dark grid and group lines, nothing else on a board of givens.
  const QPixmap picture =
      library.filter().index(0, LibraryModel::Name).data(Qt::DecorationRole).value<QPixmap>();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), LibraryModel::kPicture);
  const QImage image = picture.toImage();
  int light = 0, lines = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      // Each comparison adds 0 or 1. Greys from 200 to 230 count as neither, which leaves out the
      // faint edges of softened lines.
      light += grey > 230;
      lines += grey < 200;
    }
  EXPECT_GT(light, image.width() * image.height() / 2);
  // At least the ten grid lines each way, softened by the scaling.
  EXPECT_GT(lines, 2 * 10 * image.width() / 2);
}

}  // namespace
}  // namespace murvel::test

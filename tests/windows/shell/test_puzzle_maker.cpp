// New puzzles in the window: the menu commands, the dialog, the work off the GUI thread, cancelling, the
// grade.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/puzzle_file.h"
#include "model/generator.h"
#include "records/records.h"
#include "windows/form/main_window.h"
#include "windows/shell/play_session.h"
#include "windows/shell/puzzle_maker.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Makes puzzles through PuzzleMaker in a real ShellWindow and checks the board, caption, message
// line and recorded solves. The work ends with the signal finished, so a test sets up its
// QSignalSpy first, then starts the work by menu action or startDaily, and lets waitForPuzzle run
// the event loop until the signal comes. The dialog and the save question are callbacks fed from
// the fixture's request, accept and answer. The same size, level and seed, or the same date, give
// the same puzzle, so the expected board comes from calling generate or dailyPuzzle directly. The
// dialog's fields and the grade messages are tested without starting any work.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class PuzzleMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(
        std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
    window->askSaveChanges = [this] {
      ++questions;
      return answer;
    };
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
    maker = new PuzzleMaker(*window);
    // Stands in for the dialog. It counts the call before deciding, so a cancelled dialog counts
    // too, and on cancel it leaves r untouched.
    maker->askRequest = [this](NewPuzzleRequest& r) {
      ++dialogs;
      if (!accept) return false;
      r = request;
      return true;
    };
  }

  TForm1& form() { return window->form(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  // Waits for the work to end; true when a puzzle was made.
  bool waitForPuzzle(QSignalSpy& spy) {
    // The signal may have come before this call; wait would then sit out its minute for a second
    // one. False means either that the minute passed or that the work ended without a puzzle.
    if (spy.isEmpty() && !spy.wait(60000)) return false;
    return spy.takeFirst().at(0).toBool();
  }
  // Everything a person could tell apart: board, mode, caption, file, unsaved state, message line.
  struct Seen {
    PuzzleRecord record;
    QString title;
    QString file;
    bool modified;
    QString message;
    // Defaulted, so a field added to Seen takes part in the comparison by itself.
    bool operator==(const Seen&) const = default;
  };
  Seen seen() {
    // The values follow the order of the fields in Seen. Title and file are both strings, so
    // swapping them would still compile.
    return {packPuzzle(form().board(), form().state().mode), window->windowTitle(), window->currentFile(),
            window->isModified(), form().message()};
  }

  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  PuzzleMaker* maker = nullptr;
  NewPuzzleRequest request;
  bool accept = true;
  int dialogs = 0;
  // Cancel by default, so a question no test expected stops the work instead of passing unnoticed;
  // tests that want to go on set Discard.
  SaveAnswer answer = SaveAnswer::Cancel;
  int questions = 0;
};

TEST_F(PuzzleMakerTest, CommandsSitInTheirMenusWithTheirShortcut) {
  QAction* make = action("actionNewPuzzle");
  ASSERT_NE(make, nullptr);
  EXPECT_EQ(make->text(), QStringLiteral("&Nieuwe puzzel…"));
  EXPECT_EQ(make->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
  // The order check below leans on this: indexOf gives -1 for an action that is not in the menu,
  // and -1 would pass as standing above Openen….
  EXPECT_TRUE(window->menu(MenuId::File)->actions().contains(make));
  // Above Openen…
  EXPECT_LT(window->menu(MenuId::File)->actions().indexOf(make),
            window->menu(MenuId::File)->actions().indexOf(action("actionOpen")));
  QAction* grade = action("actionGrade");
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->text(), QStringLiteral("&Moeilijkheid"));
  EXPECT_TRUE(window->menu(MenuId::Puzzle)->actions().contains(grade));
  EXPECT_TRUE(window->menu(MenuId::Puzzle)->menuAction()->isVisible());
}

TEST_F(PuzzleMakerTest, TheNewPuzzleOpensReadyToSolveAsIfItsFileWereOpened) {
  // Columns, rows, level and the seed as typed text.
  request = {6, 7, glMedium, QStringLiteral("1234")};
  QSignalSpy spy(maker, &PuzzleMaker::finished);
  action("actionNewPuzzle")->trigger();
  EXPECT_EQ(dialogs, 1);
  // A small board may be finished before this line runs, so either state will do.
  EXPECT_TRUE(maker->isRunning() || !spy.isEmpty());
  ASSERT_TRUE(waitForPuzzle(spy));

  // The same request made directly, with the seed as a number.
  const GenerateResult expected = generate(6, 7, glMedium, 1234);
  ASSERT_TRUE(expected.ok);
  EXPECT_EQ(form().state().mode, mdSearch) << "the first digits typed are the player's";
  // Both sides are packed with the same mode, so only the boards are compared; the mode has its
  // own check above.
  EXPECT_EQ(packPuzzle(form().board(), mdSearch), packPuzzle(expected.board, mdSearch));
  // The name carries the request: 6 columns by 7 rows, level 2, seed 1234.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("murvelmate: murx_6x7_L2_1234.murv"));
  EXPECT_TRUE(window->currentFile().isEmpty());
  EXPECT_FALSE(window->isModified());
  EXPECT_EQ(questions, 0) << "nothing unsaved, nothing asked";
  EXPECT_EQ(window->findChild<QProgressDialog*>(QStringLiteral("busy")), nullptr)
      << "the busy indicator went";

  // The grade is worked out from the board and has to come to level 2 again, the level that was
  // asked for.
  action("actionGrade")->trigger();
  EXPECT_TRUE(form().message().startsWith(QStringLiteral("moeilijkheid: 2 gemiddeld, ")))
      << form().message().toStdString();
}

TEST_F(PuzzleMakerTest, ThePuzzleOfTheDayIsTheDatesOwnAndReadyToSolve) {
  QSignalSpy spy(maker, &PuzzleMaker::finished);
  // A fixed date keeps the test independent of the day it runs on.
  const DailyDate monday{2026, 12, 14};
  ASSERT_TRUE(maker->startDaily(monday));
  ASSERT_TRUE(waitForPuzzle(spy));
  const GenerateResult expected = dailyPuzzle(monday);
  ASSERT_TRUE(expected.ok);
  EXPECT_EQ(form().state().mode, mdSearch);
  EXPECT_EQ(packPuzzle(form().board(), mdSearch), packPuzzle(expected.board, mdSearch));
  // The caption writes the day first; the suggested file name below starts with the year, so files
  // sort by date.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("murvelmate: Puzzel van de dag 14-12-2026"));
  EXPECT_TRUE(window->currentFile().isEmpty());
  // Saved under the name the command line gives the day's file.
  EXPECT_TRUE(window->saveSuggestion().endsWith(QStringLiteral("/murvel_dag_2026-12-14.murv")))
      << window->saveSuggestion().toStdString();
  ASSERT_NE(action("actionDaily"), nullptr);
  EXPECT_TRUE(window->menu(MenuId::File)->actions().contains(action("actionDaily")));
}

// Taken twice in a day, the puzzle of the day is two attempts, each from 0:00 and each recorded as the day's.
TEST_F(PuzzleMakerTest, ThePuzzleOfTheDayTakenAgainIsAFreshAttempt) {
  // Time in milliseconds that moves only when the test moves it; the session reads it through the
  // reference.
  std::int64_t clock = 1000;
  const QString database = m_dir.filePath(QStringLiteral("records.sqlite"));
  window->session().now = [&clock] { return clock; };
  window->session().databasePath = [&database] { return database; };
  // The second round replaces the puzzle of the first, and the default Cancel would stop it if the
  // window asked about unsaved changes.
  answer = SaveAnswer::Discard;
  const DailyDate monday{2026, 12, 14};
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QSignalSpy spy(maker, &PuzzleMaker::finished);
    ASSERT_TRUE(maker->startDaily(monday));
    ASSERT_TRUE(waitForPuzzle(spy));
    window->refreshModified();
    // In the second round the clock already stands at 21000, so 0 here means the attempt counts
    // from its own start.
    EXPECT_EQ(window->session().elapsed(), 0);
    // Adds 20000 ms in the first round and 21000 in the second, so the two records can be told
    // apart. The clock moves before the digits are revealed, so the whole step counts towards the
    // solve.
    clock += 20000 + round * 1000;
    while (form().state().mode == mdSearch) form().game().revealDigit();
  }
  const std::vector<SolveRecord> all = window->session().store()->all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].millis, 20000);
  EXPECT_EQ(all[1].millis, 21000);
  // Both attempts carry the day of the puzzle; the session's clock, a few seconds past zero, has
  // no say in it.
  for (const SolveRecord& r : all) EXPECT_EQ(r.daily, dayOf(QDate(2026, 12, 14)));
}

TEST_F(PuzzleMakerTest, CancellingTheDialogTheQuestionOrTheWorkLeavesEverythingAsItWas) {
  ASSERT_TRUE(window->openFile(kPuzzle));
  form().gridBtnClick();  // unsaved work
  window->refreshModified();
  // Taken after the change, so each of the three cancels has to bring back the unsaved work, the
  // star and the message line too.
  const Seen before = seen();
  ASSERT_TRUE(before.modified);
  QSignalSpy spy(maker, &PuzzleMaker::finished);

  // The dialog's own cancel.
  accept = false;
  action("actionNewPuzzle")->trigger();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(maker->isRunning());
  // The dialog comes before the save question: cancelling it means nothing is asked.
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(seen() == before);

  // Annuleren on "Wijzigingen opslaan?".
  accept = true;
  // A large, hard board, so the work is still going when the busy indicator's button is clicked
  // further down.
  request = {15, 15, glHard, QStringLiteral("7")};
  action("actionNewPuzzle")->trigger();
  // The fixture still answers Cancel here: the dialog was accepted and the question alone stopped
  // the work before it began.
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(maker->isRunning());
  EXPECT_TRUE(seen() == before);

  // The busy indicator's cancel, while a large board is being made.
  answer = SaveAnswer::Discard;
  action("actionNewPuzzle")->trigger();
  ASSERT_TRUE(maker->isRunning());
  auto* busy = window->findChild<QProgressDialog*>(QStringLiteral("busy"));
  ASSERT_NE(busy, nullptr);
  EXPECT_TRUE(busy->isVisible());
  auto* cancelButton = busy->findChild<QPushButton*>();
  ASSERT_NE(cancelButton, nullptr);
  EXPECT_EQ(cancelButton->text(), QStringLiteral("Annuleren"));
  QTest::mouseClick(cancelButton, Qt::LeftButton);
  // False could also be a wait that ran out; the next check shows that the work really ended.
  EXPECT_FALSE(waitForPuzzle(spy));
  EXPECT_FALSE(maker->isRunning());
  EXPECT_TRUE(seen() == before);
}

TEST_F(PuzzleMakerTest, ALevelOutOfReachSaysSoAndChangesNothingElse) {
  const PuzzleRecord before = packPuzzle(form().board(), form().state().mode);
  request = {4, 4, glVeryHard, QStringLiteral("1")};
  // Ends the search after 600 ms, which keeps a hopeless request short.
  maker->timeLimitMs = 600;
  QSignalSpy spy(maker, &PuzzleMaker::finished);
  action("actionNewPuzzle")->trigger();
  // While it searches, the busy indicator counts the tries.
  auto* busy = window->findChild<QProgressDialog*>(QStringLiteral("busy"));
  ASSERT_NE(busy, nullptr);
  // Shorter than the limit of 600 ms, so the search is still on and busy still points to a live
  // dialog when its label is read.
  QTest::qWait(400);
  EXPECT_TRUE(busy->labelText().startsWith(QStringLiteral("Puzzel maken… poging ")))
      << busy->labelText().toStdString();
  EXPECT_FALSE(waitForPuzzle(spy));
  // Only the beginning is compared, because the rest depends on how far the search got on this
  // machine.
  EXPECT_TRUE(form().message().startsWith(
      QStringLiteral("geen puzzel van niveau 4 (zeer moeilijk) op 4 x 4 gevonden na ")))
      << form().message().toStdString();
  EXPECT_EQ(packPuzzle(form().board(), form().state().mode), before);
}

TEST_F(PuzzleMakerTest, TheDialogReadsItsFieldsAndAnEmptySeedDrawsOne) {
  // Built and read directly, never run as a modal dialog.
  NewPuzzleDialog dialog({8, 10, glHard, QString()});
  EXPECT_EQ(dialog.seedEdit()->placeholderText(), QStringLiteral("leeg = willekeurig"));
  EXPECT_EQ(dialog.levelBox()->count(), 5);
  // Levels count from 1 and items from 0, so item 3 is level 4.
  EXPECT_EQ(dialog.levelBox()->itemText(3), QStringLiteral("4 zeer moeilijk"));
  EXPECT_EQ(dialog.levelBox()->itemText(4), QStringLiteral("5 proberen"));
  EXPECT_EQ(dialog.columnsBox()->minimum(), 4);
  EXPECT_EQ(dialog.rowsBox()->maximum(), 15);
  dialog.columnsBox()->setValue(12);
  QTest::keyClicks(dialog.seedEdit(), QStringLiteral("42x"));  // the letter is refused
  const NewPuzzleRequest r = dialog.request();
  EXPECT_EQ(r.columns, 12);
  // Untouched fields keep what the dialog was opened with: 10 rows and the hard level.
  EXPECT_EQ(r.rows, 10);
  EXPECT_EQ(r.level, glHard);
  EXPECT_EQ(r.seed, QStringLiteral("42"));
  EXPECT_EQ(PuzzleMaker::seedOf(r), 42U);
  // The drawn seed is random, so only its bound can be checked: at most nine digits.
  EXPECT_LT(PuzzleMaker::seedOf({9, 9, 1, QString()}), 1000000000U);
}

// The field takes every seed murvel generate takes, up to 2^64 - 1, and nothing past it.
TEST_F(PuzzleMakerTest, TheSeedFieldTakesEverySeedOf64Bits) {
  // Keys are judged one at a time against the value they would make. For 18446744073709551616 the
  // first 19 digits fit and the final 6 would give 2^64, so only that key is dropped. Nineteen
  // nines still lie below 2^64; the twentieth does not.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"18446744073709551615", "18446744073709551615"},  // the largest: 20 digits
      {"18446744073709551616", "1844674407370955161"},   // one more: the last digit is refused
      {"99999999999999999999", "9999999999999999999"},
      {"0", "0"},
  };
  for (const auto& c : cases) {
    // A new dialog for each case, so no digits are left over from the one before.
    NewPuzzleDialog dialog({9, 9, glEasy, QString()});
    QTest::keyClicks(dialog.seedEdit(), QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog.request().seed.toStdString(), c.kept) << c.typed;
    // Turning the number back into text shows that no digit is lost on the way to 64 bits.
    EXPECT_EQ(std::to_string(PuzzleMaker::seedOf(dialog.request())), c.kept) << c.typed;
  }
}

TEST_F(PuzzleMakerTest, TheGradeOfThePuzzleOnTheBoardGoesToTheMessageLine) {
  // No file has been opened yet, so the board has no groups to grade.
  action("actionGrade")->trigger();
  EXPECT_EQ(form().message(), QStringLiteral("moeilijkheid: eerst de groepen vormen"));

  ASSERT_TRUE(window->openFile(kPuzzle));
  const PuzzleRecord before = packPuzzle(form().board(), form().state().mode);
  action("actionGrade")->trigger();
  // The numbers per kind add up to the total: 27 + 3 + 3 = 33.
  EXPECT_EQ(form().message().toStdString(),
            "moeilijkheid: 2 gemiddeld, 33 hints (per soort: 27 3 3 0 0 0 0)");
  EXPECT_EQ(packPuzzle(form().board(), form().state().mode), before) << "grading changes nothing";

  // gradeMessage is static and needs only a Grade, so results this puzzle cannot give are tested
  // by filling one in: 2 solutions reads as more than one, an untouched Grade as none.
  Grade several;
  several.solutions = 2;
  EXPECT_EQ(PuzzleMaker::gradeMessage(several),
            QStringLiteral("moeilijkheid: ongeldig, meer dan één oplossing"));
  Grade none;
  EXPECT_EQ(PuzzleMaker::gradeMessage(none), QStringLiteral("moeilijkheid: ongeldig, geen oplossing"));
}

}  // namespace
}  // namespace murvel::test

// The live verdict in the status bar, the Puzzel menu's help for whoever makes a puzzle, and the solution
// path window, driven by real keys and clicks.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "model/grade.h"
#include "model/solution_path.h"
#include "model/verdict.h"
#include "seven_puzzle.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/shell/live_verdict.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"
#include "windows/shell/solution_path_window.h"

namespace murvel::test {
namespace {

// Cell numbers, not digits: cells count 1 to 49 row by row, so 1 is A1, 7 is A7 and 8 is B1.
// Several tests lean on this set: cells 2 and 9 must stay out of it because digits are typed or
// placed there, the subset 1 and 4 must leave more than one solution, and a later check expects
// exactly six givens.
const std::vector<int> kGivens = {1, 4, 5, 13, 23, 43};

std::vector<int> allCells() {
  std::vector<int> cells;
  for (int c = 1; c <= 49; ++c) cells.push_back(c);
  return cells;
}

// Each test gets its own temporary settings file and a shown, active shell window. The directory
// is declared before the window, so the window is destroyed first, while its settings file still
// has a place to live.
class VerdictWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    open();
  }
  // Can be called again within a test to act as a restart: the new window reads the same settings
  // file as the old one. The assignment destroys the old window, so pointers fetched from it, such
  // as an action, must not be used afterwards.
  void open() {
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->start({});
    window->show();
    QApplication::setActiveWindow(window.get());
    // The tests send real key clicks, and shortcuts need an active window. A failed ASSERT leaves
    // only this function, not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  TForm1& form() { return window->form(); }
  QLabel* verdictLabel() { return window->verdict().label(); }
  QString verdictText() { return verdictLabel()->text(); }
  // Waits for the verdict of the latest change.
  QString settled() {
    QCoreApplication::processEvents();  // the window looks at the board after the event that changed it
    // When no run is going on, the text is already final and waiting for the signal would time
    // out. After a time-out of five seconds the test is marked failed, but the old text is still
    // returned.
    if (window->verdict().checking()) {
      QSignalSpy shown(&window->verdict(), &LiveVerdictLabel::verdictShown);
      EXPECT_TRUE(shown.wait(5000)) << "no verdict came";
    }
    return verdictText();
  }
  // A missing action is reported by name but still returned as null, so a caller that goes on to
  // use it needs its own ASSERT.
  QAction* action(const char* name) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  // Aims at the middle of a cell, with cells 48 pixels apart and seven to a row. Cell 2 gives x =
  // 1 * 48 + 24 = 72 and y = 24; cell 9 gives 72 and 72.
  void clickCell(int c) {
    const QPoint at(((c - 1) % 7) * 48 + 24, ((c - 1) / 7) * 48 + 24);
    QTest::mouseClick(&form().paintBox(), Qt::LeftButton, Qt::NoModifier, at);
  }
  // The cells that carry a mark, in rising order, so a result can be compared with a plain list.
  // Index 0 of the cells array is skipped because cells count from 1.
  std::vector<int> marked() {
    std::vector<int> cells;
    for (int c = 1; c <= form().board().cellCount(); ++c)
      if (form().board().cells[c].mark) cells.push_back(c);
    return cells;
  }
  int givens() {
    int n = 0;
    for (int c = 1; c <= form().board().cellCount(); ++c) n += form().board().cells[c].status == csGiven;
    return n;
  }
  // Grades the board with the same function the tests trust elsewhere, so no level is written down
  // here. It does not look at the number of solutions; pass it only a puzzle that has exactly one.
  QString expectedUnique(const Board& b) {
    return QString::fromStdString(uniqueVerdictMessage(gradePuzzle(b).level));
  }

  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(VerdictWindow, TheStatusBarJudgesEveryChangeWhileThePuzzleIsEntered) {
  const Board puzzle = sevenPuzzle(kGivens);
  window->showNewBoard(puzzle, mdDigits, QStringLiteral("zeven"));
  EXPECT_TRUE(verdictLabel()->isVisible());
  EXPECT_EQ(settled(), expectedUnique(puzzle));

  // A given typed that the rules allow but the solution does not: A2 holds 3.
  clickCell(2);
  // The key goes to the window and not to the paint box; the click before it has chosen the cell.
  // The ASSERT that follows proves the digit landed in A2 before the verdict is judged.
  QTest::keyClick(window.get(), Qt::Key_5);
  ASSERT_EQ(form().board().cells[2].digit, 5);
  EXPECT_EQ(settled(), QStringLiteral("geen oplossing"));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // The same text as at the start must come back, so undo has to trigger a new judgement too.
  EXPECT_EQ(settled(), expectedUnique(puzzle));

  // Solving: no verdict.
  QTest::keyClick(window.get(), Qt::Key_3, Qt::ControlModifier);
  ASSERT_EQ(form().mode(), mdSearch);
  EXPECT_FALSE(verdictLabel()->isVisible());
}

TEST_F(VerdictWindow, WhatNeedsNoSearchIsSaidAtOnceAndAStaleRunIsDropped) {
  // Lines that join A1's group of five and C1's of four: said at once, before any event is handled.
  Board lines = sevenPuzzle({});
  // The line between B1 (cell 8) and C1 (cell 15) is stored in both cells, so both sides are
  // cleared. The cast is needed because ~ yields an int.
  lines.cells[8].lines &= std::uint8_t(~lnBottom);
  lines.cells[15].lines &= std::uint8_t(~lnTop);
  window->showNewBoard(lines, mdLines, QStringLiteral("lijnen"));
  // Nothing here runs the event loop first, so the verdict must already be there when showNewBoard
  // returns. The size in the message is 5 + 4 = 9.
  EXPECT_FALSE(window->verdict().checking());
  EXPECT_EQ(verdictText(), QStringLiteral("groep van 9 bij A1"));

  // Three changes in a row before the worker is heard: only the last one's verdict is shown.
  window->showNewBoard(sevenPuzzle({1, 4}), mdDigits, QStringLiteral("open"));
  // The spy starts after the open board is shown, and no event is handled until settled() is
  // called. From here on it counts each verdict that reaches the label, including a late one for
  // the open board itself.
  QSignalSpy shown(&window->verdict(), &LiveVerdictLabel::verdictShown);
  form().game().enterGiven(5, solutionDigit(5));
  // The digit was entered on the game directly, not by a key, so the window is told by hand. That
  // also keeps the event loop out of it, which lets the three changes follow each other before any
  // answer can be delivered.
  window->refreshModified();
  EXPECT_EQ(verdictText(), LiveVerdictLabel::checkingText());
  form().game().enterGiven(13, solutionDigit(13));
  window->refreshModified();
  // With 5 and 13 already in, these two complete 1, 4, 5, 13, 23, 43, the same cells as kGivens.
  // That is why the last verdict can be compared with the one for that puzzle.
  for (int c : {23, 43}) form().game().enterGiven(std::uint8_t(c), solutionDigit(c));
  window->refreshModified();
  EXPECT_TRUE(window->verdict().checking());
  EXPECT_EQ(settled(), expectedUnique(sevenPuzzle(kGivens)));
  // Gives results of the overtaken runs time to arrive; counting straight away could miss a late
  // one.
  QTest::qWait(50);
  EXPECT_EQ(shown.count(), 1) << "the overtaken runs never reach the label";
}

TEST_F(VerdictWindow, TheVerdictCanBeSwitchedOffInBeeldAndStaysOff) {
  QAction* toggle = action("actionVerdict");
  ASSERT_TRUE(toggle->isCheckable());
  EXPECT_TRUE(toggle->isChecked());
  window->showNewBoard(sevenPuzzle(kGivens), mdDigits, QStringLiteral("zeven"));
  // Only the waiting matters here: the switch is then thrown with a finished verdict on show, not
  // in the middle of a run.
  settled();
  toggle->trigger();
  EXPECT_FALSE(verdictLabel()->isVisible());
  // From here on toggle points into a destroyed window, so the action is looked up again below.
  open();
  EXPECT_FALSE(action("actionVerdict")->isChecked());
  window->showNewBoard(sevenPuzzle(kGivens), mdDigits, QStringLiteral("zeven"));
  EXPECT_FALSE(verdictLabel()->isVisible());
  // Switched off means more than hidden: showing a unique puzzle must not start a run either.
  EXPECT_FALSE(window->verdict().checking());
}

TEST_F(VerdictWindow, EachCommandHasItsShortcutInTheMenu) {
  const std::vector<std::pair<const char*, const char*>> keys = {{"actionShowDifference", "Shift+F7"},
                                                                 {"actionMakeUnique", "Ctrl+U"},
                                                                 {"actionRedundant", "Ctrl+Shift+U"},
                                                                 {"actionRemoveRedundant", "Ctrl+Alt+U"},
                                                                 {"actionSolutionPath", "Shift+F9"}};
  for (const auto& [name, key] : keys) {
    QAction* a = action(name);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(key))) << name;
    // actions() lists only the menu's own entries, so moving a command into a submenu makes this
    // fail.
    EXPECT_TRUE(window->menu(MenuId::Puzzle)->actions().contains(a)) << name;
  }
}

TEST_F(VerdictWindow, VerschilTonenAndMaakUniekNarrowAnOpenPuzzle) {
  window->showNewBoard(sevenPuzzle({1, 4}), mdDigits, QStringLiteral("open"));
  QTest::keyClick(window.get(), Qt::Key_F7, Qt::ShiftModifier);
  EXPECT_EQ(form().message(), QStringLiteral("meer dan één oplossing"));
  const std::vector<int> rings = marked();
  EXPECT_FALSE(rings.empty());
  // The marks may fall only on empty cells, since a given is the same in every solution.
  for (int c : rings) EXPECT_EQ(form().board().cells[c].status, csEmpty);

  // Ctrl+U until the puzzle is unique: one given and one undo step each time.
  int presses = 0;
  int added = 0;
  // The press that finds the puzzle already unique adds nothing and only sets the message that
  // ends the loop. The limit of 49, one press per cell, keeps a failure from looping forever.
  while (form().message() != QStringLiteral("precies één oplossing") && presses < 49) {
    const int before = givens();
    const std::size_t steps = form().game().undoCount();
    QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier);
    ++presses;
    if (form().message().startsWith(QStringLiteral("gegeven "))) {
      ++added;
      EXPECT_EQ(givens(), before + 1);
      EXPECT_EQ(form().game().undoCount(), steps + 1);
      EXPECT_NE(form().state().selCell, 0);
      EXPECT_TRUE(marked().empty()) << "the difference rings went with the change";
    }
  }
  EXPECT_EQ(form().message(), QStringLiteral("precies één oplossing"));
  EXPECT_LT(presses, 20);
  EXPECT_TRUE(settled().startsWith(QStringLiteral("precies één oplossing · niveau ")));
  // If three givens are needed, there are four presses: three add one and the fourth only reports.
  // The board then holds 2 + 3 = 5 givens, and one undo leaves 4.
  EXPECT_EQ(added, presses - 1);
  EXPECT_EQ(givens(), 2 + added);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(givens(), 2 + added - 1) << "undo takes back the last given";

  // While solving, a given cannot be added.
  window->showNewBoard(sevenPuzzle({1, 4}), mdSearch, QStringLiteral("open"));
  QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(form().message(), QStringLiteral("kan alleen bij het invoeren van cijfers"));
  EXPECT_EQ(givens(), 2);
}

TEST_F(VerdictWindow, OverbodigeCijfersMarksThemAndTheSecondCommandRemovesThem) {
  const Board full = sevenPuzzle(allCells());
  window->showNewBoard(full, mdDigits, QStringLiteral("vol"));
  QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(marked().size(), 49u) << "with every cell given, each one can go alone";
  EXPECT_TRUE(form().message().startsWith(QStringLiteral("overbodig: A1 A2 ")));
  EXPECT_FALSE(window->statusText().isEmpty());
  EXPECT_EQ(givens(), 49) << "marking changes nothing";

  const std::size_t steps = form().game().undoCount();
  QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  // Each given can go alone, but not all of them together. How many are left depends on the
  // removal, so the test fixes only that some went, that one solution remains and that the level
  // is unchanged.
  EXPECT_LT(givens(), 49);
  EXPECT_TRUE(form().message().endsWith(QStringLiteral(" cijfers weggehaald")))
      << form().message().toStdString();
  // However many givens are removed, it is a single undo step, which is why one Ctrl+Z below
  // brings back all 49.
  EXPECT_EQ(form().game().undoCount(), steps + 1);
  const Grade after = gradePuzzle(form().board());
  EXPECT_EQ(after.solutions, 1);
  EXPECT_EQ(after.level, gradePuzzle(full).level);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(givens(), 49);

  window->showNewBoard(sevenPuzzle({1, 4}), mdDigits, QStringLiteral("open"));
  QTest::keyClick(window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form().message(), QStringLiteral("kan niet: meer dan één oplossing"));
  EXPECT_TRUE(marked().empty());
}

class PathWindow : public VerdictWindow {
 protected:
  // Opens the path window by its shortcut and returns the visible one, or null after a failed
  // check. It may be called again in the same test; the shell is made active first because an
  // earlier path window may have taken the focus.
  SolutionPathWindow* openPath() {
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F9, Qt::ShiftModifier);
    // A window closed before is deleted later: the one showing is the new one.
    SolutionPathWindow* path = nullptr;
    for (SolutionPathWindow* w : window->findChildren<SolutionPathWindow*>())
      if (w->isVisible()) path = w;
    EXPECT_NE(path, nullptr);
    if (path != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(path));
    }
    return path;
  }
};

TEST_F(PathWindow, ListsTheStepsOfMurvelAndWalksThemWithTheArrows) {
  const Board puzzle = sevenPuzzle(kGivens);
  window->showNewBoard(puzzle, mdSearch, QStringLiteral("zeven"));
  SolutionPathWindow* w = openPath();
  ASSERT_NE(w, nullptr);
  const SolutionPath expected = solutionPath(puzzle, mdSearch);
  // An ASSERT, because the loop below reads the rows by index and a missing row would be a null
  // item.
  ASSERT_EQ(w->list()->topLevelItemCount(), int(expected.steps.size()));
  ASSERT_GT(expected.steps.size(), 3u);
  for (std::size_t k = 0; k < expected.steps.size(); ++k)
    EXPECT_EQ(w->list()->topLevelItem(int(k))->text(3).toStdString(), expected.steps[k].hint.explanation);
  EXPECT_TRUE(
      w->summaryText().startsWith(QString::number(expected.steps.size()) + QStringLiteral(" stappen")));
  EXPECT_TRUE(w->summaryText().contains(QStringLiteral("niveau ")));

  // A screen reader hears each step whole on its row.
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(w->list());
  ASSERT_NE(table, nullptr);
  ASSERT_NE(table->tableInterface(), nullptr);
  // The first and last rows are enough to catch a numbering slip: rows count from 0 and spoken
  // steps from 1, so row 0 must say "stap 1, ".
  for (int k : {0, int(expected.steps.size()) - 1}) {
    QAccessibleInterface* cell = table->tableInterface()->cellAt(k, 0);
    ASSERT_NE(cell, nullptr);
    const QString said = cell->text(QAccessible::Name);
    EXPECT_TRUE(said.startsWith(QStringLiteral("stap %1, ").arg(k + 1))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QString::fromStdString(expected.steps[std::size_t(k)].hint.explanation)));
  }

  EXPECT_EQ(w->currentStep(), 0);
  EXPECT_TRUE(w->list()->hasFocus());
  const QImage first = w->boardImage();
  QTest::keyClick(w->list(), Qt::Key_Down);
  EXPECT_EQ(w->currentStep(), 1);
  EXPECT_NE(w->boardImage(), first) << "the board before step 2 holds step 1's digit";
  QTest::keyClick(w->list(), Qt::Key_Up);
  EXPECT_EQ(w->currentStep(), 0);
  // Going back must give the very same picture, so walking the list leaves nothing behind on the
  // board shown.
  EXPECT_EQ(w->boardImage(), first);

  // Emptied first, so that text left by something else cannot satisfy the checks.
  QApplication::clipboard()->clear();
  QTest::keyClick(w->list(), Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  // The newline before "1. " means the steps follow at least one other line. Finding the last step
  // as well shows that the whole path is copied, not just the current row.
  EXPECT_TRUE(copied.contains(QStringLiteral("\n1. ")));
  EXPECT_TRUE(copied.contains(QString::fromStdString(expected.steps.back().hint.explanation)));
  w->close();
}

TEST_F(PathWindow, GaHierheenSetsTheBoardToTheStepAsOneUndoStep) {
  const Board puzzle = sevenPuzzle(kGivens);
  window->showNewBoard(puzzle, mdDigits, QStringLiteral("zeven"));
  SolutionPathWindow* w = openPath();
  ASSERT_NE(w, nullptr);
  // Steps are indexed from 0, so 4 is the fifth one. The target is worked out before the button is
  // pressed, from the path the window holds.
  const Board target = boardAt(w->path(), 4);
  w->selectStep(4);
  // Read after the step is selected, so the difference below counts only what the button does.
  const std::size_t steps = form().game().undoCount();
  QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("pathGoHere")), Qt::LeftButton);
  EXPECT_EQ(form().mode(), mdSearch);
  for (int c = 1; c <= 49; ++c) {
    EXPECT_EQ(form().board().cells[c].digit, target.cells[c].digit) << c;
    EXPECT_EQ(form().board().cells[c].options, target.cells[c].options) << c;
  }
  EXPECT_EQ(form().game().undoCount(), steps + 1);
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // The button changed both the board and the mode, and one undo must take back both: the mode
  // returns to entering digits and the six givens are still there.
  EXPECT_EQ(form().mode(), mdDigits);
  EXPECT_EQ(givens(), 6);
}

TEST_F(PathWindow, WrongDigitsAreSaidFirstAndTheFirstCanBeShown) {
  Board b = sevenPuzzle(kGivens);
  placeDigit(b, 2, 3, csEntered);  // right
  // Cell 9 is B2: (9 - 1) / 7 = 1 gives the second row and (9 - 1) % 7 = 1 the second column. Both
  // digits are placed as entered, not given, so they can be judged wrong.
  placeDigit(b, 9, 2, csEntered);  // wrong: B2 is 5
  window->showNewBoard(b, mdSearch, QStringLiteral("fout"));
  SolutionPathWindow* w = openPath();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wrongDigits(), std::vector<std::uint8_t>{9});
  EXPECT_TRUE(w->summaryText().contains(QStringLiteral("1 ingevulde cijfers kloppen niet")));
  EXPECT_EQ(w->path().ending, PathEnd::solved) << "the path begins without the wrong digit";
  int asked = 0;
  // The hook answers in place of the user. It holds a reference to a local, so it must not be
  // called after this test body ends.
  w->askWrongDigits = [&asked](int count) {
    asked = count;
    return WrongDigitsAnswer::ShowFirst;
  };
  w->selectStep(0);
  w->goHere();
  // The hook stores the count it receives, so 1 proves both that the question was asked and that
  // only one digit was reported wrong; 0 would mean it was not asked.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(form().state().selCell, 9);
  EXPECT_EQ(marked(), std::vector<int>{9});
  EXPECT_EQ(form().board().cells[9].digit, 2) << "only shown, not changed";

  // The hook belongs to one window, so it is set again on the one returned here, this time with
  // the other answer.
  w = openPath();
  ASSERT_NE(w, nullptr);
  w->askWrongDigits = [](int) { return WrongDigitsAnswer::GoAnyway; };
  w->selectStep(0);
  w->goHere();
  EXPECT_EQ(form().board().cells[9].digit, 0) << "the wrong digit went";
  // Even step 0 keeps correct entered digits: the path starts from the board as filled in, less
  // the wrong digits, and not from the bare givens.
  EXPECT_EQ(form().board().cells[2].digit, 3) << "the right one stayed";
}

}  // namespace
}  // namespace murvel::test

// The Puzzel menu in the window: Controleren and Oplossing tonen, with the message line and the rings read
// back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "model/explain.h"
#include "seven_puzzle.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_commands.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

constexpr QRgb kRed = 0xFFFF0000;

class PuzzleMenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
  }

  TForm1& form() { return window->form(); }
  void trigger(const char* name) {
    QAction* a = window->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  // Cells with a ring in the model, and cells with red pixels on the board image.
  std::vector<int> marked() {
    std::vector<int> cells;
    for (int c = 1; c <= form().board().cellCount(); ++c)
      if (form().board().cells[c].mark) cells.push_back(c);
    return cells;
  }
  std::vector<int> redCells() {
    std::vector<int> cells;
    const QImage& image = form().paintBox().image();
    for (int c = 1; c <= form().board().cellCount(); ++c) {
      const int x0 = (c - 1) % 7 * 48;
      const int y0 = (c - 1) / 7 * 48;
      bool red = false;
      for (int y = y0; y < y0 + 48 && !red; ++y)
        for (int x = x0; x < x0 + 48 && !red; ++x) red = image.pixel(x, y) == kRed;
      if (red) cells.push_back(c);
    }
    return cells;
  }
  std::string digits() {
    std::string s;
    for (int c = 1; c <= 49; ++c) s += char('0' + form().board().cells[c].digit);
    return s;
  }

  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
};

const std::vector<int> kGivens = {1, 4, 5, 13, 23, 43};

TEST_F(PuzzleMenuWindow, ControlerenAnswersOnTheMessageLineAndRings) {
  window->showNewBoard(sevenPuzzle(kGivens), mdDigits, QStringLiteral("zeven"));
  trigger("actionCheck");
  EXPECT_EQ(form().message(), QStringLiteral("precies één oplossing"));
  EXPECT_TRUE(marked().empty());
  EXPECT_TRUE(redCells().empty());

  // Without two givens the puzzle is open: the cells where two solutions differ are ringed.
  window->showNewBoard(sevenPuzzle({1, 4, 5, 13}), mdDigits, QStringLiteral("open"));
  trigger("actionCheck");
  EXPECT_EQ(form().message(), QStringLiteral("meer dan één oplossing"));
  EXPECT_FALSE(marked().empty());
  EXPECT_EQ(redCells(), marked());

  // Solving with one wrong digit among right ones: F7 reaches the command, the wrong cell is ringed.
  window->showNewBoard(sevenPuzzle(kGivens), mdSearch, QStringLiteral("zeven"));
  form().game().enterDigit(2, 3);
  form().game().enterDigit(8, 5);  // the solution has 2 here
  const std::string before = digits();
  const std::size_t steps = form().game().undoCount();
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F7);
  EXPECT_EQ(form().message(), QStringLiteral("1 ingevuld cijfer klopt niet"));
  EXPECT_EQ(marked(), std::vector<int>{8});
  EXPECT_EQ(redCells(), std::vector<int>{8});
  EXPECT_EQ(digits(), before);
  EXPECT_EQ(form().game().undoCount(), steps) << "a check is no undo step";

  form().game().selectCell(8);
  form().game().deleteDigit();
  trigger("actionCheck");
  EXPECT_EQ(form().message(), QStringLiteral("alle ingevulde cijfers kloppen"));
  EXPECT_TRUE(redCells().empty()) << "the earlier ring is gone";
}

TEST_F(PuzzleMenuWindow, OplossingTonenFillsTheBoardAsOneUndoStep) {
  window->showNewBoard(sevenPuzzle(kGivens), mdSearch, QStringLiteral("zeven"));
  form().game().enterDigit(2, 3);
  const std::string before = digits();
  trigger("actionShowSolution");
  std::string solution;
  for (const char* row : kSolution) solution += row;
  EXPECT_EQ(digits(), solution);
  EXPECT_EQ(form().mode(), mdSolved);
  trigger("actionUndo");
  EXPECT_EQ(digits(), before);
  EXPECT_EQ(form().mode(), mdSearch);

  // An open puzzle is refused and stays as it is.
  window->showNewBoard(sevenPuzzle({1, 4, 5, 13}), mdSearch, QStringLiteral("open"));
  trigger("actionShowSolution");
  EXPECT_EQ(form().message(), QStringLiteral("kan niet: meer dan één oplossing"));
  EXPECT_EQ(form().game().undoCount(), 0u);
}

TEST_F(PuzzleMenuWindow, DiepeHintsIsOnByDefaultAndRemembered) {
  QAction* deep = window->findChild<QAction*>(QStringLiteral("actionDeepHints"));
  ASSERT_NE(deep, nullptr);
  EXPECT_TRUE(deep->isCheckable());
  EXPECT_TRUE(deep->isChecked());
  EXPECT_TRUE(form().game().deepHints());
  deep->trigger();
  EXPECT_FALSE(form().game().deepHints());

  // A window started later with the same settings keeps them off.
  window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
  window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  window->start({});
  deep = window->findChild<QAction*>(QStringLiteral("actionDeepHints"));
  ASSERT_NE(deep, nullptr);
  EXPECT_FALSE(deep->isChecked());
  EXPECT_FALSE(form().game().deepHints());
}

TEST_F(PuzzleMenuWindow, WaaromShowsTheExplanationOfThePendingHint) {
  QString shown;
  showWhyBox = [&shown](QMessageBox& box) { shown = box.text(); };
  window->showNewBoard(sevenPuzzle(kGivens), mdSearch, QStringLiteral("zeven"));
  trigger("actionWhy");
  EXPECT_EQ(shown, QStringLiteral("Er is geen hint: klik de lamp of <enter> om er een te vragen."));

  // The options shown, so that the lamp reaches the kinds this puzzle needs.
  auto* options = form().findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  ASSERT_NE(options, nullptr);
  options->click();
  QSignalSpy explained(&form(), &TForm1::hintExplained);
  const QString line = form().message();
  form().lampBtnClick();
  ASSERT_NE(form().game().hints().hintKind, hkNone)
      << form().message().toStdString() << " mode " << int(form().mode());
  const QString why = QString::fromStdString(form().game().hintExplanation());
  EXPECT_FALSE(why.isEmpty());
  ASSERT_EQ(explained.count(), 1);
  EXPECT_EQ(explained.at(0).at(0).toString(), why);
  trigger("actionWhy");
  EXPECT_EQ(shown, why);
  EXPECT_NE(form().message(), line) << "the message line still announces the hint itself";
  showWhyBox = nullptr;
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

// After a contradiction no hint is pending: Waarom? says what the contradiction is.
TEST_F(PuzzleMenuWindow, WaaromExplainsAContradiction) {
  QString shown;
  showWhyBox = [&shown](QMessageBox& box) { shown = box.text(); };
  window->showNewBoard(sevenPuzzle(kGivens), mdSearch, QStringLiteral("zeven"));
  // Every option of the first empty cell struck by hand: that cell can hold nothing.
  Game& game = form().game();
  std::uint8_t cell = 0;
  for (int c = 1; c <= game.board().cellCount() && cell == 0; ++c)
    if (game.board().cells[c].digit == 0) cell = std::uint8_t(c);
  ASSERT_NE(cell, 0);
  game.selectCell(cell);
  for (std::uint8_t d = 1; d <= 5; ++d) game.strikeOption(d);
  form().lampBtnClick();
  EXPECT_EQ(game.hints().hintKind, hkNone);
  trigger("actionWhy");
  const QString name = QString::fromStdString(cellLabel(game.board(), cell));
  EXPECT_TRUE(shown.startsWith(name + QStringLiteral(" heeft geen enkele optie meer")))
      << shown.toStdString();
  showWhyBox = nullptr;
}

}  // namespace
}  // namespace murvel::test

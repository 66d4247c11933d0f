// Screen readers and the keyboard: the board's cells as accessible children, names for every control, the
// Tab order, and a puzzle played from the empty window to solved with keys alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

class AccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(dir.filePath("settings.ini")));
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
    // Shortcuts act in the active window.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  TForm1& form() { return window->form(); }
  QAccessibleInterface* boardInterface() { return QAccessible::queryAccessibleInterface(&form().paintBox()); }
  QString cellName(int c) {
    QAccessibleInterface* cell = boardInterface()->child(c - 1);
    return cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
  }
  void keys(Qt::Key k, Qt::KeyboardModifiers mods = {}, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(window.get(), k, mods);
  }

  QTemporaryDir dir;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(AccessTest, EveryCellIsAnAccessibleChildNamedByPlaceGroupAndContents) {
  QAccessibleInterface* board = boardInterface();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Table) << form().paintBox().metaObject()->className();
  EXPECT_EQ(board->childCount(), form().board().cellCount());
  Board& b = form().board();
  const int h = b.hCount;
  // Cell C7 (third row, seventh column) needs seven columns.
  ASSERT_GE(h, 7);
  const int c7 = 2 * h + 7;
  EXPECT_EQ(cellName(c7), QStringLiteral("C7, leeg"));
  EXPECT_EQ(board->child(c7 - 1)->role(), QAccessible::Cell);
  EXPECT_EQ(board->indexOfChild(board->child(c7 - 1)), c7 - 1);

  b.cells[c7].group = 12;
  b.cells[c7].options = (1 << 1) | (1 << 2) | (1 << 4);
  EXPECT_EQ(cellName(c7), QStringLiteral("C7, groep 12, leeg, opties 1 2 4"));
  b.cells[c7].digit = 4;
  b.cells[c7].status = csGiven;
  EXPECT_EQ(cellName(c7), QStringLiteral("C7, 4, gegeven"));
  b.cells[c7].status = csEntered;
  b.cells[c7].mark = 1;
  EXPECT_EQ(cellName(c7), QStringLiteral("C7, groep 12, 4, fout"));

  // The selected cell is the board's focus child, and its rectangle is where it is drawn.
  form().selectCell(std::uint8_t(c7));
  QAccessibleInterface* focus = board->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->text(QAccessible::Name), cellName(c7));
  EXPECT_TRUE(focus->state().focused);
  EXPECT_EQ(board->childAt(focus->rect().center().x(), focus->rect().center().y()), focus);
}

TEST_F(AccessTest, TheChildrenFollowTheBoardSize) {
  QAccessibleInterface* board = boardInterface();
  const int before = board->childCount();
  keys(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(board->childCount(), form().board().cellCount());
  EXPECT_LT(board->childCount(), before);
  EXPECT_EQ(board->child(board->childCount()), nullptr);
}

TEST_F(AccessTest, EveryControlOfTheFormHasANameAndTheMessageLineReadsAsItsText) {
  for (QWidget* w : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (qobject_cast<QAbstractButton*>(w) == nullptr && qobject_cast<PaintBox*>(w) == nullptr &&
        w->objectName() != QStringLiteral("lampBtn") && w->objectName() != QStringLiteral("printerBtn") &&
        w->objectName() != QStringLiteral("patviewImage") && w->objectName() != QStringLiteral("Image1"))
      continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(control, nullptr) << w->objectName().toStdString();
    EXPECT_FALSE(control->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
    EXPECT_FALSE(control->text(QAccessible::Description).isEmpty()) << w->objectName().toStdString();
  }
  form().showMsg(QStringLiteral("fout: groep > 5"));
  auto* line = form().findChild<QLabel*>(QStringLiteral("msglabel"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
            QStringLiteral("fout: groep > 5"));
}

TEST_F(AccessTest, TabVisitsTheControlsInOrderAndTheBoardKeepsItsKeys) {
  QStringList visited;
  for (int i = 0; i < 50; ++i) {
    keys(Qt::Key_Tab);
    QWidget* focused = window->focusWidget();
    visited << (focused != nullptr ? focused->objectName() : QStringLiteral("-"));
  }
  // Every mode button, and the size buttons while they are enabled (in line drawing).
  const QStringList order{"openBtn",    "storeBtn",     "helpBtn",    "gridBtn",  "digitBtn",    "playBtn",
                          "printerBtn", "patviewImage", "PaintBox1",  "hminBtn",  "hplusBtn",    "vminBtn",
                          "vplusBtn",   "CheckBox1",    "warningbox", "clearBtn", "optresetBtn", "lampBtn",
                          "btStoreBtn", "btReloadBtn",  "openBtn"};
  const qsizetype first = visited.indexOf(QStringLiteral("openBtn"));
  ASSERT_GE(first, 0) << visited.join(' ').toStdString();
  EXPECT_EQ(visited.mid(first, order.size()), order) << visited.join(' ').toStdString();

  // With the board focused, digits and arrows are the board's, and the focus stays.
  form().paintBox().setFocus();
  keys(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(form().state().selCell, 1);
  keys(Qt::Key_Right);
  EXPECT_EQ(form().state().selCell, 2);
  EXPECT_EQ(window->focusWidget(), &form().paintBox());
  // A click gives no control the focus: the keys stay with the board.
  auto* options = form().findChild<QWidget*>(QStringLiteral("CheckBox1"));
  QTest::mouseClick(options, Qt::LeftButton);
  EXPECT_EQ(window->focusWidget(), &form().paintBox());
}

// The 4 x 4 board of four 2 x 2 groups, drawn, given and solved from the keyboard alone.
TEST_F(AccessTest, APuzzleIsPlayedFromTheEmptyWindowToSolvedWithKeysAlone) {
  // The smallest board: the size commands stop at four by four.
  keys(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 12);
  keys(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, 12);
  ASSERT_EQ(form().board().hCount, 4);
  ASSERT_EQ(form().board().vCount, 4);

  keys(Qt::Key_Right, Qt::ShiftModifier);  // selects the first cell
  ASSERT_EQ(form().state().selCell, 1);
  // The line between the second and third columns, down all four rows.
  keys(Qt::Key_Right);
  for (int row = 0; row < 4; ++row) {
    keys(Qt::Key_Right, Qt::ShiftModifier);
    if (row < 3) keys(Qt::Key_Down);
  }
  // The line between the second and third rows, along all four columns (from cell 14 up to 6).
  keys(Qt::Key_Up, {}, 2);
  keys(Qt::Key_Down, Qt::ShiftModifier);
  keys(Qt::Key_Left);
  keys(Qt::Key_Down, Qt::ShiftModifier);
  keys(Qt::Key_Right, {}, 2);
  keys(Qt::Key_Down, Qt::ShiftModifier);
  keys(Qt::Key_Right);
  keys(Qt::Key_Down, Qt::ShiftModifier);
  // Drawn twice is erased: toggle one line off and on again.
  keys(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(form().board().cells[8].lines & lnBottom, 0);
  keys(Qt::Key_Down, Qt::ShiftModifier);

  keys(Qt::Key_2, Qt::ControlModifier);  // cijfers
  ASSERT_EQ(form().mode(), mdDigits) << form().message().toStdString();
  const char* solution = "1212343412123434";
  // The selection moves by keys only; a mode change may have dropped it.
  auto goTo = [this](int c) {
    if (form().state().selCell == 0) keys(Qt::Key_Right, Qt::ShiftModifier);
    for (int guard = 0; guard < 32 && form().state().selCell > c; ++guard) keys(Qt::Key_Left);
    for (int guard = 0; guard < 32 && form().state().selCell < c; ++guard) keys(Qt::Key_Right);
    ASSERT_EQ(form().state().selCell, c);
  };
  // Givens everywhere but the last cell of each row.
  for (int c = 1; c <= 16; ++c) {
    if (c % 4 == 0) continue;
    goTo(c);
    QTest::keyClicks(window.get(), QString(QChar(solution[c - 1])));
  }
  keys(Qt::Key_3, Qt::ControlModifier);  // zoeken
  ASSERT_EQ(form().mode(), mdSearch) << form().message().toStdString();
  for (int c : {4, 8, 12, 16}) {
    goTo(c);
    QTest::keyClicks(window.get(), QString(QChar(solution[c - 1])));
  }
  EXPECT_EQ(form().mode(), mdSolved);
  EXPECT_EQ(form().message(), QStringLiteral("Puzzel is opgelost. gefeliciteerd !"));
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

QWidget* tabTo(QWidget* window, const char* name) {
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(window, Qt::Key_Tab);
    QWidget* focused = window->focusWidget();
    if (focused != nullptr && focused->objectName() == QLatin1String(name)) return focused;
  }
  ADD_FAILURE() << "Tab never reached " << name;
  return nullptr;
}

// A control reached with Tab takes Space and Enter, and keeps the focus; the board keeps them while it has
// it.
TEST_F(AccessTest, SpaceAndEnterPressTheControlTabReachedAndMoveOnTheBoard) {
  struct Case {
    const char* control;
    Qt::Key key;
    std::function<bool()> pressed;
  };
  const Case cases[] = {
      {"hplusBtn", Qt::Key_Space, [this] { return form().board().hCount == 10; }},
      {"vminBtn", Qt::Key_Return, [this] { return form().board().vCount == 8; }},
      {"CheckBox1", Qt::Key_Space, [this] { return form().optionsShown(); }},
      {"warningbox", Qt::Key_Enter, [this] { return form().warningsShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* control = tabTo(window.get(), c.control);
    ASSERT_NE(control, nullptr);
    QTest::keyClick(window.get(), c.key);
    EXPECT_TRUE(c.pressed());
    EXPECT_EQ(window->focusWidget(), control) << "the focus stays for the next Tab";
    EXPECT_EQ(form().state().selCell, 0) << "no selection moved";
  }
  // On the board Space moves the selection, and a digit button's Space is no board key.
  tabTo(window.get(), "PaintBox1");
  keys(Qt::Key_Right, Qt::ShiftModifier);
  keys(Qt::Key_Space);
  EXPECT_EQ(form().state().selCell, 2);
  // "cijfers" and "zoek.." are reached too.
  EXPECT_NE(tabTo(window.get(), "digitBtn"), nullptr);
  EXPECT_NE(tabTo(window.get(), "playBtn"), nullptr);
}

TEST_F(AccessTest, F10OpensTheMenuBar) {
  keys(Qt::Key_F10);
  ASSERT_NE(window->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(window->menuBar()->activeAction(), window->menuBar()->actions().front());
}

TEST_F(AccessTest, AltWithADigitStrikesThatOptionOfTheSelectedCell) {
  ASSERT_TRUE(window->openFile(QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv")));
  form().playBtnClick();
  ASSERT_EQ(form().mode(), mdSearch);
  const Board& b = form().board();
  std::uint8_t cell = 0, digit = 0;
  for (int c = 1; c <= b.cellCount() && cell == 0; ++c)
    for (int d = 1; d <= 5 && cell == 0; ++d)
      if (b.cells[c].digit == 0 && (b.cells[c].options & (1 << d)) && optionCount(b.cells[c].options) > 1) {
        cell = std::uint8_t(c);
        digit = std::uint8_t(d);
      }
  ASSERT_NE(cell, 0);
  form().selectCell(cell);
  const std::uint8_t before = b.cells[cell].options;
  QTest::keyClick(window.get(), Qt::Key(Qt::Key_0 + digit), Qt::AltModifier);
  EXPECT_EQ(b.cells[cell].options, before & ~(1 << digit));
  EXPECT_EQ(b.cells[cell].digit, 0) << "no digit typed";
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(b.cells[cell].options, before);
  // Shown in the Bord menu with its keys.
  auto* strike = window->findChild<QAction*>(QStringLiteral("actionStrike%1").arg(digit));
  ASSERT_NE(strike, nullptr);
  EXPECT_EQ(strike->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + digit)));
  strike->trigger();
  EXPECT_EQ(b.cells[cell].options, before & ~(1 << digit));
}

TEST_F(AccessTest, TheIconsShowASolidFocusFrame) {
  for (const char* name : {"lampBtn", "printerBtn", "patviewImage"}) {
    SCOPED_TRACE(name);
    QWidget* icon = tabTo(window.get(), name);
    ASSERT_NE(icon, nullptr);
    const QImage shot = icon->grab().toImage();
    const QRgb focus = icon->palette().color(QPalette::Highlight).rgb();
    // Two pixels wide and unbroken down the left side.
    for (int y = 2; y < shot.height() - 2; ++y) {
      ASSERT_EQ(shot.pixel(0, y), focus) << y;
      ASSERT_EQ(shot.pixel(1, y), focus) << y;
    }
  }
}

}  // namespace
}  // namespace murvel::test

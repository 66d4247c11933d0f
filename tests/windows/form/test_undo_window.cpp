// Undo and redo as a person uses them: the keys on the form, the menu of the window around it, and the
// board image, size read-outs, buttons and message line coming back exactly.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "main_window_fixture.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// What the form shows of a state: the board image, the message line, the size read-outs and the mode button.
struct Screen {
  QImage board;
  QString message;
  QString columns;
  QString rows;
  bool gridPressed;
  bool playPressed;
  bool operator==(const Screen&) const = default;
};

class UndoWindowTest : public MainWindowTest {
 protected:
  Screen screen() {
    return {image().copy(),
            f().message(),
            control<QLabel>("StaticText1")->text(),
            control<QLabel>("StaticText2")->text(),
            pressed("gridBtn"),
            pressed("playBtn")};
  }
  void undoKey() { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }
  void redoKey(bool y) {
    if (y) {
      QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    } else {
      QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
  }
};

TEST_F(UndoWindowTest, KeysUndoAndRedoTypedDigitsToTheLastPixel) {
  control<QAbstractButton>("CheckBox1")->click();
  blocksInSearch({2, 3, 6});
  // Selecting is no step: undo returns to the moment before the digit, with the cell still selected.
  selectByClick(2);
  const Screen first = screen();
  type("2");
  selectByClick(3);
  const Screen second = screen();
  type("1");
  const Screen last = screen();
  ASSERT_FALSE(second == first);
  ASSERT_FALSE(last == second);

  undoKey();
  EXPECT_EQ(board().cells[3].digit, 0);
  EXPECT_TRUE(screen() == second);
  undoKey();
  EXPECT_EQ(board().cells[2].digit, 0);
  EXPECT_TRUE(screen() == first);
  redoKey(false);
  EXPECT_TRUE(screen() == second) << "Ctrl+Shift+Z";
  redoKey(true);
  EXPECT_TRUE(screen() == last) << "Ctrl+Y";
  EXPECT_EQ(board().cells[3].digit, 1);
}

TEST_F(UndoWindowTest, ASizeStepAndALineDragComeBack) {
  const Screen bare = screen();
  const QRect place = box().geometry();
  QTest::mousePress(control<QWidget>("hplusBtn"), Qt::LeftButton);
  QTest::mouseRelease(control<QWidget>("hplusBtn"), Qt::LeftButton);
  ASSERT_EQ(board().hCount, 10);
  drag(44, 20, 44, 20);
  ASSERT_EQ(board().cells[1].lines & lnRight, lnRight);

  undoKey();
  EXPECT_EQ(board().cells[1].lines & lnRight, 0);
  EXPECT_EQ(board().hCount, 10);
  undoKey();
  EXPECT_EQ(board().hCount, 9);
  EXPECT_EQ(box().geometry(), place);
  EXPECT_TRUE(screen() == bare);
  EXPECT_TRUE(control<QWidget>("hplusBtn")->isEnabled());
}

TEST_F(UndoWindowTest, UndoBringsBackThePendingHintItsMessageAnnounces) {
  control<QAbstractButton>("CheckBox1")->click();
  blocksInSearch({2, 3});
  key(Qt::Key_Return);
  ASSERT_EQ(f().hintState().hintKind, hkSingleOption);
  const int cell = f().hintState().singleHint.cell;
  const Screen announced = screen();
  key(Qt::Key_Return);  // carried out, and the next one announced
  ASSERT_NE(board().cells[cell].digit, 0);
  undoKey();
  EXPECT_EQ(f().hintState().hintKind, hkSingleOption);
  EXPECT_EQ(board().cells[cell].digit, 0);
  EXPECT_EQ(screen().message, announced.message);
  EXPECT_EQ(f().state().selCell, cell);
  // What the line invites is what Enter does: the cell is filled in, not the hint announced again.
  key(Qt::Key_Return);
  EXPECT_NE(board().cells[cell].digit, 0);
}

TEST(UndoShellTest, MenuUndoesAndTheUnsavedMarkFollows) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ShellWindow w(std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
  w.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  w.start({});
  auto* undo = w.findChild<QAction*>(QStringLiteral("actionUndo"));
  auto* redo = w.findChild<QAction*>(QStringLiteral("actionRedo"));
  ASSERT_NE(undo, nullptr);
  ASSERT_NE(redo, nullptr);
  w.refreshModified();
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(w.isModified());

  w.form().hplusBtnMouseDown(1);
  w.form().hplusBtnMouseUp();
  w.refreshModified();
  EXPECT_TRUE(w.isModified());
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());

  undo->trigger();
  EXPECT_EQ(w.form().board().hCount, 9);
  EXPECT_FALSE(w.isModified()) << "back at the state it started from";
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_EQ(w.form().board().hCount, 10);
  EXPECT_TRUE(w.isModified());
}

TEST(UndoShellTest, OneKeyPressIsOneUndoWhetherTheMenuOrTheFormTakesIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ShellWindow w(std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
  w.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  w.start({});
  w.show();
  w.activateWindow();
  for (int i = 0; i < 3; ++i) {
    w.form().hplusBtnMouseDown(1);
    w.form().hplusBtnMouseUp();
  }
  ASSERT_EQ(w.form().board().hCount, 12);
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled ? "menu action enabled" : "menu action disabled");
    w.refreshModified();  // enables the actions
    if (!enabled) w.findChild<QAction*>(QStringLiteral("actionUndo"))->setEnabled(false);
    const int before = w.form().board().hCount;
    QTest::keyClick(&w.form(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.form().board().hCount, before - 1);
  }
  QTest::keyClick(&w.form(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.form().board().hCount, 11);
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

// The same with the window's own keys: Enter, Enter, Ctrl+Z, Enter.
TEST(UndoHintKeys, EnterAfterUndoingACarriedOutHintFillsItIn) {
  QTemporaryDir dir;
  ShellWindow w(std::make_unique<ShellSettings>(dir.filePath("settings.ini")));
  w.askRemoveDigits = [](std::uint8_t, bool&) { return true; };
  w.start({QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv")});
  w.form().playBtnClick();
  ASSERT_EQ(w.form().mode(), mdSearch);
  auto filled = [&w] {
    int n = 0;
    for (int c = 1; c <= w.form().board().cellCount(); ++c) n += w.form().board().cells[c].digit != 0;
    return n;
  };
  QTest::keyClick(&w, Qt::Key_Return);
  const QString announced = w.form().message();
  const int before = filled();
  QTest::keyClick(&w, Qt::Key_Return);
  QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(filled(), before);
  EXPECT_EQ(w.form().message(), announced);
  EXPECT_NE(w.form().game().hints().hintKind, hkNone) << "the line's invitation is what Enter does";
  QTest::keyClick(&w, Qt::Key_Return);
  EXPECT_EQ(filled(), before + 1);
}

}  // namespace
}  // namespace murvel::test

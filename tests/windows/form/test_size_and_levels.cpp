// The size buttons with their auto-repeat, and the STORE and RELOAD backup levels.
#include <QCoreApplication>
#include <QLabel>
#include <QTimerEvent>

#include "main_window_fixture.h"

using namespace murvel;
using namespace murvel::test;

namespace {

// One timeout of a running timer, without waiting for it.
void fire(QTimer& timer) {
  // ASSERT_TRUE leaves only this helper, not the calling test. A stopped timer has the id -1, so
  // the event below would not stand for a real timeout.
  ASSERT_TRUE(timer.isActive());
  QTimerEvent event(timer.timerId());
  // QTimer compares the event's id with its own and emits timeout; sendEvent delivers
  // synchronously, so the step is done on return.
  QCoreApplication::sendEvent(&timer, &event);
}

}  // namespace

TEST_F(MainWindowTest, ASizeButtonStepsOnceAtOnceAndRepeatsWhileHeld) {
  click("hplusBtn");
  EXPECT_EQ(board().hCount, 10);
  EXPECT_FALSE(f().timer().isActive()) << "a short click is one step";

  QWidget* plus = control("hplusBtn");
  QTest::mousePress(plus, Qt::LeftButton);
  EXPECT_EQ(board().hCount, 11);
  EXPECT_TRUE(f().timer().isActive());
  EXPECT_EQ(f().timer().interval(), 333);
  // Each timeout is one more step, 11 to 12 to 13; the release must not add another.
  fire(f().timer());
  fire(f().timer());
  EXPECT_EQ(board().hCount, 13);
  QTest::mouseRelease(plus, Qt::LeftButton);
  EXPECT_FALSE(f().timer().isActive());
  EXPECT_EQ(board().hCount, 13);
  EXPECT_EQ(control<QLabel>("StaticText1")->text(), QStringLiteral("13"));

  // Any mouse button steps.
  QTest::mouseClick(control("vminBtn"), Qt::RightButton);
  EXPECT_EQ(board().vCount, 8);
  EXPECT_EQ(control<QLabel>("StaticText2")->text(), QStringLiteral("8"));
  EXPECT_FALSE(f().timer().isActive());
}

TEST_F(MainWindowTest, SizeStaysWithinFourToFifteenAndEveryPressResetsTheLines) {
  struct Case {
    const char* button;
    int presses;
    int h, v;
  };
  // The presses run past the limits from 9 by 9: 8 more columns would make 17 but stop at 15, and
  // 7 fewer would make 2 but stop at 4.
  const Case cases[] = {
      {"hplusBtn", 8, 15, 9}, {"hminBtn", 7, 4, 9}, {"vplusBtn", 7, 9, 15}, {"vminBtn", 6, 9, 4}};
  for (const Case& c : cases) {
    // Sets the window up afresh for each case; otherwise the 15 columns of the first would carry
    // over into the second.
    SetUp();
    SCOPED_TRACE(c.button);
    for (int i = 0; i < c.presses; ++i) click(c.button);
    EXPECT_EQ(board().hCount, c.h);
    EXPECT_EQ(board().vCount, c.v);
    // One more press at the limit: no change, but drawn lines go and the board is placed anew.
    board().cells[2].lines |= lnBottom;
    f().showMsg(QStringLiteral("old"));
    click(c.button);
    EXPECT_EQ(board().hCount, c.h);
    EXPECT_EQ(board().vCount, c.v);
    // Cell 2 lies in the top row but not in a corner, so lnTop is the only border line it keeps
    // once the drawn one is gone.
    EXPECT_EQ(board().cells[2].lines, lnTop);
    EXPECT_EQ(f().message(), QString()) << "a press empties the message line";
    EXPECT_EQ(box().geometry(), boardPlacement(c.h, c.v));
  }
}

TEST_F(MainWindowTest, SizeButtonsWorkOnlyWhileDrawingLines) {
  drawBlocks();
  click("digitBtn");
  EXPECT_FALSE(control("hplusBtn")->isEnabled());
  // A disabled button takes no click, so the handler is called directly: it has to check the mode
  // itself, neither stepping nor starting the timer.
  f().hplusBtnMouseDown(1);
  EXPECT_EQ(board().hCount, 4);
  EXPECT_FALSE(f().timer().isActive());
  EXPECT_EQ(f().message(), QString());
  click("gridBtn");
  EXPECT_TRUE(control("hplusBtn")->isEnabled());
}

TEST_F(MainWindowTest, CellsThatComeIntoUseAreEmpty) {
  // What a larger board left beyond the 81 cells in use.
  for (int c = 82; c <= 100; ++c) board().cells[c] = TCell{csEntered, 3, 0x08, 7, 0, 1};
  click("vplusBtn");
  ASSERT_EQ(board().cellCount(), 90);
  for (int c = 82; c <= 90; ++c) {
    const TCell& cell = board().cells[c];
    EXPECT_EQ(cell.digit, 0) << c;
    EXPECT_EQ(cell.status, csEmpty) << c;
    EXPECT_EQ(cell.options, 0) << c;
    EXPECT_EQ(cell.group, 0) << c;
    EXPECT_EQ(cell.mark, 0) << c;
  }
  // Lines are not zeroed like the other fields but set to the outer border: with 9 columns, cell
  // 82 opens the tenth and last row, hence left and bottom.
  EXPECT_EQ(board().cells[82].lines, lnLeft | lnBottom);
  EXPECT_EQ(countInside(kBlackPx, 85), 0) << "no digit drawn";
  EXPECT_EQ(countInside(kRedPx, 85), 0) << "no ring drawn";
}

TEST_F(MainWindowTest, StoreWorksOnlyWhileSolvingAndHoldsTenLevels) {
  click("btStoreBtn");
  EXPECT_EQ(board().levelCount, 0);
  EXPECT_EQ(f().message(), QStringLiteral("teken lijnen")) << "nothing shown";
  drawBlocks();
  click("digitBtn");
  click("btStoreBtn");
  EXPECT_EQ(board().levelCount, 0);
  click("gridBtn");

  blocksInSearch({6, 7});
  for (int l = 1; l <= 10; ++l) {
    click("btStoreBtn");
    EXPECT_EQ(f().message(), QStringLiteral("stored level ") + QString::number(l));
  }
  click("btStoreBtn");
  EXPECT_EQ(f().message(), QStringLiteral("backup limit reached"));
  EXPECT_EQ(board().levelCount, 10);

  // Cells 6 and 7 are the only open ones, so these two digits complete the board and end the
  // search.
  f().enterDigit(6, 4);
  f().enterDigit(7, 3);
  ASSERT_EQ(st().mode, mdSolved);
  click("btStoreBtn");
  EXPECT_EQ(board().levelCount, 10) << "not in mdSolved";
}

TEST_F(MainWindowTest, ReloadRightAfterStoreDropsTheLevel) {
  blocksInSearch({6, 7, 10, 11});
  const Board before = board();
  click("btStoreBtn");
  // No digit was tried since the store, so the reload names none and removes the level; the next
  // reload finds nothing left.
  click("btReloadBtn");
  EXPECT_EQ(f().message(), QStringLiteral("reloaded level  1  "));
  EXPECT_EQ(board().levelCount, 0);
  for (int c = 1; c <= 16; ++c) {
    EXPECT_EQ(board().cells[c].digit, before.cells[c].digit) << c;
    EXPECT_EQ(board().cells[c].options, before.cells[c].options) << c;
    EXPECT_EQ(board().cells[c].status, before.cells[c].status) << c;
  }
  click("btReloadBtn");
  EXPECT_EQ(f().message(), QStringLiteral("out of backup"));
}

TEST_F(MainWindowTest, ReloadNamesTheGuessKeepsTheLevelOnceThenDropsIt) {
  blocksInSearch({6, 7, 10, 11});
  click("btStoreBtn");
  f().selectCell(10);
  type("3");  // refused: cell 10 can only hold 2, yet it is the level's first digit
  EXPECT_EQ(board().cells[10].digit, 0);
  type("2");
  f().selectCell(6);
  type("4");
  // Moves the selection away, so finding cell 10 selected afterwards shows that the reload went
  // back to the guess.
  f().selectCell(1);

  click("btReloadBtn");
  // The first digit tried after the store is the one named, even though it was refused: 3, not the
  // later 2 or 4.
  EXPECT_EQ(f().message(), QStringLiteral("reloaded level  1  last added number = 3"));
  EXPECT_EQ(st().selCell, 10);
  EXPECT_EQ(board().levelCount, 1);
  EXPECT_EQ(board().cells[10].digit, 0);
  EXPECT_EQ(board().cells[10].status, csEmpty);
  EXPECT_EQ(board().cells[6].digit, 0);
  EXPECT_EQ(board().cells[6].options, 1 << 4);

  // The reload left cell 10 selected, so the 2 goes there and becomes the new first digit, which
  // keeps the level for one more reload.
  type("2");
  click("btReloadBtn");
  EXPECT_EQ(f().message(), QStringLiteral("reloaded level  1  last added number = 2"));
  EXPECT_EQ(board().levelCount, 1);
  click("btReloadBtn");
  EXPECT_EQ(f().message(), QStringLiteral("reloaded level  1  "));
  EXPECT_EQ(board().levelCount, 0);
  EXPECT_EQ(board().cells[10].digit, 0);
}

TEST_F(MainWindowTest, ReloadRestoresSolvingStateAroundTheGivenDigits) {
  blocksInSearch({6, 7, 10, 11});
  // Entered before the store, so it belongs to the level and must return as csEntered after being
  // deleted below.
  f().enterDigit(6, 4);
  click("btStoreBtn");
  f().selectCell(6);
  key(Qt::Key_Delete);
  board().cells[7].options = 0;  // struck by hand
  f().enterDigit(10, 2);
  f().selectCell(1);
  type("1");
  f().ringCell(11);

  click("btReloadBtn");
  EXPECT_EQ(board().cells[6].digit, 4);
  EXPECT_EQ(board().cells[6].status, csEntered);
  EXPECT_EQ(board().cells[7].options, 1 << 3);
  EXPECT_EQ(board().cells[10].digit, 0);
  EXPECT_EQ(board().cells[10].status, csEmpty);
  EXPECT_EQ(board().cells[1].digit, 1);
  EXPECT_EQ(board().cells[1].status, csGiven);
  EXPECT_EQ(board().cells[2].digit, 2);
  EXPECT_EQ(board().cells[2].status, csGiven);
  EXPECT_EQ(board().cells[11].mark, 0) << "the reload clears the rings";
  EXPECT_EQ(st().marksShown, 0);
}

TEST_F(MainWindowTest, ReloadFromSolvedGoesBackToSearchWithoutEnteringItAfresh) {
  blocksInSearch({6, 7});
  click("btStoreBtn");
  // A marker value: it has to survive the reload, which shows that the return to mdSearch does not
  // start the hint count again.
  f().hintState().hintCount = 2;
  f().enterDigit(6, 4);
  f().enterDigit(7, 3);
  ASSERT_EQ(st().mode, mdSolved);
  click("btReloadBtn");
  EXPECT_EQ(st().mode, mdSearch);
  EXPECT_EQ(f().message(), QStringLiteral("reloaded level  1  last added number = 4"));
  EXPECT_EQ(f().hintState().hintCount, 2) << "setMode is not run";
  EXPECT_EQ(board().cells[6].digit, 0);

  // Outside solving RELOAD does nothing.
  click("digitBtn");
  // Plants a level, so that the reload is refused because of the mode and not for want of a
  // backup.
  board().levelCount = 1;
  click("btReloadBtn");
  EXPECT_EQ(board().levelCount, 1);
  EXPECT_EQ(f().message(), QStringLiteral("cijfers toevoegen"));
}

// The print composer driven by real mouse and key events: place, hover, drag, Delete, clear, options.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "test_print_helpers.h"
#include "windows/board/paint_box.h"
#include "windows/print/print_form.h"

using namespace murvel;
using namespace murvel::printtest;

namespace {

// The fixture builds a new print window for each test and drives it with QTest events. Tests then
// read the result from two places: the state behind the form, and the image the box shows.
struct PrintForm : ::testing::Test {
  std::unique_ptr<Tprintform> form = std::make_unique<Tprintform>();
  // True between press() and release(). move() reads it, because a move with the button down must
  // not first send the cursor to the corner.
  bool held = false;

  // The release point (600, 900) lies outside the 541 x 801 box, so this only ends the press and
  // points at no puzzle.
  void TearDown() override {
    // Leave no button held for the next test.
    if (held) release(600, 900);
  }

  PrintState& st() { return form->state(); }
  PaintBox& box() { return form->paintBox(); }
  const QImage& shown() { return box().image(); }
  // Searches all descendants by object name and returns null when the name or the type does not
  // match, so a renamed widget shows up as a null pointer in the test using it.
  template <typename T>
  T* child(const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }

  // A click on the printer image of the main window, without the modal loop.
  void open(const Board& b) {
    // Each call adds a board to the page, also when the window is already visible, so calling
    // open() repeatedly stands for repeated clicks. The ASSERT below returns from this helper
    // only; the test itself goes on.
    form->preparePrintWindow(b);
    if (!form->isVisible()) {
      form->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
  }
  void move(int x, int y) {
    // Without a button QTest moves the real cursor, which sends nothing when it is already there.
    if (!held) QCursor::setPos(0, 0);
    QTest::mouseMove(&box(), QPoint(x, y));
  }
  void press(int x, int y) {
    QTest::mousePress(&box(), Qt::LeftButton, {}, QPoint(x, y));
    held = true;
  }
  void release(int x, int y) {
    QTest::mouseRelease(&box(), Qt::LeftButton, {}, QPoint(x, y));
    held = false;
  }
  // The first move brings the puzzle under the mouse into the hover state, and the press turns
  // that into a drag. Without that move the press would have no hovered puzzle to pick up.
  void drag(QPoint from, QPoint to) {
    move(from.x(), from.y());
    press(from.x(), from.y());
    move(to.x(), to.y());
    release(to.x(), to.y());
  }
  void pressDelete() { QTest::keyClick(form.get(), Qt::Key_Delete); }
  // Puts puzzle p, counted from 1, at a fixed place without going through the mouse or the edge
  // limits. The rectangle should keep the board's size, 35 per cell plus 1: a 4 x 4 board spans
  // 141, as from 10 to 151. The page is redrawn before the box is invalidated, so that the box
  // shows the new place.
  void place(int p, TPrintRect r) {
    st().printRects[std::size_t(p)] = r;
    form->redrawPage();
    box().invalidate();
  }
};

}  // namespace

TEST_F(PrintForm, WindowAndControls) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("print "));
  EXPECT_EQ(form->geometry(), QRect(516, 98, 734, 819));
  // The controls sit on a page of the window's size, which scrolls when the window is made smaller.
  EXPECT_EQ(child<QWidget>("printPage")->size(), QSize(734, 819));
  EXPECT_LT(form->minimumSizeHint().height(), 819) << "the window can be resized";
  EXPECT_TRUE(form->isModal());
  struct Case {
    const char* name;
    QRect geometry;  // an empty size: sized to the caption
    const char* caption;
    int pixelSize;
  };
  const Case cases[] = {
      {"PaintBox1", {8, 8, 541, 801}, nullptr, 0},
      {"Label1", {568, 8, 143, 22}, "terug naar puzzel", 17},
      {"Label6", {616, 64, 0, 0}, "printer", 17},
      {"selectBtn", {568, 104, 153, 25}, "selecteren", 14},
      {"StaticText1", {568, 144, 153, 41}, "", 14},
      {"Label3", {616, 192, 0, 0}, "pagina", 12},
      {"Label4", {568, 216, 0, 0}, "breedte", 12},
      {"Label5", {648, 216, 0, 0}, "hoogte", 12},
      {"StaticText2", {568, 240, 70, 20}, "", 12},
      {"StaticText3", {648, 240, 70, 20}, "", 12},
      {"Label2", {608, 312, 0, 0}, "puzzel", 17},
      {"optionscheckbox", {568, 352, 97, 17}, "print options", 12},
      {"printBtn", {568, 384, 153, 25}, "afdrukken", 14},
      {"msglabel", {568, 424, 153, 24}, "", 14},
      {"clearBtn", {568, 608, 153, 25}, "alles wissen", 14},
  };
  for (const Case& c : cases) {
    QWidget* w = child<QWidget>(c.name);
    ASSERT_NE(w, nullptr) << c.name;
    // Widgets sized to their caption depend on the font's metrics, so only their position is
    // compared.
    if (c.geometry.width() > 0)
      EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    else
      EXPECT_EQ(w->pos(), c.geometry.topLeft()) << c.name;
    // Only the paint box has a null caption and skips the text and font checks. An empty caption
    // is still compared, so those labels must start out blank.
    if (c.caption == nullptr) continue;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    EXPECT_EQ(text, QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(w->font().pixelSize(), c.pixelSize) << c.name;
    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
      EXPECT_EQ(w->focusPolicy(), Qt::TabFocus) << c.name << ": reached with Tab, never taken by a click";
    }
  }
  EXPECT_FALSE(child<QCheckBox>("optionscheckbox")->isChecked());
  EXPECT_EQ(child<QPushButton>("clearBtn")->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_EQ(child<QPushButton>("printBtn")->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
}

TEST_F(PrintForm, FramesAroundThePageAndTheReturnLabel) {
  open(emptyBoard(9, 9));
  // The box covers x 8 to 548 and y 8 to 808, and the return label x 568 to 710 and y 8 to 29. The
  // points tested lie one pixel outside these, where the window itself has to draw the frames.
  const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(at(window, 7, 7), kBlack);
  EXPECT_EQ(at(window, 549, 400), kBlack);
  EXPECT_EQ(at(window, 300, 809), kBlack);
  EXPECT_EQ(at(window, 567, 7), QColor(192, 0, 192));
  EXPECT_EQ(at(window, 711, 30), QColor(192, 0, 192));
}

TEST_F(PrintForm, OpeningPlacesTheBoardAndClosingFreesTheBitmaps) {
  Board b = emptyBoard(9, 9);
  setCell(b, 41, csGiven, 3);
  // openPrintWindow blocks until the window closes, so the checks are queued beforehand and run
  // inside its event loop. The click at the end is what lets the call return.
  QTimer::singleShot(0, form.get(), [this] {
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->viewBitmap().size(), QSize(541, 801));
    EXPECT_EQ(form->cellBitmap().size(), QSize(36, 36));
    // The page as it was opened: the 9 x 9 frame at 112..428 over the grid.
    EXPECT_EQ(at(shown(), 112, 410), kBlack);
    EXPECT_EQ(at(shown(), 429, 410), kBlack);
    EXPECT_EQ(at(shown(), 111, 410), kWhite);
    EXPECT_EQ(at(shown(), 100, 410), kGrid);
    EXPECT_GT(countColour(shown(), kMaroon), 0);
    QTest::mouseClick(child<QLabel>("Label1"), Qt::LeftButton);
  });
  form->openPrintWindow(b);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(form->pageBitmap().isNull());
  EXPECT_TRUE(form->viewBitmap().isNull());
  EXPECT_TRUE(form->cellBitmap().isNull());
  EXPECT_EQ(form->message(), QStringLiteral("plaats puzzel"));
  EXPECT_EQ(st().printCount, 1);
  // A 9 x 9 board spans 9 x 35 + 1 = 316. Centred on the page that gives (541 - 316) / 2 = 112 and
  // (801 - 316) / 2 = 242, both rounded down.
  EXPECT_EQ(st().printRects[1], (TPrintRect{112, 242, 428, 558}));

  // The page outlives the window: the next opening adds a second snapshot of the same board.
  QTimer::singleShot(0, form.get(), [this] { form->close(); });
  form->openPrintWindow(b);
  EXPECT_EQ(st().printCount, 2);
  EXPECT_EQ(st().printPuzzles[2].cells[41].value, 3);
}

TEST_F(PrintForm, NinthClickSaysThePageIsFullUntilADelete) {
  for (int i = 1; i <= 8; ++i) open(emptyBoard(9, 9));
  EXPECT_EQ(form->message(), QStringLiteral("plaats puzzel"));
  open(emptyBoard(15, 15));
  EXPECT_EQ(form->message(), QStringLiteral("pagina is vol"));
  EXPECT_EQ(st().printCount, 8);
  // The refused 15 x 15 board must not overwrite the last slot, which still holds a 9 x 9 one.
  EXPECT_EQ(st().printPuzzles[8].columns, 9);

  // Delete works on the puzzle under the mouse, so the pointer has to hover over one first.
  move(270, 400);
  pressDelete();
  EXPECT_EQ(st().printCount, 7);
  open(emptyBoard(15, 15));
  EXPECT_EQ(form->message(), QStringLiteral("plaats puzzel"));
  EXPECT_EQ(st().printPuzzles[8].columns, 15);
}

TEST_F(PrintForm, TheLaterOfTwoPuzzlesIsOnTopAndIsPicked) {
  Board given = emptyBoard(9, 9);
  // With a digit in every cell, any part of the lower puzzle left uncovered would show maroon.
  for (int c = 1; c <= 81; ++c) setCell(given, c, csGiven, 1);
  open(given);
  open(emptyBoard(9, 9));
  EXPECT_EQ(countColour(shown(), kMaroon), 0) << "the empty puzzle covers the one with digits";

  move(270, 400);
  EXPECT_EQ(st().dragState, dsHover);
  EXPECT_EQ(st().selPuzzle, 2);
  // The highlight goes straight onto the box: a blue band of 3 just outside the black frame.
  for (int x : {109, 110, 111}) EXPECT_EQ(at(shown(), x, 410), kBlue) << x;
  EXPECT_EQ(at(shown(), 112, 410), kBlack);
  for (int x : {430, 431, 432}) EXPECT_EQ(at(shown(), x, 410), kBlue) << x;
  EXPECT_NE(at(shown(), 108, 410), kBlue);
  EXPECT_NE(at(shown(), 433, 410), kBlue);
  // While hovering, the highlight is only on the box's own image and not in the view bitmap.
  EXPECT_EQ(countColour(form->viewBitmap(), kBlue), 0);

  move(60, 60);
  EXPECT_EQ(st().dragState, dsIdle);
  EXPECT_EQ(st().selPuzzle, 0);
  EXPECT_EQ(countColour(shown(), kBlue), 0);
}

TEST_F(PrintForm, MovingFromOnePuzzleOntoAnotherFirstDropsTheHighlight) {
  open(emptyBoard(9, 9));
  open(emptyBoard(4, 4));
  // The two rectangles overlap from 300 to 326 in both directions, so (320, 320) and (321, 321)
  // lie in both. Changing puzzles takes two moves: one to drop the old highlight and one to pick
  // the new puzzle.
  place(1, {10, 10, 326, 326});
  place(2, {300, 300, 441, 441});
  move(100, 100);
  EXPECT_EQ(st().selPuzzle, 1);
  move(320, 320);  // inside both: the later one is on top
  EXPECT_EQ(st().dragState, dsIdle);
  EXPECT_EQ(countColour(shown(), kBlue), 0);
  move(321, 321);
  EXPECT_EQ(st().selPuzzle, 2);
  EXPECT_EQ(st().dragState, dsHover);
}

TEST_F(PrintForm, DraggingStopsFivePixelsFromEveryEdge) {
  open(emptyBoard(9, 9));
  struct Case {
    QPoint to;
    TPrintRect want;
  };
  // The limits are 5 and 541 - 5 = 536 across, 5 and 801 - 5 = 796 down. Dragging from x 270 to 20
  // asks for a left side of 112 - 250 = -138; it stops at 5, and the right side becomes 5 + 316 =
  // 321.
  const Case cases[] = {
      {{20, 400}, {5, 242, 321, 558}},     // left side held at 5, width kept
      {{530, 400}, {220, 242, 536, 558}},  // right side held at 536
      {{270, 10}, {112, 5, 428, 321}},
      {{270, 795}, {112, 480, 428, 796}},
  };
  for (const Case& c : cases) {
    // Each case starts from the same place. After the third one the puzzle ends at y 321, and the
    // next drag from (270, 400) would miss it.
    st().printRects[1] = {112, 242, 428, 558};
    drag({270, 400}, c.to);
    EXPECT_EQ(st().printRects[1], c.want) << c.to.x() << "," << c.to.y();
    EXPECT_EQ(st().dragState, dsIdle);
    // After the button comes up the page is redrawn without highlight, the puzzle in its new place.
    EXPECT_EQ(countColour(shown(), kBlue), 0);
    EXPECT_EQ(at(shown(), c.want.left, c.want.top + 50), kBlack);
    // The right border is drawn one pixel past the rectangle's right side, so the pixel after that
    // is already free.
    EXPECT_EQ(at(shown(), c.want.right + 1, c.want.top + 50), kBlack);
    EXPECT_NE(at(shown(), c.want.right + 2, c.want.top + 50), kBlack);
  }
}

TEST_F(PrintForm, DragShowsTheHighlightAndIgnoresPointsOutsideTheBox) {
  open(emptyBoard(9, 9));
  move(270, 400);
  press(270, 400);
  EXPECT_EQ(st().dragState, dsDrag);
  move(250, 380);
  EXPECT_EQ(st().printRects[1], (TPrintRect{92, 222, 408, 538}));
  // The puzzle moved 20 left, from 112 to 92, and the band of 3 pixels outside it starts at 89.
  EXPECT_EQ(at(shown(), 89, 310), kBlue);
  EXPECT_EQ(at(form->viewBitmap(), 89, 310), kBlue) << "the drag draws its highlight in the view";
  EXPECT_EQ(countColour(form->pageBitmap(), kBlack), 0) << "the moving puzzle is not on the page layer";
  // One point is left of the box and the other below it. Such moves are dropped, not held at the
  // edge, so the rectangle keeps its last value.
  move(-10, 380);
  move(250, 900);
  EXPECT_EQ(st().printRects[1], (TPrintRect{92, 222, 408, 538}));
  release(250, 380);
  EXPECT_EQ(st().dragState, dsIdle);
  EXPECT_GT(countColour(form->pageBitmap(), kBlack), 0);
}

TEST_F(PrintForm, DeleteRemovesThePuzzleUnderTheMouseAndClosesTheGap) {
  // Every board has a different number of columns, so the column count tells which puzzle ended up
  // in which slot.
  for (int n = 4; n <= 7; ++n) open(emptyBoard(n, n));
  place(1, {10, 10, 151, 151});
  place(2, {200, 10, 376, 186});
  place(3, {10, 300, 221, 511});
  place(4, {250, 300, 496, 546});
  move(300, 100);
  ASSERT_EQ(st().selPuzzle, 2);
  pressDelete();
  EXPECT_EQ(st().printCount, 3);
  EXPECT_EQ(st().selPuzzle, 0);
  EXPECT_EQ(st().printPuzzles[1].columns, 4);
  EXPECT_EQ(st().printPuzzles[2].columns, 6);
  EXPECT_EQ(st().printPuzzles[3].columns, 7);
  EXPECT_EQ(st().printRects[2], (TPrintRect{10, 300, 221, 511}));
  EXPECT_EQ(st().printRects[3], (TPrintRect{250, 300, 496, 546}));
  // The slot freed at the end is emptied as well, so no second copy of the last puzzle stays
  // behind.
  EXPECT_EQ(st().printPuzzles[4].columns, 0);
  // The old puzzle 2 is gone from the screen; the others are still drawn.
  EXPECT_EQ(countColour(shown(), kBlack, QRect(200, 10, 177, 177)), 0);
  EXPECT_EQ(countColour(shown(), kBlue), 0);
  EXPECT_EQ(at(shown(), 10, 50), kBlack);
  EXPECT_EQ(at(shown(), 250, 400), kBlack);

  move(20, 700);  // nothing there
  pressDelete();
  EXPECT_EQ(st().printCount, 3) << "Delete with nothing under the mouse does nothing";
}

TEST_F(PrintForm, DeleteDuringADragEndsItAndLaterMovesDoNothing) {
  open(emptyBoard(9, 9));
  open(emptyBoard(4, 4));
  place(2, {20, 20, 161, 161});
  move(80, 80);
  press(80, 80);
  move(90, 90);
  ASSERT_EQ(st().printRects[2], (TPrintRect{30, 30, 171, 171}));
  pressDelete();
  EXPECT_EQ(st().printCount, 1);
  EXPECT_EQ(st().selPuzzle, 0);
  // shown() refers to the box's live image, so a deep copy is needed to compare with later.
  const QImage before = shown().copy();
  move(270, 400);  // over puzzle 1, button still down
  move(200, 300);
  EXPECT_EQ(st().printRects[1], (TPrintRect{112, 242, 428, 558}));
  EXPECT_EQ(shown(), before) << "nothing is moved or drawn";
  EXPECT_EQ(st().selPuzzle, 0);
  release(200, 300);
  EXPECT_EQ(st().dragState, dsIdle);
  move(270, 400);
  EXPECT_EQ(st().selPuzzle, 1) << "hovering works again after the button came up";
}

TEST_F(PrintForm, PrintOptionsShowsAndHidesOptionsOfEmptyCells) {
  Board b = emptyBoard(5, 5);
  for (int d = 1; d <= 5; ++d) setCell(b, d, csEmpty, 0, digitBit(d));
  setCell(b, 6, csGiven, 2);
  setCell(b, 7, csEntered, 4);
  open(b);
  const TPrintRect r = st().printRects[1];
  // Maps cell i, counted from 1, to its area on the page. Cells are 36 wide but 35 apart, as
  // neighbours share a line. Cell 7 is in column 1 and row 1 counted from 0, so it starts 1 + 35 =
  // 36 from the rectangle's corner in both directions.
  auto cellArea = [&](int i) {
    return QRect(r.left + 1 + 35 * ((i - 1) % 5), r.top + 1 + 35 * ((i - 1) / 5), 36, 36);
  };
  EXPECT_EQ(countColour(shown(), kOptionGrey), 0);
  const QImage digitsBefore = shown().copy(cellArea(6).united(cellArea(7)));

  QTest::mouseClick(child<QCheckBox>("optionscheckbox"), Qt::LeftButton);
  EXPECT_TRUE(st().printOptions);
  // Each single option stands in its own die spot.
  const int spotX[] = {0, 5, 25, 15, 5, 25};
  // Entry 0 is a filler so that the digit is the index: option 3 has its 8 x 10 spot at (15, 11),
  // near the middle of the cell.
  const int spotY[] = {0, 2, 2, 11, 21, 21};
  for (int d = 1; d <= 5; ++d) {
    const QRect cell = cellArea(d);
    const QRect spot(cell.left() + spotX[d], cell.top() + spotY[d], 8, 10);
    const QRect grey = boundsOf(shown(), kOptionGrey, cell);
    ASSERT_FALSE(grey.isNull()) << d;
    EXPECT_TRUE(spot.contains(grey)) << d;
  }
  EXPECT_EQ(shown().copy(cellArea(6).united(cellArea(7))), digitsBefore) << "digits are not affected";

  QTest::mouseClick(child<QCheckBox>("optionscheckbox"), Qt::LeftButton);
  EXPECT_FALSE(st().printOptions);
  EXPECT_EQ(countColour(shown(), kOptionGrey), 0);
}

TEST_F(PrintForm, ClearLeavesAnEmptyGridAndTheNextBoardIsPuzzleOne) {
  open(emptyBoard(9, 9));
  open(emptyBoard(6, 6));
  QTest::mouseClick(child<QPushButton>("clearBtn"), Qt::LeftButton);
  EXPECT_EQ(st().printCount, 0);
  EXPECT_EQ(form->message(), QString());
  EXPECT_EQ(st().printPuzzles[1].columns, 0);
  EXPECT_EQ(st().printPuzzles[2].columns, 0);
  QImage grid(541, 801, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the comparison below relies on drawPageGrid painting
  // every one of them.
  drawPageGrid(grid);
  EXPECT_EQ(shown(), grid);
  EXPECT_EQ(at(grid, 20, 7), kGrid);
  EXPECT_EQ(at(grid, 7, 40), kGrid);
  EXPECT_EQ(at(grid, 21, 21), kWhite);

  open(emptyBoard(5, 5));
  EXPECT_EQ(st().printCount, 1);
  EXPECT_EQ(st().printPuzzles[1].columns, 5);
}

// Without a mouse: a digit picks a puzzle, the arrows move it, Ctrl+P prints, Tab and Space reach the rest.
TEST_F(PrintForm, KeysPickMoveAndPrintPuzzles) {
  open(emptyBoard(9, 9));
  open(emptyBoard(4, 4));
  // Copied before any key is sent, so the moves can be checked as differences from the starting
  // place.
  const TPrintRect second = st().printRects[2];
  QTest::keyClick(form.get(), Qt::Key_2);
  EXPECT_EQ(st().selPuzzle, 2);
  EXPECT_GT(countColour(shown(), kBlue), 0) << "highlighted";
  // A plain arrow moves the puzzle 20 pixels and one with Shift a single pixel, hence 20 to the
  // right and 1 down.
  QTest::keyClick(form.get(), Qt::Key_Right);
  QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(st().printRects[2],
            (TPrintRect{second.left + 20, second.top + 1, second.right + 20, second.bottom + 1}));
  // Held five pixels from the edge, as a drag is.
  for (int i = 0; i < 40; ++i) QTest::keyClick(form.get(), Qt::Key_Left);
  // Forty steps of 20 ask for 800 pixels, more than the page is wide, so the puzzle must have
  // reached the limit.
  EXPECT_EQ(st().printRects[2].left, 5);
  QTest::keyClick(form.get(), Qt::Key_9);
  EXPECT_EQ(st().selPuzzle, 2) << "no ninth puzzle";
  QTest::keyClick(form.get(), Qt::Key_Delete);
  EXPECT_EQ(st().printCount, 1);

  // No printer has been selected in this test, so the shortcut ends in the message asking for one.
  QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(form->message(), QStringLiteral("selecteer printer"));
  auto* options = child<QCheckBox>("optionscheckbox");
  options->setFocus(Qt::TabFocusReason);
  // The key goes to the check box itself and not to the form, as it would once Tab has moved the
  // focus there.
  QTest::keyClick(options, Qt::Key_Space);
  EXPECT_TRUE(st().printOptions);
  auto* clear = child<QPushButton>("clearBtn");
  clear->setFocus(Qt::TabFocusReason);
  QTest::keyClick(clear, Qt::Key_Return);
  EXPECT_EQ(st().printCount, 0);
}

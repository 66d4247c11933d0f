// The check of a picture's reading before it counts: marks on both sides, corrections by mouse and by
// keyboard, what a screen reader is told, and the dialog in the import from a picture.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "files/puzzle_file.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/reading_check.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

const QString kData = QStringLiteral(MURVEL_TEST_DATA);

// The 6 x 6 fixture as if read from a 300 x 300 picture, square on, cell 3 in doubt.
vision::PictureReading fixtureReading() {
  vision::PictureReading r;
  std::uint8_t mode = 0;
  EXPECT_EQ(openPuzzlePath((kData + QStringLiteral("/solvable_6x6.murv")).toStdString(), r.board, mode), 0);
  clearDigits(r.board, csEntered);
  initOptions(r.board);
  for (int c = 1; c <= r.board.cellCount(); ++c) {
    const TCell& cell = r.board.cells[std::size_t(c)];
    const bool given = cell.status == csGiven;
    r.cells.push_back({given ? cell.digit : std::uint8_t(0),
                       given ? vision::CellInk::printed : vision::CellInk::none, 100});
  }
  r.uncertain = {3};
  r.pictureWidth = r.pictureHeight = 300;
  r.outline = {{{30, 30}, {270, 30}, {270, 270}, {30, 270}}};
  for (int i = 0; i <= 6; ++i) r.gridX.push_back(float(i) / 6), r.gridY.push_back(float(i) / 6);
  r.groups = r.board.groupCount;
  return r;
}

QImage paper() {
  QImage p(300, 300, QImage::Format_RGB32);
  p.fill(Qt::white);
  return p;
}

QColor pixel(QWidget* w, QPoint at) {
  return w->grab().toImage().pixelColor(at);
}

TEST(ReadingCheck, MarksDoubtOnBothSidesAndTakesCorrectionsByMouse) {
  ReadingCheckDialog d(fixtureReading(), paper());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ReadBoardView* board = d.boardView();
  ReadPictureView* picture = d.pictureView();
  // Cell 3 is doubtful: tinted on the board, and on the picture where the grid puts it.
  EXPECT_EQ(pixel(board, board->cellCentre(3) + QPoint(-12, -12)), QColor(255, 214, 153));
  EXPECT_EQ(pixel(board, board->cellCentre(4) + QPoint(-12, -12)), QColor(Qt::white));
  const QColor marked = pixel(picture, picture->cellCentre(3));
  EXPECT_GT(marked.red(), 240);
  EXPECT_LT(marked.blue(), 200);
  EXPECT_EQ(pixel(picture, picture->cellCentre(4) + QPoint(8, 8)), QColor(Qt::white));

  // A click on a cell picks it; a digit changes it, Delete clears it.
  const int cell = 8;
  QTest::mouseClick(board, Qt::LeftButton, {}, board->cellCentre(cell));
  EXPECT_EQ(board->currentCell(), cell);
  QTest::keyClick(board, Qt::Key_1);
  EXPECT_EQ(d.reading().cells[cell - 1].digit, 1);
  QTest::keyClick(board, Qt::Key_Delete);
  EXPECT_EQ(d.reading().cells[cell - 1].digit, 0);
  EXPECT_EQ(d.reading().board.cells[cell].status, csEmpty);

  // A click on the edge between two cells of one group puts a wall there; a second takes it away.
  int inner = 0;
  for (int c = 1; c <= 35 && !inner; ++c)
    if (c % 6 != 0 &&
        d.reading().board.cells[std::size_t(c)].group == d.reading().board.cells[std::size_t(c + 1)].group)
      inner = c;
  ASSERT_NE(inner, 0);
  const int groups = d.reading().board.groupCount;
  QTest::mouseClick(board, Qt::LeftButton, {}, board->edgePoint(inner, true));
  EXPECT_TRUE(d.reading().board.cells[inner].lines & lnRight);
  EXPECT_TRUE(d.reading().board.cells[inner + 1].lines & lnLeft);
  EXPECT_GE(d.reading().board.groupCount, groups);
  QTest::mouseClick(board, Qt::LeftButton, {}, board->edgePoint(inner, true));
  EXPECT_FALSE(d.reading().board.cells[inner].lines & lnRight);
  EXPECT_EQ(d.reading().board.groupCount, groups);

  // A digit too big for its group is shown, named, and keeps Overnemen off until it is gone.
  QTest::mouseClick(board, Qt::LeftButton, {}, board->cellCentre(cell));
  QTest::keyClick(board, Qt::Key_5);
  if (d.reading().board.groupSize[d.reading().board.cells[cell].group] < 5) {
    EXPECT_FALSE(d.acceptButton()->isEnabled());
    EXPECT_TRUE(d.problemLabel()->text().contains(QStringLiteral("te groot")))
        << d.problemLabel()->text().toStdString();
  }
  QTest::keyClick(board, Qt::Key_0);
  EXPECT_TRUE(d.acceptButton()->isEnabled()) << d.problemLabel()->text().toStdString();
  QTest::mouseClick(d.acceptButton(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(ReadingCheck, TheKeyboardReachesEverythingAndAScreenReaderIsToldTheCell) {
  ReadingCheckDialog d(fixtureReading(), paper());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ReadBoardView* board = d.boardView();
  EXPECT_TRUE(board->hasFocus());
  EXPECT_FALSE(board->accessibleName().isEmpty());
  EXPECT_FALSE(d.pictureView()->accessibleName().isEmpty());
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_Right);
  EXPECT_EQ(board->currentCell(), 3);
  EXPECT_TRUE(board->accessibleDescription().startsWith(QStringLiteral("A3: ")))
      << board->accessibleDescription().toStdString();
  EXPECT_TRUE(board->accessibleDescription().contains(QStringLiteral("onzeker")));
  QTest::keyClick(board, Qt::Key_2);
  EXPECT_TRUE(board->accessibleDescription().startsWith(QStringLiteral("A3: 2 gedrukt")))
      << board->accessibleDescription().toStdString();
  // Ctrl+arrow toggles the wall on that side of the cell.
  const bool before = d.reading().board.cells[3].lines & lnBottom;
  QTest::keyClick(board, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_NE(bool(d.reading().board.cells[3].lines & lnBottom), before);
  EXPECT_EQ(board->currentCell(), 3);
  QTest::keyClick(board, Qt::Key_Down, Qt::ControlModifier);
  // Tab leaves the board for the buttons; Escape cancels.
  QTest::keyClick(board, Qt::Key_Tab);
  EXPECT_FALSE(board->hasFocus());
  EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget())) << QApplication::focusWidget();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

class ReadingCheckImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->askSaveChanges = [] { return SaveAnswer::Discard; };
    window->start({});
    ASSERT_TRUE(window->openFile(kData + QStringLiteral("/solvable_6x6.murv")));
    before = packPuzzle(window->form().board(), window->form().mode());
  }
  // Works the check dialog once it is up, as a person would.
  void whenChecking(std::function<void(ReadingCheckDialog&)> act) {
    QTimer::singleShot(20, window.get(), [this, act] {
      auto* d = dynamic_cast<ReadingCheckDialog*>(QApplication::activeModalWidget());
      if (!d) return whenChecking(act);
      act(*d);
    });
  }
  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  PuzzleRecord before;
};

TEST_F(ReadingCheckImportTest, ACorrectedReadingIsOneUndoStepAndACancelledOneChangesNothing) {
  const QString photo = kData + QStringLiteral("/picture_9x9_photo.jpg");
  int cleared = 0;
  whenChecking([&cleared](ReadingCheckDialog& d) {
    ReadBoardView* board = d.boardView();
    // The first given, cleared with the keyboard.
    while (d.reading().board.cells[std::size_t(board->currentCell())].status != csGiven)
      QTest::keyClick(board, Qt::Key_Right);
    cleared = board->currentCell();
    QTest::keyClick(board, Qt::Key_Delete);
    QTest::mouseClick(d.acceptButton(), Qt::LeftButton);
  });
  ASSERT_TRUE(window->exchange().importPicture(photo));
  window->exchange().waitForPicture();
  ASSERT_GT(cleared, 0);
  EXPECT_EQ(window->form().board().hCount, 9);
  EXPECT_EQ(window->form().board().cells[std::size_t(cleared)].status, csEmpty);
  window->findChild<QAction*>(QStringLiteral("actionUndo"))->trigger();
  EXPECT_EQ(packPuzzle(window->form().board(), window->form().mode()), before);

  whenChecking([](ReadingCheckDialog& d) { d.reject(); });
  ASSERT_TRUE(window->exchange().importPicture(photo));
  window->exchange().waitForPicture();
  EXPECT_EQ(window->form().message(), QStringLiteral("afbeelding niet overgenomen"));
  EXPECT_EQ(packPuzzle(window->form().board(), window->form().mode()), before);
}

}  // namespace
}  // namespace murvel::test

// Hints through the lamp and the Enter key on a real puzzle, and opening files into the window.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include "files/puzzle_file.h"
#include "main_window_fixture.h"
#include "model/hint_driver.h"

namespace murvel::test {
namespace {

const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class HintsWindowTest : public MainWindowTest {
 protected:
  // The puzzle opened, solving entered with "zoek..", options shown.
  void startSolving() {
    // The file stores the digits mode, so "zoek.." has to be clicked before hints can be asked
    // for.
    ASSERT_EQ(f().openPuzzleFromPath(kPuzzle), opLoaded);
    ASSERT_EQ(f().mode(), mdDigits);
    click("playBtn");
    ASSERT_EQ(f().mode(), mdSearch);
    click("CheckBox1");
    ASSERT_TRUE(f().optionsShown());
  }
  // Reads the frame's left edge, one pixel left of the option's place, level with its top. For
  // digit 2 that is 32 - 1 = 31 across and 5 down from the cell's origin. Index 0 only pads the
  // tables.
  QRgb optionFramePixel(int c, int d) {
    static const int optX[] = {0, 5, 32, 20, 5, 32};
    static const int optY[] = {0, 5, 5, 16, 28, 28};
    return pixel(originX(board(), c) + optX[d] - 1, originY(board(), c) + optY[d]);
  }
};

TEST_F(HintsWindowTest, EnterSolvesThePuzzleFromItsGivens) {
  startSolving();
  int presses = 0;
  while (f().mode() == mdSearch && presses < 200) {
    key(Qt::Key_Return);
    ++presses;
  }
  EXPECT_EQ(f().mode(), mdSolved);
  EXPECT_TRUE(isComplete(board()));
  EXPECT_EQ(checkConsistency(board()), 0);
  const std::uint8_t hints = f().hintState().hintCount;
  EXPECT_EQ(f().message(), QStringLiteral("Puzzel is opgelost.  (%1 hints)").arg(hints));
  // The first press only shows a hint; each later one carries out the last hint and shows the
  // next, and the final press has none left to show. Three hints therefore take four presses.
  EXPECT_EQ(presses, hints + 1) << "every press after the first carries out the hint before it";
  EXPECT_TRUE(pressed("playBtn"));
}

TEST_F(HintsWindowTest, BlockKillerShowsItsFramesAndIsCarriedOutOnTheNextPress) {
  startSolving();
  // The first 21 hints of this puzzle enter digits; the 22nd strikes 1 from C1, whose neighbours C2 and D2
  // are the only cells of their group that allow it.
  for (int i = 0; i < 22; ++i) f().lampBtnClick();
  ASSERT_EQ(f().hintState().hintKind, hkBlockKiller);
  EXPECT_EQ(f().message(),
            QStringLiteral("blok optie killer:...klik HINT of <enter> om rode opties te verwijderen"));
  // This refers to the window's live hint state. Entry 1 is the cell that loses options, with them
  // as red bits; the later entries hold the green digits of other cells.
  const HintList& marks = f().hintState().killerMarks;
  const std::uint8_t target = marks[1].cell;
  ASSERT_NE(target, 0);
  ASSERT_NE(marks[1].red, 0);
  for (int d = 1; d <= 5; ++d) {
    if (marks[1].red & (1 << d)) {
      EXPECT_EQ(optionFramePixel(target, d), kRedPx) << "red digit " << d;
    }
  }
  for (int k = 2; k <= kHintListSize; ++k) {
    // Cell 0 marks an unused entry.
    if (marks[std::size_t(k)].cell == 0) continue;
    for (int d = 1; d <= 5; ++d) {
      if (marks[std::size_t(k)].green & (1 << d)) {
        EXPECT_EQ(optionFramePixel(marks[std::size_t(k)].cell, d), kGreenPx)
            << "entry " << k << " digit " << d;
      }
    }
  }
  // Both values are copied before Escape, because marks follows the hint state and may no longer
  // describe this hint afterwards.
  const std::uint8_t before = board().cells[target].options;
  const std::uint8_t red = marks[1].red;

  // Escape drops the hint and its frames; the options stay.
  key(Qt::Key_Escape);
  EXPECT_EQ(f().hintState().hintKind, hkNone);
  EXPECT_EQ(board().cells[target].options, before);
  EXPECT_EQ(countInside(kRedPx, target), 0);
  EXPECT_EQ(f().message(), QString());

  // Found again and counted again, then carried out.
  const std::uint8_t count = f().hintState().hintCount;
  key(Qt::Key_Return);
  EXPECT_EQ(f().hintState().hintKind, hkBlockKiller);
  // Escape does not take the count back, so showing the same hint again adds another 1.
  EXPECT_EQ(f().hintState().hintCount, count + 1);
  key(Qt::Key_Return);
  EXPECT_EQ(board().cells[target].options, before & ~red);
  EXPECT_EQ(countInside(kRedPx, target), 0) << "the carried-out cell is repainted";
}

TEST_F(HintsWindowTest, HiddenOptionsStopAfterTheTwoSimplestKinds) {
  startSolving();
  // startSolving has ticked the box, so this click hides the options again.
  click("CheckBox1");
  int presses = 0;
  while (f().message() != QStringLiteral("selecteer OPTIES voor meer hulp") && presses < 100) {
    f().lampBtnClick();
    ++presses;
  }
  EXPECT_EQ(f().message(), QStringLiteral("selecteer OPTIES voor meer hulp"));
  EXPECT_EQ(f().hintState().hintKind, hkNone);
  EXPECT_EQ(f().mode(), mdSearch);
}

TEST_F(HintsWindowTest, OpenResultsShowTheirMessageAndLeaveTheBoardAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Writes the bytes under the given name and returns the full path. The file closes when the
  // lambda ends, so its contents are on disc before the window opens it.
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir.filePath(name);
  };
  QFile good(kPuzzle);
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  const QByteArray record = good.readAll();
  QByteArray damaged = record;
  // The array detaches on this write, so record keeps its good bytes for the cases below.
  damaged[4] = 16;  // sixteen rows

  struct Case {
    QString path;
    std::uint8_t result;
    const char* message;
  };
  // puzzle.txt and murv_current hold the same good record, so their results come from the name
  // alone; the short and damaged files have an accepted name and fail on their contents.
  const Case cases[] = {
      {dir.filePath(QStringLiteral("absent.murv")), opNotFound, "file niet gevonden"},
      {write(QStringLiteral("puzzle.txt"), record), opNoKind, "foute filename"},
      {write(QStringLiteral("short.murv"), record.left(608)), opReadError, "leesfout"},
      {write(QStringLiteral("damaged.murv"), damaged), opReadError, "leesfout"},
      {write(QStringLiteral("murv_current"), record), opWrongTag, "foute file ID"},
  };
  drawGroups({"AABB", "AABB", "CCDD", "CCDD"});
  // A full copy taken before the failing opens, so a half-loaded board would show up as changed
  // size or lines.
  const Board before = board();
  for (const Case& c : cases) {
    EXPECT_EQ(f().openPuzzleFromPath(c.path), c.result) << c.message;
    EXPECT_EQ(f().message(), QString::fromUtf8(c.message));
    EXPECT_EQ(f().windowTitle(), QString());
    EXPECT_EQ(f().mode(), mdLines);
    EXPECT_EQ(board().hCount, before.hCount);
    EXPECT_EQ(board().cells[1].lines, before.cells[1].lines);
    EXPECT_EQ(board().cells[2].lines, before.cells[2].lines);
  }

  // The record refused under two other names loads under this one, which proves that the bytes
  // themselves are good.
  EXPECT_EQ(f().openPuzzleFromPath(write(QStringLiteral("murx_copy.dat"), record)), opLoaded);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("murvelmate: murx_copy.dat"));
  EXPECT_EQ(f().message(), QStringLiteral("cijfers toevoegen")) << "the stored mode's own text";
  EXPECT_EQ(board().hCount, 6);
  EXPECT_EQ(f().paintBox().width(), 6 * 48 + 1);
}

TEST_F(HintsWindowTest, ASmallerBoardDropsASelectionBeyondIt) {
  // The 6 x 6 puzzle saved while solving, a mode that keeps the selection.
  QTemporaryDir dir;
  Board b;
  std::uint8_t mode = 0;
  // The mode read here is the stored one and is not used; the board is written back with mdSearch
  // in its place.
  ASSERT_EQ(openPuzzlePath(kPuzzle.toStdString(), b, mode), opLoaded);
  const QString searching = dir.filePath(QStringLiteral("searching.murv"));
  ASSERT_EQ(savePuzzleTo(searching.toStdString(), b, mdSearch), svSaved);

  // An 8 x 8 board has 64 cells and the loaded one 6 x 6 = 36, so a selection on 60 falls off the
  // new board while 20 still exists.
  drawGroups(
      {"AABBCCDD", "AABBCCDD", "EEFFGGHH", "EEFFGGHH", "IIJJKKLL", "IIJJKKLL", "MMNNOOPP", "MMNNOOPP"});
  click("digitBtn");
  click("playBtn");
  ASSERT_EQ(f().mode(), mdSearch);
  f().selectCell(60);
  ASSERT_EQ(f().openPuzzleFromPath(searching), opLoaded);
  EXPECT_EQ(f().mode(), mdSearch);
  EXPECT_EQ(st().selCell, 0);

  f().selectCell(20);
  ASSERT_EQ(f().openPuzzleFromPath(searching), opLoaded);
  EXPECT_EQ(st().selCell, 20) << "a selection on the new board stays";
}

}  // namespace
}  // namespace murvel::test

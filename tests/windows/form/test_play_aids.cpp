// The aids of play on the board: the selected digit's twins tinted, its options stronger, the group outlined.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "windows/board/board_renderer.h"

namespace murvel::test {
namespace {

constexpr QRgb kSameDigitPx = 0xFFC8DEFF;
constexpr QRgb kStrongOptionPx = 0xFF0040E0;
constexpr QRgb kOutlinePx = 0xFF8CB4FF;

class PlayAidsTest : public MainWindowTest {
 protected:
  // The blocks in solving, cells 3, 6 and 11 open: 3 and 11 can only take a 1, 6 only a 4.
  void SetUp() override {
    MainWindowTest::SetUp();
    blocksInSearch({3, 6, 11});
    if (!f().optionsShown()) click("CheckBox1");
  }
  void select(int c) { clickBoard(originX(board(), c) + 24, originY(board(), c) + 24); }
  // A background pixel of the cell, clear of digits, options and frames.
  QRgb background(int c) { return pixel(originX(board(), c) + 40, originY(board(), c) + 24); }
  int optionPixels(QRgb colour, int c, int d) {
    const int x = originX(board(), c) + optPlace[d].x;
    const int y = originY(board(), c) + optPlace[d].y;
    return count(colour, x, y, x + 10, y + 17);
  }
};

TEST_F(PlayAidsTest, TheSelectedDigitTintsItsTwinsAndStrengthensItsOptions) {
  f().setPlayAids({true, false});
  select(1);  // a 1
  EXPECT_EQ(background(9), kSameDigitPx);
  EXPECT_EQ(background(1), kWhitePx) << "the selected cell keeps its own look";
  EXPECT_EQ(background(2), kWhitePx);
  EXPECT_GT(optionPixels(kStrongOptionPx, 3, 1), 0);
  EXPECT_EQ(optionPixels(kGreyPx, 3, 1), 0);
  EXPECT_GT(optionPixels(kGreyPx, 6, 4), 0) << "other digits' options stay grey";

  // Moving the selection moves the tint; an empty cell shows none.
  select(2);  // a 2
  EXPECT_EQ(background(9), kWhitePx);
  EXPECT_EQ(background(10), kSameDigitPx);
  EXPECT_EQ(optionPixels(kStrongOptionPx, 3, 1), 0);
  EXPECT_GT(optionPixels(kGreyPx, 3, 1), 0);
  select(6);
  EXPECT_EQ(count(kSameDigitPx, 0, 0, 193, 193) + count(kStrongOptionPx, 0, 0, 193, 193), 0);

  // A digit entered into the selection tints at once.
  select(11);
  type("1");
  EXPECT_EQ(board().cells[11].digit, 1);
  EXPECT_EQ(background(1), kSameDigitPx);
}

TEST_F(PlayAidsTest, WithTheAidsOffThePictureIsTheSpecifiedOne) {
  select(1);
  const QImage specified = image().copy();
  f().setPlayAids({true, true});
  EXPECT_NE(image(), specified);
  f().setPlayAids({});
  EXPECT_EQ(image(), specified);
  // The model never held the aids: a full repaint gives the same picture.
  f().repaintBoard();
  EXPECT_EQ(image(), specified);
}

TEST_F(PlayAidsTest, TheSelectedCellsGroupGetsAnOutlineAlongItsBorder) {
  f().setPlayAids({false, true});
  select(6);  // group A: cells 1, 2, 5, 6
  const int x = originX(board(), 1);
  const int y = originY(board(), 1);
  EXPECT_EQ(pixel(x + 2, y + 24), kOutlinePx) << "left border";
  EXPECT_EQ(pixel(x + 24, y + 3), kOutlinePx) << "top border";
  EXPECT_EQ(pixel(x + 45, y + 24), kWhitePx) << "no line towards its own group";
  EXPECT_EQ(pixel(originX(board(), 2) + 45, y + 24), kOutlinePx) << "towards group B";
  EXPECT_EQ(countInCell(kOutlinePx, 3), 0);
  select(16);
  ASSERT_EQ(st().selCell, 16);
  EXPECT_EQ(countInCell(kOutlinePx, 1), 0);
  // Group D: 11, 12, 15, 16; the selected cell's own frame covers its part of the outline.
  EXPECT_EQ(pixel(originX(board(), 12) + 24, originY(board(), 12) + 2), kOutlinePx);
}

TEST_F(PlayAidsTest, HintFramesAndHighlightsSurviveTheTintMoving) {
  f().setPlayAids({true, false});
  HintList list{};
  list[1] = {3, 0x02, 0, 0, 0, 0};  // green 1 in cell 3
  f().drawHintMarks(list);
  f().paintCell(9, true);
  select(1);
  const int x = originX(board(), 3) + optPlace[1].x - 1;
  const int y = originY(board(), 3) + optPlace[1].y;
  EXPECT_EQ(pixel(x, y), kGreenPx);
  EXPECT_EQ(background(9), kOrangePx) << "the hint's highlight goes before the tint";
  select(2);
  EXPECT_EQ(pixel(x, y), kGreenPx);
}

}  // namespace
}  // namespace murvel::test

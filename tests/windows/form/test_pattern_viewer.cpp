// The pattern viewer: opening state, stepping table, auto-repeat and the drawn pattern.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "model/patterns.h"
#include "windows/board/paint_box.h"
#include "windows/form/pattern_viewer.h"

using namespace murvel;

namespace {

// Drives the pattern viewer form over a PatternTable loaded with the built-in patterns and reads
// the outcome from its labels, its timer and its painted image. The table's patternSize and
// patternNr are the state that form and tests share: go() writes them directly, and the labels
// catch up only when the form next handles a press, a key or a reset. The table is declared before
// the form, so the form that works on it is destroyed first.
struct Viewer : ::testing::Test {
  PatternTable table;
  std::unique_ptr<TSPForm> form;
  void SetUp() override {
    ASSERT_TRUE(loadPatterns(table, builtinPatternWords()));
    form = std::make_unique<TSPForm>(table);
    form->prepare(nullptr);
  }
  QString text(const char* name) { return form->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
  QPushButton* button(int tag) {
    return form->findChild<QPushButton*>(QStringLiteral("SpeedButton%1").arg(tag));
  }
  // The press makes the step and starts the repeat timer; the release stops it, so no timer runs
  // on into the next case.
  void click(int tag) {
    QTest::mousePress(button(tag), Qt::LeftButton);
    QTest::mouseRelease(button(tag), Qt::LeftButton);
  }
  std::pair<int, int> shown() { return {text("StaticText1").toInt(), text("StaticText2").toInt()}; }
  void go(int size, int nr) {
    table.patternSize = std::uint8_t(size);
    table.patternNr = std::uint8_t(nr);
  }
};

}  // namespace

TEST_F(Viewer, OpensAtSizeTwoPatternOneWithTheRevision) {
  // Moves off the opening values first, so 2/1 can only come from prepare() setting them again.
  go(4, 9);
  form->prepare(nullptr);
  EXPECT_EQ(shown(), std::make_pair(2, 1));
  EXPECT_EQ(text("revlabel"), QStringLiteral("rev.2"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("murvel scan pattern viewer"));
  EXPECT_EQ(form->size(), QSize(544, 369));
}

TEST_F(Viewer, SteppingTable) {
  struct Case {
    int size, nr, tag, wantSize, wantNr;
  };
  const Case cases[] = {
      {4, 3, 1, 5, 1}, {5, 2, 1, 5, 2},  // size + starts at pattern 1; stops at 5
      {3, 7, 2, 2, 4}, {2, 3, 2, 2, 3},  // size - goes to the last pattern of the smaller size
      {2, 4, 3, 2, 4}, {3, 16, 3, 3, 16}, {4, 16, 3, 4, 17},
      {5, 8, 3, 5, 8}, {3, 1, 4, 3, 1},   {3, 5, 4, 3, 4},
  };
  // After go() the labels still hold the previous case. In the second row they read 5/1 until the
  // click, so even a refused step has to refresh them to 5/2.
  for (const Case& c : cases) {
    go(c.size, c.nr);
    click(c.tag);
    EXPECT_EQ(shown(), std::make_pair(c.wantSize, c.wantNr)) << c.size << "/" << c.nr << " tag " << c.tag;
  }
}

TEST_F(Viewer, HoldingRepeatsUntilRelease) {
  QTest::mousePress(button(3), Qt::LeftButton);
  EXPECT_EQ(shown().second, 2) << "one step at once";
  EXPECT_TRUE(form->timer().isActive());
  EXPECT_EQ(form->timer().interval(), 300);
  // Emitting timeout by hand runs the connected step at once, without the 300 ms wait: pattern 2
  // becomes 3, then 4, the last one of size 2.
  emit form->timer().timeout({});
  emit form->timer().timeout({});
  EXPECT_EQ(shown().second, 4);
  QTest::mouseRelease(button(3), Qt::LeftButton);
  EXPECT_FALSE(form->timer().isActive());
}

TEST_F(Viewer, ResetReturnsToTheFirstPattern) {
  go(4, 6);
  form->BitBtn1Click();
  EXPECT_EQ(shown(), std::make_pair(2, 1));
}

TEST_F(Viewer, DrawsShapeSquaresAndTestCircles) {
  go(3, 1);
  form->drawPattern();
  const QImage& image = form->paintBox().image();
  // Squares are 30 pixels wide, so square (3, 4) is sampled at (105, 135), clear of the grid
  // lines.
  auto squareCentre = [&](int c, int r) { return image.pixel(30 * c + 15, 30 * r + 15); };
  int black = 0;
  int grey = 0;
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c) {
      const QRgb p = squareCentre(c, r);
      if (p == qRgb(0, 0, 0)) ++black;
      if (p == qRgb(128, 128, 128)) ++grey;
    }
  EXPECT_EQ(black, 3);
  EXPECT_EQ(grey, 34);
  for (auto [c, r] : {std::pair{3, 3}, {4, 3}, {3, 4}}) EXPECT_EQ(squareCentre(c, r), qRgb(0, 0, 0));
  EXPECT_EQ(squareCentre(3, 0), qRgb(128, 128, 128));
  EXPECT_EQ(squareCentre(3, 7), qRgb(128, 128, 128));
  // The grid line and the thick frame around squares 3..6 stay.
  EXPECT_EQ(image.pixel(30, 15), qRgb(0, 0, 0));
  // Square 3 starts at x = 90; the frame still covers x = 91 and has ended by x = 92.
  EXPECT_EQ(image.pixel(91, 160), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(92, 160), qRgb(255, 255, 255));
}

// Without a mouse: the same steps as the four buttons, and reset.
TEST_F(Viewer, KeysStepAsTheButtonsDoAndHomeResets) {
  struct Case {
    Qt::Key key;
    int size, nr, wantSize, wantNr;
  };
  const Case cases[] = {
      {Qt::Key_Up, 4, 3, 5, 1},      {Qt::Key_Down, 3, 7, 2, 4},  {Qt::Key_Plus, 4, 16, 4, 17},
      {Qt::Key_Right, 4, 16, 4, 17}, {Qt::Key_Minus, 3, 5, 3, 4}, {Qt::Key_Left, 3, 1, 3, 1},
      {Qt::Key_Home, 4, 9, 2, 1},
  };
  for (const Case& c : cases) {
    go(c.size, c.nr);
    QTest::keyClick(form.get(), c.key);
    EXPECT_EQ(shown(), std::make_pair(c.wantSize, c.wantNr)) << c.key;
    EXPECT_FALSE(form->timer().isActive()) << "a key is one step";
  }
}

// The window at one desktop scaling (set by the build): whole device pixels, exact board pixels, a fit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "../offscreen_screen.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class ScaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(dir.filePath("settings.ini")));
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({kPuzzle});
    // Options shown: the board's finest text.
    window->form().findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    window->form().CheckBox1Click();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  QTemporaryDir dir;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(ScaleTest, TheFactorIsWhole) {
  EXPECT_EQ(window->devicePixelRatio(), EXPECTED_RATIO) << SCALE_VARIABLE "=" SCALE_VALUE;
  EXPECT_EQ(window->form().size(), QSize(912, 846)) << "logical pixels stay the form's";
}

TEST_F(ScaleTest, EveryBoardPixelIsAWholeBlockOfItsColour) {
  PaintBox& box = window->form().paintBox();
  const QImage board = box.image();
  ASSERT_EQ(board.size(), box.size());
  // The form, whole, also where the window shows only part of it.
  TForm1& form = window->form();
  const QImage shot = form.grab().toImage();
  if (const char* dump = std::getenv("SCALE_DUMP")) shot.save(QString::fromLocal8Bit(dump));
  const int r = EXPECTED_RATIO;
  ASSERT_EQ(shot.size(), form.size() * r);
  const QPoint origin = box.mapTo(&form, QPoint(0, 0));
  // The box and the black frame one pixel outside it.
  int wrong = 0;
  for (int y = -1; y <= box.height(); ++y) {
    for (int x = -1; x <= box.width(); ++x) {
      const bool frame = x < 0 || y < 0 || x == box.width() || y == box.height();
      const QRgb expected = frame ? qRgb(0, 0, 0) : board.pixel(x, y);
      for (int dy = 0; dy < r; ++dy) {
        for (int dx = 0; dx < r; ++dx) {
          const QRgb got = shot.pixel((origin.x() + x) * r + dx, (origin.y() + y) * r + dy);
          if (got != expected && ++wrong <= 5) {
            ADD_FAILURE() << "pixel " << x << "," << y << " +" << dx << "," << dy << ": " << std::hex << got
                          << " instead of " << expected;
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(ScaleTest, TheWindowFitsAFullHdScreenAtOneHundredAndFiftyPercent) {
  if (EXPECTED_RATIO != 1) GTEST_SKIP() << "a 200 % desktop needs a larger screen";
  // Device pixels: the client area plus the menu bar, with room for a title bar and a panel.
  const QSize device = window->frameGeometry().size() * window->devicePixelRatio();
  EXPECT_LE(device.width(), 1920);
  EXPECT_LE(device.height() + 40 + 48, 1080) << device.height();
}

TEST_F(ScaleTest, TheWindowOpensWhollyOnTheScreen) {
  // 1920 x 1200 device pixels (see main): 960 x 600 at a factor of 2, where the form scrolls.
  const QRect area = window->screen()->availableGeometry();
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    ASSERT_EQ(window->screen()->geometry().size() * window->devicePixelRatio(), QSize(1920, 1200));
  }
  EXPECT_TRUE(area.contains(window->frameGeometry()))
      << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
      << window->frameGeometry().width() << "x" << window->frameGeometry().height();
  EXPECT_EQ(window->form().size(), QSize(912, 846));
}

TEST_F(ScaleTest, TheFormsCheckBoxesKeepTheirOnePixelPicture) {
  for (const char* name : {"CheckBox1", "warningbox"}) {
    auto* box = window->form().findChild<QCheckBox*>(QString::fromLatin1(name));
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    EXPECT_LE(indicator.height(), box->height()) << name << ": the indicator fits the box's 17 pixels";
    EXPECT_LE(box->sizeHint().width(), box->width()) << name << ": its caption is not clipped";
  }
}

}  // namespace
}  // namespace murvel::test

int main(int argc, char** argv) {
  setenv(SCALE_VARIABLE, SCALE_VALUE, 1);
  // A screen of 1920 x 1200 device pixels, where a factor of 2 leaves too little room for the form.
  QTemporaryDir screens;
  murvel::test::useOffscreenScreen(screens, 1920, 1200);
  ::testing::InitGoogleTest(&argc, argv);
  murvel::useWholeScaleFactors();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

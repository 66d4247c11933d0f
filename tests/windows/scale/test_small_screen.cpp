// The windows on a laptop screen of 1366 x 768: they fit, can be resized, scroll, zoom, and the message
// line stays in view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "../offscreen_screen.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/print/print_form.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Measures the main window and the print window on a simulated screen of 1366 x 768 and checks
// that both stay inside the space available. The screen is set up in main before the application
// object exists, and each test then starts its own window there with a 15 x 15 puzzle. At 100 %
// that form is taller than the viewport, so the tests can follow the scroll range, the viewport's
// height and the echo of the message line as the window is scrolled, resized and zoomed.
const QString kLarge = QStringLiteral(MURVEL_EXAMPLES "/murx_15x15_L1_1.murv");

class SmallScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(dir.filePath("settings.ini")));
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };
    window->start({kLarge});
    window->show();
    // Being exposed is not enough here: Qt matches a window's shortcuts only while it is active,
    // and the zoom test sends Ctrl and plus.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  TForm1& form() { return window->form(); }
  QScrollArea* scroll() { return window->findChild<QScrollArea*>(QStringLiteral("formScroll")); }
  QLabel* echo() { return window->findChild<QLabel*>(QStringLiteral("messageEcho")); }
  QRect area() { return window->screen()->availableGeometry(); }

  // Declared before the window, so it is destroyed after it and the settings path stays valid for
  // the window's whole life.
  QTemporaryDir dir;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(SmallScreenTest, TheMainWindowFitsResizesAndKeepsTheMessageLineInView) {
  // On another platform the screen is whatever the desktop has, so its exact size is checked only
  // offscreen.
  if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
    ASSERT_EQ(window->screen()->geometry().size(), QSize(1366, 768));
  }
  EXPECT_TRUE(area().contains(window->frameGeometry()));
  EXPECT_LT(window->minimumSize().height(), window->height()) << "it can be made smaller";
  EXPECT_GT(window->maximumSize().height(), window->height()) << "and larger";
  ASSERT_EQ(form().board().vCount, 15);

  // The message line is below the fold: the status bar says what it says.
  ASSERT_GT(scroll()->verticalScrollBar()->maximum(), 0);
  form().showMsg(QStringLiteral("cel met 1 optie: 3"));
  EXPECT_FALSE(echo()->isHidden());
  EXPECT_EQ(echo()->text(), QStringLiteral("cel met 1 optie: 3"));

  // Scrolled down, rows N and O and the line itself are in view, and the echo goes.
  QScrollBar* bar = scroll()->verticalScrollBar();
  // No events are processed between this and the checks below, so the echo has to go within the
  // scroll itself.
  bar->setValue(bar->maximum());
  const QRect board(form().paintBox().mapTo(scroll()->viewport(), QPoint(0, 0)), form().paintBox().size());
  EXPECT_TRUE(scroll()->viewport()->rect().contains(board.bottomLeft())) << "row O is reachable";
  EXPECT_TRUE(echo()->isHidden());

  // A taller window shows more of the form.
  bar->setValue(0);
  const int shown = scroll()->viewport()->height();
  // The menu and status bars keep their heights, so all 200 pixels must come off the viewport once
  // the layout has run.
  window->resize(window->width(), window->height() - 200);
  QApplication::processEvents();
  EXPECT_EQ(scroll()->viewport()->height(), shown - 200);
  EXPECT_FALSE(echo()->isHidden());
}

// Stands outside the fixture because the looks must be set before start() and show().
TEST(SmallScreenDark, TheDarkThemeKeepsTheWindowsSize) {
  QTemporaryDir dir;
  ShellWindow window(std::make_unique<ShellSettings>(dir.filePath("settings.ini")));
  Looks looks;
  looks.theme = Theme::Dark;
  window.setLooks(looks);
  window.start({kLarge});
  const QSize before = window.size();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Leaves time for a late resize after the first exposure, which would otherwise go unseen.
  QTest::qWait(200);
  EXPECT_EQ(window.size(), before);
  window.setLooks(Looks{});
}

TEST_F(SmallScreenTest, AZoomIsAppliedAndTickedOnThisScreen) {
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 150);
  // One and a half times the form's 912 x 846: 1368 x 1269.
  EXPECT_EQ(form().size(), QSize(1368, 1269));
  EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("actionZoom150"))->isChecked());
  EXPECT_TRUE(area().contains(window->frameGeometry()));
  window->findChild<QAction*>(QStringLiteral("actionZoomFit"))->trigger();
  // The form scrolls at 100 % on this screen, so fitting it whole must bring the zoom below 100.
  EXPECT_LE(form().height(), scroll()->height());
  EXPECT_LT(window->shownZoom(), 100);
}

TEST_F(SmallScreenTest, ThePrintWindowFitsAndItsPageScrolls) {
  Tprintform& print = form().printWindow();
  print.preparePrintWindow(form().board());
  print.placeOnScreen();
  print.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&print));
  EXPECT_TRUE(area().contains(print.frameGeometry()))
      << print.frameGeometry().top() << " " << print.frameGeometry().height();
  auto* page = print.findChild<QScrollArea*>(QStringLiteral("printScroll"));
  ASSERT_NE(page, nullptr);
  EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
  const int before = page->viewport()->height();
  print.resize(print.width(), print.height() - 100);
  QApplication::processEvents();
  EXPECT_EQ(page->viewport()->height(), before - 100) << "it can be resized";
  print.hide();
  print.afterClose();
}

}  // namespace
}  // namespace murvel::test

int main(int argc, char** argv) {
  QTemporaryDir screens;
  // Must come before QApplication, which reads the platform's setup as it is constructed; the
  // directory is declared first so that it outlives the application.
  murvel::test::useOffscreenScreen(screens, 1366, 768);
  ::testing::InitGoogleTest(&argc, argv);
  murvel::useWholeScaleFactors();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Themes, zoom and colour-blind-safe marks: the palette reaches every pixel, the zoom scales the whole
// form and keeps the board exact, and what is remembered survives damage.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "model/game.h"
#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/board/looks.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Drives a real ShellWindow through its theme, zoom and colour-blind actions and checks the
// outcome in pixels, widget sizes and the settings file. Most tests start from the fixture's
// window with this 6 x 6 puzzle open, change the looks by an action or setLooks, and then read the
// paint box's image, a grab of a widget or the screen. Board pixels are found from cellOrigin,
// with cells 48 pixels apart at 100 %. The looks also set the application's palette, which is
// shared between tests, so it is put back after each one.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

// Gives each test its own settings file in a temporary directory, so that looks saved by one test
// are not read by the next.
class LooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body but not TearDown, which therefore checks that there
    // is a window.
    ASSERT_TRUE(dir.isValid());
    settingsPath = dir.filePath(QStringLiteral("settings.ini"));
    window = makeWindow();
  }
  void TearDown() override {
    // The application's palette outlives the window.
    if (window) window->setLooks(Looks{});
  }
  // Makes a window on the fixture's settings file; a test that calls it again after resetting the
  // old window sees what a new start of the program would see.
  std::unique_ptr<ShellWindow> makeWindow() {
    auto w = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(settingsPath));
    // A screen that holds every zoom.
    w->screenArea = [] { return QRect(0, 0, 4000, 3000); };
    // Applies the remembered looks again now that the screen area is replaced. At 300 % the form
    // is 2736 x 2538 pixels, which fits in 4000 x 3000 whatever the size of the real screen.
    w->setLooks(w->looks());
    w->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    w->start({kPuzzle});
    return w;
  }
  // The reference belongs to the current window, so it has to be fetched again after window is
  // reset or replaced.
  TForm1& form() { return window->form(); }
  // Finds a menu action by its object name. The check is an EXPECT since the function returns a
  // value, where ASSERT does not compile.
  QAction* action(const char* name) {
    auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }

  // Declared before window, so it is destroyed after it: the directory is still there while the
  // window closes.
  QTemporaryDir dir;
  QString settingsPath;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(LooksTest, UnknownOrDamagedSettingsReadAsTheDefaultLooks) {
  struct Case {
    const char* theme;
    const char* zoom;
    const char* safe;
    Looks expected;
  };
  // Each setting falls back by itself: a zoom of "abc" becomes 100 while dark and true beside it
  // are kept. 175 is a number but no zoom on offer, and "1" does not count as true.
  const Case cases[] = {
      {"purple", "175", "maybe", Looks{}},
      {"", "", "", Looks{}},
      {"dark", "abc", "true", Looks{Theme::Dark, 100, true}},
      {"high-contrast", "300", "false", Looks{Theme::HighContrast, 300, false}},
      {"system", "-150", "1", Looks{Theme::System, 100, false}},
  };
  for (const Case& c : cases) {
    {
      // The block ends the life of raw before the file is read, since QSettings writes pending
      // changes at the latest in its destructor.
      QSettings raw(settingsPath, QSettings::IniFormat);
      raw.setValue(QStringLiteral("looks/theme"), QString::fromLatin1(c.theme));
      raw.setValue(QStringLiteral("looks/zoom"), QString::fromLatin1(c.zoom));
      raw.setValue(QStringLiteral("looks/colourBlindSafe"), QString::fromLatin1(c.safe));
    }
    EXPECT_EQ(ShellSettings(settingsPath).looks(), c.expected) << c.theme << " " << c.zoom << " " << c.safe;
  }
}

TEST_F(LooksTest, TheChosenLooksAreRememberedAndComeBackAtTheNextStart) {
  action("actionTheme_dark")->trigger();
  action("actionZoom200")->trigger();
  action("actionColourBlindSafe")->trigger();
  // The old window must be gone before the new one is made, so that the looks can come back by way
  // of the settings file alone.
  window.reset();
  window = makeWindow();
  EXPECT_EQ(window->looks(), (Looks{Theme::Dark, 200, true}));
  EXPECT_TRUE(action("actionTheme_dark")->isChecked());
  EXPECT_TRUE(action("actionZoom200")->isChecked());
  EXPECT_EQ(form().paintBox().zoom(), 2);
}

TEST_F(LooksTest, ATheme_AndBackToClassic_GivesTheSamePixels) {
  // A ring and a selection put more of the palette's colours on the board than the bare puzzle
  // has.
  form().game().ringCell(8);
  form().selectCell(9);
  // Kept by value: the box goes on painting, while this picture must stay as it was.
  const QImage classic = form().paintBox().image();
  for (const char* theme : {"actionTheme_dark", "actionTheme_high-contrast", "actionTheme_light"}) {
    action(theme)->trigger();
    EXPECT_NE(form().paintBox().image(), classic) << theme;
    action("actionTheme_classic")->trigger();
    EXPECT_EQ(form().paintBox().image(), classic) << theme << ": no colour of it stays behind";
  }
}

// The box's first picture is drawn straight onto the window, before it keeps an image of its own: it
// must be the very picture the image gives afterwards, in every theme, with or without marks or zoom.
TEST_F(LooksTest, TheFirstPictureIsTheKeptImagesPicture) {
  const Looks cases[] = {{Theme::Classic, 100, false}, {Theme::Dark, 100, true},
                         {Theme::HighContrast, 100, false}, {Theme::Light, 150, false},
                         {Theme::Classic, 200, true}};
  for (const Looks& looks : cases) {
    SCOPED_TRACE(testing::Message() << "theme " << int(looks.theme) << ", zoom " << looks.zoom);
    // A new window for each case, because a box that already keeps an image would not draw its
    // first picture straight onto the window.
    window.reset();
    window = makeWindow();
    window->setLooks(looks);
    form().selectCell(9);
    form().game().ringCell(8);
    window->show();
    PaintBox& box = form().paintBox();
    // A size there and back makes the box drop the image it made for the selection and the ring.
    const QRect place = box.boxGeometry();
    box.setBoxGeometry(place.x(), place.y(), place.width() + 1, place.height());
    box.setBoxGeometry(place.x(), place.y(), place.width(), place.height());
    // Asked before the grab, which paints the box and could change the answer.
    const bool straight = !box.keepsImage();
    // Both grabs are brought to one format, so the comparison is about colours and not about how
    // the pixmap stores them.
    const QImage first = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Just 100 % is held to the direct way; at other zooms the test asks for equal pictures and
    // leaves the way open.
    if (looks.zoom == 100) {
      EXPECT_TRUE(straight) << "the first picture did not go straight to the window";
    }
    // Called for its effect: asking for the image makes the box keep one, and the second grab then
    // comes from it.
    box.image();
    ASSERT_TRUE(box.keepsImage());
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), first);
  }
}

// On a small screen a 15 x 15 board is partly out of sight: drawn straight onto the window, the box's
// picture must stay inside what the window shows of it, and be what the kept image shows.
TEST_F(LooksTest, TheFirstPictureOfABoardPartlyOutOfSightStaysInside) {
  // makeWindow is not used here, as it sets a large screen and opens the 6 x 6 puzzle. The old
  // window goes first, since both use the same settings file.
  window.reset();
  window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(settingsPath));
  window->screenArea = [] { return QRect(0, 0, 800, 600); };
  window->start({});
  // Six clicks on each button bring the board from 9 to 15 cells a side.
  for (int i = 0; i < 6; ++i) {
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("hplusBtn")), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("vplusBtn")), Qt::LeftButton);
  }
  ASSERT_EQ(form().board().hCount, 15);
  window->resize(800, 600);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QApplication::processEvents();
  PaintBox& box = form().paintBox();
  // The reference picture must come from the kept image, or the test would compare the direct way
  // with itself.
  ASSERT_TRUE(box.keepsImage());
  ASSERT_LT(box.visibleRegion().boundingRect().height(), box.height()) << "the board is all in sight";
  // What the window holds, not a fresh picture of it.
  const auto shown = [this] { return window->screen()->grabWindow(window->winId()).toImage(); };
  const QImage kept = shown();
  // Only the box is painted again, straight onto the window: nothing around it may change.
  const QRect place = box.boxGeometry();
  // Changing the size and changing it back drops the kept image but leaves the box where it was,
  // so the two pictures can be compared pixel by pixel.
  box.setBoxGeometry(place.x(), place.y(), place.width() + 1, place.height());
  box.setBoxGeometry(place.x(), place.y(), place.width(), place.height());
  ASSERT_FALSE(box.keepsImage());
  // repaint paints at once, without waiting for the event loop, so the box has been drawn when the
  // screen is grabbed on the next line.
  box.repaint();
  EXPECT_EQ(shown(), kept);
}

TEST_F(LooksTest, TheDarkThemeDrawsTheBoardLightOnDark) {
  action("actionTheme_dark")->trigger();
  const BoardPalette& p = form().renderer().palette();
  // Lightness runs from 0 to 255; the wide gap between 64 and 160 leaves the theme's exact shades
  // free.
  EXPECT_LT(p.background.lightness(), 64);
  EXPECT_GT(p.givenDigit.lightness(), 160);
  EXPECT_GT(p.enteredDigit.lightness(), 160);
  // The point read below is x 4 * 48 + 24 = 216 and y 4 * 48 + 44 = 236, low in the cell at the
  // fifth column and fifth row.
  const QImage& image = form().paintBox().image();
  // Inside a cell away from the selection, below its digit.
  EXPECT_EQ(image.pixel(4 * 48 + 24, 4 * 48 + 44), p.background.rgb());
  EXPECT_LT(QColor(QApplication::palette().color(QPalette::Window)).lightness(), 96) << "the form too";
}

TEST_F(LooksTest, HighContrastDrawsGroupLinesTwoPixelsWide) {
  Board& b = form().board();
  const auto groupLineCell = [&b] {
    // A left wall in the first column is the board's border and not a line between two groups, so
    // that column is passed over. Cells count from 1, which leaves 0 to mean none found.
    for (int c = 1; c <= b.cellCount(); ++c) {
      if (b.cells[c].lines & lnLeft && columnOf(b, c) > 0) return c;
    }
    return 0;
  }();
  ASSERT_NE(groupLineCell, 0);
  int x, y;
  BoardRenderer::cellOrigin(b, std::uint8_t(groupLineCell), x, y);
  const QImage& classic = form().paintBox().image();
  // The classic line ends at x + 1, so x + 2 is already white here. It is read before the theme
  // changes and the box paints anew.
  EXPECT_EQ(classic.pixel(x + 2, y + 24), qRgb(255, 255, 255));
  action("actionTheme_high-contrast")->trigger();
  const QImage& contrast = form().paintBox().image();
  EXPECT_EQ(contrast.pixel(x + 1, y + 24), qRgb(0, 0, 0));
  EXPECT_EQ(contrast.pixel(x + 2, y + 24), qRgb(0, 0, 0)) << "the second pixel of the line";
  EXPECT_EQ(contrast.pixel(x + 3, y + 24), qRgb(255, 255, 255));
}

TEST_F(LooksTest, ColourBlindSafeMarksHaveASecondCueBesidesColour) {
  Board b;
  b.hCount = b.vCount = 4;
  BoardRenderer renderer;
  // The second argument asks for the colour-blind-safe marks; the theme stays classic, so the
  // differences checked below come from that choice.
  BoardPalette palette = boardPalette(Theme::Classic, true, QApplication::palette());
  renderer.setPalette(palette);
  const QSize size = BoardRenderer::boardSize(4, 4);
  QImage image(size, QImage::Format_RGB32);
  {
    // The canvas is closed at the end of this block, so painting is finished before pixels are
    // read. The board goes first, as it would cover the ring and the marks.
    Canvas canvas(&image);
    const BoardScene scene{b};
    renderer.paintAll(canvas, scene, size.width(), size.height());
    renderer.drawRing(canvas, b, 1);
    HintList list{};
    list[1].cell = 6;
    // Bit n stands for option n: 1 << 1 marks option 1, whose frame is looked up below with
    // optPlace[1]. Red options are drawn with removeMark and green ones with keepMark.
    list[1].red = 1 << 1;
    list[2].cell = 7;
    list[2].green = 1 << 1;
    renderer.drawHintMarks(canvas, b, list);
  }
  const QRgb ring = palette.ring.rgb();
  // Along the middle row of cell 1: the outer ring, then the inner one.
  int crossings = 0;
  // Counts the places where the ring's colour begins, so a thick stroke still counts once.
  // Stopping at x = 23 keeps to the left half of the cell, where each ring is crossed a single
  // time.
  for (int x = 2; x < 24; ++x) crossings += image.pixel(x, 24) == ring && image.pixel(x - 1, 24) != ring;
  EXPECT_EQ(crossings, 2) << "a double ring";
  EXPECT_NE(palette.ring, QColor(255, 0, 0));
  EXPECT_NE(palette.keepMark, QColor(0, 224, 0));

  // The top edge of each frame: dashed where a hint removes, solid where it keeps.
  auto edgeRun = [&image](int cell, const QColor& colour) {
    // Cell 6 on four columns has column 5 % 4 = 1 and row 5 / 4 = 1, so its origin is at 48, 48;
    // the option's place within the cell is added to that.
    const int x0 = ((cell - 1) % 4) * 48 + optPlace[1].x - 1;
    const int y0 = ((cell - 1) / 4) * 48 + optPlace[1].y;
    int set = 0;
    for (int x = x0; x < x0 + 10; ++x) set += image.pixel(x, y0) == colour.rgb();
    return set;
  };
  EXPECT_EQ(edgeRun(7, palette.keepMark), 10);
  const int dashes = edgeRun(6, palette.removeMark);
  // Ten pixels are looked at: a solid edge fills them all, a missing one none, and a dashed one
  // must lie clearly between.
  EXPECT_GT(dashes, 3);
  EXPECT_LT(dashes, 10);
}

TEST_F(LooksTest, AWholeZoomMakesEveryBoardPixelABlockAndMapsTheMouseBack) {
  form().findChild<QWidget*>(QStringLiteral("CheckBox1"))->setProperty("checked", true);
  // Setting the property is not a click, so the handler is called by hand.
  form().CheckBox1Click();
  action("actionZoom300")->trigger();
  ASSERT_EQ(window->shownZoom(), 300);
  EXPECT_EQ(form().size(), QSize(912 * 3, 846 * 3));
  PaintBox& box = form().paintBox();
  const QImage& image = box.image();
  EXPECT_EQ(box.size(), image.size() * 3);
  const QImage shot = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // Sizes must agree before the loops, which would otherwise read outside the picture.
  ASSERT_EQ(shot.size(), image.size() * 3);
  int wrong = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // d runs over the nine pixels of a 3 x 3 block, d % 3 across and d / 3 down, and each must
      // have the colour of the one board pixel. They are counted, so a wrong scale gives one
      // failure and not thousands.
      for (int d = 0; d < 9; ++d) wrong += shot.pixel(x * 3 + d % 3, y * 3 + d / 3) != image.pixel(x, y);
    }
  }
  EXPECT_EQ(wrong, 0);
  // The message line and a button scaled with it.
  auto* lamp = form().findChild<QWidget*>(QStringLiteral("lampBtn"));
  EXPECT_EQ(lamp->geometry(), QRect(768 * 3, 296 * 3, 36 * 3, 54 * 3));

  // A click in the centre of cell 8 at 300 % selects cell 8 in search mode.
  form().playBtnClick();
  int x, y;
  BoardRenderer::cellOrigin(form().board(), 8, x, y);
  // The added 1 aims at the middle of the 3 x 3 block that stands for board pixel x + 24, y + 24.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint((x + 24) * 3 + 1, (y + 24) * 3 + 1));
  EXPECT_EQ(form().state().selCell, 8);
}

TEST_F(LooksTest, OneHundredAndFiftyPercentDrawsCrispShapesOfThePalettesColoursOnly) {
  form().game().ringCell(8);
  action("actionZoom150")->trigger();
  PaintBox& box = form().paintBox();
  const QImage zoomed = box.zoomedImage();
  ASSERT_FALSE(zoomed.isNull());
  // The picture at 150 % has its own pixels and is not made by repeating those of 100 %, as one
  // and a half pixels cannot be a whole block.
  EXPECT_EQ(zoomed.size(), QSize(qRound(box.image().width() * 1.5), qRound(box.image().height() * 1.5)));
  QSet<QRgb> atOne, atOneAndAHalf;
  for (int y = 0; y < box.image().height(); ++y)
    for (int x = 0; x < box.image().width(); ++x) atOne.insert(box.image().pixel(x, y));
  for (int y = 0; y < zoomed.height(); ++y)
    for (int x = 0; x < zoomed.width(); ++x) atOneAndAHalf.insert(zoomed.pixel(x, y));
  // contains with a set asks whether the whole set is included: smoothing would bring in a mixed
  // colour that the picture at 100 % lacks.
  EXPECT_TRUE(atOne.contains(atOneAndAHalf)) << "no blended colours: shapes and text without smoothing";
  // An edit reaches both pictures.
  form().game().ringCell(1);
  EXPECT_NE(box.zoomedImage(), zoomed);
}

TEST_F(LooksTest, ZoomKeysStepThroughTheZoomsAndAZoomLargerThanTheScreenScrolls) {
  // Shortcuts act in the active window.
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 150);
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  // The second press in this group reaches 200 and the third 300, so this one has nowhere to go
  // and must leave the zoom at the largest step.
  QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 300);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 200);
  QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 100);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 75);
  QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(window->shownZoom(), 75) << "the smallest step";

  // On screens of 1080 and 768 pixels every zoom is applied and ticked; the window fits, the form scrolls.
  for (const QRect area : {QRect(0, 0, 1920, 1080), QRect(0, 0, 1366, 768)}) {
    // The area is captured by value because the window keeps the function after this round of the
    // loop is over.
    window->screenArea = [area] { return area; };
    for (const int zoom : {150, 300}) {
      SCOPED_TRACE(std::to_string(area.height()) + " " + std::to_string(zoom));
      action(zoom == 150 ? "actionZoom150" : "actionZoom300")->trigger();
      EXPECT_EQ(window->shownZoom(), zoom);
      EXPECT_TRUE(action(zoom == 150 ? "actionZoom150" : "actionZoom300")->isChecked());
      // At 150 % this is 1368 x 1269, already higher than the 1080 pixels of the larger screen, so
      // both zooms have to scroll on both screens.
      EXPECT_EQ(form().size(), QSize(912, 846) * zoom / 100);
      EXPECT_EQ(form().paintBox().zoom(), zoom / 100.0);
      EXPECT_TRUE(area.contains(window->geometry()))
          << window->geometry().x() << "," << window->geometry().y() << " " << window->width() << "x"
          << window->height() << " min " << window->minimumSizeHint().width() << "x"
          << window->minimumSizeHint().height();
      auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("formScroll"));
      EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0) << "the board area scrolls";
    }
  }
}

TEST_F(LooksTest, BelowOneHundredTheBoardIsDrawnSmoothlyAndPassendFitsTheWindow) {
  action("actionZoom75")->trigger();
  // 846 * 0.75 is 634.5, which is rounded up to 635.
  EXPECT_EQ(form().size(), QSize(684, 635));
  PaintBox& box = form().paintBox();
  const QImage small = box.zoomedImage();
  ASSERT_EQ(small.size(), QSize(qRound(box.image().width() * 0.75), qRound(box.image().height() * 0.75)));
  QSet<QRgb> atOne, atThreeQuarters;
  for (int y = 0; y < box.image().height(); ++y)
    for (int x = 0; x < box.image().width(); ++x) atOne.insert(box.image().pixel(x, y));
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) atThreeQuarters.insert(small.pixel(x, y));
  // The opposite of the check at 150 %: at least one colour must be a mixture that does not occur
  // at 100 %.
  EXPECT_FALSE(atOne.contains(atThreeQuarters)) << "blended grey where lines meet half pixels";
  // A click lands in the cell under the mouse.
  form().game().modeCommand(cmPlay);
  int x, y;
  BoardRenderer::cellOrigin(form().board(), 8, x, y);
  // The mouse position is in zoomed pixels, so the cell's centre at 100 % is scaled by the same
  // 0.75 before the click.
  QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(qRound((x + 24) * 0.75), qRound((y + 24) * 0.75)));
  EXPECT_EQ(form().state().selCell, 8);

  // Passend: the form fills the window's room and follows it when the window is resized.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  action("actionZoomFit")->trigger();
  EXPECT_TRUE(action("actionZoomFit")->isChecked());
  auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("formScroll"));
  window->resize(700, 600);
  // The form follows the window through events, which have to be handled before its size is read.
  QApplication::processEvents();
  EXPECT_LE(form().width(), scroll->width());
  EXPECT_LE(form().height(), scroll->height());
  // The form keeps its proportions, so in general one side reaches the room's edge and the other
  // stays short; ten pixels are allowed for margins and rounding.
  EXPECT_TRUE(form().width() >= scroll->width() - 10 || form().height() >= scroll->height() - 10);
  const int before = window->shownZoom();
  window->resize(1100, 1000);
  QApplication::processEvents();
  EXPECT_GT(window->shownZoom(), before);
  // What is saved is the choice to fit and not the percentage it came to, so the next start fits
  // the form to its own window.
  EXPECT_EQ(ShellSettings(settingsPath).looks().zoom, kFitZoom) << "remembered";
}

TEST_F(LooksTest, AFormTooLargeForTheScreenScrollsInsideAWindowThatFits) {
  const QRect area(0, 0, 960, 600);  // 1920 x 1200 at a scale factor of 2
  window->screenArea = [area] { return area; };
  // Replacing the function does not resize anything by itself; applying the looks again makes the
  // window ask for the new area. The form's 846 pixels of height cannot fit in 600, while its
  // width of 912 does fit in 960.
  window->setLooks(Looks{});
  EXPECT_TRUE(area.contains(window->geometry()));
  EXPECT_EQ(form().size(), QSize(912, 846)) << "the form keeps its size; the window scrolls";
  EXPECT_LT(window->height(), 600);
}

TEST_F(LooksTest, ThePlayAidsTakeTheThemesColours) {
  Board& b = form().board();
  if (form().mode() != mdSearch) form().game().modeCommand(cmPlay);
  ASSERT_EQ(form().mode(), mdSearch);
  // A digit with a twin elsewhere, and a cell of the selection's group on the group's left border.
  std::uint8_t sel = 0, twin = 0, border = 0;
  for (int c = 1; c <= b.cellCount() && twin == 0; ++c)
    for (int t = 1; t <= b.cellCount() && twin == 0; ++t)
      if (t != c && b.cells[c].digit != 0 && b.cells[t].digit == b.cells[c].digit) {
        // Ends both loops by way of their twin == 0 condition, so the first pair found is used.
        sel = std::uint8_t(c);
        twin = std::uint8_t(t);
      }
  ASSERT_NE(twin, 0);
  for (int c = 1; c <= b.cellCount(); ++c)
    if (c != sel && b.cells[c].group == b.cells[sel].group && (b.cells[c].lines & lnLeft))
      border = std::uint8_t(c);
  ASSERT_NE(border, 0);

  // Switches on both aids, the tint on cells with the selected digit and the outline around the
  // selected cell's group, which are read separately below.
  form().setPlayAids({true, true});
  form().selectCell(sel);
  for (const char* theme : {"actionTheme_dark", "actionTheme_high-contrast"}) {
    action(theme)->trigger();
    const BoardPalette& p = form().renderer().palette();
    // Without this, a theme that kept the classic tint would still pass the pixel checks, as those
    // compare with its own palette.
    EXPECT_NE(p.sameDigit, boardPalette(Theme::Classic, false, QApplication::palette()).sameDigit) << theme;
    const QImage& image = form().paintBox().image();
    int x, y;
    BoardRenderer::cellOrigin(b, twin, x, y);
    // 40 of the cell's 48 pixels across is to the right of the digit, where the tint itself shows.
    EXPECT_EQ(image.pixel(x + 40, y + 24), p.sameDigit.rgb()) << theme;
    // The outline keeps clear of the group line, which is two pixels wide in high contrast.
    BoardRenderer::cellOrigin(b, border, x, y);
    // The group line starts at x + 1. With a width of 2 it fills x + 1 and x + 2, so the outline
    // must begin at x + 3 and the pixel before it must still be the line.
    const int rim = 1 + p.groupLineWidth;
    EXPECT_EQ(image.pixel(x + rim, y + 24), p.groupOutline.rgb()) << theme;
    EXPECT_EQ(image.pixel(x + rim - 1, y + 24), p.groupLine.rgb()) << theme;
  }
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

// The width of the check box's square: from its first drawn column to the first empty one after it.
int indicatorWidth(QWidget* box) {
  const QImage shot = box->grab().toImage();
  // The top right corner lies outside the square and the text, so it gives the colour that counts
  // as empty.
  const QRgb background = shot.pixel(shot.width() - 1, 0);
  auto columnEmpty = [&](int x) {
    for (int y = 0; y < shot.height(); ++y)
      if (shot.pixel(x, y) != background) return false;
    return true;
  };
  int left = 0;
  while (left < shot.width() && columnEmpty(left)) ++left;
  // The square ends at the first empty column, which keeps the label's text out of the measure. A
  // box with nothing drawn gives 0.
  int right = left;
  while (right < shot.width() && !columnEmpty(right)) ++right;
  return right - left;
}

TEST_F(LooksTest, CheckBoxSquaresAndTheSizeFramesGrowWithTheZoom) {
  auto* options = form().findChild<QWidget*>(QStringLiteral("CheckBox1"));
  auto* size = form().findChild<QWidget*>(QStringLiteral("StaticText1"));
  const int square = indicatorWidth(options);
  // Guards the ratios below: a stray thin line taken for the square would make them meaningless.
  ASSERT_GT(square, 5);
  // At 100 % the sunken frame is one pixel: the second column is the inside's colour.
  QImage shot = size->grab().toImage();
  const int mid = shot.height() / 2;
  EXPECT_NE(shot.pixel(1, mid), shot.pixel(0, mid));
  for (const int zoom : {150, 200}) {
    SCOPED_TRACE(zoom);
    action(zoom == 150 ? "actionZoom150" : "actionZoom200")->trigger();
    const double ratio = double(indicatorWidth(options)) / square;
    // Widths are whole pixels and cannot follow the zoom exactly. A margin of 0.25 still tells 1.5
    // from an unscaled square.
    EXPECT_NEAR(ratio, zoom / 100.0, 0.25);
    shot = size->grab().toImage();
    EXPECT_EQ(shot.pixel(1, shot.height() / 2), shot.pixel(0, shot.height() / 2))
        << "a frame two pixels wide";
  }
}

TEST_F(LooksTest, DarkGroupWallsAreOneLineWithoutTheGridThroughThem) {
  action("actionTheme_dark")->trigger();
  const BoardPalette& p = form().renderer().palette();
  // If the two colours were equal, a grid line running through a wall could not be seen in the
  // pixels.
  ASSERT_NE(p.grid, p.groupLine);
  const Board& b = form().board();
  const QImage& image = form().paintBox().image();
  int walls = 0, plain = 0;
  for (int c = 1; c <= b.cellCount(); ++c) {
    if ((c - 1) % b.hCount == b.hCount - 1) continue;  // the right border
    int x, y;
    BoardRenderer::cellOrigin(b, std::uint8_t(c), x, y);
    // Cells are 48 pixels apart, so x + 48 is the column this cell shares with its right
    // neighbour. At a wall the pixels on both sides of it carry the group line too, which makes
    // one line three pixels wide.
    const QRgb shared = image.pixel(x + 48, y + 24);
    if (b.cells[c].lines & lnRight) {
      ++walls;
      EXPECT_EQ(shared, p.groupLine.rgb()) << "cell " << c;
      EXPECT_EQ(image.pixel(x + 47, y + 24), p.groupLine.rgb());
      EXPECT_EQ(image.pixel(x + 49, y + 24), p.groupLine.rgb());
    } else {
      ++plain;
      EXPECT_EQ(shared, p.grid.rgb()) << "cell " << c;
    }
  }
  // A board without walls, or with nothing but walls, would leave half of the checks above unused.
  EXPECT_GT(walls, 0);
  EXPECT_GT(plain, 0);
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

TEST_F(LooksTest, TheDarkThemeDarkensTheMenuBarAndTheStatusBar) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Dark comes first and classic after it, so the bars are also seen to turn light again.
  for (const char* theme : {"actionTheme_dark", "actionTheme_classic"}) {
    action(theme)->trigger();
    for (QWidget* bar :
         {static_cast<QWidget*>(window->menuBar()), static_cast<QWidget*>(window->statusBar())}) {
      // The empty end of the bar, right of its menus and texts; the new palette may reach the bar a few
      // events after the command, so the picture is taken again until it shows (or a second passed).
      const bool dark = std::string(theme) == "actionTheme_dark";
      int lightness = 0;
      // Twenty rounds of 50 ms make up the second. When the colour does not come, the last
      // lightness measured is what the checks below report.
      for (int wait = 0; wait < 20; ++wait) {
        const QImage shot = bar->grab().toImage();
        lightness = QColor(shot.pixel(shot.width() - 3, shot.height() / 2)).lightness();
        if (dark ? lightness < 100 : lightness > 150) break;
        QTest::qWait(50);
      }
      if (dark) {
        EXPECT_LT(lightness, 100) << bar->objectName().toStdString();
      } else {
        EXPECT_GT(lightness, 150) << bar->objectName().toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

TEST_F(LooksTest, ColourBlindMarksAreNamedTrulyInTheStatusBar) {
  // The line names the options red, which is no longer true once the safe palette draws them in
  // another colour.
  const std::string line = "blok optie killer:...klik HINT of <enter> om rode opties te verwijderen";
  form().game().showMsg(line);
  EXPECT_FALSE(window->statusText().contains(QStringLiteral("oranje"))) << "red is red in the classic look";
  action("actionColourBlindSafe")->trigger();
  // Emptied first, so that showing the same line again is a change and the status bar's text is
  // made anew under the new looks.
  form().game().showMsg("");
  form().game().showMsg(line);
  // The game's own message stays as it was given; the window puts the other wording in the status
  // bar alone.
  EXPECT_EQ(form().game().message(), line) << "the line keeps its words";
  EXPECT_EQ(window->statusText(), QStringLiteral("De rode opties staan hier in oranje gestippelde kaders"));
}

}  // namespace
}  // namespace murvel::test

// The main window's start, layout, modes and commands, driven through its real widgets.
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>

#include "files/puzzle_file.h"
#include "main_window_fixture.h"
#include "windows/board/canvas.h"

using namespace murvel;
using namespace murvel::test;

namespace {

// Looks for an exact match, so one pixel of the pure colour is enough and blended edge pixels do
// not count.
bool hasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return true;
  return false;
}

// Options are drawn in this grey, so a count of 0 on the board image means that none are shown.
int greyPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == kGreyPx) ++n;
  return n;
}

}  // namespace

// The start is a 9 x 9 board, so 41 is its middle cell, without any border line, and 81 the corner
// with the right and bottom border.
TEST_F(MainWindowTest, StartsInLineDrawingWithAnEmptyCaptionAndNoSelection) {
  EXPECT_EQ(f().size(), QSize(912, 846));
  EXPECT_EQ(f().windowTitle(), QString());
  EXPECT_EQ(f().message(), QStringLiteral("teken lijnen"));
  EXPECT_EQ(st().mode, mdLines);
  EXPECT_TRUE(pressed("gridBtn"));
  EXPECT_FALSE(pressed("digitBtn"));
  for (const char* name : {"hplusBtn", "hminBtn", "vplusBtn", "vminBtn"})
    EXPECT_TRUE(control(name)->isEnabled());
  EXPECT_EQ(st().selCell, 0);
  EXPECT_EQ(control<QLabel>("StaticText1")->text(), QStringLiteral("9"));
  EXPECT_EQ(control<QLabel>("StaticText2")->text(), QStringLiteral("9"));
  // Border lines only, every cell empty.
  EXPECT_EQ(board().cells[1].lines, lnLeft | lnTop);
  EXPECT_EQ(board().cells[41].lines, 0);
  EXPECT_EQ(board().cells[81].lines, lnRight | lnBottom);
  EXPECT_EQ(pixel(1, 24), kBlackPx) << "the border is on the board image from the start";
}

// Pins down position, tooltip, caption, font and colour of each listed control, so a moved or
// renamed widget fails under its own name.
TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  struct Row {
    const char* name;
    int left, top, width, height;
    const char* caption;
    const char* hint;
    int font;  // character height, 0 = not a text control
    bool bold;
    QRgb colour;  // 0 = not checked
  };
  const Row rows[] = {
      {"openBtn", 32, 8, 81, 28, "open", "", 19, false, 0xFF0000FF},
      {"storeBtn", 120, 8, 73, 28, "save", "save game on disc", 19, false, 0xFF0000FF},
      {"helpBtn", 200, 8, 73, 28, "help", "open help file", 19, false, 0xFFFF00FF},
      {"Image1", 336, 8, 79, 19, "", "naar website", 0, false, 0},
      {"Label5", 432, 8, 34, 16, "V3.02", "", 13, false, 0},
      {"gridBtn", 528, 8, 73, 28, "rooster", "draw new grid", 19, false, 0xFF800000},
      {"digitBtn", 608, 8, 65, 28, "cijfers", "add new digits", 19, false, 0xFF800000},
      {"playBtn", 680, 8, 65, 28, "zoek..", "play game", 19, false, 0xFF000000},
      {"printerBtn", 768, 8, 43, 37, "", "printen", 0, false, 0},
      {"patviewImage", 824, 12, 32, 32, "", "bekijk groepspatronen", 0, false, 0},
      {"Label1", 768, 80, 18, 16, "hor", "", 13, false, 0},
      {"Label2", 840, 80, 20, 16, "vert", "", 13, false, 0},
      {"hminBtn", 808, 96, 23, 22, "-", "", 27, true, 0},
      {"hplusBtn", 808, 120, 23, 22, "+", "", 27, true, 0},
      {"vminBtn", 880, 96, 23, 22, "-", "", 27, true, 0},
      {"vplusBtn", 880, 120, 23, 22, "+", "", 27, true, 0},
      {"StaticText1", 768, 104, 41, 25, "9", "", 19, true, 0},
      {"StaticText2", 840, 104, 41, 25, "9", "", 19, true, 0},
      {"CheckBox1", 768, 160, 65, 17, "opties", "show field options", 16, false, 0},
      {"warningbox", 768, 184, 73, 17, "fouten", "show warnings", 16, false, 0},
      {"clearBtn", 768, 216, 73, 28, "clear", "", 19, false, 0xFFFF0000},
      {"optresetBtn", 768, 256, 75, 28, "reset opts.", "reset options in fields", 13, false, 0xFF808000},
      {"lampBtn", 768, 296, 36, 54, "", "aanwijzing", 0, false, 0},
      {"Label3", 816, 320, 24, 16, "help", "", 13, false, 0},
      {"Label4", 792, 368, 81, 16, "backtracking", "", 13, true, 0xFF008080},
      {"btStoreBtn", 768, 392, 65, 28, "STORE", "", 13, true, 0xFF008080},
      {"btReloadBtn", 840, 392, 65, 28, "RELOAD", "", 13, true, 0xFF008080},
      {"msglabel", 32, 808, 721, 25, "teken lijnen", "", 16, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    QWidget* w = control(r.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(r.left, r.top, r.width, r.height));
    EXPECT_EQ(w->toolTip(), QString::fromLatin1(r.hint));
    // Check boxes are buttons too and take this branch. Labels are compared by text only when the
    // row gives a font; those with font 0 are pictures.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(b->text(), QString::fromLatin1(r.caption));
      EXPECT_FALSE(b->focusPolicy() & Qt::ClickFocus) << "a click must leave the keys with the window";
    } else if (auto* l = qobject_cast<QLabel*>(w); l && r.font != 0) {
      EXPECT_EQ(l->text(), QString::fromLatin1(r.caption));
    }
    // The row holds a character cell height, which differs from the font's pixel size, so it is
    // converted before comparing.
    if (r.font != 0) {
      EXPECT_EQ(w->font().pixelSize(), pixelSizeForCellHeight(r.font));
      EXPECT_EQ(w->font().bold(), r.bold);
    } else {
      EXPECT_FALSE(control<QLabel>(r.name)->pixmap().isNull()) << "a picture";
    }
    // 0 can stand for "not checked" because an opaque colour has alpha 0xFF: even black is
    // 0xFF000000, as in the row of playBtn, and is still checked.
    if (r.colour != 0) {
      EXPECT_TRUE(hasPixel(w->grab().toImage(), r.colour)) << "caption colour";
    }
  }
  EXPECT_TRUE(control<QAbstractButton>("gridBtn")->isCheckable());
}

TEST_F(MainWindowTest, CaptionsTakeThePaletteGreyOnlyWhileTheirControlIsDisabled) {
  // The size buttons are off outside line drawing; their black caption must not stay black.
  QWidget* plus = control("hplusBtn");
  // The grey is read from the control's own palette, so the test holds under any style or colour
  // scheme.
  const QRgb grey = plus->palette().color(QPalette::Disabled, QPalette::ButtonText).rgb();
  // If this grey were black, the checks for a caption without black could not tell the two states
  // apart.
  ASSERT_NE(grey, kBlackPx);
  EXPECT_TRUE(hasPixel(plus->grab().toImage(), kBlackPx));
  drawBlocks();
  click("digitBtn");
  ASSERT_FALSE(plus->isEnabled());
  const QImage off = plus->grab().toImage();
  EXPECT_FALSE(hasPixel(off, kBlackPx));
  EXPECT_TRUE(hasPixel(off, grey));
  // Going back to line drawing enables the button again, and the black caption must return with
  // it.
  click("gridBtn");
  EXPECT_TRUE(hasPixel(plus->grab().toImage(), kBlackPx));
}

// The frame is one pixel wide and lies just outside the control. For lampBtn at (768, 296), 36 x
// 54, its corners are (767, 295) and (804, 350), while (766, 294) must not be black.
TEST_F(MainWindowTest, WindowPaintFramesTheLampTheBoardAndThePrinter) {
  const QImage window = f().grab().toImage();
  for (const char* name : {"lampBtn", "PaintBox1", "printerBtn"}) {
    SCOPED_TRACE(name);
    const QRect g = control(name)->geometry();
    EXPECT_EQ(window.pixel(g.left() - 1, g.top() - 1), kBlackPx);
    EXPECT_EQ(window.pixel(g.left() + g.width(), g.top() + g.height()), kBlackPx);
    EXPECT_EQ(window.pixel(g.left() + g.width() / 2, g.top() - 1), kBlackPx);
    EXPECT_NE(window.pixel(g.left() - 2, g.top() - 2), kBlackPx);
  }
}

// From line drawing "zoek.." goes one step only, to mdDigits with cell 1 selected; a second click
// would be needed for solving. The options box is ticked beforehand, so missing grey comes from
// the missing repaint and not from the setting.
TEST_F(MainWindowTest, PlayInLineDrawingGoesOnlyToDigitsAndDrawsNoOptions) {
  drawBlocks();
  click("CheckBox1");
  click("playBtn");
  EXPECT_EQ(st().mode, mdDigits);
  EXPECT_TRUE(pressed("digitBtn"));
  EXPECT_EQ(f().message(), QStringLiteral("cijfers toevoegen"));
  EXPECT_EQ(st().selCell, 1);
  EXPECT_EQ(greyPixels(image()), 0) << "no repaint after forming the groups by zoek..";
  for (const char* name : {"hplusBtn", "vminBtn"}) EXPECT_FALSE(control(name)->isEnabled());

  // "cijfers" in the same situation repaints, so the options show.
  click("gridBtn");
  click("digitBtn");
  EXPECT_EQ(st().mode, mdDigits);
  EXPECT_GT(greyPixels(image()), 0);
}

// Clicking the button of the current mode must not enter that mode afresh, which could lose
// digits. A digit is therefore set before each repeated click and must still be there after it.
TEST_F(MainWindowTest, CommandsThatChangeNothingInTheirMode) {
  drawBlocks();
  click("digitBtn");
  f().enterGiven(1, 1);
  click("digitBtn");
  EXPECT_EQ(st().mode, mdDigits);
  EXPECT_EQ(board().cells[1].digit, 1);
  click("playBtn");
  ASSERT_EQ(st().mode, mdSearch);
  f().enterDigit(2, 2);
  click("playBtn");
  EXPECT_EQ(st().mode, mdSearch);
  EXPECT_TRUE(pressed("playBtn"));
  EXPECT_EQ(board().cells[2].digit, 2);
  f().modeCommand(4);
  EXPECT_EQ(st().mode, mdSearch);
}

TEST_F(MainWindowTest, GroupsThatCannotBeFormedKeepLineDrawing) {
  // The border alone makes one group of 81 cells.
  click("digitBtn");
  // A group may have at most 5 cells, so forming groups fails and the window falls back to line
  // drawing with gridBtn pressed again.
  EXPECT_EQ(st().mode, mdLines);
  EXPECT_TRUE(pressed("gridBtn"));
  EXPECT_EQ(f().message(), QStringLiteral("fout: groep > 5"));
  EXPECT_EQ(st().marksShown, 1);
  // The ring covers the whole offending group: the last cell carries the mark, and the pixel check
  // below finds the ring in the first.
  EXPECT_EQ(board().cells[81].mark, 1);
  EXPECT_EQ(pixel(5, 24), kRedPx);

  // A board walled into 225 single cells: too many groups, no ring.
  for (int i = 0; i < 6; ++i) click("hplusBtn");
  // 9 + 6 = 15 in each direction gives the 225 cells that the loop below walls in.
  for (int i = 0; i < 6; ++i) click("vplusBtn");
  // 0x0F sets all four edges, so each cell becomes a group of its own.
  for (int c = 1; c <= 225; ++c) board().cells[c].lines = 0x0F;
  click("playBtn");
  EXPECT_EQ(st().mode, mdLines);
  EXPECT_TRUE(pressed("gridBtn"));
  EXPECT_EQ(f().message(), QStringLiteral("fout: teveel groepen"));
  // The rings of the first failure must be gone too, since this error names no group to ring.
  EXPECT_EQ(st().marksShown, 0);
}

// The check runs before solving starts, so a refused "zoek.." leaves mdDigits and its button in
// place and rings the cell at fault.
TEST_F(MainWindowTest, InconsistentDigitsKeepTheDigitsMode) {
  drawBlocks();
  click("digitBtn");
  // A cell without options makes the board inconsistent.
  board().cells[1].options = 0;
  click("playBtn");
  EXPECT_EQ(st().mode, mdDigits);
  EXPECT_TRUE(pressed("digitBtn"));
  EXPECT_EQ(f().message(), QStringLiteral("geen opties in veld "));
  EXPECT_EQ(board().cells[1].mark, 1);
}

TEST_F(MainWindowTest, ClearWithRingsOnlyRemovesTheRingsAndEntersTheModeAfresh) {
  struct Case {
    Mode mode;
    const char* message;
  };
  for (const Case& c : {Case{mdLines, "teken lijnen"}, Case{mdDigits, "cijfers toevoegen"},
                        Case{mdSearch, "zoek oplossing.."}}) {
    // Each mode gets a new window, so counters and rings of the previous round cannot help the
    // checks pass.
    SetUp();
    SCOPED_TRACE(int(c.mode));
    if (c.mode == mdLines) {
      drawBlocks();
    } else {
      blocksInSearch({6, 7});
      // blocksInSearch ends in mdSearch, so the digits case goes one mode back from there.
      if (c.mode == mdDigits) click("digitBtn");
    }
    // Levels and hint count are set by hand to nonzero values, so the zeros checked later must
    // come from the clear.
    board().levelCount = 2;
    f().hintState().hintCount = 7;
    f().ringCell(6);
    // Cell 6 of the 4-wide board starts at (48, 48), and 5 pixels in, halfway down, is the left
    // end of its ring. The same pixel must be white after the clear.
    ASSERT_EQ(pixel(48 + 5, 48 + 24), kRedPx);
    // Moves the selection away from cell 1, so finding it there again shows that the mode was
    // entered afresh.
    if (c.mode == mdDigits) f().selectCell(9);
    const std::uint8_t lines = board().cells[2].lines;
    click("clearBtn");
    EXPECT_EQ(st().mode, c.mode);
    EXPECT_EQ(f().message(), QString::fromLatin1(c.message));
    EXPECT_EQ(board().cells[6].mark, 0);
    EXPECT_EQ(pixel(48 + 5, 48 + 24), kWhitePx) << "ring gone";
    EXPECT_EQ(st().marksShown, 0);
    EXPECT_EQ(board().levelCount, 0) << "every clear drops the backup levels";
    EXPECT_EQ(board().cells[2].lines, lines) << "lines stay";
    if (c.mode != mdLines) {
      EXPECT_EQ(board().cells[1].digit, 1) << "digits stay";
    }
    if (c.mode == mdDigits) {
      EXPECT_EQ(st().selCell, 1);
    }
    if (c.mode == mdSearch) {
      EXPECT_EQ(f().hintState().hintCount, 0);
    }
  }
}

// Without rings a clear removes contents, and what goes depends on the mode: drawn lines, all
// digits, or the solving digits only.
TEST_F(MainWindowTest, ClearWithoutRingsByMode) {
  // Line drawing: every drawn line goes, the border stays.
  drawBlocks();
  click("clearBtn");
  EXPECT_EQ(st().mode, mdLines);
  // Cell 2 lies on the top row, so its border bit is all that remains; cell 6 lies inside and
  // keeps nothing.
  EXPECT_EQ(board().cells[2].lines, lnTop);
  EXPECT_EQ(board().cells[6].lines, 0);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("murvelmate"));
  EXPECT_EQ(f().message(), QString());
  EXPECT_EQ(pixel(95, 24), kWhitePx) << "the line pixel of cell 2 is gone";

  // Digits: given and solving digits go.
  SetUp();
  blocksInSearch({6, 7});
  f().enterDigit(6, 4);
  click("digitBtn");
  EXPECT_EQ(board().cells[6].digit, 0) << "cijfers from mdSearch removes solving digits";
  EXPECT_EQ(board().cells[1].status, csGiven);
  click("clearBtn");
  EXPECT_EQ(board().cells[1].digit, 0);
  // 0x1E is bits 1 to 4: a group of four cells allows the digits 1 to 4, and with no digits left
  // none is excluded.
  EXPECT_EQ(board().cells[1].options, 0x1E);
  EXPECT_EQ(f().windowTitle(), QStringLiteral("murvelmate"));

  // Solved: solving digits go, back to mdSearch.
  SetUp();
  blocksInSearch({6, 7});
  f().enterDigit(6, 4);
  // Cells 6 and 7 were the only open ones, so this second digit completes the puzzle and the mode
  // changes by itself.
  f().enterDigit(7, 3);
  ASSERT_EQ(st().mode, mdSolved);
  f().hintState().hintKind = hkSingleOption;
  click("clearBtn");
  EXPECT_EQ(st().mode, mdSearch);
  EXPECT_TRUE(pressed("playBtn"));
  EXPECT_EQ(board().cells[6].digit, 0);
  // The removed 3 is the one digit that fits cell 7 again, as bit 1 << 3 = 8; given digits such as
  // cell 1 stay.
  EXPECT_EQ(board().cells[7].options, 1 << 3);
  EXPECT_EQ(board().cells[1].digit, 1);
  EXPECT_EQ(f().hintState().hintKind, hkNone);
}

// Back in line drawing the groups may be redrawn, so digits, group numbers and backup levels that
// depend on them go, while the lines themselves stay.
TEST_F(MainWindowTest, GridKeepsTheLinesAndRemovesDigitsGroupsAndLevels) {
  blocksInSearch({6, 7});
  f().enterDigit(6, 4);
  board().levelCount = 1;
  const std::uint8_t lines = board().cells[2].lines;
  click("gridBtn");
  EXPECT_EQ(st().mode, mdLines);
  EXPECT_EQ(st().selCell, 0);
  EXPECT_EQ(board().cells[2].lines, lines);
  // Cells 1 and 16 hold digits of the puzzle and cell 6 a solving digit, so both sorts must be
  // gone.
  for (int c : {1, 6, 16}) {
    EXPECT_EQ(board().cells[c].digit, 0);
    EXPECT_EQ(board().cells[c].group, 0);
  }
  EXPECT_EQ(board().levelCount, 0);
  EXPECT_EQ(countInCell(kMaroonPx, 1), 0) << "repainted";
}

// The text depends on how the puzzle was solved: with no hint used it congratulates, otherwise it
// gives the number of hints.
TEST_F(MainWindowTest, SolvedMessageWithAndWithoutHints) {
  // By typing: the congratulation.
  blocksInSearch({16});
  f().selectCell(16);
  type("4");
  EXPECT_EQ(st().mode, mdSolved);
  EXPECT_EQ(f().message(), QStringLiteral("Puzzel is opgelost. gefeliciteerd !"));

  // By hints: each press carries out the last hint and counts the next; the count is reported.
  struct Case {
    std::initializer_list<int> open;
    int presses;
    const char* message;
  };
  // The presses are one more than the hints: with cell 16 open, the first press shows the hint and
  // the second carries it out, which solves the puzzle.
  const Case cases[] = {{{16}, 2, "Puzzel is opgelost.  (1 hints)"},
                        {{6, 11, 16}, 4, "Puzzel is opgelost.  (3 hints)"}};
  for (const Case& c : cases) {
    SetUp();
    blocksInSearch(c.open);
    click("lampBtn");
    EXPECT_TRUE(f().message().startsWith(QStringLiteral("cel met 1 optie: "))) << f().message().toStdString();
    // Starts at 1 because the lamp click above was already the first press; Enter then continues
    // the same series of hints.
    for (int i = 1; i < c.presses; ++i) key(Qt::Key_Return);
    EXPECT_EQ(st().mode, mdSolved);
    EXPECT_EQ(f().message(), QString::fromLatin1(c.message));
    for (int cell : c.open) EXPECT_EQ(board().cells[cell].status, csEntered);
  }
}

// The options of cell 6 are emptied by hand each time. In mdSearch the button computes them again,
// giving 4 back, and removes the ring; in mdDigits it leaves them at 0.
TEST_F(MainWindowTest, ResetOptionsBringsBackStruckOptionsOnlyWhileSolving) {
  blocksInSearch({6, 7, 10, 11});
  board().cells[6].options = 0;
  f().ringCell(6);
  click("optresetBtn");
  EXPECT_EQ(board().cells[6].options, 1 << 4);
  EXPECT_EQ(st().marksShown, 0);
  click("digitBtn");
  board().cells[6].options = 0;
  click("optresetBtn");
  EXPECT_EQ(board().cells[6].options, 0) << "only in mdSearch";
}

TEST_F(MainWindowTest, OptionsBoxRepaintsOutsideLineDrawing) {
  drawBlocks();
  click("CheckBox1");
  EXPECT_EQ(greyPixels(image()), 0) << "no options in mdLines";
  click("digitBtn");
  EXPECT_GT(greyPixels(image()), 0);
  click("CheckBox1");
  EXPECT_EQ(greyPixels(image()), 0);
}

TEST_F(MainWindowTest, HelpAndLogoOpenTheirPages) {
  click("helpBtn");
  // Has to stop the test on failure, since the next lines index the list.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].isLocalFile()) << opened[0].toString().toStdString();
  EXPECT_TRUE(QFileInfo(opened[0].toLocalFile()).isFile()) << "the help page ships with the program";
  EXPECT_EQ(QFileInfo(opened[0].toLocalFile()).fileName(), QStringLiteral("help.html"));
  click("Image1");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], homePageUrl());
  // No placeholder address: unless one is configured at build time, the logo opens the program's own page.
  EXPECT_FALSE(opened[1].toString().contains(QStringLiteral("example")))
      << opened[1].toString().toStdString();
  EXPECT_TRUE(opened[1].isValid() && !opened[1].isEmpty());
}

TEST_F(MainWindowTest, KeysReachTheWindowWhateverHasTheFocus) {
  drawBlocks();
  click("digitBtn");
  auto* box = control<QCheckBox>("warningbox");
  box->setFocus();
  ASSERT_EQ(f().focusWidget(), box);
  // Space would normally tick the focused box. Here it must move the selection from 1 to 2 and
  // leave the box unticked.
  key(Qt::Key_Space, box);
  EXPECT_EQ(st().selCell, 2);
  EXPECT_EQ(f().focusWidget(), nullptr) << "the key handler takes the focus from the controls";
  EXPECT_EQ(box->checkState(), Qt::Unchecked) << "the box itself saw nothing";
  // Digits sent to the box must reach the board in the same way as Space did.
  QTest::keyClicks(box, QStringLiteral("2"));
  EXPECT_EQ(board().cells[2].digit, 2);
}

TEST_F(MainWindowTest, CommandLineFileOpensAtStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  blocksInSearch({6, 7});
  // The name has neither an extension nor a known prefix: a file given at the start opens whatever
  // it is called.
  const QString path = dir.filePath(QStringLiteral("any name"));
  ASSERT_EQ(f().savePuzzleToPath(path), svSaved);
  EXPECT_EQ(f().message(), QStringLiteral("puzzle opgeslagen"));

  // A second window, independent of the fixture's, so all it shows comes from the file.
  TForm1 other;
  other.FormCreate({path});
  // The title has no space after the colon here, unlike the one set by openPuzzleFromPath.
  EXPECT_EQ(other.windowTitle(), QStringLiteral("murvelmate:any name"));
  EXPECT_EQ(other.mode(), mdSearch);
  EXPECT_EQ(other.message(), QStringLiteral("zoek oplossing.."));
  EXPECT_EQ(other.board().hCount, 4);
  EXPECT_EQ(other.paintBox().geometry(), boardPlacement(4, 4));
  EXPECT_EQ(other.board().cells[1].digit, 1);
  EXPECT_EQ(other.board().groupCount, 4) << "group tables rebuilt";

  TForm1 missing;
  missing.FormCreate({dir.filePath(QStringLiteral("nothing here"))});
  // An absent file reports a read error here, not "file niet gevonden", and the window keeps its 9
  // x 9 start.
  EXPECT_EQ(missing.message(), QStringLiteral("leesfout"));
  EXPECT_EQ(missing.board().hCount, 9);
  EXPECT_EQ(missing.windowTitle(), QString());

  TForm1 two;
  two.FormCreate({path, path});
  EXPECT_EQ(two.mode(), mdLines) << "two arguments open nothing";
}

TEST(MainWindowWindows, ViewerAndPrintWindowOpenModallyFromTheirPictures) {
  murvel::TForm1 form;
  form.FormCreate({});
  // The viewer opens 100 pixels right of and below the window, so 200 + 100 and 150 + 100 give the
  // 300,250 expected later.
  form.move(200, 150);
  // Close each modal window as soon as it shows, and note what it showed.
  QString viewerState;
  // Must be queued before the click: the click does not return while the modal window is open, so
  // only a timer running in that window's event loop can inspect and close it.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    viewerState = w->windowTitle() + QStringLiteral(" at %1,%2").arg(w->x()).arg(w->y());
    // Closing ends the modal loop and lets patviewImageClick return; without it the test would
    // hang here.
    w->close();
  });
  form.patviewImageClick();
  EXPECT_EQ(viewerState, QStringLiteral("murvel scan pattern viewer at 300,250"));

  QString printTitle;
  // Capturing by reference works because printTitle outlives the blocking call below, during which
  // the timer fires.
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    printTitle = w->windowTitle();
    w->close();
  });
  form.printerBtnClick();
  EXPECT_EQ(printTitle, QStringLiteral("print "));
}

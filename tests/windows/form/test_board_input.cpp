// Board input: line editing, selection, hover and option picking with the mouse, and the keys.
#include <array>

#include "main_window_fixture.h"

using namespace murvel;
using namespace murvel::test;

namespace {

using Lines = std::array<std::uint8_t, kMaxCells + 1>;

// Copies the line bits of every cell up to kMaxCells, including those beyond the current board, so
// comparing two results catches a stray write anywhere. Element 0 stays 0 because cells count from
// 1.
Lines linesOf(const Board& b) {
  Lines lines{};
  for (int c = 1; c <= kMaxCells; ++c) lines[c] = b.cells[c].lines;
  return lines;
}

}  // namespace

// Each drag starts at the centre and ends at an offset around cell 41; the table pairs the last
// offset inside a zone with the first one outside. The zones differ: the right edge takes ym 13 to
// 31, the left edge ym 13 to 35.
TEST_F(MainWindowTest, LineEditZonesOfACell) {
  // Cell 41 of the 9 x 9 board: origin (192, 192), neighbours 40, 42, 32 and 50.
  struct Change {
    int cell;
    std::uint8_t bit;
  };
  struct Case {
    int xm, ym;
    std::vector<Change> changes;
  };
  // An edge belongs to two cells, so each list names both: the right edge of 41 is the left edge
  // of 42, and with 9 columns the cell above is 41 - 9 = 32 and the one below 41 + 9 = 50.
  const std::vector<Change> right = {{41, lnRight}, {42, lnLeft}};
  const std::vector<Change> left = {{41, lnLeft}, {40, lnRight}};
  const std::vector<Change> top = {{41, lnTop}, {32, lnBottom}};
  const std::vector<Change> bottom = {{41, lnBottom}, {50, lnTop}};
  const Case cases[] = {
      {41, 13, right},  {41, 31, right}, {47, 20, right}, {41, 12, {}}, {41, 32, {}}, {40, 20, {}},
      {0, 13, left},    {7, 35, left},   {7, 12, {}},     {7, 36, {}},  {8, 20, {}},  {20, 7, top},
      {13, 0, top},     {35, 7, top},    {12, 7, {}},     {36, 7, {}},  {20, 8, {}},  {35, 41, bottom},
      {13, 47, bottom}, {36, 41, {}},    {24, 24, {}},    {3, 3, {}},   {44, 44, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "xm " << c.xm << " ym " << c.ym);
    // Must come before the snapshot: the lines of the previous case go, and expected then starts
    // from the bare border.
    resetLines(board());
    Lines expected = linesOf(board());
    for (const Change& ch : c.changes) expected[ch.cell] |= ch.bit;
    drag(192 + 24, 192 + 24, 192 + c.xm, 192 + c.ym);
    EXPECT_EQ(linesOf(board()), expected);
    EXPECT_EQ(st().lineAction, 0) << "released";
  }
}

// The left button draws and the right button erases; either way both cells that share the edge
// change, whichever of them the mouse is in.
TEST_F(MainWindowTest, DraggingDrawsAndErasesOnBothCellsAndShowsTheLine) {
  // Press on the right edge of cell 1 without moving: nothing.
  press(41, 24);
  // The press alone sets the action. Drawing needs a move, so cell 1 still has just its border
  // bits after the release.
  EXPECT_EQ(st().lineAction, 1);
  release(41, 24);
  EXPECT_EQ(board().cells[1].lines, lnLeft | lnTop);

  drag(24, 24, 44, 24);
  EXPECT_EQ(board().cells[1].lines, lnLeft | lnTop | lnRight);
  EXPECT_EQ(board().cells[2].lines, lnTop | lnLeft);
  // The grid line runs at x 48; a drawn line also blackens 47 and 49 beside it, which makes it
  // three pixels wide.
  EXPECT_EQ(pixel(47, 30), kBlackPx);
  EXPECT_EQ(pixel(49, 30), kBlackPx);

  press(24, 24, Qt::RightButton);
  EXPECT_EQ(st().lineAction, 2);
  // 52 - 48 = 4 lies in the left zone of cell 2, so the line drawn from cell 1 is erased from its
  // neighbour's side.
  move(52, 24);  // the left edge of cell 2
  release(52, 24, Qt::RightButton);
  EXPECT_EQ(board().cells[1].lines, lnLeft | lnTop);
  EXPECT_EQ(board().cells[2].lines, lnTop);
  EXPECT_EQ(pixel(47, 30), kWhitePx);
  EXPECT_EQ(pixel(49, 30), kWhitePx);
  EXPECT_EQ(pixel(48, 30), kBlackPx) << "the grid line stays";
}

// Sweeps the held mouse along the four sides, from 3 pixels outside the box to 12 inside. The
// zones of the crossing edges begin at offset 13, so even the left button must add no inner line.
// At the far side 432 - 12 = 420 is offset 36 in the last row, just past their end at 35.
TEST_F(MainWindowTest, TheBorderCannotBeErasedOrExtendedWithTheMouse) {
  const Lines border = linesOf(board());
  const int w = box().width();
  const int h = box().height();
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
    press(216, 216, button);
    for (int across : {-3, 0, 4, 7, 9, 12}) {
      for (int along = -5; along < w + 5; ++along) {
        move(along, across);
        move(along, h - 1 - across);
        move(across, along);
        move(w - 1 - across, along);
      }
    }
    release(216, 216, button);
    EXPECT_EQ(linesOf(board()), border);
  }
}

// A cell answers only for offsets 6 to 42 of its 48 pixels: x 54 is 54 - 48 = 6 and gives cell 2,
// while 43 gives 0. Positions past the last column give 0 too, even 438, which would be offset 6
// of a tenth column.
TEST_F(MainWindowTest, CellAtKeepsAMarginAlongTheEdges) {
  struct Case {
    int x, y, cell;
  };
  const Case cases[] = {
      {6, 6, 1},   {5, 6, 0},   {6, 5, 0},    {42, 42, 1},  {43, 42, 0}, {42, 43, 0},  {54, 6, 2},
      {6, 54, 10}, {390, 6, 9}, {432, 24, 0}, {24, 432, 0}, {-1, 10, 0}, {10, -40, 0}, {438, 24, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(f().cellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
}

// The selecting square runs from offset 16 to 32 on both axes, ends included; 15 and 33 leave the
// selection alone.
TEST_F(MainWindowTest, OnlyAClickInTheCentreSelects) {
  drawBlocks();
  click("digitBtn");
  ASSERT_EQ(st().selCell, 1);
  struct Case {
    int xm, ym;
    bool selects;
  };
  const Case cases[] = {{16, 32, true},  {32, 16, true},  {24, 24, true}, {15, 24, false},
                        {24, 33, false}, {33, 24, false}, {24, 15, false}};
  for (const Case& c : cases) {
    // Puts the selection back on cell 1, so a click that selects nothing can be told from one that
    // selects 11.
    f().selectCell(1);
    clickBoard(originX(board(), 11) + c.xm, originY(board(), 11) + c.ym);
    EXPECT_EQ(st().selCell, c.selects ? 11 : 1) << c.xm << "," << c.ym;
  }
}

// A press 9 pixels from a side of the box still clears the pending hint but goes no further, so
// the selection stays on cell 1.
TEST_F(MainWindowTest, APressOutsideTheMarginsOnlyDropsThePendingHint) {
  drawBlocks();
  click("digitBtn");
  const int w = box().width();
  const int h = box().height();
  for (QPoint p : {QPoint(9, 24), QPoint(24, 9), QPoint(w - 9, 24), QPoint(24, h - 9)}) {
    // Set again for each point, because the click before has cleared it.
    f().hintState().hintKind = hkSingleOption;
    clickBoard(p.x(), p.y());
    EXPECT_EQ(f().hintState().hintKind, hkNone);
    EXPECT_EQ(st().selCell, 1) << p.x() << "," << p.y();
  }
  // Even in mdLines no line drawing starts there.
  click("gridBtn");
  press(5, 24);
  EXPECT_EQ(st().lineAction, 0);
  release(5, 24);
}

// Cell 6 is hovered while cell 16 is selected, so the pick at the end shows that the option's own
// cell counts and not the selection.
TEST_F(MainWindowTest, HoverFrameFollowsTheOptionUnderTheMouseAndAClickPlacesIt) {
  drawBlocks();
  click("CheckBox1");
  click("digitBtn");
  f().selectCell(16);
  const int x = originX(board(), 6);
  const int y = originY(board(), 6);

  // Both start at 9, so the 0 below proves that optionAt writes the cell even on a miss.
  std::uint8_t cell = 9, digit = 9;
  f().optionAt(x + 31, y + 12, cell, digit);
  EXPECT_EQ(cell, 0) << "the hit rectangle's edges are outside it";
  f().optionAt(x + 32, y + 12, cell, digit);
  EXPECT_EQ(cell, 6);
  EXPECT_EQ(digit, 2);

  move(x + 36, y + 12);
  EXPECT_EQ(st().hoverCell, 6);
  EXPECT_EQ(st().hoverDigit, 2);
  // The frame of option 2 covers x + 31 to x + 41; x + 42 is the first white column beyond it.
  EXPECT_EQ(pixel(x + 31, y + 5), kBluePx);
  EXPECT_EQ(pixel(x + 41, y + 20), kBluePx);
  EXPECT_EQ(pixel(x + 42, y + 20), kWhitePx);

  move(x + 24, y + 24);
  EXPECT_EQ(st().hoverDigit, 3);
  EXPECT_EQ(pixel(x + 31, y + 5), kWhitePx) << "the old frame is gone";
  EXPECT_EQ(pixel(x + 19, y + 16), kBluePx);

  move(2, 2);
  EXPECT_EQ(st().hoverCell, 0);
  EXPECT_EQ(countInCell(kBluePx, 6), 0);

  // Picking: the option goes into its own cell and the selection stays.
  move(x + 36, y + 12);
  clickBoard(x + 36, y + 12);
  EXPECT_EQ(board().cells[6].digit, 2);
  // In mdDigits a picked option becomes a digit of the puzzle, hence csGiven.
  EXPECT_EQ(board().cells[6].status, csGiven);
  EXPECT_EQ(st().selCell, 16);
  EXPECT_EQ(st().hoverCell, 0);
}

// Unticking the box brings no mouse move over the board, so the hover may still name option 2 of
// cell 6. The next click must go by its own position and select cell 11.
TEST_F(MainWindowTest, AHoverLeftBehindIsNotPlacedOnceTheOptionsAreHidden) {
  drawBlocks();
  click("CheckBox1");
  click("digitBtn");
  const int x = originX(board(), 6);
  const int y = originY(board(), 6);
  move(x + 36, y + 12);
  ASSERT_EQ(st().hoverCell, 6);
  click("CheckBox1");
  clickBoard(originX(board(), 11) + 24, originY(board(), 11) + 24);
  EXPECT_EQ(board().cells[6].digit, 0);
  EXPECT_EQ(st().selCell, 11);
}

// Cell 6 has one option, 4, stored as bit 1 << 4 = 16. Striking it leaves the cell with none,
// which is reported by a message and a ring while warningbox is ticked.
TEST_F(MainWindowTest, RightClickStrikesAnOptionEvenTheLast) {
  blocksInSearch({6, 7});
  click("CheckBox1");
  click("warningbox");
  const int x = originX(board(), 6);
  const int y = originY(board(), 6);
  ASSERT_EQ(board().cells[6].options, 1 << 4);
  move(x + 9, y + 36);
  ASSERT_EQ(st().hoverDigit, 4);
  clickBoard(x + 9, y + 36, Qt::RightButton);
  EXPECT_EQ(board().cells[6].options, 0);
  EXPECT_EQ(f().message(), QStringLiteral("geen opties in veld "));
  EXPECT_EQ(board().cells[6].mark, 1);
  EXPECT_EQ(countInCell(kGreyPx, 6), 0);
  EXPECT_EQ(st().hoverCell, 0);
}

// Left, Right, Space and Backspace move by 1, Up and Down by 4, the width of this board. Right
// from 4 goes on to 5 in the next row; a step that would leave 1 to 16, such as Up from 3 (3 - 4 =
// -1), changes nothing.
TEST_F(MainWindowTest, ArrowKeysStepThroughCellIndexes) {
  drawBlocks();
  click("digitBtn");
  struct Step {
    Qt::Key key;
    int from, to;
  };
  const Step steps[] = {
      {Qt::Key_Right, 4, 5},   {Qt::Key_Left, 5, 4},    {Qt::Key_Space, 8, 9},  {Qt::Key_Backspace, 9, 8},
      {Qt::Key_Up, 3, 3},      {Qt::Key_Up, 7, 3},      {Qt::Key_Down, 13, 13}, {Qt::Key_Down, 12, 16},
      {Qt::Key_Right, 16, 16}, {Qt::Key_Space, 16, 16}, {Qt::Key_Left, 1, 1},   {Qt::Key_Backspace, 1, 1},
  };
  for (const Step& s : steps) {
    f().selectCell(std::uint8_t(s.from));
    key(s.key);
    EXPECT_EQ(st().selCell, s.to) << "key " << s.key << " from " << s.from;
  }
  // Without a selection the keys do nothing.
  f().deselect();
  key(Qt::Key_Right);
  EXPECT_EQ(st().selCell, 0);
}

TEST_F(MainWindowTest, DigitsOfThePuzzleAreGivenAndAlwaysChecked) {
  drawBlocks();
  click("digitBtn");
  // Emptied by hand to give the check something to find: the next accepted digit must report cell
  // 6 although warningbox is not ticked.
  board().cells[6].options = 0;
  f().selectCell(1);
  type("0");
  type("6");
  type("9");
  EXPECT_EQ(board().cells[1].digit, 0) << "only 1 to 5";
  type("1");
  EXPECT_EQ(board().cells[1].digit, 1);
  EXPECT_EQ(board().cells[1].status, csGiven);
  EXPECT_GT(countInCell(kMaroonPx, 1), 0);
  EXPECT_EQ(f().message(), QStringLiteral("geen opties in veld ")) << "reported without fouten";
  EXPECT_EQ(board().cells[6].mark, 1);

  type("2");
  EXPECT_EQ(board().cells[1].digit, 1) << "a different digit is refused";

  // Backspace moves, Delete removes any digit here.
  f().selectCell(2);
  type("2");
  key(Qt::Key_Backspace);
  EXPECT_EQ(st().selCell, 1);
  EXPECT_EQ(board().cells[2].digit, 2);
  key(Qt::Key_Delete);
  EXPECT_EQ(board().cells[1].digit, 0);
  EXPECT_EQ(board().cells[6].mark, 0) << "Delete clears the rings first";
  EXPECT_EQ(countInCell(kMaroonPx, 1), 0);
}

TEST_F(MainWindowTest, SolvingDigitsAreEnteredAndCheckedOnlyWithWarnings) {
  blocksInSearch({6, 7, 10, 11});
  f().selectCell(6);
  f().hintState().hintKind = hkSingleOption;
  type("4");
  EXPECT_EQ(f().hintState().hintKind, hkNone) << "a digit drops the pending hint";
  EXPECT_EQ(board().cells[6].status, csEntered);
  EXPECT_GT(countInside(kBlackPx, 6), 40) << "a black digit";

  // Cell 11 is made inconsistent by hand. The 3 typed next brings no report; once warningbox is
  // ticked, the 2 does.
  board().cells[11].options = 0;
  f().selectCell(7);
  type("3");
  EXPECT_EQ(board().cells[7].digit, 3);
  EXPECT_EQ(f().message(), QStringLiteral("zoek oplossing..")) << "no report without fouten";
  click("warningbox");
  f().selectCell(10);
  type("2");
  EXPECT_EQ(f().message(), QStringLiteral("geen opties in veld "));
  EXPECT_EQ(board().cells[11].mark, 1);

  // Delete removes solving digits only.
  f().selectCell(1);
  key(Qt::Key_Delete);
  EXPECT_EQ(board().cells[1].digit, 1);
  f().selectCell(6);
  key(Qt::Key_Delete);
  EXPECT_EQ(board().cells[6].digit, 0);
  // The deleted 4 comes back as the cell's single option.
  EXPECT_EQ(board().cells[6].options, 1 << 4);
  EXPECT_EQ(board().cells[11].options, 1 << 1) << "deleting recomputes every option";
}

// With warningbox ticked, the last digit must still end in the congratulation and not in a check
// report.
TEST_F(MainWindowTest, FillingTheLastCellByAnOptionSolvesWithoutAReport) {
  blocksInSearch({16});
  click("CheckBox1");
  click("warningbox");
  const int x = originX(board(), 16);
  const int y = originY(board(), 16);
  move(x + 9, y + 36);
  clickBoard(x + 9, y + 36);
  EXPECT_EQ(st().mode, mdSolved);
  EXPECT_EQ(f().message(), QStringLiteral("Puzzel is opgelost. gefeliciteerd !"));
}

TEST_F(MainWindowTest, EscapeDropsTheHintAndItsMarks) {
  blocksInSearch({6, 7, 10, 11});
  HintList list{};
  // The entry is for cell 6, with no green digits and red 0x10, which is bit 4, so option 4 gets a
  // red frame.
  list[1] = {6, 0, 0x10, 0, 0, 0};
  f().drawHintMarks(list);
  f().hintState().hintKind = hkBlockKiller;
  f().showMsg(QStringLiteral("something"));
  key(Qt::Key_Escape);
  EXPECT_EQ(f().hintState().hintKind, hkNone);
  EXPECT_EQ(f().message(), QString());
  EXPECT_EQ(countInCell(kRedPx, 6), 0);
  EXPECT_EQ(board().cells[6].options, 1 << 4) << "options unchanged";
}

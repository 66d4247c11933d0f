// Tests of the play layer: mode transitions, backup levels and undo, driven as a person would, without a
// window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hint_fixtures.h"
#include "model/game.h"

namespace murvel {
namespace {

using Rows = std::vector<std::string>;

// Remembers what a window would show beside the board.
class ShowingView : public GameView {
 public:
  bool optionsShown() const override { return m_options; }
  bool warningsShown() const override { return m_warnings; }
  void showPressed(Mode m) override { m_pressed = m; }
  void enableSizeButtons(bool on) override { m_sizeButtons = on; }
  void setCaption(const std::string& text) override { m_caption = text; }
  // Adds up over the whole test; a test that wants the rings of one action clears the vector
  // first.
  void drawRing(std::uint8_t c) override { m_rings.push_back(c); }

  bool m_options = true;
  bool m_warnings = false;
  // A value that none of the modes has, so a check on it passes only after the game has reported a
  // mode.
  Mode m_pressed = Mode(255);
  bool m_sizeButtons = false;
  std::string m_caption = "-";
  std::vector<std::uint8_t> m_rings;
};

// Everything a person can see of a game, and the backup levels behind it, as text.
std::string picture(const Game& g) {
  const Board& b = g.board();
  std::string s = std::to_string(b.hCount) + "x" + std::to_string(b.vCount) + " mode " +
                  std::to_string(int(g.mode())) + " sel " + std::to_string(g.state().selCell) + " marks " +
                  std::to_string(g.state().marksShown) + " hints " + std::to_string(g.hints().hintCount) +
                  " msg [" + g.message() + "]\n";
  for (int y = 0; y < b.vCount; ++y) {
    for (int x = 0; x < b.hCount; ++x) {
      const TCell& c = b.cells[test::cellAt(b, x, y)];
      s += ' ';
      s += c.digit ? char('0' + c.digit) : '.';
      // The remainder keeps the index within the three letters even if a status is out of range.
      s += "-gE"[c.status % 3];
      s += test::optionDigits(c.options) + "/" + std::to_string(c.group) + "/" + std::to_string(c.lines);
      if (c.mark) s += '@';
    }
    s += '\n';
  }
  s += "levels " + std::to_string(b.levelCount);
  // Also bounded by the size of the level table, so a wrong count cannot make the text read past
  // it.
  for (int l = 1; l <= b.levelCount && l <= kMaxLevels; ++l) {
    const TLevel& level = b.levels[l];
    s += " [" + std::to_string(level.firstCell) + "=" + std::to_string(level.firstDigit) + ":";
    // Both saved values of a cell go into one number: 2 and 30 give 230.
    for (int c = 1; c <= b.cellCount(); ++c)
      s += std::to_string(level.saved[c][0] * 100 + level.saved[c][1]) + ",";
    s += "]";
  }
  return s + "\n";
}

// Pixel points on the board that a person's mouse would use.
int centreX(const Board& b, int c) {
  // A cell is 48 pixels wide, so 24 past its left edge is the middle, well away from the borders
  // where lines are drawn.
  return columnOf(b, c) * kCellPixels + 24;
}
int centreY(const Board& b, int c) {
  return rowOf(b, c) * kCellPixels + 24;
}

struct Play {
  // Starts with the undrawn 9 x 9 board in the drawing mode. The check on the patterns is
  // non-fatal because a constructor cannot hold a fatal one.
  Play() : game(view) {
    EXPECT_TRUE(loadPatterns(game.patterns(), builtinPatternWords()));
    game.start();
  }
  Board& b() { return game.board(); }
  // Pressing and releasing belong together: without the release the next press would fall inside
  // the same mouse action.
  void click(int c, MouseButton button = mbLeft) {
    game.mouseDown(button, centreX(b(), c), centreY(b(), c));
    game.mouseUp();
  }
  // A drag across the edge between two neighbouring cells (a below or left of b).
  void dragEdge(int a, int c, MouseButton button = mbLeft) {
    // The second cell is taken to be either the right neighbour or the one below. Point (44, 20)
    // in a cell is 4 pixels from its right edge and (24, 44) is 4 from its lower edge, so the
    // nearest edge is the one meant.
    const bool right = c == a + 1;
    const int x = columnOf(b(), a) * kCellPixels + (right ? 44 : 24);
    const int y = rowOf(b(), a) * kCellPixels + (right ? 20 : 44);
    game.mouseDown(button, x, y);
    game.mouseMove(x, y);
    game.mouseUp();
  }
  void drawGroups(const Rows& rows) {
    const int h = int(rows[0].size());
    const int v = int(rows.size());
    for (int y = 0; y < v; ++y) {
      for (int x = 0; x < h; ++x) {
        const int c = x + y * h + 1;
        if (x + 1 < h && rows[y][x] != rows[y][x + 1]) dragEdge(c, c + 1);
        if (y + 1 < v && rows[y][x] != rows[y + 1][x]) dragEdge(c, c + h);
      }
    }
  }
  // The click selects the cell, because the key goes to whatever cell is selected.
  void type(int c, int d) {
    click(c);
    game.keyPress(char('0' + d));
  }
  // Declared before the game: members are built in this order and the game is given the view,
  // which must also outlive it.
  ShowingView view;
  Game game;
};

// A game on the formed blocks board of four 2 x 2 groups, in the given mode.
struct Blocks : Play {
  // Reaches a mode the way a person does. The 1 in cell 1 is typed while the puzzle's digits are
  // being set, so it counts as given; the fifteen digits after it are typed while solving and
  // count as entered. Tests on deleting and clearing depend on that difference.
  explicit Blocks(Mode m) {
    Board start = test::formedBoard({"AABB", "AABB", "CCDD", "CCDD"});
    game.loadPuzzle(start, mdDigits);
    if (m == mdLines) game.modeCommand(cmGrid);
    // Relies on mdSolved being ordered after mdSearch, since a solved game has to pass through
    // solving first.
    if (m >= mdSearch) {
      type(1, 1);
      game.modeCommand(cmPlay);
    }
    if (m == mdSolved) {
      // The solution row by row, so cell c is character c - 1; the loop starts at 2 because cell 1
      // is already given.
      const char* solution = "1212343412123434";
      for (int c = 2; c <= 16; ++c) type(c, solution[c - 1] - '0');
    }
    // Stops no test, but shows at once when a case did not begin where it meant to.
    EXPECT_EQ(game.mode(), m);
  }
};

// The commands are not symmetrical. Play from the drawing goes no further than the digits, so a
// puzzle always passes through that stage. Clear leaves a solved game for solving again, because
// the entered digits are gone, while in the other modes it stays where it is.
TEST(GameModes, EveryCommandInEveryMode) {
  struct Case {
    Mode from;
    std::uint8_t command;
    Mode to;
    const char* message;
  };
  const std::vector<Case> cases = {
      {mdLines, cmGrid, mdLines, "teken lijnen"},
      {mdLines, cmDigits, mdDigits, "cijfers toevoegen"},
      {mdLines, cmPlay, mdDigits, "cijfers toevoegen"},
      {mdLines, cmClear, mdLines, ""},
      {mdDigits, cmGrid, mdLines, "teken lijnen"},
      {mdDigits, cmDigits, mdDigits, "cijfers toevoegen"},
      {mdDigits, cmPlay, mdSearch, "zoek oplossing.."},
      {mdDigits, cmClear, mdDigits, "cijfers toevoegen"},
      {mdSearch, cmGrid, mdLines, "teken lijnen"},
      {mdSearch, cmDigits, mdDigits, "cijfers toevoegen"},
      {mdSearch, cmPlay, mdSearch, "zoek oplossing.."},
      {mdSearch, cmClear, mdSearch, "zoek oplossing.."},
      {mdSolved, cmGrid, mdLines, "teken lijnen"},
      {mdSolved, cmDigits, mdDigits, "cijfers toevoegen"},
      {mdSolved, cmPlay, mdSolved, "Puzzel is opgelost. gefeliciteerd !"},
      {mdSolved, cmClear, mdSearch, "zoek oplossing.."},
      {mdSearch, cmSolved, mdSolved, "Puzzel is opgelost. gefeliciteerd !"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("from " + std::to_string(k.from) + " command " + std::to_string(k.command));
    Blocks p(k.from);
    // Cell 2 lies on the border between two blocks, so its lines show whether the drawing was
    // kept.
    const int lines = p.b().cells[2].lines;
    p.game.modeCommand(k.command);
    EXPECT_EQ(p.game.mode(), k.to);
    EXPECT_EQ(p.game.message(), k.message);
    // Clear while drawing is the one command meant to erase lines.
    if (k.from != mdLines || k.command != cmClear) {
      EXPECT_EQ(p.b().cells[2].lines, lines) << "lines survive";
    }
    // 1 if any cell shows a digit, 0 if the picture is nothing but dots and line ends.
    const int digits = int(test::digitsPicture(p.b()).find_first_not_of(".\n") != std::string::npos);
    switch (k.to) {
      case mdLines:
        EXPECT_EQ(digits, 0);
        // The groups belong to a finished drawing, so going back to drawing dissolves them and
        // drops the selection.
        EXPECT_EQ(p.b().cells[1].group, 0);
        EXPECT_EQ(p.game.state().selCell, 0);
        EXPECT_TRUE(p.view.m_sizeButtons);
        break;
      case mdDigits:
        EXPECT_EQ(p.game.state().selCell, 1);
        // Solving digits never survive a way back to the puzzle's digits.
        for (int c = 1; c <= 16; ++c) EXPECT_NE(p.b().cells[c].status, csEntered);
        EXPECT_FALSE(p.view.m_sizeButtons);
        break;
      case mdSearch:
        // The given 1 survives and the rest is empty again, also when coming from a solved board.
        if (k.command == cmClear) {
          EXPECT_EQ(test::digitsPicture(p.b()), "1...\n....\n....\n....\n");
        }
        break;
      default:
        break;
    }
  }
}

TEST(GameModes, ClearInLinesErasesTheDrawingAndNamesTheWindow) {
  Blocks p(mdLines);
  p.game.modeCommand(cmClear);
  // One letter everywhere means no border inside the board, which leaves the lines an undrawn
  // board has.
  Board bare = test::boardFromGroups({"AAAA", "AAAA", "AAAA", "AAAA"});
  for (int c = 1; c <= 16; ++c) EXPECT_EQ(p.b().cells[c].lines, bare.cells[c].lines) << c;
  EXPECT_EQ(p.view.m_caption, "murvelmate");
}

TEST(GameModes, FailedFormationStaysInLinesWithTheGroupRinged) {
  Play p;
  p.game.sizeButtonDown(2);  // 8 x 9: one group of 72 cells
  // Nothing is drawn, so the 72 cells form a single group, far over the limit of 5, and the mode
  // change is refused. The pressed button has to be reported again, or the window would show a
  // mode the game is not in.
  p.game.modeCommand(cmDigits);
  EXPECT_EQ(p.game.mode(), mdLines);
  EXPECT_EQ(p.view.m_pressed, mdLines);
  EXPECT_EQ(p.game.message(), "fout: groep > 5");
  EXPECT_EQ(p.view.m_rings.size(), 72u);
  EXPECT_EQ(p.game.state().marksShown, 1);

  // "clear" with rings shown only takes them away; the next clear erases lines.
  p.game.clearButton();
  EXPECT_EQ(p.game.state().marksShown, 0);
  EXPECT_EQ(p.b().cells[1].mark, 0);
  EXPECT_EQ(p.game.message(), "teken lijnen");
}

TEST(GameModes, InconsistentDigitsKeepDigitsModeAndRing) {
  Blocks p(mdDigits);
  // Set directly on the board and not by an action, to get a cell without options that typing
  // would not easily produce.
  p.b().cells[6].options = 0;
  p.game.modeCommand(cmPlay);
  EXPECT_EQ(p.game.mode(), mdDigits);
  EXPECT_EQ(p.view.m_pressed, mdDigits);
  EXPECT_EQ(p.game.message(), "geen opties in veld ");
  EXPECT_EQ(p.view.m_rings, std::vector<std::uint8_t>{6});
}

// With fourteen digits typed, cell 16 is the last one open. The first press announces the hint and
// selects the cell, the second fills it in; the two presses count as one hint.
TEST(GameModes, LastDigitSolvesAndCountsHints) {
  Blocks p(mdSearch);
  const char* solution = "1212343412123434";
  for (int c = 2; c <= 15; ++c) p.type(c, solution[c - 1] - '0');
  p.game.requestHint();
  EXPECT_EQ(p.game.state().selCell, 16);
  p.game.requestHint();
  EXPECT_EQ(p.game.mode(), mdSolved);
  EXPECT_EQ(p.game.message(), "Puzzel is opgelost.  (1 hints)");
}

TEST(GameInput, DeleteKeepsPuzzleDigitsWhileSolving) {
  Blocks p(mdSearch);
  p.type(2, 2);
  // Cell 2 was entered while solving and goes. Cell 1 was given and stays, until the game is back
  // at setting the puzzle's digits, where it can be deleted.
  p.game.keyDown(vkDelete);
  EXPECT_EQ(p.b().cells[2].digit, 0);
  p.click(1);
  p.game.keyDown(vkDelete);
  EXPECT_EQ(p.b().cells[1].digit, 1);
  p.game.modeCommand(cmDigits);
  p.click(1);
  p.game.keyDown(vkDelete);
  EXPECT_EQ(p.b().cells[1].digit, 0);
}

// Moves work on the cell number on a board 4 wide: left and right change it by 1 and so run on
// into the next row, 4 to 5, while up and down change it by 4. A move that would leave 1 to 16
// does nothing, as up from 3 or down from 13.
TEST(GameInput, ArrowsWalkTheCellIndexes) {
  Blocks p(mdDigits);
  struct Step {
    std::uint8_t key;
    int from, to;
  };
  for (Step s : {Step{vkRight, 4, 5}, Step{vkSpace, 16, 16}, Step{vkLeft, 5, 4}, Step{vkBack, 1, 1},
                 Step{vkUp, 3, 3}, Step{vkUp, 7, 3}, Step{vkDown, 13, 13}, Step{vkDown, 2, 6}}) {
    p.game.selectCell(std::uint8_t(s.from));
    p.game.keyDown(s.key);
    EXPECT_EQ(p.game.state().selCell, s.to) << int(s.key) << " from " << s.from;
  }
}

// The key handler says which keys it took, also where the selection cannot move further.
TEST(GameInput, KeyDownSaysWhetherTheKeyWasConsumed) {
  Blocks p(mdDigits);
  const struct {
    std::uint8_t key;
    int selected;
    // Return and Escape are taken even without a selection; the arrows and Delete need one. Key 65
    // is taken in no case.
    bool consumed;
  } cases[] = {
      {vkLeft, 6, true},    {vkRight, 6, true},  {vkUp, 6, true},     {vkDown, 6, true},   {vkBack, 1, true},
      {vkSpace, 16, true},  {vkDelete, 6, true}, {vkReturn, 0, true}, {vkEscape, 0, true}, {vkLeft, 0, false},
      {vkDelete, 0, false}, {65, 6, false},      {vkUp, 2, true},
  };
  for (const auto& c : cases) {
    // Cell 0 in the table stands for no selection.
    if (c.selected == 0) {
      p.game.deselect();
    } else {
      p.game.selectCell(std::uint8_t(c.selected));
    }
    EXPECT_EQ(p.game.keyDown(c.key), c.consumed) << "key " << int(c.key) << " on cell " << c.selected;
  }
}

TEST(GameInput, RightClickStrikesAnOptionAndWarns) {
  Blocks p(mdSearch);
  p.view.m_warnings = true;
  const Board& b = p.b();
  // Leaves 2 as the last option, so that striking it empties the cell and brings up the warning.
  p.b().cells[2].options = digitBit(2);
  // Option 2 of cell 2 is written at (32, 5) in the cell; the hover finds it first.
  const int x = 48 + 36, y = 12;
  p.game.mouseMove(x, y);
  EXPECT_EQ(p.game.state().hoverCell, 2);
  p.game.mouseDown(mbRight, x, y);
  EXPECT_EQ(test::optionDigits(b.cells[2].options), "-");
  EXPECT_EQ(p.game.message(), "geen opties in veld ");
}

TEST(GameLevels, StoreAndReload) {
  Blocks p(mdSearch);
  p.game.storeLevel();
  EXPECT_EQ(p.game.message(), "stored level 1");
  // Nothing was changed since the store, so this reload also uses up the level; the next one finds
  // no backup.
  p.game.reloadLevel();
  EXPECT_EQ(p.game.message(), "reloaded level  1  ");
  EXPECT_EQ(p.b().levelCount, 0);
  p.game.reloadLevel();
  EXPECT_EQ(p.game.message(), "out of backup");

  const std::string stored = test::digitsPicture(p.b());
  p.game.storeLevel();
  p.type(10, 1);  // the guess the level names
  p.type(2, 2);
  // Puts back the stored digits and selects cell 10, the first cell filled after the store. The
  // message gives that digit, 1, and not the 2 typed later. Since there was something to take
  // back, the level stays and can be used for another guess.
  p.game.reloadLevel();
  EXPECT_EQ(test::digitsPicture(p.b()), stored);
  EXPECT_EQ(p.game.state().selCell, 10);
  EXPECT_EQ(p.game.message(), "reloaded level  1  last added number = 1");
  EXPECT_EQ(p.b().levelCount, 1);
  // The board now equals the stored one, so this time the level goes.
  p.game.reloadLevel();
  EXPECT_EQ(p.b().levelCount, 0);

  // One more than the limit: the eleventh store is refused and the ten before it are kept.
  for (int i = 0; i < 11; ++i) p.game.storeLevel();
  EXPECT_EQ(p.game.message(), "backup limit reached");
  EXPECT_EQ(p.b().levelCount, 10);
}

// In the other modes a store must leave no mark at all: no level, no message and no undo step.
TEST(GameLevels, OnlyWhileSolving) {
  for (Mode m : {mdLines, mdDigits, mdSolved}) {
    Blocks p(m);
    const std::string before = p.game.message();
    p.game.storeLevel();
    EXPECT_EQ(p.b().levelCount, 0);
    EXPECT_EQ(p.game.message(), before);
    const std::size_t steps = p.game.undoCount();
    p.game.storeLevel();
    EXPECT_EQ(p.game.undoCount(), steps) << "a STORE outside solving is no step";
  }
  // Reloading does work on a solved game. The level was stored with cell 2 empty, so going back to
  // it reopens the puzzle and removes the 2.
  Blocks solved(mdSolved);
  solved.game.modeCommand(cmClear);
  solved.game.storeLevel();
  solved.type(2, 2);
  solved.game.modeCommand(cmSolved);
  solved.game.reloadLevel();
  EXPECT_EQ(solved.game.mode(), mdSearch);
  EXPECT_EQ(solved.b().cells[2].digit, 0);
}

// The whole play of a real puzzle: draw, give, solve with hints, a wrong guess undone by RELOAD; then every
// step undone back to the empty board and redone to the end, the state compared at each step.
TEST(GameUndo, WholeSolveUndoneAndRedone) {
  Play p;
  std::vector<std::string> before;  // the picture before each step
  std::size_t steps = 0;
  // Records the picture beforehand and keeps it only if the action became a step, so entry k is
  // the state just before step k + 1. Clicks and announced hints add no entry, but their effect is
  // part of the next one. A fatal check in here ends the lambda, not the test.
  auto act = [&](auto action) {
    const std::string pre = picture(p.game);
    action();
    if (p.game.undoCount() > steps) {
      ASSERT_EQ(p.game.undoCount(), steps + 1) << "one action, one step";
      before.push_back(pre);
      steps = p.game.undoCount();
    }
  };

  // Tag 2 takes off a column and tag 4 a row: 9 x 9 becomes 7 x 7 in four steps.
  for (std::uint8_t tag : {2, 2, 4, 4}) act([&] { p.game.sizeButtonDown(tag); });
  ASSERT_EQ(p.b().hCount, 7);
  ASSERT_EQ(p.b().vCount, 7);
  const std::size_t sizeSteps = steps;
  EXPECT_EQ(sizeSteps, 4u);
  const Rows& groups = test::kSevenGroups;
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      const int c = x + y * 7 + 1;
      // Each inner border is visited once, from the cell to its left or above it.
      if (x < 6 && groups[y][x] != groups[y][x + 1]) act([&] { p.dragEdge(c, c + 1); });
      if (y < 6 && groups[y][x] != groups[y + 1][x]) act([&] { p.dragEdge(c, c + 7); });
    }
  }
  act([&] { p.game.modeCommand(cmDigits); });
  ASSERT_EQ(p.game.mode(), mdDigits);
  EXPECT_EQ(test::groupsPicture(p.b()),
            test::groupsPicture(test::formedBoard(
                {"aabbbcc", "aaabbcc", "ddeeecf", "gddhhff", "gghhhfi", "ggjiiii", "jjjjkkk"})));
  for (int c = 1; c <= 49; ++c) {
    const char d = test::kSevenGivens[(c - 1) / 7][(c - 1) % 7];
    if (d == '.') continue;
    act([&] { p.click(c); });  // a new selection is no step: the digit typed next is
    act([&] { p.game.keyPress(d); });
  }
  act([&] { p.game.modeCommand(cmPlay); });
  ASSERT_EQ(p.game.mode(), mdSearch);

  // Some progress before the store, so the level holds digits entered while solving and not just
  // the givens.
  for (int i = 0; i < 12; ++i) act([&] { p.game.requestHint(); });
  act([&] { p.game.storeLevel(); });
  // A wrong guess: the first empty cell with two options gets the one that is not the solution.
  int guess = 0;
  for (int c = 1; c <= 49 && guess == 0; ++c)
    if (p.b().cells[c].digit == 0 && optionCount(p.b().cells[c].options) >= 2) guess = c;
  ASSERT_NE(guess, 0);
  const int right = test::kSevenSolution[(guess - 1) / 7][(guess - 1) % 7] - '0';
  // Takes the lowest option unless that is the right one, and otherwise the lowest of the rest:
  // from {2, 4} with 2 right it picks 4, with 4 right it picks 2.
  const int wrong = right == lowestOption(p.b().cells[guess].options)
                        ? lowestOption(std::uint8_t(p.b().cells[guess].options & ~digitBit(right)))
                        : lowestOption(p.b().cells[guess].options);
  act([&] { p.click(guess); });
  act([&] { p.game.keyPress(char('0' + wrong)); });
  act([&] { p.game.reloadLevel(); });
  EXPECT_EQ(p.game.message(), "reloaded level  1  last added number = " + std::to_string(wrong));
  // A solve that makes no progress ends at 200 presses, and the check that follows reports it.
  for (int i = 0; i < 200 && p.game.mode() == mdSearch; ++i) act([&] { p.game.requestHint(); });
  ASSERT_EQ(p.game.mode(), mdSolved);
  EXPECT_EQ(test::digitsPicture(p.b()), "4324121\n2515343\n3432151\n5214323\n3452141\n2134352\n5421213\n");
  const std::string end = picture(p.game);

  // Walks back from the last step, so after undoing step k the game must look as it did before it,
  // with the message line and selection of that moment.
  for (std::size_t k = steps; k > 0; --k) {
    ASSERT_TRUE(p.game.undo());
    ASSERT_EQ(picture(p.game), before[k - 1]) << "after undoing step " << k;
  }
  EXPECT_FALSE(p.game.undo());
  EXPECT_EQ(p.b().hCount, 9);
  EXPECT_EQ(p.game.message(), "teken lijnen");
  for (std::size_t k = 1; k <= steps; ++k) {
    ASSERT_TRUE(p.game.redo());
    // The picture wanted after redoing step k was taken just before step k + 1, so it includes a
    // selection or announced hint that came in between without being a step. Redo has to bring
    // those back too; after the last step the final picture takes its place.
    ASSERT_EQ(picture(p.game), k < steps ? before[k] : end) << "after redoing step " << k;
  }
  EXPECT_FALSE(p.game.redo());
}

TEST(GameUndo, ADragIsOneStepAndAClickWithoutChangeIsNone) {
  Play p;
  const std::string bare = picture(p.game);
  // Across three edges in one drag, erasing them again in another.
  for (MouseButton button : {mbLeft, mbRight}) {
    // The points are 48 pixels apart, each 4 pixels left of an edge: those between cells 1 and 2,
    // 2 and 3, and 3 and 4.
    p.game.mouseDown(button, 44, 20);
    p.game.mouseMove(44, 20);
    p.game.mouseMove(92, 20);
    p.game.mouseMove(140, 20);
    p.game.mouseUp();
  }
  EXPECT_EQ(p.game.undoCount(), 2u);
  EXPECT_EQ(picture(p.game), bare);
  // Takes back the erasing drag, so the lines of the first drag return together: the right side of
  // cell 1 and the left side of cell 4 are its two ends.
  p.game.undo();
  EXPECT_EQ(p.b().cells[1].lines & lnRight, lnRight);
  EXPECT_EQ(p.b().cells[4].lines & lnLeft, lnLeft);
  // A click, an arrow key and a hint request while drawing alter nothing that undo keeps, so the
  // count stays and the redo survives. The new size is a real step and discards it.
  p.click(20);
  p.game.keyDown(vkRight);
  p.game.requestHint();
  EXPECT_EQ(p.game.undoCount(), 1u);
  EXPECT_TRUE(p.game.canRedo()) << "actions that change nothing keep the redo";
  p.game.sizeButtonDown(1);
  EXPECT_FALSE(p.game.canRedo());
}

TEST(GameUndo, UndoOfACarriedOutHintBringsBackWhatItsMessagePromises) {
  Blocks p(mdSearch);
  p.type(2, 2);
  p.game.requestHint();
  ASSERT_NE(p.game.hints().hintKind, hkNone);
  // Announcing is not a step, so undoing the fill has to return to this picture and not to the one
  // before the first press.
  const std::string announced = picture(p.game);
  p.game.requestHint();  // carried out: a step
  const std::string filled = picture(p.game);
  ASSERT_NE(filled, announced);
  p.game.undo();
  EXPECT_EQ(picture(p.game), announced);
  // The picture lacks the hint kind. Without this check the line could still offer the hint while
  // the game had forgotten it.
  EXPECT_NE(p.game.hints().hintKind, hkNone);
  EXPECT_EQ(p.view.m_pressed, mdSearch);
  EXPECT_FALSE(p.view.m_sizeButtons);
  // The line invites Enter to fill the cell in, and so Enter does.
  p.game.keyDown(vkReturn);
  EXPECT_EQ(picture(p.game), filled);
}

TEST(GameUndo, ARefusedModeChangeLeavesNoTrace) {
  Play p;  // the empty 9 x 9: one group of 81 cells
  // Unchanged after the refusal, as a caller comparing revisions should see no change where
  // nothing happened.
  const std::uint64_t revision = p.game.revision();
  const Board before = p.b();
  for (std::uint8_t command : {cmDigits, cmPlay}) {
    // The view only adds rings, so without this the second round would count 162.
    p.view.m_rings.clear();
    p.game.modeCommand(command);
    EXPECT_EQ(p.game.mode(), mdLines);
    EXPECT_EQ(p.game.message(), "fout: groep > 5");
    EXPECT_EQ(p.view.m_rings.size(), 81u) << "the rings still say why";
    EXPECT_FALSE(p.game.canUndo());
    EXPECT_EQ(p.game.revision(), revision);
    // Forming groups writes to the board before it can fail, so the tables must be as they were
    // once the change is refused.
    for (int c = 1; c <= 81; ++c) ASSERT_EQ(p.b().cells[c].group, before.cells[c].group) << c;
    EXPECT_EQ(p.b().groupCount, before.groupCount);
    EXPECT_EQ(p.b().groupSize, before.groupSize);
  }
}

// Equal numbers must mean equal states. Undo returns to the old number and redo to the later one,
// but a different digit typed after an undo gets a number of its own, so it cannot be mistaken for
// the state it replaced.
TEST(GameUndo, RevisionNamesTheState) {
  Blocks p(mdSearch);
  const std::uint64_t saved = p.game.revision();
  p.type(2, 2);
  const std::uint64_t changed = p.game.revision();
  EXPECT_NE(changed, saved);
  p.game.undo();
  EXPECT_EQ(p.game.revision(), saved);
  p.game.redo();
  EXPECT_EQ(p.game.revision(), changed);
  p.game.undo();
  p.type(3, 1);
  EXPECT_NE(p.game.revision(), changed);
  EXPECT_NE(p.game.revision(), saved);
}

TEST(GameUndo, LoadingStartsAFreshHistory) {
  Blocks p(mdSearch);
  ASSERT_TRUE(p.game.canUndo());
  // Gives the game a level to lose, so the final count of 0 means something.
  p.game.storeLevel();
  p.game.loadPuzzle(test::formedBoard({"AABB", "AABB", "CCDD", "CCDD"}), mdSearch);
  EXPECT_FALSE(p.game.canUndo());
  EXPECT_FALSE(p.game.canRedo());
  EXPECT_EQ(p.b().levelCount, 0);
}

// Fifteen digits are placed in one call, and a single undo takes them all back.
TEST(GameUndo, PerformIsOneStep) {
  Blocks p(mdSearch);
  const std::string before = picture(p.game);
  const std::size_t steps = p.game.undoCount();
  p.game.perform([](Board& b) {
    for (int c = 2; c <= 16; ++c)
      placeDigit(b, std::uint8_t(c), std::uint8_t("1212343412123434"[c - 1] - '0'), csEntered);
  });
  EXPECT_EQ(p.game.undoCount(), steps + 1);
  p.game.undo();
  EXPECT_EQ(picture(p.game), before);
}

TEST(GameUndo, PerformCanChangeTheMode) {
  Blocks p(mdSearch);
  const std::string before = picture(p.game);
  // This form also hands over the mode. The game has to follow it with the matching message, and
  // undo must restore mode and board together.
  p.game.perform([](Board& b, Mode& m) {
    clearDigits(b, csGiven);
    initOptions(b);
    m = mdDigits;
  });
  EXPECT_EQ(p.game.mode(), mdDigits);
  EXPECT_EQ(p.game.message(), "cijfers toevoegen");
  EXPECT_EQ(p.b().cells[1].digit, 0);
  p.game.undo();
  EXPECT_EQ(picture(p.game), before);
}

// Typing and deleting are a step each, so 5100 rounds make 10200. The exact count shows that no
// early step was dropped and that the repeated states were not merged.
TEST(GameUndo, KeepsTenThousandSteps) {
  Blocks p(mdSearch);
  p.click(2);
  const std::size_t first = p.game.undoCount();
  for (int i = 0; i < 5100; ++i) {
    p.game.keyPress('2');
    p.game.keyDown(vkDelete);
  }
  EXPECT_EQ(p.game.undoCount(), first + 10200);
  // A lower bound of 16 bytes a step: the reported size has to grow with the history.
  EXPECT_GT(p.game.historyBytes(), 10200u * 16);
}

}  // namespace
}  // namespace murvel

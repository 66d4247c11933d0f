// Tests of the Puzzel menu in the play layer: checking, showing the solution and revealing one digit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_pictures.h"
#include "model/game.h"
#include "model/puzzle_check.h"

namespace murvel {
namespace {

using Rows = std::vector<std::string>;
using Cells = std::vector<std::uint8_t>;

// Seven by seven, eleven groups of three to five cells, a letter for each. The six givens below
// agree with the solution and leave one answer, so a test can tell right digits from wrong ones
// cell by cell.
const Rows kSevenGroups = {"aabbbcc", "aaabbcc", "ddeeecf", "gddhhff", "gghhhfi", "ggjiiii", "jjjjkkk"};
const Rows kSevenGivens = {"4..41..", ".....4.", ".......", ".2.....", ".......", ".......", "5......"};
// Written as digitsPicture writes a board, each row closed by a newline, so the tests can compare
// the two strings directly.
const std::string kSevenSolution = "4324121\n2515343\n3432151\n5214323\n3452141\n2134352\n5421213\n";

// Cells count from 1 in reading order, and a row takes eight characters because of its newline.
// Cell 30 is row 4, column 1, counted from 0: index 4 * 8 + 1 = 33, the digit 4.
std::uint8_t solutionDigit(int c) {
  return std::uint8_t(kSevenSolution[std::size_t((c - 1) / 7 * 8 + (c - 1) % 7)] - '0');
}

// Records what the game tells its view. An entry in solved is true for a win by the player and
// false for a shown solution, so the length of the vector also tells how often a solve was
// reported.
class RingView : public GameView {
 public:
  bool optionsShown() const override { return true; }
  void drawRing(std::uint8_t c) override { rings.push_back(c); }
  void puzzleSolved(const PlayTally& tally) override { solved.push_back(!tally.solutionShown); }
  Cells rings;
  std::vector<bool> solved;
};

// Builds the formed board with these givens. Fewer than seven rows may be passed, and the rows
// left out stay empty. The digits go straight into the cells, so givens that contradict each other
// can be set up too. EXPECT is used because ASSERT cannot return from a function that yields a
// Board.
Board sevenBoard(const Rows& givens) {
  Board b = test::boardFromGroups(kSevenGroups);
  EXPECT_TRUE(formGroups(b).ok);
  for (int y = 0; y < int(givens.size()); ++y)
    for (int x = 0; x < 7; ++x)
      if (givens[y][x] != '.') {
        b.cells[test::cellAt(b, x, y)].digit = std::uint8_t(givens[y][x] - '0');
        b.cells[test::cellAt(b, x, y)].status = csGiven;
      }
  // Comes after the givens, so that the options are worked out with those digits in place.
  initOptions(b);
  return b;
}

// A game with the built-in patterns and the given board loaded in the given mode. The view is
// declared before the game because the game is constructed with it and must not outlive it.
struct Menu {
  explicit Menu(const Board& b, Mode m) : game(view) {
    loadPatterns(game.patterns(), builtinPatternWords());
    game.loadPuzzle(b, m);
  }
  // Lists the marked cells in ascending order, so the expected lists have to be ascending as well.
  Cells marked() const {
    Cells cells;
    for (int c = 1; c <= game.board().cellCount(); ++c)
      if (game.board().cells[c].mark) cells.push_back(std::uint8_t(c));
    return cells;
  }
  RingView view;
  Game game;
};

// Each case runs the check on a fresh game and looks for the answer in three places: the message,
// the marks on the board and the rings drawn by the view.
TEST(PuzzleMenu, CheckAnswersAndRingsWithoutAnUndoStep) {
  struct Case {
    const char* name;
    Rows givens;
    Mode mode;
    Rows entered;
    std::string message;
    Cells rings;  // {255} = the cells where the two solutions differ
  };
  // The solution starts 4 3 2 in its first row and 2 in its second. Entering 2 and 3 in cells 2
  // and 3 therefore gives two wrong digits, while the 2 in cell 8 is right. With one wrong digit
  // the message takes the singular.
  const std::vector<Case> cases = {
      {"unique, digits mode", kSevenGivens, mdDigits, {}, "precies één oplossing", {}},
      {"several", {"4..41.."}, mdDigits, {}, "meer dan één oplossing", {255}},
      {"givens alike and touching", {"44....."}, mdDigits, {}, "geen oplossing", {1, 2}},
      {"solving, all right",
       kSevenGivens,
       mdSearch,
       {".32....", "2......"},
       "alle ingevulde cijfers kloppen",
       {}},
      {"solving, two wrong",
       kSevenGivens,
       mdSearch,
       {".23....", "2......"},
       "2 ingevulde cijfers kloppen niet",
       {2, 3}},
      {"solving, one wrong",
       kSevenGivens,
       mdSearch,
       {".3.....", "5......"},
       "1 ingevuld cijfer klopt niet",
       {8}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Board b = sevenBoard(k.givens);
    for (int y = 0; y < int(k.entered.size()); ++y)
      for (int x = 0; x < 7; ++x)
        if (k.entered[y][x] != '.')
          placeDigit(b, test::cellAt(b, x, y), std::uint8_t(k.entered[y][x] - '0'), csEntered);
    Menu m(b, k.mode);
    const std::string before = test::digitsPicture(m.game.board()) + test::optionsPicture(m.game.board());
    m.game.checkPuzzle();
    EXPECT_EQ(m.game.message(), k.message);
    Cells rings = k.rings;
    // The board has 49 cells, so 255 cannot be a real one. The expected rings come from solving
    // the same board here, and the list must not be empty or the comparison would prove little.
    if (rings == Cells{255}) {
      const SolveResult r = solve(m.game.board());
      rings = differingCells(m.game.board(), r.first, r.second);
      EXPECT_FALSE(rings.empty());
    }
    EXPECT_EQ(m.marked(), rings);
    EXPECT_EQ(m.view.rings, rings);
    EXPECT_EQ(test::digitsPicture(m.game.board()) + test::optionsPicture(m.game.board()), before);
    EXPECT_FALSE(m.game.canUndo());
  }
}

// These boards carry their lines but have not been through formGroups. The check has to find the
// oversized group from the lines and still leave every group number as it was.
TEST(PuzzleMenu, CheckWhileLinesAreDrawn) {
  Board lines = test::boardFromGroups({"aaaa", "aabb", "cccd", "cddd"});  // group a has six cells
  Menu bad(lines, mdLines);
  bad.game.checkPuzzle();
  EXPECT_EQ(bad.game.message(), "fout: groep > 5");
  EXPECT_EQ(bad.marked(), (Cells{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(bad.game.board().cells[1].group, 0) << "the lines stay unformed";

  // Four groups of four are all within the limit, so there is nothing to mark; the answer is that
  // the groups must be formed first.
  Menu fine(test::boardFromGroups({"aabb", "aabb", "ccdd", "ccdd"}), mdLines);
  fine.game.checkPuzzle();
  EXPECT_EQ(fine.game.message(), "de groepen zijn nog niet gevormd");
  EXPECT_TRUE(fine.marked().empty());
}

// The wrong 2 is overwritten along with the empty cells being filled, yet a single undo brings
// back both that 2 and the solving mode. Givens keep their status; filled cells count as entered.
TEST(PuzzleMenu, ShowSolutionIsOneUndoStep) {
  Board b = sevenBoard(kSevenGivens);
  placeDigit(b, 2, 2, csEntered);  // wrong: the solution has 3
  Menu m(b, mdSearch);
  const std::string before = test::digitsPicture(m.game.board());
  m.game.showSolution();
  EXPECT_EQ(test::digitsPicture(m.game.board()), kSevenSolution);
  EXPECT_EQ(m.game.mode(), mdSolved);
  EXPECT_EQ(m.game.board().cells[1].status, csGiven);
  EXPECT_EQ(m.game.board().cells[2].status, csEntered);
  EXPECT_EQ(m.game.undoCount(), 1u);
  ASSERT_TRUE(m.game.undo());
  EXPECT_EQ(test::digitsPicture(m.game.board()), before);
  EXPECT_EQ(m.game.mode(), mdSearch);
}

// Both ways of finishing reach mdSolved, so the mode cannot tell them apart. The message,
// solutionShown and the tally passed to the view must do so.
TEST(PuzzleMenu, AShownSolutionIsNoWin) {
  Board b = sevenBoard(kSevenGivens);
  Menu m(b, mdSearch);
  m.game.showSolution();
  EXPECT_EQ(m.game.message(), "oplossing getoond");
  EXPECT_TRUE(m.game.solutionShown());
  EXPECT_EQ(m.view.solved, std::vector<bool>{false});
  // Undo and redo keep telling the two apart.
  ASSERT_TRUE(m.game.undo());
  EXPECT_FALSE(m.game.solutionShown());
  ASSERT_TRUE(m.game.redo());
  EXPECT_TRUE(m.game.solutionShown());
  EXPECT_EQ(m.game.message(), "oplossing getoond");

  // Solved by the player: the congratulation, and counted as theirs.
  Board nearly = sevenBoard(kSevenGivens);
  // Fills all but the last cell, so that the one enterDigit below is the move that solves the
  // puzzle.
  for (int c = 1; c < 49; ++c)
    if (!nearly.cells[c].digit) placeDigit(nearly, std::uint8_t(c), solutionDigit(c), csEntered);
  Menu own(nearly, mdSearch);
  own.game.enterDigit(49, solutionDigit(49));
  EXPECT_EQ(own.game.mode(), mdSolved);
  EXPECT_NE(own.game.message(), "oplossing getoond");
  EXPECT_FALSE(own.game.solutionShown());
  EXPECT_EQ(own.view.solved, std::vector<bool>{true});
}

// The second case leaves the wrong 2 in cell 2, and the answer must still go: it described the
// board before the change. Message, marks and marksShown have to be cleared together.
TEST(PuzzleMenu, ACheckGoesWithTheNextChangeOfTheBoard) {
  Board b = sevenBoard(kSevenGivens);
  placeDigit(b, 2, 2, csEntered);  // wrong: the solution has 3
  placeDigit(b, 3, 2, csEntered);  // right
  struct Case {
    const char* name;
    void (*change)(Game&);
  };
  const std::vector<Case> cases = {
      {"reveal puts the wrong digit right", [](Game& g) { g.revealDigit(); }},
      {"a digit typed elsewhere",
       [](Game& g) {
         g.selectCell(30);
         g.keyPress(char('0' + solutionDigit(30)));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu m(b, mdSearch);
    m.game.selectCell(2);
    m.game.checkPuzzle();
    ASSERT_EQ(m.game.message(), "1 ingevuld cijfer klopt niet");
    ASSERT_EQ(m.marked(), Cells{2});
    // A step that changes nothing keeps the answer.
    m.game.keyDown(vkRight);
    EXPECT_EQ(m.game.message(), "1 ingevuld cijfer klopt niet");
    // The arrow key moved the selection, and the reveal case needs cell 2 selected again to
    // correct it.
    m.game.selectCell(2);
    c.change(m.game);
    EXPECT_EQ(m.game.message(), "");
    EXPECT_EQ(m.marked(), Cells{});
    EXPECT_EQ(m.game.state().marksShown, 0);
  }
}

// Showing and revealing share their conditions and their messages. The last case has a puzzle with
// one solution, so the mode alone is the reason for the refusal.
TEST(PuzzleMenu, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    Rows givens;
    Mode mode;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"several", {"4..41.."}, mdSearch, "kan niet: meer dan één oplossing"},
      {"none", {"44....."}, mdSearch, "kan niet: geen oplossing"},
      {"not solving", kSevenGivens, mdDigits, "kan alleen tijdens het oplossen"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (int action = 0; action < 2; ++action) {
      // A new game for each action, so that the second cannot pass on the message left by the
      // first.
      Menu m(sevenBoard(k.givens), k.mode);
      const std::string before = test::digitsPicture(m.game.board());
      if (action == 0)
        m.game.showSolution();
      else
        m.game.revealDigit();
      EXPECT_EQ(m.game.message(), k.message);
      EXPECT_EQ(test::digitsPicture(m.game.board()), before);
      EXPECT_FALSE(m.game.canUndo());
    }
  }
}

// Each block covers one step in the choice of the cell. A selected cell comes first, even when it
// holds a wrong entered digit; without a selection the next hint decides.
TEST(PuzzleMenu, RevealFillsTheSelectedCellElseTheHintCellElseTheFirstEmpty) {
  {
    Menu m(sevenBoard(kSevenGivens), mdSearch);
    m.game.selectCell(30);
    m.game.revealDigit();
    EXPECT_EQ(m.game.board().cells[30].digit, solutionDigit(30));
    EXPECT_EQ(m.game.board().cells[30].status, csEntered);
    EXPECT_EQ(m.game.undoCount(), 1u);
  }
  {
    // A wrong entered digit in the selected cell is put right.
    Board b = sevenBoard(kSevenGivens);
    placeDigit(b, 2, 2, csEntered);
    Menu m(b, mdSearch);
    m.game.selectCell(2);
    m.game.revealDigit();
    EXPECT_EQ(m.game.board().cells[2].digit, 3);
    // Comparing with a board where 3 was entered from the start shows that the wrong 2 leaves no
    // trace in the options.
    EXPECT_EQ(test::optionsPicture(m.game.board()), [&] {
      Board expect = sevenBoard(kSevenGivens);
      placeDigit(expect, 2, 3, csEntered);
      return test::optionsPicture(expect);
    }());
  }
  {
    // Nothing selected: the cell the next hint would fill (9, a single option), not the first empty one (2).
    Board b = sevenBoard(kSevenGivens);
    // With cells 2 and 9 open, their group lacks 3 and 5. Cell 9 touches the 3 in cells 15 and 17,
    // so 5 is left, while cell 2 could still take either. The reveal also moves the selection to
    // 9.
    for (int c = 1; c <= 49; ++c)
      if (c != 2 && c != 9 && !b.cells[c].digit) placeDigit(b, std::uint8_t(c), solutionDigit(c), csEntered);
    Menu m(b, mdSearch);
    m.game.deselect();
    m.game.revealDigit();
    EXPECT_EQ(m.game.board().cells[9].digit, 5);
    EXPECT_EQ(m.game.board().cells[2].digit, 0);
    EXPECT_EQ(m.game.state().selCell, 9);
  }
  {
    // The last empty cell: revealing it solves the puzzle.
    Board b = sevenBoard(kSevenGivens);
    for (int c = 1; c < 49; ++c)
      if (!b.cells[c].digit)
        placeDigit(b, std::uint8_t(c), std::uint8_t(kSevenSolution[(c - 1) / 7 * 8 + (c - 1) % 7] - '0'),
                   csEntered);
    Menu m(b, mdSearch);
    m.game.deselect();
    m.game.revealDigit();
    EXPECT_EQ(test::digitsPicture(m.game.board()), kSevenSolution);
    EXPECT_EQ(m.game.mode(), mdSolved);
  }
}

// An old message about options (here: of a group that missed one) does not outlive a reveal: the line is
// emptied, or says the contradiction that is left.
TEST(PuzzleMenu, RevealReplacesAnOldMessageWithWhatIsTrue) {
  Menu m(sevenBoard(kSevenGivens), mdSearch);
  m.game.showMsg("optie 2 mist in groep ");
  m.game.selectCell(30);
  m.game.revealDigit();
  // Makes sure the reveal took place, since otherwise the message below would say nothing about
  // it.
  ASSERT_EQ(m.game.board().cells[30].digit, solutionDigit(30));
  EXPECT_EQ(m.game.message(), "");
}

}  // namespace
}  // namespace murvel

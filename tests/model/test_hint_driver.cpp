// Tests of the hint request as a sequence of presses seen through a recording host.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "hint_fixtures.h"
#include "model/game.h"

namespace murvel {
namespace {

using test::marksText;
using test::setCells;
using Rows = std::vector<std::string>;

// Records what the game asks its view to show.
class RecordingView : public GameView {
 public:
  bool optionsShown() const override { return m_options; }
  void showMsg(const std::string& text) override { m_calls.push_back("msg " + text); }
  // A call with on false leaves no entry, so taking away an old frame does not show up in the
  // expected lists.
  void drawSelFrame(std::uint8_t c, bool on) override {
    if (on) m_calls.push_back("select " + std::to_string(c));
  }
  void paintCell(std::uint8_t c, bool highlight) override {
    m_calls.push_back((highlight ? "highlight " : "paint ") + std::to_string(c));
  }
  void paintBoard() override { m_calls.push_back("board"); }
  void drawRing(std::uint8_t c) override { m_calls.push_back("ring " + std::to_string(c)); }
  void drawHintMarks(const HintList& list) override { m_calls.push_back("marks " + marksText(list)); }

  // The calls since the last take.
  std::vector<std::string> take() { return std::exchange(m_calls, {}); }

  // Public so that a test can flip it after Driver has loaded the puzzle.
  bool m_options = true;

 private:
  std::vector<std::string> m_calls;
};

using Calls = std::vector<std::string>;

// Both texts are compared letter for letter. The single option message puts two spaces before
// kFillIn, the only cell message one.
const std::string kFillIn = "klik HINT of <enter> om cijfer in te vullen";
const std::string kRemoveRed = "klik HINT of <enter> om rode opties te verwijderen";

using test::kSevenGivens;
using test::kSevenGroups;
using test::kSevenSolution;

// EXPECT is used in the board builders because ASSERT returns without a value and does not compile
// in a function that returns a Board.
Board sevenGivens() {
  Board b = test::boardFromGroups(std::vector<std::string>(kSevenGroups));
  EXPECT_TRUE(formGroups(b).ok);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) {
      const char ch = kSevenGivens[y][x];
      if (ch != '.') placeDigit(b, test::cellAt(b, x, y), std::uint8_t(ch - '0'), csGiven);
    }
  }
  return b;
}

// The solution with the listed cells emptied and the options recomputed.
Board sevenSolvedBut(std::vector<int> empty) {
  Board b = test::boardFromGroups(std::vector<std::string>(kSevenGroups));
  EXPECT_TRUE(formGroups(b).ok);
  // Cells count from 1, row by row, seven to a row: cell 25 is row 24 / 7 = 3 and column 24 % 7 =
  // 3.
  for (int c = 1; c <= 49; ++c) {
    if (std::find(empty.begin(), empty.end(), c) != empty.end()) continue;
    placeDigit(b, std::uint8_t(c), std::uint8_t(kSevenSolution[(c - 1) / 7][(c - 1) % 7] - '0'), csGiven);
  }
  initOptions(b);
  return b;
}

// Takes the options as the cell texts give them instead of computing them, so a test can start in
// the position where the hint it wants is the next one found.
Board boardOf(const Rows& groups, const Rows& cells) {
  Board b = test::boardFromGroups(std::vector<std::string>(groups));
  EXPECT_TRUE(formGroups(b).ok);
  setCells(b, cells);
  return b;
}

// A game in solving mode on the board, asked for hints as the lamp asks.
struct Driver {
  explicit Driver(const Board& board) : game(view) {
    // The five kinds alone: the deeper ones have tests of their own.
    game.setDeepHints(false);
    EXPECT_TRUE(loadPatterns(game.patterns(), builtinPatternWords()));
    game.loadPuzzle(board, mdSearch);
    // Drops the calls that loading may have made, so the first press can be compared with an exact
    // list.
    view.take();
  }
  Calls press() {
    game.requestHint();
    return view.take();
  }
  // The order of these members matters: game is constructed with view and the references are taken
  // from game, so view must come first and the references last.
  RecordingView view;
  Game game;
  // Bound before the constructor body loads the puzzle, so loadPuzzle has to fill the game's own
  // board in place. Tests also write through these references, and the next press works on what
  // they wrote.
  Board& b = game.board();
  HintState& state = game.hints();
  PatternTable& table = game.patterns();
};

TEST(SolvedMessage, CountOrCongratulation) {
  EXPECT_EQ(solvedMessage(0), "Puzzel is opgelost. gefeliciteerd !");
  EXPECT_EQ(solvedMessage(3), "Puzzel is opgelost.  (3 hints)");
  EXPECT_EQ(solvedMessage(250), "Puzzel is opgelost.  (250 hints)");
}

// The first press announces and counts the hint but leaves the cell empty; the second places the
// digit and, with the board full, ends the puzzle. The count stays 1 because no further hint is
// found. This hint gives a digit and removes no options, so hiding them does not hold it back.
TEST(LampBtnClick, TwoPressesFillTheLastCellWhetherOrNotOptionsShow) {
  for (bool options : {true, false}) {
    SCOPED_TRACE(options ? "options shown" : "options hidden");
    Driver d(sevenSolvedBut({25}));  // (3,3) holds 4
    d.view.m_options = options;
    EXPECT_EQ(d.press(), (Calls{"msg cel met 1 optie: 4  " + kFillIn, "select 25"}));
    EXPECT_EQ(d.state.hintKind, hkSingleOption);
    EXPECT_EQ(d.state.hintCount, 1);

    const std::string solved = "msg Puzzel is opgelost.  (1 hints)";
    // The solved message is expected twice on the finishing press; the exact list fixes the number
    // of calls as well as their order.
    EXPECT_EQ(d.press(), (Calls{"board", solved, solved}));
    EXPECT_EQ(d.b.cells[25].digit, 4);
    EXPECT_EQ(d.b.cells[25].status, csEntered);
    EXPECT_EQ(d.state.hintKind, hkNone);
    EXPECT_EQ(d.game.mode(), mdSolved);

    EXPECT_EQ(d.press(), Calls{});  // outside mdSearch nothing happens
  }
}

// A press in another mode neither carries out the hint nor drops it: kind, count and the empty
// cell stay as the first press left them.
TEST(LampBtnClick, OutsideSearchModeAPendingHintWaits) {
  for (Mode m : {mdLines, mdDigits, mdSolved}) {
    Driver d(sevenSolvedBut({25}));
    d.press();
    d.game.setMode(m);
    d.view.take();
    EXPECT_EQ(d.press(), Calls{});
    EXPECT_EQ(d.state.hintKind, hkSingleOption);
    EXPECT_EQ(d.state.hintCount, 1);
    EXPECT_EQ(d.b.cells[25].digit, 0);
  }
}

// The next test uses the same board and finds a block option killer. With the options hidden the
// press asks to show them instead: no hint is pending, nothing is counted and no option changes.
TEST(LampBtnClick, HiddenOptionsStopAfterTheDigitFinders) {
  Driver d(sevenGivens());  // its first hint is a block option killer
  d.view.m_options = false;
  const Board before = d.b;
  EXPECT_EQ(d.press(), (Calls{"msg selecteer OPTIES voor meer hulp"}));
  EXPECT_EQ(d.state.hintKind, hkNone);
  EXPECT_EQ(d.state.hintCount, 0);
  EXPECT_EQ(test::optionsPicture(d.b), test::optionsPicture(before));
}

TEST(LampBtnClick, BlockKillerIsAnnouncedCarriedOutAndCounted) {
  Driver d(sevenGivens());
  // Each entry reads cell:green/red, with - for no digits. 11:-/23 means that options 2 and 3 of
  // cell 11 are to go, which turns its 235 into 5; 17:3/- is a green 3 in cell 17.
  const std::string marks = "11:-/23 17:3/- 18:23/- 19:23/- . .";
  EXPECT_EQ(d.press(), (Calls{"msg blok optie killer:..." + kRemoveRed, "marks " + marks}));
  EXPECT_EQ(d.state.hintKind, hkBlockKiller);
  EXPECT_EQ(d.state.hintCount, 1);
  EXPECT_EQ(test::optionDigits(d.b.cells[11].options), "235");  // until carried out

  const Calls calls = d.press();
  // Stops the test before a range of four calls is formed over a shorter list. The calls after the
  // fourth belong to the next hint.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4), (Calls{"paint 11", "paint 17", "paint 18", "paint 19"}));
  EXPECT_EQ(test::optionDigits(d.b.cells[11].options), "5");
  EXPECT_EQ(d.state.hintCount, 2);  // carried out and the next one found
  EXPECT_NE(d.state.hintKind, hkNone);
}

// Cell 17 is in the list with neither green nor red digits, and carrying out the hint passes it
// by. Cell 12 has just a red digit and is repainted all the same, since its options change from 23
// to 3.
TEST(LampBtnClick, BlockKillerRepaintsOnlyCellsWithGreenFrames) {
  Driver d(boardOf(kSevenGroups,
                   {"g4 1235 23 g4 g1 235 1235", "1235 1235 123 e5 23 g4 1235", "134 134 13 123 123 1235 123",
                    "1345 g2 134 12345 12345 1234 1234", "1345 1345 1345 12345 12345 1234 12345",
                    "1234 1234 1234 12345 12345 12345 12345", "g5 1234 1234 1234 123 123 123"}));
  EXPECT_EQ(d.press(),
            (Calls{"msg blok optie killer:..." + kRemoveRed, "marks 12:-/2 17:-/- 18:2/- 19:2/- . ."}));
  const Calls calls = d.press();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 3), (Calls{"paint 12", "paint 18", "paint 19"}));
  // Makes sure that the paint of cell 17 does not merely come after the others.
  EXPECT_NE(calls[3], "paint 17");
  EXPECT_EQ(test::optionDigits(d.b.cells[12].options), "3");
}

// Escape throws the pending hint away without carrying it out, so the options stay as they were
// and the next press finds the same hint. The count still rises to 2, because it goes up when a
// hint is found, not when it is used.
TEST(LampBtnClick, DroppedHintIsFoundAndCountedAgain) {
  Driver d(sevenGivens());
  const Calls first = d.press();
  const Board before = d.b;
  d.game.keyDown(vkEscape);
  EXPECT_EQ(d.view.take(), (Calls{"board", "msg "}));
  EXPECT_EQ(d.press(), first);
  EXPECT_EQ(d.state.hintCount, 2);
  EXPECT_EQ(test::optionsPicture(d.b), test::optionsPicture(before));
}

// The marks come before the message here, the reverse of the block option killer. Cells 39 to 41
// share the green 3, 4 and 5 and keep them; cell 35 goes from 1235 to 12 and cell 42 from 12345 to
// 12.
TEST(LampBtnClick, InternalBlockIsAnnouncedAndCarriedOut) {
  Driver d(boardOf(kSevenGroups, {"g4 e3 e2 g4 g1 e2 13", "e2 e5 e1 e5 e3 g4 13", "e3 e4 e3 e2 e1 e5 123",
                                  "15 g2 e1 45 34 234 1234", "1345 345 345 e2 e1 34 1235",
                                  "1234 1234 134 345 345 45 12345", "g5 134 1234 1234 123 123 123"}));
  EXPECT_EQ(d.press(), (Calls{"marks 35:-/35 39:345/- 40:345/- 41:345/- 42:-/345 .",
                              "msg interne blok opties:..." + kRemoveRed}));
  EXPECT_EQ(d.state.hintKind, hkInternalBlock);

  const Calls calls = d.press();
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 5),
            (Calls{"paint 35", "paint 39", "paint 40", "paint 41", "paint 42"}));
  EXPECT_EQ(test::optionDigits(d.b.cells[35].options), "12");
  EXPECT_EQ(test::optionDigits(d.b.cells[42].options), "12");
  EXPECT_EQ(test::optionDigits(d.b.cells[39].options), "345");
}

// Cells 34, 40 and 41 hold 34, 345 and 45: three digits for three cells. Cell 39 beside them loses
// its red 5 and goes from 345 to 34. Cell 34 has no mark of either colour but was highlighted, and
// it is repainted plainly with the rest.
TEST(LampBtnClick, GroupPatternOfThreeHighlightsThenRemovesTheRedDigits) {
  Driver d(boardOf(kSevenGroups, {"g4 e3 e2 g4 g1 e2 e1", "e2 e5 e1 e5 e3 g4 e3", "e3 e4 e3 e2 e1 e5 e1",
                                  "15 g2 e1 45 34 e2 34", "1345 345 345 e2 e1 34 e1",
                                  "e2 14 134 345 345 45 e2", "g5 134 e2 14 e2 13 13"}));
  EXPECT_EQ(d.press(), (Calls{"highlight 34", "highlight 40", "highlight 41",
                              "marks 34:-/- 40:5/- 41:5/- 39:-/5 . .", "msg groepOpties:..." + kRemoveRed}));
  EXPECT_EQ(d.state.hintKind, hkGroupPattern);
  EXPECT_EQ(d.state.hintGroupSize, 3);

  const Calls calls = d.press();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4), (Calls{"paint 34", "paint 40", "paint 41", "paint 39"}));
  EXPECT_EQ(test::optionDigits(d.b.cells[39].options), "34");
}

TEST(LampBtnClick, NoHintFound) {
  struct Case {
    const char* name;
    Rows groups;
    Rows cells;
    bool fiveCellPattern;  // a pattern of five would have found something
  };
  const std::vector<Case> cases = {
      {"only a pattern of five applies",
       {"aaaaa", "bbbcc", "dbbcc", "dddec", "deeee"},
       {"2345 2345 12345 12345 12345", "g1 2345 245 245 1245", "245 2345 245 g3 1245",
        "12345 12345 1245 1245 1245", "12345 245 12345 12345 12345"},
       true},
      {"nothing applies",
       {"abbbc", "aabcc", "adbcc", "addee", "ddeee"},
       {"12345 12345 12345 12345 12345", "12345 12345 12345 12345 12345", "12345 12345 12345 12345 12345",
        "12345 12345 12345 12345 12345", "12345 12345 12345 12345 12345"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d(boardOf(c.groups, c.cells));
    HintList list;
    // Asks the finder directly for size 5, to prove that the board is the case its name says. The
    // first board does hold such a pattern, and the press must still report nothing.
    EXPECT_EQ(findGroupPattern(d.b, d.table, list, 5), c.fiveCellPattern);
    const Board before = d.b;
    EXPECT_EQ(d.press(), (Calls{"msg geen hints gevonden"}));
    EXPECT_EQ(d.state.hintKind, hkNone);
    EXPECT_EQ(d.state.hintCount, 0);
    // The size stays at 5 after a search without result, even though no hint is pending.
    EXPECT_EQ(d.state.hintGroupSize, 5);
    EXPECT_EQ(test::optionsPicture(d.b), test::optionsPicture(before));
  }
}

TEST(LampBtnClick, ContradictionStopsTheRequestAfterTheReport) {
  // Cell 26 is empty and without options. The request reports it and looks no further, although
  // cell 25 still has its single option.
  Driver d(sevenSolvedBut({25, 26}));
  d.b.cells[26].options = 0;
  EXPECT_EQ(d.press(), (Calls{"msg geen opties in veld ", "ring 26"}));
  EXPECT_EQ(d.state.hintKind, hkNone);
  EXPECT_EQ(d.state.hintCount, 0);

  // A pending hint is carried out before the report.
  Driver e(sevenSolvedBut({25, 26}));
  e.press();
  // The options go after the first press, when the hint for cell 25 is already waiting. Its digit
  // is placed first, and the check runs on the resulting board.
  e.b.cells[26].options = 0;
  EXPECT_EQ(e.press(), (Calls{"board", "msg geen opties in veld ", "ring 26"}));
  EXPECT_EQ(e.b.cells[25].digit, 4);
}

// Three presses for two empty cells: the first counts from 249 to 250, the second fills cell 25
// and finds the hint for cell 26 without counting it, the third solves the puzzle.
TEST(LampBtnClick, CountStopsAt250) {
  Driver d(sevenSolvedBut({25, 26}));
  d.state.hintCount = 249;
  d.press();
  EXPECT_EQ(d.state.hintCount, 250);
  d.press();
  EXPECT_EQ(d.state.hintCount, 250);
  EXPECT_EQ(d.state.hintKind, hkSingleOption);
  d.press();
  EXPECT_EQ(d.game.mode(), mdSolved);
  EXPECT_EQ(d.game.message(), "Puzzel is opgelost.  (250 hints)");
}

TEST(LampBtnClick, PendingDigitSurvivesADeletedDigitElsewhere) {
  Driver d(sevenSolvedBut({25}));
  d.press();
  // sevenSolvedBut places its digits as givens, so cell 1 is first made an entered digit, like one
  // the player put in.
  d.b.cells[1].status = csEntered;
  clearCell(d.b, 1);  // the Delete key on another cell
  // The pending hint keeps its own cell and digit and still fills cell 25. The board is not
  // complete then, so the same press goes on and finds cell 1 as the next single option.
  const Calls calls = d.press();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "board");
  EXPECT_EQ(d.b.cells[25].digit, 4);
  EXPECT_EQ(d.state.hintKind, hkSingleOption);
  EXPECT_EQ(d.state.singleHint.cell, 1);
}

TEST(LampBtnClick, SolvesAWholePuzzleFromItsGivens) {
  Driver d(sevenGivens());
  // Indexed directly by hintKind, the five kinds being 1 to 5.
  std::array<int, 6> kinds{};
  int presses = 0;
  // The limit turns a sequence that would never end into a failure at the mode check after the
  // loop.
  while (d.game.mode() != mdSolved && presses < 200) {
    d.press();
    ++presses;
    const HintState& s = d.state;
    std::string want;
    switch (s.hintKind) {
      case hkSingleOption:
        want = "cel met 1 optie: " + std::to_string(s.singleHint.digit) + "  " + kFillIn;
        // The cell is still empty here, since the digit goes in on the next press, so its options
        // can be compared with the announced digit.
        EXPECT_EQ(s.singleHint.digit, lowestOption(d.b.cells[s.singleHint.cell].options));
        break;
      case hkOnlyCell:
        want = "enige cel voor optie " + std::to_string(s.onlyCellHint.digit) + " " + kFillIn;
        break;
      case hkBlockKiller:
        want = "blok optie killer:..." + kRemoveRed;
        break;
      case hkInternalBlock:
        want = "interne blok opties:..." + kRemoveRed;
        break;
      case hkGroupPattern:
        want = "groepOpties:..." + kRemoveRed;
        break;
      default:
        break;
    }
    if (s.hintKind != hkNone) {
      EXPECT_EQ(d.game.message(), want);
      ++kinds[s.hintKind];
    }
    ASSERT_TRUE(s.hintKind != hkNone || d.game.mode() == mdSolved) << "stuck: " << d.game.message();
  }
  ASSERT_EQ(d.game.mode(), mdSolved);
  EXPECT_EQ(test::digitsPicture(d.b), "4324121\n2515343\n3432151\n5214323\n3452141\n2134352\n5421213\n");
  // Without this, a kind that no longer turned up would go unnoticed, as its message would simply
  // not be compared.
  for (int k = hkSingleOption; k <= hkGroupPattern; ++k) EXPECT_GT(kinds[k], 0) << "kind " << k;
  const int found = kinds[1] + kinds[2] + kinds[3] + kinds[4] + kinds[5];
  EXPECT_EQ(d.state.hintCount, found);
  // The first press just finds, those in between carry out one hint and find the next, and the
  // last just carries out: three hints would take four presses.
  EXPECT_EQ(presses, found + 1);
  EXPECT_EQ(d.game.message(), solvedMessage(std::uint8_t(found)));
  for (int c = 1; c <= 49; ++c) {
    const bool given = kSevenGivens[(c - 1) / 7][(c - 1) % 7] != '.';
    EXPECT_EQ(d.b.cells[c].status, given ? csGiven : csEntered) << "cell " << c;
  }
}

}  // namespace
}  // namespace murvel

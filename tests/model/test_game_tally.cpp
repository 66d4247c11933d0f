// What the play layer tells its host beside the picture: a solve with its tally, and why a digit was refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_pictures.h"
#include "model/game.h"

namespace murvel::test {
namespace {

class TellingView : public GameView {
 public:
  bool optionsShown() const override { return true; }
  void puzzleSolved(const PlayTally& tally) override { solves.push_back(tally); }
  void digitRefused(const std::string& reason) override { refusals.push_back(reason); }
  std::vector<PlayTally> solves;
  std::vector<std::string> refusals;
};

constexpr const char* kSolution = "1212343412123434";

struct Solving {
  Solving() {
    game.loadPuzzle(formedBoard({"AABB", "AABB", "CCDD", "CCDD"}), mdDigits);
    // Four cells open, each forced: one solution, so the solution can be shown or revealed.
    for (int c = 1; c <= 16; ++c)
      if (c != 2 && c != 6 && c != 11 && c != 16)
        game.enterGiven(std::uint8_t(c), std::uint8_t(kSolution[c - 1] - '0'));
    game.modeCommand(cmPlay);
    EXPECT_EQ(game.mode(), mdSearch);
  }
  void fillTheRest() {
    for (int c = 1; c <= 16; ++c)
      if (game.board().cells[c].digit == 0)
        game.enterDigit(std::uint8_t(c), std::uint8_t(kSolution[c - 1] - '0'));
  }
  TellingView view;
  Game game{view};
};

TEST(GameTally, APlayersSolveIsToldOnceWithHintsRevealsAndUndoSteps) {
  Solving s;
  s.game.enterDigit(2, 2);
  s.game.undo();
  s.game.revealDigit();
  s.game.requestHint();
  s.game.requestHint();  // carries out the hint shown and shows the next: two hints, as the program counts
  s.fillTheRest();
  EXPECT_EQ(s.game.mode(), mdSolved);
  ASSERT_EQ(s.view.solves.size(), 1u);
  const PlayTally& t = s.view.solves[0];
  EXPECT_EQ(t.hints, 2);
  EXPECT_EQ(t.revealed, 1);
  EXPECT_EQ(t.undoSteps, 1);
  EXPECT_FALSE(t.solutionShown);

  // Solving begins afresh after clear: the tally does too.
  s.game.clearButton();
  s.fillTheRest();
  ASSERT_EQ(s.view.solves.size(), 2u);
  EXPECT_EQ(s.view.solves[1].hints, 0);
  EXPECT_EQ(s.view.solves[1].undoSteps, 0);
}

TEST(GameTally, AShownSolutionIsToldAsShown) {
  Solving s;
  s.game.showSolution();
  EXPECT_EQ(s.game.mode(), mdSolved);
  ASSERT_EQ(s.view.solves.size(), 1u);
  EXPECT_TRUE(s.view.solves[0].solutionShown);
}

TEST(GameTally, ARefusedDigitIsToldWithItsReasonAndChangesNothing) {
  Solving s;
  const Board before = s.game.board();
  s.game.selectCell(2);
  s.game.keyPress('1');
  ASSERT_EQ(s.view.refusals.size(), 1u);
  EXPECT_EQ(s.view.refusals[0], "1 kan niet in A2: A1 heeft al een 1");
  EXPECT_EQ(s.game.board().cells[2].digit, before.cells[2].digit);
  s.game.keyPress('2');
  EXPECT_EQ(s.view.refusals.size(), 1u) << "an accepted digit tells nothing";
}

}  // namespace
}  // namespace murvel::test

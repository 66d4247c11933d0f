// Keeping an unfinished puzzle: when leaving it keeps or forgets its state, when opening it offers it back.
#include <gtest/gtest.h>

#include "board_pictures.h"
#include "model/game.h"
#include "model/progress.h"

namespace murvel::test {
namespace {

// The solution in reading order, cell c at index c - 1. The tests open a puzzle with four of these
// digits missing, let a player act on it, and compare the board as left with the board as opened.
// From that, the mode and the time spent follow whether progress is kept and whether continuing is
// offered.
constexpr const char* kSolution = "1212343412123434";

class QuietView : public GameView {
 public:
  bool optionsShown() const override { return true; }
};

// A 4 x 4 puzzle with four open cells, as opened and ready to solve.
struct Opened {
  // Givens are entered in digits mode and solving starts afterwards. The copy in opened is taken
  // last, so that an untouched game compares equal to it.
  Opened() {
    game.loadPuzzle(formedBoard({"AABB", "AABB", "CCDD", "CCDD"}), mdDigits);
    for (int c = 1; c <= 16; ++c)
      if (c != 2 && c != 6 && c != 11 && c != 16)
        game.enterGiven(std::uint8_t(c), std::uint8_t(kSolution[c - 1] - '0'));
    game.modeCommand(cmPlay);
    opened = game.board();
  }
  QuietView view;
  Game game{view};
  Board opened;
};

// The decision rests on the difference between the boards, not on the undo history: a digit taken
// back counts as nothing done. Reaching the thinking time exactly is enough to keep an untouched
// puzzle. Being solved or back at the givens outweighs any time spent, as the cases with 60000
// show.
TEST(Progress, LeavingKeepsOnlyWhatThePlayerDid) {
  struct Case {
    const char* what;
    void (*act)(Game&);
    std::int64_t millis;
    ProgressStep expected;
  };
  const Case cases[] = {
      {"untouched, a glance", [](Game&) {}, 5000, ProgressStep::none},
      {"untouched, but thought about", [](Game&) {}, kProgressThinkingMillis, ProgressStep::keep},
      {"a digit entered", [](Game& g) { g.enterDigit(2, 2); }, 1000, ProgressStep::keep},
      {"an option struck out",
       [](Game& g) {
         // Clears the lowest set bit, so one option goes whichever ones the cell has.
         std::uint8_t& o = g.board().cells[2].options;
         o = std::uint8_t(o & (o - 1));
       },
       1000, ProgressStep::keep},
      {"a digit entered and taken back",
       [](Game& g) {
         g.enterDigit(2, 2);
         g.undo();
       },
       1000, ProgressStep::none},
      {"back to the givens",
       [](Game& g) {
         g.modeCommand(cmDigits);
         g.enterDigit(2, 2);
       },
       60000, ProgressStep::none},
      {"solved",
       [](Game& g) {
         for (int c : {2, 6, 11, 16}) g.enterDigit(std::uint8_t(c), std::uint8_t(kSolution[c - 1] - '0'));
       },
       60000, ProgressStep::forget},
      {"solution shown", [](Game& g) { g.showSolution(); }, 60000, ProgressStep::forget},
  };
  for (const Case& c : cases) {
    Opened o;
    c.act(o.game);
    EXPECT_EQ(progressOnLeaving(o.opened, o.game.board(), o.game.mode(), o.game.solutionShown(), c.millis),
              c.expected)
        << c.what;
  }
}

// The arguments are the kept board, its mode and its time, then the board being opened. A
// difference in entered digits is worth a question, but groups and givens must agree first.
TEST(Progress, ContinuingIsOfferedForTheSamePuzzleStillBeingSolved) {
  Opened o;
  o.game.enterDigit(2, 2);
  const Board kept = o.game.board();
  EXPECT_EQ(continuingOffer(kept, mdSearch, 1000, o.opened), ContinueOffer::ask);
  // The board as it was left: only the clock comes back, and there is nothing to ask.
  EXPECT_EQ(continuingOffer(kept, mdSearch, 40000, kept), ContinueOffer::clockOnly);
  EXPECT_EQ(continuingOffer(o.opened, mdSearch, 0, o.opened), ContinueOffer::none);
  EXPECT_EQ(continuingOffer(kept, mdSolved, 1000, o.opened), ContinueOffer::none);

  // Another given, or other groups, is another puzzle.
  Board otherGiven = o.opened;
  // The digit stays the same; losing its status as a given is enough to make another puzzle.
  otherGiven.cells[1].status = csEntered;
  EXPECT_EQ(continuingOffer(kept, mdSearch, 1000, otherGiven), ContinueOffer::none);
  Board otherGroups = o.opened;
  std::swap(otherGroups.cells[1].group, otherGroups.cells[3].group);
  EXPECT_EQ(continuingOffer(kept, mdSearch, 1000, otherGroups), ContinueOffer::none);
}

// The first argument says whether there is kept progress, the second how often the puzzle was
// solved. One solve outweighs work begun again.
TEST(Progress, TheLibrarySaysSolvedBeforeBegun) {
  EXPECT_EQ(libraryStatus(false, 0), LibraryStatus::fresh);
  EXPECT_EQ(libraryStatus(true, 0), LibraryStatus::begun);
  EXPECT_EQ(libraryStatus(true, 2), LibraryStatus::solved);
  EXPECT_EQ(libraryStatus(false, 1), LibraryStatus::solved);
}

}  // namespace
}  // namespace murvel::test

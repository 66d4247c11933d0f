// Runs the hint engine on its own, lamp press after lamp press, as a judge for the solver's answers.
#pragma once

#include "model/board.h"
#include "model/game.h"
#include "model/patterns.h"

namespace murvel::test {

// The play layer's screen with the "opties" box ticked: the only thing a hint run asks of it.
class OptionsShownView : public GameView {
 public:
  bool optionsShown() const override { return true; }
};

// Presses the lamp until the board is full or nothing more is found, through the play layer as the window
// does; b becomes the board the hints leave. True when the hints filled it.
inline bool solveByHints(Board& b, const PatternTable& patterns) {
  OptionsShownView view;
  Game game(view);
  game.patterns() = patterns;
  game.loadPuzzle(b, mdSearch);
  for (int press = 0; press < 4000 && game.mode() == mdSearch; ++press) {
    game.requestHint();
    if (game.message() == "geen hints gevonden" || checkConsistency(game.board()) != 0) break;
  }
  b = game.board();
  return isComplete(b);
}

}  // namespace murvel::test

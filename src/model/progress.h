// A puzzle left unfinished: when its state is worth keeping, and what the library says of a puzzle.
#pragma once

#include <cstdint>

#include "model/board.h"

namespace murvel {

// Solving this long keeps a puzzle's state even when the board itself did not change: thinking counts.
inline constexpr std::int64_t kProgressThinkingMillis = 30000;

// What happens to a puzzle's kept state when the player leaves it (opens another, closes the window).
enum class ProgressStep : std::uint8_t {
  none,    // nothing worth keeping, and nothing to forget: a kept state stays as it was
  keep,    // store the state now on the board, with the clock
  forget,  // drop any state kept before: the puzzle is done with (solved, or its solution shown)
};

// opened: the board as it was when the puzzle was opened; now: as it is. Only a puzzle being solved is
// kept, and only when the player did something: changed a digit or an option, or spent some time on it.
ProgressStep progressOnLeaving(const Board& opened, const Board& now, Mode mode, bool solutionShown,
                               std::int64_t millis);

// What a state kept for a puzzle offers when solving it begins again (opened: the board as it is then).
enum class ContinueOffer : std::uint8_t {
  none,       // another puzzle, or nothing to bring back
  ask,        // the kept board differs: ask whether to go on from it
  clockOnly,  // the board is as it was left (a saved file, an undo back): the clock goes on, unasked
};
ContinueOffer continuingOffer(const Board& kept, std::uint8_t keptMode, std::int64_t keptMillis,
                              const Board& opened);

// Digits and options of the cells, the part of a board that solving changes.
bool sameSolvingState(const Board& a, const Board& b);
// Size, groups and givens: the part that makes the puzzle.
bool samePuzzle(const Board& a, const Board& b);

enum class LibraryStatus : std::uint8_t { fresh, begun, solved };
// A solved puzzle stays solved when it is begun again; its best time says more than the new attempt.
LibraryStatus libraryStatus(bool kept, int solves);

}  // namespace murvel

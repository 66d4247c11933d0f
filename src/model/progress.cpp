// When an unfinished puzzle's state is kept and offered again.
#include "model/progress.h"

namespace murvel {

// Compares boards on two levels, the puzzle itself (size, groups, givens) and the work done on it
// (digits, statuses, options), and settles from that what happens to progress on leaving and on
// opening. Both decisions call samePuzzle before sameSolvingState, which does not look at groups.
bool samePuzzle(const Board& a, const Board& b) {
  if (a.hCount != b.hCount || a.vCount != b.vCount) return false;
  const int n = a.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& x = a.cells[std::size_t(c)];
    const TCell& y = b.cells[std::size_t(c)];
    if (x.group != y.group) return false;
    const bool givenX = x.status == csGiven, givenY = y.status == csGiven;
    // Digits count only where both cells are givens, so entered digits never make it another
    // puzzle.
    if (givenX != givenY || (givenX && x.digit != y.digit)) return false;
  }
  return true;
}

bool sameSolvingState(const Board& a, const Board& b) {
  if (a.hCount != b.hCount || a.vCount != b.vCount) return false;
  const int n = a.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& x = a.cells[std::size_t(c)];
    const TCell& y = b.cells[std::size_t(c)];
    // A single option struck out, with no digit placed, already makes the states differ.
    if (x.digit != y.digit || x.status != y.status || x.options != y.options) return false;
  }
  return true;
}

ProgressStep progressOnLeaving(const Board& opened, const Board& now, Mode mode, bool solutionShown,
                               std::int64_t millis) {
  // Tested first, so neither changed cells nor a long time can keep a finished puzzle.
  if (mode == mdSolved || solutionShown) return ProgressStep::forget;
  if (mode != mdSearch || !samePuzzle(opened, now)) return ProgressStep::none;
  // An untouched board is still kept once millis reaches the threshold.
  if (!sameSolvingState(opened, now) || millis >= kProgressThinkingMillis) return ProgressStep::keep;
  return ProgressStep::none;
}

ContinueOffer continuingOffer(const Board& kept, std::uint8_t keptMode, std::int64_t keptMillis,
                              const Board& opened) {
  if (keptMode != mdSearch || !samePuzzle(kept, opened)) return ContinueOffer::none;
  if (!sameSolvingState(kept, opened)) return ContinueOffer::ask;
  // The boards match here, so only the time can be worth restoring.
  return keptMillis > 0 ? ContinueOffer::clockOnly : ContinueOffer::none;
}

LibraryStatus libraryStatus(bool kept, int solves) {
  // Solves outrank kept work: kept with one solve gives solved, not begun.
  if (solves > 0) return LibraryStatus::solved;
  return kept ? LibraryStatus::begun : LibraryStatus::fresh;
}

}  // namespace murvel

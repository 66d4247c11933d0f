// The rules of an attempt at a puzzle: when it begins and ends, when its clock runs, what is recorded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/game.h"
#include "model/play_clock.h"
#include "model/solve_record.h"

namespace murvel {

// The wall clock at a solve, as the host reads it.
struct WallTime {
  std::int64_t utcMillis = 0;  // since 1970
  Day localDay{};
};

// Follows one game. An attempt begins whenever a puzzle is taken in (the same one again included) or
// another puzzle is formed on the board; its clock runs only while the puzzle is being solved and the
// host is not paused (minimised, or behind a modal dialog); a solve of the player's is recorded once.
// Times are milliseconds on a clock that never goes back, passed in by the host.
class PlayAttempt {
 public:
  // After anything may have changed in the game.
  void follow(const Game& game, bool paused, std::int64_t now);
  // The game says the board is solved: the clock stops. Returns the record to keep, once per attempt,
  // and none when the solution was shown.
  std::optional<SolveRecord> solved(const Game& game, const PlayTally& tally, std::int64_t now,
                                    const WallTime& wall);
  // The puzzle now on the board is the puzzle of this day; it stays so while that puzzle is played.
  void markDaily(const Game& game, Day day);
  // Recovered work goes on with the time it had.
  void resume(std::int64_t elapsedMillis, std::int64_t now);

  std::int64_t elapsed(std::int64_t now) const { return m_clock.elapsed(now); }
  bool running() const { return m_clock.running(); }
  // The clock is worth showing: a puzzle is formed and its givens are not being typed.
  bool clockShown(const Game& game) const { return !m_puzzle.empty() && game.state().mode != mdDigits; }
  const std::string& puzzle() const { return m_puzzle; }

 private:
  void begin(const std::string& puzzle);

  PlayClock m_clock;
  std::uint64_t m_serial = 0;
  bool m_followed = false;
  std::string m_puzzle;  // the identity being timed; empty while the groups are not formed
  bool m_recorded = false;
  std::string m_dailyPuzzle;
  Day m_daily{};
};

}  // namespace murvel

// The attempt at a puzzle, from the moment it is taken in until it is solved.
#include "model/play_attempt.h"

#include "model/grade.h"

namespace murvel {

void PlayAttempt::begin(const std::string& puzzle) {
  m_puzzle = puzzle;
  m_clock.reset();
  m_recorded = false;
}

void PlayAttempt::follow(const Game& game, bool paused, std::int64_t now) {
  const Mode mode = game.state().mode;
  // While lines are drawn the groups are not formed yet, so the puzzle has no name: the clock just waits.
  const std::string puzzle = mode == mdLines ? std::string() : puzzleIdentity(game.board());
  if (!m_followed || game.puzzleSerial() != m_serial) {
    m_followed = true;
    m_serial = game.puzzleSerial();
    begin(puzzle);
  } else if (mode != mdLines && puzzle != m_puzzle) {
    begin(puzzle);
  }
  m_clock.run(mode == mdSearch && !paused, now);
}

std::optional<SolveRecord> PlayAttempt::solved(const Game& game, const PlayTally& tally, std::int64_t now,
                                               const WallTime& wall) {
  m_clock.run(false, now);
  if (tally.solutionShown || m_recorded) return std::nullopt;
  m_recorded = true;
  const Board& b = game.board();
  SolveRecord r;
  r.puzzle = puzzleIdentity(b);
  r.columns = b.hCount;
  r.rows = b.vCount;
  r.level = gradePuzzle(b).level;
  r.solvedAt = wall.utcMillis;
  r.day = wall.localDay;
  r.millis = elapsed(now);
  r.hints = tally.hints;
  r.revealed = tally.revealed;
  r.undoSteps = tally.undoSteps;
  if (!m_dailyPuzzle.empty() && r.puzzle == m_dailyPuzzle) r.daily = m_daily;
  return r;
}

void PlayAttempt::markDaily(const Game& game, Day day) {
  m_daily = day;
  m_dailyPuzzle = puzzleIdentity(game.board());
}

void PlayAttempt::resume(std::int64_t elapsedMillis, std::int64_t now) {
  m_clock.setElapsed(elapsedMillis, now);
}

}  // namespace murvel

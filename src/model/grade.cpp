// The difficulty grade: the lamp pressed until the board is full or no hint comes, judged by the solver.
#include "model/grade.h"

#include "model/game.h"
#include "model/hint_driver.h"
#include "model/patterns.h"
#include "model/solver.h"

namespace murvel {

namespace {

// The givens of b alone with fresh options: the puzzle as it was handed out.
Board puzzleOf(const Board& b) {
  Board p = b;
  p.levelCount = 0;
  const int n = p.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = p.cells[c];
    if (cell.status != csGiven) {
      cell.digit = 0;
      cell.status = csEmpty;
    }
    cell.mark = 0;
  }
  initOptions(p);
  return p;
}

struct HintRun {
  bool solved = false;
  bool above = false;  // stopped because a harder kind than allowed was needed
  int hints = 0;
  std::array<int, 8> kinds{};
};

// The hardest kind each ceiling allows.
constexpr std::array<std::uint8_t, 6> kKindCeiling = {
    0, hkOnlyCell, hkInternalBlock, hkGroupPattern, hkTouchingSet, hkTrial};

HintRun runHints(const Board& b, std::uint8_t ceiling, bool untilTrial = false) {
  HintRun run;
  // Kinds 1 and 2 are all a person sees with the options hidden, and they come first either way.
  FixedOptionsView view(ceiling > glEasy);
  Game game(view);
  game.setDeepHints(ceiling >= glVeryHard);
  game.patterns() = builtinPatternTable();
  game.loadPuzzle(puzzleOf(b), mdDigits);
  game.modeCommand(cmPlay);  // refused when the givens contradict each other
  const std::uint8_t hardest = kKindCeiling[std::min<int>(ceiling, glTrial)];
  // Every hint fills a cell or removes an option, so the run ends; the bound only guards a fault.
  const int bound = (kMaxGroupSize + 1) * kMaxCells;
  for (int press = 0; press < bound && game.mode() == mdSearch; ++press) {
    game.requestHint();
    if (game.mode() == mdSolved) {
      run.solved = true;
      break;
    }
    const std::uint8_t kind = game.hints().hintKind;
    if (kind == hkNone) break;
    ++run.hints;
    ++run.kinds[kind];
    if (untilTrial && kind == hkTrial) break;
    if (kind > hardest) {
      run.above = true;
      break;
    }
  }
  return run;
}

}  // namespace

std::string levelName(std::uint8_t level) {
  switch (level) {
    case glEasy:
      return "eenvoudig";
    case glMedium:
      return "gemiddeld";
    case glHard:
      return "moeilijk";
    case glVeryHard:
      return "zeer moeilijk";
    case glTrial:
      return "proberen";
    default:
      return "ongeldig";
  }
}

std::uint8_t levelOfRun(const std::array<int, 8>& kinds, bool solved) {
  if (!solved || kinds[hkTrial] > 0) return glTrial;
  if (kinds[hkTouchingSet] > 0) return glVeryHard;
  if (kinds[hkGroupPattern] > 0) return glHard;
  if (kinds[hkBlockKiller] + kinds[hkInternalBlock] > 0) return glMedium;
  return glEasy;
}

Grade gradePuzzle(const Board& b) {
  Grade grade;
  const SolveResult solved = solve(b);
  grade.solutions = solved.verdict == Verdict::one ? 1 : solved.verdict == Verdict::several ? 2 : 0;
  if (grade.solutions != 1) return grade;
  return gradeUnique(b);
}

Grade gradeUnique(const Board& b) {
  Grade grade;
  grade.solutions = 1;
  const HintRun run = runHints(b, glTrial);
  grade.hints = run.hints;
  grade.kinds = run.kinds;
  // A run that stops short can only be a fault: the trial reaches the end of every unique puzzle.
  grade.level = levelOfRun(run.kinds, run.solved);
  return grade;
}

std::uint8_t gradeLevel(const Board& b) {
  const HintRun run = runHints(b, glTrial, true);
  return levelOfRun(run.kinds, run.solved);
}

bool hintsSolveWithin(const Board& b, std::uint8_t ceiling) {
  const HintRun run = runHints(b, ceiling);
  return run.solved && !run.above;
}

}  // namespace murvel

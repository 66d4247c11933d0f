// The solution path, run through the play layer exactly as the lamp runs, with the board kept at every step.
#include "model/solution_path.h"

#include <algorithm>

#include "model/explain.h"
#include "model/game.h"
#include "model/grade.h"
#include "model/patterns.h"

namespace murvel {

namespace {

// Digits, statuses and options of the cells in use: what carrying out a hint must change.
bool sameCells(const Board& a, const Board& b) {
  const int n = a.cellCount();
  // Comparing starts at element 1 because cells are numbered from 1. Group and mark are left out,
  // so a change in those alone counts as no change.
  return std::equal(a.cells.begin() + 1, a.cells.begin() + 1 + n, b.cells.begin() + 1,
                    [](const TCell& x, const TCell& y) {
                      return x.digit == y.digit && x.status == y.status && x.options == y.options;
                    });
}

// What a step changed from `from` to `to`: digits placed, else options struck. A placement strikes its
// digit around it too, but that is the placement's consequence, not the step.
void describeChanges(int n, const CellRow& from, const CellRow& to, PathStep& step) {
  for (int c = 1; c <= n; ++c)
    if (from[c].digit == 0 && to[c].digit != 0) step.placed.push_back({std::uint8_t(c), to[c].digit, 0});
  if (!step.placed.empty()) return;
  for (int c = 1; c <= n; ++c) {
    // Options held before and missing now: with 2, 3 and 4 before and only 3 after, gone has the
    // bits of 2 and 4. A cell that holds a digit is skipped, whatever became of its options.
    const auto gone = std::uint8_t(from[c].options & ~to[c].options & kAllOptions);
    if (to[c].digit == 0 && gone != 0) step.struck.push_back({std::uint8_t(c), 0, gone});
  }
}

}  // namespace

// Plays the puzzle in a Game of its own. Each request carries out the hint announced by the one
// before and announces the next, so a pass of the loop completes one step and records another.
// What the steps changed is worked out only in finish, from the kept rows of cells.
SolutionPath solutionPath(const Board& b, Mode mode, const PathSettings& settings) {
  SolutionPath path;
  FixedOptionsView view(settings.optionsShown);
  Game game(view);
  game.setDeepHints(settings.deep);
  game.patterns() = builtinPatternTable();
  game.loadPuzzle(b, mode);
  // These references follow the game through each request, so whatever must outlast the next
  // request has to be copied, as before and step.hint are.
  const Board& live = game.board();
  const HintState& state = game.hints();
  const int n = live.cellCount();

  auto finish = [&](PathEnd ending) {
    path.ending = ending;
    path.end = live.cells;
    path.endMode = game.mode();
    if (path.endMessage.empty()) path.endMessage = game.message();
    // The cells before step k + 1 are also the cells after step k. The last step is compared with
    // path.end, which must therefore be filled in first.
    for (std::size_t k = 0; k < path.steps.size(); ++k)
      describeChanges(n, path.steps[k].before,
                      k + 1 < path.steps.size() ? path.steps[k + 1].before : path.end, path.steps[k]);
    // Kinds are tried in rising order, so the last one with a count remains as the hardest.
    for (int kind = 1; kind <= kHintKinds; ++kind)
      if (path.kinds[kind] > 0) path.hardest = std::uint8_t(kind);
    if (ending == PathEnd::solved) path.level = levelOfRun(path.kinds, true);
    return path;
  };
  // What the consistency report would show and ring.
  auto consistent = [&] {
    // On failure this also sets the ring and the end message, and finish keeps a message that is
    // already set.
    const std::uint16_t code = checkConsistency(live);
    if (code == 0) return true;
    const ErrorReport r = describeErrors(code);
    path.ringCell = r.ringCell;
    path.ringGroup = r.ringGroup;
    path.endMessage = r.message;
    return false;
  };

  if (mode == mdLines) {
    path.board = live;
    path.endMessage = "de groepen zijn nog niet gevormd";
    return finish(PathEnd::notSolving);
  }
  // Solving begins as the play button begins it: with the consistency check.
  if (game.mode() == mdDigits) game.modeCommand(cmPlay);
  path.board = live;
  // Still in mdDigits after cmPlay, so solving did not begin. The check is called here for its
  // report; its result is not needed.
  if (game.mode() == mdDigits) {
    consistent();
    return finish(PathEnd::contradiction);
  }
  while (game.mode() == mdSearch) {
    // Without a waiting hint the request only looks for one, and unchanged cells are then no
    // reason to stop.
    const bool pending = state.hintKind != hkNone;
    const Board before = live;
    game.requestHint();
    // A request stops at a contradiction, and the board still holds it afterwards.
    if (!consistent()) return finish(PathEnd::contradiction);
    // A hint that changes nothing would be found again and again: the run must never loop.
    if (pending && sameCells(before, live)) return finish(PathEnd::unchanged);
    // No new hint was announced: the board is full or the lamp is stuck, which the return after
    // the loop tells apart.
    if (state.hintKind == hkNone) break;
    PathStep step;
    step.hint = state;
    step.message = game.message();
    step.before = live.cells;
    path.steps.push_back(std::move(step));
    // The cap keeps the index inside the array: a kind above kHintKinds is counted as the last
    // one.
    ++path.kinds[std::min<int>(state.hintKind, kHintKinds)];
  }
  return finish(isComplete(live) ? PathEnd::solved : PathEnd::stuck);
}

Board pathStart(const Board& b, std::vector<std::uint8_t>& wrong) {
  wrong.clear();
  const SolveResult solved = solve(b);
  if (solved.verdict != Verdict::one) return b;
  Board start = b;
  bool fresh = false;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = start.cells[c];
    const std::uint8_t truth = solved.first[c];
    if (cell.status == csEntered && cell.digit != truth) {
      wrong.push_back(std::uint8_t(c));
      cell.digit = 0;
      cell.status = csEmpty;
      fresh = true;
    } else if (cell.digit == 0 && !(cell.options & digitBit(truth))) {
      // An empty cell that lost the option the solution needs could not be solved by striking
      // more, so the options must start afresh.
      fresh = true;
    }
    cell.mark = 0;
  }
  // This waits until the loop has taken out all wrong digits, since the options depend on the
  // digits left. It replaces the options of the whole board, including strikes that were right.
  if (fresh) initOptions(start);
  return start;
}

// A k beyond the last step gives the end as well.
Board boardAt(const SolutionPath& path, std::size_t k) {
  Board b = path.board;
  b.cells = k < path.steps.size() ? path.steps[k].before : path.end;
  return b;
}

// The list points into hint itself, so the marks may be used only as long as that HintState lives
// and stays unchanged.
StepMarks stepMarks(const HintState& hint) {
  StepMarks marks;
  switch (hint.hintKind) {
    case hkSingleOption:
      marks.selCell = hint.singleHint.cell;
      break;
    case hkOnlyCell:
      marks.selCell = hint.onlyCellHint.cell;
      break;
    case hkBlockKiller:
      marks.list = &hint.killerMarks;
      break;
    case hkInternalBlock:
      marks.list = &hint.internalMarks;
      break;
    case hkGroupPattern: {
      // The clamp keeps the loop within the pattern sizes, even when the hint holds no usable
      // group size.
      const int size = std::clamp<int>(hint.hintGroupSize, kMinPatternSize, kMaxPatternSize);
      for (int k = 1; k <= size; ++k) marks.highlighted.push_back(hint.patternMarks[std::size_t(k)].cell);
      marks.list = &hint.patternMarks;
      break;
    }
    case hkTouchingSet:
      // Highlighting covers the entries ahead of the first red one; the loop stops there, and
      // entries without a cell are skipped.
      for (int e = 1; e <= kHintListSize && hint.deepMarks[std::size_t(e)].red == 0; ++e)
        if (hint.deepMarks[std::size_t(e)].cell != 0)
          marks.highlighted.push_back(hint.deepMarks[std::size_t(e)].cell);
      marks.list = &hint.deepMarks;
      break;
    case hkTrial:
      marks.highlighted.push_back(hint.trial.cell);
      marks.list = &hint.deepMarks;
      break;
    default:
      break;
  }
  return marks;
}

std::string hintKindName(std::uint8_t kind) {
  switch (kind) {
    case hkSingleOption:
      return "cel met 1 optie";
    case hkOnlyCell:
      return "enige cel voor optie";
    case hkBlockKiller:
      return "blok optie killer";
    case hkInternalBlock:
      return "interne blok opties";
    case hkGroupPattern:
      return "groepOpties";
    case hkTouchingSet:
      return "buur opties";
    case hkTrial:
      return "proberen";
    default:
      return std::string();
  }
}

std::string stepCells(const Board& b, const PathStep& step) {
  std::string s;
  for (const CellChange& p : step.placed) {
    if (!s.empty()) s += ' ';
    s += cellLabel(b, p.cell) + "=" + std::to_string(p.digit);
  }
  for (const CellChange& p : step.struck) {
    if (!s.empty()) s += ' ';
    s += cellLabel(b, p.cell) + "-";
    // Digits are added in rising order, one character each, which holds while kMaxGroupSize is
    // below 10.
    for (int d = 1; d <= kMaxGroupSize; ++d)
      if (p.options & digitBit(d)) s += char('0' + d);
  }
  return s;
}

}  // namespace murvel

// The Puzzel menu's decisions, made on copies of the board so that a check never changes the puzzle.
#include "model/puzzle_check.h"

#include <algorithm>

namespace murvel {

namespace {

// Givens that break the rules without any search: above their group's size, or alike in one group or
// in touching cells. A file can hold these; typing cannot.
std::vector<std::uint8_t> clashingGivens(const Board& b) {
  std::vector<std::uint8_t> cells;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (cell.status != csGiven || cell.digit == 0) continue;
    bool clash = cell.digit > listedMembers(b, cell.group);
    for (int p = 1; p <= n && !clash; ++p) {
      const TCell& other = b.cells[p];
      clash = p != c && other.status == csGiven && other.digit == cell.digit &&
              (other.group == cell.group || isNeighbour(b, c, p));
    }
    if (clash) cells.push_back(std::uint8_t(c));
  }
  return cells;
}

// What the consistency check rings on the givens alone, options freshly computed.
std::vector<std::uint8_t> inconsistentGivens(const Board& b) {
  Board givens = b;
  clearDigits(givens, csEntered);
  initOptions(givens);
  std::vector<std::uint8_t> cells;
  const std::uint16_t code = checkConsistency(givens);
  if (code == 0) return cells;
  const ErrorReport report = describeErrors(code);
  if (report.ringCell != 0) cells.push_back(report.ringCell);
  const int n = b.cellCount();
  for (int c = 1; c <= n && report.ringGroup != 0; ++c)
    if (b.cells[c].group == report.ringGroup) cells.push_back(std::uint8_t(c));
  return cells;
}

}  // namespace

std::string wrongDigitsMessage(int count) {
  return count == 1 ? "1 ingevuld cijfer klopt niet"
                    : std::to_string(count) + " ingevulde cijfers kloppen niet";
}

PuzzleCheck checkPuzzle(const Board& b, Mode mode) {
  PuzzleCheck check;
  if (mode == mdLines) {
    Board formed = b;
    const FormResult result = formGroups(formed);
    check.message = result.ok ? kGroupsNotFormed : result.message;
    for (int c = 1; c <= formed.cellCount() && result.ringGroup != 0; ++c)
      if (formed.cells[c].group == result.ringGroup) check.ringCells.push_back(std::uint8_t(c));
    return check;
  }
  check.solved = solve(b);
  check.verdict = check.solved.verdict;
  switch (check.verdict) {
    case Verdict::one: {
      check.message = kOneSolution;
      if (mode != mdSearch && mode != mdSolved) break;
      const int n = b.cellCount();
      for (int c = 1; c <= n; ++c) {
        const TCell& cell = b.cells[c];
        if (cell.status == csEntered && cell.digit != check.solved.first[c])
          check.wrongCells.push_back(std::uint8_t(c));
      }
      check.ringCells = check.wrongCells;
      check.message =
          check.wrongCells.empty() ? kAllEnteredRight : wrongDigitsMessage(int(check.wrongCells.size()));
      break;
    }
    case Verdict::several:
      check.message = kSeveralSolutions;
      check.ringCells = differingCells(b, check.solved.first, check.solved.second);
      break;
    case Verdict::none:
      check.message = kNoSolution;
      check.ringCells = clashingGivens(b);
      if (check.ringCells.empty()) check.ringCells = inconsistentGivens(b);
      break;
    default:
      check.message = kGroupsNotFormed;  // tables that do not match the cells: only a damaged board
      break;
  }
  return check;
}

std::string refusal(const PuzzleCheck& check) {
  return check.verdict == Verdict::one
             ? std::string()
             : "kan niet: " + std::string(check.verdict == Verdict::several ? kSeveralSolutions
                                          : check.verdict == Verdict::none  ? kNoSolution
                                                                            : kGroupsNotFormed);
}

}  // namespace murvel

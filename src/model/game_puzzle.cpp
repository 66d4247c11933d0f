// The Puzzel menu of the play layer: checking the puzzle against its solution, and giving the solution away.
#include <optional>
#include <string>

#include "model/game.h"
#include "model/hints.h"
#include "model/puzzle_check.h"

namespace murvel {
namespace {

// Giving the solution away needs solving mode and exactly one solution; otherwise why says why not.
std::optional<PuzzleCheck> solutionToGive(const Board& b, Mode mode, std::string& why) {
  if (mode != mdSearch) {
    why = kOnlyWhileSolving;
    return std::nullopt;
  }
  PuzzleCheck check = checkPuzzle(b, mdDigits);
  why = refusal(check);
  if (!why.empty()) return std::nullopt;
  return check;
}

}  // namespace

void Game::checkPuzzle() {
  if (m_state.marksShown) clearMarks();
  const PuzzleCheck check = murvel::checkPuzzle(m_board, m_state.mode);
  showMsg(check.message);
  for (std::uint8_t c : check.ringCells) ringCell(c);
  m_checkShown = true;
  m_checkMessage = check.message;
  m_checkRings = check.ringCells;
}

void Game::showSolution() {
  std::string why;
  const std::optional<PuzzleCheck> check = solutionToGive(m_board, m_state.mode, why);
  if (!check) {
    showMsg(why);
    return;
  }
  beginStep();
  dropHint();
  if (m_state.marksShown) clearMarks();
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = m_board.cells[c];
    if (cell.status == csGiven) continue;
    cell.digit = check->solved.first[c];
    cell.status = csEntered;
  }
  initOptions(m_board);
  paintBoard();
  m_tally.solutionShown = true;
  m_solutionShown = true;
  modeCommand(cmSolved);
  endStep();
}

void Game::revealDigit() {
  std::string why;
  const std::optional<PuzzleCheck> check = solutionToGive(m_board, m_state.mode, why);
  if (!check) {
    showMsg(why);
    return;
  }
  const Solution& solution = check->solved.first;
  auto open = [&](int c) { return onBoard(c) && m_board.cells[c].digit != solution[c]; };
  int target = open(m_state.selCell) ? m_state.selCell : 0;
  if (target == 0) {
    THintCell hint;
    if (m_hints.hintKind == hkSingleOption)
      hint = m_hints.singleHint;
    else if (m_hints.hintKind == hkOnlyCell)
      hint = m_hints.onlyCellHint;
    else if (!findSingleOption(m_board, hint))
      findOnlyCell(m_board, hint);
    if (open(hint.cell) && m_board.cells[hint.cell].digit == 0) target = hint.cell;
  }
  const int n = m_board.cellCount();
  for (int c = 1; c <= n && target == 0; ++c)
    if (m_board.cells[c].digit == 0) target = c;
  for (int c = 1; c <= n && target == 0; ++c)
    if (open(c)) target = c;  // a full board with wrong digits: the first of them
  if (target == 0) {
    showMsg(kAllEnteredRight);
    return;
  }
  const std::uint8_t c = std::uint8_t(target);
  const std::uint8_t d = solution[c];
  beginStep();
  ++m_tally.revealed;
  dropHint();
  if (m_state.marksShown) clearMarks();
  selectCell(c);
  TCell& cell = m_board.cells[c];
  if (cell.digit == 0 && (cell.options & digitBit(d))) {
    enterDigit(c, d);
  } else {
    // A wrong digit or a struck option is in the way: the rules' options are rebuilt around the truth.
    cell.digit = d;
    cell.status = csEntered;
    initOptions(m_board);
    paintBoard();
    if (isComplete(m_board)) modeCommand(cmSolved);
  }
  // The line says what is true now: a contradiction left on the board, else nothing (never an old message
  // about options that have changed since).
  if (m_state.mode == mdSearch && reportErrors()) showMsg("");
  endStep();
}

}  // namespace murvel

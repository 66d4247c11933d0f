// The play layer's help for whoever makes a puzzle: where its solutions differ, a given that narrows it,
// and the givens it can do without.
#include <string>

#include "model/explain.h"
#include "model/game.h"
#include "model/puzzle_check.h"

namespace murvel {

namespace {

inline constexpr const char* kOnlyWhileEntering = "kan alleen bij het invoeren van cijfers";

}  // namespace

// Rings appear only for the verdict several; with any other verdict the player sees just the
// message. Marks still on display are cleared first, so that they do not mix with the new rings.
void Game::showDifference() {
  if (m_state.marksShown) clearMarks();
  // The givens alone, also while solving: where the puzzle itself leaves the choice open.
  const PuzzleCheck check = murvel::checkPuzzle(m_board, m_state.mode == mdLines ? mdLines : mdDigits);
  showMsg(check.message);
  const std::vector<std::uint8_t> rings =
      check.verdict == Verdict::several ? check.ringCells : std::vector<std::uint8_t>();
  for (std::uint8_t c : rings) ringCell(c);
  // Message and rings are stored together, so that the remembered check matches what is on
  // display.
  m_checkShown = true;
  m_checkMessage = check.message;
  m_checkRings = rings;
}

// Adds at most one given per call, the one chooseGiven picks, and works only while digits are
// being entered.
void Game::makeUnique() {
  if (m_state.mode != mdDigits) {
    showMsg(kOnlyWhileEntering);
    return;
  }
  const GivenChoice choice = chooseGiven(m_board);
  // Cell 0 means that no given was chosen. The check's message then tells how the puzzle stands,
  // and since beginStep has not run, no step is opened.
  if (choice.cell == 0) {
    showMsg(murvel::checkPuzzle(m_board, mdDigits).message);
    return;
  }
  beginStep();
  dropHint();
  if (m_state.marksShown) clearMarks();
  enterGiven(choice.cell, choice.digit);
  selectCell(choice.cell);
  showMsg("gegeven " + std::to_string(choice.digit) + " in " + cellLabel(m_board, choice.cell));
  endStep();
}

// Only shows the redundant givens: the board keeps all its digits, and removeRedundant is the
// method that takes them away.
Redundancy Game::markRedundant() {
  if (m_state.marksShown) clearMarks();
  Redundancy r;
  if (m_state.mode == mdLines) {
    showMsg(kGroupsNotFormed);
    return r;
  }
  r = redundantGivens(m_board);
  // refusal takes a PuzzleCheck, so the verdict is wrapped in one whose other fields keep their
  // defaults.
  if (r.verdict != Verdict::one) {
    PuzzleCheck check;
    check.verdict = r.verdict;
    showMsg(refusal(check));
    return r;
  }
  std::string cells;
  std::vector<std::uint8_t> rings;
  for (const RedundantGiven& g : r.givens) {
    cells += (cells.empty() ? "" : " ") + cellLabel(m_board, g.cell);
    rings.push_back(g.cell);
    ringCell(g.cell);
  }
  const std::string message = rings.empty() ? std::string("geen overbodige cijfers") : "overbodig: " + cells;
  showMsg(message);
  m_checkShown = true;
  m_checkMessage = message;
  m_checkRings = rings;
  return r;
}

// Every refusal returns before beginStep, so a step is opened only when at least one given goes,
// and all removals share that one step.
void Game::removeRedundant() {
  if (m_state.mode != mdDigits) {
    showMsg(kOnlyWhileEntering);
    return;
  }
  const Minimized m = minimizeGivens(m_board, true);
  if (m.verdict != Verdict::one) {
    PuzzleCheck check;
    check.verdict = m.verdict;
    showMsg(refusal(check));
    return;
  }
  if (m.removed.empty()) {
    showMsg("geen overbodige cijfers");
    return;
  }
  beginStep();
  dropHint();
  if (m_state.marksShown) clearMarks();
  for (std::uint8_t c : m.removed) {
    m_board.cells[c].digit = 0;
    m_board.cells[c].status = csEmpty;
  }
  // Options follow from the givens, so they are rebuilt once after the last removal and before the
  // board is painted.
  initOptions(m_board);
  paintBoard();
  showMsg(m.removed.size() == 1 ? std::string("1 cijfer weggehaald")
                                : std::to_string(m.removed.size()) + " cijfers weggehaald");
  endStep();
}

}  // namespace murvel

// The hint request shared by the window and the command-line tool.
#include "model/hint_driver.h"

#include <algorithm>

#include "model/explain.h"
#include "model/solver.h"

namespace murvel {

namespace {

const char* const kFillIn = "klik HINT of <enter> om cijfer in te vullen";
const char* const kRemoveRed = "klik HINT of <enter> om rode opties te verwijderen";
// The same for the kinds beyond the five, whose lines are ours: they name the lamp as it is labelled.
const char* const kRemoveRedLamp = "klik de lamp of <enter> om rode opties te verwijderen";

// The count stops at kMaxHintCount, so a long game cannot make it wrap round to a low number.
void countHint(HintState& state) {
  if (state.hintCount < kMaxHintCount) ++state.hintCount;
}

// Cells count from 1, and 0 stands for no cell in a hint mark, so the helpers below can be handed
// unused entries.
bool onBoard(const Board& b, std::uint8_t c) {
  return c >= 1 && c <= std::min(b.cellCount(), kMaxCells);
}

// The exclusive or turns the red options into a mask of those that stay: with 2 and 5 red, a cell
// with options 1, 2 and 5 keeps only 1.
void removeOptions(Board& b, const THintMark& mark) {
  if (onBoard(b, mark.cell)) b.cells[mark.cell].options &= mark.red ^ kAllOptions;
}

void repaint(const Board& b, HintView& view, std::uint8_t c) {
  if (onBoard(b, c)) view.paintCell(c, false);
}

}  // namespace

std::string solvedMessage(std::uint8_t hintCount) {
  std::string text = "Puzzel is opgelost. ";
  if (hintCount > 0) return text + " (" + std::to_string(hintCount) + " hints)";
  return text + "gefeliciteerd !";
}

// Carries out the hint on display. hintKind tells which record in state is the live one. Digits go
// in through the view, while red options are struck from the board here and the cells repainted
// afterwards.
void applyHint(Board& b, HintState& state, HintView& view) {
  switch (state.hintKind) {
    case hkSingleOption:
      if (onBoard(b, state.singleHint.cell)) view.enterDigit(state.singleHint.cell, state.singleHint.digit);
      break;
    case hkOnlyCell:
      if (onBoard(b, state.onlyCellHint.cell)) {
        view.enterDigit(state.onlyCellHint.cell, state.onlyCellHint.digit);
      }
      break;
    case hkBlockKiller: {
      const HintList& list = state.killerMarks;
      // Entry 1 is the only cell that loses options; the later entries with green marks are merely
      // repainted.
      removeOptions(b, list[1]);
      repaint(b, view, list[1].cell);
      for (int e = 2; e <= kHintListSize; ++e) {
        if (list[e].green != 0) repaint(b, view, list[e].cell);
      }
      break;
    }
    case hkInternalBlock:
      for (int e = 1; e <= kHintListSize - 1; ++e) {
        const THintMark& mark = state.internalMarks[e];
        if (mark.cell == 0) continue;
        removeOptions(b, mark);
        repaint(b, view, mark.cell);
      }
      break;
    case hkGroupPattern: {
      // The entry after the shape cells is the one that loses options: for size 3, entries 1 to 3
      // are the shape and entry 4 is struck. The clamp keeps that index within the pattern sizes.
      const int n = std::clamp<int>(state.hintGroupSize, kMinPatternSize, kMaxPatternSize);
      removeOptions(b, state.patternMarks[n + 1]);
      // The repaint also takes the highlight off the shape cells.
      for (int e = 1; e <= n + 1; ++e) repaint(b, view, state.patternMarks[e].cell);
      break;
    }
    case hkTouchingSet:
    case hkTrial:
      // All options are struck before the first repaint, so each cell is painted from the finished
      // board.
      for (int e = 1; e <= kHintListSize; ++e) removeOptions(b, state.deepMarks[e]);
      for (int e = 1; e <= kHintListSize; ++e) repaint(b, view, state.deepMarks[e].cell);
      break;
    default:
      break;
  }
  // With the kind back at hkNone the hint cannot be applied twice, and the searches in
  // lampBtnClick, which run only while no hint is pending, can start.
  state.hintKind = hkNone;
  state.explanation.clear();
}

namespace {

const char* const kSeveral = "geen hints gevonden: deze puzzel heeft meer dan één oplossing";

// The lines of the kinds beyond the five name the cell and the digits, as the first kinds do, and the
// lamp as it is labelled.
std::string deepLine(const char* dutch, const Board& b, int cell, std::uint8_t digits) {
  // Digits are joined in ascending order: a mask holding 2 and 4 gives "2/4".
  std::string list;
  for (int d = 1; d <= kMaxGroupSize; ++d) {
    if (!(digits & digitBit(d))) continue;
    if (!list.empty()) list += "/";
    list += std::to_string(d);
  }
  // Dutch, as every line of the play layer: the hosts turn it into the language in use.
  std::string out(dutch);
  // Only the first occurrence of each key is replaced, and a key the text lacks is skipped. The 2
  // is the length of a key.
  for (const auto& [key, value] :
       {std::pair<std::string, std::string>{"%1", cellLabel(b, cell)}, {"%2", list}})
    if (const auto at = out.find(key); at != std::string::npos) out.replace(at, 2, value);
  return out;
}

// Kinds 6 and 7; true when one was found. several is set when nothing is left and the solver finds more
// than one solution.
bool findDeepHint(Board& b, HintState& state, HintView& view, bool& several) {
  // The touching set goes before the trial because levelOfRun grades a trial higher; the other
  // order would make puzzles look harder.
  if (findTouchingSet(b, state.deepMarks)) {
    state.hintKind = hkTouchingSet;
    // Highlights the leading entries without red options and stops at the first entry that has
    // some.
    for (int e = 1; e <= kHintListSize && state.deepMarks[e].red == 0; ++e)
      view.paintCell(state.deepMarks[e].cell, true);
    view.drawHintMarks(state.deepMarks);
    int struck = 0;
    // The first entry with red options supplies the cell and digits for the message; struck stays
    // 0 when there is none.
    for (int e = 1; e <= kHintListSize && struck == 0; ++e)
      if (state.deepMarks[e].red != 0) struck = e;
    // The tail of this text must stay equal to kRemoveRedLamp, which withoutInvitation matches
    // letter for letter. The trial message below follows the same rule.
    view.showMsg(deepLine(
        "buur opties: %1 kan geen %2 zijn...klik de lamp of <enter> om rode opties te verwijderen", b,
        struck != 0 ? state.deepMarks[struck].cell : 0, struck != 0 ? state.deepMarks[struck].red : 0));
    return true;
  }
  // The solver runs only when findTrial comes back empty.
  bool found = findTrial(b, state.trial, state.deepMarks);
  if (!found) {
    SolveSettings settings;
    settings.withEntered = true;
    // Bounds the request on any board; a puzzle a person plays needs a tiny fraction of this.
    settings.nodeLimit = 200000;
    const SolveResult r = solve(b, settings);
    // A sole solution lets trialBySolution build the hint from the known digits. With several
    // solutions no hint is made, and the flag lets the caller say why.
    if (r.verdict == Verdict::one) found = trialBySolution(b, r.first.data(), state.trial, state.deepMarks);
    several = r.verdict == Verdict::several;
  }
  if (!found) return false;
  state.hintKind = hkTrial;
  view.paintCell(state.trial.cell, true);
  view.drawHintMarks(state.deepMarks);
  view.showMsg(
      deepLine("proberen: %1 kan geen %2 zijn...klik de lamp of <enter> om rode opties te verwijderen", b,
               state.trial.cell, digitBit(state.trial.digit)));
  return true;
}

}  // namespace

// One press applies the hint on display and then looks for the next, so a hint is shown on one
// press and carried out on the following one. The kinds are tried from simple to hard, and each
// search runs only if the earlier ones found nothing. The grade counts the kinds found this way,
// so changing the order changes the grades.
void lampBtnClick(Board& b, PatternTable& table, HintState& state, HintView& view, bool deep) {
  if (view.mode() != mdSearch) return;
  if (state.hintKind != hkNone) applyHint(b, state, view);
  // Reported errors end the press before any search, but a hint applied just above stays applied.
  if (!view.reportErrors()) return;

  if (findSingleOption(b, state.singleHint)) {
    view.showMsg("cel met 1 optie: " + std::to_string(state.singleHint.digit) + "  " + kFillIn);
    view.selectCell(state.singleHint.cell);
    state.hintKind = hkSingleOption;
    countHint(state);
  }
  if (state.hintKind == hkNone && findOnlyCell(b, state.onlyCellHint)) {
    view.showMsg("enige cel voor optie " + std::to_string(state.onlyCellHint.digit) + " " + kFillIn);
    view.selectCell(state.onlyCellHint.cell);
    state.hintKind = hkOnlyCell;
    countHint(state);
  }
  // The remaining kinds strike options, so they wait until the options are shown. A complete board
  // passes on, or the change to mdSolved at the end would be missed.
  if (state.hintKind == hkNone && !isComplete(b) && !view.optionsShown()) {
    view.showMsg("selecteer OPTIES voor meer hulp");
    return;
  }
  if (state.hintKind == hkNone && findBlockKiller(b, state.killerMarks)) {
    state.hintKind = hkBlockKiller;
    view.showMsg(std::string("blok optie killer:...") + kRemoveRed);
    view.drawHintMarks(state.killerMarks);
    countHint(state);
  }
  if (state.hintKind == hkNone && findInternalBlock(b, state.internalMarks)) {
    view.drawHintMarks(state.internalMarks);
    state.hintKind = hkInternalBlock;
    view.showMsg(std::string("interne blok opties:...") + kRemoveRed);
    countHint(state);
  }
  // Sizes 2, 3 and 4: the patterns of five cells are never tried.
  state.hintGroupSize = 2;
  // The size that matched stays in hintGroupSize, because applyHint needs it to find the entry to
  // strike.
  while (state.hintKind == hkNone && state.hintGroupSize < 5) {
    if (findGroupPattern(b, table, state.patternMarks, state.hintGroupSize)) {
      state.hintKind = hkGroupPattern;
      for (int k = 1; k <= state.hintGroupSize; ++k) view.paintCell(state.patternMarks[k].cell, true);
      view.drawHintMarks(state.patternMarks);
      view.showMsg(std::string("groepOpties:...") + kRemoveRed);
      countHint(state);
    } else {
      ++state.hintGroupSize;
    }
  }

  bool several = false;
  // Deep hints may call the solver, so they come last, and only if asked for on a board that still
  // has empty cells.
  if (deep && state.hintKind == hkNone && !isComplete(b) && findDeepHint(b, state, view, several)) {
    countHint(state);
  }
  state.explanation = explainHint(b, state);

  // When the hint applied at the top of this press filled the last cell, the same press ends the
  // game.
  if (isComplete(b)) {
    view.setMode(mdSolved);
  } else if (state.hintKind == hkNone) {
    view.showMsg(several ? kSeveral : "geen hints gevonden");
  }
}

// Cuts the call to click off a hint message, for use where it does not fit. Other messages come
// back unchanged.
std::string withoutInvitation(const std::string& message) {
  for (const char* invitation : {kFillIn, kRemoveRed, kRemoveRedLamp}) {
    const std::size_t at = message.rfind(invitation);
    // The invitation counts only at the very end of the message; the same words further forward
    // are left alone.
    if (at == std::string::npos || at + std::string_view(invitation).size() != message.size()) continue;
    // The blanks before the invitation go too, so "cel met 1 optie: 4" ends at the digit.
    std::size_t end = at;
    while (end > 0 && message[end - 1] == ' ') --end;
    return message.substr(0, end);
  }
  return message;
}

}  // namespace murvel

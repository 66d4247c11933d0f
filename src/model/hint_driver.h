// The hint request: carry out the pending hint, check the board, find and announce the next one.
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"
#include "model/deep_hints.h"
#include "model/hints.h"
#include "model/patterns.h"

namespace murvel {

enum HintKind : std::uint8_t {
  hkNone = 0,
  hkSingleOption = 1,
  hkOnlyCell = 2,
  hkBlockKiller = 3,
  hkInternalBlock = 4,
  hkGroupPattern = 5,
  // Beyond the five, tried only when they find nothing and deep hints are on.
  hkTouchingSet = 6,
  hkTrial = 7,
};
inline constexpr int kHintKinds = 7;

inline constexpr std::uint8_t kMaxHintCount = 250;

// The pending hint and the count since solving began. The host sets hintKind to hkNone to drop a
// pending hint, and hintCount to 0 as well when solving begins afresh.
struct HintState {
  std::uint8_t hintKind = hkNone;
  std::uint8_t hintCount = 0;
  std::uint8_t hintGroupSize = 0;  // while a group-pattern hint is pending: its group size
  THintCell singleHint;
  THintCell onlyCellHint;
  HintList killerMarks{};
  HintList internalMarks{};
  HintList patternMarks{};
  HintList deepMarks{};     // kinds 6 and 7
  TrialResult trial;        // kind 7: the assumption and its chain
  std::string explanation;  // why the pending hint holds, in Dutch
};

// What the driver needs from the window (or any other host) that owns the board.
class HintView {
 public:
  virtual ~HintView() = default;
  virtual Mode mode() const = 0;
  virtual bool optionsShown() const = 0;  // the "opties" check box
  virtual void showMsg(const std::string& text) = 0;
  virtual void selectCell(std::uint8_t c) = 0;
  virtual void paintCell(std::uint8_t c, bool highlight) = 0;
  virtual void drawHintMarks(const HintList& list) = 0;
  // The full consistency report: message and rings; true when the board is consistent.
  virtual bool reportErrors() = 0;
  // The full solving-digit flow: place with csEntered, repaint, solved or warnings.
  virtual void enterDigit(std::uint8_t c, std::uint8_t d) = 0;
  virtual void setMode(Mode m) = 0;
};

// One request (lamp or Enter); the caller has already taken the focus from the controls. Without deep
// only the five kinds are tried.
void lampBtnClick(Board& b, PatternTable& table, HintState& state, HintView& view, bool deep = false);
// Carries out the pending hint and clears it.
void applyHint(Board& b, HintState& state, HintView& view);

// "Puzzel is opgelost. " and either the hint count or the congratulation.
std::string solvedMessage(std::uint8_t hintCount);

// A hint's message without the line's invitation to press the lamp or Enter: what a host without the
// window prints.
std::string withoutInvitation(const std::string& message);

}  // namespace murvel

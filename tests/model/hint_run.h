// Runs the hint engine on its own, lamp press after lamp press, as a judge for the solver's answers.
#pragma once

#include <string>

#include "model/board.h"
#include "model/hint_driver.h"
#include "model/patterns.h"

namespace murvel::test {

// A host that only places digits and checks the board, with options shown.
class SilentHost : public HintView {
 public:
  explicit SilentHost(Board& b) : m_board(b) {}
  Mode mode() const override { return m_mode; }
  bool optionsShown() const override { return true; }
  void showMsg(const std::string& text) override { m_msg = text; }
  void selectCell(std::uint8_t) override {}
  void paintCell(std::uint8_t, bool) override {}
  void drawHintMarks(const HintList&) override {}
  bool reportErrors() override { return checkConsistency(m_board) == 0; }
  void enterDigit(std::uint8_t c, std::uint8_t d) override {
    placeDigit(m_board, c, d, csEntered);
    if (isComplete(m_board)) m_mode = mdSolved;
  }
  void setMode(Mode m) override { m_mode = m; }
  Mode m_mode = mdSearch;
  std::string m_msg;

 private:
  Board& m_board;
};

// Presses the lamp until the board is full or nothing more is found; true when the hints filled it.
inline bool solveByHints(Board& b, const PatternTable& patterns) {
  PatternTable table = patterns;
  HintState state;
  SilentHost host(b);
  for (int press = 0; press < 4000 && host.m_mode == mdSearch; ++press) {
    lampBtnClick(b, table, state, host);
    if (host.m_msg == "geen hints gevonden" || checkConsistency(b) != 0) break;
  }
  return isComplete(b);
}

}  // namespace murvel::test

// Opens arbitrary bytes as a puzzle file of both kinds and works the board over, checking the promises of
// opening.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/patterns.h"

namespace murvel {

static_assert(std::has_unique_object_representations_v<Board>, "boards are compared bytewise");

inline bool sameBoard(const Board& a, const Board& b) {
  return std::memcmp(&a, &b, sizeof(Board)) == 0;
}

// A board that is not the default one, so a load that leaves part of it alone shows.
inline Board sentinelBoard() {
  Board b;
  b.hCount = 7;
  b.vCount = 11;
  for (int c = 1; c <= kMaxCells; ++c) b.cells[c] = TCell{2, 4, 0x10, 99, 0x0F, 1};
  b.groupCount = 42;
  b.groupSize.fill(3);
  b.levelCount = 2;
  return b;
}

// The record that saving a loaded board must give back: the input with the bits that are dropped on
// reading cleared and everything past cell n zero.
inline PuzzleRecord canonicalRecord(std::span<const std::uint8_t> bytes, std::uint8_t kind) {
  PuzzleRecord rec{};
  const std::size_t size = kind == fkOld ? kOldRecordSize : kRecordSize;
  std::memcpy(rec.data(), bytes.data(), size);
  std::memcpy(rec.data(), kRecordTag.data(), 4);
  rec[6] &= 0x0F;
  rec[7] = 0;
  const std::size_t end = 8 + 4 * std::size_t(rec[4]) * rec[5];
  for (std::size_t at = 8; at < rec.size(); at += 4) {
    if (at < end) {
      rec[at] &= 0x0F;
      rec[at + 1] &= kAllOptions;
    } else {
      std::memset(&rec[at], 0, 4);
    }
  }
  return rec;
}

// Every cell of the board is in a listed group of at most five cells.
inline bool groupTablesHold(const Board& b) {
  if (b.groupCount > kMaxGroups) return false;
  for (int c = 1; c <= b.cellCount(); ++c) {
    const std::uint8_t g = b.cells[c].group;
    if (g < 1 || g > b.groupCount || b.groupSize[g] > kMaxGroupSize) return false;
    bool listed = false;
    for (int k = 1; k <= b.groupSize[g]; ++k) listed = listed || b.groupCell[k][g] == c;
    if (!listed) return false;
  }
  return true;
}

// The finders on a board; they take it as const, so a change means a fault.
inline std::string runFinders(const Board& b, PatternTable& table) {
  const Board before = b;
  THintCell cell;
  HintList list{};
  findSingleOption(b, cell);
  findOnlyCell(b, cell);
  findBlockKiller(b, list);
  findInternalBlock(b, list);
  for (std::uint8_t size = kMinPatternSize; size <= kMaxPatternSize; ++size)
    findGroupPattern(b, table, list, size);
  findTouchingSet(b, list);
  TrialResult trial;
  findTrial(b, trial, list);
  return sameBoard(before, b) ? "" : "a finder changed the board";
}

// The hint driver's host without a screen: solving goes on until the board is full.
class ExerciseView : public HintView {
 public:
  explicit ExerciseView(Board& b) : m_board(b) {}
  Mode mode() const override { return m_mode; }
  bool optionsShown() const override { return true; }
  void showMsg(const std::string&) override {}
  void selectCell(std::uint8_t) override {}
  void paintCell(std::uint8_t, bool) override {}
  void drawHintMarks(const HintList&) override {}
  bool reportErrors() override { return checkConsistency(m_board) == 0; }
  void enterDigit(std::uint8_t c, std::uint8_t d) override {
    placeDigit(m_board, c, d, csEntered);
    if (isComplete(m_board)) m_mode = mdSolved;
  }
  void setMode(Mode m) override { m_mode = m; }

 private:
  Board& m_board;
  Mode m_mode = mdSearch;
};

// The solving steps a user could take on the board: consistency and hint requests, each of which carries
// out the hint the one before announced. A carried-out hint must change the board, or the same hint would
// come back for ever.
inline std::string workBoard(Board& b, PatternTable& table) {
  HintState state;
  ExerciseView view(b);
  for (int step = 0; step < 40 && view.mode() == mdSearch; ++step) {
    describeErrors(checkConsistency(b));
    if (std::string fault = runFinders(b, table); !fault.empty()) return fault;
    const bool pending = state.hintKind != hkNone;
    const Board before = b;
    lampBtnClick(b, table, state, view, true);
    if (pending && sameBoard(before, b)) return "a carried-out hint changed nothing";
    if (state.hintKind == hkNone) break;
  }
  isComplete(b);
  return "";
}

// Empty when every promise held, else what broke.
inline std::string exerciseOpen(std::span<const std::uint8_t> bytes, const PatternTable& patterns) {
  for (const std::uint8_t kind : {fkOld, fkCurrent}) {
    Board b = sentinelBoard();
    const Board before = b;
    std::uint8_t mode = 0x77;
    const std::uint8_t result = readPuzzleBytes(bytes, kind, b, mode);
    if (result != opLoaded) {
      if (result != opReadError && result != opWrongTag) return "unexpected result " + std::to_string(result);
      if (!sameBoard(before, b) || mode != 0x77) return "a refused file changed the board";
      continue;
    }
    if (b.cellCount() == 0 || mode > mdSolved) return "a loaded board is outside the model";
    if (packPuzzle(b, mode) != canonicalRecord(bytes, kind))
      return "saving the loaded board gives other bytes";
    for (int c = 1; c <= b.cellCount(); ++c)
      if (b.cells[c].mark != 0) return "a mark survived loading";
    for (int c = b.cellCount() + 1; c <= kMaxCells; ++c)
      if (std::memcmp(&b.cells[c], &before.cells[c], sizeof(TCell)) != 0)
        return "a cell past the board changed";

    PatternTable table = patterns;
    if (mode == mdLines) {
      // Leaving line drawing renumbers the groups from the lines.
      if (!formGroups(b).ok) continue;
    } else if (!groupTablesHold(b)) {
      return "the group tables do not hold the loaded groups";
    }
    if (std::string fault = workBoard(b, table); !fault.empty()) return fault;
    initOptions(b);
    if (std::string fault = workBoard(b, table); !fault.empty()) return fault;
  }
  return "";
}

}  // namespace murvel

// The solution path: every hint the lamp gives from a board as it stands to the end, with the board before
// each one, what it placed or struck, and why. The window's path and murvel's hints share it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/solver.h"

namespace murvel {

using CellRow = std::array<TCell, kMaxCells + 1>;

struct CellChange {
  std::uint8_t cell = 0;
  std::uint8_t digit = 0;    // a placed digit
  std::uint8_t options = 0;  // struck options
};

struct PathStep {
  HintState hint;                  // the hint as announced: its kind, marks and explanation (language in use)
  std::string message;             // the message line that announced it, in Dutch
  CellRow before{};                // the cells just before the hint is carried out
  std::vector<CellChange> placed;  // what carrying it out placed, in reading order
  std::vector<CellChange> struck;  // options it struck from cells that stayed empty; none for a placement
};

enum class PathEnd : std::uint8_t {
  solved,         // the board is full
  stuck,          // no further hint (message says why)
  contradiction,  // the board contradicts itself, before solving begins or on the way (message and ring as
                  // the consistency report gives them)
  unchanged,      // a hint changed nothing when carried out: the run stops rather than loop
  notSolving,     // the board cannot be solved here: its lines are still being drawn
};

struct SolutionPath {
  Board board;  // the board the path starts from, in mdSearch when it could be entered
  std::vector<PathStep> steps;
  CellRow end{};  // the cells after the last step
  Mode endMode = mdLines;
  PathEnd ending = PathEnd::notSolving;
  std::string endMessage;     // the message line at the end, in Dutch
  std::uint8_t ringCell = 0;  // at a contradiction: what the report rings
  std::uint8_t ringGroup = 0;
  std::array<int, kHintKinds + 1> kinds{};  // steps of each kind 1..7; element 0 unused
  std::uint8_t hardest = hkNone;
  std::uint8_t level = 0;  // the level the steps show (glEasy..glTrial), 0 unless solved
};

struct PathSettings {
  bool optionsShown = true;  // off: only the two simplest kinds, as with "opties" unticked
  bool deep = true;          // the kinds beyond the five
};

// Runs the lamp on a copy of b in mode until the board is full, no hint comes, a contradiction shows or a
// hint changes nothing. From mdDigits, solving begins as the play button begins it. b is not changed.
SolutionPath solutionPath(const Board& b, Mode mode, const PathSettings& settings = {});

// Where a path for the window starts: b with the entered digits that differ from the solution taken out,
// and, when any were or an option of the solution was struck, options afresh. Without one solution, b.
// wrong lists the entered digits that differ, in reading order.
Board pathStart(const Board& b, std::vector<std::uint8_t>& wrong);

// The board just before step k (k = steps.size(): the end), with the path's own board around the cells.
Board boardAt(const SolutionPath& path, std::size_t k);

// What the window shows of a step: the selected cell (single option, only cell), the highlighted cells,
// and the frames of the list (null for a placement).
struct StepMarks {
  std::uint8_t selCell = 0;
  std::vector<std::uint8_t> highlighted;
  const HintList* list = nullptr;
};
StepMarks stepMarks(const HintState& hint);

// "cel met 1 optie", "enige cel voor optie", ... in Dutch; the kinds' names on the message line.
std::string hintKindName(std::uint8_t kind);
// The cells a step names: "C4=3" for a placement, "C4-2 D5-23" for struck options.
std::string stepCells(const Board& b, const PathStep& step);

}  // namespace murvel

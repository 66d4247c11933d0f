// The difficulty of a puzzle, measured by solving it with the program's own hints as a person would.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/board.h"

namespace murvel {

enum GradeLevel : std::uint8_t {
  glInvalid = 0,   // no solution, or more than one
  glEasy = 1,      // single-option and only-cell hints suffice
  glMedium = 2,    // a block-killer or internal-block hint is needed
  glHard = 3,      // a group-pattern hint is needed
  glVeryHard = 4,  // a touching-set hint is needed
  glTrial = 5,     // a trial is needed: the top level, every puzzle with one solution reaches the end
};

// "eenvoudig", "gemiddeld", "moeilijk", "zeer moeilijk", "proberen"; "ongeldig" for anything else.
std::string levelName(std::uint8_t level);

struct Grade {
  std::uint8_t level = glInvalid;
  int solutions = 0;  // 0, 1, or 2 for more than one
  int hints = 0;      // hints found until the board was full or no hint came
  // Hints of each kind 1..7 among them; element 0 unused.
  std::array<int, 8> kinds{};
};

// Grades the puzzle of b: its givens alone (entered digits and hand-removed options play no part),
// solved with options shown. b needs formed groups; a board without them is glInvalid.
Grade gradePuzzle(const Board& b);
// The level a run of hints shows: the hardest kind it needed (kinds by kind 1..7, element 0 unused); a
// run that did not reach the end counts as glTrial, the level that always does.
std::uint8_t levelOfRun(const std::array<int, 8>& kinds, bool solved);
// As gradePuzzle for a puzzle already known to have exactly one solution: the hint run alone.
Grade gradeUnique(const Board& b);
// The level alone of a puzzle known to have exactly one solution: the run stops at the first trial, since
// no level lies above it, and spares the trials after it.
std::uint8_t gradeLevel(const Board& b);

// The hint side of the grade alone, for the generator: true when the hints solve the givens of b within
// `ceiling` (1..5), stopping as soon as the run needs a harder kind. Hints that fill the board prove the
// solution unique, so no solver runs.
bool hintsSolveWithin(const Board& b, std::uint8_t ceiling);

}  // namespace murvel

// The live verdict on a puzzle while it is entered: what stops its groups, a given that breaks the rules
// by itself, or how many solutions it has and how hard it is.
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"
#include "model/solver.h"

namespace murvel {

enum class VerdictKind : std::uint8_t {
  groups,     // the lines do not form groups: a group too large, or too many groups
  clash,      // a given breaks the rules by itself
  none,       // no solution
  several,    // more than one solution
  one,        // exactly one solution; level says how hard
  undecided,  // the bounded search ended before it knew
};

struct LiveVerdict {
  VerdictKind kind = VerdictKind::undecided;
  std::string message;     // in Dutch, as the play layer's messages are; lang::message translates it
  std::uint8_t cell = 0;   // the cell the message names: the group's first cell, or the given at fault
  std::uint8_t level = 0;  // with one: the grade, glEasy..glTrial
  std::uint64_t nodes = 0;
};

// Enough for every puzzle a person types in to be judged at once on a 15 x 15 board; a board that needs
// more says it is undecided rather than keep the verdict waiting.
inline constexpr std::uint64_t kVerdictNodeLimit = 6000;

// The part of the verdict that needs no search, cheap enough for every key press: true when it settles
// the verdict (groups that cannot be formed, a given at fault), filling out.
bool quickVerdict(const Board& b, Mode mode, LiveVerdict& out);

// The whole verdict of the puzzle on b in mode: the quick part, then the solutions counted to two within
// nodeLimit search nodes, then for one solution its grade. While lines are drawn the groups are formed on
// a copy. b is not changed.
LiveVerdict liveVerdict(const Board& b, Mode mode, std::uint64_t nodeLimit = kVerdictNodeLimit);

// "precies één oplossing · niveau 3 (moeilijk)".
std::string uniqueVerdictMessage(std::uint8_t level);

}  // namespace murvel

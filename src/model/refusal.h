// Why the rules refuse a digit in a cell, in words a player reads in the status bar.
#pragma once

#include <cstdint>
#include <string>

#include "model/board.h"
#include "model/explain.h"  // cellLabel

namespace murvel {

// Empty when placeDigit would place d in c with status s; else why not, as
// "2 kan niet in B9: A9 heeft al een 2".
std::string refusalReason(const Board& b, std::uint8_t c, std::uint8_t d, std::uint8_t s);

}  // namespace murvel

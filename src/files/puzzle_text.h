// The puzzle as plain text: a reader and a writer beside the file record, with messages naming line and
// column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/board.h"

namespace murvel {

// Why a text was refused: where (1-based line and column; column 0 when the whole line is meant) and
// what, in Dutch. ok is true when the text was read.
struct TextResult {
  bool ok = false;
  int line = 0;
  int column = 0;
  std::string message;
};

// "regel 3, kolom 7: ..." (or "regel 3: ..." without a column); empty for a text that was read.
std::string describeTextResult(const TextResult& r);

// The name of a mode in the text ("lines", "digits", "search", "solved").
std::string_view textModeName(std::uint8_t mode);

// Reads a puzzle in the text format. The text is parsed and checked completely before anything is
// written: on success b becomes the new board (groups formed, options computed from the digits, no
// backup levels) and mode the mode the text names, or digits mode (search mode when it holds entered
// digits); on failure b and mode are untouched.
TextResult readPuzzleText(std::string_view text, Board& b, std::uint8_t& mode);

// The board in the text format: size and mode, one row of group labels per board row, a blank line, one
// row of digits per board row ("." empty, "3" given, "3*" entered). Touching groups get different labels.
// In line drawing the labels name the areas closed by the drawn lines, and no digits are written.
std::string writePuzzleText(const Board& b, std::uint8_t mode);

}  // namespace murvel

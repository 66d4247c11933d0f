// The puzzle as a short code to read out, type or paste: size, groups and givens, with a check value.
#pragma once

#include <string>
#include <string_view>

#include "model/board.h"

namespace murvel {

// What reading a code found. position is the 1-based place of the wrong character in the text as it
// was given (dashes and spaces counted), 0 when no single place can be named.
struct CodeResult {
  bool ok = false;
  int position = 0;
  std::string message;  // Dutch: "code klopt niet: teken 17" and the like; empty on success
};

// The code of the puzzle on b: "MV1-" and groups of five characters. Only the size, the groups and the
// given digits count, so the same puzzle always has the same code. Empty when b has no formed groups
// or its givens break the rules (a board the program never holds).
std::string puzzleCode(const Board& b);

// Reads a code, in any case, with or without dashes and spaces. All or nothing: on success b becomes the
// puzzle (groups formed, the givens placed, options from them); on failure b is untouched.
CodeResult readPuzzleCode(std::string_view text, Board& b);

// Whether the text is meant as a code (it starts with the tag, blanks aside), so that a reader that
// takes texts, pictures and codes by their content knows which one to ask.
bool looksLikePuzzleCode(std::string_view text);

}  // namespace murvel

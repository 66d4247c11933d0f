// A puzzle read by what its bytes hold, whatever the file is called: a record, a text, a code or a picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/board.h"

namespace murvel {

enum class ContentKind : std::uint8_t { record, oldRecord, text, code, picture };

// What the bytes are, by their first bytes: a PNG or JPEG signature, a record's tag, a code's tag;
// anything else is taken as a text.
ContentKind contentKind(std::string_view bytes);

// A puzzle's text or code is a few kilobytes; more is no puzzle (pictures aside).
inline constexpr std::size_t kMaxPuzzleText = std::size_t(1) << 20;

struct ContentResult {
  bool ok = false;
  std::string message;  // Dutch, as the reader of the kind says it; empty on success
};

// Reads a record, a text or a code, all or nothing: b and mode change only on success. A text or code
// gives digits mode (search mode for a text with entered digits, as the text reader says). Pictures are
// the caller's: they are read by a program of their own, so here they are refused.
ContentResult readPuzzleContent(std::string_view bytes, Board& b, std::uint8_t& mode);

}  // namespace murvel

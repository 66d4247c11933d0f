// The recovery file: the play state of unsaved work, written now and then so a crash does not lose it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/board.h"

namespace murvel {

struct RecoveryState {
  std::int64_t writtenAt = 0;  // seconds since 1970, UTC
  std::string fileName;        // the puzzle file it belongs to, as bytes; empty for a new puzzle
  std::string caption;         // the title it had
  Board board;
  std::uint8_t mode = mdLines;
  std::uint8_t selCell = 0;
};

inline constexpr std::uint32_t kRecoveryVersion = 1;

// Tag "murvherstel", version, time, the two names, the puzzle record, the selection, and a checksum of
// everything before it, little-endian.
std::vector<std::uint8_t> packRecovery(const RecoveryState& state);

enum class RecoveryRead : std::uint8_t { ok, damaged, newer };
// Checks all of it before filling state; on anything but ok, state is untouched.
RecoveryRead unpackRecovery(std::span<const std::uint8_t> bytes, RecoveryState& state);

}  // namespace murvel

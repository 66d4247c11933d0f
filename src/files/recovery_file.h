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
  std::int64_t elapsedMillis = 0;  // the solving clock
  bool optionsShown = false;       // the two switches beside the board
  bool warningsShown = false;
};

inline constexpr std::uint32_t kRecoveryVersion = 2;

// Tag "murvherstel", version, time, the two names, the puzzle record, the selection, the clock (8 bytes)
// and the switches (1 byte: options 1, warnings 2), and a checksum of everything before it,
// little-endian. Version 1 ends after the selection.
std::vector<std::uint8_t> packRecovery(const RecoveryState& state);

enum class RecoveryRead : std::uint8_t { ok, damaged, newer };
// Checks all of it before filling state; on anything but ok, state is untouched.
RecoveryRead unpackRecovery(std::span<const std::uint8_t> bytes, RecoveryState& state);

}  // namespace murvel

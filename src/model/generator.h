// Making new puzzles: a random board and filling, then givens taken away while the puzzle stays fair.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/board.h"
#include "model/grade.h"

namespace murvel {

// Level 0 asks for no level: givens are taken away as long as the solution stays unique, and the
// puzzle keeps whatever grade that gives.
inline constexpr std::uint8_t kAnyLevel = 0;

struct GenerateSettings {
  int maxTries = 0;     // 0: as many as the time allows
  int timeLimitMs = 0;  // 0: kDefaultTimeLimitMs; the search gives up once it has run this long
  const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop between two steps
  std::atomic<int>* triesDone = nullptr;      // counted up as the search goes, for a host to show
};

// Long enough for every level that 8 x 8 and larger boards reach from any seed; a level a size hardly
// reaches (4 or 5 on 4 x 4) ends with a message after it.
inline constexpr int kDefaultTimeLimitMs = 20000;

struct GenerateResult {
  bool ok = false;
  bool cancelled = false;
  Board board;  // on ok: groups formed, the givens placed, options as the given digits leave them
  Grade grade;
  int givens = 0;
  int tries = 0;  // fresh boards and reworked ones alike
  bool timedOut = false;
  double elapsedMs = 0;
  // Tries that ended at each grade, glEasy to glTrial (a minimal puzzle is never glInvalid).
  std::array<int, 6> reached{};
};

// A columns x rows puzzle (clamped to 4..15) of the level asked (0..5), the same for the same seed on
// every machine: the time limit only decides when to give up, never which puzzle comes. Every puzzle is
// irreducible at its level: taking away any one given makes the solution ambiguous or the grade higher.
GenerateResult generate(int columns, int rows, std::uint8_t level, std::uint64_t seed,
                        const GenerateSettings& settings = {});

// The file name a made puzzle goes by, "murx_9x9_L2_1234.murv": the seed and size remake it.
std::string generatedFileName(int columns, int rows, std::uint8_t level, std::uint64_t seed);

// A seed or count as typed: decimal digits only, and a value that fits 64 bits; false for anything else
// (a sign, a blank, an empty text, 2^64 or more).
bool parseUnsigned64(std::string_view text, std::uint64_t& value);

}  // namespace murvel

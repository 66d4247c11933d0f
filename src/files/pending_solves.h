// Solves the records database never took before the window closed (another instance held its lock), kept
// in a small text file beside it until a later start writes them in. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/solve_record.h"

namespace murvel {

// Larger than any honest file of them: more is refused unread.
inline constexpr std::size_t kPendingSolvesMaxBytes = 1 << 20;

// A first line "murvelmate-solves 1", then one line a solve, its fields apart by tabs: puzzle, columns,
// rows, level, solved at (ms since 1970, UTC), day and the day of a puzzle of the day (days since
// 1970; "-" for none), clock millis, hints, revealed, undo steps.
std::string pendingSolvesText(const std::vector<SolveRecord>& solves);

// False when the text is not such a file or any line of it is damaged; solves is then left untouched.
bool readPendingSolves(std::string_view text, std::vector<SolveRecord>& solves);

}  // namespace murvel

// Consistency check: finding a cell without options or a group in which a digit can go nowhere.
#include <array>
#include <string>

#include "model/board.h"

namespace murvel {

// One pass over the cells stops at the first empty option set and meanwhile gathers the union of
// options per group; a second pass looks for a group whose union lacks a digit of its mask. The
// finding is packed into one code, which describeErrors unpacks.
std::uint16_t checkConsistency(const Board& b) {
  std::array<std::uint8_t, kMaxGroups + 1> seen{};
  const int n = b.cellCount();
  for (int i = 1; i <= n; ++i) {
    const TCell& cell = b.cells[i];
    if (cell.options == 0) return std::uint16_t(0x4000 + i);
    if (cell.group >= 1 && cell.group <= kMaxGroups) seen[cell.group] |= cell.options;
  }
  const int groups = b.groupCount < kMaxGroups ? b.groupCount : kMaxGroups;
  for (int g = 1; g <= groups; ++g) {
    const int missing = (seen[g] ^ kAllOptions) & groupMask(b, std::uint8_t(g));
    // Group 7 without a place for 3 gives 0x8000 + 8 * 256 + 7 = 0x8807.
    if (missing != 0) return std::uint16_t(0x8000 + missing * 256 + g);
  }
  return 0;
}

ErrorReport describeErrors(std::uint16_t code) {
  ErrorReport report;
  const auto low = std::uint8_t(code & 0xFF);
  if (code & 0x4000) {
    report.message = "geen opties in veld ";
    report.ringCell = low;
  } else if (code & 0x8000) {
    const std::uint8_t d = lowestOption(std::uint8_t((code & 0x3F00) >> 8));
    report.message = "optie " + std::to_string(d) + " mist in groep ";
    report.ringGroup = low;
  }
  return report;
}

}  // namespace murvel

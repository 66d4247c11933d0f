// libFuzzer entry: arbitrary bytes read as the file of solves a busy database never took, as a start does.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/pending_solves.h"

// Whatever is accepted must write out and read back as the very same solves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<murvel::SolveRecord> solves;
  if (!murvel::readPendingSolves(std::string_view(reinterpret_cast<const char*>(data), size), solves))
    return 0;
  std::vector<murvel::SolveRecord> back;
  if (!murvel::readPendingSolves(murvel::pendingSolvesText(solves), back) || back.size() != solves.size())
    std::abort();
  for (std::size_t i = 0; i < solves.size(); ++i) {
    const murvel::SolveRecord &a = solves[i], &b = back[i];
    if (a.puzzle != b.puzzle || a.columns != b.columns || a.rows != b.rows || a.level != b.level ||
        a.solvedAt != b.solvedAt || a.day != b.day || a.daily != b.daily || a.millis != b.millis ||
        a.hints != b.hints || a.revealed != b.revealed || a.undoSteps != b.undoSteps)
      std::abort();
  }
  return 0;
}

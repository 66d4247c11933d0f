// libFuzzer entry: arbitrary text as the reader program's answer, as murvel and the window take it in: it
// is refused, or it is a reading whose every part fits its board.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "vision/reading_text.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_reading: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  murvel::vision::PictureReading r;
  std::string summary;
  const bool parsed =
      murvel::vision::parseReading(std::string_view(reinterpret_cast<const char*>(data), size), r, summary);
  if (!parsed && r.ok()) fail("a refused answer that reads as a reading");
  if (!r.ok()) {
    if (r.message.empty()) fail("a refusal without a reason");
    return 0;
  }
  const murvel::Board& b = r.board;
  if (b.cellCount() == 0) fail("a board out of range");
  if (r.cells.size() != std::size_t(b.cellCount())) fail("not one reading per cell");
  if (r.gridX.size() != std::size_t(b.hCount) + 1 || r.gridY.size() != std::size_t(b.vCount) + 1)
    fail("a grid of another size");
  for (std::uint8_t c : r.uncertain)
    if (c < 1 || c > b.cellCount()) fail("an uncertain cell off the board");
  // What was read is written the same way again.
  murvel::vision::PictureReading again;
  std::string summary2;
  if (!murvel::vision::parseReading(murvel::vision::writeReading(r, summary), again, summary2))
    fail("no round trip");
  return 0;
}

// libFuzzer entry: arbitrary bytes read as a picture of a puzzle, as murvel import and the window do.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "vision/picture_reader.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_picture: %s\n", what);
  std::abort();
}

}  // namespace

// A refusal names its problem; a reading is a board the rest of the program can hold: its size in range,
// no group above five cells, no given above its group's size, uncertain cells on the board.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const murvel::vision::PictureReading r = murvel::vision::readPicture(std::span(data, size));
  if (!r.ok()) {
    if (r.message.empty()) fail("a refusal without a reason");
    return 0;
  }
  const murvel::Board& b = r.board;
  if (b.hCount < 4 || b.hCount > 15 || b.vCount < 4 || b.vCount > 15) fail("a board out of range");
  for (int c = 1; c <= b.cellCount(); ++c) {
    const murvel::TCell& cell = b.cells[std::size_t(c)];
    const int group = cell.group;
    if (group < 1 || group > b.groupCount || b.groupSize[std::size_t(group)] > 5) fail("a cell outside a group");
    if (cell.digit > b.groupSize[std::size_t(group)]) fail("a given above its group's size");
  }
  for (std::uint8_t c : r.uncertain)
    if (c < 1 || c > b.cellCount()) fail("an uncertain cell off the board");
  return 0;
}

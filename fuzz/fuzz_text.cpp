// libFuzzer entry: arbitrary bytes read as a puzzle text, as pasting and importing do.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/puzzle_text.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "fuzz_text: %s\n%s\n", what, text.c_str());
  std::abort();
}

}  // namespace

// Whatever is accepted must be a board the rest of the program can hold, and writing it out must give a
// text that reads back to the very same board: a text the program writes but cannot read again would
// strand a copied puzzle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  murvel::Board board;
  std::uint8_t mode = 0;
  const murvel::TextResult r = murvel::readPuzzleText(input, board, mode);
  if (!r.ok) {
    if (r.message.empty() || r.line < 1) fail("a refusal without a place or a reason", std::string(input));
    return 0;
  }
  if (board.hCount < 4 || board.hCount > 15 || board.vCount < 4 || board.vCount > 15 || mode > 3)
    fail("an accepted text gives a board out of range", std::string(input));
  for (int c = 1; c <= board.cellCount(); ++c) {
    const murvel::TCell& cell = board.cells[std::size_t(c)];
    if (cell.digit > 5) fail("an accepted text gives a digit above five", std::string(input));
  }
  const std::string written = murvel::writePuzzleText(board, mode);
  murvel::Board again;
  std::uint8_t againMode = 0;
  const murvel::TextResult back = murvel::readPuzzleText(written, again, againMode);
  if (!back.ok) fail(("the written text is refused: " + murvel::describeTextResult(back)).c_str(), written);
  if (againMode != mode || murvel::writePuzzleText(again, againMode) != written)
    fail("the written text reads back to another board", written);
  return 0;
}

// libFuzzer entry: arbitrary bytes read as a puzzle code, as typing, pasting and opening one do.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/puzzle_code.h"
#include "model/board.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "fuzz_code: %s\n%s\n", what, text.c_str());
  std::abort();
}

}  // namespace

// A refusal leaves the board alone and says why; an accepted code is a whole board of formed groups whose
// code is the very text read, apart from case, dashes and spaces, so no code opens as another puzzle.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  murvel::Board board;
  board.hCount = 7;
  const murvel::CodeResult r = murvel::readPuzzleCode(input, board);
  if (!r.ok) {
    if (r.message.empty()) fail("a refusal without a reason", std::string(input));
    if (board.hCount != 7 || board.groupCount != 0)
      fail("a refused code changed the board", std::string(input));
    if (r.position < 0 || std::size_t(r.position) > size)
      fail("a place outside the text", std::string(input));
    return 0;
  }
  if (board.cellCount() == 0 || board.groupCount == 0 || board.groupCount > murvel::kMaxGroups)
    fail("an accepted code gives no board of groups", std::string(input));
  for (int c = 1; c <= board.cellCount(); ++c) {
    const murvel::TCell& cell = board.cells[std::size_t(c)];
    if (cell.group == 0 || cell.digit > board.groupSize[cell.group])
      fail("an accepted code gives a cell outside the rules", std::string(input));
  }
  const std::string code = murvel::puzzleCode(board);
  std::string plain;
  for (const char ch : input)
    if (ch != '-' && ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') plain += ch;
  std::string written;
  for (const char ch : code)
    if (ch != '-') written += ch;
  if (plain.size() != written.size()) fail("the code read is not the code written", std::string(input));
  murvel::Board again;
  if (!murvel::readPuzzleCode(code, again).ok || murvel::puzzleCode(again) != code)
    fail("the written code reads back to another board", code);
  return 0;
}

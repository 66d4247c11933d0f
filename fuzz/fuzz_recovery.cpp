// libFuzzer entry: arbitrary bytes read as a recovery file, as a start after a crash does.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "files/puzzle_file.h"
#include "files/recovery_file.h"

// Whatever is accepted must hold a board the program can show, and write back to the very same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  murvel::RecoveryState state;
  if (murvel::unpackRecovery(std::span(data, size), state) != murvel::RecoveryRead::ok) return 0;
  if (state.board.cellCount() == 0 || state.mode > 3 || state.selCell > state.board.cellCount()) std::abort();
  const std::vector<std::uint8_t> again = murvel::packRecovery(state);
  murvel::RecoveryState back;
  if (murvel::unpackRecovery(again, back) != murvel::RecoveryRead::ok) std::abort();
  if (murvel::packPuzzle(back.board, back.mode) != murvel::packPuzzle(state.board, state.mode)) std::abort();
  return 0;
}

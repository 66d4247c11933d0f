// Options and digit placement: keeping every cell's possible digits in step with the digits on the board.
#include "model/board.h"

namespace murvel {

namespace {

bool inBoard(const Board& b, int c) {
  return c >= 1 && c <= b.cellCount();
}

}  // namespace

bool isNeighbour(const Board& b, int a, int c) {
  if (!inBoard(b, a) || !inBoard(b, c)) return false;
  const int dr = rowOf(b, a) - rowOf(b, c);
  const int dc = columnOf(b, a) - columnOf(b, c);
  return dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1;
}

void eliminate(Board& b, std::uint8_t c) {
  if (!inBoard(b, c)) return;
  const std::uint8_t keep = kAllOptions & std::uint8_t(~digitBit(b.cells[c].digit));
  const std::uint8_t g = b.cells[c].group;
  const int n = b.cellCount();
  for (int i = 1; i <= n; ++i) {
    TCell& cell = b.cells[i];
    if (cell.digit == 0 && (cell.group == g || isNeighbour(b, i, c))) cell.options &= keep;
  }
}

void initOptions(Board& b) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[c];
    cell.options = cell.digit ? digitBit(cell.digit) : groupMask(b, cell.group);
  }
  for (int c = 1; c <= n; ++c)
    if (b.cells[c].digit != 0) eliminate(b, std::uint8_t(c));
}

void placeDigit(Board& b, std::uint8_t c, std::uint8_t d, std::uint8_t s) {
  if (!inBoard(b, c)) return;
  TCell& cell = b.cells[c];
  const std::uint8_t bit = digitBit(d);
  // A given stays the puzzle's own digit: solving may confirm it but never takes it over.
  const bool givenKept = s == csEntered && cell.status == csGiven && cell.digit != 0;
  if ((cell.options & bit) && !givenKept) {
    cell.status = s;
    cell.digit = d;
    cell.options = bit;
    eliminate(b, c);
  }
  // Refused digits count too: the first guess after a STORE is what a reload names.
  if (s == csEntered && b.levelCount >= 1 && b.levelCount <= kMaxLevels) {
    TLevel& level = b.levels[b.levelCount];
    if (level.firstCell == 0) {
      level.firstCell = c;
      level.firstDigit = d;
    }
  }
}

void clearCell(Board& b, std::uint8_t c) {
  if (!inBoard(b, c)) return;
  b.cells[c].digit = 0;
  b.cells[c].status = csEmpty;
  initOptions(b);
}

void clearDigits(Board& b, std::uint8_t s) {
  b.levelCount = 0;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[c];
    if (cell.digit == 0) cell.options = groupMask(b, cell.group);
    if (cell.status == s) {
      cell.digit = 0;
      cell.status = csEmpty;
      cell.mark = 0;
      cell.options = groupMask(b, cell.group);
    }
  }
}

bool isComplete(const Board& b) {
  const int n = b.cellCount();
  if (n == 0) return false;  // a board without cells is no solved puzzle
  for (int c = 1; c <= n; ++c)
    if (b.cells[c].digit == 0) return false;
  return true;
}

}  // namespace murvel

// Writes the seed corpus of puzzle files (valid current and old records, damaged ones) into a folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/puzzle_file.h"

namespace {

using murvel::Board;
using murvel::PuzzleRecord;
using Bytes = std::vector<std::uint8_t>;

// Rows cut into runs of at most five cells; outside line drawing the groups are formed and some cells
// filled.
Board makeBoard(int columns, int rows, murvel::Mode mode) {
  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  murvel::resetLines(b);
  murvel::clearAllCells(b);
  for (int c = 1; c <= b.cellCount(); ++c) {
    const int column = murvel::columnOf(b, c);
    const int row = murvel::rowOf(b, c);
    auto& lines = b.cells[c].lines;
    // Walls go on inner edges only, and each is set from both sides: a cell's lnBottom is matched
    // by lnTop in the cell below it. The outer rim gets no line here.
    if (row > 0) lines |= murvel::lnTop;
    if (row < rows - 1) lines |= murvel::lnBottom;
    // Columns count from 0, so a wall stands between columns 4 and 5. A row of 9 becomes runs of
    // five and four cells, a row of 15 three runs of five.
    if (column % 5 == 0 && column > 0) lines |= murvel::lnLeft;
    if (column % 5 == 4 && column < columns - 1) lines |= murvel::lnRight;
  }
  if (mode == murvel::mdLines) return b;
  murvel::buildGroups(b);
  murvel::setGroupMasks(b);
  // Givens on a diagonal pattern; enough for the finders to have something to do.
  for (int c = 1; c <= b.cellCount(); c += 4) {
    const int size = b.groupSize[b.cells[c].group];
    // The remainder keeps the digit within 1 and the group's size: on a 9-wide board cell 9 lies
    // in a run of four and gets 1 + 2 % 4 = 3. Cells 1 and 5 share a run of five and get 1 and 2,
    // so a run holds no digit twice.
    murvel::placeDigit(b, std::uint8_t(c), std::uint8_t(1 + (c / 4) % size), murvel::csGiven);
  }
  return b;
}

Bytes current(const Board& b, murvel::Mode mode) {
  const PuzzleRecord rec = murvel::packPuzzle(b, mode);
  return Bytes(rec.begin(), rec.end());
}

Bytes old(const Board& b, murvel::Mode mode) {
  Bytes bytes = current(b, mode);
  // An old record is made from a current one by cutting it to length and then writing the other
  // tag over its start; the bytes in between stay the same.
  bytes.resize(murvel::kOldRecordSize);
  std::copy(murvel::kOldRecordTag.begin(), murvel::kOldRecordTag.end(), bytes.begin());
  return bytes;
}

// Byte offset of cell i, counted from 1, after an 8-byte header with four bytes per cell: cell 1
// starts at 8, cell 5 at 24, cell 81 at 328. Within a cell, offset 2 is the group and offset 3
// holds the digit in its high half and the status in its low half.
std::size_t cellAt(int i) {
  return 8 + 4 * std::size_t(i - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_corpus <folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  auto put = [&dir](const std::string& name, const Bytes& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  };

  const Bytes search9 = current(makeBoard(9, 9, murvel::mdSearch), murvel::mdSearch);
  put("current_9x9_search", search9);
  put("current_4x4_lines", current(makeBoard(4, 4, murvel::mdLines), murvel::mdLines));
  // The mode given to makeBoard only decides whether groups and givens are made, so the record can
  // carry a different one.
  put("current_15x15_solved", current(makeBoard(15, 15, murvel::mdSearch), murvel::mdSolved));
  Bytes digits = current(makeBoard(6, 8, murvel::mdDigits), murvel::mdDigits);
  // A full record followed by 20 surplus bytes.
  digits.insert(digits.end(), 20, 0xEE);
  put("current_6x8_digits_trailing", digits);
  // Line drawing after a failed formation: one group of all 16 cells.
  Board whole = makeBoard(4, 4, murvel::mdLines);
  // The walls must be gone before the groups are built, or the rows would stay apart.
  murvel::resetLines(whole);
  murvel::buildGroups(whole);
  put("current_4x4_lines_failed_formation", current(whole, murvel::mdLines));

  put("old_9x9_search", old(makeBoard(9, 9, murvel::mdSearch), murvel::mdSearch));
  put("old_10x15_digits", old(makeBoard(10, 15, murvel::mdDigits), murvel::mdDigits));
  put("old_15x15_lines", old(makeBoard(15, 15, murvel::mdLines), murvel::mdLines));
  put("bad_old_15x15_search", old(makeBoard(15, 15, murvel::mdSearch), murvel::mdSearch));

  put("bad_empty", {});
  put("bad_short", Bytes(search9.begin(), search9.end() - 1));
  // Each change works on a fresh copy of the valid 9 x 9 record, so a seed differs from it in one
  // byte only.
  auto damaged = [&](const std::string& name, auto change) {
    Bytes bytes = search9;
    change(bytes);
    put(name, bytes);
  };
  damaged("bad_tag", [](Bytes& b) { b[3] = 'q'; });
  damaged("bad_columns_16", [](Bytes& b) { b[5] = 16; });
  damaged("bad_rows_3", [](Bytes& b) { b[4] = 3; });
  damaged("bad_mode_4", [](Bytes& b) { b[6] = 4; });
  damaged("bad_digit_6", [](Bytes& b) { b[cellAt(5) + 3] = 0x61; });
  damaged("bad_status_3", [](Bytes& b) { b[cellAt(5) + 3] = 0x13; });
  damaged("bad_group_101", [](Bytes& b) { b[cellAt(40) + 2] = 101; });
  damaged("bad_group_0_search", [](Bytes& b) { b[cellAt(81) + 2] = 0; });
  // Cell 10 opens the second row; moved into the group of cells 1 to 5, it becomes that group's
  // sixth cell.
  damaged("bad_group_six_cells", [](Bytes& b) { b[cellAt(10) + 2] = b[cellAt(1) + 2]; });
  return 0;
}

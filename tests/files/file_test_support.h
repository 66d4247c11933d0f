// Helpers shared by the file tests: a scratch folder, whole-file reads and writes, sample boards.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "model/board.h"

namespace murvel::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "murvel_files_XXXXXX").string();
    if (const char* made = ::mkdtemp(pattern.data())) m_path = made;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }
  std::vector<std::string> names() const { return namesIn(m_path); }
  static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      found.push_back(entry.path().filename());
    return found;
  }

 private:
  std::filesystem::path m_path;
};

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A board whose rows are cut into runs of at most five cells. Outside line drawing the groups are formed
// and the cells get statuses, digits and options that vary from cell to cell (hand-removed options
// included), and some carry a mark; in line drawing only the lines are drawn.
inline Board sampleBoard(int columns, int rows, Mode mode) {
  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  resetLines(b);
  clearAllCells(b);
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const int column = columnOf(b, c);
    const int row = rowOf(b, c);
    TCell& cell = b.cells[c];
    if (row > 0) cell.lines |= lnTop;
    if (row < rows - 1) cell.lines |= lnBottom;
    if (column % 5 == 0 && column > 0) cell.lines |= lnLeft;
    if (column % 5 == 4 && column < columns - 1) cell.lines |= lnRight;
  }
  if (mode == mdLines) return b;
  buildGroups(b);
  setGroupMasks(b);
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[c];
    const int size = b.groupSize[cell.group];
    cell.status = std::uint8_t(c % 3);
    cell.digit = cell.status ? std::uint8_t(1 + c % size) : 0;
    // A digit play could not have placed (a twin in its group or next to it) is left out.
    for (int e = 1; e < c && cell.digit; ++e)
      if (b.cells[e].digit == cell.digit && (b.cells[e].group == cell.group || isNeighbour(b, e, c)))
        cell.status = cell.digit = 0;
    if (cell.digit) {
      cell.options = std::uint8_t(1 << cell.digit);
    } else if (c % 2 == 0) {
      cell.options &= std::uint8_t(~0x04);  // struck by hand
    }
    cell.mark = std::uint8_t(c % 5 == 0);
  }
  return b;
}

}  // namespace murvel::test

// Builds boards from small ASCII pictures and draws them back, so that tests read like the board.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/board.h"

namespace murvel::test {

// Cell index of 0-based column and row.
inline std::uint8_t cellAt(const Board& b, int column, int row) {
  return std::uint8_t(column + row * b.hCount + 1);
}

// One character per cell; a line separates orthogonal neighbours whose characters differ, plus the border.
inline Board boardFromGroups(const std::vector<std::string_view>& r) {
  Board b;
  b.vCount = std::uint8_t(r.size());
  b.hCount = std::uint8_t(r.empty() ? 0 : r[0].size());
  for (const auto& row : r) EXPECT_EQ(row.size(), b.hCount) << "ragged picture";
  resetLines(b);
  clearAllCells(b);
  for (int y = 0; y < b.vCount; ++y) {
    for (int x = 0; x < b.hCount; ++x) {
      TCell& cell = b.cells[cellAt(b, x, y)];
      if (x + 1 < b.hCount && r[y][x] != r[y][x + 1]) {
        cell.lines |= lnRight;
        b.cells[cellAt(b, x + 1, y)].lines |= lnLeft;
      }
      if (y + 1 < b.vCount && r[y][x] != r[y + 1][x]) {
        cell.lines |= lnBottom;
        b.cells[cellAt(b, x, y + 1)].lines |= lnTop;
      }
    }
  }
  return b;
}
inline Board boardFromGroups(std::initializer_list<std::string_view> rows) {
  return boardFromGroups(std::vector<std::string_view>(rows));
}
inline Board boardFromGroups(const std::vector<std::string>& rows) {
  return boardFromGroups(std::vector<std::string_view>(rows.begin(), rows.end()));
}

// boardFromGroups followed by a formation that must succeed, so groups and options are real.
inline Board formedBoard(std::initializer_list<std::string_view> rows) {
  Board b = boardFromGroups(rows);
  FormResult r = formGroups(b);
  EXPECT_TRUE(r.ok) << "picture does not form valid groups: " << r.message;
  return b;
}

// Digits straight into the cells ('.' = leave), past the options, so that clashes can be set up.
inline void setCellDigits(Board& b, const std::vector<std::string>& rows, std::uint8_t status) {
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < int(rows[std::size_t(y)].size()); ++x)
      if (rows[std::size_t(y)][std::size_t(x)] != '.') {
        TCell& cell = b.cells[cellAt(b, x, y)];
        cell.digit = std::uint8_t(rows[std::size_t(y)][std::size_t(x)] - '0');
        cell.status = status;
      }
}

// Places every digit of the picture ('.' = none) with the given status, in reading order.
inline void placeDigits(Board& b, std::initializer_list<std::string_view> rows, std::uint8_t status) {
  int y = 0;
  for (std::string_view row : rows) {
    for (int x = 0; x < int(row.size()); ++x)
      if (row[x] >= '1' && row[x] <= '9') placeDigit(b, cellAt(b, x, y), std::uint8_t(row[x] - '0'), status);
    ++y;
  }
}

// The puzzle's own digits.
inline void placeGivens(Board& b, std::initializer_list<std::string_view> rows) {
  placeDigits(b, rows, csGiven);
}

// Digits of an option set in ascending order, "-" for none.
inline std::string optionDigits(std::uint8_t set) {
  std::string s;
  for (int d = 1; d <= 5; ++d)
    if (set & (1 << d)) s += char('0' + d);
  return s.empty() ? "-" : s;
}

// Every cell's options, cells separated by a space, rows ended by a newline.
inline std::string optionsPicture(const Board& b) {
  std::string s;
  for (int y = 0; y < b.vCount; ++y) {
    for (int x = 0; x < b.hCount; ++x) {
      if (x) s += ' ';
      s += optionDigits(b.cells[cellAt(b, x, y)].options);
    }
    s += '\n';
  }
  return s;
}

// Every cell's digit ('.' = empty), rows ended by a newline.
inline std::string digitsPicture(const Board& b) {
  std::string s;
  for (int y = 0; y < b.vCount; ++y) {
    for (int x = 0; x < b.hCount; ++x) {
      int d = b.cells[cellAt(b, x, y)].digit;
      s += d ? char('0' + d % 10) : '.';
    }
    s += '\n';
  }
  return s;
}

// Every cell's group number, cells separated by a space, rows ended by a newline.
inline std::string groupsPicture(const Board& b) {
  std::string s;
  for (int y = 0; y < b.vCount; ++y) {
    for (int x = 0; x < b.hCount; ++x) {
      if (x) s += ' ';
      s += std::to_string(b.cells[cellAt(b, x, y)].group);
    }
    s += '\n';
  }
  return s;
}

}  // namespace murvel::test

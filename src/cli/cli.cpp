// The helpers that murvel's subcommands share: names of cells and digits, the board table, opening a file.
#include "cli/cli.h"

#include <iostream>

#include "files/puzzle_file.h"
#include "lang/lang.h"

namespace murvel::cli {

namespace {
const char* const kModeNames[] = {"mdLines", "mdDigits", "mdSearch", "mdSolved"};
}

std::string cellName(const Board& b, int c) {
  return std::string(1, char('A' + rowOf(b, c))) + std::to_string(columnOf(b, c) + 1);
}

std::string digitsOf(std::uint8_t set) {
  std::string s;
  for (int d = 1; d <= 5; ++d)
    if (set & (1 << d)) s += char('0' + d);
  return s;
}

namespace {

// One table of the board: a title, the column numbers, then a row letter and one field per cell.
template <class Field>
void printBlock(std::ostream& out, const Board& b, const char* title, Field field) {
  out << title << "\n";
  out << "   ";
  for (int x = 1; x <= b.hCount; ++x) out << (x < 10 ? "     " : "    ") << x;
  out << "\n";
  for (int y = 0; y < b.vCount; ++y) {
    out << "  " << char('A' + y);
    for (int x = 0; x < b.hCount; ++x) {
      std::string s = field(b.cells[std::size_t(x + y * b.hCount + 1)]);
      out << std::string(s.size() < 6 ? 6 - s.size() : 1, ' ') << s;
    }
    out << "\n";
  }
}

}  // namespace

void printDigits(std::ostream& out, const Board& b) {
  printBlock(out, b, "digits (given 3, entered 3*, empty .):", [](const TCell& c) {
    if (c.digit == 0) return std::string(".");
    return std::to_string(c.digit) + (c.status == csEntered ? "*" : "");
  });
}

void printBoard(std::ostream& out, const Board& b, std::uint8_t mode) {
  out << "size " << int(b.hCount) << " x " << int(b.vCount) << ", mode "
      << (mode <= mdSolved ? kModeNames[mode] : "?") << "\n";
  printDigits(out, b);
  printBlock(out, b, "groups:", [](const TCell& c) { return std::to_string(c.group); });
  printBlock(out, b, "options (of empty cells):", [](const TCell& c) {
    if (c.digit != 0) return std::string("-");
    std::string s = digitsOf(c.options);
    return s.empty() ? std::string("{}") : s;
  });
}

bool openFile(const std::string& path, Board& b, std::uint8_t& mode) {
  const std::uint8_t result = openPuzzlePath(path, b, mode);
  if (result == opLoaded) return true;
  std::cerr << "murvel: " << path << ": " << lang::message(openMessage(result)) << "\n";
  return false;
}

const CLI::Validator& nonEmpty() {
  static const CLI::Validator validator(
      [](const std::string& s) {
        return s.empty() ? std::string("an empty name is no file") : std::string();
      },
      "", "NONEMPTY");
  return validator;
}

}  // namespace murvel::cli

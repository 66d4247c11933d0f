// murvel-extra readpicture: a picture on standard input read as a puzzle; the puzzle record on standard
// output, then, when asked, what was found. Arguments: 1 for what was found, and the name for messages.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "lang/lang.h"
#include "model/explain.h"
#include "vision/picture_reader.h"

int extra_readpicture(int argc, char** argv) {
  if (argc != 3) return 64;
  const bool verbose = std::string(argv[1]) == "1";
  const std::string name = argv[2];
  std::string data;
  // murvel has read the picture already and bounded its size.
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      std::cerr << "murvel: " << name << ": " << murvel::lang::message("leesfout") << "\n";
      return 3;
    }
    data.append(buffer, std::size_t(got));
  }
  const murvel::vision::PictureReading r =
      murvel::vision::readPicture(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
  if (!r.ok()) {
    std::cerr << "murvel: " << name << ": " << murvel::lang::message(r.message) << "\n";
    return 3;
  }
  const murvel::PuzzleRecord record = murvel::packPuzzle(r.board, r.mode);
  std::string out(reinterpret_cast<const char*>(record.data()), record.size());
  if (verbose) {
    out += murvel::lang::message(murvel::vision::readingSummary(r)) + "\n";
    if (!r.uncertain.empty()) {
      std::string cells;
      for (std::uint8_t c : r.uncertain) cells += (cells.empty() ? "" : " ") + murvel::cellLabel(r.board, c);
      out += murvel::lang::message("onzeker: " + cells) + "\n";
    }
    out += murvel::writePuzzleText(r.board, r.mode);
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 4;
}

// murvel import of a picture (a screenshot, a scan or a photo): the board read from it becomes a puzzle file.
#include <iostream>
#include <span>

#include "cli/cli.h"
#include "cli/transfer.h"
#include "files/puzzle_text.h"
#include "lang/lang.h"
#include "vision/picture_reader.h"

namespace murvel::cli {

bool isPictureBytes(const std::string& data) {
  return vision::isPictureData(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
}

bool readPictureBoard(const std::string& data, const ImportOptions& o, Board& b, std::ostream& err) {
  const vision::PictureReading r =
      vision::readPicture(std::span(reinterpret_cast<const std::uint8_t*>(data.data()), data.size()));
  if (!r.ok()) {
    err << "murvel: " << o.file << ": " << lang::message(r.message) << "\n";
    return false;
  }
  b = r.board;
  if (o.verbose) {
    // The record may be going to standard output; what was found then goes to standard error.
    std::ostream& info = o.out == "-" ? err : std::cout;
    info << lang::message(vision::readingSummary(r)) << "\n";
    if (!r.uncertain.empty()) {
      std::string cells;
      for (std::uint8_t c : r.uncertain) cells += (cells.empty() ? "" : " ") + cellName(b, c);
      info << lang::message("onzeker: " + cells) << "\n";
    }
    info << writePuzzleText(b, mdDigits);
  }
  return true;
}

}  // namespace murvel::cli

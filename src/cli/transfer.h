// murvel export and import: moving puzzles between the file record and the text format (and pictures).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "model/board.h"

namespace murvel::cli {

struct ExportOptions {
  std::string file;    // puzzle file, "-" for standard input
  std::string format;  // "text", "png" or "pdf"; empty: from the output's extension, else text
  std::string out = "-";
  int scale = 1;         // of a PNG: 1 or 2
  bool options = false;  // options of empty cells in a picture
};

struct ImportOptions {
  std::string file;      // text file, "-" for standard input
  std::string out;       // puzzle file, "-" for standard output; empty: the text file's name with .murv
  bool verbose = false;  // of a picture: print what was found
};

// Exit status 0 done, 3 the input cannot be used, 4 the output not written, 64 usage; messages on err.
int runExport(const ExportOptions& o, std::ostream& err);
int runImport(const ImportOptions& o, std::ostream& err);

// The board as drawn on screen (PNG at scale 1 or 2) or alone on an A4 page (PDF), made by the picture
// helper program. False with a message when it could not be made.
bool drawBoardPicture(const Board& b, std::uint8_t mode, const ExportOptions& o, const std::string& format,
                      std::string& picture, std::string& message);

// Pictures for import: true when the bytes start as a PNG or a JPEG does. The board is read from them by
// the picture reader program, in digits mode (search mode when it read pencilled digits as entered ones);
// false with the message on err: the reader's refusal, or that it is missing, crashed or ran out of time
// or memory.
bool isPictureBytes(const std::string& data);
bool readPictureBoard(const std::string& data, const ImportOptions& o, Board& b, std::uint8_t& mode,
                      std::ostream& err);

}  // namespace murvel::cli

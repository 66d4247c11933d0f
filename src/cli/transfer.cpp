// murvel export and import: the puzzle file read or written as the window does, the text through its reader.
#include "cli/transfer.h"

#include <cctype>
#include <filesystem>
#include <iostream>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "lang/lang.h"
#include "model/board.h"

namespace murvel::cli {

namespace {

// The dot is part of the result: "Board.PDF" gives ".pdf", and a name without an extension gives
// an empty string. The cast is needed because tolower is undefined for negative char values.
std::string extensionOf(const std::string& path) {
  std::string e = std::filesystem::path(path).extension().string();
  for (char& ch : e) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return e;
}

// True when OUT names the very file FILE does (by any name): writing it would replace the input.
bool isInput(const std::string& file, const std::string& out) {
  if (file == "-" || out == "-") return false;
  std::error_code error;
  return std::filesystem::equivalent(file, out, error) && !error;
}

}  // namespace

int runExport(const ExportOptions& o, std::ostream& err) {
  std::string format = o.format;
  if (format.empty()) {
    const std::string e = o.out == "-" ? "" : extensionOf(o.out);
    format = e == ".png" ? "png" : e == ".pdf" ? "pdf" : "text";
  }
  if (format != "text" && format != "png" && format != "pdf") {
    err << "murvel: unknown format '" << format << "' (text, png or pdf)\n";
    return exUsage;
  }
  if (o.scale != 1 && o.scale != 2) {
    err << "murvel: scale must be 1 or 2\n";
    return exUsage;
  }

  if (isInput(o.file, o.out)) {
    err << "murvel: " << o.out << ": would replace the puzzle it is made from; give another -o OUT\n";
    return exUsage;
  }

  Board b;
  std::uint8_t mode = 0;
  if (!openFile(o.file, b, mode)) return exUnusable;

  if (format == "text") return writeOutput(o.out, writePuzzleText(b, mode)) ? exSolved : exWriteFailed;
  std::string picture;
  std::string message;
  if (!drawBoardPicture(b, mode, o, format, picture, message)) {
    err << "murvel: " << o.out << ": " << lang::message(message) << "\n";
    return exWriteFailed;
  }
  return writeOutput(o.out, picture) ? exSolved : exWriteFailed;
}

int runImport(const ImportOptions& o, std::ostream& err) {
  std::string out = o.out;
  if (out.empty()) {
    if (o.file == "-") {
      err << "murvel: reading standard input needs -o OUT.murv (or -o - for standard output)\n";
      return exUsage;
    }
    out = std::filesystem::path(o.file).replace_extension(".murv").string();
  }
  if (isInput(o.file, out)) {
    err << "murvel: " << o.file << ": would be replaced by its own import; give -o OUT.murv\n";
    return exUsage;
  }
  // What is written follows the name: a text under .txt, a puzzle file under .murv (and on standard
  // output); any other name is refused rather than given bytes it does not promise.
  const std::string e = isStandardOutput(out) ? ".murv" : extensionOf(out);
  if (e != ".murv" && e != ".txt") {
    err << "murvel: " << out << ": give OUT.murv for a puzzle file or OUT.txt for a text\n";
    return exUsage;
  }

  Board b;
  std::uint8_t mode = mdDigits;
  if (!openFile(o.file, b, mode, &o)) return exUnusable;
  if (e == ".txt") return writeOutput(out, writePuzzleText(b, mode)) ? exSolved : exWriteFailed;
  return writeOutput(out, packPuzzle(b, mode)) ? exSolved : exWriteFailed;
}

}  // namespace murvel::cli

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

// A puzzle's text is a few kilobytes; more is not a puzzle, and is not read into memory whole.
constexpr std::size_t kMaxText = 1 << 20;
// A picture file of 50 megapixels stays well below this even uncompressed.
constexpr std::size_t kMaxPicture = std::size_t(256) << 20;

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

  std::string text;
  const InputResult read = readInput(o.file, text, kMaxPicture);
  if (read != InputResult::ok) {
    err << "murvel: " << o.file << ": "
        << lang::message(read == InputResult::notFound   ? openMessage(opNotFound)
                         : read == InputResult::tooLarge ? "te groot voor een puzzel"
                                                         : "leesfout")
        << "\n";
    return exUnusable;
  }
  if (text.empty()) {
    err << "murvel: " << o.file << ": " << lang::message("leeg bestand") << "\n";
    return exUnusable;
  }
  Board b;
  std::uint8_t mode = mdDigits;
  if (isPictureBytes(text)) {
    if (!readPictureBoard(text, o, b, mode, err)) return exUnusable;
  } else {
    if (text.size() > kMaxText) {
      err << "murvel: " << o.file << ": " << lang::message("te groot voor een puzzel") << "\n";
      return exUnusable;
    }
    const TextResult r = readPuzzleText(text, b, mode);
    if (!r.ok) {
      err << "murvel: " << o.file << ": " << lang::message(describeTextResult(r)) << "\n";
      return exUnusable;
    }
  }
  return writeOutput(out, packPuzzle(b, mode)) ? exSolved : exWriteFailed;
}

}  // namespace murvel::cli

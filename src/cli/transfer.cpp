// murvel export and import: the puzzle file read or written as the window does, the text through its reader.
#include "cli/transfer.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <sstream>
#include <vector>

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

bool readAll(const std::string& file, std::string& data, std::size_t limit) {
  std::ifstream in;
  std::istream* from = &std::cin;
  if (file != "-") {
    in.open(file, std::ios::binary);
    if (!in) return false;
    from = &in;
  }
  data.clear();
  char buffer[4096];
  while (from->read(buffer, sizeof buffer) || from->gcount() > 0) {
    data.append(buffer, std::size_t(from->gcount()));
    if (data.size() > limit) return false;
  }
  return !from->bad();
}

bool writeAll(const std::string& out, const std::string& data) {
  if (out == "-") {
    std::cout.write(data.data(), std::streamsize(data.size()));
    std::cout.flush();
    return bool(std::cout);
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file.write(data.data(), std::streamsize(data.size()));
  file.close();
  return bool(file);
}

std::string extensionOf(const std::string& path) {
  std::string e = std::filesystem::path(path).extension().string();
  for (char& ch : e) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return e;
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

  Board b;
  std::uint8_t mode = 0;
  std::uint8_t result = opLoaded;
  if (o.file == "-") {
    // Standard input has no name to tell the kind by: it is read as a current record.
    std::string bytes;
    result = opReadError;
    if (readAll("-", bytes, kMaxText)) {
      const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
      result = readPuzzleBytes(std::span(data, bytes.size()), fkCurrent, b, mode);
    }
  } else {
    result = openPuzzlePath(o.file, b, mode);
  }
  if (result != opLoaded) {
    err << "murvel: " << o.file << ": " << lang::message(openMessage(result)) << "\n";
    return exUnusable;
  }

  if (format == "text") {
    if (!writeAll(o.out, writePuzzleText(b, mode))) {
      err << "murvel: " << o.out << ": " << lang::message("schrijffout") << "\n";
      return exWriteFailed;
    }
    return exSolved;
  }
  std::string message;
  if (!writeBoardPicture(b, mode, o, format, message)) {
    err << "murvel: " << o.out << ": " << lang::message(message) << "\n";
    return exWriteFailed;
  }
  return exSolved;
}

int runImport(const ImportOptions& o, std::ostream& err) {
  std::string out = o.out;
  if (out.empty()) {
    if (o.file == "-") {
      err << "murvel: reading standard input needs -o OUT.murv (or -o - for standard output)\n";
      return exUsage;
    }
    out = std::filesystem::path(o.file).replace_extension(".murv").string();
    if (out == o.file) {
      err << "murvel: " << o.file << ": would be replaced by its own import; give -o OUT.murv\n";
      return exUsage;
    }
  }

  std::string text;
  if (!readAll(o.file, text, kMaxPicture)) {
    err << "murvel: " << o.file << ": "
        << lang::message(text.size() > kMaxPicture ? "te groot voor een puzzel" : "leesfout") << "\n";
    return exUnusable;
  }
  if (text.empty()) {
    err << "murvel: " << o.file << ": " << lang::message("leeg bestand") << "\n";
    return exUnusable;
  }
  Board b;
  std::uint8_t mode = mdDigits;
  if (isPictureBytes(text)) {
    if (!readPictureBoard(text, o, b, err)) return exUnusable;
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
  if (out == "-") {
    const PuzzleRecord rec = packPuzzle(b, mode);
    if (!writeAll("-", std::string(rec.begin(), rec.end()))) return exWriteFailed;
    return exSolved;
  }
  const std::uint8_t saved = savePuzzleTo(out, b, mode);
  if (saved != svSaved) {
    err << "murvel: " << out << ": " << lang::message(saveMessage(saved)) << "\n";
    return exWriteFailed;
  }
  return exSolved;
}

}  // namespace murvel::cli

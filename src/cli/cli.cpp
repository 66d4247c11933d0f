// The helpers that murvel's subcommands share: names of cells and digits, the board table, opening a file.
#include "cli/cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/transfer.h"
#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "files/puzzle_input.h"
#include "files/puzzle_text.h"
#include "files/whole_file.h"
#include "lang/lang.h"

namespace murvel::cli {

namespace {}

// Rows become letters from A and columns count from 1, so on a board four wide, cell 6 (second
// row, second column) is B2.
std::string cellName(const Board& b, int c) {
  return std::string(1, char('A' + rowOf(b, c))) + std::to_string(columnOf(b, c) + 1);
}

// Bit d stands for digit d and bit 0 is ignored: 0x14 has bits 2 and 4 set and gives "24". An
// empty set gives an empty string.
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
  // The column numbers end where the fields below them end: five blanks and one digit, or four and
  // two, make the same six characters that a padded field takes.
  for (int x = 1; x <= b.hCount; ++x) out << (x < 10 ? "     " : "    ") << x;
  out << "\n";
  for (int y = 0; y < b.vCount; ++y) {
    out << "  " << char('A' + y);
    for (int x = 0; x < b.hCount; ++x) {
      // Cells are numbered from 1, row by row, hence the + 1; on a board four wide, x = 1 and y =
      // 1 give cell 6.
      std::string s = field(b.cells[std::size_t(x + y * b.hCount + 1)]);
      // A field of six characters or more still gets one blank, so neighbours never run together.
      // The longest option list, "12345", just fits.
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
  out << "size " << int(b.hCount) << " x " << int(b.vCount) << ", mode " << textModeName(mode)
      << "\n";  // the words of the text form, not the program's names
  printDigits(out, b);
  printBlock(out, b, "groups:", [](const TCell& c) { return std::to_string(c.group); });
  // A filled cell shows "-", whatever options it still stores; "{}" marks an empty cell with no
  // option left.
  printBlock(out, b, "options (of empty cells):", [](const TCell& c) {
    if (c.digit != 0) return std::string("-");
    std::string s = digitsOf(c.options);
    return s.empty() ? std::string("{}") : s;
  });
}

namespace {
// A picture file of 50 megapixels stays well below this even uncompressed.
constexpr std::size_t kMaxPicture = std::size_t(256) << 20;
}  // namespace

// Each failure path here prints its own message to stderr, and the picture path hands stderr to
// its reader. A null picture means default import options.
bool openFile(const std::string& path, Board& b, std::uint8_t& mode, const ImportOptions* picture) {
  std::string bytes;
  const InputResult read = readInput(path, bytes, kMaxPicture);
  // A code given in place of a file name is read as the code.
  if (read == InputResult::notFound && looksLikePuzzleCode(path))
    bytes = path;
  else if (read != InputResult::ok) {
    // Reached when the input could not be read and the name is no code either. An existing file
    // wins over a code spelled the same, since the code is tried only after notFound.
    std::cerr << "murvel: " << path << ": "
              << lang::message(read == InputResult::notFound   ? openMessage(opNotFound)
                               : read == InputResult::tooLarge ? "te groot voor een puzzel"
                                                               : openMessage(opReadError))
              << "\n";
    return false;
  }
  if (bytes.empty()) {
    std::cerr << "murvel: " << path << ": " << lang::message("leeg bestand") << "\n";
    return false;
  }
  if (contentKind(bytes) == ContentKind::picture) {
    ImportOptions o;
    // The options are copied because the file name is filled in next, and the caller's set is
    // const.
    if (picture) o = *picture;
    o.file = path;
    return readPictureBoard(bytes, o, b, mode, std::cerr);
  }
  const ContentResult r = readPuzzleContent(bytes, b, mode);
  if (r.ok) return true;
  std::cerr << "murvel: " << path << ": " << lang::message(r.message) << "\n";
  return false;
}

// On any result but ok, data comes back empty, so a partial read can't be taken for a whole
// puzzle.
InputResult readInput(const std::string& file, std::string& data, std::size_t limit) {
  data.clear();
  int fd = STDIN_FILENO;
  if (file != "-") {
    fd = ::open(file.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
    // Only ENOENT counts as notFound, the one result that lets openFile try the name as a code; a
    // file that exists but can't be opened must not fall through to that.
    if (fd < 0) return errno == ENOENT ? InputResult::notFound : InputResult::notReadable;
  }
  InputResult result = InputResult::ok;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt the read before any byte arrives; that is no error, so the read is
    // repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) result = InputResult::notReadable;
    if (got <= 0) break;
    data.append(buffer, std::size_t(got));
    // Checked after each block, so memory use stays within about one buffer of the limit even on
    // endless input. Exactly limit bytes are still accepted.
    if (data.size() > limit) {
      result = InputResult::tooLarge;
      break;
    }
  }
  // Standard input was not opened here, so it stays open.
  if (fd != STDIN_FILENO) ::close(fd);
  if (result != InputResult::ok) data.clear();
  return result;
}

// Takes columns first: "9x12" gives 9 columns and 12 rows. A well-formed size outside the range
// returns false but has already overwritten both outputs.
bool parseSize(const std::string& text, int& columns, int& rows) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  const std::string a = text.substr(0, x);
  const std::string b = text.substr(x + 1);
  auto digits = [](const std::string& s) {
    // At most two digits keeps std::stoi from overflowing, and the digit test also refuses signs,
    // blanks and a second x, as in "4x5x6".
    return s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(a) || !digits(b)) return false;
  columns = std::stoi(a);
  rows = std::stoi(b);
  return columns >= kMinSide && columns <= kMaxSide && rows >= kMinSide && rows <= kMaxSide;
}

// Compares the spelling only and does not look at the file system.
bool isStandardOutput(const std::string& out) {
  return out == "-" || out == "/dev/stdout" || out == "/dev/fd/1" || out == "/proc/self/fd/1";
}

namespace {
// Set once writeOutput has reported a failed write to standard output, and not cleared again in
// this file; callers can ask for it to avoid a second message.
bool g_standardOutputReported = false;
}  // namespace

bool standardOutputReported() {
  return g_standardOutputReported;
}

bool writeOutput(const std::string& out, std::span<const std::uint8_t> bytes) {
  if (isStandardOutput(out)) {
    // Text still held by std::cout must go out before the bytes written through stdio, or the two
    // could change places.
    std::cout.flush();
    // fwrite may only fill a buffer, so the flush is needed for a full disk or closed pipe to show
    // here.
    const bool ok =
        std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
    if (!ok) {
      std::cerr << "murvel: " << out << ": " << lang::message("schrijffout") << "\n";
      g_standardOutputReported = true;
    }
    return ok;
  }
  switch (replaceWholeFile(out, bytes)) {
    case WriteResult::ok:
      return true;
    case WriteResult::notRegularFile:
      std::cerr << "murvel: " << out << ": " << lang::message("schrijffout: geen gewoon bestand") << "\n";
      return false;
    case WriteResult::failed:
      break;
  }
  std::cerr << "murvel: " << out << ": " << lang::message("schrijffout") << "\n";
  return false;
}

bool writeOutput(const std::string& out, const std::string& bytes) {
  return writeOutput(out, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Call this last: a successful close leaves stdout unusable. ferror also catches a failure from an
// earlier write, even if the flush now succeeds.
bool finishStandardOutput() {
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) return false;
  // Some file systems report a lost write only on close.
  return std::fclose(stdout) == 0;
}

CLI::Validator wholeNumber(long long low, long long high) {
  // The limits are captured by value because the validator outlives this call. To CLI11 an empty
  // string means accepted, and other text is the error shown.
  return CLI::Validator(
      [low, high](const std::string& s) {
        long long value = 0;
        // Eighteen digits always fit a long long, so std::stoll can't throw. Signs are refused,
        // while leading zeros pass: "007" is 7.
        const bool digits = !s.empty() && s.size() <= 18 &&
                            std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits) value = std::stoll(s);
        if (digits && value >= low && value <= high) return std::string();
        return s + " is no whole number from " + std::to_string(low) + " to " + std::to_string(high);
      },
      "", "WHOLE");
}

const CLI::Validator& nonEmpty() {
  static const CLI::Validator validator(
      [](const std::string& s) {
        return s.empty() ? std::string("an empty name is no file") : std::string();
      },
      "", "NONEMPTY");
  return validator;
}

const CLI::Validator& aFileName() {
  static const CLI::Validator validator(
      [](const std::string& s) {
        // The names are those isStandardOutput knows, so "-" is refused here although writeOutput
        // itself would take it.
        return isStandardOutput(s) ? std::string("standard output carries the report: give OUT a file name")
                                   : std::string();
      },
      "", "FILENAME");
  return validator;
}

// CLI11 keeps a reference to file and fills it while parsing, so the string must live at least
// that long.
CLI::Option* addPuzzleArgument(CLI::App* cmd, std::string& file) {
  return cmd
      ->add_option(
          "FILE", file,
          "the puzzle: a record, a text, a picture or a code, whatever its name; - for standard input")
      ->required()
      ->check(nonEmpty());
}

// Both checks apply to the name. The option is not required; without it, out keeps the value the
// caller gave it.
CLI::Option* addOutFile(CLI::App* cmd, std::string& out, const std::string& what) {
  return cmd->add_option("-o", out, what)->type_name("OUT")->check(nonEmpty())->check(aFileName());
}

}  // namespace murvel::cli

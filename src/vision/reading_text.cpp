// The reading as text between the reader program and its hosts. The host trusts nothing in it: every
// number is checked against the board, and the board is read by the puzzle text reader.
#include "vision/reading_text.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "files/puzzle_text.h"
#include "model/explain.h"
#include "model/solver.h"

namespace murvel::vision {

namespace {

// Caps the search in vetReading, so that a board with few givens can't keep the caller waiting for
// a full search.
constexpr std::uint64_t kVetNodes = 2'000'000;

// Narrowing to float first gives the shortest text that reads back as the same float: 0.1f is
// written as "0.1", not as the long tail it has as a double. to_chars ignores the locale, so the
// decimal sign stays a point, which from_chars in parseNumber needs.
std::string number(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, float(v)).ptr;
  return std::string(buf, end);
}

// Runs of spaces count as one separator, and an empty or blank line gives an empty list. The views
// point into the caller's text, which must outlive them.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// Succeeds only when the whole word is the number: "12x", an empty word and a value too large for
// T all fail. from_chars also accepts "inf" and "nan", hence the separate finite test for floating
// types.
template <typename T>
bool parseNumber(std::string_view w, T& v) {
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return false;
  return ec == std::errc() && end == w.data() + w.size();
}

// The numbers after a line's key, each within lo..hi.
template <typename T>
bool numbers(const std::vector<std::string_view>& w, std::vector<T>& out, double lo, double hi) {
  // Word 0 is the key, so values start at 1. A line with just its key gives an empty list and
  // succeeds; callers that need a fixed count check the size themselves.
  out.clear();
  for (std::size_t i = 1; i < w.size(); ++i) {
    T v{};
    if (!parseNumber(w[i], v) || double(v) < lo || double(v) > hi) return false;
    out.push_back(v);
  }
  return true;
}

// "3/1/95" for each cell: digit 0..5, ink 0..2, sure 0..100.
bool cellReadings(const std::vector<std::string_view>& w, std::vector<CellReading>& out) {
  out.clear();
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::string_view t = w[i];
    // For "3/1/95" a is 1 and b is 3, giving the parts "3", "1" and "95". A missing slash leaves b
    // at npos, which is tested before any part is cut out.
    const std::size_t a = t.find('/'), b = a == std::string_view::npos ? a : t.find('/', a + 1);
    // Parsed as int and range-checked before the casts below, so that 256 is refused instead of
    // wrapping to 0 in a uint8, and no ink outside the enum is formed.
    int digit = -1, ink = -1, sure = -1;
    if (b == std::string_view::npos || !parseNumber(t.substr(0, a), digit) ||
        !parseNumber(t.substr(a + 1, b - a - 1), ink) || !parseNumber(t.substr(b + 1), sure) || digit < 0 ||
        digit > kMaxGroupSize || ink < 0 || ink > 2 || sure < 0 || sure > 100)
      return false;
    out.push_back({std::uint8_t(digit), CellInk(ink), std::uint8_t(sure)});
  }
  return true;
}

// Clears whatever r held, so a refused text never leaves half a reading behind. Returns false so
// that callers can write return fail(r).
bool fail(PictureReading& r) {
  r = PictureReading{};
  r.error = ReadError::undecodable;
  r.message = "onleesbaar antwoord van de afbeeldinglezer";
  return false;
}

}  // namespace

namespace {

// The value counts only if it is a whole positive decimal number: unset, empty, "90s", "0" and
// "-5" all give the fallback.
long limitFromEnvironment(const char* name, long fallback) {
  const char* v = std::getenv(name);
  char* end = nullptr;
  const long n = v ? std::strtol(v, &end, 10) : 0;
  return v && *v && !*end && n > 0 ? n : fallback;
}

}  // namespace

long readerSeconds() {
  return limitFromEnvironment("MURVEL_READ_SECONDS", kReaderSeconds);
}

long readerMegabytes() {
  return limitFromEnvironment("MURVEL_READ_MEGABYTES", kReaderMegabytes);
}

// A path named in MURVEL_READER wins and is returned without a check that it exists. Otherwise the
// program is looked for relative to the running executable, found through /proc/self/exe, so the
// result doesn't depend on the working directory. An empty string means that none was found.
std::string readerProgram() {
  if (const char* named = std::getenv("MURVEL_READER"); named && *named) return named;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Installed: PREFIX/bin/murvel; in the build tree: build/src/cli/murvel beside build/lib.
  for (const char* relative : {"../lib/murvelmate/murvel-read", "../../lib/murvelmate/murvel-read"}) {
    const std::filesystem::path candidate = self.parent_path() / relative;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

// An end without a problem text of its own gives an empty string, not null.
const char* readerEndMessage(ReaderEnd e) {
  switch (e) {
    case ReaderEnd::missing:
      return "de afbeeldinglezer murvel-read ontbreekt of start niet";
    case ReaderEnd::crashed:
      return "de afbeeldinglezer is vastgelopen";
    case ReaderEnd::outOfTime:
      return "de afbeeldinglezer had te veel tijd nodig";
    case ReaderEnd::outOfMemory:
      return "de afbeeldinglezer had te veel geheugen nodig";
    default:
      return "";
  }
}

// Turns a reading that succeeded into a notAPuzzle error when it can't be a puzzle; one that
// already failed keeps its own error. The whole reading is replaced, cells and board included, so
// a caller that still needs them must pass a copy, as correctionProblem does.
void vetReading(PictureReading& r) {
  if (!r.ok()) return;
  const Board& b = r.board;
  bool grouped = false;
  // Group numbers start at 1. One group of two or more cells is enough to go on to the solver.
  for (int g = 1; g <= b.groupCount; ++g) grouped = grouped || b.groupSize[std::size_t(g)] > 1;
  std::string why;
  if (!grouped) {
    why = "geen puzzel: elke groep in de afbeelding is één cel";
  } else {
    SolveSettings s;
    s.limit = 1;
    s.nodeLimit = kVetNodes;
    // Only the verdict none rejects the reading; whatever else the solver answers within its
    // limits lets it through.
    if (solve(b, s).verdict == Verdict::none)
      why = "geen puzzel: wat in de afbeelding staat heeft geen oplossing";
  }
  if (why.empty()) return;
  r = PictureReading{};
  r.error = ReadError::notAPuzzle;
  r.message = why;
}

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit characters, with '=' for those that
// have no input byte. The single byte "M" (77) gives 19, 16 and two pads: "TQ==".
std::string toBase64(std::string_view in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, in.size() - i);
    std::uint32_t v = std::uint32_t(std::uint8_t(in[i])) << 16;
    if (n > 1) v |= std::uint32_t(std::uint8_t(in[i + 1])) << 8;
    if (n > 2) v |= std::uint8_t(in[i + 2]);
    out += kBase64[v >> 18 & 63];
    out += kBase64[v >> 12 & 63];
    out += n > 1 ? kBase64[v >> 6 & 63] : '=';
    out += n > 2 ? kBase64[v & 63] : '=';
  }
  return out;
}

// The reverse of toBase64, and strict: the length must be a multiple of four, and line breaks or
// other characters outside the alphabet fail. On failure out may hold the part decoded so far.
bool fromBase64(std::string_view in, std::string& out) {
  out.clear();
  if (in.size() % 4) return false;
  for (std::size_t i = 0; i < in.size(); i += 4) {
    std::uint32_t v = 0;
    int pad = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = in[i + k];
      // strchr also finds the terminating zero of kBase64, so a zero byte in the input needs the
      // separate !c test below.
      const char* at = std::strchr(kBase64, c);
      // Padding is allowed only as the third or fourth character of the last group. Once pad is
      // set, any other character fails, so "AB=C" is refused.
      if (c == '=' && i + 4 == in.size() && k >= 2) {
        ++pad;
      } else if (!at || !c || pad) {
        return false;
      }
      v = v << 6 | std::uint32_t(at && c != '=' ? at - kBase64 : 0);
    }
    // Each pad drops one byte from the end: "TQ==" has two pads and gives just the top byte, 77.
    out += char(v >> 16);
    if (pad < 2) out += char(v >> 8 & 0xFF);
    if (pad < 1) out += char(v & 0xFF);
  }
  return true;
}

// The board formed again from the cells' lines, digits and inks.
void reform(PictureReading& r) {
  // r.cells and the cells' lines are the source here; groups, digits, statuses and options on the
  // board are derived from them again. The order matters: groups before digits, because a group's
  // size decides which digits fit, and givens before initOptions, with the pencil digits placed
  // after it.
  Board& b = r.board;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) b.cells[std::size_t(c)].group = 0;
  // When no valid groups can be formed the board stays without a fresh fill. r.cells is untouched,
  // so the next correction can start from it, and correctionProblem can tell what is wrong.
  if (buildGroups(b) != 0) return;
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[std::size_t(c)];
    const CellReading& read = r.cells[std::size_t(c - 1)];
    // A digit larger than its group stays off the board but is kept in r.cells. It returns by
    // itself when a later wall change makes the group large enough, and until then
    // correctionProblem reports it.
    const bool fits = read.digit && read.digit <= b.groupSize[cell.group];
    cell.digit = fits && read.ink != CellInk::pencil ? read.digit : 0;
    cell.status = cell.digit ? csGiven : csEmpty;
  }
  initOptions(b);
  r.mode = mdDigits;
  for (int c = 1; c <= n; ++c) {
    const CellReading& read = r.cells[std::size_t(c - 1)];
    if (read.digit && read.ink == CellInk::pencil &&
        read.digit <= b.groupSize[b.cells[std::size_t(c)].group]) {
      // Pencil digits go through placeDigit as entered digits, and a single one is enough to put
      // the reading in search mode.
      placeDigit(b, std::uint8_t(c), read.digit, csEntered);
      r.mode = mdSearch;
    }
  }
  r.groups = b.groupCount;
  r.digits = 0;
  for (int c = 1; c <= n; ++c) r.digits += b.cells[std::size_t(c)].status == csGiven ? 1 : 0;
}

}  // namespace

// Cells count from 1 on the board and from 0 in r.cells. A cell outside the board, or a reading
// without its full list of cells, is ignored. Digit 0 empties the cell; a digit put in an empty
// cell counts as printed, while a pencil digit stays pencil when its value changes.
void correctDigit(PictureReading& r, int cell, int digit) {
  if (cell < 1 || cell > r.board.cellCount() || r.cells.size() != std::size_t(r.board.cellCount())) return;
  CellReading& c = r.cells[std::size_t(cell - 1)];
  c.digit = std::uint8_t(std::clamp(digit, 0, kMaxGroupSize));
  c.ink = c.digit == 0 ? CellInk::none : c.ink == CellInk::pencil ? CellInk::pencil : CellInk::printed;
  c.sure = 100;  // a person said so
  reform(r);
}

// Adds the wall at a cell's right or bottom side, or removes it if it is there. On a board 9 wide,
// cell 9 has no right neighbour and cell 81 of a 9 x 9 none below; the outer border can't be
// toggled.
void toggleWall(PictureReading& r, int cell, bool right) {
  Board& b = r.board;
  if (cell < 1 || cell > b.cellCount() || r.cells.size() != std::size_t(b.cellCount())) return;
  const int other = right ? cell + 1 : cell + b.hCount;
  if ((right && columnOf(b, cell) + 1 >= b.hCount) || (!right && other > b.cellCount())) return;
  // A wall is stored in both cells that share it. Both bits must flip together, or the two
  // neighbours would disagree about whether they are joined.
  b.cells[std::size_t(cell)].lines ^= right ? lnRight : lnBottom;
  b.cells[std::size_t(other)].lines ^= right ? lnLeft : lnTop;
  reform(r);
}

// Returns the first problem found, in Dutch, or an empty string when the corrected reading is a
// puzzle. Groups are checked first, then digits against group sizes, and the solver last, as it
// needs a well-formed board. r itself isn't changed.
std::string correctionProblem(const PictureReading& r) {
  Board b = r.board;
  const int n = b.cellCount();
  // Grouped anew on a copy, because reform stops early on a failure and the result code of
  // buildGroups isn't kept in the reading.
  for (int c = 1; c <= n; ++c) b.cells[std::size_t(c)].group = 0;
  const std::uint8_t formed = buildGroups(b);
  if (formed == 64) return "meer groepen dan een puzzel kan hebben";
  // A code from 128 up carries the number of the group that is too large: 131 means group 3.
  if (formed >= 128) {
    int first = 0;
    // Runs backwards so that first ends as the lowest cell of the group.
    for (int c = n; c >= 1; --c)
      if (b.cells[std::size_t(c)].group == formed - 128) first = c;
    return "groep van " + std::to_string(b.groupSize[formed - 128]) + " cellen bij " + cellLabel(b, first) +
           ", hoogstens 5";
  }
  for (int c = 1; c <= n && std::size_t(c) <= r.cells.size(); ++c) {
    const int size = b.groupSize[b.cells[std::size_t(c)].group];
    const int digit = r.cells[std::size_t(c - 1)].digit;
    if (digit > size)
      return "cijfer " + std::to_string(digit) + " op " + cellLabel(b, c) + " te groot voor een groep van " +
             (size == 1 ? std::string("1 cel") : std::to_string(size) + " cellen");
  }
  PictureReading vetted = r;
  vetReading(vetted);
  return vetted.ok() ? std::string() : vetted.message;
}

// Writes the line format that parseReading takes apart. A failed reading is just three lines:
// header, error and end. The message and the summary each fill the rest of one line, so neither
// may contain a line break.
std::string writeReading(const PictureReading& r, std::string_view summary) {
  std::ostringstream o;
  o << kReadingHeader << "\n";
  if (!r.ok()) {
    o << "error " << int(r.error) << " " << r.message << "\nend\n";
    return o.str();
  }
  o << "picture " << r.pictureWidth << " " << r.pictureHeight << "\n";
  o << "outline";
  for (const auto& p : r.outline) o << " " << number(p[0]) << " " << number(p[1]);
  o << "\ngrid-x";
  for (float x : r.gridX) o << " " << number(x);
  o << "\ngrid-y";
  for (float y : r.gridY) o << " " << number(y);
  // Per cell: digit/ink/sure, the ink 0 none, 1 printed, 2 pencil.
  o << "\ncells";
  for (const CellReading& c : r.cells) o << " " << int(c.digit) << "/" << int(c.ink) << "/" << int(c.sure);
  o << "\nuncertain";
  for (std::uint8_t c : r.uncertain) o << " " << int(c);
  o << "\nunique " << (r.unique ? 1 : 0) << "\n";
  o << "summary " << summary << "\n";
  if (!r.preview.empty()) o << "preview " << toBase64(r.preview) << "\n";
  // The board comes last because its text spans several lines; parseReading takes everything
  // between "board" and "end" as puzzle text.
  o << "board\n" << writePuzzleText(r.board, r.mode) << "end\n";
  return o.str();
}

// True means that the text was well formed, not that the picture was read: a reported error also
// returns true, with r.ok() false. Use summary only after a true result.
bool parseReading(std::string_view text, PictureReading& r, std::string& summary) {
  r = PictureReading{};
  summary.clear();
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t nl = text.find('\n', at);
    if (nl == std::string_view::npos) return fail(r);  // cut off mid-line
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  if (lines.size() < 3 || lines.front() != kReadingHeader || lines.back() != "end") return fail(r);
  if (lines[1].starts_with("error ")) {
    const auto w = words(lines[1]);
    int code = 0;
    if (lines.size() != 3 || w.size() < 3 || !parseNumber(w[1], code) || code <= 0 ||
        code > int(ReadError::notAPuzzle))
      return fail(r);
    // The code was checked to lie within the enum and above 0, so an error line can't pass for
    // success.
    r.error = ReadError(code);
    // The search starts past "error ", at the code: in "error 5 tekst" it finds the space at 7,
    // and the message starts at 8. Cutting from the line instead of joining words keeps its
    // spacing.
    r.message = std::string(lines[1].substr(lines[1].find(' ', 6) + 1));
    return true;
  }
  // Built up apart from r, which receives it only after the last check has passed.
  PictureReading got;
  std::vector<float> outline;
  std::vector<int> picture, uncertain, unique;
  bool seen[9] = {};
  std::size_t i = 1;
  for (; i < lines.size() && lines[i] != "board"; ++i) {
    const auto w = words(lines[i]);
    if (w.empty()) return fail(r);
    static constexpr std::string_view keys[] = {"picture",   "outline", "grid-x",  "grid-y", "cells",
                                                "uncertain", "unique",  "summary", "preview"};
    // k is both the index in keys and the case number below, so the two must stay in the same
    // order. The lines may come in any order, but an unknown or repeated key fails.
    std::size_t k = 0;
    while (k < std::size(keys) && w[0] != keys[k]) ++k;
    if (k == std::size(keys) || seen[k]) return fail(r);
    seen[k] = true;
    bool ok = true;
    switch (k) {
      case 0:
        ok = numbers(w, picture, 1, 1e9) && picture.size() == 2;
        break;
      case 1:
        ok = numbers(w, outline, -1e9, 1e9) && outline.size() == 8;
        break;
      case 2:
        ok = numbers(w, got.gridX, 0, 1);
        break;
      case 3:
        ok = numbers(w, got.gridY, 0, 1);
        break;
      case 4:
        ok = cellReadings(w, got.cells);
        break;
      case 5:
        ok = numbers(w, uncertain, 1, kMaxCells);
        break;
      case 6:
        ok = numbers(w, unique, 0, 1) && unique.size() == 1;
        break;
      case 7:
        // 8 is the length of "summary " with its space; min covers a line with the bare key, which
        // gives an empty summary.
        summary = std::string(lines[i].substr(std::min(lines[i].size(), std::size_t(8))));
        break;
      case 8:
        ok = w.size() == 2 && fromBase64(w[1], got.preview);
        break;
    }
    if (!ok) return fail(r);
  }
  for (std::size_t k = 0; k < 8; ++k)  // the preview alone may be left out
    if (!seen[k]) return fail(r);
  if (i >= lines.size() - 1) return fail(r);
  std::string board;
  // Stops before the last line, which is "end", and puts back the line breaks that the splitting
  // removed.
  for (std::size_t j = i + 1; j + 1 < lines.size(); ++j) (board += lines[j]) += '\n';
  std::uint8_t mode = 0;
  if (!readPuzzleText(board, got.board, mode).ok) return fail(r);
  const Board& b = got.board;
  const int cells = b.cellCount();
  // Only now is the board's size known. Grid lines include both outer edges, so 9 columns need 10
  // values in gridX.
  if (got.gridX.size() != std::size_t(b.hCount) + 1 || got.gridY.size() != std::size_t(b.vCount) + 1 ||
      got.cells.size() != std::size_t(cells))
    return fail(r);
  for (int c : uncertain) {
    // The earlier check allowed up to kMaxCells; this one holds the number to the cells this board
    // really has.
    if (c > cells) return fail(r);
    got.uncertain.push_back(std::uint8_t(c));
  }
  got.pictureWidth = picture[0];
  got.pictureHeight = picture[1];
  for (std::size_t p = 0; p < 4; ++p) got.outline[p] = {outline[2 * p], outline[2 * p + 1]};
  got.unique = unique[0] == 1;
  got.columns = b.hCount;
  got.rows = b.vCount;
  got.groups = b.groupCount;
  for (int c = 1; c <= cells; ++c) got.digits += b.cells[std::size_t(c)].digit ? 1 : 0;
  got.mode = Mode(mode);
  r = std::move(got);
  return true;
}

}  // namespace murvel::vision

// The reading as text between the reader program and its hosts. The host trusts nothing in it: every
// number is checked against the board, and the board is read by the puzzle text reader.
#include "vision/reading_text.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <cmath>
#include <sstream>
#include <vector>

#include "files/puzzle_text.h"
#include "model/solver.h"

namespace murvel::vision {

namespace {

constexpr std::uint64_t kVetNodes = 2'000'000;

std::string number(double v) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, float(v)).ptr;
  return std::string(buf, end);
}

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
    const std::size_t a = t.find('/'), b = a == std::string_view::npos ? a : t.find('/', a + 1);
    int digit = -1, ink = -1, sure = -1;
    if (b == std::string_view::npos || !parseNumber(t.substr(0, a), digit) || !parseNumber(t.substr(a + 1, b - a - 1), ink) ||
        !parseNumber(t.substr(b + 1), sure) || digit < 0 || digit > kMaxGroupSize || ink < 0 || ink > 2 || sure < 0 || sure > 100)
      return false;
    out.push_back({std::uint8_t(digit), CellInk(ink), std::uint8_t(sure)});
  }
  return true;
}

bool fail(PictureReading& r) {
  r = PictureReading{};
  r.error = ReadError::undecodable;
  r.message = "onleesbaar antwoord van de afbeeldinglezer";
  return false;
}

}  // namespace

namespace {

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

void vetReading(PictureReading& r) {
  if (!r.ok()) return;
  const Board& b = r.board;
  bool grouped = false;
  for (int g = 1; g <= b.groupCount; ++g) grouped = grouped || b.groupSize[std::size_t(g)] > 1;
  std::string why;
  if (!grouped) {
    why = "geen puzzel: elke groep in de afbeelding is één cel";
  } else {
    SolveSettings s;
    s.limit = 1;
    s.nodeLimit = kVetNodes;
    if (solve(b, s).verdict == Verdict::none) why = "geen puzzel: wat in de afbeelding staat heeft geen oplossing";
  }
  if (why.empty()) return;
  r = PictureReading{};
  r.error = ReadError::notAPuzzle;
  r.message = why;
}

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
  o << "board\n" << writePuzzleText(r.board, r.mode) << "end\n";
  return o.str();
}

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
    if (lines.size() != 3 || w.size() < 3 || !parseNumber(w[1], code) || code <= 0 || code > int(ReadError::notAPuzzle))
      return fail(r);
    r.error = ReadError(code);
    r.message = std::string(lines[1].substr(lines[1].find(' ', 6) + 1));
    return true;
  }
  PictureReading got;
  std::vector<float> outline;
  std::vector<int> picture, uncertain, unique;
  bool seen[8] = {};
  std::size_t i = 1;
  for (; i < lines.size() && lines[i] != "board"; ++i) {
    const auto w = words(lines[i]);
    if (w.empty()) return fail(r);
    static constexpr std::string_view keys[] = {"picture", "outline", "grid-x", "grid-y", "cells", "uncertain", "unique", "summary"};
    std::size_t k = 0;
    while (k < std::size(keys) && w[0] != keys[k]) ++k;
    if (k == std::size(keys) || seen[k]) return fail(r);
    seen[k] = true;
    bool ok = true;
    switch (k) {
      case 0: ok = numbers(w, picture, 1, 1e9) && picture.size() == 2; break;
      case 1: ok = numbers(w, outline, -1e9, 1e9) && outline.size() == 8; break;
      case 2: ok = numbers(w, got.gridX, 0, 1); break;
      case 3: ok = numbers(w, got.gridY, 0, 1); break;
      case 4: ok = cellReadings(w, got.cells); break;
      case 5: ok = numbers(w, uncertain, 1, kMaxCells); break;
      case 6: ok = numbers(w, unique, 0, 1) && unique.size() == 1; break;
      case 7: summary = std::string(lines[i].substr(std::min(lines[i].size(), std::size_t(8)))); break;
    }
    if (!ok) return fail(r);
  }
  for (bool s : seen)
    if (!s) return fail(r);
  if (i >= lines.size() - 1) return fail(r);
  std::string board;
  for (std::size_t j = i + 1; j + 1 < lines.size(); ++j) (board += lines[j]) += '\n';
  std::uint8_t mode = 0;
  if (!readPuzzleText(board, got.board, mode).ok) return fail(r);
  const Board& b = got.board;
  const int cells = b.cellCount();
  if (got.gridX.size() != std::size_t(b.hCount) + 1 || got.gridY.size() != std::size_t(b.vCount) + 1 ||
      got.cells.size() != std::size_t(cells))
    return fail(r);
  for (int c : uncertain) {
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

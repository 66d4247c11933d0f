// The file of solves a busy database never took: plain text, one solve a line.
#include "files/pending_solves.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace murvel {

namespace {

// Compared whole with the first line of the file, so a file with another number after the name is
// refused.
constexpr std::string_view kFirstLine = "murvelmate-solves 1";
// Up to 15 x 15 cells, each with a group letter and a given: generous room for the identity.
constexpr std::size_t kMaxIdentity = 2 * 15 * 15 + 16;

// The whole field must be a decimal number from low to high, both included. With 4 to 15, "9"
// gives 9, while "9x" (characters left over), "+9" (from_chars takes no plus), "16" and an empty
// field give nothing, as does a number too large for 64 bits.
std::optional<std::int64_t> number(std::string_view field, std::int64_t low, std::int64_t high) {
  std::int64_t v = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), v);
  if (field.empty() || error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  if (v < low || v > high) return std::nullopt;
  return v;
}

// Splits at tabs, checks every field and fills r only when all are good, so r is unchanged on
// false. The order of the fields is that of pendingSolvesText; change the two together.
bool readLine(std::string_view line, SolveRecord& r) {
  std::vector<std::string_view> fields;
  // Ten tabs make eleven fields. Empty fields are kept, so a tab too many at the end gives a
  // twelfth and the line is refused.
  for (std::size_t from = 0;;) {
    const std::size_t tab = line.find('\t', from);
    fields.push_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
    if (tab == std::string_view::npos) break;
    from = tab + 1;
  }
  if (fields.size() != 11) return false;
  const std::string_view puzzle = fields[0];
  if (puzzle.empty() || puzzle.size() > kMaxIdentity) return false;
  // Only visible ASCII without the space, so an identity can hold neither the tab nor the newline
  // that divide the file.
  for (const char c : puzzle)
    if (c <= ' ' || c > '~') return false;
  constexpr std::int64_t kDays = 4000000;  // about 11000 years either way
  // Small enough for a 32-bit int, so the casts of the counts below lose nothing.
  constexpr std::int64_t kCount = 1000000000;
  const auto columns = number(fields[1], 4, 15), rows = number(fields[2], 4, 15),
             level = number(fields[3], 0, 5);
  const auto solvedAt = number(fields[4], 0, kDays * 86400000);
  const auto day = number(fields[5], -kDays, kDays);
  // Both "-" and a bad number leave daily empty; the check below tells them apart by looking at
  // the field again.
  const auto daily = fields[6] == "-" ? std::optional<std::int64_t>() : number(fields[6], -kDays, kDays);
  const auto millis = number(fields[7], 0, kDays * 86400000), hints = number(fields[8], 0, kCount),
             revealed = number(fields[9], 0, kCount), undoSteps = number(fields[10], 0, kCount);
  if (!columns || !rows || !level || !solvedAt || !day || (fields[6] != "-" && !daily) || !millis || !hints ||
      !revealed || !undoSteps)
    return false;
  r.puzzle = std::string(puzzle);
  r.columns = int(*columns);
  r.rows = int(*rows);
  r.level = int(*level);
  r.solvedAt = *solvedAt;
  r.day = Day(std::chrono::days(*day));
  r.daily = daily ? std::optional<Day>(Day(std::chrono::days(*daily))) : std::nullopt;
  r.millis = *millis;
  r.hints = int(*hints);
  r.revealed = int(*revealed);
  r.undoSteps = int(*undoSteps);
  return true;
}

}  // namespace

// Writes the identity unchecked: it must keep to the limits in readLine, since a single bad line
// makes readPendingSolves refuse the whole file.
std::string pendingSolvesText(const std::vector<SolveRecord>& solves) {
  std::string out(kFirstLine);
  out += '\n';
  for (const SolveRecord& r : solves) {
    out += r.puzzle;
    // The casts give the list one element type, which the loop over it needs.
    for (const std::int64_t v : {std::int64_t(r.columns), std::int64_t(r.rows), std::int64_t(r.level),
                                 r.solvedAt, std::int64_t(r.day.time_since_epoch().count())}) {
      out += '\t';
      out += std::to_string(v);
    }
    out += '\t';
    out += r.daily ? std::to_string(r.daily->time_since_epoch().count()) : std::string("-");
    for (const std::int64_t v :
         {r.millis, std::int64_t(r.hints), std::int64_t(r.revealed), std::int64_t(r.undoSteps)}) {
      out += '\t';
      out += std::to_string(v);
    }
    out += '\n';
  }
  return out;
}

// All or nothing: solves is replaced, not added to, and keeps its old contents on false. A file
// with just the first line is valid and gives an empty list.
bool readPendingSolves(std::string_view text, std::vector<SolveRecord>& solves) {
  // Every line ends so: a file cut short is refused, not read in part.
  if (text.size() > kPendingSolvesMaxBytes || text.empty() || text.back() != '\n') return false;
  std::vector<SolveRecord> read;
  std::size_t from = 0;
  bool first = true;
  while (from < text.size()) {
    // Always finds a newline, because the text was checked to end in one and from is still inside
    // it.
    const std::size_t end = text.find('\n', from);
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    if (first) {
      if (line != kFirstLine) return false;
      first = false;
      continue;
    }
    SolveRecord r;
    // An empty line has one field instead of eleven, so a blank line also refuses the file.
    if (!readLine(line, r)) return false;
    read.push_back(std::move(r));
  }
  if (first) return false;
  solves = std::move(read);
  return true;
}

}  // namespace murvel

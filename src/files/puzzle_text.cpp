// The puzzle as plain text: reading with every check before the board is touched, and writing.
#include "files/puzzle_text.h"

#include <array>
#include <cassert>
#include <optional>
#include <vector>

namespace murvel {

namespace {

// Turns puzzle text into a board and a board back into text. Reading goes in stages: contentLines
// strips comments and blank lines, parseLines collects labels and digits with their places in a
// Parsed, areasOf joins equal labels into areas, and only then is a local board built, checked and
// copied to the caller. The first failure ends the reading with its place and a message. Writing
// uses the same areasOf on group numbers and picks letters for the areas. Both directions share
// this table, whose index is the mode number, so its order must follow the mode constants.
constexpr std::array<std::string_view, 4> kModeNames = {"lines", "digits", "search", "solved"};

// Carriage return counts as blank, so a line ending in CR LF loses it with its trailing blanks.
// Newline is absent because contentLines has already split on it.
bool isBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\v' || ch == '\f';
}

char upper(char ch) {
  return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch;
}

// One line that holds more than blanks and a comment: its number, and its text up to the comment with
// trailing blanks gone. Columns count from the line's first byte.
struct TextLine {
  int number = 0;
  std::string_view text;
};

// Skipped lines are counted too, so the numbers match what an editor shows: a size line, a comment
// line, an empty line and a label row yield entries numbered 1 and 4. The entries are views into
// the given text, which must outlive them.
std::vector<TextLine> contentLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors on some systems add a BOM
  std::vector<TextLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    bool blank = true;
    for (char ch : line) blank = blank && isBlank(ch);
    if (!blank) lines.push_back({number, line});
  }
  return lines;
}

// A failure at a place; the first one found is the one reported.
struct Failure {
  int line = 0;
  int column = 0;
  std::string message;
};

TextResult failed(const Failure& f) {
  return {false, f.line, f.column, f.message};
}

// A token may be a whole pasted text: quote its start only, never cutting a character in two.
std::string quoted(std::string_view s) {
  constexpr std::size_t kShown = 32;
  if (s.size() <= kShown) return "'" + std::string(s) + "'";
  // s[end] is the first byte left out. While it is a UTF-8 continuation byte the cut moves back:
  // with a three-byte character at 29..31, end goes from 30 to 29 and the whole character is
  // dropped.
  std::size_t end = kShown - 2;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return "'" + std::string(s.substr(0, end)) + "…'";
}

// What the lines say before any board is built.
struct Parsed {
  int columns = 0;
  int rows = 0;
  std::optional<std::uint8_t> mode;
  std::vector<std::string> labels;  // per cell, in reading order, upper case
  // Labels, digits, statuses and both place lists are filled in step, so index i is the same cell
  // in each: column i % columns, row i / columns.
  std::vector<std::uint8_t> digits;
  std::vector<std::uint8_t> statuses;
  std::vector<std::pair<int, int>> labelPlace;  // line and column of each cell's label
  std::vector<std::pair<int, int>> digitPlace;  // line and column of each cell's digit (0 when none given)
};

std::optional<Failure> parseSize(const TextLine& l, Parsed& p) {
  const std::string_view s = l.text;
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && isBlank(s[i])) ++i;
  };
  auto number = [&](const char* what, int& out) -> std::optional<Failure> {
    skipBlanks();
    const std::size_t start = i;
    long value = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      // Stops growing once it reaches 1000, so a long run of digits cannot overflow: 99999999 ends
      // as 9999, still out of range. The message quotes the digits from the text, not this value.
      if (value < 1000) value = value * 10 + (s[i] - '0');
      ++i;
    }
    if (i == start) return Failure{l.number, int(start) + 1, std::string(what) + " verwacht, zoals 9x9"};
    if (value < kMinSide || value > kMaxSide)
      return Failure{l.number, int(start) + 1,
                     std::string(what) + " " + std::string(s.substr(start, i - start)) + " buiten 4..15"};
    out = int(value);
    return std::nullopt;
  };
  if (auto f = number("breedte", p.columns)) return f;
  skipBlanks();
  if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    ++i;
  } else if (s.substr(i).starts_with("\xC3\x97")) {  // the multiplication sign in UTF-8
    i += 2;
  } else {
    return Failure{l.number, int(i) + 1, "'x' verwacht tussen breedte en hoogte"};
  }
  if (auto f = number("hoogte", p.rows)) return f;
  skipBlanks();
  // Without a mode word p.mode stays empty, and readPuzzleText then derives the mode from the
  // digits.
  if (i == s.size()) return std::nullopt;
  const std::size_t start = i;
  std::string word;
  while (i < s.size() && !isBlank(s[i])) word += char(s[i++] | 0x20);
  for (std::size_t m = 0; m < kModeNames.size(); ++m)
    if (word == kModeNames[m]) p.mode = std::uint8_t(m);
  if (!p.mode)
    return Failure{
        l.number, int(start) + 1,
        "onbekende modus " + quoted(s.substr(start, i - start)) + " (lines, digits, search, solved)"};
  skipBlanks();
  if (i != s.size()) return Failure{l.number, int(i) + 1, "tekst na de modus"};
  return std::nullopt;
}

std::string countText(int n) {
  return std::to_string(n) + (n == 1 ? " veld" : " velden");
}

std::optional<Failure> parseLabelRow(const TextLine& l, Parsed& p) {
  const std::string_view s = l.text;
  std::size_t i = 0;
  while (i < s.size() && isBlank(s[i])) ++i;
  // One blank between labels switches the whole row to words: "AABB" is four labels, "AA BB" is
  // two. The style is settled per row before splitting, and the same pass refuses non-ASCII bytes,
  // so upper sees only ASCII.
  bool words = false;
  for (std::size_t k = i; k < s.size(); ++k) {
    const auto ch = static_cast<unsigned char>(s[k]);
    if (isBlank(s[k])) {
      words = true;
    } else if (ch < 0x21 || ch > 0x7E) {
      return Failure{l.number, int(k) + 1, "label met een teken buiten ASCII"};
    }
  }
  int found = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    std::string label;
    if (words) {
      while (i < s.size() && !isBlank(s[i])) label += upper(s[i++]);
      while (i < s.size() && isBlank(s[i])) ++i;
    } else {
      label += upper(s[i++]);
    }
    // Tested before the label is stored, so the column reported is that of the first label too
    // many.
    if (++found > p.columns)
      return Failure{l.number, int(start) + 1, "rij te lang: meer dan " + countText(p.columns)};
    p.labels.push_back(std::move(label));
    p.labelPlace.push_back({l.number, int(start) + 1});
  }
  // The column is one past the last character kept, where the next label was expected; trailing
  // blanks and a comment do not shift it.
  if (found < p.columns)
    return Failure{l.number, int(s.size()) + 1,
                   "rij te kort: " + countText(found) + ", " + std::to_string(p.columns) + " verwacht"};
  return std::nullopt;
}

std::optional<Failure> parseDigitRow(const TextLine& l, Parsed& p) {
  const std::string_view s = l.text;
  std::size_t i = 0;
  int found = 0;
  for (;;) {
    while (i < s.size() && isBlank(s[i])) ++i;
    if (i == s.size()) break;
    const std::size_t start = i;
    const char ch = s[i++];
    std::uint8_t digit = 0;
    std::uint8_t status = csEmpty;
    // Digits need no blanks between them: "53*.." is a given 5, an entered 3 and two empty cells.
    // The star must follow its digit directly, so "3 *" fails on the star. The digits 6 to 9 get a
    // message of their own instead of the one for an unknown sign.
    if (ch >= '1' && ch <= '9') {
      if (ch > '5') return Failure{l.number, int(start) + 1, "cijfer " + std::string(1, ch) + " buiten 1..5"};
      digit = std::uint8_t(ch - '0');
      status = csGiven;
      if (i < s.size() && s[i] == '*') {
        status = csEntered;
        ++i;
      }
    } else if (ch == '*') {
      return Failure{l.number, int(start) + 1, "'*' zonder cijfer ervoor"};
    } else if (ch != '.' && ch != '-' && ch != '0') {
      // Only a printable ASCII byte is quoted. Any other may be one piece of a multi-byte
      // character, and quoting it alone would put invalid UTF-8 in the message.
      const auto code = static_cast<unsigned char>(ch);
      return Failure{l.number, int(start) + 1,
                     code >= 0x21 && code <= 0x7E ? "onbekend teken " + quoted(std::string_view(&ch, 1))
                                                  : std::string("teken buiten ASCII")};
    }
    if (++found > p.columns)
      return Failure{l.number, int(start) + 1, "rij te lang: meer dan " + countText(p.columns)};
    p.digits.push_back(digit);
    p.statuses.push_back(status);
    p.digitPlace.push_back({l.number, int(start) + 1});
  }
  if (found < p.columns)
    return Failure{l.number, int(s.size()) + 1,
                   "rij te kort: " + countText(found) + ", " + std::to_string(p.columns) + " verwacht"};
  return std::nullopt;
}

std::optional<Failure> parseLines(const std::vector<TextLine>& lines, int lastLine, Parsed& p) {
  if (lines.empty()) return Failure{lastLine, 0, "geen puzzel: grootte verwacht, zoals 9x9"};
  if (auto f = parseSize(lines[0], p)) return f;
  const std::size_t rows = std::size_t(p.rows);
  auto missing = [&](std::size_t have, const char* what) {
    return Failure{
        lastLine, 0,
        std::string("te weinig ") + what + ": " + std::to_string(have) + " van " + std::to_string(rows)};
  };
  // Rows are checked in the order they come, so the first fault in the text is the one reported.
  for (std::size_t r = 0; r < rows; ++r) {
    if (1 + r >= lines.size()) return missing(r, "rijen met groepen");
    if (auto f = parseLabelRow(lines[1 + r], p)) return f;
  }
  const std::size_t cells = std::size_t(p.columns) * rows;
  // For 9x9 the size is entry 0, the labels are 1..9 and the digits 10..18. Exactly ten entries
  // thus mean an empty puzzle, eleven to eighteen a lack of digit rows, and a twentieth is text
  // after the board.
  if (lines.size() == 1 + rows) {  // no digit rows: an empty puzzle
    p.digits.assign(cells, 0);
    p.statuses.assign(cells, csEmpty);
    // No digit has a place here, so a later complaint about an empty cell, as with mode solved,
    // names the last line and no column.
    p.digitPlace.assign(cells, {lastLine, 0});
    return std::nullopt;
  }
  for (std::size_t r = 0; r < rows; ++r) {
    if (1 + rows + r >= lines.size()) return missing(r, "rijen met cijfers");
    if (auto f = parseDigitRow(lines[1 + rows + r], p)) return f;
  }
  if (lines.size() > 1 + 2 * rows) return Failure{lines[1 + 2 * rows].number, 1, "tekst na het bord"};
  return std::nullopt;
}

// Connected areas (sides, not corners) of equal keys, numbered from 0 in reading order of their first cell.
template <class Same>
std::vector<int> areasOf(int columns, int rows, Same same, int& count) {
  const int n = columns * rows;
  // -1 marks a cell not yet reached. Each unreached cell in reading order starts a new area, so
  // equal labels that do not connect stay apart: a lone row "ABBA" gives 0, 1, 1, 2.
  std::vector<int> area(std::size_t(n), -1);
  std::vector<int> stack;
  count = 0;
  for (int start = 0; start < n; ++start) {
    if (area[std::size_t(start)] >= 0) continue;
    area[std::size_t(start)] = count;
    stack.assign(1, start);
    while (!stack.empty()) {
      const int c = stack.back();
      stack.pop_back();
      const int x = c % columns;
      const int y = c / columns;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& [nx, ny] : next) {
        // The bounds are tested on x and y, not on the index: in a board 9 wide the last cell of
        // the first row is 8, and index 9 lies at the start of the next row, not beside it.
        if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
        const int d = nx + ny * columns;
        if (area[std::size_t(d)] < 0 && same(c, d)) {
          // Marked when pushed rather than when popped, so a cell enters the stack once at most.
          area[std::size_t(d)] = count;
          stack.push_back(d);
        }
      }
    }
    ++count;
  }
  return area;
}

std::string placeText(const std::pair<int, int>& place) {
  return "regel " + std::to_string(place.first) + ", kolom " + std::to_string(place.second);
}

}  // namespace

std::string describeTextResult(const TextResult& r) {
  if (r.ok) return "";
  std::string s = "regel " + std::to_string(r.line);
  if (r.column > 0) s += ", kolom " + std::to_string(r.column);
  return s + ": " + r.message;
}

std::string_view textModeName(std::uint8_t mode) {
  return mode < kModeNames.size() ? kModeNames[mode] : std::string_view("?");
}

TextResult readPuzzleText(std::string_view text, Board& b, std::uint8_t& mode) {
  const std::vector<TextLine> lines = contentLines(text);
  int lastLine = 1;
  // Counted on the raw text, so comment and blank lines at the end are included; messages about
  // missing rows point there.
  for (char ch : text) lastLine += ch == '\n';
  Parsed p;
  if (auto f = parseLines(lines, lastLine, p)) return failed(*f);

  const int h = p.columns;
  const int v = p.rows;
  const int n = h * v;
  int areaCount = 0;
  const std::vector<int> area = areasOf(
      h, v, [&](int a, int c) { return p.labels[std::size_t(a)] == p.labels[std::size_t(c)]; }, areaCount);

  bool anyDigit = false;
  bool anyEntered = false;
  bool anyEmpty = false;
  for (int i = 0; i < n; ++i) {
    anyDigit = anyDigit || p.digits[std::size_t(i)] != 0;
    anyEntered = anyEntered || p.statuses[std::size_t(i)] == csEntered;
    anyEmpty = anyEmpty || p.digits[std::size_t(i)] == 0;
  }
  // Used only when the text names no mode. Entered digits with an empty cell left mean search,
  // entered digits on a full board mean solved, and given digits alone or no digits at all mean
  // digits mode.
  const std::uint8_t guessed = anyEntered ? (anyEmpty ? mdSearch : mdSolved) : mdDigits;
  const std::uint8_t newMode = p.mode ? *p.mode : guessed;

  // Where the digits contradict the mode.
  for (int i = 0; i < n; ++i) {
    const auto at = p.digitPlace[std::size_t(i)];
    if (newMode == mdLines && p.digits[std::size_t(i)] != 0)
      return {false, at.first, at.second, "cijfers horen niet bij modus lines"};
    if (newMode == mdDigits && p.statuses[std::size_t(i)] == csEntered)
      return {false, at.first, at.second, "ingevuld cijfer (*) hoort niet bij modus digits"};
    if (newMode == mdSolved && p.digits[std::size_t(i)] == 0)
      return {false, at.first, at.second, "leeg veld in modus solved"};
  }

  // The limits on groups hold from the moment line drawing is left; while drawing, any area goes.
  std::vector<int> areaSize(std::size_t(areaCount), 0);
  std::vector<int> areaFirst(std::size_t(areaCount), -1);
  for (int i = 0; i < n; ++i) {
    const auto a = std::size_t(area[std::size_t(i)]);
    ++areaSize[a];
    if (areaFirst[a] < 0) areaFirst[a] = i;
  }
  if (newMode != mdLines) {
    // Areas are numbered from 0 in reading order, so areaFirst[kMaxGroups] is the first cell of
    // area 101, the first one over the limit.
    if (areaCount > kMaxGroups) {
      const auto at = p.labelPlace[std::size_t(areaFirst[kMaxGroups])];
      return {false, at.first, at.second, "meer dan 100 groepen"};
    }
    for (int a = 0; a < areaCount; ++a) {
      if (areaSize[std::size_t(a)] > kMaxGroupSize) {
        const auto first = std::size_t(areaFirst[std::size_t(a)]);
        const auto at = p.labelPlace[first];
        return {false, at.first, at.second,
                "groep " + quoted(p.labels[first]) + " heeft " + countText(areaSize[std::size_t(a)]) +
                    ", hoogstens 5"};
      }
    }
  }

  Board nb;
  nb.hCount = std::uint8_t(h);
  nb.vCount = std::uint8_t(v);
  resetLines(nb);
  for (int i = 0; i < n; ++i) {
    const int x = i % h;
    TCell& cell = nb.cells[std::size_t(i + 1)];
    // Only the right and lower neighbours are compared, so each pair is seen once, and the wall is
    // set on both of its cells. Board cells count from 1: with h = 9, i = 0 is cell 1, its right
    // neighbour cell 2 and the one below it cell 10.
    if (x + 1 < h && area[std::size_t(i)] != area[std::size_t(i + 1)]) {
      cell.lines |= lnRight;
      nb.cells[std::size_t(i + 2)].lines |= lnLeft;
    }
    if (i + h < n && area[std::size_t(i)] != area[std::size_t(i + h)]) {
      cell.lines |= lnBottom;
      nb.cells[std::size_t(i + h + 1)].lines |= lnTop;
    }
  }

  if (newMode != mdLines) {
    // Forms the groups from the walls just set. The limits on count and size were checked above,
    // because here a failure could no longer name a place in the text; the assertion depends on
    // those checks.
    [[maybe_unused]] const std::uint8_t formed = buildGroups(nb);
    assert(formed == 0);
    for (int i = 0; i < n; ++i) {
      const std::uint8_t d = p.digits[std::size_t(i)];
      // The group's size comes from the board, so this has to follow buildGroups: a 4 in a group
      // of three cells is refused. An empty cell has digit 0 and passes.
      const std::uint8_t size = nb.groupSize[nb.cells[std::size_t(i + 1)].group];
      if (d > size) {
        const auto at = p.digitPlace[std::size_t(i)];
        return {false, at.first, at.second,
                "cijfer " + std::to_string(d) + " te groot voor een groep van " + countText(size)};
      }
    }
    // A digit equal to one before it in its group or touching it: the rules would never have placed it.
    for (int i = 0; i < n; ++i) {
      const std::uint8_t d = p.digits[std::size_t(i)];
      if (d == 0) continue;
      // Looks back only, so the later of two equal digits is reported and the message names the
      // place of the earlier. When both lie in one group and also touch, the group wording wins.
      for (int j = 0; j < i; ++j) {
        if (p.digits[std::size_t(j)] != d) continue;
        const bool sameGroup = nb.cells[std::size_t(i + 1)].group == nb.cells[std::size_t(j + 1)].group;
        if (sameGroup || isNeighbour(nb, i + 1, j + 1)) {
          const auto at = p.digitPlace[std::size_t(i)];
          return {false, at.first, at.second,
                  "cijfer " + std::to_string(d) +
                      (sameGroup ? " staat al in deze groep, op " : " raakt dezelfde op ") +
                      placeText(p.digitPlace[std::size_t(j)])};
        }
      }
    }
    for (int i = 0; i < n; ++i) {
      TCell& cell = nb.cells[std::size_t(i + 1)];
      cell.digit = p.digits[std::size_t(i)];
      cell.status = p.statuses[std::size_t(i)];
    }
    // Runs after the digits are in place, since the options are computed from them. In line
    // drawing there are no digits and the whole block is skipped.
    initOptions(nb);
  }

  // The only writes to the caller's board and mode; every failure above has returned before
  // reaching them.
  b = nb;
  mode = newMode;
  return {true, 0, 0, ""};
}

std::string writePuzzleText(const Board& b, std::uint8_t mode) {
  const int n = b.cellCount();
  if (n == 0) return "";
  const int h = b.hCount;
  const int v = b.vCount;

  // The areas that become groups: the groups themselves, or in line drawing what the lines close off.
  Board areasBoard;
  const Board* keyed = &b;
  if (mode == mdLines) {
    areasBoard.hCount = b.hCount;
    areasBoard.vCount = b.vCount;
    for (int c = 1; c <= n; ++c) areasBoard.cells[std::size_t(c)].lines = b.cells[std::size_t(c)].lines;
    // In line drawing the group numbers in b are provisional, so groups are formed afresh on a
    // scratch board that gets just size and lines. The result is ignored: a failed formation still
    // numbers the areas, and only equality of the numbers matters below.
    buildGroups(areasBoard);
    keyed = &areasBoard;
  }
  int areaCount = 0;
  const std::vector<int> area = areasOf(
      h, v,
      [&](int a, int c) {
        return keyed->cells[std::size_t(a + 1)].group == keyed->cells[std::size_t(c + 1)].group;
      },
      areaCount);

  // Greedy colouring in reading order; corners count as touching so that no two groups that meet share a
  // label.
  std::vector<std::vector<int>> members(static_cast<std::size_t>(areaCount));
  for (int i = 0; i < n; ++i) members[std::size_t(area[std::size_t(i)])].push_back(i);
  std::vector<int> colour(std::size_t(areaCount), -1);
  int colours = 0;
  for (int a = 0; a < areaCount; ++a) {
    // One slot more than the colours in use, and that last one is never set, so the search for a
    // free colour always ends and adds at most one new colour per area.
    std::vector<bool> used(std::size_t(colours) + 1, false);
    for (int i : members[std::size_t(a)]) {
      const int x = i % h;
      const int y = i / h;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= h || ny >= v) continue;
          // Areas not coloured yet, this one included, still hold -1 and block nothing; only
          // earlier areas within one step of a member cell do.
          const int other = colour[std::size_t(area[std::size_t(nx + ny * h)])];
          if (other >= 0) used[std::size_t(other)] = true;
        }
      }
    }
    int k = 0;
    while (used[std::size_t(k)]) ++k;
    colour[std::size_t(a)] = k;
    if (k + 1 > colours) colours = k + 1;
  }
  auto label = [&](int i) {
    const int k = colour[std::size_t(area[std::size_t(i)])];
    // Up to 26 colours take one letter, more take two for every label, so all labels have the same
    // length: colour 0 is then "AA" and colour 27 "BB".
    if (colours <= 26) return std::string(1, char('A' + k));
    return std::string{char('A' + k / 26), char('A' + k % 26)};
  };

  const bool digitsWritten = mode != mdLines;
  bool anyEntered = false;
  for (int c = 1; c <= n; ++c) anyEntered = anyEntered || b.cells[std::size_t(c)].status == csEntered;
  // Labels and digits share one width so that their columns line up. With width 2, "3" is followed
  // by two blanks and "3*" by one. The blank that is always there also makes parseLabelRow read
  // two-letter labels as words.
  const std::size_t width = std::max<std::size_t>(colours <= 26 ? 1 : 2, anyEntered && digitsWritten ? 2 : 1);

  std::string out;
  out.reserve(std::size_t(n) * (width + 1) * 2 + 64);
  // A solved board with an empty cell is still being solved, and the reader takes it only so.
  bool anyEmpty = false;
  for (int c = 1; c <= n; ++c) anyEmpty = anyEmpty || b.cells[std::size_t(c)].digit == 0;
  const std::uint8_t written = mode == mdSolved && anyEmpty ? std::uint8_t(mdSearch) : mode;
  out += std::to_string(h) + "x" + std::to_string(v) + " " + std::string(textModeName(written)) + "\n";
  auto row = [&](int y, auto field) {
    for (int x = 0; x < h; ++x) {
      const std::string s = field(x + y * h);
      out += s;
      if (x + 1 < h) out.append(width - s.size() + 1, ' ');
    }
    out += '\n';
  };
  for (int y = 0; y < v; ++y) row(y, label);
  if (digitsWritten) {
    out += '\n';
    for (int y = 0; y < v; ++y)
      row(y, [&](int i) {
        const TCell& cell = b.cells[std::size_t(i + 1)];
        if (cell.digit == 0) return std::string(".");
        std::string s(1, char('0' + (cell.digit % 10)));
        if (cell.status == csEntered) s += '*';
        return s;
      });
  }
  return out;
}

}  // namespace murvel

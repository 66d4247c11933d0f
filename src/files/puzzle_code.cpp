// Puzzle codes: the puzzle as one whole number in mixed radix, each choice counted among the choices the
// ones before it leave, written in base 32 with a check value that finds and places a typo.
#include "files/puzzle_code.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace murvel {

namespace {

// No I, L, O or U: nothing that reads as another character. O, I and L are still taken as 0, 1 and 1.
constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view kTag = "MV";
constexpr char kVersion = '1';
// Two sums modulo a prime: the first changes with every single wrong character, and the second, weighted
// by place, says where it is. Each fits in two characters (1021 < 32^2).
constexpr std::uint32_t kCheckPrime = 1021;
constexpr int kCheckChars = 4;
constexpr int kBlock = 5;
constexpr std::size_t kMaxCodeChars = 2000;

int valueOf(char ch) {
  if (ch >= 'a' && ch <= 'z') ch = char(ch - 'a' + 'A');
  if (ch == 'O') return 0;
  if (ch == 'I' || ch == 'L') return 1;
  const std::size_t at = kAlphabet.find(ch);
  return at == std::string_view::npos ? -1 : int(at);
}

// A whole number of any size, least significant 32 bits first, never with a zero on top.
class Big {
 public:
  Big() = default;
  explicit Big(std::uint64_t v) {
    while (v != 0) {
      m_limbs.push_back(std::uint32_t(v));
      v >>= 32;
    }
  }
  bool isZero() const { return m_limbs.empty(); }

  void mulAdd(std::uint32_t m, std::uint32_t a) {
    std::uint64_t carry = a;
    for (std::uint32_t& limb : m_limbs) {
      const std::uint64_t t = std::uint64_t(limb) * m + carry;
      limb = std::uint32_t(t);
      carry = t >> 32;
    }
    if (carry != 0) m_limbs.push_back(std::uint32_t(carry));
    trim();
  }
  // Divides in place and returns the remainder.
  std::uint32_t divSmall(std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
      const std::uint64_t t = (rest << 32) | m_limbs[i];
      m_limbs[i] = std::uint32_t(t / d);
      rest = t % d;
    }
    trim();
    return std::uint32_t(rest);
  }
  static int compare(const Big& a, const Big& b) {
    if (a.m_limbs.size() != b.m_limbs.size()) return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
    for (std::size_t i = a.m_limbs.size(); i-- > 0;)
      if (a.m_limbs[i] != b.m_limbs[i]) return a.m_limbs[i] < b.m_limbs[i] ? -1 : 1;
    return 0;
  }
  void add(const Big& b) {
    m_limbs.resize(std::max(m_limbs.size(), b.m_limbs.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
      const std::uint64_t t = std::uint64_t(m_limbs[i]) + (i < b.m_limbs.size() ? b.m_limbs[i] : 0) + carry;
      m_limbs[i] = std::uint32_t(t);
      carry = t >> 32;
    }
    trim();
  }
  // this - b, for b <= this.
  void sub(const Big& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
      std::int64_t t = std::int64_t(m_limbs[i]) - (i < b.m_limbs.size() ? b.m_limbs[i] : 0) - borrow;
      borrow = t < 0 ? 1 : 0;
      if (t < 0) t += std::int64_t(1) << 32;
      m_limbs[i] = std::uint32_t(t);
    }
    trim();
  }
  static Big mul(const Big& a, const Big& b) {
    Big r;
    if (a.isZero() || b.isZero()) return r;
    r.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
        const std::uint64_t t = std::uint64_t(a.m_limbs[i]) * b.m_limbs[j] + r.m_limbs[i + j] + carry;
        r.m_limbs[i + j] = std::uint32_t(t);
        carry = t >> 32;
      }
      r.m_limbs[i + b.m_limbs.size()] = std::uint32_t(carry);
    }
    r.trim();
    return r;
  }
  // Divides in place by d (not zero) and returns the remainder, a bit at a time: the numbers are short.
  Big divMod(const Big& d) {
    if (d.m_limbs.size() == 1) return Big(divSmall(d.m_limbs[0]));
    Big quotient;
    Big rest;
    quotient.m_limbs.assign(m_limbs.size(), 0);
    for (std::size_t bit = m_limbs.size() * 32; bit-- > 0;) {
      rest.mulAdd(2, (m_limbs[bit / 32] >> (bit % 32)) & 1u);
      if (compare(rest, d) >= 0) {
        rest.sub(d);
        quotient.m_limbs[bit / 32] |= 1u << (bit % 32);
      }
    }
    quotient.trim();
    *this = quotient;
    return rest;
  }

 private:
  void trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
  }
  std::vector<std::uint32_t> m_limbs;
};

// n choose k.
Big binomial(int n, int k) {
  if (k < 0 || k > n) return Big();
  Big r(1);
  for (int i = 1; i <= k; ++i) {
    r.mulAdd(std::uint32_t(n - k + i), 0);
    r.divSmall(std::uint32_t(i));
  }
  return r;
}

// The number as a list of choices, each below its radix; the first choice is the lowest digit.
class Digits {
 public:
  void put(std::uint64_t choice, std::uint64_t radix) { m_items.push_back({Big(choice), Big(radix)}); }
  void put(const Big& choice, const Big& radix) { m_items.push_back({choice, radix}); }
  Big number() const {
    Big v;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
      v = Big::mul(v, it->second);
      v.add(it->first);
    }
    return v;
  }

 private:
  std::vector<std::pair<Big, Big>> m_items;
};

using Shape = std::vector<std::uint8_t>;  // 0-based cells, ascending

// Every connected set of up to five free cells that holds the anchor, in a fixed order. The anchor is
// the first free cell in reading order, so each group is counted once, from its first cell.
std::vector<Shape> shapesAt(int columns, int rows, const std::vector<bool>& taken, int anchor) {
  std::set<Shape> all;
  std::set<Shape> layer = {Shape{std::uint8_t(anchor)}};
  for (int size = 1; size <= kMaxGroupSize && !layer.empty(); ++size) {
    all.insert(layer.begin(), layer.end());
    if (size == kMaxGroupSize) break;
    std::set<Shape> next;
    for (const Shape& s : layer) {
      for (const std::uint8_t c : s) {
        const int x = c % columns;
        const int y = c / columns;
        const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : around) {
          if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
          const auto d = std::uint8_t(nx + ny * columns);
          if (taken[d] || std::find(s.begin(), s.end(), d) != s.end()) continue;
          Shape grown = s;
          grown.insert(std::upper_bound(grown.begin(), grown.end(), d), d);
          next.insert(std::move(grown));
        }
      }
    }
    layer = std::move(next);
  }
  return {all.begin(), all.end()};
}

// The digits a given may hold: up to its group's size, none that a given before it (reading order) in its
// group or touching it holds. Cells are 1-based as on the board.
std::uint8_t allowedDigits(const Board& b, const std::vector<std::uint8_t>& digit, int c) {
  std::uint8_t set = sizeMask[std::min<int>(b.groupSize[b.cells[c].group], kMaxGroupSize)];
  for (int e = 1; e < c; ++e) {
    if (digit[std::size_t(e)] == 0) continue;
    if (b.cells[e].group == b.cells[c].group || isNeighbour(b, e, c))
      set &= std::uint8_t(~digitBit(digit[std::size_t(e)]));
  }
  return set;
}

std::array<std::uint32_t, 2> checkSums(const std::vector<int>& values) {
  std::uint32_t s1 = 0;
  std::uint32_t s2 = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto v = std::uint32_t(values[i] + 1);
    s1 = (s1 + v) % kCheckPrime;
    s2 = (s2 + std::uint32_t((i + 1) % kCheckPrime) * v) % kCheckPrime;
  }
  return {s1, s2};
}

// Each sum in two characters of its own, so a payload typo, which changes both, always shows in two
// check characters, and a typo in the check shows in one.
std::vector<int> checkChars(const std::vector<int>& values) {
  const auto [s1, s2] = checkSums(values);
  return {int(s1 / 32), int(s1 % 32), int(s2 / 32), int(s2 % 32)};
}

// The payload values of the puzzle of b (without tag or check), or empty when b holds none.
std::vector<int> payloadOf(const Board& b) {
  const int columns = b.hCount;
  const int rows = b.vCount;
  const int n = b.cellCount();
  if (n == 0 || b.groupCount == 0) return {};
  Digits out;
  out.put(std::uint64_t(columns - kMinSide), kMaxSide - kMinSide + 1);
  out.put(std::uint64_t(rows - kMinSide), kMaxSide - kMinSide + 1);

  std::vector<bool> taken(std::size_t(n), false);
  for (int anchor = 0; anchor < n; ++anchor) {
    if (taken[std::size_t(anchor)]) continue;
    const std::uint8_t g = b.cells[anchor + 1].group;
    if (g == 0) return {};
    Shape mine;
    for (int c = anchor; c < n; ++c)
      if (b.cells[c + 1].group == g) mine.push_back(std::uint8_t(c));
    const std::vector<Shape> shapes = shapesAt(columns, rows, taken, anchor);
    const auto at = std::lower_bound(shapes.begin(), shapes.end(), mine);
    if (at == shapes.end() || *at != mine) return {};  // not a group the rules allow
    out.put(std::uint64_t(at - shapes.begin()), shapes.size());
    for (const std::uint8_t c : mine) taken[c] = true;
  }

  std::vector<std::uint8_t> digit(std::size_t(n) + 1, 0);
  std::vector<int> positions;
  for (int c = 1; c <= n; ++c) {
    if (b.cells[c].status != csGiven || b.cells[c].digit == 0) continue;
    digit[std::size_t(c)] = b.cells[c].digit;
    positions.push_back(c - 1);
  }
  const int k = int(positions.size());
  out.put(std::uint64_t(k), std::uint64_t(n) + 1);
  Big rank;
  for (int j = 0; j < k; ++j) rank.add(binomial(positions[std::size_t(j)], j + 1));
  out.put(rank, binomial(n, k));
  std::vector<std::uint8_t> placed(std::size_t(n) + 1, 0);
  for (const int p : positions) {
    const int c = p + 1;
    const std::uint8_t allowed = allowedDigits(b, placed, c);
    if ((allowed & digitBit(digit[std::size_t(c)])) == 0) return {};  // givens that break the rules
    int index = 0;
    for (int d = 1; d < digit[std::size_t(c)]; ++d) index += (allowed & digitBit(d)) ? 1 : 0;
    out.put(std::uint64_t(index), optionCount(allowed));
    placed[std::size_t(c)] = digit[std::size_t(c)];
  }

  Big v = out.number();
  std::vector<int> values;
  while (!v.isZero()) values.push_back(int(v.divSmall(32)));
  if (values.empty()) values.push_back(0);
  std::reverse(values.begin(), values.end());
  return values;
}

// The choices read back from the number; false as soon as one cannot be (a radix of nothing, a group
// the rules forbid, a number left over).
bool boardOf(Big v, Board& out) {
  auto take = [&v](std::uint64_t radix) { return v.divSmall(std::uint32_t(radix)); };
  const int columns = int(take(kMaxSide - kMinSide + 1)) + kMinSide;
  const int rows = int(take(kMaxSide - kMinSide + 1)) + kMinSide;
  const int n = columns * rows;
  std::vector<int> group(std::size_t(n), -1);
  std::vector<bool> taken(std::size_t(n), false);
  int groups = 0;
  for (int anchor = 0; anchor < n; ++anchor) {
    if (taken[std::size_t(anchor)]) continue;
    if (groups == kMaxGroups) return false;
    const std::vector<Shape> shapes = shapesAt(columns, rows, taken, anchor);
    const std::uint32_t pick = take(shapes.size());
    for (const std::uint8_t c : shapes[pick]) {
      taken[c] = true;
      group[c] = groups;
    }
    ++groups;
  }

  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  resetLines(b);
  for (int i = 0; i < n; ++i) {
    if (i % columns + 1 < columns && group[std::size_t(i)] != group[std::size_t(i + 1)]) {
      b.cells[i + 1].lines |= lnRight;
      b.cells[i + 2].lines |= lnLeft;
    }
    if (i + columns < n && group[std::size_t(i)] != group[std::size_t(i + columns)]) {
      b.cells[i + 1].lines |= lnBottom;
      b.cells[i + columns + 1].lines |= lnTop;
    }
  }
  if (buildGroups(b) != 0) return false;

  const auto k = int(take(std::uint64_t(n) + 1));
  Big rank = v.divMod(binomial(n, k));
  std::vector<int> positions(static_cast<std::size_t>(k), 0);
  int top = n;  // positions fall strictly: the next is below this
  for (int j = k - 1; j >= 0; --j) {
    int p = top - 1;
    while (p > j && Big::compare(binomial(p, j + 1), rank) > 0) --p;
    if (Big::compare(binomial(p, j + 1), rank) > 0) return false;
    rank.sub(binomial(p, j + 1));
    positions[std::size_t(j)] = p;
    top = p;
  }
  if (!rank.isZero()) return false;

  std::vector<std::uint8_t> placed(std::size_t(n) + 1, 0);
  for (const int p : positions) {
    const int c = p + 1;
    const std::uint8_t allowed = allowedDigits(b, placed, c);
    const int count = optionCount(allowed);
    if (count == 0) return false;
    int index = int(take(std::uint64_t(count)));
    for (int d = 1; d <= kMaxGroupSize; ++d) {
      if ((allowed & digitBit(d)) == 0) continue;
      if (index-- == 0) {
        placed[std::size_t(c)] = std::uint8_t(d);
        break;
      }
    }
  }
  if (!v.isZero()) return false;
  for (int c = 1; c <= n; ++c) {
    if (placed[std::size_t(c)] == 0) continue;
    b.cells[c].digit = placed[std::size_t(c)];
    b.cells[c].status = csGiven;
  }
  initOptions(b);
  out = b;
  return true;
}

CodeResult wrongAt(int position) {
  return {
      false, position,
      position > 0 ? "code klopt niet: teken " + std::to_string(position) : std::string("code klopt niet")};
}

bool blank(char ch) {
  return ch == '-' || ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

}  // namespace

std::string puzzleCode(const Board& b) {
  std::vector<int> values = payloadOf(b);
  if (values.empty()) return "";
  const std::vector<int> check = checkChars(values);
  values.insert(values.end(), check.begin(), check.end());
  std::string code = std::string(kTag) + kVersion;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i % kBlock == 0) code += '-';
    code += kAlphabet[std::size_t(values[i])];
  }
  return code;
}

bool looksLikePuzzleCode(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && blank(text[i]) && text[i] != '-') ++i;
  if (text.size() - i < 3) return false;
  auto upper = [](char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; };
  return upper(text[i]) == kTag[0] && upper(text[i + 1]) == kTag[1] && text[i + 2] >= '0' &&
         text[i + 2] <= '9';
}

CodeResult readPuzzleCode(std::string_view text, Board& b) {
  // The characters that count, each with its place in the text (in characters, not bytes).
  std::vector<int> values;
  std::vector<int> places;
  int place = 0;
  bool seenTag = false;
  std::string tag;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<unsigned char>(text[i]);
    if ((ch & 0xC0) != 0x80) ++place;
    if (blank(char(ch))) continue;
    if (!seenTag) {
      tag += char(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
      if (tag.size() < 3) continue;
      seenTag = true;
      if (tag.compare(0, 2, kTag) != 0) return {false, 0, "geen puzzelcode: begint niet met MV1-"};
      if (tag[2] != kVersion) {
        if (tag[2] >= '2' && tag[2] <= '9') return {false, 0, "puzzelcode van een nieuwere versie"};
        return {false, 0, "geen puzzelcode: begint niet met MV1-"};
      }
      continue;
    }
    const int v = ch < 0x80 ? valueOf(char(ch)) : -1;
    if (v < 0) return wrongAt(place);
    // The largest board's code is a few hundred characters; far more is no code, and reading it as a
    // number would take time that grows with the square of its length.
    if (values.size() >= kMaxCodeChars) return {false, 0, "code klopt niet: te lang"};
    values.push_back(v);
    places.push_back(place);
  }
  if (!seenTag) return {false, 0, "geen puzzelcode: begint niet met MV1-"};
  if (values.size() <= std::size_t(kCheckChars)) return {false, 0, "code klopt niet: te kort"};

  const std::vector<int> payload(values.begin(), values.end() - kCheckChars);
  const std::vector<int> typedCheck(values.end() - kCheckChars, values.end());
  const std::vector<int> check = checkChars(payload);
  if (check != typedCheck) {
    // One wrong character among the check characters themselves: the rest agrees.
    int differing = 0;
    int last = 0;
    for (int i = 0; i < kCheckChars; ++i) {
      if (check[std::size_t(i)] != typedCheck[std::size_t(i)]) {
        ++differing;
        last = i;
      }
    }
    if (differing == 1) return wrongAt(places[payload.size() + std::size_t(last)]);
    const auto typedS1 = std::uint32_t(typedCheck[0] * 32 + typedCheck[1]);
    const auto typedS2 = std::uint32_t(typedCheck[2] * 32 + typedCheck[3]);
    if (typedS1 >= kCheckPrime || typedS2 >= kCheckPrime) return wrongAt(0);
    // One wrong character in the payload changes the first sum by e and the second by its place times e.
    const auto [s1, s2] = checkSums(payload);
    const std::uint32_t d1 = (typedS1 + kCheckPrime - s1) % kCheckPrime;
    const std::uint32_t d2 = (typedS2 + kCheckPrime - s2) % kCheckPrime;
    if (d1 != 0) {
      std::uint32_t inverse = 1;  // d1^(p-2) mod p
      for (std::uint32_t e = kCheckPrime - 2, base = d1; e != 0; e >>= 1, base = base * base % kCheckPrime)
        if (e & 1u) inverse = inverse * base % kCheckPrime;
      const std::uint32_t at = d2 * inverse % kCheckPrime;  // 1-based place in the payload
      if (at >= 1 && at <= payload.size()) {
        // Only a place where some character would make both sums right is named.
        const auto delta = std::int64_t(d1);
        const std::int64_t fixed = payload[at - 1] + (delta > 512 ? delta - kCheckPrime : delta);
        if (fixed >= 0 && fixed < 32) return wrongAt(places[at - 1]);
      }
    }
    return wrongAt(0);
  }

  Big v;
  for (const int value : payload) v.mulAdd(32, std::uint32_t(value));
  Board decoded;
  if (!boardOf(v, decoded)) return wrongAt(0);
  // A number written with leading zeros or otherwise not as the writer writes it is no code of ours.
  if (payloadOf(decoded) != payload) return wrongAt(0);
  b = decoded;
  return {true, 0, ""};
}

}  // namespace murvel

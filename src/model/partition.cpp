// Random division of a board into connected groups that some filling fits, then formed from its lines.
#include "model/partition.h"

#include <algorithm>
#include <array>
#include <vector>

namespace murvel {

namespace {

// Random cuts are almost never fillable (every 2 x 2 square needs four different digits, so groups
// must be large and laid out just so), so groups and digits are drawn together, cell by cell in
// reading order, backing up where a group closes without holding 1..n. The digits are a witness that
// the cut can be filled; the puzzle's own filling is drawn afterwards, since these lean towards 1..n in
// reading order within a group.
constexpr int kNodeLimit = 600;  // a draw that gets lost backing up starts afresh
constexpr std::uint64_t kPrefixWeight = 16;
constexpr int kCellsPerOne = 40;  // at most one group of one cell per this many cells

// The drawing so far; group ids are provisional, numbered as groups are opened.
struct Draft {
  std::array<std::uint8_t, kMaxCells + 1> group{};
  std::array<std::uint8_t, kMaxCells + 1> digit{};
  std::array<std::uint8_t, kMaxCells + 1> mask{};  // digits held, by group id
  std::array<std::uint8_t, kMaxCells + 1> size{};  // cells, by group id
  int groups = 0;
  int ones = 0;  // groups of one cell
};

// One way to go on at a cell: join the group on the left, the one above, both (merging them), or
// open a new one; and the digit.
struct Choice {
  std::uint8_t join = 0;  // 0 new, 1 left, 2 above, 3 both
  std::uint8_t digit = 0;
};

class Drawer {
 public:
  Drawer(int columns, int rows, Random& rng)
      : m_w(columns), m_n(columns * rows), m_maxOnes(m_n / kCellsPerOne), m_rng(rng) {}

  bool draw(Draft& out) {
    m_states.assign(std::size_t(m_n) + 1, Draft{});
    m_choices.assign(std::size_t(m_n) + 1, {});
    m_next.assign(std::size_t(m_n) + 1, 0);
    int nodes = 0;
    int c = 1;
    listChoices(c);
    while (c >= 1) {
      if (c > m_n) {
        out = m_states[std::size_t(m_n)];
        return true;
      }
      auto& list = m_choices[std::size_t(c)];
      std::size_t& at = m_next[std::size_t(c)];
      if (at >= list.size() || ++nodes > kNodeLimit) {
        if (nodes > kNodeLimit) return false;
        --c;  // every way on from here failed: back up one cell
        continue;
      }
      const Choice choice = list[at++];
      Draft& d = m_states[std::size_t(c)];
      d = m_states[std::size_t(c - 1)];
      if (!apply(d, c, choice)) continue;
      ++c;
      if (c <= m_n) listChoices(c);
    }
    return false;
  }

 private:
  int left(int c) const { return (c - 1) % m_w > 0 ? c - 1 : 0; }
  int above(int c) const { return c > m_w ? c - m_w : 0; }

  // The ways on at cell c from the state before it, in a random order that favours large groups.
  void listChoices(int c) {
    const Draft& d = m_states[std::size_t(c - 1)];
    const int x = (c - 1) % m_w;
    std::uint8_t seen = 0;  // digits of the touching cells already drawn
    if (x > 0) seen |= digitBit(d.digit[c - 1]);
    if (c > m_w) {
      seen |= digitBit(d.digit[c - m_w]);
      if (x > 0) seen |= digitBit(d.digit[c - m_w - 1]);
      if (x < m_w - 1) seen |= digitBit(d.digit[c - m_w + 1]);
    }
    const int l = left(c) ? d.group[left(c)] : 0;
    const int u = above(c) ? d.group[above(c)] : 0;
    struct Weighted {
      Choice choice;
      std::uint64_t key;
    };
    std::vector<Weighted> list;
    auto offer = [&](std::uint8_t join, std::uint8_t held, int size, std::uint64_t weight) {
      if (size >= kMaxGroupSize) return;
      for (std::uint8_t digit = 1; digit <= kMaxGroupSize; ++digit) {
        if ((seen | held) & digitBit(digit)) continue;
        // A group whose digits are 1..k at every step can stop growing anywhere, so such digits go first
        // far more often; the rest keep the fillings varied.
        const bool prefix = (held | digitBit(digit)) == sizeMask[size + 1];
        const std::uint64_t w = weight * (prefix ? kPrefixWeight : 1);
        // A weighted shuffle: a smaller key comes first, and a heavier choice tends to draw a smaller one.
        const std::uint64_t r = m_rng.below(1u << 20) + 1;
        list.push_back({{join, digit}, r * 64 / w});
      }
    };
    if (l) offer(1, d.mask[l], d.size[l], 4);
    if (u && u != l) offer(2, d.mask[u], d.size[u], 4);
    if (l && u && l != u && !(d.mask[l] & d.mask[u]))
      offer(3, d.mask[l] | d.mask[u], d.size[l] + d.size[u], 4);
    offer(0, 0, 0, 2);
    std::sort(list.begin(), list.end(), [](const Weighted& a, const Weighted& b) { return a.key < b.key; });
    auto& out = m_choices[std::size_t(c)];
    out.clear();
    for (const Weighted& w : list) out.push_back(w.choice);
    m_next[std::size_t(c)] = 0;
  }

  // Whether group g still touches a cell after c (one not drawn yet).
  bool open(const Draft& d, int g, int c) const {
    for (int i = std::max(1, c - m_w); i <= c; ++i) {
      if (d.group[i] != g) continue;
      const bool right = (i - 1) % m_w < m_w - 1 && i + 1 > c;
      const bool below = i + m_w <= m_n && i + m_w > c;
      if (right || below) return true;
    }
    return false;
  }

  // A group that can grow no more must hold 1..n; of one-cell groups only a few are let be, since they
  // make dull puzzles. g touches c, so it was open before c and closes here if it is closed now.
  bool closes(Draft& d, int g, int c) const {
    if (g == 0 || g == d.group[c] || open(d, g, c)) return true;
    if (d.size[g] == 1 && ++d.ones > m_maxOnes) return false;
    return d.mask[g] == sizeMask[d.size[g]];
  }

  bool apply(Draft& d, int c, const Choice& choice) {
    const int l = left(c) ? d.group[left(c)] : 0;
    const int u = above(c) ? d.group[above(c)] : 0;
    int g = 0;
    switch (choice.join) {
      case 1:
        g = l;
        break;
      case 2:
        g = u;
        break;
      case 3:
        g = l;
        for (int i = 1; i < c; ++i)
          if (d.group[i] == u) d.group[i] = std::uint8_t(l);
        d.mask[l] |= d.mask[u];
        d.size[l] = std::uint8_t(d.size[l] + d.size[u]);
        d.size[u] = 0;
        d.mask[u] = 0;
        break;
      default:
        g = ++d.groups;
        if (d.groups > kMaxCells) return false;
        break;
    }
    d.group[c] = std::uint8_t(g);
    d.digit[c] = choice.digit;
    d.mask[g] |= digitBit(choice.digit);
    ++d.size[g];
    if (!closes(d, l, c) || (u != l && !closes(d, u, c))) return false;
    if (c == m_n) {
      int count = 0;
      for (int i = 1; i <= d.groups; ++i)
        if (d.size[i] > 0) ++count;
      if (count > kMaxGroups || !closes(d, g, c)) return false;
      if (d.size[g] == 1 && ++d.ones > m_maxOnes) return false;
      for (int i = 1; i <= d.groups; ++i)
        if (d.size[i] > 0 && d.mask[i] != sizeMask[d.size[i]]) return false;
    }
    return true;
  }

  int m_w;
  int m_n;
  int m_maxOnes;
  Random& m_rng;
  std::vector<Draft> m_states;  // m_states[c]: after cell c; [0] the empty board
  std::vector<std::vector<Choice>> m_choices;
  std::vector<std::size_t> m_next;
};

}  // namespace

void randomPartition(Board& b, int columns, int rows, Random& rng,
                     std::array<std::uint8_t, kMaxCells + 1>* filling) {
  columns = std::clamp(columns, kMinSide, kMaxSide);
  rows = std::clamp(rows, kMinSide, kMaxSide);
  Drawer drawer(columns, rows, rng);
  Draft d;
  for (;;) {
    if (!drawer.draw(d)) continue;
    b.hCount = std::uint8_t(columns);
    b.vCount = std::uint8_t(rows);
    resetLines(b);
    clearAllCells(b);
    const int n = columns * rows;
    for (int c = 1; c <= n; ++c) {
      const bool lastColumn = (c - 1) % columns == columns - 1;
      if (!lastColumn && d.group[c] != d.group[c + 1]) {
        b.cells[c].lines |= lnRight;
        b.cells[c + 1].lines |= lnLeft;
      }
      if (c + columns <= n && d.group[c] != d.group[c + columns]) {
        b.cells[c].lines |= lnBottom;
        b.cells[c + columns].lines |= lnTop;
      }
    }
    if (!formGroups(b).ok) continue;
    if (filling) *filling = d.digit;
    return;
  }
}

}  // namespace murvel

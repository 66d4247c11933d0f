// The exact solver: bit sets per cell, propagation (single option, only cell, cells that touch every place
// of a digit in a group, pairs of peers), the most constrained cell first.
#include "model/solver.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "model/random.h"

namespace murvel {

namespace {

constexpr int kMaxPeers = 8 + kMaxGroupSize - 1;

// What the rules connect, derived once per solve from the cells' group numbers.
struct Layout {
  int n = 0;
  int groups = 0;
  std::array<std::uint8_t, kMaxCells + 1> group{};  // compact group index 0..groups-1
  int columns = 0;
  int rows = 0;
  std::array<std::uint8_t, kMaxCells + 1> column{};
  std::array<std::uint8_t, kMaxCells + 1> row{};
  std::array<std::uint8_t, kMaxCells + 1> peerCount{};
  std::array<std::array<std::uint8_t, kMaxPeers>, kMaxCells + 1> peers{};  // touching cells and group mates
  std::array<std::uint8_t, kMaxGroups> size{};
  std::array<std::array<std::uint8_t, kMaxGroupSize>, kMaxGroups> members{};
};

// The search position: options of every cell (a placed cell keeps only its digit) and which are placed.
struct State {
  std::array<std::uint8_t, kMaxCells + 1> options{};
  std::array<std::uint8_t, kMaxCells + 1> digit{};
  int open = 0;  // cells not yet placed
};

bool buildLayout(const Board& b, Layout& lay) {
  const int n = b.cellCount();
  if (n == 0 || b.groupCount == 0 || b.groupCount > kMaxGroups) return false;
  std::array<int, kMaxGroups + 1> compact{};
  compact.fill(-1);
  std::array<int, kMaxGroups + 1> count{};
  for (int c = 1; c <= n; ++c) {
    const int g = b.cells[c].group;
    if (g < 1 || g > b.groupCount) return false;
    if (++count[g] > kMaxGroupSize) return false;
    if (compact[g] < 0) compact[g] = lay.groups++;
    const int k = compact[g];
    lay.group[c] = std::uint8_t(k);
    lay.members[k][lay.size[k]++] = std::uint8_t(c);
  }
  for (int g = 1; g <= b.groupCount; ++g)
    if (count[g] != 0 && count[g] != b.groupSize[g]) return false;  // stale tables: formed from other lines
  lay.n = n;
  const int h = b.hCount;
  const int v = b.vCount;
  lay.columns = h;
  lay.rows = v;
  for (int c = 1; c <= n; ++c) {
    const int x = (c - 1) % h;
    const int y = (c - 1) / h;
    lay.column[c] = std::uint8_t(x);
    lay.row[c] = std::uint8_t(y);
    auto& list = lay.peers[c];
    int k = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= h || y + dy < 0 || y + dy >= v) continue;
        list[k++] = std::uint8_t(c + dx + dy * h);
      }
    const int g = lay.group[c];
    for (int m = 0; m < lay.size[g]; ++m) {
      const int p = lay.members[g][m];
      const int dx = (p - 1) % h - x;
      const int dy = (p - 1) / h - y;
      if (p != c && (dx < -1 || dx > 1 || dy < -1 || dy > 1)) list[k++] = std::uint8_t(p);
    }
    lay.peerCount[c] = std::uint8_t(k);
  }
  return true;
}

// Cells outside a group that touch every member of a set of two or more: at most four (two members side
// by side leave a 2 x 3 square).
struct Touching {
  std::uint8_t count;
  std::array<std::uint8_t, 4> cells;
};

// Option counts of every option set: far cheaper than a popcount call where the processor's own
// instruction is not assumed.
constexpr std::array<std::uint8_t, 64> kOptionCount = [] {
  std::array<std::uint8_t, 64> counts{};
  for (unsigned o = 0; o < 64; ++o) counts[o] = std::uint8_t(std::popcount(o));
  return counts;
}();

class Search {
 public:
  Search(const Layout& lay, const SolveSettings& settings, SolveResult& result)
      : m_lay(lay),
        m_limit(settings.limit < 1 ? 1 : settings.limit),
        m_nodeLimit(settings.nodeLimit),
        m_random(settings.seed),
        m_shuffle(settings.seed != 0),
        m_strong(settings.seed == 0),
        m_result(result),
        m_states(std::size_t(lay.n) + 2) {}

  // Places the fixed digits; false when they already break the rules.
  bool start(const std::array<std::uint8_t, kMaxCells + 1>& fixed) {
    State& s = m_states[0];
    for (int c = 1; c <= m_lay.n; ++c) s.options[c] = sizeMask[m_lay.size[m_lay.group[c]]];
    s.open = m_lay.n;
    m_queued = 0;
    m_dirty = {};
    m_changed = {};
    m_pairCount = 0;
    if (m_strong)
      for (int c = 1; c <= m_lay.n; ++c)
        if (kOptionCount[s.options[c]] == 2) addPair(c);
    for (int c = 1; c <= m_lay.n; ++c)
      if (fixed[c]) push(std::uint8_t(c), fixed[c]);
    // Every group gets its only-cell test at least once, also those that no fixed digit touches.
    for (int g = 0; g < m_lay.groups; ++g) markDirty(g, sizeMask[kMaxGroupSize]);
    return propagate(s);
  }

  void run() { descend(0); }

  bool stopped() const { return m_stopped; }

 private:
  void push(std::uint8_t c, std::uint8_t d) {
    assert(std::size_t(m_queued) < m_queueCell.size());
    m_queueCell[m_queued] = c;
    m_queueDigit[m_queued] = d;
    ++m_queued;
  }

  // Places the queued digits and everything they force; false on a contradiction.
  bool propagate(State& s) {
    for (;;) {
      while (m_queued > 0) {
        --m_queued;
        const std::uint8_t c = m_queueCell[m_queued];
        const std::uint8_t d = m_queueDigit[m_queued];
        const std::uint8_t bit = std::uint8_t(1u << d);
        if (s.digit[c]) {
          if (s.digit[c] != d) return false;
          continue;
        }
        if (!(s.options[c] & bit)) return false;
        s.digit[c] = d;
        markDirty(m_lay.group[c], s.options[c] & ~bit);
        s.options[c] = bit;
        --s.open;
        const auto& peers = m_lay.peers[c];
        for (int k = 0; k < m_lay.peerCount[c]; ++k) {
          const std::uint8_t p = peers[k];
          std::uint8_t& o = s.options[p];
          if (!(o & bit)) continue;
          if (s.digit[p]) return false;
          o = std::uint8_t(o & ~bit);
          if (o == 0) return fail(p);
          markDirty(m_lay.group[p], bit);
          if ((o & (o - 1)) == 0)
            push(p, std::uint8_t(std::countr_zero(o)));
          else if (m_strong && kOptionCount[o] == 2)
            addPair(p);
        }
      }
      // Only cells: a digit of a group that just one member can still take.
      bool forced = false;
      // Each dirty group once per pass, in ascending order; a group that a strike marks behind the pass
      // waits for the next one. A pass then queues at most one only-cell digit per cell, and strikes
      // queue each cell at most once per propagation, which bounds the queue.
      for (int g = nextDirty(0); g >= 0; g = nextDirty(g + 1)) {
        m_dirty[g >> 6] &= ~(std::uint64_t(1) << (g & 63));
        const unsigned changed = m_changed[g];
        m_changed[g] = 0;
        const auto& members = m_lay.members[g];
        const int size = m_lay.size[g];
        unsigned once = 0;
        unsigned twice = 0;
        for (int m = 0; m < size; ++m) {
          const unsigned o = s.options[members[m]];
          twice |= once & o;
          once |= o;
        }
        const unsigned full = sizeMask[size];
        if ((once & full) != full) {
          for (int m = 0; m < size; ++m) fail(members[m]);
          return false;
        }
        unsigned single = once & ~twice;
        while (single) {
          const int d = std::countr_zero(single);
          single &= single - 1;
          for (int m = 0; m < size; ++m) {
            const std::uint8_t c = members[m];
            if ((s.options[c] >> d) & 1u) {
              if (!s.digit[c]) {
                push(c, std::uint8_t(d));
                forced = true;
              }
              break;
            }
          }
        }
        if (m_strong) {
          const int struck = strikeTouchingAll(s, g, twice & full & changed);
          if (struck < 0) return false;
          if (struck > 0) forced = true;
        }
      }
      while (!forced && m_pairCount > 0) {
        const int struck = strikePair(s, m_pairs[--m_pairCount]);
        if (struck < 0) return false;
        forced = struck > 0;
      }
      if (!forced) return true;
    }
  }

  // One of a digit's places in group g will hold it, so a cell outside g that touches every place
  // cannot. Only places within a 3 x 3 square have such cells: those in the overlap of their
  // neighbourhoods. Returns the count of options struck, or -1 on a contradiction.
  int strikeTouchingAll(State& s, int g, unsigned digits) {
    const auto& members = m_lay.members[g];
    const int size = m_lay.size[g];
    std::array<unsigned, kMaxGroupSize + 1> places{};
    for (int m = 0; m < size; ++m)
      for (unsigned o = s.options[members[m]] & digits; o; o &= o - 1) places[std::countr_zero(o)] |= 1u << m;
    int struck = 0;
    while (digits) {
      const int d = std::countr_zero(digits);
      digits &= digits - 1;
      const Touching& touching = touchingAll(g, places[d]);
      const std::uint8_t bit = std::uint8_t(1u << d);
      for (int k = 0; k < touching.count; ++k) {
        const int p = touching.cells[k];
        if (!(s.options[p] & bit)) continue;
        if (!strike(s, p, bit)) return -1;
        ++struck;
      }
    }
    return struck;
  }

  // Takes bits (some of which p still has) from p's options and queues what follows from that; false
  // when p is left with nothing it may hold.
  bool strike(State& s, int p, std::uint8_t bits) {
    if (s.digit[p]) {
      fail(p);
      return false;
    }
    std::uint8_t& o = s.options[p];
    o = std::uint8_t(o & ~bits);
    if (o == 0) {
      fail(p);
      return false;
    }
    markDirty(m_lay.group[p], bits);
    if ((o & (o - 1)) == 0)
      push(std::uint8_t(p), std::uint8_t(std::countr_zero(o)));
    else if (kOptionCount[o] == 2)
      addPair(p);
    return true;
  }

  // The cells that touch every member of g in set (bit m for member m), worked out on first use.
  const Touching& touchingAll(int g, unsigned set) {
    Touching& touching = m_touching[g][set];
    if ((m_touchingKnown[g] >> set) & 1u) return touching;
    m_touchingKnown[g] |= 1u << set;
    const auto& members = m_lay.members[g];
    int left = m_lay.columns, top = m_lay.rows, right = -1, bottom = -1;
    for (unsigned rest = set; rest; rest &= rest - 1) {
      const int c = members[std::countr_zero(rest)];
      left = std::min(left, int(m_lay.column[c]));
      right = std::max(right, int(m_lay.column[c]));
      top = std::min(top, int(m_lay.row[c]));
      bottom = std::max(bottom, int(m_lay.row[c]));
    }
    touching.count = 0;
    // The overlap of the members' neighbourhoods: a square, empty unless they fit in 3 x 3.
    for (int y = std::max(bottom - 1, 0); y <= std::min(top + 1, m_lay.rows - 1); ++y)
      for (int x = std::max(right - 1, 0); x <= std::min(left + 1, m_lay.columns - 1); ++x) {
        const int p = y * m_lay.columns + x + 1;
        if (m_lay.group[p] == g) continue;
        assert(std::size_t(touching.count) < touching.cells.size());
        touching.cells[touching.count++] = std::uint8_t(p);
      }
    return touching;
  }

  bool arePeers(int a, int b) const {
    if (m_lay.group[a] == m_lay.group[b]) return true;
    const int dx = int(m_lay.column[a]) - int(m_lay.column[b]);
    const int dy = int(m_lay.row[a]) - int(m_lay.row[b]);
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
  }

  // Two peers left with the same two options hold both digits between them, so a cell that is a peer
  // of both holds neither. c has just come down to two options.
  int strikePair(State& s, int c) {
    const std::uint8_t pair = s.options[c];
    if (s.digit[c] || kOptionCount[pair] != 2) return 0;
    const auto& peers = m_lay.peers[c];
    const int count = m_lay.peerCount[c];
    int struck = 0;
    for (int k = 0; k < count; ++k) {
      const int q = peers[k];
      if (s.options[q] != pair || s.digit[q]) continue;
      for (int j = 0; j < count; ++j) {
        const int p = peers[j];
        if (p == q || !(s.options[p] & pair) || !arePeers(p, q)) continue;
        if (!strike(s, p, pair)) return -1;
        ++struck;
      }
    }
    return struck;
  }

  void addPair(int c) {
    assert(std::size_t(m_pairCount) < m_pairs.size());
    m_pairs[m_pairCount++] = std::uint8_t(c);
  }

  // The first dirty group from `from` on, or -1.
  int nextDirty(int from) const {
    for (int w = from >> 6; w < int(m_dirty.size()); ++w) {
      const std::uint64_t bits =
          w == from >> 6 ? m_dirty[w] & (~std::uint64_t(0) << (from & 63)) : m_dirty[w];
      if (bits) return w * 64 + std::countr_zero(bits);
    }
    return -1;
  }

  void markDirty(int g, unsigned digits) {
    m_dirty[g >> 6] |= std::uint64_t(1) << (g & 63);
    m_changed[g] = std::uint8_t(m_changed[g] | digits);
  }

  // Cells that keep running into contradictions are where the difficulty lies: branching on them
  // first keeps the search from redoing the same failure under every choice made elsewhere. With the
  // stronger rules a failure is often caused by a peer's choice, so the peers share the blame.
  bool fail(int c) {
    if (m_weight[c] < 1u << 30) ++m_weight[c];
    if (m_strong) {
      for (int k = 0; k < m_lay.peerCount[c]; ++k) {
        const int p = m_lay.peers[c][k];
        if (m_weight[p] < 1u << 30) ++m_weight[p];
      }
    }
    return false;
  }

  void record(const State& s) {
    Solution& out = m_result.count == 0 ? m_result.first : m_result.second;
    if (m_result.count < 2) {
      out.fill(0);
      for (int c = 1; c <= m_lay.n; ++c) out[c] = s.digit[c];
    }
    ++m_result.count;
  }

  // Returns true when the search must stop (limit reached).
  bool descend(int depth) {
    const State& s = m_states[depth];
    if (s.open == 0) {
      record(s);
      return m_result.count >= m_limit;
    }
    // Fewest options per failure weight, compared crosswise to stay in integers.
    int best = 0;
    std::uint64_t bestCount = 6;
    std::uint64_t bestWeight = 1;
    for (int c = 1; c <= m_lay.n; ++c) {
      if (s.digit[c]) continue;
      const std::uint64_t k = kOptionCount[s.options[c]];
      const std::uint64_t w = 1 + m_weight[c];
      if (k * bestWeight < bestCount * w) {
        best = c;
        bestCount = k;
        bestWeight = w;
      }
    }
    std::array<std::uint8_t, kMaxGroupSize> order{};
    int count = 0;
    for (unsigned o = s.options[best]; o; o &= o - 1) order[count++] = std::uint8_t(std::countr_zero(o));
    if (m_shuffle) m_random.shuffle(order.begin(), order.begin() + count);
    for (int i = 0; i < count; ++i) {
      if (m_nodeLimit && m_result.nodes >= m_nodeLimit) {
        m_stopped = true;
        return true;
      }
      ++m_result.nodes;
      State& next = m_states[depth + 1];
      next = m_states[depth];
      m_queued = 0;
      m_pairCount = 0;
      push(std::uint8_t(best), order[i]);
      if (propagate(next) && descend(depth + 1)) return true;
    }
    return false;
  }

  const Layout& m_lay;
  const int m_limit;
  const std::uint64_t m_nodeLimit;
  Random m_random;
  const bool m_shuffle;
  // A seeded search keeps the plain propagation: the puzzle a seed names depends on the path it takes.
  const bool m_strong;
  SolveResult& m_result;
  std::vector<State> m_states;  // one per depth, so deep searches need no stack
  bool m_stopped = false;
  std::array<std::uint8_t, kMaxCells * 2> m_queueCell{};
  std::array<std::uint8_t, kMaxCells * 2> m_queueDigit{};
  int m_queued = 0;
  std::array<std::array<Touching, 1 << kMaxGroupSize>, kMaxGroups> m_touching;
  std::array<std::uint32_t, kMaxGroups> m_touchingKnown{};
  // Groups whose options changed since their last test, as bits.
  std::array<std::uint64_t, (kMaxGroups + 63) / 64> m_dirty{};
  // By group, the digits that lost a place since its last test: only their places can newly share a
  // neighbour.
  std::array<std::uint8_t, kMaxGroups> m_changed{};
  // Cells that came down to two options, to be matched with a peer. A cell gets there at most once per
  // propagation, and the first one starts with every such cell.
  std::array<std::uint8_t, kMaxCells * 2> m_pairs{};
  int m_pairCount = 0;
  std::array<std::uint32_t, kMaxCells + 1> m_weight{};
};

}  // namespace

SolveResult solve(const Board& b, const SolveSettings& settings) {
  SolveResult result;
  Layout lay;
  if (!buildLayout(b, lay)) return result;

  std::array<std::uint8_t, kMaxCells + 1> fixed{};
  for (int c = 1; c <= lay.n; ++c) {
    const TCell& cell = b.cells[c];
    const bool binds = cell.status == csGiven || (settings.withEntered && cell.status == csEntered);
    if (!binds || cell.digit == 0) continue;
    if (cell.digit > lay.size[lay.group[c]]) {
      result.verdict = Verdict::none;
      return result;
    }
    fixed[c] = cell.digit;
  }

  Search search(lay, settings, result);
  result.nodes = 1;
  if (search.start(fixed)) search.run();
  const int limit = settings.limit < 1 ? 1 : settings.limit;
  if (result.count >= 2)
    result.verdict = Verdict::several;
  else if (search.stopped() || result.count >= limit)
    result.verdict = Verdict::unknown;
  else
    result.verdict = result.count == 1 ? Verdict::one : Verdict::none;
  return result;
}

std::vector<std::uint8_t> differingCells(const Board& b, const Solution& x, const Solution& y) {
  std::vector<std::uint8_t> cells;
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c)
    if (x[c] != y[c]) cells.push_back(std::uint8_t(c));
  return cells;
}

}  // namespace murvel

// The deeper hint finders: touching sets and trials, on a board they only read.
#include "model/deep_hints.h"

#include <algorithm>
#include <array>
#include <utility>

namespace murvel {

namespace {

// Two searches for hints that need more than one step of reasoning, both built on a table of the
// cells each cell sees. findTouchingSet grows sets of mutually seeing cells depth first and stops
// at the first one that costs another cell a digit. findTrial assumes options one by one, lets
// Trial follow the consequences on its own copy of the options, and keeps the shortest chain that
// ends in a contradiction. trialBySolution needs no chain, because it compares options with a
// known solution. The board stays unchanged; results go into the hint list and the TrialResult.
int usedCells(const Board& b) {
  return std::min(b.cellCount(), kMaxCells);
}
int usedGroups(const Board& b) {
  return std::min<int>(b.groupCount, kMaxGroups);
}
std::uint8_t optionsOf(const Board& b, int c) {
  // Cell 0 is what memberCell returns for a bad entry, so it reads as a cell without options.
  return c == 0 ? 0 : b.cells[c].options & kAllOptions;
}
// Members of the cell's group, clamped to the tables: a damaged board reads as smaller groups.
int groupOfCell(const Board& b, int c) {
  const int g = b.cells[c].group;
  return g >= 1 && g <= usedGroups(b) ? g : 0;
}
std::uint8_t memberCell(const Board& b, int k, int g) {
  const std::uint8_t c = b.groupCell[k][g];
  return c <= usedCells(b) ? c : 0;
}

bool sees(const Board& b, int a, int c) {
  if (a == c) return false;
  const int g = groupOfCell(b, a);
  return isNeighbour(b, a, c) || (g != 0 && g == groupOfCell(b, c));
}

// Every cell a cell sees: up to eight touching ones and four group mates, ascending.
struct Peers {
  // Eight touching cells and four group mates make 12 at most, so 16 slots suffice.
  std::array<std::array<std::uint8_t, 16>, kMaxCells + 1> cell{};
  std::array<std::uint8_t, kMaxCells + 1> count{};
};

// Only the lists of cells in use are rewritten; entries beyond count or beyond the board may be
// left over from an earlier call.
void buildPeers(const Board& b, Peers& p) {
  const int n = usedCells(b);
  for (int c = 1; c <= n; ++c) {
    auto& list = p.cell[std::size_t(c)];
    int k = 0;
    // A group mate often touches the cell as well, so duplicates are dropped before they can be
    // counted twice.
    auto add = [&](int x) {
      if (x < 1 || x > n || x == c || k >= int(list.size())) return;
      for (int i = 0; i < k; ++i)
        if (list[std::size_t(i)] == x) return;
      list[std::size_t(k++)] = std::uint8_t(x);
    };
    const int col = columnOf(b, c);
    const int row = rowOf(b, c);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int cc = col + dx;
        const int rr = row + dy;
        if (cc >= 0 && cc < b.hCount && rr >= 0 && rr < b.vCount) add(rr * b.hCount + cc + 1);
      }
    }
    const int g = groupOfCell(b, c);
    if (g != 0) {
      for (int m = 1; m <= listedMembers(b, std::uint8_t(g)); ++m) {
        const int x = memberCell(b, m, g);
        // A listed member whose own group number disagrees is skipped, which keeps the table in
        // step with sees().
        if (x != 0 && b.cells[x].group == g) add(x);
      }
    }
    std::sort(list.begin(), list.begin() + k);
    p.count[std::size_t(c)] = std::uint8_t(k);
  }
}

// set[0] is filled by findTouchingSet, extend() fills the rest in ascending order, and test()
// looks for a cell that loses something to the finished set.
struct SetSearch {
  const Board& b;
  const Peers& peers;
  int size = 0;
  std::array<std::uint8_t, kMaxGroupSize + 1> set{};
  HintList& list;

  // The set's cells all differ and share exactly as many digits as there are cells, so each digit
  // lands in one of them. A cell outside that sees every possible holder of a digit therefore
  // cannot have it.
  bool test(std::uint8_t digits) {
    const int n = usedCells(b);
    for (int t = 1; t <= n; ++t) {
      if (b.cells[t].digit != 0) continue;
      const std::uint8_t touched = optionsOf(b, t) & digits;
      if (touched == 0) continue;
      bool inSet = false;
      bool near = false;
      for (int k = 0; k < size; ++k) {
        // near is a cheap rejection: a cell that sees none of the set cannot see all holders of a
        // digit.
        inSet = inSet || set[std::size_t(k)] == t;
        near = near || sees(b, t, set[std::size_t(k)]);
      }
      if (inSet || !near) continue;
      std::uint8_t red = 0;
      for (int d = 1; d <= kMaxGroupSize; ++d) {
        const std::uint8_t bit = digitBit(d);
        if (!(touched & bit)) continue;
        bool all = true;
        for (int k = 0; k < size && all; ++k) {
          const int x = set[std::size_t(k)];
          // Cells that do not allow the digit don't matter. If 2 is possible in two of three set
          // cells, t has to see just those two to lose it. At least one holder exists, because
          // digits is the union of the set's options.
          if ((optionsOf(b, x) & bit) && !sees(b, t, x)) all = false;
        }
        if (all) red |= bit;
      }
      if (red == 0) continue;
      clearHintList(list);
      for (int k = 0; k < size; ++k) {
        list[std::size_t(k + 1)].cell = set[std::size_t(k)];
        // Green shows only the digits being removed, not everything the set's cell allows.
        list[std::size_t(k + 1)].green = optionsOf(b, set[std::size_t(k)]) & red;
      }
      list[std::size_t(size + 1)].cell = std::uint8_t(t);
      list[std::size_t(size + 1)].red = red;
      return true;
    }
    return false;
  }

  // Extends a set of `have` cells, all seeing each other, by cells after the last one.
  bool extend(int have, std::uint8_t digits) {
    // A union smaller than the set is refused too, since it would not give every cell its own
    // digit.
    if (have == size) return optionCount(digits) == size && test(digits);
    const int first = set[0];
    const auto& around = peers.cell[std::size_t(first)];
    for (int i = 0; i < peers.count[std::size_t(first)]; ++i) {
      const int x = around[std::size_t(i)];
      // Taking cells in ascending order means each combination is built once, not once per
      // ordering.
      if (x <= set[std::size_t(have - 1)] || b.cells[x].digit != 0) continue;
      const std::uint8_t o = optionsOf(b, x);
      // The union never shrinks as cells are added, so a branch with too many digits is dropped at
      // once. Cells with a single option are left out.
      if (optionCount(o) < 2 || optionCount(std::uint8_t(digits | o)) > size) continue;
      bool all = true;
      // Starts at 1 because the candidates come from the peers of set[0] and see that cell
      // already.
      for (int k = 1; k < have && all; ++k) all = sees(b, x, set[std::size_t(k)]);
      if (!all) continue;
      // Needs no undoing on the way back: the next candidate overwrites this slot.
      set[std::size_t(have)] = std::uint8_t(x);
      if (extend(have + 1, std::uint8_t(digits | o))) return true;
    }
    return false;
  }
};

}  // namespace

bool findTouchingSet(const Board& b, HintList& list) {
  clearHintList(list);
  static thread_local Peers peers;
  buildPeers(b, peers);
  const int n = usedCells(b);
  // Pairs are tried on the whole board before triples and larger sets, so the smallest set is the
  // one shown.
  for (int size = 2; size <= kMaxGroupSize; ++size) {
    SetSearch search{b, peers, size, {}, list};
    for (int c = 1; c <= n; ++c) {
      const std::uint8_t o = optionsOf(b, c);
      if (b.cells[c].digit != 0 || optionCount(o) < 2 || optionCount(o) > size) continue;
      search.set[0] = std::uint8_t(c);
      if (search.extend(1, o)) return true;
    }
  }
  clearHintList(list);
  return false;
}

namespace {

// Work per search, counted in cells placed: bounds a trial on any board, damaged ones included.
constexpr int kTrialBudget = 60000;

// Single options and only places followed from one assumption on a copy of the options.
class Trial {
 public:
  // The starting state is taken once, so one Trial can serve many runs; each run copies it back
  // first.
  Trial(const Board& b, const Peers& peers) : m_b(b), m_peers(peers) {
    const int n = usedCells(b);
    for (int c = 1; c <= n; ++c) {
      m_startOpts[std::size_t(c)] = optionsOf(b, c);
      m_startPlaced[std::size_t(c)] = b.cells[c].digit != 0;
    }
  }

  // True on a contradiction within maxSteps placements; spends from budget.
  bool run(std::uint8_t cell, std::uint8_t digit, int maxSteps, int& budget, TrialResult& out) {
    m_opts = m_startOpts;
    m_placed = m_startPlaced;
    m_dirty.fill(false);
    for (auto& r : m_removedBy) r.fill(-1);
    m_queue.clear();
    out.chain.clear();
    out.failCell = out.failGroup = out.failDigit = 0;
    // findTrial offers only options of empty cells, so this first entry is placed and becomes
    // chain[0], which prune() relies on.
    m_queue.push_back({cell, digit, trAssumed});
    std::size_t next = 0;
    while (true) {
      while (next < m_queue.size()) {
        const TrialStep step = m_queue[next++];
        const std::uint8_t bit = digitBit(step.digit);
        // An entry can be outdated by the time it is reached: its cell may be filled or its digit
        // removed in the meantime.
        if (m_placed[step.cell] || !(m_opts[step.cell] & bit)) continue;
        // Hitting the step limit or running out of budget proves nothing, so both count as no
        // contradiction. The budget is shared by all runs of one search.
        if (int(out.chain.size()) >= maxSteps || --budget < 0) return false;
        const auto k = std::int16_t(out.chain.size());
        out.chain.push_back(step);
        // Placing a digit also takes the cell's other options. They are charged to this step
        // before m_opts is narrowed, so prune() can trace them.
        for (int f = 1; f <= kMaxGroupSize; ++f)
          if (f != step.digit && (m_opts[step.cell] & digitBit(f))) m_removedBy[step.cell][std::size_t(f)] = k;
        m_placed[step.cell] = true;
        m_opts[step.cell] = bit;
        markDirty(step.cell);
        const auto& around = m_peers.cell[step.cell];
        for (int i = 0; i < m_peers.count[step.cell]; ++i) {
          const std::uint8_t p = around[std::size_t(i)];
          if (m_placed[p] || !(m_opts[p] & bit)) continue;
          m_opts[p] &= std::uint8_t(~bit);
          m_removedBy[p][step.digit] = k;
          markDirty(p);
          if (m_opts[p] == 0) {
            out.failCell = p;
            return true;
          }
          // Queued at the moment the set drops to one; losing that last option as well ends the
          // run above.
          if (optionCount(m_opts[p]) == 1) m_queue.push_back({p, lowestOption(m_opts[p]), trOnlyOption});
        }
      }
      // Groups are scanned only once the queue is empty. A false answer means either a failed
      // group or nothing left to follow, and failGroup tells which.
      if (!scanGroups(out)) return out.failGroup != 0;
    }
  }

  // Keeps only the steps the contradiction rests on, so the explanation names no idle detour.
  void prune(TrialResult& out) const {
    // Works backwards from the contradiction through m_removedBy, so it must follow directly on
    // the run() that filled it; another run overwrites those records.
    const int steps = int(out.chain.size());
    std::vector<bool> needed(std::size_t(steps), false);
    std::vector<int> todo;
    auto need = [&](int cell, int digit) {
      // An option that was absent from the start or still stands has -1 and needs no explanation.
      const int k = m_removedBy[std::size_t(cell)][std::size_t(digit)];
      if (k >= 0 && k < steps && !needed[std::size_t(k)]) {
        needed[std::size_t(k)] = true;
        todo.push_back(k);
      }
    };
    // What removed a digit from every other place in the group of cell.
    auto placesGone = [&](int cell, int digit) {
      const int g = groupOfCell(m_b, cell);
      for (int m = 1; g != 0 && m <= listedMembers(m_b, std::uint8_t(g)); ++m) {
        const int y = memberCell(m_b, m, g);
        if (y != 0 && y != cell && (m_startOpts[std::size_t(y)] & digitBit(digit))) need(y, digit);
      }
    };
    // The assumption stays whatever the contradiction rests on, so chain[0] is still the
    // assumption afterwards.
    needed[0] = true;
    todo.push_back(0);
    if (out.failCell != 0) {
      for (int f = 1; f <= kMaxGroupSize; ++f)
        if (m_startOpts[out.failCell] & digitBit(f)) need(out.failCell, f);
    } else {
      const int g = out.failGroup;
      for (int m = 1; m <= listedMembers(m_b, std::uint8_t(g)); ++m) {
        const int y = memberCell(m_b, m, g);
        if (y != 0 && (m_startOpts[std::size_t(y)] & digitBit(out.failDigit))) need(y, out.failDigit);
      }
    }
    while (!todo.empty()) {
      const TrialStep s = out.chain[std::size_t(todo.back())];
      todo.pop_back();
      if (s.reason == trOnlyOption) {
        for (int f = 1; f <= kMaxGroupSize; ++f)
          if (f != s.digit && (m_startOpts[s.cell] & digitBit(f))) need(s.cell, f);
      } else if (s.reason == trOnlyPlace) {
        placesGone(s.cell, s.digit);
      }
    }
    std::vector<TrialStep> kept;
    // Copying in chain order keeps causes ahead of their consequences.
    for (int k = 0; k < steps; ++k)
      if (needed[std::size_t(k)]) kept.push_back(out.chain[std::size_t(k)]);
    out.chain = std::move(kept);
  }

 private:
  void markDirty(int c) {
    const int g = groupOfCell(m_b, c);
    if (g != 0) m_dirty[std::size_t(g)] = true;
  }

  // Queues the only places of the changed groups; false when nothing was queued (or a group failed).
  bool scanGroups(TrialResult& out) {
    bool queued = false;
    const int groups = usedGroups(m_b);
    for (int g = 1; g <= groups; ++g) {
      if (!m_dirty[std::size_t(g)]) continue;
      m_dirty[std::size_t(g)] = false;
      const int s = listedMembers(m_b, std::uint8_t(g));
      for (int d = 1; d <= s; ++d) {
        const std::uint8_t bit = digitBit(d);
        int places = 0;
        int place = 0;
        bool done = false;
        for (int m = 1; m <= s; ++m) {
          const int x = memberCell(m_b, m, g);
          if (x == 0 || !(m_opts[std::size_t(x)] & bit)) continue;
          ++places;
          place = x;
          // A digit already placed in the group still counts as a place, but must not be queued
          // again.
          done = done || m_placed[std::size_t(x)];
        }
        if (places == 0) {
          out.failGroup = std::uint8_t(g);
          out.failDigit = std::uint8_t(d);
          return false;
        }
        if (places == 1 && !done) {
          // A cell that is the only place for both 2 and 4 is queued twice. Placing the 2 removes
          // the 4, and unless something fails earlier the next scan finds the group without a
          // place for 4.
          m_queue.push_back({std::uint8_t(place), std::uint8_t(d), trOnlyPlace});
          queued = true;
        }
      }
    }
    return queued;
  }

  const Board& m_b;
  const Peers& m_peers;
  std::array<std::uint8_t, kMaxCells + 1> m_startOpts{};
  std::array<bool, kMaxCells + 1> m_startPlaced{};
  std::array<std::uint8_t, kMaxCells + 1> m_opts{};
  std::array<bool, kMaxCells + 1> m_placed{};
  std::array<bool, kMaxGroups + 1> m_dirty{};
  // The chain step that took each option, -1 while it stands.
  std::array<std::array<std::int16_t, kMaxGroupSize + 1>, kMaxCells + 1> m_removedBy{};
  std::vector<TrialStep> m_queue;
};

// Cells with several options, fewest options first: a guess between two is the one a person tries.
std::vector<std::uint8_t> trialCells(const Board& b) {
  std::vector<std::uint8_t> cells;
  const int n = usedCells(b);
  for (int count = 2; count <= kMaxGroupSize; ++count) {
    for (int c = 1; c <= n; ++c) {
      if (b.cells[c].digit == 0 && optionCount(optionsOf(b, c)) == count) cells.push_back(std::uint8_t(c));
    }
  }
  return cells;
}

void markTrial(TrialResult& result, HintList& list) {
  clearHintList(list);
  list[1].cell = result.cell;
  list[1].red = digitBit(result.digit);
}

}  // namespace

bool findTrial(const Board& b, TrialResult& result, HintList& list) {
  result = TrialResult{};
  clearHintList(list);
  static thread_local Peers peers;
  buildPeers(b, peers);
  Trial trial(b, peers);
  TrialResult attempt;
  int budget = kTrialBudget;
  // One more than the longest possible chain, so the first run may place up to kMaxCells cells.
  int best = kMaxCells + 1;
  for (const std::uint8_t c : trialCells(b)) {
    for (int d = 1; d <= kMaxGroupSize; ++d) {
      if (!(optionsOf(b, c) & digitBit(d))) continue;
      // A longer chain than the best so far is never wanted, so it is cut off there.
      if (!trial.run(c, std::uint8_t(d), best - 1, budget, attempt)) {
        if (budget < 0) break;
        continue;
      }
      // Taken before pruning: a later chain has to place fewer cells than this one did, even if
      // pruning leaves this one shorter.
      best = int(attempt.chain.size());
      trial.prune(attempt);
      result = attempt;
      result.cell = c;
      result.digit = std::uint8_t(d);
    }
    // Two steps (the guess and one consequence) is as short as a chain gets.
    if (best <= 2 || budget < 0) break;
  }
  if (result.cell == 0) return false;
  markTrial(result, list);
  return true;
}

bool trialBySolution(const Board& b, const std::uint8_t* solution, TrialResult& result, HintList& list) {
  result = TrialResult{};
  clearHintList(list);
  for (const std::uint8_t c : trialCells(b)) {
    // With options 2 and 4 and solution 4 this leaves 2. The cell order of trialCells makes the
    // hint fall on a cell with the fewest options that qualifies.
    const std::uint8_t wrong = optionsOf(b, c) & std::uint8_t(~digitBit(solution[c]));
    if (wrong == 0) continue;
    result.cell = c;
    result.digit = lowestOption(wrong);
    result.bySearch = true;
    markTrial(result, list);
    return true;
  }
  return false;
}

}  // namespace murvel

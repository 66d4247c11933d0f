// The puzzle's identity and the statistics of solves.
#include "model/solve_record.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace murvel {

// Groups are renamed by first appearance, so boards that differ only in group numbering get the
// same identity. A 2 x 2 board with groups 7 7 3 3 and a given 1 in its first cell gives
// "2x2:AABB:1...".
std::string puzzleIdentity(const Board& b) {
  std::string id = std::to_string(b.hCount) + "x" + std::to_string(b.vCount) + ":";
  const int n = b.cellCount();
  std::map<int, char> letters;
  for (int c = 1; c <= n; ++c) {
    const int g = b.cells[c].group;
    auto it = letters.find(g);
    // Beyond 52 groups the letters run on through the character table; still one character per group.
    if (it == letters.end()) it = letters.emplace(g, char('A' + letters.size())).first;
    id += it->second;
  }
  id += ":";
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    // An entered digit is written as '.', so the identity does not change while the puzzle is
    // being solved.
    id += cell.status == csGiven && cell.digit >= 1 && cell.digit <= 9 ? char('0' + cell.digit) : '.';
  }
  return id;
}

RecordFigures figuresOf(const std::vector<SolveRecord>& records, Day today) {
  RecordFigures f;
  f.total = int(records.size());
  std::map<std::tuple<int, int, int>, std::vector<std::int64_t>> times;
  std::set<Day> days, dailyDays;
  std::map<Day, std::int64_t> best;
  // Today counts too, so 27 days back makes a window of 28 days.
  const Day from = today - std::chrono::days(27);
  for (const SolveRecord& r : records) {
    times[{r.columns, r.rows, r.level}].push_back(r.millis);
    days.insert(r.day);
    // The puzzle's own day is used, not the day it was solved.
    if (r.daily) dailyDays.insert(*r.daily);
    if (r.day >= from && r.day <= today) {
      auto it = best.find(r.day);
      if (it == best.end() || r.millis < it->second) best[r.day] = r.millis;
    }
  }
  for (auto& [key, list] : times) {
    std::sort(list.begin(), list.end());
    const std::size_t m = list.size();
    // Needs the sorted list: 10, 20, 30 and 50 give (20 + 30) / 2 = 25. Integer division drops a
    // half millisecond.
    const std::int64_t median = m % 2 == 1 ? list[m / 2] : (list[m / 2 - 1] + list[m / 2]) / 2;
    f.rows.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), int(m), list.front(), median});
  }
  // A streak still counts on a day not yet played: it runs up to yesterday.
  auto streak = [today](const std::set<Day>& set) {
    // With solves yesterday and the day before but none today, the count starts at yesterday and
    // gives 2.
    Day d = set.count(today) ? today : today - std::chrono::days(1);
    int n = 0;
    while (set.count(d)) {
      ++n;
      d -= std::chrono::days(1);
    }
    return n;
  };
  f.streak = streak(days);
  f.dailyStreak = streak(dailyDays);
  for (const auto& [day, millis] : best) f.recent.push_back({day, millis});
  return f;
}

}  // namespace murvel

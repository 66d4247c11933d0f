// Explanations of every hint kind, built from the board as it was when the hint was found.
#include "model/explain.h"

#include <algorithm>
#include <vector>

#include "model/hint_driver.h"

namespace murvel {

namespace {

bool inBoard(const Board& b, int c) {
  return c >= 1 && c <= std::min(b.cellCount(), kMaxCells);
}

std::uint8_t optionsOf(const Board& b, int c) {
  return inBoard(b, c) ? b.cells[c].options & kAllOptions : 0;
}

// "a", "a en b", "a, b en c".
std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) s += i + 1 == parts.size() ? " en " : ", ";
    s += parts[i];
  }
  return s;
}

std::string digitsText(std::uint8_t set) {
  std::vector<std::string> parts;
  for (int d = 1; d <= kMaxGroupSize; ++d)
    if (set & digitBit(d)) parts.push_back(std::to_string(d));
  return joined(parts);
}

std::string cellsText(const Board& b, const std::vector<int>& cells) {
  std::vector<std::string> parts;
  for (int c : cells) parts.push_back(cellLabel(b, c));
  return joined(parts);
}

std::vector<int> membersOf(const Board& b, int g) {
  std::vector<int> cells;
  if (g < 1 || g > std::min<int>(b.groupCount, kMaxGroups)) return cells;
  for (int m = 1; m <= listedMembers(b, std::uint8_t(g)); ++m) {
    const int c = b.groupCell[m][g];
    if (inBoard(b, c)) cells.push_back(c);
  }
  return cells;
}

// A group named by its cells, since its number shows nowhere: "groep A1-A2-B1".
std::string groupText(const Board& b, int g) {
  std::string s = "groep ";
  const std::vector<int> cells = membersOf(b, g);
  for (std::size_t i = 0; i < cells.size(); ++i) s += (i ? "-" : "") + cellLabel(b, cells[i]);
  return s;
}

int groupOf(const Board& b, int c) {
  return inBoard(b, c) ? b.cells[c].group : 0;
}

// A placed cell that rules digit d out of c: a touching one first, else a group mate; 0 if none.
int ruledOutBy(const Board& b, int c, int d, bool& touching) {
  const int n = std::min(b.cellCount(), kMaxCells);
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = 1; x <= n; ++x) {
      if (x == c || b.cells[x].digit != d) continue;
      touching = pass == 0;
      if (pass == 0 && isNeighbour(b, c, x)) return x;
      if (pass == 1 && groupOf(b, x) == groupOf(b, c) && groupOf(b, c) != 0) return x;
    }
  }
  return 0;
}

std::string singleOption(const Board& b, const THintCell& h) {
  std::vector<std::string> reasons;
  std::uint8_t struck = 0;
  const std::uint8_t others = std::uint8_t(groupMask(b, std::uint8_t(groupOf(b, h.cell))) & ~digitBit(h.digit));
  for (int e = 1; e <= kMaxGroupSize; ++e) {
    if (!(others & digitBit(e))) continue;
    bool touching = false;
    const int x = ruledOutBy(b, h.cell, e, touching);
    if (x == 0) {
      struck |= digitBit(e);
    } else if (touching) {
      reasons.push_back(std::to_string(e) + " staat in buurcel " + cellLabel(b, x));
    } else {
      reasons.push_back(std::to_string(e) + " staat al in de groep (" + cellLabel(b, x) + ")");
    }
  }
  if (struck) {
    reasons.push_back(digitsText(struck) + (optionCount(struck) == 1 ? " is" : " zijn") +
                      " als optie weggestreept");
  }
  std::string s = cellLabel(b, h.cell) + " kan alleen nog " + std::to_string(h.digit) + " zijn";
  if (others == 0) s += ": het is een groep van één cel";
  if (!reasons.empty()) s += ": " + joined(reasons);
  return s + ".";
}

std::string onlyCell(const Board& b, const THintCell& h) {
  const int g = groupOf(b, h.cell);
  std::vector<std::string> reasons;
  std::vector<int> struck;
  for (int x : membersOf(b, g)) {
    if (x == h.cell || b.cells[x].digit != 0) continue;
    bool touching = false;
    const int y = ruledOutBy(b, x, h.digit, touching);
    if (y != 0 && touching) {
      reasons.push_back(cellLabel(b, x) + " raakt de " + std::to_string(h.digit) + " in " + cellLabel(b, y));
    } else {
      struck.push_back(x);
    }
  }
  if (!struck.empty()) {
    reasons.push_back(cellsText(b, struck) + (struck.size() == 1 ? " heeft" : " hebben") + " " +
                      std::to_string(h.digit) + " niet meer als optie");
  }
  const std::string d = std::to_string(h.digit);
  std::string s = "In " + groupText(b, g) + " kan " + d + " alleen nog in " + cellLabel(b, h.cell);
  if (!reasons.empty()) s += ": " + joined(reasons);
  return s + ".";
}

std::string blockKiller(const Board& b, const HintList& list) {
  const int c = list[1].cell;
  std::vector<std::string> parts;
  int g = 0;
  for (int d = 1; d <= kMaxGroupSize; ++d) {
    if (!(list[1].red & digitBit(d))) continue;
    std::vector<int> places;
    for (int e = 2; e <= kHintListSize; ++e) {
      if (list[e].green & digitBit(d)) places.push_back(list[e].cell);
      if (g == 0 && list[e].cell != 0) g = groupOf(b, list[e].cell);
    }
    parts.push_back(std::to_string(d) + " kan daar alleen nog in " + cellsText(b, places));
  }
  return cellLabel(b, c) + " raakt elke cel van " + groupText(b, g) + " waar het cijfer nog kan staan: " +
         joined(parts) + ". Een van die cellen krijgt het cijfer, dus " + cellLabel(b, c) + " kan geen " +
         digitsText(list[1].red) + " zijn.";
}

std::string internalBlock(const Board& b, const HintList& list) {
  std::vector<int> inner;
  std::uint8_t digits = 0;
  std::vector<std::string> losers;
  int g = 0;
  for (int e = 1; e <= kHintListSize; ++e) {
    const THintMark& m = list[e];
    if (m.cell == 0) continue;
    if (g == 0) g = groupOf(b, m.cell);
    if (m.green) {
      inner.push_back(m.cell);
      digits = m.green;
    } else if (m.red) {
      losers.push_back(cellLabel(b, m.cell) + " verliest " + digitsText(m.red));
    }
  }
  return "In " + groupText(b, g) + " kunnen " + cellsText(b, inner) + " samen alleen " + digitsText(digits) +
         " zijn, dus die cijfers staan daar en nergens anders in de groep: " + joined(losers) + ".";
}

// Kinds 5 and 6: n cells that see each other, entries 1..n, and the cell that loses digits at n + 1.
std::string setOfCells(const Board& b, const HintList& list, int n) {
  std::vector<int> set;
  std::uint8_t digits = 0;
  for (int e = 1; e <= n; ++e) {
    set.push_back(list[e].cell);
    digits |= optionsOf(b, list[e].cell);
  }
  const THintMark& target = list[std::size_t(n + 1)];
  std::vector<std::string> parts;
  for (int d = 1; d <= kMaxGroupSize; ++d) {
    if (!(target.red & digitBit(d))) continue;
    std::vector<int> holders;
    for (int c : set)
      if (optionsOf(b, c) & digitBit(d)) holders.push_back(c);
    parts.push_back(std::to_string(d) + " kan daar alleen in " + cellsText(b, holders));
  }
  const std::string t = cellLabel(b, target.cell);
  return cellsText(b, set) + " raken elkaar of delen een groep, dus hebben ze verschillende cijfers; samen " +
         "kunnen ze alleen " + digitsText(digits) + " zijn, zodat elk van die cijfers er precies één keer " +
         "in staat. " + joined(parts) + ", en " + t + " raakt die cellen of deelt er de groep mee. Dus " + t +
         " kan geen " + digitsText(target.red) + " zijn.";
}

std::string trialText(const Board& b, const TrialResult& t) {
  const std::string cell = cellLabel(b, t.cell);
  const std::string d = std::to_string(t.digit);
  if (t.bySearch) {
    return "Stel dat " + cell + " " + d + " is: dan loopt elke verdere keuze vast, maar dat blijkt pas na " +
           "alles doorzoeken, niet uit een korte redenering. De puzzel heeft één oplossing, en daarin is " +
           cell + " geen " + d + ".";
  }
  std::vector<std::string> steps;
  for (std::size_t i = 1; i < t.chain.size(); ++i) {
    const TrialStep& s = t.chain[i];
    const std::string x = cellLabel(b, s.cell) + " = " + std::to_string(s.digit);
    if (s.reason == trOnlyPlace) {
      steps.push_back(x + " (enige plek voor " + std::to_string(s.digit) + " in " +
                      groupText(b, groupOf(b, s.cell)) + ")");
    } else {
      steps.push_back(x + " (enige optie)");
    }
  }
  std::string s = "Stel dat " + cell + " " + d + " is. ";
  if (!steps.empty()) s += "Dan volgt: " + joined(steps) + ". ";
  if (t.failCell != 0) {
    s += "Dan heeft " + cellLabel(b, t.failCell) + " geen enkele optie meer.";
  } else {
    s += "Dan kan " + std::to_string(t.failDigit) + " nergens meer in " + groupText(b, t.failGroup) + ".";
  }
  return s + " Dat kan niet, dus " + cell + " is geen " + d + ".";
}

}  // namespace

std::string cellLabel(const Board& b, int c) {
  return std::string(1, char('A' + rowOf(b, c))) + std::to_string(columnOf(b, c) + 1);
}

std::string explainHint(const Board& b, const HintState& s) {
  switch (s.hintKind) {
    case hkSingleOption:
      return singleOption(b, s.singleHint);
    case hkOnlyCell:
      return onlyCell(b, s.onlyCellHint);
    case hkBlockKiller:
      return blockKiller(b, s.killerMarks);
    case hkInternalBlock:
      return internalBlock(b, s.internalMarks);
    case hkGroupPattern:
      return setOfCells(b, s.patternMarks, std::clamp<int>(s.hintGroupSize, kMinPatternSize, kMaxPatternSize));
    case hkTouchingSet: {
      int n = 0;
      while (n + 1 < kHintListSize && s.deepMarks[std::size_t(n + 2)].cell != 0) ++n;
      return setOfCells(b, s.deepMarks, n);
    }
    case hkTrial:
      return trialText(b, s.trial);
    default:
      return {};
  }
}

}  // namespace murvel

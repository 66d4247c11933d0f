// Explanations of every hint kind, built from the board as it was when the hint was found.
#include "model/explain.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "lang/lang.h"
#include "model/hint_driver.h"

// Marks the texts for lupdate; lang::translate finds their English.
#define QT_TRANSLATE_NOOP(context, text) text

namespace murvel {

namespace {

// A text of the explanations in the language in use, with %1, %2 ... filled in.
std::string say(const char* dutch, std::initializer_list<std::string> args) {
  // Builds the output in one pass and never rescans an inserted argument, so a finished sentence
  // part made by an earlier say can be passed in again. A placeholder may occur more than once:
  // the trial texts use %1 and %2 twice.
  const std::string_view text = lang::translate("Message", dutch);
  const std::vector<std::string> a(args);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only %1 to %9 with a matching argument are replaced. With two arguments, "%3" fails the size
    // test and is copied as it stands, as is a lone % at the end.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' &&
        std::size_t(text[i + 1] - '1') < a.size()) {
      out += a[std::size_t(text[i + 1] - '1')];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Cell numbers start at 1, and the upper bound is cut to the size of the cells table, so a cell
// that passes this test can be used as an index whatever board size is recorded.
bool inBoard(const Board& b, int c) {
  return c >= 1 && c <= std::min(b.cellCount(), kMaxCells);
}

// A cell outside the board has no options, and bits that stand for no digit are masked off, so
// callers can test the result bit by bit.
std::uint8_t optionsOf(const Board& b, int c) {
  return inBoard(b, c) ? b.cells[c].options & kAllOptions : 0;
}

// "a", "a en b", "a, b en c".
std::string joined(const std::vector<std::string>& parts) {
  // The text grows from the left, and only the last part is joined through the translated "en".
  // For A1, B2, C3 it goes "A1", "A1, B2", "A1, B2 en C3". A single part takes the first branch
  // although it is also the last, and an empty list gives an empty text.
  std::string s;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    s = i == 0                  ? parts[i]
        : i + 1 == parts.size() ? say(QT_TRANSLATE_NOOP("Message", "%1 en %2"), {s, parts[i]})
                                : s + ", " + parts[i];
  }
  return s;
}

// Digits come out in rising order whatever built the set: a set of 4 and 2 reads "2 en 4".
std::string digitsText(std::uint8_t set) {
  std::vector<std::string> parts;
  for (int d = 1; d <= kMaxGroupSize; ++d)
    if (set & digitBit(d)) parts.push_back(std::to_string(d));
  return joined(parts);
}

// The digits a cell cannot be: "1 of 4" (it cannot be either), where "1 en 4" would say both at once.
std::string eitherDigit(std::uint8_t set) {
  // The size of the set is counted beforehand, because the last digit is the one that gets "of".
  // For 1, 3 and 4 the text grows as "1", "1, 3", "1, 3 of 4".
  std::string s;
  int seen = 0;
  const int count = optionCount(set);
  for (int d = 1; d <= kMaxGroupSize; ++d) {
    if (!(set & digitBit(d))) continue;
    ++seen;
    s = seen == 1       ? std::to_string(d)
        : seen == count ? say(QT_TRANSLATE_NOOP("Message", "%1 of %2"), {s, std::to_string(d)})
                        : s + ", " + std::to_string(d);
  }
  return s;
}

std::string cellsText(const Board& b, const std::vector<int>& cells) {
  std::vector<std::string> parts;
  for (int c : cells) parts.push_back(cellLabel(b, c));
  return joined(parts);
}

// The table is indexed by member number first and group second. A group number out of range, 0
// included, gives no cells, and a listed member outside the board is left out instead of being
// labelled.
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
  std::string s;
  const std::vector<int> cells = membersOf(b, g);
  for (std::size_t i = 0; i < cells.size(); ++i) s += (i ? "-" : "") + cellLabel(b, cells[i]);
  return say(QT_TRANSLATE_NOOP("Message", "groep %1"), {s});
}

// 0 stands for "no group" and for a cell off the board alike; membersOf turns that 0 into an empty
// list.
int groupOf(const Board& b, int c) {
  return inBoard(b, c) ? b.cells[c].group : 0;
}

// A placed cell that rules digit d out of c: a touching one first, else a group mate; 0 if none.
int ruledOutBy(const Board& b, int c, int d, bool& touching) {
  // The first pass over all cells looks for touching ones and the second for group mates. Two
  // passes make a touching cell win even when a group mate has a lower number.
  const int n = std::min(b.cellCount(), kMaxCells);
  for (int pass = 0; pass < 2; ++pass) {
    for (int x = 1; x <= n; ++x) {
      if (x == c || b.cells[x].digit != d) continue;
      // Set for every cell that holds d, before it is known whether that cell counts, so the flag
      // means something only when the result is not 0.
      touching = pass == 0;
      if (pass == 0 && isNeighbour(b, c, x)) return x;
      // The test against 0 keeps two cells without a group from passing as mates.
      if (pass == 1 && groupOf(b, x) == groupOf(b, c) && groupOf(b, c) != 0) return x;
    }
  }
  return 0;
}

// Accounts for each digit the group allows besides the hint's own: either a placed cell rules it
// out, or it is gathered in struck as an option taken away.
std::string singleOption(const Board& b, const THintCell& h) {
  std::vector<std::string> reasons;
  std::uint8_t struck = 0;
  const std::uint8_t others =
      std::uint8_t(groupMask(b, std::uint8_t(groupOf(b, h.cell))) & ~digitBit(h.digit));
  for (int e = 1; e <= kMaxGroupSize; ++e) {
    if (!(others & digitBit(e))) continue;
    bool touching = false;
    const int x = ruledOutBy(b, h.cell, e, touching);
    if (x == 0) {
      // No placed cell explains why e is gone, so the option itself must have been removed. These
      // digits wait until after the loop to share one phrase, with a singular or plural verb.
      struck |= digitBit(e);
    } else if (touching) {
      reasons.push_back(
          say(QT_TRANSLATE_NOOP("Message", "%1 staat in buurcel %2"), {std::to_string(e), cellLabel(b, x)}));
    } else {
      reasons.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 staat al in de groep (%2)"),
                            {std::to_string(e), cellLabel(b, x)}));
    }
  }
  if (struck) {
    reasons.push_back(
        optionCount(struck) == 1
            ? say(QT_TRANSLATE_NOOP("Message", "%1 is als optie weggestreept"), {digitsText(struck)})
            : say(QT_TRANSLATE_NOOP("Message", "%1 zijn als optie weggestreept"), {digitsText(struck)}));
  }
  const std::string c = cellLabel(b, h.cell), d = std::to_string(h.digit);
  // Tested before the empty reasons, since a group that allows no other digit leaves that list
  // empty too and would get the vaguer text below.
  if (others == 0)
    return say(QT_TRANSLATE_NOOP("Message", "%1 kan alleen nog %2 zijn: het is een groep van één cel."),
               {c, d});
  if (reasons.empty()) return say(QT_TRANSLATE_NOOP("Message", "%1 kan alleen nog %2 zijn."), {c, d});
  return say(QT_TRANSLATE_NOOP("Message", "%1 kan alleen nog %2 zijn: %3."), {c, d, joined(reasons)});
}

// Goes through the other empty members of the hint's group and says for each why it cannot take
// the digit: it touches a cell that holds it, or it no longer has the option.
std::string onlyCell(const Board& b, const THintCell& h) {
  const int g = groupOf(b, h.cell);
  std::vector<std::string> reasons;
  std::vector<int> struck;
  for (int x : membersOf(b, g)) {
    if (x == h.cell || b.cells[x].digit != 0) continue;
    bool touching = false;
    const int y = ruledOutBy(b, x, h.digit, touching);
    // Only a touching cell is named as a cause. Any other outcome of ruledOutBy, a group mate
    // included, puts the member in the list of those without the option.
    if (y != 0 && touching) {
      reasons.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 raakt de %2 in %3"),
                            {cellLabel(b, x), std::to_string(h.digit), cellLabel(b, y)}));
    } else {
      struck.push_back(x);
    }
  }
  // One phrase covers all these members, so the verb depends on their number: "B2 heeft 3 ..." but
  // "B2 en C2 hebben 3 ...".
  if (!struck.empty()) {
    reasons.push_back(say(struck.size() == 1
                              ? QT_TRANSLATE_NOOP("Message", "%1 heeft %2 niet meer als optie")
                              : QT_TRANSLATE_NOOP("Message", "%1 hebben %2 niet meer als optie"),
                          {cellsText(b, struck), std::to_string(h.digit)}));
  }
  const std::string d = std::to_string(h.digit);
  if (reasons.empty())
    return say(QT_TRANSLATE_NOOP("Message", "In %1 kan %2 alleen nog in %3."),
               {groupText(b, g), d, cellLabel(b, h.cell)});
  return say(QT_TRANSLATE_NOOP("Message", "In %1 kan %2 alleen nog in %3: %4."),
             {groupText(b, g), d, cellLabel(b, h.cell), joined(reasons)});
}

// Reads the list as findBlockKiller fills it: entry 1 is the cell that loses the digits in red,
// and the entries from 2 on are the members of the other group, with green showing which of those
// digits each still allows.
std::string blockKiller(const Board& b, const HintList& list) {
  const int c = list[1].cell;
  std::vector<std::string> parts;
  int g = 0;
  // Each lost digit gets its own phrase, because the cells that can still hold it may differ from
  // digit to digit.
  for (int d = 1; d <= kMaxGroupSize; ++d) {
    if (!(list[1].red & digitBit(d))) continue;
    std::vector<int> places;
    for (int e = 2; e <= kHintListSize; ++e) {
      if (list[e].green & digitBit(d)) places.push_back(list[e].cell);
      // The group is not stored in the list, so it is taken from the first member entry that names
      // a cell. Entry 1 cannot serve, as that cell lies in a different group.
      if (g == 0 && list[e].cell != 0) g = groupOf(b, list[e].cell);
    }
    parts.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 kan daar alleen nog in %2"),
                        {std::to_string(d), cellsText(b, places)}));
  }
  return say(QT_TRANSLATE_NOOP("Message",
                               "%1 raakt elke cel van %2 waar het cijfer nog kan staan: %3. Een van die "
                               "cellen krijgt het cijfer, dus "
                               "%1 "
                               "kan geen %4 zijn."),
             {cellLabel(b, c), groupText(b, g), joined(parts), eitherDigit(list[1].red)});
}

// Sorts the marks made by markSelection: members with green form the closed selection, and members
// with red lose digits to it. A member with neither is named only as part of the group.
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
      // Overwriting is enough, since markSelection gives every selected member the same green set,
      // the union of their options.
      digits = m.green;
    } else if (m.red) {
      losers.push_back(
          say(QT_TRANSLATE_NOOP("Message", "%1 verliest %2"), {cellLabel(b, m.cell), digitsText(m.red)}));
    }
  }
  return say(QT_TRANSLATE_NOOP("Message",
                               "In %1 kunnen %2 samen alleen %3 zijn, dus die cijfers staan daar en nergens "
                               "anders in de groep: %4."),
             {groupText(b, g), cellsText(b, inner), digitsText(digits), joined(losers)});
}

// Kinds 5 and 6: n cells that see each other, entries 1..n, and the cell that loses digits at n + 1.
std::string setOfCells(const Board& b, const HintList& list, int n) {
  // The digits come from the cells' options, not from the green marks, which hold only the part
  // that matters to the target. Three cells with options 1-2, 2-3 and 1-3 give the set 1, 2, 3:
  // three digits for three cells.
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
    // The holders are named because the argument rests on them: one of these cells must take d,
    // and the target sees them, so it cannot be d.
    for (int c : set)
      if (optionsOf(b, c) & digitBit(d)) holders.push_back(c);
    parts.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 kan daar alleen in %2"),
                        {std::to_string(d), cellsText(b, holders)}));
  }
  const std::string t = cellLabel(b, target.cell);
  return say(
      QT_TRANSLATE_NOOP(
          "Message",
          "%1 raken elkaar of delen een groep, dus hebben ze verschillende cijfers; samen kunnen ze alleen "
          "%2 "
          "zijn, "
          "zodat elk van die cijfers er precies één keer in staat. %3, en %4 raakt die cellen of deelt er de "
          "groep "
          "mee. Dus %4 kan geen %5 zijn."),
      {cellsText(b, set), digitsText(digits), joined(parts), t, eitherDigit(target.red)});
}

std::string trialText(const Board& b, const TrialResult& t) {
  const std::string cell = cellLabel(b, t.cell);
  const std::string d = std::to_string(t.digit);
  // Without a short line of reasoning the chain is not shown; the text rests on the puzzle having
  // one solution instead.
  if (t.bySearch) {
    return say(QT_TRANSLATE_NOOP(
                   "Message",
                   "Stel dat %1 %2 is: dan loopt elke verdere keuze vast, maar dat blijkt pas na alles "
                   "doorzoeken, niet "
                   "uit een korte redenering. De puzzel heeft één oplossing, en daarin is %1 geen %2."),
               {cell, d});
  }
  // The steps start at index 1, since the opening words of the sentence already name the
  // supposition from t.cell and t.digit.
  std::vector<std::string> steps;
  for (std::size_t i = 1; i < t.chain.size(); ++i) {
    const TrialStep& s = t.chain[i];
    if (s.reason == trOnlyPlace) {
      steps.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 = %2 (enige plek voor %2 in %3)"),
                          {cellLabel(b, s.cell), std::to_string(s.digit), groupText(b, groupOf(b, s.cell))}));
    } else {
      steps.push_back(say(QT_TRANSLATE_NOOP("Message", "%1 = %2 (enige optie)"),
                          {cellLabel(b, s.cell), std::to_string(s.digit)}));
    }
  }
  // There are four endings: with or without steps in between, and failing on a cell without
  // options or on a digit without a place. A failCell other than 0 selects the first kind;
  // otherwise failDigit and failGroup are read.
  if (steps.empty()) {
    if (t.failCell != 0)
      return say(
          QT_TRANSLATE_NOOP(
              "Message",
              "Stel dat %1 %2 is. Dan heeft %3 geen enkele optie meer. Dat kan niet, dus %1 is geen %2."),
          {cell, d, cellLabel(b, t.failCell)});
    return say(
        QT_TRANSLATE_NOOP(
            "Message", "Stel dat %1 %2 is. Dan kan %3 nergens meer in %4. Dat kan niet, dus %1 is geen %2."),
        {cell, d, std::to_string(t.failDigit), groupText(b, t.failGroup)});
  }
  if (t.failCell != 0)
    return say(QT_TRANSLATE_NOOP("Message",
                                 "Stel dat %1 %2 is. Dan volgt: %3. Dan heeft %4 geen enkele optie meer. Dat "
                                 "kan niet, dus %1 is geen "
                                 "%2."),
               {cell, d, joined(steps), cellLabel(b, t.failCell)});
  return say(QT_TRANSLATE_NOOP("Message",
                               "Stel dat %1 %2 is. Dan volgt: %3. Dan kan %4 nergens meer in %5. Dat kan "
                               "niet, dus %1 is geen %2."),
             {cell, d, joined(steps), std::to_string(t.failDigit), groupText(b, t.failGroup)});
}

}  // namespace

// Rows and columns count from 0 inside the board. With 10 columns, cell 27 is in row 2 and column
// 6, which reads "C7".
std::string cellLabel(const Board& b, int c) {
  return std::string(1, char('A' + rowOf(b, c))) + std::to_string(columnOf(b, c) + 1);
}

// The low byte of the code names a cell or a group, depending on the flag: 0x4000 for a cell
// without options, 0x8000 for a group with a digit that has no place. The text is empty when
// neither flag is set.
std::string explainContradiction(const Board& b) {
  const std::uint16_t code = checkConsistency(b);
  const auto low = std::uint8_t(code & 0xFF);
  if (code & 0x4000)
    return say(QT_TRANSLATE_NOOP("Message",
                                 "%1 heeft geen enkele optie meer: elk cijfer dat de groep toelaat, staat "
                                 "al in de groep of in een cel die %1 raakt."),
               {cellLabel(b, low)});
  if (code & 0x8000) {
    // Bits 8 to 13 hold the digits without a place as an option set, and the lowest one is enough
    // to show the contradiction. In 0x8407 the set is 4, bit 2, so the text is about digit 2 in
    // group 7.
    const std::uint8_t d = lowestOption(std::uint8_t((code & 0x3F00) >> 8));
    return say(QT_TRANSLATE_NOOP("Message",
                                 "In %1 kan %2 nergens meer staan: geen lege cel van de groep heeft %2 nog "
                                 "als optie."),
               {groupText(b, low), std::to_string(d)});
  }
  return {};
}

// Each kind reads its own field of the state, so hintKind decides which marks are current; the
// other fields may still hold an earlier hint.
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
      // The clamp keeps the entry that setOfCells reads as the target, n + 1, tied to a valid
      // pattern size even if the stored size is out of range.
      return setOfCells(b, s.patternMarks,
                        std::clamp<int>(s.hintGroupSize, kMinPatternSize, kMaxPatternSize));
    case hkTouchingSet: {
      // The last filled entry is the target and those before it are the set, so n is one less than
      // the number of filled entries. With entries 1 to 4 in use, n stops at 3: the set is 1 to 3
      // and the target 4. This relies on a list without gaps.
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

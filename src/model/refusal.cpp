// The reasons behind a refused digit, looked up in the same order as the rules apply.
#include "model/refusal.h"

namespace murvel {

std::string refusalReason(const Board& b, std::uint8_t c, std::uint8_t d, std::uint8_t s) {
  if (c < 1 || c > b.cellCount() || d < 1 || d > 5) return {};
  const TCell& cell = b.cells[c];
  const bool givenKept = s == csEntered && cell.status == csGiven && cell.digit != 0;
  if ((cell.options & digitBit(d)) && !givenKept) return {};
  const std::string head = std::to_string(d) + " kan niet in " + cellLabel(b, c) + ": ";
  if (givenKept) return head + "dat is een gegeven cijfer";
  if (cell.digit != 0) return head + "daar staat al een " + std::to_string(cell.digit);
  const int size = cell.group >= 1 && cell.group <= kMaxGroups ? b.groupSize[cell.group] : 0;
  if (size > 0 && d > size)
    return head + "de groep heeft maar " +
           (size == 1 ? std::string("1 cel") : std::to_string(size) + " cellen");
  const int n = b.cellCount();
  // A touching cell first: that is the rule a player sees at a glance.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 1; i <= n; ++i) {
      if (i == c || b.cells[i].digit != d) continue;
      const bool hit = pass == 0 ? isNeighbour(b, i, c) : b.cells[i].group == cell.group;
      if (hit) return head + cellLabel(b, i) + " heeft al een " + std::to_string(d);
    }
  }
  return head + "die optie is weggestreept";
}

}  // namespace murvel

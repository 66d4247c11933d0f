// The live verdict: the checks that need no search first, then a search bounded so that the verdict
// keeps up with typing.
#include "model/verdict.h"

#include "model/explain.h"
#include "model/grade.h"

namespace murvel {

namespace {

// The first cell of group g in reading order.
std::uint8_t firstCellOf(const Board& b, std::uint8_t g) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c)
    if (b.cells[c].group == g) return std::uint8_t(c);
  return 0;
}

// What the formation of b's lines finds; false with the verdict when they do not form groups.
bool groupsForm(Board& b, LiveVerdict& out) {
  const std::uint8_t code = buildGroups(b);
  if (code == 0) {
    setGroupMasks(b);
    return true;
  }
  out.kind = VerdictKind::groups;
  if (code == 64) {
    out.message = "meer dan 100 groepen";
  } else {
    const auto g = std::uint8_t(code - 128);
    out.cell = firstCellOf(b, g);
    out.message = "groep van " + std::to_string(b.groupSize[g]) + " bij " + cellLabel(b, out.cell);
  }
  return false;
}

// The first given, in reading order, that breaks the rules with the givens alone.
bool givenAtFault(const Board& b, LiveVerdict& out) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (cell.status != csGiven || cell.digit == 0) continue;
    const std::string digit = std::to_string(cell.digit);
    const int size = listedMembers(b, cell.group);
    if (cell.digit > size) {
      out.message = digit + " in " + cellLabel(b, c) + " past niet in een groep van " + std::to_string(size);
    } else {
      for (int p = 1; p <= n && out.message.empty(); ++p) {
        const TCell& other = b.cells[p];
        if (p == c || other.status != csGiven || other.digit != cell.digit) continue;
        if (isNeighbour(b, c, p))
          out.message = digit + " in " + cellLabel(b, c) + " raakt de " + digit + " in " + cellLabel(b, p);
        else if (other.group == cell.group)
          out.message = digit + " in " + cellLabel(b, c) + " staat al in de groep, in " + cellLabel(b, p);
      }
    }
    if (!out.message.empty()) {
      out.kind = VerdictKind::clash;
      out.cell = std::uint8_t(c);
      return true;
    }
  }
  return false;
}

// The puzzle the verdict speaks of: the givens alone, on groups formed from the lines while they are drawn.
// False with the verdict when that already settles it.
bool puzzleOf(const Board& b, Mode mode, Board& puzzle, LiveVerdict& out) {
  puzzle = b;
  if (mode == mdLines) {
    // Line drawing holds no digits; whatever a damaged board carries plays no part.
    clearDigits(puzzle, csGiven);
    clearDigits(puzzle, csEntered);
    if (!groupsForm(puzzle, out)) return false;
  }
  return !givenAtFault(puzzle, out);
}

}  // namespace

std::string uniqueVerdictMessage(std::uint8_t level) {
  return "precies één oplossing · niveau " + std::to_string(level) + " (" + levelName(level) + ")";
}

bool quickVerdict(const Board& b, Mode mode, LiveVerdict& out) {
  Board puzzle;
  return !puzzleOf(b, mode, puzzle, out);
}

LiveVerdict liveVerdict(const Board& b, Mode mode, std::uint64_t nodeLimit) {
  LiveVerdict out;
  Board puzzle;
  if (!puzzleOf(b, mode, puzzle, out)) return out;
  SolveSettings settings;
  settings.limit = 2;
  settings.nodeLimit = nodeLimit;
  const SolveResult solved = solve(puzzle, settings);
  out.nodes = solved.nodes;
  switch (solved.verdict) {
    case Verdict::none:
      out.kind = VerdictKind::none;
      out.message = "geen oplossing";
      break;
    case Verdict::several:
      out.kind = VerdictKind::several;
      out.message = "meer dan één oplossing";
      break;
    case Verdict::one:
      out.kind = VerdictKind::one;
      out.level = gradeLevel(puzzle);
      out.message = uniqueVerdictMessage(out.level);
      break;
    case Verdict::unknown:
      out.kind = VerdictKind::undecided;
      out.message = "nog onbeslist: te veel mogelijkheden";
      break;
    default:
      // Tables that do not match the cells: only a damaged board gets here.
      out.kind = VerdictKind::groups;
      out.message = "de groepen zijn nog niet gevormd";
      break;
  }
  return out;
}

}  // namespace murvel

// A puzzle made ready for a booklet: graded, solved and coded once, before any page is drawn.
#include "files/puzzle_booklet.h"

#include "files/puzzle_code.h"
#include "model/grade.h"
#include "model/solver.h"

namespace murvel {

bool bookletPuzzleOf(const Board& b, BookletPuzzle& out, std::string& why) {
  BookletPuzzle p;
  p.code = puzzleCode(b);
  if (p.code.empty()) {
    why = "eerst de groepen vormen";
    return false;
  }
  // The code holds the givens alone: read back, it is the puzzle as handed out.
  readPuzzleCode(p.code, p.puzzle);
  const SolveResult r = solve(p.puzzle);
  if (r.verdict != Verdict::one) {
    why = r.verdict == Verdict::several ? "meer dan één oplossing" : "geen oplossing";
    return false;
  }
  p.solution = p.puzzle;
  const int n = p.puzzle.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = p.solution.cells[c];
    if (cell.status == csGiven) continue;
    cell.digit = r.first[std::size_t(c)];
    cell.status = csEntered;
  }
  p.level = gradePuzzle(p.puzzle).level;
  out = p;
  return true;
}

}  // namespace murvel

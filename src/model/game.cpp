// The play layer: the actions of the main window on the board, what they ask the view to show, and undo.
#include "model/game.h"

#include <algorithm>

#include "model/explain.h"
#include "model/refusal.h"

namespace murvel {

namespace {

// History is kept whole up to this many steps, and beyond it while it stays within the byte budget.
constexpr std::size_t kKeptSteps = 10000;
constexpr std::size_t kHistoryBudget = std::size_t(64) << 20;

// The pairs of a level from cell 1 on, as one run of bytes.
static_assert(sizeof(TLevel::saved) == 2 * (kMaxCells + 1));
// Pair 0 belongs to no cell, so both overloads step over its 2 bytes; the digit of cell c is then
// at offset 2 * (c - 1), with its options right after. The assertion above rules out padding,
// which the block copies in snapshot and restore depend on.
const std::uint8_t* savedBytes(const TLevel& level) {
  return reinterpret_cast<const std::uint8_t*>(level.saved.data()) + 2;
}
std::uint8_t* savedBytes(TLevel& level) {
  return reinterpret_cast<std::uint8_t*>(level.saved.data()) + 2;
}

}  // namespace

// Indexed by digit, so entry 0 only fills the place. optionAt adds the edges to the top left
// corner of a cell.
const OptionPlace optPlace[6] = {
    {0, 0, 0, 0, 0, 0},       {5, 5, 4, 5, 15, 21},   {32, 5, 31, 5, 42, 21},
    {20, 16, 19, 16, 30, 32}, {5, 28, 4, 28, 15, 44}, {32, 28, 31, 28, 43, 44},
};

Game::Game(GameView& view) : m_view(view) {}

Mode openingMode(const Board& b, Mode stored) {
  // A record that says solved while cells are empty is still being solved.
  return stored == mdSolved && !isComplete(b) ? mdSearch : stored;
}

// ---- start and loading

void Game::start() {
  ++m_puzzleSerial;
  setMode(mdLines);
  m_view.placeBoard();
  resetLines(m_board);
  clearAllCells(m_board);
  m_view.repaintBoard();
  // A new start cannot be undone. The byte count is kept by adding and subtracting, so it must be
  // reset together with the two stacks.
  m_undo.clear();
  m_redo.clear();
  m_historyBytes = 0;
  // The last number given out only rises, while undo can set m_revision back. After revisions 5
  // and 6, an undo returns to 5 and the next change becomes 7, so no two states share a number.
  m_revision = ++m_lastRevision;
}

// Opens a puzzle with a fresh history. Any step still open is dropped by setting the depth to 0,
// as its first snapshot belongs to the previous puzzle.
void Game::loadPuzzle(const Board& b, Mode m) {
  m_stepDepth = 0;
  m_checkShown = false;
  takePuzzle(b, m);
  m_undo.clear();
  m_redo.clear();
  m_historyBytes = 0;
  m_revision = ++m_lastRevision;
}

// Unlike loadPuzzle, this can be undone. A drag in progress is closed first, so that it becomes a
// step of its own and does not merge with the replacement.
void Game::replacePuzzle(const Board& b, Mode m) {
  endDrag();
  beginStep();
  takePuzzle(b, m);
  endStep();
}

void Game::takePuzzle(const Board& b, Mode m) {
  // Everything that points into the old board goes first: the drag, the line action, the hovered
  // option and the hint.
  m_dragging = false;
  m_state.lineAction = 0;
  m_state.hoverCell = 0;
  m_state.hoverDigit = 0;
  dropHint();
  ++m_puzzleSerial;
  m_board = b;
  // The stored levels of the incoming board are not taken over; the player starts without backups.
  m_board.levelCount = 0;
  // Must come before setMode, which reads this flag to choose the text for a solved board.
  m_solutionShown = false;
  setMode(m);
  // A smaller board may leave the selection beyond its last cell.
  if (m_state.selCell > m_board.cellCount()) deselect();
  m_view.placeBoard();
  m_view.showSize();
  m_view.repaintBoard();
}

// ---- mode control

void Game::showMsg(const std::string& text) {
  m_message = text;
  m_view.showMsg(text);
}

void Game::showMode(Mode m) {
  m_view.showPressed(m);
}

void Game::setMode(Mode m) {
  m_state.mode = m;
  // Entering mdSolved leaves the flag alone, because the message below depends on it; any other
  // mode ends the showing of a solution.
  if (m != mdSolved) m_solutionShown = false;
  switch (m) {
    case mdLines:
      deselect();
      showMsg("teken lijnen");
      showMode(mdLines);
      m_view.enableSizeButtons(true);
      break;
    case mdDigits:
      // Starting with a selected cell lets the digit and arrow keys work at once.
      selectCell(1);
      showMsg("cijfers toevoegen");
      showMode(mdDigits);
      m_view.enableSizeButtons(false);
      break;
    case mdSearch:
      showMsg("zoek oplossing..");
      showMode(mdSearch);
      m_view.enableSizeButtons(false);
      // Entering mdSearch this way starts a new attempt, with the hint count and the tally at
      // zero. Code that returns to solving within the same attempt has to set the mode itself, as
      // reloadLevel does.
      m_hints.hintCount = 0;
      m_hints.hintKind = hkNone;
      m_tally = {};
      break;
    case mdSolved:
      // A solution given away is no win: say so, and let the host count it apart.
      showMsg(m_solutionShown ? std::string("oplossing getoond") : solvedMessage(m_hints.hintCount));
      break;
    default:
      break;
  }
}

// The whole command is one step. Called from within another step, such as the last digit in
// enterDigit, it becomes part of that one.
void Game::modeCommand(std::uint8_t code) {
  beginStep();
  const Mode mode = m_state.mode;
  switch (code) {
    case cmGrid:
      clearAllCells(m_board);
      paintBoard();
      setMode(mdLines);
      break;
    case cmDigits:
      if (mode == mdLines) {
        if (m_state.marksShown) clearMarks();
        if (formGroups()) {
          setMode(mdDigits);
          if (optionsShown()) paintBoard();
        } else {
          // The groups were refused, so the pressed button is put back on the mode that still
          // holds.
          showMode(mdLines);
        }
      } else if (mode == mdSearch || mode == mdSolved) {
        // Only the player's digits go and the givens stay. The options are then rebuilt, since
        // they still reflect the removed digits.
        clearDigits(m_board, csEntered);
        initOptions(m_board);
        setMode(mdDigits);
        paintBoard();
      }
      break;
    // Each press goes one mode further: from lines to digits once the groups are formed, and from
    // digits to solving once the board passes the consistency check.
    case cmPlay:
      if (mode == mdLines) {
        if (formGroups()) {
          setMode(mdDigits);
        } else {
          showMode(mdLines);
        }
      } else if (mode == mdDigits) {
        if (reportErrors()) {
          setMode(mdSearch);
        } else {
          showMode(mdDigits);
        }
      }
      break;
    case cmClear:
      // With rings on the board the first press only removes those; it takes another press to
      // clear digits or lines.
      if (m_state.marksShown) {
        clearMarks();
        setMode(mode);
      } else if (mode == mdLines) {
        resetLines(m_board);
        m_view.repaintBoard();
        m_state.marksShown = 0;
        showMsg("");
        m_view.setCaption("murvelmate");
      } else if (mode == mdDigits) {
        // While the puzzle is being set up both kinds of digit are removed. While solving, the
        // branch below keeps the givens.
        clearDigits(m_board, csGiven);
        clearDigits(m_board, csEntered);
        initOptions(m_board);
        m_view.setCaption("murvelmate");
        paintBoard();
      } else if (mode == mdSearch || mode == mdSolved) {
        clearDigits(m_board, csEntered);
        initOptions(m_board);
        paintBoard();
        setMode(mdSearch);
        m_hints.hintKind = hkNone;
      }
      break;
    case cmSolved:
      setMode(mdSolved);
      m_view.puzzleSolved(m_tally);
      break;
    default:
      break;
  }
  endStep();
}

std::string Game::contradictionExplanation() const {
  // While lines are being drawn the groups have yet to be formed from them, so there is nothing to
  // explain.
  return m_state.mode == mdLines ? std::string() : explainContradiction(m_board);
}

bool Game::wouldRemoveDigits(std::uint8_t code) const {
  const Mode mode = m_state.mode;
  const bool solving = mode == mdSearch || mode == mdSolved;
  // Answers for cmGrid and, while solving, for cmDigits. Every other code gives false, cmClear
  // included.
  if (code != cmGrid && !(code == cmDigits && solving)) return false;
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = m_board.cells[c];
    if (cell.digit != 0 && (code == cmGrid || cell.status == csEntered)) return true;
  }
  return false;
}

// Dropping the levels and clearing the board share one step, so a single undo brings back both.
void Game::clearButton() {
  beginStep();
  m_board.levelCount = 0;
  modeCommand(cmClear);
  endStep();
}

// Brings struck options back by working them out again from the board; the digits stay.
void Game::resetOptions() {
  if (m_state.mode != mdSearch) return;
  beginStep();
  if (m_state.marksShown) clearMarks();
  initOptions(m_board);
  paintBoard();
  endStep();
}

void Game::optionsToggled() {
  // An option picked while the options were shown must not be placed once they are hidden.
  m_state.hoverCell = 0;
  m_state.hoverDigit = 0;
  if (m_state.mode != mdLines) paintBoard();
}

void Game::dropLevels() {
  beginStep();
  m_board.levelCount = 0;
  endStep();
}

// ---- rules with their messages and rings

bool Game::formGroups() {
  if (m_state.marksShown) clearMarks();
  // The copy is taken after the rings are gone and before the rule writes its groups, so that a
  // refusal can put the old groups back.
  const Board before = m_board;
  const FormResult result = murvel::formGroups(m_board);
  m_state.marksShown = 0;
  if (result.ok) {
    paintBoard();
    return true;
  }
  showMsg(result.message);
  // Has to run before the old groups are restored, because ringGroup finds its cells by the group
  // numbers just formed.
  if (result.ringGroup != 0) ringGroup(result.ringGroup);
  // A refused change leaves the puzzle as it was: only the message and the rings say why.
  const int n = m_board.cellCount();
  // Only the group fields are put back. Copying the whole board from before would also wipe the
  // marks that the rings have just set.
  for (int c = 1; c <= n; ++c) m_board.cells[c].group = before.cells[c].group;
  m_board.groupCount = before.groupCount;
  m_board.groupSize = before.groupSize;
  m_board.groupCell = before.groupCell;
  return false;
}

// Returns true for a consistent board. Otherwise it shows the message, rings the cell or group
// concerned and returns false; it changes no digits or options.
bool Game::reportErrors() {
  const std::uint16_t code = checkConsistency(m_board);
  if (code == 0) return true;
  const ErrorReport report = describeErrors(code);
  showMsg(report.message);
  if (report.ringCell != 0) ringCell(report.ringCell);
  if (report.ringGroup != 0) ringGroup(report.ringGroup);
  return false;
}

// ---- selection and rings

void Game::selectCell(std::uint8_t c) {
  // The old frame goes first, so there is one selection at most. Cell 0 or a cell off the board
  // thus ends with nothing selected.
  deselect();
  if (c == 0 || !onBoard(c)) return;
  m_view.drawSelFrame(c, true);
  m_state.selCell = c;
}

void Game::deselect() {
  if (m_state.selCell == 0) return;
  const std::uint8_t c = m_state.selCell;
  m_state.selCell = 0;
  // The board may have become smaller since the selection was made; then there is no cell left to
  // draw on.
  if (onBoard(c)) m_view.drawSelFrame(c, false);
}

void Game::ringCell(std::uint8_t c) {
  if (!onBoard(c)) return;
  // The mark on the cell keeps the ring through a snapshot, and marksShown tells other code
  // whether there may be rings to clear without searching the board.
  m_board.cells[c].mark = 1;
  m_state.marksShown = 1;
  m_view.drawRing(c);
}

void Game::ringGroup(std::uint8_t g) {
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    // Goes by the group number in each cell, not by the member table.
    if (m_board.cells[c].group == g) ringCell(std::uint8_t(c));
  }
}

void Game::clearMarks() {
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    // Only cells that had a ring are painted again.
    if (m_board.cells[c].mark == 0) continue;
    m_board.cells[c].mark = 0;
    m_view.paintCell(std::uint8_t(c), false);
  }
  m_state.marksShown = 0;
}

void Game::paintCell(std::uint8_t c, bool highlight) {
  if (onBoard(c)) m_view.paintCell(c, highlight);
}

// ---- board input

std::uint8_t Game::cellAt(int x, int y) const {
  if (x < 0 || y < 0) return 0;
  const int column = x / kCellPixels;
  const int row = y / kCellPixels;
  if (column >= m_board.hCount || row >= m_board.vCount || m_board.cellCount() == 0) return 0;
  const int xm = x % kCellPixels;
  const int ym = y % kCellPixels;
  // The border strip of each cell belongs to no cell here: only offsets 6 to 42, both included,
  // count as inside.
  if (xm < 6 || xm > 42 || ym < 6 || ym > 42) return 0;
  // Cells are numbered from 1 along the rows. With 6 columns, column 2 of row 3 is 2 + 1 + 18 =
  // 21.
  return std::uint8_t(column + 1 + row * m_board.hCount);
}

void Game::optionAt(int x, int y, std::uint8_t& cell, std::uint8_t& digit) const {
  // Both results stay 0 unless the point lies strictly inside the place of a digit the cell still
  // allows; a filled cell offers none.
  cell = 0;
  digit = 0;
  const std::uint8_t c = cellAt(x, y);
  if (c == 0) return;
  const int cx = columnOf(m_board, c) * kCellPixels;
  const int cy = rowOf(m_board, c) * kCellPixels;
  const TCell& tc = m_board.cells[c];
  if (tc.digit != 0) return;
  for (int d = 1; d <= 5; ++d) {
    const OptionPlace& p = optPlace[d];
    if ((tc.options & (1 << d)) && cx + p.left < x && x < cx + p.right && cy + p.top < y &&
        y < cy + p.bottom) {
      cell = c;
      digit = std::uint8_t(d);
      return;
    }
  }
}

void Game::editLine(int x, int y) {
  if (x < 10 || y < 10 || x >= boardWidth() - 12 || y >= boardHeight() - 12) return;
  if (m_board.cellCount() == 0) return;
  const int h = m_board.hCount;
  const int c = x / kCellPixels + 1 + (y / kCellPixels) * h;
  const int xm = x % kCellPixels;
  const int ym = y % kCellPixels;
  // The margins above keep every neighbour named here on the board.
  auto both = [&](int c1, std::uint8_t bit1, int c2, std::uint8_t bit2) {
    if (!onBoard(c1) || !onBoard(c2)) return;
    setLine(std::uint8_t(c1), bit1);
    setLine(std::uint8_t(c2), bit2);
  };
  // Each side reacts only along its middle part. Near a corner none of the conditions holds, so a
  // drag passing there does not draw a line across its path.
  if (xm <= 7 && ym >= 13 && ym <= 35) {
    both(c, lnLeft, c - 1, lnRight);
  } else if (xm >= 41 && ym >= 13 && ym <= 31) {
    both(c, lnRight, c + 1, lnLeft);
  } else if (ym <= 7 && xm >= 13 && xm <= 35) {
    both(c, lnTop, c - h, lnBottom);
  } else if (ym >= 41 && xm >= 13 && xm <= 35) {
    both(c, lnBottom, c + h, lnTop);
  }
}

void Game::setLine(std::uint8_t c, std::uint8_t bit) {
  if (!onBoard(c)) return;
  std::uint8_t& lines = m_board.cells[c].lines;
  // Action 2 erases; any other value draws. Drawing also clears bits 4 to 7 of the stored byte,
  // while erasing touches only the given bit.
  if (m_state.lineAction == 2) {
    lines = std::uint8_t(lines & ~bit);
  } else {
    lines = std::uint8_t((lines & 0x0F) | bit);
  }
  m_view.drawLines(c);
}

void Game::mouseDown(MouseButton button, int x, int y) {
  // Any press ends the pending hint, even one in the margin that does nothing else.
  m_hints.hintKind = hkNone;
  if (x < 10 || x > boardWidth() - 10 || y < 10 || y > boardHeight() - 10) return;
  beginStep();
  const int xm = x % kCellPixels;
  const int ym = y % kCellPixels;
  const bool centre = xm >= 16 && xm <= 32 && ym >= 16 && ym <= 32;
  const int cell = x / kCellPixels + 1 + (y / kCellPixels) * m_board.hCount;
  const Mode mode = m_state.mode;
  auto beginDrag = [this](std::uint8_t action) {
    m_state.lineAction = action;
    // One drag is one step, from the press to the release.
    if (!m_dragging) {
      m_dragging = true;
      // This step is left open on purpose. The depth goes from 1 to 2, the endStep closing
      // mouseDown brings it to 1, and endDrag to 0, where the drag is recorded. A second button
      // pressed during the drag only changes the action.
      beginStep();
    }
  };

  if (button == mbLeft) {
    if (mode == mdLines) {
      beginDrag(1);
    } else if (mode == mdDigits || mode == mdSearch) {
      // An option under the pointer goes before the selection of a cell, as the middle of a cell
      // can belong to both.
      if (m_state.hoverCell != 0) {
        if (mode == mdDigits) {
          enterGiven(m_state.hoverCell, m_state.hoverDigit);
        } else {
          enterDigit(m_state.hoverCell, m_state.hoverDigit);
        }
      } else if (centre && onBoard(cell)) {
        selectCell(std::uint8_t(cell));
      }
    }
  } else if (button == mbRight) {
    if (mode == mdLines) {
      beginDrag(2);
    } else if (mode == mdSearch && m_state.hoverCell != 0) {
      removeOption(m_state.hoverCell, m_state.hoverDigit);
    }
  }
  // The option has been used, so a second press without moving the mouse must not act on it again.
  m_state.hoverCell = 0;
  m_state.hoverDigit = 0;
  endStep();
}

void Game::mouseMove(int x, int y) {
  if (m_state.lineAction != 0) {
    editLine(x, y);
    return;
  }
  if (!optionsShown() || (m_state.mode != mdDigits && m_state.mode != mdSearch)) return;
  std::uint8_t c, d;
  optionAt(x, y, c, d);
  // Most moves stay within the same option, or outside all of them, and need no painting.
  if (c == m_state.hoverCell && d == m_state.hoverDigit) return;
  // Painting the cell again is what removes the old hover frame.
  if (m_state.hoverCell != 0) paintCell(m_state.hoverCell, false);
  m_state.hoverCell = c;
  m_state.hoverDigit = d;
  if (c == 0 || d == 0) return;
  m_view.drawHoverFrame(c, d);
}

void Game::mouseUp() {
  m_state.lineAction = 0;
  endDrag();
}

void Game::endDrag() {
  // Does nothing without a drag, so undo, redo and replacePuzzle can call it unconditionally.
  if (!m_dragging) return;
  m_dragging = false;
  endStep();
}

bool Game::keyDown(std::uint8_t key) {
  bool consumed = false;
  if (key == vkReturn) {
    requestHint();
    consumed = true;
  } else if (key == vkEscape) {
    m_hints.hintKind = hkNone;
    paintBoard();
    consumed = true;
    showMsg("");
  }
  // Return and Escape work without a selection; the keys below all act on the selected cell.
  if (consumed || m_state.selCell == 0) return consumed;

  const int s = m_state.selCell;
  const int n = m_board.cellCount();
  const int h = m_board.hCount;
  // The keys below are this handler's, also where the selection cannot move further.
  consumed = true;
  switch (key) {
    case vkLeft:
    case vkBack:
      // Left and right follow the cell numbers and so run on across rows: with 6 columns, left
      // from cell 7 goes to cell 6, the end of the row above.
      if (s > 1) selectCell(std::uint8_t(s - 1));
      break;
    case vkRight:
    case vkSpace:
      if (s < n) selectCell(std::uint8_t(s + 1));
      break;
    case vkUp:
      if (s > h) selectCell(std::uint8_t(s - h));
      break;
    case vkDown:
      if (s + h <= n) selectCell(std::uint8_t(s + h));
      break;
    case vkDelete:
      deleteDigit();
      break;
    default:
      consumed = false;
      break;
  }
  return consumed;
}

bool Game::lineKey(std::uint8_t key) {
  if (m_board.cellCount() == 0) return false;
  // Plain arrows only move a selection; the keyboard needs a way to make the first.
  if (m_state.selCell == 0) {
    selectCell(1);
    return true;
  }
  if (m_state.mode != mdLines) return false;
  const int s = m_state.selCell;
  const int h = m_board.hCount;
  const int column = columnOf(m_board, std::uint8_t(s));
  int other = 0;
  std::uint8_t bit = 0, otherBit = 0;
  switch (key) {
    case vkLeft:
      // The column must be tested, since s - 1 at the start of a row is a real cell, but of the
      // row above. Up and down need no such test: from the outer rows they give a number below 1
      // or above the last cell.
      if (column > 0) other = s - 1;
      bit = lnLeft;
      otherBit = lnRight;
      break;
    case vkRight:
      if (column < h - 1) other = s + 1;
      bit = lnRight;
      otherBit = lnLeft;
      break;
    case vkUp:
      other = s - h;
      bit = lnTop;
      otherBit = lnBottom;
      break;
    case vkDown:
      other = s + h;
      bit = lnBottom;
      otherBit = lnTop;
      break;
    default:
      return false;
  }
  // The board's outer edge is no line of a group: as with the mouse, nothing to draw there.
  if (!onBoard(other)) return true;
  beginStep();
  // The key works as a switch. The selected cell's own side decides between drawing and erasing,
  // and both sides then get the same action.
  m_state.lineAction = (m_board.cells[s].lines & bit) ? 2 : 1;
  setLine(std::uint8_t(s), bit);
  setLine(std::uint8_t(other), otherBit);
  // setLine reads the action from the state, so it is only borrowed here. Left set, it would make
  // the next mouse move edit lines.
  m_state.lineAction = 0;
  // The selection frame lies over the line's cell: draw it again.
  m_view.drawSelFrame(std::uint8_t(s), true);
  endStep();
  return true;
}

// Opens no step itself: both callers, mouseDown and strikeOption, have one open.
void Game::removeOption(std::uint8_t c, std::uint8_t d) {
  m_board.cells[c].options &= std::uint8_t(digitBit(d) ^ kAllOptions);
  paintCell(c, false);
  if (m_view.warningsShown()) reportErrors();
}

void Game::strikeOption(std::uint8_t d) {
  // As a right click on the option does, for the selected cell: only while solving, only an empty cell.
  const std::uint8_t c = m_state.selCell;
  if (m_state.mode != mdSearch || !onBoard(c) || d < 1 || d > 5 || m_board.cells[c].digit != 0) return;
  // An option already gone returns before the hint is dropped.
  if ((m_board.cells[c].options & digitBit(d)) == 0) return;
  beginStep();
  dropHint();
  removeOption(c, d);
  endStep();
}

void Game::keyPress(char ch) {
  if (ch < '1' || ch > '5' || m_state.selCell == 0) return;
  const auto d = std::uint8_t(ch - '0');
  m_hints.hintKind = hkNone;
  if (m_state.mode == mdDigits) {
    enterGiven(m_state.selCell, d);
  } else if (m_state.mode == mdSearch) {
    enterDigit(m_state.selCell, d);
  }
}

void Game::enterGiven(std::uint8_t c, std::uint8_t d) {
  if (!onBoard(c)) return;
  beginStep();
  // Asked before placeDigit, because the reason must be judged on the board without the new digit.
  const std::string refused = refusalReason(m_board, c, d, csGiven);
  placeDigit(m_board, c, d, csGiven);
  if (!refused.empty()) m_view.digitRefused(refused);
  // Givens are checked after every entry, whereas enterDigit does so only if the player has
  // warnings on.
  reportErrors();
  paintBoard();
  endStep();
}

void Game::enterDigit(std::uint8_t c, std::uint8_t d) {
  if (!onBoard(c)) return;
  beginStep();
  const std::string refused = refusalReason(m_board, c, d, csEntered);
  placeDigit(m_board, c, d, csEntered);
  if (!refused.empty()) m_view.digitRefused(refused);
  paintBoard();
  // The change to solved falls within the step of the last digit, so one undo takes back both.
  if (isComplete(m_board)) {
    modeCommand(cmSolved);
  } else if (m_view.warningsShown()) {
    reportErrors();
  }
  endStep();
}

void Game::deleteDigit() {
  const std::uint8_t c = m_state.selCell;
  if (c == 0 || !onBoard(c)) return;
  beginStep();
  if (m_state.marksShown) clearMarks();
  const Mode mode = m_state.mode;
  // While solving, only the player's own digits can be removed; on a solved board nothing is.
  if (mode == mdLines || mode == mdDigits || (mode == mdSearch && m_board.cells[c].status == csEntered)) {
    clearCell(m_board, c);
    paintBoard();
  }
  endStep();
}

// ---- board size

bool Game::sizeButtonDown(std::uint8_t tag) {
  beginStep();
  showMsg("");
  const bool lines = m_state.mode == mdLines;
  if (lines) {
    // sizeStep takes the button from the state, so it can be called again for the same button
    // without being told which.
    m_state.sizeButton = tag;
    sizeStep();
  }
  endStep();
  return lines;
}

void Game::sizeStep() {
  beginStep();
  // The old count marks where new cells begin. Growing from 30 to 36 cells empties 31 to 36;
  // shrinking from 36 to 30 gives a range from 37 to 30, which holds no cell.
  const int before = m_board.cellCount();
  switch (m_state.sizeButton) {
    case 1:
      if (m_board.hCount < kMaxSide) ++m_board.hCount;
      break;
    case 2:
      if (m_board.hCount > kMinSide) --m_board.hCount;
      break;
    case 3:
      if (m_board.vCount < kMaxSide) ++m_board.vCount;
      break;
    case 4:
      if (m_board.vCount > kMinSide) --m_board.vCount;
      break;
    default:
      break;
  }
  // Cells that come into use may hold what an earlier, larger board left there.
  emptyCells(m_board, before + 1, m_board.cellCount());
  m_view.showSize();
  // A change of width moves cells to other places: with 6 columns cell 7 starts the second row,
  // with 7 it ends the first. The old lines would no longer fit together.
  resetLines(m_board);
  m_view.placeBoard();
  endStep();
}

// ---- backup levels

void Game::storeLevel() {
  if (m_state.mode != mdSearch) return;
  if (m_board.levelCount >= kMaxLevels) {
    showMsg("backup limit reached");
    return;
  }
  beginStep();
  // Levels are numbered from 1, so the raised count is also the index of the new level.
  const std::uint8_t l = ++m_board.levelCount;
  TLevel& level = m_board.levels[l];
  level.saved = {};
  level.firstCell = 0;
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = m_board.cells[c];
    // Givens cannot change while solving, so they are left at zero here and passed over by
    // reloadLevel.
    if (cell.status != csGiven) level.saved[c] = {cell.digit, cell.options};
  }
  showMsg("stored level " + std::to_string(l));
  endStep();
}

void Game::reloadLevel() {
  if (m_state.mode != mdSearch && m_state.mode != mdSolved) return;
  if (m_board.levelCount == 0) {
    showMsg("out of backup");
    return;
  }
  beginStep();
  // A count above the table (a damaged state) is read as the top of the table.
  if (m_board.levelCount > kMaxLevels) m_board.levelCount = kMaxLevels;
  const std::uint8_t l = m_board.levelCount;
  TLevel& level = m_board.levels[l];
  const int n = m_board.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = m_board.cells[c];
    if (cell.status == csGiven) continue;
    cell.digit = level.saved[c][0];
    cell.options = level.saved[c][1];
    // The status is not stored with a level but follows from the digit.
    cell.status = cell.digit != 0 ? csEntered : csEmpty;
  }
  clearMarks();
  paintBoard();

  std::string message = "reloaded level  " + std::to_string(l) + "  ";
  // A level with a first cell is kept the first time: its digit is reported and firstCell cleared.
  // The next reload of that level finds 0 there and takes it off the stack.
  if (level.firstCell != 0) {
    selectCell(level.firstCell);
    message += "last added number = " + std::to_string(level.firstDigit);
    level.firstCell = 0;
  } else {
    --m_board.levelCount;
  }
  showMsg(message);
  // Set directly instead of through setMode, which would reset the hint count and the tally of
  // this attempt.
  m_state.mode = mdSearch;
  m_solutionShown = false;
  endStep();
}

// ---- hints

void Game::requestHint() {
  beginStep();
  const std::uint8_t before = m_hints.hintCount;
  lampBtnClick(m_board, m_patterns, m_hints, *this, m_deepHints);
  // A press counts once in the tally if it changed the hint count, and not at all if it gave no
  // new hint.
  if (m_hints.hintCount != before) ++m_tally.hints;
  endStep();
  m_view.showExplanation(hintExplanation());
}

// ---- undo

std::size_t Game::Snapshot::bytes() const {
  // Counts capacity, the memory really held. A snapshot must report the same size when pushed and
  // when popped, or the running total would drift.
  return sizeof(Snapshot) + puzzle.capacity() + screen.capacity() + message.capacity();
}

// The puzzle part holds size, mode, cells 1..n without their marks, the group tables (members only of the
// groups in use) and the levels in use with the pairs of cells 1..n; the screen part the selection, the
// rings and the hint count. Copied in blocks: a step takes two snapshots and an undo one more.
Game::Snapshot Game::snapshot() const {
  Snapshot s;
  const Board& b = m_board;
  const int n = b.cellCount();
  const int groups = std::min<int>(b.groupCount, kMaxGroups);
  const int levels = std::min<int>(b.levelCount, kMaxLevels);
  // The 5 is for both sides, the mode, the group count and the level count. A board of 36 cells
  // takes 180 bytes for its cells, and each level 2 + 72 = 74. A new field needs a change here, in
  // the writing below and in restore, in the same order.
  s.puzzle.resize(std::size_t(5 + 5 * n + kMaxGroups + kMaxGroupSize * groups + levels * (2 + 2 * n)));
  std::uint8_t* p = s.puzzle.data();
  *p++ = b.hCount;
  *p++ = b.vCount;
  *p++ = m_state.mode;
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    *p++ = cell.status;
    *p++ = cell.digit;
    *p++ = cell.options;
    *p++ = cell.group;
    *p++ = cell.lines;
  }
  *p++ = b.groupCount;
  p = std::copy_n(b.groupSize.data() + 1, kMaxGroups, p);
  for (int k = 1; k <= kMaxGroupSize; ++k) p = std::copy_n(b.groupCell[k].data() + 1, groups, p);
  *p++ = b.levelCount;
  for (int l = 1; l <= levels; ++l) {
    const TLevel& level = b.levels[l];
    *p++ = level.firstCell;
    *p++ = level.firstDigit;
    p = std::copy_n(savedBytes(level), 2 * n, p);
  }
  // Kept apart from the puzzle part because endStep compares only the latter: moving the selection
  // or showing rings makes no undo step.
  s.screen.resize(std::size_t(4 + n));
  std::uint8_t* q = s.screen.data();
  *q++ = m_state.selCell;
  *q++ = m_state.marksShown;
  *q++ = m_hints.hintCount;
  *q++ = m_solutionShown;
  for (int c = 1; c <= n; ++c) *q++ = b.cells[c].mark;
  s.message = m_message;
  s.hints = m_hints;
  s.revision = m_revision;
  return s;
}

void Game::restore(const Snapshot& s) {
  Board& b = m_board;
  const std::uint8_t* p = s.puzzle.data();
  b.hCount = *p++;
  b.vCount = *p++;
  m_state.mode = Mode(*p++);
  // The number of cells is known only after both sides are read, and it determines how much of the
  // data belongs to the cells.
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    TCell& cell = b.cells[c];
    cell.status = *p++;
    cell.digit = *p++;
    cell.options = *p++;
    cell.group = *p++;
    cell.lines = *p++;
  }
  b.groupCount = *p++;
  // Clamped just as in snapshot; with a different limit every read after the group tables would be
  // shifted.
  const int groups = std::min<int>(b.groupCount, kMaxGroups);
  std::copy_n(p, kMaxGroups, b.groupSize.data() + 1);
  p += kMaxGroups;
  for (int k = 1; k <= kMaxGroupSize; ++k) {
    // Only the groups in use were saved, so the rest of the row is emptied instead of keeping
    // members from the state being left.
    b.groupCell[k].fill(0);
    std::copy_n(p, groups, b.groupCell[k].data() + 1);
    p += groups;
  }
  b.levelCount = *p++;
  const int levels = std::min<int>(b.levelCount, kMaxLevels);
  for (int l = 1; l <= levels; ++l) {
    TLevel& level = b.levels[l];
    level.firstCell = *p++;
    level.firstDigit = *p++;
    level.saved = {};
    std::copy_n(p, 2 * n, savedBytes(level));
    p += 2 * n;
  }
  const std::uint8_t* q = s.screen.data();
  m_state.selCell = *q++;
  m_state.marksShown = *q++;
  m_hints = s.hints;
  m_hints.hintCount = *q++;
  m_solutionShown = *q++ != 0;
  for (int c = 1; c <= n; ++c) b.cells[c].mark = *q++;
  m_message = s.message;
  m_checkShown = false;
  // Going back to a state also brings back its number, so equal revisions mean the same puzzle
  // state.
  m_revision = s.revision;

  m_state.lineAction = 0;
  m_state.hoverCell = 0;
  m_state.hoverDigit = 0;
  m_dragging = false;
  // A step still open is abandoned; its endStep will find depth 0 and do nothing.
  m_stepDepth = 0;
  // Repaints the whole board, so it must come before the hint marks, which are drawn on top.
  showAll();
  // The hint comes back with its marks, so that the line's invitation is what the next press does.
  switch (m_hints.hintKind) {
    case hkBlockKiller:
      m_view.drawHintMarks(m_hints.killerMarks);
      break;
    case hkInternalBlock:
      m_view.drawHintMarks(m_hints.internalMarks);
      break;
    case hkGroupPattern:
      for (int k = 1; k <= m_hints.hintGroupSize && k <= kHintListSize; ++k)
        paintCell(m_hints.patternMarks[k].cell, true);
      m_view.drawHintMarks(m_hints.patternMarks);
      break;
    default:
      break;
  }
  m_view.showMsg(m_message);
}

void Game::showAll() {
  const Mode m = m_state.mode;
  // A solved board came from solving: its button is the solving one.
  showMode(m == mdSolved ? mdSearch : m);
  m_view.enableSizeButtons(m == mdLines);
  m_view.showSize();
  m_view.placeBoard();
  m_view.repaintBoard();
}

void Game::beginStep() {
  // Only the outermost step takes a snapshot; nested ones just raise the depth.
  if (m_stepDepth++ == 0) m_before = snapshot();
}

void Game::endStep() {
  // Inner steps only lower the depth, and an endStep without an open step is ignored.
  if (m_stepDepth == 0 || --m_stepDepth > 0) return;
  Snapshot after = snapshot();
  // A step that left the puzzle as it was records nothing and keeps the redo stack.
  if (after.puzzle == m_before.puzzle) return;
  pushHistory(m_undo, std::move(m_before));
  m_before = {};
  // The redo snapshots count in the byte total, so they are subtracted before the stack is
  // emptied.
  for (const Snapshot& s : m_redo) m_historyBytes -= s.bytes();
  m_redo.clear();
  m_revision = ++m_lastRevision;
  trimHistory();
  dropCheck();
}

void Game::dropCheck() {
  if (!m_checkShown) return;
  m_checkShown = false;
  bool ringsLeft = false;
  // Removes only the rings the check itself drew; those from other causes stay.
  for (std::uint8_t c : m_checkRings) {
    if (!onBoard(c) || m_board.cells[c].mark == 0) continue;
    m_board.cells[c].mark = 0;
    m_view.paintCell(c, false);
  }
  // Other rings may be left, so the flag is cleared only after looking at every cell.
  for (int c = 1; c <= m_board.cellCount(); ++c) ringsLeft = ringsLeft || m_board.cells[c].mark != 0;
  if (!ringsLeft) m_state.marksShown = 0;
  // A newer message is not the check's to remove.
  if (m_message == m_checkMessage) showMsg("");
}

void Game::pushHistory(std::deque<Snapshot>& stack, Snapshot s) {
  // One total serves both stacks; everything that takes a snapshot off must subtract its size.
  m_historyBytes += s.bytes();
  stack.push_back(std::move(s));
}

void Game::trimHistory() {
  // Both limits must be exceeded before the oldest step goes, so 10000 small steps remain whatever
  // they weigh, and more as long as they fit the budget.
  while (m_undo.size() > kKeptSteps && m_historyBytes > kHistoryBudget) {
    m_historyBytes -= m_undo.front().bytes();
    m_undo.pop_front();
  }
}

bool Game::undo() {
  // Closing a drag first turns it into a finished step, and that step is then the one undone.
  endDrag();
  if (m_undo.empty()) return false;
  pushHistory(m_redo, snapshot());
  // Moved out before the pop, which destroys the element left in the stack.
  Snapshot s = std::move(m_undo.back());
  m_undo.pop_back();
  m_historyBytes -= s.bytes();
  restore(s);
  // Looks at the mode just restored, so only steps back into solving count. The tally is not part
  // of a snapshot, so the count survives the undo itself.
  if (m_state.mode == mdSearch || m_state.mode == mdSolved) ++m_tally.undoSteps;
  return true;
}

bool Game::redo() {
  endDrag();
  if (m_redo.empty()) return false;
  // The mirror of undo: the state being left goes onto the undo stack. The history is not trimmed
  // here, and the tally does not change.
  pushHistory(m_undo, snapshot());
  Snapshot s = std::move(m_redo.back());
  m_redo.pop_back();
  m_historyBytes -= s.bytes();
  restore(s);
  return true;
}

}  // namespace murvel

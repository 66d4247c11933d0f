// The play layer: one puzzle with every action of the main window and its undo history, for any host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "model/board.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/patterns.h"
#include "model/uniqueness.h"

namespace murvel {

// Commands of modeCommand.
enum Command : std::uint8_t { cmGrid = 0, cmDigits = 1, cmPlay = 2, cmClear = 3, cmSolved = 5 };

// The keys the board reacts to, by their virtual key codes.
enum VirtualKey : std::uint8_t {
  vkBack = 8,
  vkReturn = 13,
  vkEscape = 27,
  vkSpace = 32,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkDelete = 46,
};

enum MouseButton : std::uint8_t { mbLeft = 1, mbRight = 2, mbOther = 3 };

// Pixels per cell side on the board; the board measures kCellPixels * count + 1 each way.
inline constexpr int kCellPixels = 48;

// Where an option digit is written in its cell, and where the mouse picks it.
struct OptionPlace {
  int x, y;                      // text position from the cell's origin
  int left, top, right, bottom;  // hit rectangle
};
// Indexed by digit 1..5; element 0 unused.
extern const OptionPlace optPlace[6];

// The state of play beside the board.
struct PlayState {
  Mode mode = mdLines;
  std::uint8_t selCell = 0;     // 0 = none
  std::uint8_t marksShown = 0;  // 1 while some cell may carry a red ring
  std::uint8_t lineAction = 0;  // 0 none, 1 drawing, 2 erasing
  std::uint8_t hoverCell = 0;
  std::uint8_t hoverDigit = 0;
  std::uint8_t sizeButton = 0;  // tag of the size button last pressed, 1..4
};

// What solving took beside the time, for personal records. Counted from the moment solving begins.
struct PlayTally {
  int hints = 0;               // hints asked for and given
  int revealed = 0;            // digits revealed through the Puzzel menu
  int undoSteps = 0;           // steps taken back
  bool solutionShown = false;  // finished by showing the solution: not a solve of the player's
};

// What a host shows. The game calls these after it has changed the model; they only draw, reading the
// game's board and state. Every call has a do-nothing default so a host without a screen overrides little.
class GameView {
 public:
  virtual ~GameView() = default;
  // The two check boxes, which stay the host's: "opties" and "fouten".
  virtual bool optionsShown() const { return false; }
  virtual bool warningsShown() const { return false; }

  virtual void showMsg(const std::string&) {}
  virtual void setCaption(const std::string&) {}
  virtual void showPressed(Mode) {}  // the mode button shown pressed
  virtual void enableSizeButtons(bool) {}
  virtual void showSize() {}

  virtual void paintCell(std::uint8_t, bool /*highlight*/) {}
  virtual void paintBoard() {}
  virtual void repaintBoard() {}  // the full repaint: grid, lines, cells, selection
  virtual void placeBoard() {}    // size and place the board, repaint the window around it
  virtual void drawLines(std::uint8_t) {}
  virtual void drawRing(std::uint8_t) {}
  virtual void drawSelFrame(std::uint8_t, bool /*on*/) {}
  virtual void drawHintMarks(const HintList&) {}
  virtual void drawHoverFrame(std::uint8_t, std::uint8_t /*digit*/) {}
  // The board has just become solved, by the player or (tally.solutionShown) by showing the solution.
  virtual void puzzleSolved(const PlayTally&) {}
  // A digit typed or clicked was refused by the rules, and why ("2 kan niet in B9: A9 heeft al een 2").
  virtual void digitRefused(const std::string&) {}
  // After every hint request: why the pending hint holds, empty when none is pending.
  virtual void showExplanation(const std::string&) {}
};

// A host without a screen whose "opties" box stays as it was set: grading and solution paths.
class FixedOptionsView : public GameView {
 public:
  explicit FixedOptionsView(bool options) : m_options(options) {}
  bool optionsShown() const override { return m_options; }

 private:
  bool m_options;
};

// The mode a window opens a stored puzzle in: the stored one, except that a board said to be solved with
// empty cells opens for solving.
Mode openingMode(const Board& b, Mode stored);

// Owns the board, mode, selection, hint state, pattern table, backup levels, line drawing and the undo
// history. Hosts turn their input into these calls and draw what the view is told.
class Game : private HintView {
 public:
  explicit Game(GameView& view);

  const Board& board() const { return m_board; }
  // Direct access for tests and tools; a change made here is no undo step (use perform()).
  Board& board() { return m_board; }
  const PlayState& state() const { return m_state; }
  Mode mode() const override { return m_state.mode; }
  HintState& hints() { return m_hints; }
  const HintState& hints() const { return m_hints; }
  PatternTable& patterns() { return m_patterns; }
  // What solving the current puzzle has taken so far.
  const PlayTally& tally() const { return m_tally; }
  // The message line as last shown.
  const std::string& message() const { return m_message; }

  // Start-up: line drawing on the empty 9 x 9 board with its border.
  void start();
  // A puzzle opened, imported or generated: the board in that mode, levels dropped, a fresh history.
  void loadPuzzle(const Board& b, Mode m);
  // A puzzle pasted over this one: as loadPuzzle, but one undo step, so undo brings the old one back.
  void replacePuzzle(const Board& b, Mode m);

  // Mode control.
  void setMode(Mode m) override;
  void modeCommand(std::uint8_t code);
  // True when the command would take digits off the board: "rooster" takes them all, "cijfers" while
  // solving takes the solving ones. Hosts ask before such a command; undo brings the digits back.
  bool wouldRemoveDigits(std::uint8_t code) const;
  void showMsg(const std::string& text) override;
  void clearButton();     // "clear": drops the backup levels, then cmClear
  void resetOptions();    // "reset opts."
  void optionsToggled();  // "opties" ticked or unticked
  void dropLevels();      // opening a file drops the backup levels, even when the dialog is cancelled

  // Rules with their messages and rings.
  bool formGroups();
  bool reportErrors() override;

  // The selection and the red rings.
  void selectCell(std::uint8_t c) override;
  void deselect();
  void ringCell(std::uint8_t c);
  void ringGroup(std::uint8_t g);
  void clearMarks();

  // Board input, in board pixels.
  std::uint8_t cellAt(int x, int y) const;
  void optionAt(int x, int y, std::uint8_t& cell, std::uint8_t& digit) const;
  void mouseDown(MouseButton button, int x, int y);  // in line drawing, begins a drag (one undo step)
  void mouseMove(int x, int y);
  void mouseUp();  // ends a drag
  void editLine(int x, int y);
  void setLine(std::uint8_t c, std::uint8_t bit);
  // True when the key was consumed: Enter and Escape, and with a cell selected the arrows, Backspace,
  // Space and Delete.
  bool keyDown(std::uint8_t key);
  // An arrow key with the line modifier: with no cell selected, selects the first (in any mode); in line
  // drawing, draws the line on that side of the selected cell, or erases it when it is there. True when
  // consumed; otherwise the key is an ordinary arrow.
  bool lineKey(std::uint8_t key);
  void keyPress(char ch);
  // Strikes option d of the selected cell, as a right click on it does (the keys' way to it).
  void strikeOption(std::uint8_t d);
  void enterGiven(std::uint8_t c, std::uint8_t d);
  void enterDigit(std::uint8_t c, std::uint8_t d) override;
  void deleteDigit();

  // Board size: a press on a size button (true when the step should repeat) and one step.
  bool sizeButtonDown(std::uint8_t tag);
  void sizeStep();

  // Backup levels.
  void storeLevel();
  void reloadLevel();

  // A hint request (lamp or Enter); dropHint forgets a pending hint without carrying it out.
  void requestHint();
  void dropHint() { m_hints.hintKind = hkNone; }
  // Deep hints: the kinds beyond the five, tried when those find nothing. Off, the lamp is the five alone.
  void setDeepHints(bool on) { m_deepHints = on; }
  bool deepHints() const { return m_deepHints; }
  // Why the pending hint holds, in Dutch; empty when no hint is pending.
  std::string hintExplanation() const {
    return m_hints.hintKind == hkNone ? std::string() : m_hints.explanation;
  }
  // What the contradiction on the board is, in words; empty when there is none.
  std::string contradictionExplanation() const;

  // The Puzzel menu. checkPuzzle answers on the message line and rings cells, and is no undo step;
  // showSolution fills in every cell from the unique solution as one step; revealDigit fills in one cell:
  // the selected one, else the one the next hint would fill, else the first empty (or wrong) cell.
  void checkPuzzle();
  void showSolution();
  void revealDigit();

  // For whoever makes a puzzle, judged by its givens alone. showDifference rings the cells where two
  // solutions differ; makeUnique adds the given that narrows an open puzzle most, as one step, in digit
  // entry; markRedundant rings the givens that can go one at a time with the solution staying unique and
  // returns them with the level each leaves; removeRedundant takes away every given it can while the
  // solution stays unique and the level stays, as one step, in digit entry. Rings go with the next change.
  void showDifference();
  void makeUnique();
  Redundancy markRedundant();
  void removeRedundant();

  // True while the board shows a solution that was given away rather than found.
  bool solutionShown() const { return m_solutionShown; }

  // Undo and redo of whole steps; false when there is nothing to undo or redo.
  bool undo();
  bool redo();
  bool canUndo() const { return !m_undo.empty(); }
  bool canRedo() const { return !m_redo.empty(); }
  // Brackets several calls into one undo step; steps nest, the outermost one counts. A step that
  // changes neither the puzzle nor the mode leaves no trace.
  void beginStep();
  void endStep();
  // One arbitrary change of the board as one undo step, followed by a full repaint. The change is called
  // with the board, or with the board and the mode when it takes both; a new mode is entered with setMode.
  template <class F>
  void perform(F change) {
    beginStep();
    dropHint();
    if constexpr (std::is_invocable_v<F, Board&, Mode&>) {
      Mode m = m_state.mode;
      change(m_board, m);
      if (m != m_state.mode) setMode(m);
    } else {
      change(m_board);
    }
    endStep();
    showAll();
  }
  // Names the state of the puzzle: it changes with every step and returns to a former value when undo
  // or redo returns to that state, so a host can tell whether the puzzle differs from the one it saved.
  std::uint64_t revision() const { return m_revision; }
  // Changes with every puzzle taken in (opened, generated, pasted, or the start's empty board), even when
  // it is the same puzzle again: each is an attempt of its own.
  std::uint64_t puzzleSerial() const { return m_puzzleSerial; }
  std::size_t undoCount() const { return m_undo.size(); }
  std::size_t redoCount() const { return m_redo.size(); }
  // Bytes held by the undo and redo history.
  std::size_t historyBytes() const { return m_historyBytes; }

 private:
  // The play state at one moment, compactly: the puzzle part decides whether a step changed anything.
  struct Snapshot {
    std::vector<std::uint8_t> puzzle;  // size, mode, cells, group tables, backup levels
    std::vector<std::uint8_t> screen;  // selection, rings, hint count, solution shown
    std::string message;
    HintState hints;  // a pending hint comes back with the message that announced it
    std::uint64_t revision = 0;
    std::size_t bytes() const;
  };

  bool optionsShown() const override { return m_view.optionsShown(); }
  void paintCell(std::uint8_t c, bool highlight) override;
  void drawHintMarks(const HintList& list) override { m_view.drawHintMarks(list); }

  bool onBoard(int c) const { return c >= 1 && c <= m_board.cellCount(); }
  int boardWidth() const { return kCellPixels * m_board.hCount + 1; }
  int boardHeight() const { return kCellPixels * m_board.vCount + 1; }
  void showMode(Mode m);
  void paintBoard() { m_view.paintBoard(); }
  void showAll();
  // What loadPuzzle and replacePuzzle share: the board, its mode and its picture, no history.
  void takePuzzle(const Board& b, Mode m);
  void endDrag();
  // A board change takes the last check's message and rings away.
  void dropCheck();
  void removeOption(std::uint8_t c, std::uint8_t d);

  Snapshot snapshot() const;
  void restore(const Snapshot& s);
  void pushHistory(std::deque<Snapshot>& stack, Snapshot s);
  void trimHistory();

  GameView& m_view;
  Board m_board;
  PlayState m_state;
  HintState m_hints;
  PatternTable m_patterns;
  std::string m_message;
  PlayTally m_tally;

  std::deque<Snapshot> m_undo;
  std::deque<Snapshot> m_redo;
  std::size_t m_historyBytes = 0;
  Snapshot m_before;
  int m_stepDepth = 0;
  bool m_dragging = false;
  std::uint64_t m_revision = 0;
  std::uint64_t m_lastRevision = 0;
  std::uint64_t m_puzzleSerial = 0;
  // What the last check showed, so that the next change of the board can take it away.
  bool m_checkShown = false;
  std::string m_checkMessage;
  std::vector<std::uint8_t> m_checkRings;
  bool m_solutionShown = false;
  bool m_deepHints = true;
};

}  // namespace murvel

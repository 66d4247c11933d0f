// murvel hints: solves a puzzle file with the window's hint driver and prints every hint.
#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/patterns.h"

namespace murvel::cli {

namespace {

const char* const kKindNames[] = {"none",         "single-option",  "only-cell",
                                  "block-killer", "internal-block", "group-pattern"};

struct HintsOptions {
  bool noOptions = false;
  std::string out;
  std::string file;
};

// Runs the driver without a screen: what the window would paint is printed or ignored.
class CliView : public HintView {
 public:
  CliView(Board& b, bool options) : m_board(b), m_options(options) {}

  Mode mode() const override { return Mode(m_mode); }
  bool optionsShown() const override { return m_options; }
  void showMsg(const std::string& text) override { m_message = text; }
  void selectCell(std::uint8_t) override {}
  void paintCell(std::uint8_t, bool) override {}
  void drawHintMarks(const HintList&) override {}
  bool reportErrors() override {
    const std::uint16_t code = checkConsistency(m_board);
    if (code == 0) return true;
    const ErrorReport report = describeErrors(code);
    m_message = report.message;
    m_contradiction = true;
    m_ring = report.ringCell != 0 ? cellName(m_board, report.ringCell)
                                  : "group " + std::to_string(report.ringGroup);
    return false;
  }
  void enterDigit(std::uint8_t c, std::uint8_t d) override {
    placeDigit(m_board, c, d, csEntered);
    if (isComplete(m_board)) setMode(mdSolved);
  }
  void setMode(Mode m) override {
    m_mode = m;
    if (m == mdSolved) m_message = solvedMessage(m_hintCount ? *m_hintCount : 0);
  }

  std::uint8_t m_mode = mdLines;
  const std::uint8_t* m_hintCount = nullptr;
  std::string m_message;
  std::string m_ring;
  bool m_contradiction = false;

 private:
  Board& m_board;
  bool m_options;
};

// One line per hint: number, kind, the cells it names, then the message as the window shows it.
void printHint(std::ostream& out, const Board& b, const HintState& s, int number,
               const std::string& message) {
  out << "hint " << number << " " << kKindNames[s.hintKind < 6 ? s.hintKind : 0];
  auto marks = [&](const HintList& list) {
    for (int k = 1; k <= kHintListSize; ++k) {
      const THintMark& m = list[std::size_t(k)];
      if (m.cell == 0) continue;
      out << " " << cellName(b, m.cell);
      if (m.green) out << "+" << digitsOf(m.green);
      if (m.red) out << "-" << digitsOf(m.red);
    }
  };
  switch (s.hintKind) {
    case hkSingleOption:
      out << " " << cellName(b, s.singleHint.cell) << "=" << int(s.singleHint.digit);
      break;
    case hkOnlyCell:
      out << " " << cellName(b, s.onlyCellHint.cell) << "=" << int(s.onlyCellHint.digit);
      break;
    case hkBlockKiller:
      marks(s.killerMarks);
      break;
    case hkInternalBlock:
      marks(s.internalMarks);
      break;
    case hkGroupPattern:
      marks(s.patternMarks);
      break;
    default:
      break;
  }
  out << " | " << message << "\n";
}

// Digits, statuses and options of the cells in use: what carrying out a hint must change.
bool sameCells(const Board& a, const Board& b) {
  const int n = a.cellCount();
  return std::equal(a.cells.begin() + 1, a.cells.begin() + 1 + n, b.cells.begin() + 1,
                    [](const TCell& x, const TCell& y) {
                      return x.digit == y.digit && x.status == y.status && x.options == y.options;
                    });
}

// The first cell whose digit breaks the rules (larger than its group, or shared with a group mate or a
// touching cell), or 0. The consistency check looks at options only, and a file may claim any digits.
int ruleBreaker(const Board& b) {
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (cell.digit == 0) continue;
    if (cell.digit > listedMembers(b, cell.group)) return c;
    for (int x = 1; x <= n; ++x) {
      if (x == c || b.cells[x].digit != cell.digit) continue;
      if (b.cells[x].group == cell.group || isNeighbour(b, c, x)) return c;
    }
  }
  return 0;
}

int runHints(const HintsOptions& o) {
  Board b;
  std::uint8_t mode = 0;
  if (!openFile(o.file, b, mode)) return exUnusable;
  if (mode == mdLines) {
    std::cerr << "murvel: " << o.file << ": the groups of this puzzle are not formed yet\n";
    return exUnusable;
  }
  PatternTable table;
  loadPatterns(table, builtinPatternWords());
  HintState state;
  CliView view(b, !o.noOptions);
  view.m_hintCount = &state.hintCount;
  view.m_mode = mode;
  auto contradiction = [&] {
    std::cout << "contradiction at " << view.m_ring << " | " << view.m_message << "\n";
  };

  int exit = exStuck;
  if (mode == mdDigits && !view.reportErrors()) {
    contradiction();
    exit = exContradiction;
  } else {
    if (mode == mdDigits) view.setMode(mdSearch);
    if (mode == mdSolved) view.setMode(mdSolved);
    int found = 0;
    bool stopped = false;
    while (view.m_mode == mdSearch) {
      view.m_message.clear();
      const bool pending = state.hintKind != hkNone;
      const Board before = b;
      lampBtnClick(b, table, state, view);
      if (view.m_contradiction) break;
      // A hint that changes nothing would be found again and again: the tool must never loop.
      if (pending && sameCells(before, b)) {
        std::cout << "stopped: hint " << found << " changed nothing on the board when carried out\n";
        stopped = true;
        break;
      }
      if (state.hintKind == hkNone) {
        if (view.m_mode != mdSolved) std::cout << view.m_message << "\n";
        break;
      }
      printHint(std::cout, b, state, ++found, view.m_message);
    }
    // Success is what the board shows after the run, not what the file or the mode claims.
    const int broken = ruleBreaker(b);
    if (view.m_contradiction || (isComplete(b) && !view.reportErrors())) {
      contradiction();
      exit = exContradiction;
    } else if (broken != 0) {
      std::cout << "contradiction at " << cellName(b, broken)
                << " | its digit is too large for its group or repeats in its group or a touching cell\n";
      exit = exContradiction;
    } else if (isComplete(b)) {
      std::cout << view.m_message << "\n";
      exit = exSolved;
    } else if (view.m_mode == mdSolved && !stopped) {
      std::cout << "not solved: the file says solved, but the board has empty cells\n";
    }
  }
  printBoard(std::cout, b, view.m_mode);
  if (!o.out.empty()) {
    const std::uint8_t saved = savePuzzleTo(o.out, b, view.m_mode);
    if (saved != svSaved) {
      std::cerr << "murvel: " << o.out << ": " << saveMessage(saved) << "\n";
      return exWriteFailed;
    }
  }
  return exit;
}

}  // namespace

void addHintsCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "hints",
      "solve a puzzle file with hints\n"
      "Opens FILE as the program's open does, enters solving (consistency check first) and asks\n"
      "for hints until the board is full, no hint is found or a contradiction shows.\n"
      "Each hint prints as: hint N KIND CELLS | MESSAGE, where a cell is written as row letter and\n"
      "column number, E5=3 a digit to enter, +12 digits that make the deduction and -3 digits removed.");
  cmd->footer(
      "Exit status: 0 solved, 1 stuck, 2 contradiction, 3 the file cannot be used.\n"
      "             4 OUT cannot be written, 64 wrong usage.\n"
      "Solved means the board is complete and consistent after the run, whatever the file claimed.\n"
      "A hint that changes nothing when carried out stops the run with status 1.");
  auto o = std::make_shared<HintsOptions>();
  cmd->add_flag("--no-options", o->noOptions,
                "leave the option display off, so only the two simplest kinds are tried");
  cmd->add_option("-o", o->out, "write the final state to OUT as a puzzle file")
      ->type_name("OUT")
      ->check(nonEmpty());
  cmd->add_option("FILE", o->file, "the puzzle file, opened as the open button does")
      ->required()
      ->check(nonEmpty());
  cmd->callback([&exit, o] { exit = runHints(*o); });
}

}  // namespace murvel::cli

// murvel hints: solves a puzzle file through the window's play layer and prints every hint.
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/solution_path.h"

namespace murvel::cli {

namespace {

// Indexed by hintKind, so the order here must follow the hk constants. Both places that print a
// kind let values up to kHintKinds through and fall back to entry 0, so a new kind needs its name
// here before kHintKinds grows.
const char* const kKindNames[] = {"none",           "single-option", "only-cell",    "block-killer",
                                  "internal-block", "group-pattern", "touching-set", "trial"};

// Filled by the command-line parser and read by runHints once parsing is done. The first two flags
// are negative: runHints turns them round into optionsShown and deep.
struct HintsOptions {
  bool noOptions = false;
  bool basic = false;
  bool explain = false;
  std::string out;
  std::string file;
};

// One line per hint: number, kind, the cells it names, the message as the window shows it without the
// window's invitation to press on, then its explanation.
void printHint(std::ostream& out, const Board& b, const HintState& s, int number, const std::string& message,
               const std::string& explanation) {
  out << "hint " << number << " " << kKindNames[s.hintKind <= kHintKinds ? s.hintKind : 0];
  // Prints one mark list. Slots count from 1 and a slot with cell 0 is empty, so it is skipped
  // rather than taken as the end of the list. A cell E5 with green digits 1 and 2 and red digit 3
  // comes out as " E5+12-3".
  auto marks = [&](const HintList& list) {
    for (int k = 1; k <= kHintListSize; ++k) {
      const THintMark& m = list[std::size_t(k)];
      if (m.cell == 0) continue;
      out << " " << cellName(b, m.cell);
      if (m.green) out << "+" << digitsOf(m.green);
      if (m.red) out << "-" << digitsOf(m.red);
    }
  };
  // The two simplest kinds name one cell and the digit to enter; the others carry mark lists, each
  // in its own field of the state. Touching-set and trial share deepMarks, so only hintKind tells
  // them apart.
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
    case hkTouchingSet:
    case hkTrial:
      marks(s.deepMarks);
      break;
    default:
      break;
  }
  // The invitation is cut off before translation, so lang::message must know the shortened text.
  out << " | " << lang::message(withoutInvitation(message));
  if (!explanation.empty()) out << " | " << explanation;
  out << "\n";
}

// The first cell whose digit breaks the rules (larger than its group, or shared with a group mate or a
// touching cell), or 0. The consistency check looks at options only, and a file may claim any digits.
int ruleBreaker(const Board& b) {
  // Cells count from 1, which leaves 0 free to mean that no cell breaks a rule. Empty cells never
  // count as breaking one.
  const int n = b.cellCount();
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (cell.digit == 0) continue;
    // A group of three cells holds the digits 1 to 3, so a 4 in it is reported even when nothing
    // repeats.
    if (cell.digit > listedMembers(b, cell.group)) return c;
    // Compares with every other cell of the board. If cells 3 and 7 share a group and both hold 2,
    // the outer loop reaches 3 first and that is the cell reported.
    for (int x = 1; x <= n; ++x) {
      if (x == c || b.cells[x].digit != cell.digit) continue;
      if (b.cells[x].group == cell.group || isNeighbour(b, c, x)) return c;
    }
  }
  return 0;
}

// Computes the whole solution path first and only then prints it, so the output is a replay of
// finished steps. The exit status is decided afterwards from the final board, and the board and
// OUT follow whatever the outcome was.
int runHints(const HintsOptions& o) {
  Board opened;
  std::uint8_t mode = 0;
  if (!openFile(o.file, opened, mode)) return exUnusable;
  if (mode == mdLines) {
    std::cerr << "murvel: " << o.file << ": the groups of this puzzle are not formed yet\n";
    return exUnusable;
  }
  PathSettings settings;
  settings.optionsShown = !o.noOptions;
  settings.deep = !o.basic;
  const SolutionPath path = solutionPath(opened, Mode(mode), settings);
  // The board with all steps carried out. The checks below, the printed table and the OUT file use
  // this one, not the board as opened.
  const Board b = boardAt(path, path.steps.size());

  // What the consistency report shows and rings; the window's rings are cells or a group.
  std::string ring;
  std::string report;
  // Captures ring and report by reference and prints what they hold at the time of the call, so
  // one of the helpers below must have filled them first.
  auto contradiction = [&] { std::cout << "contradiction at " << ring << " | " << report << "\n"; };
  // A nonzero cell takes precedence; the group is named only when cell is 0.
  auto ringOf = [&](std::uint8_t cell, std::uint8_t group) {
    ring = cell != 0 ? cellName(b, cell) : "group " + std::to_string(group);
  };
  // Not a pure test: on failure it also fills ring and report, ready for contradiction().
  auto consistent = [&] {
    const std::uint16_t code = checkConsistency(b);
    if (code == 0) return true;
    const ErrorReport r = describeErrors(code);
    ringOf(r.ringCell, r.ringGroup);
    report = r.message;
    return false;
  };
  // Filled in before the branches below, because both a start that failed and a contradiction met
  // along the way print from these two strings.
  if (path.ending == PathEnd::contradiction) {
    ringOf(path.ringCell, path.ringGroup);
    report = path.endMessage;
  }

  // Stuck is the default; only a proven solution or a contradiction replaces it.
  int exit = exStuck;
  if (path.endMode == mdDigits) {
    // Solving could not begin: the givens contradict each other.
    contradiction();
    exit = exContradiction;
  } else {
    for (std::size_t k = 0; k < path.steps.size(); ++k) {
      const PathStep& step = path.steps[k];
      const int number = int(k) + 1;
      if (o.explain) {
        std::cout << number << ". " << kKindNames[step.hint.hintKind <= kHintKinds ? step.hint.hintKind : 0]
                  << ": " << step.hint.explanation << "\n";
      } else {
        printHint(std::cout, path.board, step.hint, number, step.message, step.hint.explanation);
      }
    }
    // The path ended because its last hint left the board as it was. That hint is still among the
    // steps, so its number is the step count.
    const bool stopped = path.ending == PathEnd::unchanged;
    if (stopped) {
      std::cout << "stopped: hint " << path.steps.size()
                << " changed nothing on the board when carried out\n";
    } else if (path.ending != PathEnd::contradiction && path.endMode == mdSearch) {
      // The window's "selecteer OPTIES" names its check box; here the option is --no-options.
      std::cout << (o.noOptions && path.endMessage == "selecteer OPTIES voor meer hulp"
                        ? std::string("no hint without options: leave out --no-options for more")
                        : lang::message(path.endMessage))
                << "\n";
    }
    // Success is what the board shows after the run, not what the file or the mode claims.
    const int broken = ruleBreaker(b);
    // The order matters. A contradiction from the path short-circuits the test, so consistent()
    // cannot overwrite its ring and report. The check runs only on a full board, and a rule
    // breaker is reported on its own only if neither case applies.
    if (path.ending == PathEnd::contradiction || (isComplete(b) && !consistent())) {
      contradiction();
      exit = exContradiction;
    } else if (broken != 0) {
      std::cout << "contradiction at " << cellName(b, broken)
                << " | its digit is too large for its group or repeats in its group or a touching cell\n";
      exit = exContradiction;
    } else if (isComplete(b)) {
      std::cout << lang::message(path.endMessage) << "\n";
      exit = exSolved;
    } else if (path.endMode == mdSolved && !stopped) {
      // Left out after a stopped run, which has already explained itself. The exit status stays at
      // stuck.
      std::cout << "not solved: the file says solved, but the board has empty cells\n";
    }
  }
  printBoard(std::cout, b, path.endMode);
  // Written for stuck and contradictory boards too, with the mode the path ended in. A failed
  // write replaces the status found above.
  if (!o.out.empty()) {
    if (!writeOutput(o.out, packPuzzle(b, path.endMode))) return exWriteFailed;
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
      "column number, E5=3 a digit to enter, +12 digits that make the deduction and -3 digits removed.\n"
      "Kinds: single-option, only-cell, block-killer, internal-block and group-pattern, then, when these\n"
      "find nothing, touching-set (cells that see each other and together allow only as many digits as\n"
      "they are) and trial (assume a digit, follow single options and only places to a contradiction);\n"
      "a puzzle with exactly one solution is always solved to the end. --basic keeps to the first five.\n"
      "With --explain each hint prints instead as: N. KIND: why, in words, naming cells as above.");
  cmd->footer(
      "Exit status: 0 solved, 1 stuck, 2 contradiction, 3 the file cannot be used.\n"
      "             4 OUT cannot be written, 64 wrong usage.\n"
      "Solved means the board is complete and consistent after the run, whatever the file claimed.\n"
      "A hint that changes nothing when carried out stops the run with status 1.");
  // Shared ownership, because this function returns before the arguments are parsed: the
  // callback's copy keeps alive the fields that the options below write into.
  auto o = std::make_shared<HintsOptions>();
  cmd->add_flag("--no-options", o->noOptions,
                "leave the option display off, so only the two simplest kinds are tried");
  cmd->add_flag("--basic", o->basic, "use the five basic kinds alone, as with Deep hints off in the window");
  cmd->add_flag(
      "--explain", o->explain,
      "print the solution path: N. KIND: EXPLANATION for each hint (the steps of Puzzle → Solution path)");
  addOutFile(cmd, o->out, "write the final state to OUT as a puzzle file");
  addPuzzleArgument(cmd, o->file);
  // exit is captured by reference, so the caller's variable must outlive the parse.
  cmd->callback([&exit, o] { exit = runHints(*o); });
}

}  // namespace murvel::cli

// murvel check and murvel minimize: the window's verdict on a puzzle file, its removable givens, and the
// puzzle with every given it can do without taken away.
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/grade.h"
#include "model/uniqueness.h"
#include "model/verdict.h"

namespace murvel::cli {

namespace {

// Judges a puzzle file and, when it has exactly one solution, reports on the givens it can do
// without or takes them away. Both commands open the file and call printVerdict, which prints the
// verdict and turns its kind into an exit code through exitOf; any code but exSolved ends the run
// there. After that, check lists the removable givens with the level each removal would leave,
// while minimize prints what it removed and writes the reduced puzzle to OUT.
std::string levelText(std::uint8_t level) {
  return std::to_string(level) + " " + lang::message(levelName(level));
}

// Several solutions and no solution get different codes, so a script can tell them apart; a clash
// counts as no solution. Kinds not named here, groups among them, end as exUnusable.
int exitOf(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::one:
      return exSolved;
    case VerdictKind::several:
      return exStuck;
    case VerdictKind::none:
    case VerdictKind::clash:
      return exContradiction;
    default:
      return exUnusable;
  }
}

// The verdict line, and the status that goes with it; exUnusable when lines do not form groups.
int printVerdict(const std::string& file, const Board& b, std::uint8_t mode) {
  // No bound: the command is not typing along, so it waits for the answer.
  const LiveVerdict v = liveVerdict(b, Mode(mode), 0);
  // Lines that form no groups make the file unusable rather than unsolvable, so the message goes
  // to stderr and standard output gets no verdict line.
  if (v.kind == VerdictKind::groups) {
    std::cerr << "murvel: " << file << ": " << lang::message(v.message) << "\n";
    return exUnusable;
  }
  std::cout << file << ": " << lang::message(v.message) << "\n";
  return exitOf(v.kind);
}

int runCheck(const std::string& file) {
  Board b;
  std::uint8_t mode = 0;
  if (!openFile(file, b, mode)) return exUnusable;
  const int exit = printVerdict(file, b, mode);
  // Whether a given can go is a question about a puzzle with one solution; for other verdicts the
  // report stops at the verdict line.
  if (exit != exSolved) return exit;
  const Redundancy r = redundantGivens(b);
  std::cout << "level " << levelText(r.level) << "\n";
  std::cout << "removable givens: " << r.givens.size() << "\n";
  for (const RedundantGiven& g : r.givens) {
    // Compares the level without this given to that of the whole puzzle: with r.level 3, a given
    // with g.level 4 prints "higher: 4" and the level's word, one with 3 prints "stays 3" and its
    // word.
    std::cout << "  " << cellName(b, g.cell) << " " << int(g.digit) << "  level "
              << (g.level == r.level  ? "stays " + levelText(g.level)
                  : g.level < r.level ? "lower: " + levelText(g.level)
                                      : "higher: " + levelText(g.level))
              << "\n";
  }
  return exit;
}

struct MinimizeOptions {
  bool keepLevel = false;
  std::string out;
  std::string file;
};

int runMinimize(const MinimizeOptions& o) {
  Board b;
  std::uint8_t mode = 0;
  if (!openFile(o.file, b, mode)) return exUnusable;
  // Refused before any verdict is printed, whereas check goes on to judge a file whose lines are
  // still drawn.
  if (mode == mdLines) {
    std::cerr << "murvel: " << o.file << ": the groups of this puzzle are not formed yet\n";
    return exUnusable;
  }
  const int exit = printVerdict(o.file, b, mode);
  // Without a unique solution the run ends here, before OUT is touched.
  if (exit != exSolved) return exit;
  const Minimized m = minimizeGivens(b, o.keepLevel);
  // Count and cells share one line, as in "removed givens: 2 A1 E5". The newline that ends it
  // comes with the level below, so an empty list needs no case of its own.
  std::cout << "removed givens: " << m.removed.size();
  for (std::uint8_t c : m.removed) std::cout << " " << cellName(b, c);
  std::cout << "\nlevel " << levelText(m.level) << "\n";
  // Entered digits go with the givens' check, so the puzzle is written as handed out.
  const std::uint8_t outMode = mode == mdDigits ? mdDigits : mdSearch;
  // The report has been printed by now, so after a failed write it is the exit code that tells a
  // script OUT was not written.
  if (!writeOutput(o.out, packPuzzle(m.board, outMode))) return exWriteFailed;
  return exSolved;
}

// Appended to the help of both commands, so the text before it has to end in a newline. The
// std::string around that text is needed because + does not join two C strings.
const char* const kVerdictHelp =
    "The verdict is the one the window's status bar gives while a puzzle is entered: why the lines\n"
    "do not form groups (a file whose lines are still drawn is judged on the groups they form), a\n"
    "given that breaks the rules by itself, \"no solution\", \"more than one solution\", or\n"
    "\"exactly one solution · level N (WORD)\". Entered digits play no part.";

}  // namespace

void addCheckCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "check",
      std::string("judge a puzzle file: solutions, level and removable givens\n"
                  "Prints FILE: VERDICT. With exactly one solution it goes on with the level and the givens\n"
                  "that can go one at a time with the solution staying unique, each as CELL DIGIT and what\n"
                  "the level would be without it (stays, lower or higher).\n") +
          kVerdictHelp);
  cmd->footer(
      "Exit status: 0 exactly one solution, 1 more than one, 2 none (or a given breaks the rules),\n"
      "             3 the file cannot be used (also lines that form no groups), 64 wrong usage.");
  auto file = std::make_shared<std::string>();
  addPuzzleArgument(cmd, *file);
  cmd->callback([&exit, file] { exit = runCheck(*file); });
}

void addMinimizeCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "minimize",
      std::string("take away every given a puzzle file can do without\n"
                  "Prints FILE: VERDICT as check does. With exactly one solution, givens are taken away in\n"
                  "reading order while the solution stays unique (with --keep-level, while the level also\n"
                  "stays what it was) until none more can go; prints the cells of the givens removed and\n"
                  "the level, and writes the puzzle to OUT (entered digits left out).\n") +
          kVerdictHelp);
  cmd->footer(
      "Exit status: 0 OUT written, 1 more than one solution, 2 none (or a given breaks the rules),\n"
      "             3 the file cannot be used (also while its lines are still drawn),\n"
      "             4 OUT cannot be written, 64 wrong usage.");
  // The callback's copy of the pointer keeps the options alive: parsing fills them after this
  // function has returned.
  auto o = std::make_shared<MinimizeOptions>();
  cmd->add_flag("--keep-level", o->keepLevel, "keep the level of the puzzle as it is");
  addOutFile(cmd, o->out, "the puzzle file to write (the report goes to standard output)")->required();
  addPuzzleArgument(cmd, o->file);
  cmd->callback([&exit, o] { exit = runMinimize(*o); });
}

}  // namespace murvel::cli

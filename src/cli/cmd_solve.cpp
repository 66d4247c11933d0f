// murvel solve: the exact solver on a puzzle file: its solution, whether it is the only one, and the effort.
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/puzzle_check.h"
#include "model/solver.h"

namespace murvel::cli {

namespace {

// The default limit of 2 is the smallest that can tell a single solution from several.
struct SolveOptions {
  int limit = 2;
  bool entered = false;
  std::string out;
  std::string file;
};

// The puzzle with a solution filled in: givens (and bound entered digits) kept, every other cell entered.
Board solvedBoard(const Board& b, const Solution& s) {
  // Works on a copy, so the same opened board can be filled with the first solution and again with
  // the second.
  Board solved = b;
  for (int c = 1; c <= b.cellCount(); ++c) {
    TCell& cell = solved.cells[c];
    // Only a given that agrees with the solution keeps its status. All other cells, those with
    // entered digits included, are written anew as entered and lose their mark.
    if (cell.status == csGiven && cell.digit == s[c]) continue;
    cell.digit = s[c];
    cell.status = csEntered;
    cell.mark = 0;
  }
  // Comes after the loop, so that the options are set up from the filled board and not from the
  // open puzzle.
  initOptions(solved);
  return solved;
}

int runSolve(const SolveOptions& o) {
  Board b;
  std::uint8_t mode = 0;
  if (!openFile(o.file, b, mode)) return exUnusable;
  if (mode == mdLines) {
    // What the window's check says: why the lines do not form groups, or that they are not formed yet.
    std::cerr << "murvel: " << o.file << ": " << lang::message(checkPuzzle(b, mdLines).message) << "\n";
    return exUnusable;
  }
  SolveSettings settings;
  settings.limit = o.limit;
  settings.withEntered = o.entered;
  const SolveResult r = solve(b, settings);
  // A second guard behind the mode test: the mode may claim formed groups while the solver finds
  // the board unusable.
  if (r.verdict == Verdict::unusable) {
    std::cerr << "murvel: " << o.file << ": " << lang::message(kGroupsNotFormed) << "\n";
    return exUnusable;
  }
  std::cout << "size " << int(b.hCount) << " x " << int(b.vCount) << "\n";
  // r.first is read only when at least one solution was found, and r.second only from two on. A
  // higher limit raises the count but not the number of boards printed: five solutions found still
  // show two.
  if (r.count >= 1) {
    std::cout << "solution 1:\n";
    printDigits(std::cout, solvedBoard(b, r.first));
  }
  if (r.count >= 2) {
    std::cout << "solution 2:\n";
    printDigits(std::cout, solvedBoard(b, r.second));
    std::cout << "differing cells:";
    for (std::uint8_t c : differingCells(b, r.first, r.second)) std::cout << " " << cellName(b, c);
    std::cout << "\n";
  }
  std::cout << "solutions found: " << r.count << " (limit " << o.limit << ")\n";
  std::cout << "search nodes: " << r.nodes << "\n";
  // The shared exit codes take on another sense here: stuck stands for more than one solution,
  // contradiction for none.
  const int exit = r.count == 0 ? exContradiction : r.count >= 2 ? exStuck : exSolved;
  // With one solution found, the verdict decides the text. Under --limit 1 the search stops at the
  // first, so the count is 1 without proof that it is the only one, and the last message says that
  // no second was sought.
  std::cout << lang::message(r.count == 0                ? kNoSolution
                             : r.count >= 2              ? kSeveralSolutions
                             : r.verdict == Verdict::one ? kOneSolution
                                                         : "een oplossing; niet gezocht naar een tweede")
            << "\n";
  // Without a solution nothing is written and the status stays at contradiction. With several, the
  // first is written and the status still says so, unless the write fails.
  if (!o.out.empty() && r.count >= 1) {
    if (!writeOutput(o.out, packPuzzle(solvedBoard(b, r.first), mdSolved))) return exWriteFailed;
  }
  return exit;
}

}  // namespace

void addSolveCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "solve",
      "solve a puzzle file exactly\n"
      "Opens FILE as the program's open does and searches its solutions by the rules alone, up to the\n"
      "limit: prints the first solution (and for more than one a second and the cells where they\n"
      "differ), the number found and the search nodes. Givens bind; entered digits only with --entered.");
  cmd->footer(
      "Exit status: 0 exactly one solution, 1 more than one, 2 none, 3 the file cannot be used\n"
      "             (also while its lines are still drawn), 4 OUT cannot be written, 64 wrong usage.\n"
      "With --limit 1 the first solution found gives 0 without a look for a second.");
  // Held by the callback as well, because runSolve reads the options only after parsing has filled
  // them.
  auto o = std::make_shared<SolveOptions>();
  // The range is enforced while parsing, so a limit of 0 from the command line never reaches the
  // solver.
  cmd->add_option("--limit", o->limit, "stop after N solutions (default 2)")
      ->check(wholeNumber(1, 1000000))
      ->type_name("N");
  cmd->add_flag("--entered", o->entered, "let the entered digits bind like givens");
  addOutFile(cmd, o->out, "write the first solution to OUT as a puzzle file (solved, givens kept)");
  addPuzzleArgument(cmd, o->file);
  cmd->callback([&exit, o] { exit = runSolve(*o); });
}

}  // namespace murvel::cli

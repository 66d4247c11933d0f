// murvel rate: the difficulty grade of puzzle files, by the program's own hints and the exact solver.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "lang/lang.h"
#include "model/grade.h"
#include "model/hint_driver.h"

namespace murvel::cli {

namespace {

// "FILE: level 2 gemiddeld, hints 34, kinds 21 11 2 0 0 0 0"; a puzzle without one solution says why.
std::string rateLine(const std::string& file, const Grade& g) {
  std::string line = file + ": level " + std::to_string(g.level) + " " + lang::message(levelName(g.level));
  // An invalid puzzle ends the line here, without hint counts. Zero solutions and several share
  // the same level and are told apart by g.solutions.
  if (g.level == glInvalid) return line + (g.solutions == 0 ? ", no solution" : ", more than one solution");
  line += ", hints " + std::to_string(g.hints) + ", kinds";
  // g.kinds is indexed by hint kind, so the loop starts at 1 and passes over entry 0.
  for (int kind = 1; kind <= kHintKinds; ++kind) line += " " + std::to_string(g.kinds[std::size_t(kind)]);
  return line;
}

// A file that cannot be used sets the status and the loop goes on. Nothing sets it back, so one
// bad file among ten gives exUnusable while the other nine still get their lines. A puzzle graded
// invalid counts as graded and leaves the status alone.
int runRate(const std::vector<std::string>& files) {
  int exit = exSolved;
  for (const std::string& file : files) {
    Board b;
    std::uint8_t mode = 0;
    if (!openFile(file, b, mode)) {
      exit = exUnusable;
      continue;
    }
    if (mode == mdLines) {
      std::cerr << "murvel: " << file << ": the groups of this puzzle are not formed yet\n";
      exit = exUnusable;
      continue;
    }
    // endl flushes after each file, so a grade is visible before the next, possibly slow, puzzle
    // starts, and keeps its place among the messages on standard error.
    std::cout << rateLine(file, gradePuzzle(b)) << std::endl;
  }
  return exit;
}

}  // namespace

void addRateCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "rate",
      "grade the difficulty of puzzle files\n"
      "Solves the givens of each FILE with the program's own hints, options shown, as pressing the lamp\n"
      "would, and prints one line per file: FILE: level N WORD, hints H, kinds K1 K2 K3 K4 K5 K6 K7.\n"
      "  level 1 easy           single-option and only-cell hints (kinds 1, 2) suffice\n"
      "  level 2 medium         a block-killer or internal-block hint (kind 3 or 4) is needed\n"
      "  level 3 hard           a group-pattern hint (kind 5) is needed\n"
      "  level 4 very hard      a touching-set hint (kind 6) is needed\n"
      "  level 5 trial          a trial (kind 7) is needed; every puzzle with one solution is solved\n"
      "  level 0 invalid        no solution or more than one (the exact solver decides)\n"
      "Entered digits and options removed by hand play no part: the puzzle is graded as handed out.");
  cmd->footer(
      "Exit status: 0 every file graded, 3 a file cannot be used (the others are still graded),\n"
      "             64 wrong usage.");
  // Shared with the callback, since the parser fills the list after this function has returned.
  auto files = std::make_shared<std::vector<std::string>>();
  // Binding to a vector lets the option take several files, and they are graded in the order
  // given.
  cmd->add_option("FILE", *files,
                  "puzzles: records, texts, pictures or codes, whatever their names; - for standard input")
      ->required()
      ->check(nonEmpty());
  cmd->callback([&exit, files] { exit = runRate(*files); });
}

}  // namespace murvel::cli

// murvel show: prints a puzzle file as tables of digits, groups and options.
#include <iostream>
#include <memory>

#include "cli/cli.h"

namespace murvel::cli {

void addShowCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "show",
      "print a puzzle file\n"
      "Prints size, mode and the board: digits with their status, group numbers and options.");
  cmd->footer("Exit status: 0 printed, 3 the file cannot be used, 64 wrong usage.");
  auto file = std::make_shared<std::string>();
  addPuzzleArgument(cmd, *file);
  cmd->callback([&exit, file] {
    Board b;
    std::uint8_t mode = 0;
    if (!openFile(*file, b, mode)) {
      exit = exUnusable;
      return;
    }
    printBoard(std::cout, b, mode);
    exit = exSolved;
  });
}

}  // namespace murvel::cli

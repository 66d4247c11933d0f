// murvel code: the puzzle code of each puzzle named, one a line, to read out, type or paste.
#include <iostream>
#include <memory>
#include <vector>

#include "cli/cli.h"
#include "files/puzzle_code.h"
#include "lang/lang.h"

namespace murvel::cli {

// Prints one puzzle code per usable file, in the order named. The callback opens each file, turns
// its board into a code and writes that to standard output, while errors go to stderr, so the
// output can be piped on as a plain list of codes.
void addCodeCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "code",
      "print the puzzle code of a puzzle\n"
      "Prints the code of each FILE on a line of its own: MV1- and groups of five letters and digits\n"
      "that hold the size, the groups and the given digits, and nothing else (entered digits are left\n"
      "out). The same puzzle always gives the same code. Every command that reads a FILE also takes a\n"
      "code in its place, and the window opens one from Bestand > Code invoeren..., Plakken or Openen.\n"
      "The code's alphabet leaves out I, L, O and U; case, dashes and spaces do not matter, and its last\n"
      "four characters find a typo and say where it is (\"code klopt niet: teken 17\").");
  cmd->footer("Exit status: 0 printed, 3 a file cannot be used or has no groups yet, 64 wrong usage.");
  auto files = std::make_shared<std::vector<std::string>>();
  cmd->add_option("FILE", *files,
                  "puzzle files (a record, a text, a picture or a code), - for standard input")
      ->required()
      ->check(nonEmpty());
  cmd->callback([&exit, files] {
    // Starts as success and is lowered by any failing file; a later good file does not set it
    // back. Of three files with a bad second one, two codes are printed and the status is 3.
    exit = exSolved;
    for (const std::string& file : *files) {
      Board b;
      std::uint8_t mode = 0;
      if (!openFile(file, b, mode)) {
        exit = exUnusable;
        continue;
      }
      // Line mode means the groups are not formed yet, so puzzleCode is not asked and the empty
      // string leads to the message below.
      const std::string code = mode == mdLines ? std::string() : puzzleCode(b);
      if (code.empty()) {
        std::cerr << "murvel: " << file << ": " << lang::message("geen code: eerst de groepen vormen")
                  << "\n";
        exit = exUnusable;
        continue;
      }
      std::cout << code << "\n";
    }
  });
}

}  // namespace murvel::cli

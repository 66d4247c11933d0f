// murvel import: a puzzle written as text becomes a puzzle file.
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "cli/transfer.h"

namespace murvel::cli {

void addImportCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "import",
      "turn a puzzle written as text into a puzzle file\n"
      "Reads TEXTFILE in the text format (see the README) and saves it as a puzzle file in the mode the\n"
      "text names (digits mode when it names none). A text that cannot be used is refused whole, with\n"
      "the line and column of the first fault.");
  cmd->footer("Exit status: 0 saved, 3 the text cannot be used, 4 OUT cannot be written, 64 wrong usage.");
  auto o = std::make_shared<ImportOptions>();
  cmd->add_option(
         "-o", o->out,
         "the puzzle file to write, - for standard output; default TEXTFILE with the extension .murv")
      ->type_name("OUT.murv")
      ->check(nonEmpty());
  cmd->add_option("TEXTFILE", o->file, "the text; - reads standard input (then -o is needed)")
      ->required()
      ->check(nonEmpty());
  cmd->callback([&exit, o] { exit = runImport(*o, std::cerr); });
}

}  // namespace murvel::cli

// murvel import: a puzzle written as text, or pictured, becomes a puzzle file.
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "cli/transfer.h"

namespace murvel::cli {

// Binds the import command's arguments to an ImportOptions and hands them to runImport, whose
// result becomes the exit code. Telling text from picture is not decided here, so no option asks
// for the kind of input.
void addImportCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "import",
      "turn a puzzle written as text, or a picture of one, into a puzzle file\n"
      "Reads FILE in the text format (see the README) and saves it as a puzzle file in the mode the\n"
      "text names (digits mode when it names none). A text that cannot be used is refused whole, with\n"
      "the line and column of the first fault.\n"
      "A PNG or JPEG picture (a screenshot, a scan or a photo of a printed puzzle; told by its content,\n"
      "not its name) is read for its grid, group borders and givens, and saved in digits mode. Where the\n"
      "picture leaves a doubt, the reading with exactly one solution is taken.");
  cmd->footer("Exit status: 0 saved, 3 the text or picture cannot be used, 4 OUT cannot be written, 64 wrong usage.");
  // Held by the callback too, so the bound fields outlive this function.
  auto o = std::make_shared<ImportOptions>();
  // Each check sees only its own argument, so the rule that - as FILE needs -o, which spans two
  // options, is not expressed by them.
  cmd->add_option(
         "-o", o->out,
         "the puzzle file to write, - for standard output; default FILE with the extension .murv")
      ->type_name("OUT.murv")
      ->check(nonEmpty());
  cmd->add_flag("--verbose", o->verbose,
                "of a picture: print the size, groups, digits and the cells that stayed uncertain");
  cmd->add_option("FILE", o->file, "the text or picture; - reads standard input (then -o is needed)")
      ->required()
      ->check(nonEmpty());
  // exit is captured by reference, so the caller's variable must live until parsing has finished.
  cmd->callback([&exit, o] { exit = runImport(*o, std::cerr); });
}

}  // namespace murvel::cli

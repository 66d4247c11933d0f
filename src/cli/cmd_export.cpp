// murvel export: a puzzle file as text, or as a picture of its board (PNG as on screen, PDF on A4).
#include <iostream>
#include <memory>

#include "cli/cli.h"
#include "cli/transfer.h"

namespace murvel::cli {

// Registers the export options and leaves the work to runExport, whose result becomes the exit
// code.
void addExportCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "export",
      "write a puzzle file as text or as a picture\n"
      "Reads FILE (a record, a text, a picture or a code) and writes it as text (size and mode, group\n"
      "labels, digits), as a PNG of the board as the window draws it, labels included, or as a PDF with the "
      "board alone\n"
      "on an A4 page. Without --format the format follows OUT's extension (.png, .pdf), else text.");
  cmd->footer("Exit status: 0 written, 3 the file cannot be used, 4 OUT cannot be written, 64 wrong usage.");
  // Held by the callback as well, since parsing writes into these fields after this function has
  // returned.
  auto o = std::make_shared<ExportOptions>();
  cmd->add_option("--format", o->format, "text, png or pdf")
      ->type_name("FORMAT")
      ->check(CLI::IsMember({"text", "png", "pdf"}));
  cmd->add_option("--scale", o->scale, "of a PNG: 1, or 2 for every pixel drawn as 2 x 2 (default 1)")
      ->type_name("N")
      ->check(CLI::IsMember({1, 2}));
  cmd->add_flag("--options", o->options, "show the options of empty cells in a picture");
  // Registered directly and not through addOutFile, because here standard output is a valid place
  // to write and even the default.
  cmd->add_option("-o", o->out, "where to write; - (the default) is standard output")
      ->type_name("OUT")
      ->check(nonEmpty());
  addPuzzleArgument(cmd, o->file);
  // runExport is given std::cerr as its stream, so what it writes there stays apart from an export
  // sent to standard output.
  cmd->callback([&exit, o] { exit = runExport(*o, std::cerr); });
}

}  // namespace murvel::cli

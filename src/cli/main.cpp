// murvel: the command-line companion that runs the program's rules and hints on puzzle files.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/extra.h"
#include "lang/lang.h"

namespace murvel::cli {
namespace {

// Help in the tool's own style: a "usage:" line that spells out every option, then the description, whose
// first line is also the command's summary in the list of commands, then CLI11's lists and the footer.
class Formatter : public CLI::Formatter {
 public:
  Formatter() {
    label("REQUIRED", "");
    label("TEXT", "");
  }

  std::string make_usage(const CLI::App* app, std::string name) const override {
    std::string out = "usage: " + name;
    for (const CLI::Option* o : app->get_options({})) {
      if (o == app->get_help_ptr() || o->get_positional()) continue;
      out += " [" + o->get_name();
      if (!o->get_type_name().empty()) out += " " + o->get_type_name();
      out += "]";
    }
    for (const CLI::Option* o : app->get_options({})) {
      if (!o->get_positional()) continue;
      out += " " + std::string(o->get_required() ? "" : "[") + o->get_name() +
             (o->get_items_expected_max() > 1 ? "..." : "") + (o->get_required() ? "" : "]");
    }
    if (!app->get_subcommands({}).empty()) out += " COMMAND [ARGS]";
    return out + "\n";
  }

  std::string make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const override {
    if (mode == CLI::AppFormatMode::Sub) return CLI::Formatter::make_help(app, name, mode);
    std::string out = make_usage(app, name) + make_description(app) + make_positionals(app) +
                      make_groups(app, mode) + make_subcommands(app, mode);
    const std::string footer = make_footer(app);
    return footer.empty() ? out : out + "\n" + footer;
  }

  // A command's own help leaves out the summary line: the text below it says it in full.
  std::string make_description(const CLI::App* app) const override {
    const std::string& text = app->get_description();
    const std::size_t cut = app->get_parent() ? text.find('\n') : std::string::npos;
    return cut == std::string::npos ? CLI::Formatter::make_description(app) : text.substr(cut + 1) + "\n";
  }

  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    const std::string& text = sub->get_description();
    CLI::detail::format_help(out, sub->get_name(), text.substr(0, text.find('\n')), column_width_);
    return out.str();
  }
};

// The command words as typed: "murvel hints".
std::string commandPath(const CLI::App* app) {
  std::string path = app->get_name();
  for (const CLI::App* p = app->get_parent(); p; p = p->get_parent()) path = p->get_name() + " " + path;
  return path;
}

// The innermost subcommand named on the command line, or the app itself.
const CLI::App* chosenCommand(const CLI::App& app) {
  const CLI::App* at = &app;
  while (!at->get_subcommands().empty()) at = at->get_subcommands().front();
  return at;
}

int run(int argc, char** argv) {
  CLI::App app("Runs the rules and hints of murvelmate on puzzle files.", "murvel");
  app.formatter(std::make_shared<Formatter>());
  app.require_subcommand(1);
  app.footer("murvel COMMAND --help explains one command.");
  int exit = exSolved;
  addPatternsCommand(app, exit);
  addShowCommand(app, exit);
  addHintsCommand(app, exit);
  addSolveCommand(app, exit);
  addRateCommand(app, exit);
  addGenerateCommand(app, exit);
  addExportCommand(app, exit);
  addImportCommand(app, exit);
  addDailyCommand(app, exit);
  addCodeCommand(app, exit);
  addExtraCommands(app, exit);

  std::vector<std::string> args(argv + 1, argv + argc);
  // "murvel help [COMMAND]" is "murvel [COMMAND] --help".
  if (!args.empty() && args.front() == "help") {
    args.erase(args.begin());
    args.resize(std::min<std::size_t>(args.size(), 1));
    args.push_back("--help");
  }
  if (!args.empty() && !args.front().starts_with("-")) {
    bool known = false;
    for (const CLI::App* sub : app.get_subcommands({})) known = known || sub->check_name(args.front());
    if (!known) {
      std::cerr << "murvel: unknown command '" << args.front() << "'\n";
      std::cerr << Formatter().make_usage(&app, "murvel");
      return exUsage;
    }
  }
  std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
  try {
    app.parse(args);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    const CLI::App* failed = chosenCommand(app);
    std::cerr << "murvel: " << e.what() << "\n";
    std::cerr << Formatter().make_usage(failed, commandPath(failed));
    std::cerr << commandPath(failed) << " --help explains more.\n";
    return exUsage;
  }
  return exit;
}

}  // namespace
}  // namespace murvel::cli

int main(int argc, char** argv) {
  using namespace murvel::cli;
  // A closed standard stream's number would go to the next file opened, and what is written to the stream
  // into that file. Read-only, the stand-in still fails every write, so lost output is reported.
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
      ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
  }
  // Past a file size limit a write fails and the old file stays, rather than the run being killed.
  ::signal(SIGXFSZ, SIG_IGN);
  // Messages in the desktop's language; help texts, exit codes and file formats stay as they are.
  murvel::lang::setLanguage(murvel::lang::languageFromEnvironment());
  const int exit = run(argc, argv);
  // A report that never reached its reader is no success: a full disk, a closed pipe end.
  if (!finishStandardOutput() && exit != exWriteFailed) {
    std::cerr << "murvel: " << murvel::lang::message("standaarduitvoer: schrijffout") << "\n";
    return exWriteFailed;
  }
  return exit;
}

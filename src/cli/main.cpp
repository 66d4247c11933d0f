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
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/extra.h"
#include "lang/lang.h"

namespace murvel::cli {
namespace {

// Help in the tool's own style: a "usage:" line that spells out every option, then the description, whose
// first line is also the command's summary in the list of commands, then CLI11's lists and the footer.
// Every text is put into the language in use here, so the commands can keep writing theirs in English.
class Formatter : public CLI::Formatter {
 public:
  Formatter() {
    label("REQUIRED", "");
    label("TEXT", "");
    label("Positionals", lang::fromEnglish("Positionals"));
    for (const char* name : {"FILE", "OUT", "OUT.murv", "DIR", "CxR", "YYYY-MM-DD", "FORMAT"})
      label(name, lang::fromEnglish(name));
  }

  std::string make_option_name(const CLI::Option* o, bool positional) const override {
    return positional ? lang::fromEnglish(o->get_name()) : CLI::Formatter::make_option_name(o, positional);
  }

  std::string make_option_desc(const CLI::Option* o) const override {
    return lang::fromEnglish(o->get_description());
  }

  std::string make_footer(const CLI::App* app) const override {
    const std::string footer = app->get_footer();
    return footer.empty() ? footer : lang::fromEnglish(footer) + "\n";
  }

  std::string make_usage(const CLI::App* app, std::string name) const override {
    std::string out = lang::fromEnglish("usage: ") + name;
    for (const CLI::Option* o : app->get_options({})) {
      if (o == app->get_help_ptr() || o->get_positional()) continue;
      // A required option stands without brackets, as FILE does.
      out += o->get_required() ? " " : " [";
      out += o->get_name();
      if (!o->get_type_name().empty()) out += " " + lang::fromEnglish(o->get_type_name());
      if (!o->get_required()) out += "]";
    }
    for (const CLI::Option* o : app->get_options({})) {
      if (!o->get_positional()) continue;
      out += " " + std::string(o->get_required() ? "" : "[") + lang::fromEnglish(o->get_name()) +
             (o->get_items_expected_max() > 1 ? "..." : "") + (o->get_required() ? "" : "]");
    }
    if (!app->get_subcommands({}).empty()) out += " " + lang::fromEnglish("COMMAND") + " [ARGS]";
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
    const std::string text = lang::fromEnglish(app->get_description());
    const std::size_t cut = app->get_parent() ? text.find('\n') : std::string::npos;
    if (cut == std::string::npos) return text.empty() ? text : text + "\n";
    return text.substr(cut + 1) + "\n";
  }

  std::string make_subcommand(const CLI::App* sub) const override {
    std::stringstream out;
    const std::string text = lang::fromEnglish(sub->get_description());
    CLI::detail::format_help(out, sub->get_name(), text.substr(0, text.find('\n')), column_width_);
    return out.str();
  }
};

// murvel's messages on standard error, which the commands write in English, put into the language in use
// a whole line at a time; a line that is not "murvel: " and a message, or is in the language already,
// passes as it is. Only whole lines go on: std::cerr flushes after every <<.
class MessageLines : public std::streambuf {
 public:
  explicit MessageLines(std::streambuf* to) : m_to(to) {}
  ~MessageLines() override { finish(); }
  void finish() {
    if (!m_line.empty()) writeLine();
    m_to->pubsync();
  }

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return 0;
    m_line += char(c);
    if (c == '\n' && !writeLine()) return traits_type::eof();
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    for (std::streamsize i = 0; i < n; ++i) {
      if (overflow(traits_type::to_int_type(text[i])) == traits_type::eof()) return i;
    }
    return n;
  }
  int sync() override { return m_to->pubsync(); }

 private:
  bool writeLine() {
    std::string line = std::exchange(m_line, std::string());
    static const std::string prefix = "murvel: ";
    if (line.starts_with(prefix)) {
      const bool ends = line.ends_with('\n');
      const std::string body = line.substr(prefix.size(), line.size() - prefix.size() - (ends ? 1 : 0));
      line = prefix + lang::fromEnglish(body) + (ends ? "\n" : "");
    }
    return m_to->sputn(line.data(), std::streamsize(line.size())) == std::streamsize(line.size());
  }

  std::streambuf* m_to;
  std::string m_line;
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

// Edits (insert, delete, change one character) from a to b.
std::size_t editDistance(const std::string& a, const std::string& b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = up;
    }
  }
  return row[b.size()];
}

// The one name a slip of two characters or less away from what was typed, for "bedoelt u ...?".
std::string nearest(const std::string& typed, const std::vector<std::string>& names) {
  std::string best;
  std::size_t bestDistance = 3;
  for (const std::string& name : names) {
    const std::size_t d = editDistance(typed, name);
    if (d < bestDistance) {
      bestDistance = d;
      best = name;
    }
  }
  return best;
}

void suggest(const std::string& typed, const std::vector<std::string>& names) {
  const std::string near = nearest(typed, names);
  if (!near.empty()) std::cerr << "murvel: " << lang::message("bedoelt u " + near + "?") << "\n";
}

std::vector<std::string> optionNames(const CLI::App* app) {
  std::vector<std::string> names;
  for (const CLI::Option* o : app->get_options({})) {
    for (const std::string& n : o->get_lnames()) names.push_back("--" + n);
    for (const std::string& n : o->get_snames()) names.push_back("-" + n);
  }
  return names;
}

int run(int argc, char** argv) {
  CLI::App app("Runs the rules and hints of murvelmate on puzzle files.", "murvel");
  app.formatter(std::make_shared<Formatter>());
  app.require_subcommand(1);
  app.footer("murvel COMMAND --help explains one command.");
  app.set_version_flag("--version", "murvel " MURVEL_VERSION, "the version, then nothing else");
  int exit = exSolved;
  // In the order --help lists them.
  static const struct {
    const char* name;
    void (*add)(CLI::App&, int&);
  } commands[] = {
      {"patterns", addPatternsCommand}, {"show", addShowCommand},         {"hints", addHintsCommand},
      {"solve", addSolveCommand},       {"rate", addRateCommand},         {"check", addCheckCommand},
      {"minimize", addMinimizeCommand}, {"generate", addGenerateCommand}, {"export", addExportCommand},
      {"import", addImportCommand},     {"daily", addDailyCommand},       {"code", addCodeCommand},
      {"booklet", addBookletCommand},
  };

  std::vector<std::string> args(argv + 1, argv + argc);
  // "murvel help [COMMAND]" is "murvel [COMMAND] --help".
  if (!args.empty() && args.front() == "help") {
    args.erase(args.begin());
    args.resize(std::min<std::size_t>(args.size(), 1));
    args.push_back("--help");
  }
  // A command named first is the only one set up: building every command's options is most of a short
  // run's own time. Anything else (help, a slip, an option, a command of murvel-extra) sets up them all.
  bool one = false;
  for (const auto& c : commands) {
    if (args.empty() || args.front() != c.name) continue;
    c.add(app, exit);
    one = true;
  }
  if (!one) {
    for (const auto& c : commands) c.add(app, exit);
    addExtraCommands(app, exit);
  }
  // The lists' headings in the language in use.
  const std::string options = lang::fromEnglish("Options");
  for (CLI::Option* o : app.get_options({})) o->group(options);
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group(lang::fromEnglish("Subcommands"));
    for (CLI::Option* o : sub->get_options({})) o->group(options);
  }
  if (!args.empty() && !args.front().starts_with("-")) {
    bool known = false;
    std::vector<std::string> commands;
    for (const CLI::App* sub : app.get_subcommands({})) {
      known = known || sub->check_name(args.front());
      commands.push_back(sub->get_name());
    }
    if (!known) {
      std::cerr << lang::fromEnglish("murvel: unknown command '" + args.front() + "'") << "\n";
      suggest(args.front(), commands);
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
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    const CLI::App* failed = chosenCommand(app);
    std::cerr << "murvel: " << lang::fromEnglish(e.what()) << "\n";
    for (const std::string& extra : failed->remaining())
      if (extra.starts_with("-")) suggest(extra.substr(0, extra.find('=')), optionNames(failed));
    std::cerr << Formatter().make_usage(failed, commandPath(failed));
    std::cerr << lang::fromEnglish(commandPath(failed) + " --help explains more.") << "\n";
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
  // A reader that has gone makes the next write fail, which is reported (exit 4), not a silent death.
  ::signal(SIGPIPE, SIG_IGN);
  // Messages in the desktop's language; help texts, exit codes and file formats stay as they are.
  murvel::lang::setLanguage(murvel::lang::languageFromEnvironment());
  MessageLines messages(std::cerr.rdbuf());
  std::streambuf* const errors = std::cerr.rdbuf(&messages);
  const int exit = run(argc, argv);
  // A report that never reached its reader is no success: a full disk, a closed pipe end.
  if (!finishStandardOutput()) {
    if (!standardOutputReported())
      std::cerr << "murvel: " << murvel::lang::message("standaarduitvoer: schrijffout") << "\n";
    messages.finish();
    std::cerr.rdbuf(errors);
    return exWriteFailed;
  }
  messages.finish();
  std::cerr.rdbuf(errors);
  return exit;
}

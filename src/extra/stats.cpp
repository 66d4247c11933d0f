// murvel stats (run as murvel-extra stats): the figures of the personal records, as the statistics window
// shows them.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "lang/lang.h"
#include "model/grade.h"
#include "model/play_clock.h"
#include "records/records.h"

namespace {

// murvel's exit codes.
constexpr int kDone = 0;
constexpr int kUnusable = 3;
constexpr int kUsage = 64;

// Qt's own remarks (a missing runtime folder and the like) are not the tool's to print.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  // Anything below fatal is dropped without a trace. A fatal message still reaches stderr, and
  // abort then ends the process by a signal instead of one of the exit codes above.
  if (type == QtFatalMsg) {
    std::fputs(qPrintable(text), stderr);
    std::abort();
  }
}

// Reads all records first, asks the store whether that worked, and only then works out and prints
// the figures. An empty name stands for the default database. Gives 0 when printed, 3 when the
// records could not be read and 4 when standard output failed.
int printStats(const std::string& file) {
  // Qt SQL finds its SQLite driver through the application object.
  qInstallMessageHandler(quiet);
  // Qt keeps a reference to the count and the pointer to the arguments for as long as the
  // application lives, so these are static and writable instead of temporaries.
  static int appArgc = 1;
  static char name[] = "murvel";
  static char* appArgv[] = {name, nullptr};
  QCoreApplication app(appArgc, appArgv);

  // The name comes from the command line in the locale's encoding, hence fromLocal8Bit.
  const QString path =
      file.empty() ? murvel::RecordStore::defaultPath() : QString::fromLocal8Bit(file.c_str());
  // Only read: no database is made, moved or changed, and a missing one has no records.
  murvel::SqlRecordStore store(path, 3000, murvel::RecordStore::Access::read);
  const std::vector<murvel::SolveRecord> all = store.all();
  // Checked before any figure is printed: a store that did not open must end in a message and
  // status 3, not look like a player with nothing solved.
  if (!store.opened()) {
    // The records' messages are Qt texts in Dutch; this tool installs no translator.
    std::cerr << "murvel: "
              << murvel::lang::retranslate(murvel::lang::Language::dutch, murvel::lang::language(),
                                           store.problem().toStdString())
              << "\n";
    return kUnusable;
  }
  // Today's date is taken once, so both streaks are counted up to the same day even when midnight
  // passes during the run.
  const murvel::RecordFigures f = murvel::figuresOf(all, murvel::dayOf(QDate::currentDate()));
  using murvel::lang::fromEnglish;
  // The number goes in before the translation, so fromEnglish is given the finished line, such as
  // "solved: 12" for 12. The text must contain %1: without it find gives npos and replace throws.
  auto with = [](const char* english, int n) {
    std::string text = english;
    return fromEnglish(text.replace(text.find("%1"), 2, std::to_string(n)));
  };
  std::cout << with("solved: %1", f.total) << "\n";
  // Without rows the table and its heading are left out; the total and the streaks are still
  // printed.
  if (!f.rows.empty()) {
    // These column widths are repeated in the row format below; change both together or the table
    // no longer lines up. Mixing printf with std::cout keeps its order only while the standard
    // streams stay synchronised, which is their default.
    std::printf("%-7s %-17s %6s %8s %8s\n", fromEnglish("size").c_str(), fromEnglish("level").c_str(),
                fromEnglish("solved").c_str(), fromEnglish("best").c_str(), fromEnglish("median").c_str());
    for (const murvel::RecordFigures::Row& r : f.rows) {
      const std::string size = std::to_string(r.columns) + "x" + std::to_string(r.rows);
      const std::string level =
          std::to_string(r.level) + " " + murvel::lang::message(murvel::levelName(std::uint8_t(r.level)));
      std::printf("%-7s %-17s %6d %8s %8s\n", size.c_str(), level.c_str(), r.solved,
                  murvel::clockText(r.best).c_str(), murvel::clockText(r.median).c_str());
    }
  }
  std::cout << with("streak: %1 days", f.streak) << "\n"
            << with("daily streak: %1 days", f.dailyStreak) << std::endl;
  // Output went through both std::cout and stdio, so both are checked; a full disk or closed pipe
  // may only show at the flush.
  return (std::cout && std::fflush(stdout) == 0) ? kDone : 4;
}

}  // namespace

// murvel hands "murvel stats ARGS..." on whole: argv[0] is "stats".
int extra_stats(int argc, char** argv) {
  using murvel::lang::fromEnglish;
  CLI::App app(
      fromEnglish(
          "personal records\n"
          "Prints the figures of the puzzles solved in murvelmate: how many, by size and level the number\n"
          "solved with the best and the median time, the streak of days with a solve up to today (or\n"
          "yesterday, while today has none yet) and the same streak for the puzzle of the day. The records\n"
          "live in $XDG_DATA_HOME/murvelmate/records.sqlite; stats only reads them: it never makes, moves "
          "or\n"
          "changes a database, and one that is damaged, another program's, of a newer version or locked is\n"
          "named with the reason."),
      "murvel stats");
  app.get_formatter()->label("Usage", fromEnglish("Usage"));
  app.get_formatter()->label("OPTIONS", fromEnglish("OPTIONS"));
  app.get_formatter()->label("FILE", fromEnglish("FILE"));
  app.option_defaults()->group(fromEnglish("Options"));
  app.set_help_flag("-h,--help", fromEnglish("Print this help message and exit"));
  app.footer(
      fromEnglish("Exit status: 0 printed, 3 the records cannot be read (damaged, another program's, newer, "
                  "locked), 64 wrong usage."));
  std::string file;
  // In CLI11 a validator returns an empty string to accept and a message to refuse. An empty name
  // has to be refused here because printStats takes it to mean the default database, and --db ""
  // would quietly show other records than those asked for.
  app.add_option("--db", file, fromEnglish("another records database"))
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](const std::string& s) {
            return s.empty() ? fromEnglish("an empty name is no file") : std::string();
          },
          "", "NONEMPTY"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it must be caught first; otherwise --help would end
    // as a usage error. Here exit prints the help and gives 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "murvel: " << fromEnglish(e.what()) << "\n"
              << fromEnglish("murvel stats --help explains more.") << "\n";
    // Returned directly because app.exit would give CLI11's own error numbers instead of 64.
    return kUsage;
  }
  return printStats(file);
}

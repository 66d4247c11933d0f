// murvel stats (run as murvel-extra stats): the figures of the personal records, as the statistics window
// shows them.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QDate>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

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
  if (type == QtFatalMsg) {
    std::fputs(qPrintable(text), stderr);
    std::abort();
  }
}

int printStats(const std::string& file) {
  // Qt SQL finds its SQLite driver through the application object.
  qInstallMessageHandler(quiet);
  static int appArgc = 1;
  static char name[] = "murvel";
  static char* appArgv[] = {name, nullptr};
  QCoreApplication app(appArgc, appArgv);

  const QString path =
      file.empty() ? murvel::RecordStore::defaultPath() : QString::fromLocal8Bit(file.c_str());
  // Only read: no database is made, moved or changed, and a missing one has no records.
  murvel::RecordStore store(path, 3000, murvel::RecordStore::Access::read);
  const std::vector<murvel::SolveRecord> all = store.all();
  if (!store.opened()) {
    std::cerr << "murvel: " << store.problem().toStdString() << "\n";
    return kUnusable;
  }
  const murvel::RecordFigures f = murvel::figuresOf(all, murvel::dayOf(QDate::currentDate()));
  std::cout << "solved: " << f.total << "\n";
  if (!f.rows.empty()) {
    std::printf("%-7s %-17s %6s %8s %8s\n", "size", "level", "solved", "best", "median");
    for (const murvel::RecordFigures::Row& r : f.rows) {
      const std::string size = std::to_string(r.columns) + "x" + std::to_string(r.rows);
      const std::string level = std::to_string(r.level) + " " + murvel::levelName(std::uint8_t(r.level));
      std::printf("%-7s %-17s %6d %8s %8s\n", size.c_str(), level.c_str(), r.solved,
                  murvel::clockText(r.best).c_str(), murvel::clockText(r.median).c_str());
    }
  }
  std::cout << "streak: " << f.streak << " days\n"
            << "daily streak: " << f.dailyStreak << " days" << std::endl;
  return (std::cout && std::fflush(stdout) == 0) ? kDone : 4;
}

}  // namespace

// murvel hands "murvel stats ARGS..." on whole: argv[0] is "stats".
int extra_stats(int argc, char** argv) {
  CLI::App app(
      "personal records\n"
      "Prints the figures of the puzzles solved in murvelmate: how many, by size and level the number\n"
      "solved with the best and the median time, the streak of days with a solve up to today (or\n"
      "yesterday, while today has none yet) and the same streak for the puzzle of the day. The records\n"
      "live in $XDG_DATA_HOME/murvelmate/records.sqlite; stats only reads them: it never makes, moves or\n"
      "changes a database, and one that is damaged, another program's, of a newer version or locked is\n"
      "named with the reason.",
      "murvel stats");
  app.footer("Exit status: 0 printed, 3 the records cannot be read (damaged, another program's, newer, locked), 64 wrong usage.");
  std::string file;
  app.add_option("--db", file, "another records database")
      ->type_name("FILE")
      ->check(CLI::Validator(
          [](const std::string& s) {
            return s.empty() ? std::string("an empty name is no file") : std::string();
          },
          "", "NONEMPTY"));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "murvel: " << e.what() << "\nmurvel stats --help explains more.\n";
    return kUsage;
  }
  return printStats(file);
}

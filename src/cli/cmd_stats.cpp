// murvel stats: the figures of the personal records, as the statistics window shows them.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli.h"

#if MURVEL_RECORDS
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

#include "model/grade.h"
#include "model/play_clock.h"
#include "records/records.h"
#endif

namespace murvel::cli {

#if MURVEL_RECORDS
namespace {

// Opens the records database if it exists, computes its figures as of today and prints the totals,
// a table by size and level, and the streaks. A missing database is not an error: the figures keep
// their initial values and the output goes on. An unusable store ends the run before anything is
// printed on standard output.
int runStats(const std::string& file) {
  // Qt SQL finds its SQLite driver through the application object.
  static int argc = 1;
  // A writable array, as argv takes char*. It is static, like argc, because QCoreApplication keeps
  // referring to both for as long as it lives.
  static char name[] = "murvel";
  static char* argv[] = {name, nullptr};
  std::unique_ptr<QCoreApplication> app;
  // Created only if the process has none. It is declared outside the block that holds the store,
  // so the store is destroyed first.
  if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);

  const QString path = file.empty() ? RecordStore::defaultPath() : QString::fromLocal8Bit(file.c_str());
  // Asking for figures makes no database where there was none.
  RecordFigures f;
  if (QFileInfo::exists(path)) {
    RecordStore store(path);
    if (!store.usable()) {
      std::cerr << "murvel: " << store.problem().toStdString() << "\n";
      return exUnusable;
    }
    // A usable store can still have a problem to report; that goes to standard error and the
    // figures are printed all the same.
    if (!store.problem().isEmpty()) std::cerr << "murvel: " << store.problem().toStdString() << "\n";
    f = figuresOf(store.all(), QDate::currentDate());
  }
  std::cout << "solved: " << f.total << "\n";
  if (!f.rows.empty()) {
    // The header uses the same column widths as the rows below, so change both together.
    std::printf("%-7s %-17s %6s %8s %8s\n", "size", "level", "solved", "best", "median");
    for (const RecordFigures::Row& r : f.rows) {
      const std::string size = std::to_string(r.columns) + "x" + std::to_string(r.rows);
      const std::string level = std::to_string(r.level) + " " + levelName(std::uint8_t(r.level));
      std::printf("%-7s %-17s %6d %8s %8s\n", size.c_str(), level.c_str(), r.solved,
                  clockText(r.best).c_str(), clockText(r.median).c_str());
    }
  }
  std::cout << "streak: " << f.streak << " days\n"
            << "daily streak: " << f.dailyStreak << " days" << std::endl;
  return exSolved;
}

}  // namespace
#endif

// Without MURVEL_RECORDS this does nothing, but the function still exists for callers to link
// against.
void addStatsCommand(CLI::App& app, int& exit) {
#if MURVEL_RECORDS
  CLI::App* cmd = app.add_subcommand(
      "stats",
      "personal records\n"
      "Prints the figures of the puzzles solved in murvelmate: how many, by size and level the number\n"
      "solved with the best and the median time, the streak of days with a solve up to today (or\n"
      "yesterday, while today has none yet) and the same streak for the puzzle of the day. The records\n"
      "live in $XDG_DATA_HOME/murvelmate/records.sqlite; stats only reads them and makes none.");
  cmd->footer("Exit status: 0 printed, 3 the records cannot be read, 64 wrong usage.");
  // Stays empty without --db, which runStats takes as the default path; nonEmpty keeps an empty
  // argument from meaning the same.
  auto file = std::make_shared<std::string>();
  cmd->add_option("--db", *file, "another records database")->type_name("FILE")->check(nonEmpty());
  cmd->callback([&exit, file] { exit = runStats(*file); });
#else
  (void)app;
  (void)exit;
#endif
}

}  // namespace murvel::cli

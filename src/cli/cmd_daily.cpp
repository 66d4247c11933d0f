// murvel daily: the puzzle of the day for a date, written as a puzzle file ready to solve.
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "model/daily.h"

namespace murvel::cli {

namespace {

// Turns a date into a saved puzzle and one summary line. The callback passes the parsed options to
// runDaily, which settles the date, has dailyPuzzle make the board, saves it and only then prints.
// The first step that fails ends the run with its own exit code, so a printed line means the file
// was written.
struct DailyOptions {
  // Empty means today; no check refuses an empty argument here, unlike -o.
  std::string date;
  std::string out;
};

// std::tm counts years from 1900 and months from 0, so 9 March 2025 arrives as 125, 2, 9 and
// leaves as 2025, 3, 9. The day is that of the local time zone.
DailyDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int runDaily(const DailyOptions& o) {
  DailyDate date = today();
  // Parsing is tried only for a date that was given; otherwise today's stands.
  if (!o.date.empty() && !parseDailyDate(o.date, date)) {
    std::cerr << "murvel: --date " << o.date << ": give a date as YYYY-MM-DD\n";
    return exUsage;
  }
  const GenerateResult r = dailyPuzzle(date);
  if (!r.ok) {
    std::cerr << "murvel: no puzzle could be made for " << dailyDateText(date) << "\n";
    return exStuck;
  }
  // The default name is relative, so it lands in the current directory.
  const std::filesystem::path path =
      o.out.empty() ? std::filesystem::path("murvel_dag_" + dailyDateText(date) + ".murv")
                    : std::filesystem::path(o.out);
  const std::uint8_t saved = savePuzzleTo(path, r.board, mdSearch);
  if (saved != svSaved) {
    std::cerr << "murvel: " << path.string() << ": " << saveMessage(saved) << "\n";
    return exWriteFailed;
  }
  std::cout << path.string() << ": " << dailyDateText(date) << ", " << int(r.board.hCount) << "x"
            << int(r.board.vCount) << ", level " << int(r.grade.level) << " " << levelName(r.grade.level)
            << "\n";
  return exSolved;
}

}  // namespace

void addDailyCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "daily",
      "the puzzle of the day\n"
      "Makes the puzzle of a day (today by default) from nothing but its date, so every machine makes\n"
      "the same file for the same date. Size and level follow the weekday: Monday 6x6 level 1, Tuesday\n"
      "7x7 level 1, Wednesday 7x7 level 2, Thursday 8x8 level 2, Friday 8x8 level 3, Saturday 9x9 level\n"
      "3, Sunday 9x9 level 4. The file is ready to solve; it is printed as one line: FILE: DATE, CxR,\n"
      "level N WORD.");
  cmd->footer(
      "Exit status: 0 written, 1 no puzzle could be made, 4 the file cannot be written, 64 wrong usage.");
  // The callback's copy of the pointer keeps the options alive after this function returns;
  // parsing fills them before the callback runs.
  auto o = std::make_shared<DailyOptions>();
  cmd->add_option("--date", o->date, "the day, as YYYY-MM-DD (default today)")->type_name("YYYY-MM-DD");
  cmd->add_option("-o", o->out, "the file to write (default murvel_dag_YYYY-MM-DD.murv here)")
      ->type_name("OUT.murv")
      ->check(nonEmpty());
  cmd->callback([&exit, o] { exit = runDaily(*o); });
}

}  // namespace murvel::cli

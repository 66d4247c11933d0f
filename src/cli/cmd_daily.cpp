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

// Makes the puzzle that belongs to a date and writes it as a puzzle file. The callback notes
// whether --date was given and calls runDaily, which settles the date, has dailyPuzzle make the
// board, writes the file and then reports it in one line. The report comes after the write, so it
// appears when the file was written.
struct DailyOptions {
  std::string date;
  bool dated = false;  // --date was given, perhaps empty
  std::string out;
};

// The day in local time, so it changes at local midnight. std::tm counts years from 1900 and
// months from 0: tm_year 125 and tm_mon 0 become 2025 and 1.
DailyDate today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int runDaily(const DailyOptions& o) {
  DailyDate date = today();
  // Without --date the day set above stands and nothing is parsed. An empty --date is still handed
  // to readDailyDate instead of quietly meaning today, and the quotes in the badForm message make
  // such an empty value visible.
  switch (o.dated ? readDailyDate(o.date, date) : DateRead::ok) {
    case DateRead::ok:
      break;
    case DateRead::noSuchDay:
      std::cerr << "murvel: --date " << o.date << ": no such day in the calendar\n";
      return exUsage;
    case DateRead::badForm:
      std::cerr << "murvel: --date '" << o.date << "': give a date as YYYY-MM-DD\n";
      return exUsage;
  }
  const GenerateResult r = dailyPuzzle(date);
  if (!r.ok) {
    std::cerr << "murvel: no puzzle could be made for " << dailyDateText(date) << "\n";
    return exStuck;
  }
  // nonEmpty refuses an empty -o, so an empty out here means the option was left off.
  const std::string path = o.out.empty() ? dailyFileName(date) : o.out;
  if (!writeOutput(path, packPuzzle(r.board, mdSearch))) return exWriteFailed;
  // With the file on standard output, the line about it goes to the error stream.
  std::ostream& report = isStandardOutput(path) ? std::cerr : std::cout;
  report << path << ": " << dailyDateText(date) << ", " << int(r.board.hCount) << "x" << int(r.board.vCount)
         << ", level " << int(r.grade.level) << " " << levelName(r.grade.level) << "\n";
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
  auto o = std::make_shared<DailyOptions>();
  CLI::Option* date =
      cmd->add_option("--date", o->date, "the day, as YYYY-MM-DD (default today)")->type_name("YYYY-MM-DD");
  cmd->add_option("-o", o->out,
                  "the file to write, - for standard output (default murvel_dag_YYYY-MM-DD.murv here)")
      ->type_name("OUT.murv")
      ->check(nonEmpty());
  // The count is known after parsing, so it is read inside the callback and not while the options
  // are being registered.
  cmd->callback([&exit, o, date] {
    o->dated = date->count() > 0;
    exit = runDaily(*o);
  });
}

}  // namespace murvel::cli

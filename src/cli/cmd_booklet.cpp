// murvel booklet: puzzles from files, codes, the shipped examples or the generator, drawn as a booklet
// of PDF pages by murvel-extra.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

#include "cli/cli.h"
#include "cli/extra.h"
#include "files/puzzle_code.h"
#include "lang/lang.h"
#include "model/daily.h"
#include "model/generator.h"

namespace murvel::cli {

namespace {

// Gathers puzzles from files, the example folder and the generator, turns each into its puzzle
// code and has murvel-extra draw them as one PDF. addBookletCommand binds a shared BookletOptions
// to the command line, and its callback passes that to runBooklet. Size, page count and date are
// checked first; then the three sources add to one list of codes, in a fixed order. Title, date
// and codes go to the helper as lines of text. OUT is written last, so an earlier failure leaves
// it untouched.
struct BookletOptions {
  std::vector<std::string> files;
  std::string out;
  std::string title = "murvelmate";
  std::string date;  // empty: today
  int perPage = 4;
  std::string paper = "a4";
  bool library = false;
  std::string size;
  // 0 means no level was asked: the examples are not filtered by level, and new puzzles are made
  // at glMedium.
  int level = 0;
  std::string count = "0";
  std::string seed = "1";
  int jobs = 0;
};

// The shipped example puzzles: PREFIX/share/murvelmate/examples, or build/share/murvelmate/examples.
std::filesystem::path examplesFolder() {
  std::error_code ec;
  // The candidates are relative to the running binary, so the current directory does not matter:
  // /usr/bin/murvel tries /usr/share/murvelmate/examples first. An empty path tells the caller
  // that no folder was found.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  for (const char* relative : {"../share/murvelmate/examples", "../../share/murvelmate/examples"}) {
    const std::filesystem::path candidate = self.parent_path() / relative;
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
  }
  return {};
}

// The day in local time, in the form the --date option takes; ten characters and the closing zero
// fit in text.
std::string today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

int runBooklet(const BookletOptions& o) {
  int columns = 0;
  int rows = 0;
  std::uint64_t count = 0;
  std::uint64_t first = 0;
  parseUnsigned64(o.count, count);
  parseUnsigned64(o.seed, first);
  // Without a count or a size, columns and rows stay 0 and go unused, as sizePart is then empty
  // too. A count without --size makes 9x9 puzzles but leaves the examples unfiltered by size.
  if ((count > 0 || !o.size.empty()) && !parseSize(o.size.empty() ? "9x9" : o.size, columns, rows)) {
    std::cerr << "murvel: --size " << o.size << ": give columns and rows as CxR, each 4..15 (9x9, 12x10)\n";
    return exUsage;
  }
  if (o.perPage != 1 && o.perPage != 2 && o.perPage != 4 && o.perPage != 6) {
    std::cerr << "murvel: --per-page " << o.perPage << ": 1, 2, 4 or 6\n";
    return exUsage;
  }
  DailyDate day;
  const std::string date = o.date.empty() ? today() : o.date;
  if (!parseDailyDate(date, day)) {
    std::cerr << "murvel: --date " << date << ": give a date as YYYY-MM-DD\n";
    return exUsage;
  }

  // Every puzzle as its code, in the order given: files and codes, the examples, then the made ones.
  std::vector<std::string> codes;
  for (const std::string& file : o.files) {
    Board b;
    std::uint8_t mode = 0;
    if (!openFile(file, b, mode)) return exUnusable;
    // A puzzle still in line mode gets an empty code, so it shares the refusal below with a board
    // that puzzleCode returns nothing for. One refusal ends the run, unlike murvel code, which
    // goes on to the next file.
    const std::string code = mode == mdLines ? std::string() : puzzleCode(b);
    if (code.empty()) {
      std::cerr << "murvel: " << file << ": " << lang::message("geen code: eerst de groepen vormen") << "\n";
      return exUnusable;
    }
    codes.push_back(code);
  }
  if (o.library) {
    const std::filesystem::path folder = examplesFolder();
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!folder.empty())
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the booklet the same from run to run.
    std::sort(files.begin(), files.end());
    // Built from the parsed sides, so 12X10 also looks for _12x10_. The underscores keep 5x5 from
    // matching 15x5, and an empty part is found in any name, so it filters nothing.
    const std::string sizePart =
        o.size.empty() ? "" : "_" + std::to_string(columns) + "x" + std::to_string(rows) + "_";
    const std::string levelPart = o.level == 0 ? "" : "_L" + std::to_string(o.level) + "_";
    for (const auto& path : files) {
      const std::string name = path.filename().string();
      if (name.find(sizePart) == std::string::npos || name.find(levelPart) == std::string::npos) continue;
      Board b;
      std::uint8_t mode = 0;
      if (!openFile(path.string(), b, mode)) return exUnusable;
      codes.push_back(puzzleCode(b));
    }
    if (files.empty()) {
      std::cerr << "murvel: --library: the example puzzles are not installed\n";
      return exUnusable;
    }
  }
  if (count > 0) {
    // The last seed is first + count - 1; comparing this way round avoids a sum that could wrap.
    // With first at UINT64_MAX a count of 1 passes (0 > 0 is false) and 2 is refused.
    if (count - 1 > UINT64_MAX - first || count > 10000) {
      std::cerr << "murvel: --count " << count << ": at most 10000 puzzles, seeds within 64 bits\n";
      return exUsage;
    }
    // Made on every core, each from its own seed, so the order and the puzzles do not depend on timing.
    std::vector<GenerateResult> made(static_cast<std::size_t>(count));
    std::atomic<std::uint64_t> next{0};
    const auto level = std::uint8_t(o.level == 0 ? glMedium : o.level);
    // The atomic counter gives each index to one worker, which stores into that element of made,
    // so the results need no lock. A worker ends when the index it draws reaches count.
    auto work = [&] {
      for (std::uint64_t i; (i = next++) < count;)
        made[std::size_t(i)] = generate(columns, rows, level, first + i);
    };
    // hardware_concurrency may return 0, which the clamp lifts to 1. Threads beyond the number of
    // puzzles would have nothing to do, so 3 puzzles on 8 cores get 3 threads.
    const int jobs = std::clamp(o.jobs > 0 ? o.jobs : int(std::thread::hardware_concurrency()), 1,
                                int(std::min<std::uint64_t>(count, 256)));
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    // Read after the joins and in seed order, so the failure reported is that of the lowest
    // failing seed, whichever thread finished first.
    for (std::uint64_t i = 0; i < count; ++i) {
      if (!made[std::size_t(i)].ok) {
        std::cerr << "murvel: no " << columns << "x" << rows << " puzzle of level " << int(level)
                  << " from seed " << first + i << "\n";
        return exStuck;
      }
      codes.push_back(puzzleCode(made[std::size_t(i)].board));
    }
  }
  if (codes.empty()) {
    std::cerr << "murvel: no puzzles: name FILEs or codes, --library, or --count N with --size and --level\n";
    return exUsage;
  }

  std::string title = o.title;
  // The helper's input is laid out by line, so a newline in the title would push the date and the
  // codes out of place.
  std::replace(title.begin(), title.end(), '\n', ' ');
  std::string input = title + "\n" + dailyDateText(day) + "\n";
  for (const std::string& code : codes) input += code + "\n";
  if (extraProgram().empty()) {
    std::cerr << "murvel: booklet: murvel-extra is not installed (a build without MURVEL_GUI)\n";
    return exWriteFailed;
  }
  std::string pdf;
  const int status = runExtra({"booklet", std::to_string(o.perPage), o.paper}, input, pdf);
  // Status 3 is passed on without a message from here; below, an empty PDF counts as a failure
  // even with status 0.
  if (status == 3) return exUnusable;
  if (status != 0 || pdf.empty()) {
    std::cerr << "murvel: " << o.out << ": " << lang::message("the booklet could not be made") << "\n";
    return exWriteFailed;
  }
  if (!writeOutput(o.out, pdf)) return exWriteFailed;
  return exSolved;
}

}  // namespace

void addBookletCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "booklet",
      "make a booklet of puzzles as PDF\n"
      "Lays out puzzles 1, 2, 4 or 6 to a page, each with its number, level and puzzle code under it,\n"
      "after a title page with the title and the date, and their solutions at the back, smaller, twelve\n"
      "to a page. The puzzles come from the FILEs and codes named (read as every command reads them),\n"
      "then the shipped example puzzles with --library (those of --size and --level when given), then\n"
      "--count new ones made from the seeds S to S+N-1 (--size, default 9x9; --level, default 2). The\n"
      "same options give the same PDF, byte for byte; drawn by murvel-extra with the print page's\n"
      "drawing.");
  cmd->footer(
      "Exit status: 0 written, 1 a puzzle of the level was not found, 3 a FILE cannot be used or has not\n"
      "             one solution, 4 OUT cannot be written, 64 wrong usage.");
  // Shared with the callback, because parsing fills these fields and the callback reads them after
  // this function has returned.
  auto o = std::make_shared<BookletOptions>();
  cmd->add_option("FILE", o->files, "puzzles: records, texts, pictures or codes, whatever their names");
  cmd->add_option("-o", o->out, "the PDF to write, - for standard output")
      ->type_name("OUT.pdf")
      ->required()
      ->check(nonEmpty());
  cmd->add_option("--title", o->title, "the title on the first page (default murvelmate)")->type_name("T");
  cmd->add_option("--date", o->date, "the date on the first page (default today)")->type_name("YYYY-MM-DD");
  cmd->add_option("--per-page", o->perPage, "puzzles on a page: 1, 2, 4 or 6 (default 4)")->type_name("K");
  cmd->add_option("--paper", o->paper, "a4 or letter (default a4)")
      ->type_name("P")
      ->check(CLI::IsMember({"a4", "letter"}));
  cmd->add_flag("--library", o->library, "the shipped example puzzles");
  cmd->add_option("--size", o->size, "of made puzzles and the examples taken: columns x rows, as 9x9")
      ->type_name("CxR");
  cmd->add_option("--level", o->level, "of made puzzles and the examples taken: 1..5")
      ->type_name("L")
      ->check(CLI::Range(1, 5).description(""));
  cmd->add_option("--count", o->count, "how many puzzles to make (default none)")->type_name("N");
  cmd->add_option("--seed", o->seed, "the first seed of the made puzzles (default 1)")->type_name("S");
  cmd->add_option("--jobs", o->jobs, "threads that make puzzles (default every core)")->type_name("J");
  cmd->callback([&exit, o] { exit = runBooklet(*o); });
}

}  // namespace murvel::cli

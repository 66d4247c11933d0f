// murvel generate: new puzzles of a size and level, written as puzzle files, several at once on many cores.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "cli/cli.h"
#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/generator.h"

namespace murvel::cli {

namespace {

struct GenerateOptions {
  std::string size;
  int level = kAnyLevel;
  std::optional<std::uint64_t> seed;
  int count = 1;
  int jobs = 0;
  std::string dir = ".";
};

// One puzzle's outcome and how long it took.
struct Made {
  GenerateResult result;
  double ms = 0;
  bool ready = false;
};

// "9x9", "12x10" (also with a capital X); false when it is not two sides of 4..15.
bool parseSize(const std::string& text, int& columns, int& rows) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
  const std::string a = text.substr(0, x);
  const std::string b = text.substr(x + 1);
  auto digits = [](const std::string& s) {
    return s.size() <= 2 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(a) || !digits(b)) return false;
  columns = std::stoi(a);
  rows = std::stoi(b);
  return columns >= kMinSide && columns <= kMaxSide && rows >= kMinSide && rows <= kMaxSide;
}

// A bar on stderr while it is a terminal, redrawn as puzzles are done; lines printed meanwhile go above it.
class Progress {
 public:
  explicit Progress(int total) : m_total(total), m_on(isatty(STDERR_FILENO) != 0 && total > 0) {}
  void clear() {
    if (m_on) std::cerr << "\r\033[K" << std::flush;
  }
  void draw(int done) {
    if (!m_on) return;
    constexpr int kWidth = 30;
    const int filled = kWidth * done / m_total;
    std::cerr << "\r[" << std::string(std::size_t(filled), '#')
              << std::string(std::size_t(kWidth - filled), '.') << "] " << done << "/" << m_total
              << std::flush;
  }

 private:
  int m_total;
  bool m_on;
};

int runGenerate(const GenerateOptions& o) {
  int columns = 0;
  int rows = 0;
  if (!parseSize(o.size, columns, rows)) {
    std::cerr << "murvel: --size " << o.size << ": give columns and rows as CxR, each 4..15 (9x9, 12x10)\n";
    return exUsage;
  }
  std::error_code error;
  std::filesystem::create_directories(o.dir, error);
  if (!std::filesystem::is_directory(o.dir)) {
    std::cerr << "murvel: " << o.dir << ": the folder cannot be made\n";
    return exWriteFailed;
  }
  std::uint64_t first = 0;
  if (o.seed) {
    first = *o.seed;
  } else {
    std::random_device device;
    first = ((std::uint64_t(device()) << 32) ^ device()) % 1000000000u;
  }
  const auto level = std::uint8_t(o.level);
  const int count = o.count;
  const int jobs = std::clamp(o.jobs > 0 ? o.jobs : int(std::thread::hardware_concurrency()), 1, count);

  // Workers take the next puzzle in turn; this thread writes and prints them in seed order.
  std::vector<Made> made(std::size_t(count), Made{});
  std::mutex mutex;
  std::condition_variable readyOne;
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) {
      const auto start = std::chrono::steady_clock::now();
      GenerateResult r = generate(columns, rows, level, first + std::uint64_t(i));
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      std::lock_guard<std::mutex> lock(mutex);
      made[std::size_t(i)] = {std::move(r), ms, true};
      readyOne.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) workers.emplace_back(work);

  Progress progress(count);
  progress.draw(0);
  int exit = exSolved;
  for (int i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    readyOne.wait(lock, [&] { return made[std::size_t(i)].ready; });
    const Made m = made[std::size_t(i)];
    lock.unlock();
    const std::uint64_t seed = first + std::uint64_t(i);
    const GenerateResult& r = m.result;
    progress.clear();
    if (!r.ok) {
      std::cerr << "murvel: no " << columns << "x" << rows << " puzzle of level " << o.level << " ("
                << lang::message(levelName(level)) << ") from seed " << seed << " after " << r.tries
                << " tries: this size hardly reaches that level\n";
      exit = std::max(exit, int(exStuck));
    } else {
      const std::filesystem::path path =
          std::filesystem::path(o.dir) / generatedFileName(columns, rows, r.grade.level, seed);
      const std::uint8_t saved = savePuzzleTo(path, r.board, mdDigits);
      if (saved != svSaved) {
        std::cerr << "murvel: " << path.string() << ": " << lang::message(saveMessage(saved)) << "\n";
        exit = exWriteFailed;
      } else {
        std::cout << path.string() << ": level " << int(r.grade.level) << " "
                  << lang::message(levelName(r.grade.level)) << ", givens " << r.givens << ", "
                  << int(m.ms + 0.5) << " ms" << std::endl;
      }
    }
    progress.draw(i + 1);
  }
  progress.clear();
  for (std::thread& t : workers) t.join();
  return exit;
}

// A range check that leaves the option's name in the usage line alone.
CLI::Validator range(int low, int high) {
  CLI::Validator v = CLI::Range(low, high);
  v.description("");
  return v;
}

}  // namespace

void addGenerateCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "generate",
      "make new puzzles\n"
      "Makes puzzles of the size asked: a random cut into groups, a random filling, then givens taken\n"
      "away one by one while the solution stays unique and the grade stays within the level asked, and\n"
      "keeps a puzzle when its grade is the level asked (see murvel rate --help for the levels). Without\n"
      "--level the givens go as long as the solution stays unique, whatever level that gives.\n"
      "Each puzzle is written in digit entry as DIR/murx_<C>x<R>_L<level>_<seed>.murv and printed as\n"
      "one line: FILE: level N WORD, givens G, T ms. The same seed makes the same puzzle everywhere;\n"
      "--count N makes the seeds S to S+N-1, on --jobs threads. A level a size hardly reaches (level 4\n"
      "on 4x4) ends with a message after a bounded number of tries.");
  cmd->footer(
      "Exit status: 0 every puzzle made, 1 a puzzle of that level was not found, 4 a file cannot be\n"
      "             written, 64 wrong usage.");
  auto o = std::make_shared<GenerateOptions>();
  cmd->add_option("--size", o->size, "columns x rows, each 4..15, as 9x9 or 12x10")
      ->type_name("CxR")
      ->required();
  cmd->add_option("--level", o->level, "1 eenvoudig, 2 gemiddeld, 3 moeilijk, 4 zeer moeilijk; default any")
      ->type_name("L")
      ->check(range(1, 4));
  cmd->add_option("--seed", o->seed, "the first seed; default a random one")->type_name("S");
  cmd->add_option("--count", o->count, "how many puzzles (default 1)")
      ->type_name("N")
      ->check(range(1, 100000));
  cmd->add_option("--jobs", o->jobs, "threads for --count above 1 (default every core)")
      ->type_name("J")
      ->check(range(1, 256));
  cmd->add_option("-o", o->dir, "the folder for the files (default the current one; made when missing)")
      ->type_name("DIR")
      ->check(nonEmpty());
  cmd->callback([&exit, o] { exit = runGenerate(*o); });
}

}  // namespace murvel::cli

// murvel generate: new puzzles of a size and level, written as puzzle files, several at once on many cores.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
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
  std::string seed;  // empty: a random one
  std::string count = "1";
  int jobs = 0;
  int seconds = kDefaultTimeLimitMs / 1000;
  std::string dir = ".";
};

// One puzzle's outcome and how long it took.
struct Made {
  GenerateResult result;
  double ms = 0;
  bool ready = false;
};

// How many puzzles may be made ahead of the one to be written next, per job: enough to keep every job busy
// while one slow puzzle holds up the writing, few enough that memory does not grow with --count.
constexpr std::uint64_t kAheadPerJob = 4;

// A bar on stderr while it is a terminal, redrawn as puzzles are done; lines printed meanwhile go above it.
class Progress {
 public:
  explicit Progress(std::uint64_t total) : m_total(total), m_on(isatty(STDERR_FILENO) != 0 && total > 0) {}
  void clear() {
    if (m_on) std::cerr << "\r\033[K" << std::flush;
  }
  void draw(std::uint64_t done) {
    if (!m_on) return;
    constexpr int kWidth = 30;
    const auto filled = int(double(kWidth) * double(done) / double(m_total));
    std::cerr << "\r[" << std::string(std::size_t(filled), '#')
              << std::string(std::size_t(kWidth - filled), '.') << "] " << done << "/" << m_total
              << std::flush;
  }

 private:
  std::uint64_t m_total;
  bool m_on;
};

int runGenerate(const GenerateOptions& o) {
  int columns = 0;
  int rows = 0;
  if (!parseSize(o.size, columns, rows)) {
    std::cerr << "murvel: --size " << o.size << ": give columns and rows as CxR, each 4..15 (9x9, 12x10)\n";
    return exUsage;
  }
  std::uint64_t first = 0;
  if (o.seed.empty()) {
    std::random_device device;
    first = ((std::uint64_t(device()) << 32) ^ device()) % 1000000000u;
  }
  const auto level = std::uint8_t(o.level);
  std::uint64_t count = 0;
  parseUnsigned64(o.count, count);
  if (!o.seed.empty()) parseUnsigned64(o.seed, first);
  if (count - 1 > UINT64_MAX - first) {
    std::cerr << "murvel: --seed " << first << " --count " << count << ": the last seed would pass "
              << UINT64_MAX << "\n";
    return exUsage;
  }
  std::error_code error;
  std::filesystem::create_directories(o.dir, error);
  if (!std::filesystem::is_directory(o.dir)) {
    std::cerr << "murvel: " << o.dir << ": the folder cannot be made\n";
    return exWriteFailed;
  }
  const auto jobs = std::uint64_t(std::clamp(o.jobs > 0 ? o.jobs : int(std::thread::hardware_concurrency()),
                                             1, int(std::min<std::uint64_t>(count, 256))));

  // Workers take the next puzzle in turn, at most `ahead` past the one this thread writes next; this thread
  // writes and prints them in seed order, each as soon as it and those before it are done.
  const std::uint64_t ahead = jobs * kAheadPerJob;
  std::vector<Made> slots(std::size_t(std::min(ahead, count)));
  std::mutex mutex;
  std::condition_variable changed;
  std::uint64_t next = 0;
  std::uint64_t written = 0;
  bool stop = false;
  auto work = [&] {
    for (;;) {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return stop || next >= count || next < written + slots.size(); });
      if (stop || next >= count) return;
      const std::uint64_t i = next++;
      lock.unlock();
      const auto start = std::chrono::steady_clock::now();
      GenerateSettings settings;
      settings.timeLimitMs = o.seconds * 1000;
      GenerateResult r = generate(columns, rows, level, first + i, settings);
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      lock.lock();
      slots[std::size_t(i % slots.size())] = {std::move(r), ms, true};
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (std::uint64_t j = 0; j < jobs; ++j) workers.emplace_back(work);

  Progress progress(count);
  progress.draw(0);
  int exit = exSolved;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> lock(mutex);
    Made& slot = slots[std::size_t(i % slots.size())];
    changed.wait(lock, [&] { return slot.ready; });
    const Made m = std::move(slot);
    slot = Made{};
    ++written;
    changed.notify_all();
    lock.unlock();
    const std::uint64_t seed = first + i;
    const GenerateResult& r = m.result;
    progress.clear();
    if (!r.ok) {
      std::cerr << "murvel: no " << columns << "x" << rows << " puzzle of level " << o.level << " ("
                << lang::message(levelName(level)) << ") from seed " << seed << " after " << r.tries
                << " tries in " << o.seconds << " s: this size hardly reaches that level\n";
      exit = std::max(exit, int(exStuck));
    } else {
      const std::filesystem::path path =
          std::filesystem::path(o.dir) / generatedFileName(columns, rows, r.grade.level, seed);
      if (!writeOutput(path.string(), packPuzzle(r.board, mdDigits))) {
        exit = exWriteFailed;
      } else {
        std::cout << path.string() << ": level " << int(r.grade.level) << " "
                  << lang::message(levelName(r.grade.level)) << ", givens " << r.givens << ", "
                  << int(m.ms + 0.5) << " ms" << std::endl;
      }
    }
    progress.draw(i + 1);
    // Nobody reads the lines any more (a closed pipe, a full disk): the rest would be made for nothing.
    if (!std::cout) {
      exit = exWriteFailed;
      break;
    }
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    stop = true;
    changed.notify_all();
  }
  progress.clear();
  for (std::thread& t : workers) t.join();
  return exit;
}

// A range check that leaves the option's name in the usage line alone.
CLI::Validator range(int low, int high) {
  return wholeNumber(low, high);
}

// A whole number of 64 bits as typed, never wrapped or clamped; with positive, 0 too is refused.
CLI::Validator unsigned64(bool positive) {
  return CLI::Validator(
      [positive](const std::string& s) {
        std::uint64_t v = 0;
        if (!parseUnsigned64(s, v) || (positive && v == 0))
          return s + " is no whole number from " + (positive ? "1" : "0") + " to 18446744073709551615";
        return std::string();
      },
      "", "");
}

}  // namespace

void addGenerateCommand(CLI::App& app, int& exit) {
  CLI::App* cmd = app.add_subcommand(
      "generate",
      "make new puzzles\n"
      "Makes puzzles of the size asked: a random cut into groups, a random filling, then givens taken\n"
      "away one by one while the solution stays unique and the grade stays within the level asked, and\n"
      "keeps a puzzle when its grade is the level asked (see murvel rate --help for the levels); else it\n"
      "tries again, until --time is up. Every level is found from every seed on 8x8 and larger, mostly\n"
      "within a second or two. Without --level the givens go as long as the solution stays unique,\n"
      "whatever level that gives.\n"
      "Each puzzle is written in digit entry as DIR/murx_<C>x<R>_L<level>_<seed>.murv and printed as\n"
      "one line: FILE: level N WORD, givens G, T ms. The same seed makes the same puzzle everywhere;\n"
      "--count N makes the seeds S to S+N-1, on --jobs threads. A level a size hardly reaches (level 4 or 5\n"
      "on 4x4) ends with a message when the time is up.");
  cmd->footer(
      "Exit status: 0 every puzzle made, 1 a puzzle of that level was not found, 4 a file cannot be\n"
      "             written, 64 wrong usage.");
  auto o = std::make_shared<GenerateOptions>();
  cmd->add_option("--size", o->size, "columns x rows, each 4..15, as 9x9 or 12x10")
      ->type_name("CxR")
      ->required();
  cmd->add_option("--level", o->level, "1 easy, 2 medium, 3 hard, 4 very hard, 5 trial; default any")
      ->type_name("L")
      ->check(range(1, 5));
  cmd->add_option("--seed", o->seed, "the first seed, 0 to 18446744073709551615; default a random one")
      ->type_name("S")
      ->check(unsigned64(false));
  cmd->add_option("--count", o->count, "how many puzzles, at least 1 (default 1)")
      ->type_name("N")
      ->check(unsigned64(true));
  cmd->add_option("--jobs", o->jobs, "threads for --count above 1 (default every core)")
      ->type_name("J")
      ->check(range(1, 256));
  cmd->add_option("--time", o->seconds, "seconds to search for each puzzle before giving up (default 20)")
      ->type_name("S")
      ->check(range(1, 3600));
  cmd->add_option("-o", o->dir, "the folder for the files (default the current one; made when missing)")
      ->type_name("DIR")
      ->check(nonEmpty());
  cmd->callback([&exit, o] { exit = runGenerate(*o); });
}

}  // namespace murvel::cli

// murvel rate and murvel generate, run as a program: lines, files, exit codes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "files/puzzle_file.h"

namespace fs = std::filesystem;
using namespace murvel;
using murvel::test::fileText;
using murvel::test::Outcome;
using murvel::test::runMurvel;

namespace {

// Generating many puzzles takes longer than the other commands.
Outcome run(const std::string& args) {
  return runMurvel(args, 120);
}

const std::string kData = MURVEL_TEST_DATA;

struct CliGenerate : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_gen_"); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CliGenerate, WritesOneFilePerSeedInDigitEntryAndTheSameOnAnyNumberOfThreads) {
  const fs::path a = dir / "a";
  const fs::path b = dir / "b";
  // The two runs differ only in the number of jobs and the folder, so any difference between the
  // files must come from how the work is spread over threads.
  const Outcome made = run("generate --size 6x7 --level 2 --seed 40 --count 3 --jobs 2 -o " + a.string());
  ASSERT_EQ(made.status, 0) << made.out;
  const Outcome again = run("generate --size 6x7 --level 2 --seed 40 --count 3 --jobs 1 -o " + b.string());
  ASSERT_EQ(again.status, 0) << again.out;

  std::string files;
  for (int seed = 40; seed <= 42; ++seed) {
    // The name is built from size, level and seed. Each puzzle takes the next seed, so --seed 40
    // with --count 3 gives seeds 40, 41 and 42.
    const std::string name = "murx_6x7_L2_" + std::to_string(seed) + ".murv";
    // The leading space lets the collected names be appended directly to the word "rate" further
    // down.
    files += " " + (a / name).string();
    // One line per puzzle, in seed order.
    const std::string line = (a / name).string() + ": level 2 gemiddeld, givens ";
    EXPECT_NE(made.out.find(line), std::string::npos) << made.out;
    EXPECT_EQ(fileText(a / name), fileText(b / name)) << name;

    Board board;
    std::uint8_t mode = 0;
    ASSERT_EQ(openPuzzlePath(a / name, board, mode), opLoaded) << name;
    EXPECT_EQ(mode, mdDigits);
    // The first number of --size is hCount and the second vCount; the unequal 6 and 7 would reveal
    // a swap.
    EXPECT_EQ(board.hCount, 6);
    EXPECT_EQ(board.vCount, 7);
    int givens = 0;
    // Cells are numbered from 1, and 6 x 7 makes 42 of them.
    for (int c = 1; c <= 42; ++c) {
      EXPECT_NE(board.cells[c].status, csEntered);
      givens += board.cells[c].status == csGiven ? 1 : 0;
    }
    // The givens counted in the file must equal the number in the report. The comma closes that
    // number: without it a count of 2 would also match a printed 21.
    EXPECT_NE(made.out.find(line + std::to_string(givens) + ", "), std::string::npos) << made.out;
  }
  EXPECT_LT(made.out.find("_40.murv"), made.out.find("_41.murv"));
  EXPECT_LT(made.out.find("_41.murv"), made.out.find("_42.murv"));

  const Outcome rated = run("rate" + files);
  EXPECT_EQ(rated.status, 0) << rated.out;
  for (int seed = 40; seed <= 42; ++seed)
    EXPECT_NE(rated.out.find("_" + std::to_string(seed) + ".murv: level 2 gemiddeld, hints "),
              std::string::npos)
        << rated.out;
}

TEST_F(CliGenerate, RateGradesEachFileAndGoesOnPastAnUnusableOne) {
  const std::string good = kData + "/solvable_6x6.murv";
  const std::string lines = kData + "/corpus/current_4x4_lines";
  // The missing file and the one without groups stand between two good ones, so the second good
  // line proves that the run went on. The status still reports the failure.
  const Outcome r = run("rate " + good + " " + (dir / "missing.murv").string() + " " + lines + " " + good);
  EXPECT_EQ(r.status, 3) << r.out;
  // The counts per kind add up to the total: 27 + 3 + 3 = 33 hints.
  const std::string line = good + ": level 2 gemiddeld, hints 33, kinds 27 3 3 0 0 0 0\n";
  EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
  // Searches again from one character past the first match, so one graded line cannot count twice.
  EXPECT_NE(r.out.find(line, r.out.find(line) + 1), std::string::npos)
      << "the file after the bad ones is graded too";
  EXPECT_NE(r.out.find("missing.murv: "), std::string::npos) << r.out;

  EXPECT_EQ(run("rate").status, 64);
}

TEST_F(CliGenerate, ALevelOutOfReachEndsWithAMessageAndNoFile) {
  // Level 4 on a 4 x 4 is hardly ever reached, so the run ends at its limit of one second. The
  // number of attempts depends on the machine, which is why the message is checked in two pieces
  // around it.
  const Outcome r = run("generate --size 4x4 --level 4 --seed 1 --time 1 -o " + dir.string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("murvel: geen puzzel van 4x4 op niveau 4 (zeer moeilijk) uit zaad 1 na "),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" pogingen in 1 s: deze grootte haalt dat niveau nauwelijks"), std::string::npos)
      << r.out;
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(CliGenerate, WrongUsageIsRefused) {
  // Covers a missing size, sizes and levels beyond their limits, a zero count or time, and numbers
  // that do not fit. 18446744073709551616 is 2^64, one past the largest seed, and the last case
  // starts at 2^64 - 1 with a count of 2, so its second seed would not fit. The quotes around ' 1'
  // keep the space in the argument.
  for (const char* args :
       {"generate", "generate --size 9", "generate --size 16x9", "generate --size 9x3",
        "generate --size 9x9 --level 0", "generate --size 9x9 --level 6", "generate --size 9x9 --count 0",
        "generate --size axb", "generate --size 9x9 --time 0",
        // Out of 64 bits: never wrapped or clamped into a seed or count.
        "generate --size 4x4 --seed -1", "generate --size 4x4 --seed 18446744073709551616",
        "generate --size 4x4 --seed ' 1'", "generate --size 4x4 --count 18446744073709551616",
        "generate --size 4x4 --seed 18446744073709551615 --count 2"}) {
    // The output folder does not exist beforehand, so the check after the loop can tell whether a
    // refused run got as far as making it.
    const Outcome r = run(std::string(args) + " -o " + (dir / "made").string());
    EXPECT_EQ(r.status, 64) << args << "\n" << r.out;
  }
  EXPECT_TRUE(fs::is_empty(dir)) << "no folder made for a refused run";
}

TEST_F(CliGenerate, TheLargestSeedIsTaken) {
  // With no --count a single puzzle is made, so 2^64 - 1 is allowed here: no following seed is
  // needed.
  const Outcome r = run("generate --size 4x4 --seed 18446744073709551615 -o " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("_18446744073709551615.murv: level "), std::string::npos) << r.out;
}

// Each puzzle is written as soon as it and those before it are done, and memory stays bounded by the jobs:
// the reader stops after the first line, long before a whole run of 50000 could be kept.
TEST_F(CliGenerate, ManyPuzzlesStreamWithBoundedMemory) {
  const std::string command = std::string(MURVEL_CLI) +
                              " generate --size 4x4 --seed 1 --count 50000 --jobs 2 -o " + dir.string() +
                              " 2>/dev/null";
  // A pipe of its own is opened because the test has to stop reading after one line, while the run
  // is still busy.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char line[512] = {};
  ASSERT_NE(std::fgets(line, sizeof line, pipe), nullptr);
  EXPECT_NE(std::string(line).find("murx_4x4_L"), std::string::npos) << line;
  pclose(pipe);  // the next line meets a closed pipe and ends the run
  rusage children{};
  // Usage of children covers only those already waited for, so this must follow pclose, which
  // waits for the program to end.
  ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
  // On Linux ru_maxrss is in kilobytes, so the limit is 102400, or 100 MB. For children it is the
  // largest single process, not a sum, so earlier runs in this test program count as well.
  EXPECT_LT(children.ru_maxrss, 100 * 1024) << "kilobytes at most of any run so far";
}

TEST_F(CliGenerate, AnyLevelWhenNoneIsAsked) {
  const Outcome r = run("generate --size 8x8 --seed 9 -o " + dir.string());
  ASSERT_EQ(r.status, 0) << r.out;
  // Must be fatal: in an empty folder the iterator below would already be at its end, and reading
  // through it is undefined.
  ASSERT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  const std::string name = fs::directory_iterator(dir)->path().filename().string();
  // The level in the name is not known beforehand, so the parts before and after it are checked
  // separately.
  EXPECT_EQ(name.rfind("murx_8x8_L", 0), 0U) << name;
  EXPECT_NE(name.find("_9.murv"), std::string::npos) << name;
}

}  // namespace

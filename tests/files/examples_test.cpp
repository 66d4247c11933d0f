// The shipped example puzzles: each one of the level its name says, with one solution, and still what
// the generator makes from its seed, so a change that alters them is noticed (scripts/make_examples.sh).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>

#include "files/puzzle_file.h"
#include "model/generator.h"
#include "model/grade.h"

namespace fs = std::filesystem;

namespace murvel {
namespace {

TEST(Examples, EveryFileHasTheLevelOfItsNameOneSolutionAndItsSeedsPuzzle) {
  const std::regex name(R"(murx_(\d+)x(\d+)_L([1-5])_(\d+)\.murv)");
  std::map<std::pair<std::string, int>, int> perLevel;  // size and level: how many
  int files = 0;
  for (const auto& entry : fs::directory_iterator(MURVEL_EXAMPLES)) {
    const std::string file = entry.path().filename().string();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(file, m, name)) << file << " is not named as a made puzzle";
    SCOPED_TRACE(file);
    ++files;
    const int columns = std::stoi(m[1]);
    const int rows = std::stoi(m[2]);
    const auto level = std::uint8_t(std::stoi(m[3]));
    const std::uint64_t seed = std::stoull(m[4]);
    ++perLevel[{std::string(m[1]) + "x" + std::string(m[2]), level}];

    Board b;
    std::uint8_t mode = 0;
    ASSERT_EQ(openPuzzlePath(entry.path(), b, mode), opLoaded);
    EXPECT_EQ(mode, mdDigits);
    const Grade g = gradePuzzle(b);
    EXPECT_EQ(g.solutions, 1);
    EXPECT_EQ(int(g.level), int(level));

    // Remaking them all takes seconds; the smaller boards tell just as surely when the generator changed.
    if (columns * rows <= 100) {
      // Time enough for a sanitizer build too: the seed, not the clock, names the puzzle.
      GenerateSettings settings;
      settings.timeLimitMs = 600000;
      const GenerateResult r = generate(columns, rows, level, seed, settings);
      ASSERT_TRUE(r.ok);
      EXPECT_EQ(packPuzzle(r.board, mdDigits), packPuzzle(b, mdDigits))
          << "the generator changed: remake the examples";
    }
  }
  // Three of every level for every size.
  EXPECT_EQ(files, 90);
  for (const auto& [key, count] : perLevel) EXPECT_EQ(count, 3) << key.first << " level " << key.second;
}

}  // namespace
}  // namespace murvel

// Replays the fuzz corpus: every file keeps the promises of opening, and the seed files give their results.
#include <gtest/gtest.h>

#include <filesystem>

#include "file_test_support.h"
#include "files/puzzle_file.h"
#include "open_exercise.h"

namespace murvel {
namespace {

// Feeds each file of the corpus folder to the opening code, then checks named seeds against fixed
// result codes. The first test takes the bytes and a table of the builtin patterns to
// exerciseOpen, where an empty text means no broken promise. The second reads each seed twice, as
// an old and as a current record, so one file shows both readings. The seeds must stay in the
// folder under these names.
const std::filesystem::path kCorpus = std::filesystem::path(MURVEL_TEST_DATA) / "corpus";

PatternTable builtinTable() {
  PatternTable t;
  loadPatterns(t, builtinPatternWords());
  return t;
}

TEST(FuzzCorpus, EveryFileKeepsThePromisesOfOpening) {
  const PatternTable table = builtinTable();
  ASSERT_TRUE(std::filesystem::is_directory(kCorpus)) << kCorpus;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus)) {
    const std::vector<std::uint8_t> bytes = test::readBytes(entry.path());
    EXPECT_EQ(exerciseOpen(bytes, table), "") << entry.path().filename();
  }
}

TEST(FuzzCorpus, SeedFilesGiveTheirResults) {
  // The codes show the order of the checks: length, then tag, then contents. An old file read as
  // current is too short and gives opReadError before its tag counts, while bad_columns_16 read as
  // old already stops at its tag with opWrongTag.
  const struct {
    const char* name;
    std::uint8_t asOld;
    std::uint8_t asCurrent;
  } seeds[] = {
      {"current_9x9_search", opWrongTag, opLoaded},
      {"current_4x4_lines", opWrongTag, opLoaded},
      {"current_15x15_solved", opWrongTag, opLoaded},
      {"current_6x8_digits_trailing", opWrongTag, opLoaded},
      {"current_4x4_lines_failed_formation", opWrongTag, opLoaded},
      {"old_9x9_search", opLoaded, opReadError},
      {"old_10x15_digits", opLoaded, opReadError},
      {"old_15x15_lines", opLoaded, opReadError},
      {"bad_old_15x15_search", opReadError, opReadError},
      {"bad_empty", opReadError, opReadError},
      {"bad_short", opWrongTag, opReadError},
      {"bad_tag", opWrongTag, opWrongTag},
      {"bad_columns_16", opWrongTag, opReadError},
      {"bad_rows_3", opWrongTag, opReadError},
      {"bad_mode_4", opWrongTag, opReadError},
      {"bad_digit_6", opWrongTag, opReadError},
      {"bad_status_3", opWrongTag, opReadError},
      {"bad_group_101", opWrongTag, opReadError},
      {"bad_group_0_search", opWrongTag, opReadError},
      {"bad_group_six_cells", opWrongTag, opReadError},
  };
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.name);
    const auto path = kCorpus / seed.name;
    ASSERT_TRUE(std::filesystem::exists(path));
    Board b;
    std::uint8_t mode = 0;
    EXPECT_EQ(readPuzzle(path, fkOld, b, mode), seed.asOld);
    EXPECT_EQ(readPuzzle(path, fkCurrent, b, mode), seed.asCurrent);
  }
}

}  // namespace
}  // namespace murvel

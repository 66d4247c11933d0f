// Damaged records: a reader that accepts one must load a board every other reader agrees on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "file_test_support.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"

namespace murvel {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(MURVEL_TEST_DATA) / "corpus";

// The 9x9 seed in search mode, as a board to damage.
Board seedBoard(std::uint8_t& mode) {
  Board b;
  const std::vector<std::uint8_t> bytes = test::readBytes(kCorpus / "current_9x9_search");
  EXPECT_EQ(readPuzzleBytes(bytes, fkCurrent, b, mode), opLoaded);
  return b;
}

// The first cell of the seed's smallest group and a cell of another group that does not touch it.
int cellOfGroupSmallerThan(const Board& b, int size) {
  for (int c = 1; c <= b.cellCount(); ++c)
    if (b.groupSize[b.cells[c].group] < size) return c;
  return 0;
}

TEST(DamagedRecord, RecordsWhoseFieldsDisagreeAreRefused) {
  const struct {
    const char* what;
    std::function<void(Board&)> damage;
  } cases[] = {
      {"empty status with a digit",
       [](Board& b) {
         for (int c = 1; c <= b.cellCount(); ++c)
           if (b.cells[c].digit == 0) {
             b.cells[c].digit = 1;
             return;
           }
       }},
      {"given without a digit",
       [](Board& b) {
         for (int c = 1; c <= b.cellCount(); ++c)
           if (b.cells[c].status == csGiven) {
             b.cells[c].digit = 0;
             return;
           }
       }},
      {"digit larger than its group",
       [](Board& b) {
         const int c = cellOfGroupSmallerThan(b, 5);
         b.cells[c].digit = 5;
         b.cells[c].status = csGiven;
       }},
      {"group in two pieces",
       [](Board& b) {
         // The last cell, emptied, joins a group of fewer than five that lies far from it.
         const int last = b.cellCount();
         for (int c = 1; c <= last; ++c) {
           const std::size_t g = b.cells[c].group;
           bool far = b.groupSize[g] < 5;
           for (int i = 1; i <= b.groupSize[g]; ++i) {
             const int m = b.groupCell[std::size_t(i)][std::size_t(g)];
             far = far && m != last && m != last - 1 && m != last - b.hCount;
           }
           if (!far) continue;
           b.cells[last].group = std::uint8_t(g);
           b.cells[last].digit = 0;
           b.cells[last].status = csEmpty;
           return;
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint8_t mode = 0;
    Board b = seedBoard(mode);
    c.damage(b);
    const PuzzleRecord rec = packPuzzle(b, mode);
    Board read;
    std::uint8_t readMode = 0;
    EXPECT_EQ(readPuzzleBytes(rec, fkCurrent, read, readMode), opReadError);
  }
}

// Every single-byte change of the seed files that still opens writes a text the text reader takes back,
// with the same digits.
TEST(DamagedRecord, EveryRecordThatOpensExportsATextThatImports) {
  int opened = 0;
  for (const char* name : {"current_9x9_search", "current_15x15_solved", "current_6x8_digits_trailing",
                           "old_9x9_search", "old_10x15_digits"}) {
    const std::vector<std::uint8_t> seed = test::readBytes(kCorpus / name);
    const std::uint8_t kind = std::string_view(name).starts_with("old") ? fkOld : fkCurrent;
    for (std::size_t at = 8; at < seed.size(); ++at) {
      for (const std::uint8_t flip : {0x01, 0x10, 0x30, 0xFF}) {
        std::vector<std::uint8_t> bytes = seed;
        bytes[at] ^= flip;
        Board b;
        std::uint8_t mode = 0;
        if (readPuzzleBytes(bytes, kind, b, mode) != opLoaded) continue;
        ++opened;
        const std::string text = writePuzzleText(b, mode);
        Board back;
        std::uint8_t backMode = 0;
        const TextResult r = readPuzzleText(text, back, backMode);
        ASSERT_TRUE(r.ok) << name << " byte " << at << " ^ " << int(flip) << ": " << describeTextResult(r)
                          << "\n"
                          << text;
        if (mode == mdLines) continue;
        for (int c = 1; c <= b.cellCount(); ++c) {
          ASSERT_EQ(back.cells[c].digit, b.cells[c].digit) << name << " byte " << at << " cell " << c;
          ASSERT_EQ(back.cells[c].status, b.cells[c].status) << name << " byte " << at << " cell " << c;
        }
      }
    }
  }
  EXPECT_GT(opened, 0);
}

}  // namespace
}  // namespace murvel

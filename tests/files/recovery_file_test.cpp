// The recovery file's own format: what is written reads back, and anything cut or bent is refused whole.
#include <gtest/gtest.h>

#include <vector>

#include "files/puzzle_file.h"
#include "files/recovery_file.h"

namespace murvel::test {
namespace {

TEST(RecoveryFile, ReadsBackWhatWasWritten) {
  RecoveryState s;
  s.board.hCount = 5;
  s.board.vCount = 4;
  resetLines(s.board);
  s.board.cells[3].lines = lnLeft | lnTop;
  s.mode = mdLines;
  s.selCell = 0;
  s.writtenAt = 1765000000;
  s.fileName = "/tmp/\xff.murv";
  s.caption = "murvelmate: x.murv";
  s.elapsedMillis = 3'723'000;
  s.optionsShown = true;
  const std::vector<std::uint8_t> bytes = packRecovery(s);
  RecoveryState back;
  ASSERT_EQ(unpackRecovery(bytes, back), RecoveryRead::ok);
  EXPECT_EQ(back.elapsedMillis, s.elapsedMillis);
  EXPECT_TRUE(back.optionsShown);
  EXPECT_FALSE(back.warningsShown);
  EXPECT_EQ(back.writtenAt, s.writtenAt);
  EXPECT_EQ(back.fileName, s.fileName);
  EXPECT_EQ(back.caption, s.caption);
  EXPECT_EQ(packPuzzle(back.board, back.mode), packPuzzle(s.board, s.mode));
  // Every cut is refused.
  for (std::size_t n = 0; n < bytes.size(); n += 97)
    EXPECT_EQ(unpackRecovery(std::span(bytes).first(n), back), RecoveryRead::damaged) << n;
}

}  // namespace
}  // namespace murvel::test

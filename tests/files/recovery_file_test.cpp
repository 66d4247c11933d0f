// The recovery file's own format: what is written reads back, and anything cut or bent is refused whole.
#include "files/recovery_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/puzzle_file.h"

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

// A file written before the clock and the switches were kept still brings the work back.
TEST(RecoveryFile, AFileOfTheFirstVersionStillReads) {
  Board b;
  b.hCount = b.vCount = 4;
  resetLines(b);
  std::vector<std::uint8_t> bytes = {'m', 'u', 'r', 'v', 'h', 'e', 'r', 's', 't', 'e', 'l', 1, 0, 0, 0};
  for (int i = 0; i < 8; ++i) bytes.push_back(i == 0 ? 7 : 0);  // the time
  for (const std::string text : {"a.murv", "murvelmate: a.murv*"}) {
    bytes.insert(bytes.end(), {std::uint8_t(text.size()), 0, 0, 0});
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  const PuzzleRecord record = packPuzzle(b, mdLines);
  bytes.insert(bytes.end(), record.begin(), record.end());
  bytes.push_back(3);  // the selection
  std::uint32_t h = 2166136261u;
  for (const std::uint8_t c : bytes) h = (h ^ c) * 16777619u;
  for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(h >> (8 * i)));
  RecoveryState back;
  back.elapsedMillis = 99;
  ASSERT_EQ(unpackRecovery(bytes, back), RecoveryRead::ok);
  EXPECT_EQ(back.writtenAt, 7);
  EXPECT_EQ(back.fileName, "a.murv");
  EXPECT_EQ(back.selCell, 3);
  EXPECT_EQ(back.elapsedMillis, 0) << "no clock kept: it starts afresh";
  EXPECT_FALSE(back.optionsShown);
}

}  // namespace
}  // namespace murvel::test

// Every file of the fuzz corpus opened in the real main window, painted and hinted at without harm.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "window_exercise.h"

namespace murvel {
namespace {

TEST(CorpusWindow, EveryFileOpensWholeOrNotAtAllAndPaints) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TForm1 form;
  form.FormCreate({});
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(MURVEL_TEST_DATA "/corpus")) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    exerciseWindow(form, dir.filePath(QStringLiteral("input.murv")), bytes);
    const Board& b = form.board();
    EXPECT_GE(b.hCount, kMinSide) << entry.path();
    EXPECT_LE(b.hCount, kMaxSide) << entry.path();
    EXPECT_EQ(form.paintBox().width(), 48 * b.hCount + 1) << entry.path();
    EXPECT_LE(form.mode(), mdSolved) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace murvel

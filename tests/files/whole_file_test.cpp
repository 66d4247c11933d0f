// Replacing a user's file: nodes that are not regular files stay untouched, and a killed run's leftovers go.
#include "files/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "file_test_support.h"

namespace murvel {
namespace {

using test::readBytes;
using test::ScratchDir;
using test::writeBytes;

const std::vector<std::uint8_t> kNew{'n', 'e', 'w'};

std::vector<std::string> sortedNames(const ScratchDir& dir) {
  std::vector<std::string> names = dir.names();
  std::sort(names.begin(), names.end());
  return names;
}

// A rename over a pipe, a device or a folder would put a plain file in its place: as root, /dev/null.
TEST(ReplaceWholeFile, RefusesWhatIsNoRegularFileEvenThroughALink) {
  ScratchDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder");
  std::filesystem::create_symlink("/dev/null", dir / "null_link");
  std::filesystem::create_symlink("pipe", dir / "pipe_link");
  for (const char* name : {"pipe", "folder", "null_link", "pipe_link"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(replaceWholeFile(dir / name, kNew), WriteResult::notRegularFile);
  }
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  ASSERT_EQ(::lstat((dir / "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "null_link"));
  EXPECT_EQ(sortedNames(dir), (std::vector<std::string>{"folder", "null_link", "pipe", "pipe_link"}));

  EXPECT_EQ(replaceWholeFile(dir / "plain", kNew), WriteResult::ok);
  EXPECT_EQ(readBytes(dir / "plain"), kNew);
  EXPECT_EQ(replaceWholeFile(dir / "missing" / "x", kNew), WriteResult::failed);
}

TEST(ReplaceWholeFile, RemovesOnlyOurOwnStaleTemporaries) {
  ScratchDir dir;
  const std::time_t now = std::time(nullptr);
  const struct {
    const char* name;
    std::time_t age;
    bool gone;
  } cases[] = {
      {".murv_a1B2c3", 2 * 86400, true},    // left by a killed save
      {".murv_fresh1", 3600, false},        // may belong to a save running now
      {".murv_abc12", 2 * 86400, false},    // not our pattern: five characters
      {".murv_abc1234", 2 * 86400, false},  // nor seven
      {"murv_abc123", 2 * 86400, false},    // nor without the dot
      {".murv_a-c123", 2 * 86400, false},   // nor with a character mkstemp never uses
  };
  for (const auto& c : cases) {
    writeBytes(dir / c.name, kNew);
    const timespec times[2] = {{now - c.age, 0}, {now - c.age, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / c.name).c_str(), times, 0), 0);
  }
  // Old temporaries of our name that are no plain file of ours stay.
  std::filesystem::create_directory(dir / ".murv_folder");
  std::filesystem::create_symlink(".murv_fresh1", dir / ".murv_link00");
  const timespec old[2] = {{now - 2 * 86400, 0}, {now - 2 * 86400, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (dir / ".murv_link00").c_str(), old, AT_SYMLINK_NOFOLLOW), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    writeBytes(dir / ".murv_other1", kNew);
    ASSERT_EQ(::chown((dir / ".murv_other1").c_str(), 4242, 4242), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / ".murv_other1").c_str(), old, 0), 0);
  }

  ASSERT_EQ(replaceWholeFile(dir / "game.murv", kNew), WriteResult::ok);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir / c.name), !c.gone) << c.name;
  EXPECT_TRUE(std::filesystem::is_directory(dir / ".murv_folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / ".murv_link00"));
  if (root) {
    EXPECT_TRUE(std::filesystem::exists(dir / ".murv_other1")) << "another user's";
  }
}

}  // namespace
}  // namespace murvel

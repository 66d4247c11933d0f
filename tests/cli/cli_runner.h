// Runs the murvel program of this build as a separate process, for the command-line tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "files/puzzle_file.h"

namespace murvel::test {

struct Outcome {
  int status;
  std::string out;  // stdout and stderr together
};

// A shell command line whose standard output is read back; it says itself where its stderr goes.
inline Outcome runShell(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr);
  std::string out;
  if (pipe == nullptr) return {-1, out};
  std::array<char, 4096> buffer{};
  while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A run that does not end within `seconds` (a hint loop, say) comes back as status 124. `redirect` goes
// after the stderr redirection, so it can send standard output elsewhere ("> /dev/full").
inline Outcome runMurvel(const std::string& args, int seconds = 60, const std::string& redirect = "") {
  return runShell("timeout " + std::to_string(seconds) + " " + std::string(MURVEL_CLI) + " " + args +
                  " 2>&1 " + redirect);
}

// An empty folder of this test's own under the system's temporary folder, named after the test and this
// process, so that runs side by side never share one.
inline std::filesystem::path freshTestFolder(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
       std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A copy of the puzzle file `from`, changed by f, saved in dir under name; its path.
inline std::string puzzleVariant(const std::filesystem::path& dir, const std::string& from, const char* name,
                                 const std::function<void(Board&, std::uint8_t&)>& f) {
  Board b;
  std::uint8_t mode = 0;
  EXPECT_EQ(openPuzzlePath(from, b, mode), 0);
  f(b, mode);
  const std::filesystem::path path = dir / name;
  EXPECT_EQ(savePuzzleTo(path, b, mode), 0);
  return path.string();
}

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace murvel::test

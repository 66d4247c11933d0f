// Runs the murvel program of this build as a separate process, for the command-line tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

inline std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace murvel::test

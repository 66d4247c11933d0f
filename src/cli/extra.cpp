// murvel-extra, the companion program for what needs large libraries: finding it, and running it.
#include "cli/extra.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "cli/cli.h"

// Handed to posix_spawn, so that the child gets this process's environment.
extern char** environ;

namespace murvel::cli {

// Starts from the running executable itself, not from argv[0] or the working directory, so the
// result does not depend on how murvel was called.
std::string extraProgram() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // Installed: PREFIX/bin/murvel; in the build tree: build/src/cli/murvel beside build/lib.
  for (const char* relative : {"../lib/murvelmate/murvel-extra", "../../lib/murvelmate/murvel-extra"}) {
    // For /usr/bin/murvel the first candidate is /usr/bin/../lib/murvelmate/murvel-extra, returned
    // in normal form as /usr/lib/murvelmate/murvel-extra. It must be executable for this user, or
    // the next place is tried.
    const std::filesystem::path candidate = self.parent_path() / relative;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

namespace {

// A write may take only part of the data, so it repeats from where the last one ended. An
// interrupted call is tried again; any other failure gives false.
bool writeAllTo(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

}  // namespace

// All four pipe ends are close-on-exec, and dup2 clears that flag on the two copies the child
// needs. Otherwise the child would hold the write end of its own input and never see it end. The
// parent closes the child's ends for the same reason: its reads finish only when no writer is
// left.
bool spawnWithPipes(const std::string& program, std::vector<char*>& argv, pid_t& pid, int& toChild,
                    int& fromChild) {
  int in[2];
  int out[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return false;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(in[1]);
    ::close(out[0]);
    return false;
  }
  // Set only on success. From here the caller owns both descriptors and must also wait for pid.
  toChild = in[1];
  fromChild = out[0];
  return true;
}

int runExtra(const std::vector<std::string>& args, const std::string& input, std::string& output) {
  const std::string program = extraProgram();
  if (program.empty()) return -1;
  // argv holds pointers into name and copies, so both must stay alive and unchanged until the
  // spawn. The pointers are taken once copies is complete.
  std::vector<char*> argv;
  std::string name = program;
  argv.push_back(name.data());
  std::vector<std::string> copies(args);
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  // Only in[1] and out[0] are ever set here; spawnWithPipes has already closed the other two ends.
  int in[2];
  int out[2];
  if (!spawnWithPipes(program, argv, pid, in[1], out[0])) return -1;
  // A companion that stops reading early must not kill us with SIGPIPE; the input fits a pipe's buffer.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  // The result is ignored: a companion that stops reading is judged by its exit status. Closing
  // the pipe afterwards tells it that the input has ended.
  writeAllTo(in[1], input);
  ::close(in[1]);
  ::sigaction(SIGPIPE, &previous, nullptr);

  output.clear();
  char buffer[65536];
  // Reads to the end before waiting for the child. Waiting first could hang both sides once the
  // output fills the pipe.
  for (;;) {
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, std::size_t(n));
  }
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal has no exit status and becomes -1, the same as a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void addExtraCommands(CLI::App& app, int& exit) {
// Turns each entry of the list into a row of the table, with the bare name made a string by #name.
#define MURVEL_EXTRA(name, summary) {#name, summary},
  static const struct {
    const char* name;
    const char* summary;
  } commands[] = {
#include "extra/commands.def"
  };
#undef MURVEL_EXTRA
  for (const auto& c : commands) {
    // An entry without a summary gets no command here.
    if (*c.summary == '\0') continue;
    CLI::App* cmd = app.add_subcommand(c.name, c.summary);
    // Everything after the name, --help included, is the companion's to read.
    cmd->prefix_command();
    // Called without arguments this removes the help option, so --help stays among the remaining
    // words.
    cmd->set_help_flag();
    const std::string name = c.name;
    cmd->callback([cmd, &exit, name] {
      const std::string program = extraProgram();
      if (program.empty()) {
        std::cerr << "murvel: " << name << ": murvel-extra is not installed\n";
        exit = exUsage;
        return;
      }
      // execv replaces the process without flushing, so text still buffered would be lost.
      std::cout.flush();
      // The companion sees its own path as argv[0] and the command name as its first argument.
      std::vector<std::string> args{program, name};
      for (const std::string& a : cmd->remaining()) args.push_back(a);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      // Reached only when execv fails, since on success it does not return.
      std::cerr << "murvel: " << name << ": murvel-extra could not be started\n";
      exit = exUsage;
    });
  }
}

}  // namespace murvel::cli

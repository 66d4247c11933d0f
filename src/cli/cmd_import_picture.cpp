// murvel import of a picture (a screenshot, a scan or a photo): read by murvel-read, a child process with
// a time and a memory limit of its own, so that murvel itself stays small and no picture can hang it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "cli/cli.h"
#include "cli/extra.h"
#include "cli/transfer.h"
#include "files/puzzle_text.h"
#include "lang/lang.h"
#include "model/explain.h"
#include "vision/reading_text.h"

namespace murvel::cli {

namespace {

// Feeds input to the child while collecting what it writes, until it closes its output or the deadline.
bool exchange(int in, int out, const std::string& input, std::string& output,
              std::chrono::steady_clock::time_point deadline) {
  std::size_t sent = 0;
  if (input.empty()) ::close(in), in = -1;
  char buffer[65536];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
    const int n = ::poll(fds, in >= 0 ? 2 : 1, int(std::min<long long>(left.count(), 1000)));
    if (n < 0 && errno != EINTR) break;
    if (n <= 0) continue;
    if (in >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t w = ::write(in, input.data() + sent, std::min<std::size_t>(input.size() - sent, 65536));
      if (w > 0) sent += std::size_t(w);
      if (w < 0 && errno != EAGAIN && errno != EINTR) sent = input.size();  // the reader stopped reading
      if (sent == input.size()) ::close(in), in = -1;
    }
    if (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) {
      const ssize_t r = ::read(out, buffer, sizeof buffer);
      if (r > 0) {
        output.append(buffer, std::size_t(r));
      } else if (r == 0 || errno != EINTR) {
        if (in >= 0) ::close(in);
        return true;
      }
    }
  }
  if (in >= 0) ::close(in);
  return false;
}

}  // namespace

bool isPictureBytes(const std::string& data) {
  static const std::string png("\x89PNG\r\n\x1a\n", 8);
  static const std::string jpeg("\xFF\xD8\xFF", 3);
  return data.starts_with(png) || data.starts_with(jpeg);
}

vision::ReaderEnd runReader(const std::string& input, std::string& output) {
  output.clear();
  const std::string program = vision::readerProgram();
  if (program.empty()) return vision::ReaderEnd::missing;
  const long seconds = vision::readerSeconds();
  const long megabytes = vision::readerMegabytes();
  std::vector<std::string> args = {program, "--seconds", std::to_string(seconds), "--megabytes",
                                   std::to_string(megabytes)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  int in[2];
  int out[2];
  if (!spawnWithPipes(program, argv, pid, in[1], out[0])) return vision::ReaderEnd::missing;
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);
  // A reader that stops reading early must not kill us with SIGPIPE.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  // Past its processor limit the reader ends itself; a reader stuck without using the processor is ended
  // here, well after that.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2 * seconds + 1);
  const bool closed = exchange(in[1], out[0], input, output, deadline);
  ::sigaction(SIGPIPE, &previous, nullptr);
  ::close(out[0]);
  int status = 0;
  bool ended = false;
  while (closed && !ended && std::chrono::steady_clock::now() < deadline) {
    const pid_t w = ::waitpid(pid, &status, WNOHANG);
    ended = w == pid || (w < 0 && errno != EINTR);
    if (!ended) ::usleep(2000);
  }
  if (!ended) {
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return vision::ReaderEnd::outOfTime;
  }
  if (WIFSIGNALED(status))
    return WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL ? vision::ReaderEnd::outOfTime
                                                                      : vision::ReaderEnd::crashed;
  // 127: posix_spawn found the program but could not run it.
  if (WEXITSTATUS(status) == 127) return vision::ReaderEnd::missing;
  if (WEXITSTATUS(status) == 3) return vision::ReaderEnd::outOfMemory;
  return WEXITSTATUS(status) == 0 ? vision::ReaderEnd::answered : vision::ReaderEnd::crashed;
}

bool readPictureBoard(const std::string& data, const ImportOptions& o, Board& b, std::uint8_t& mode,
                      std::ostream& err) {
  std::string output;
  const vision::ReaderEnd end = runReader(data, output);
  vision::PictureReading r;
  std::string summary;
  if (end != vision::ReaderEnd::answered) {
    err << "murvel: " << o.file << ": " << lang::message(vision::readerEndMessage(end)) << "\n";
    return false;
  }
  if (!vision::parseReading(output, r, summary) || !r.ok()) {
    err << "murvel: " << o.file << ": " << lang::message(r.message) << "\n";
    return false;
  }
  b = r.board;
  mode = r.mode;
  if (o.verbose) {
    // The record may be going to standard output; what was found then goes to standard error.
    std::ostream& info = o.out == "-" ? err : std::cout;
    info << lang::message(summary) << "\n";
    if (!r.uncertain.empty()) {
      std::string cells;
      for (std::uint8_t c : r.uncertain) cells += (cells.empty() ? "" : " ") + cellLabel(b, c);
      info << lang::message("onzeker: " + cells) << "\n";
    }
    info << writePuzzleText(b, mode);
  }
  return true;
}

}  // namespace murvel::cli

// murvel-read: reads one picture (a file, or the bytes on standard input) as a puzzle and writes the
// reading as text on standard output. murvel import and the window run it as a child process so that a
// picture can cost them nothing: it holds its own time and memory limits, and dies alone.
//   murvel-read [--seconds N] [--megabytes N] [--preview SIDE] [FILE]
// With --preview the answer carries the picture made small (SIDE pixels at most), for the window's check.
// Exit status: 0 an answer was written (a reading or a refusal), 2 wrong arguments, 3 out of memory,
// 4 an unexpected failure; killed by SIGXCPU when its processor time ran out.
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <span>
#include <string>
#include <system_error>

#include "files/whole_file.h"
#include "vision/picture_codec.h"
#include "vision/picture_reader.h"
#include "vision/reading_text.h"
#include "vision/steps.h"

#if defined(__SANITIZE_ADDRESS__)
#define MURVEL_READ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define MURVEL_READ_SANITIZED 1
#endif
#endif

namespace {

using namespace murvel;

void limit(int resource, rlim_t soft, rlim_t hard) {
  rlimit l{};
  ::getrlimit(resource, &l);
  if (l.rlim_max != RLIM_INFINITY) hard = std::min(hard, l.rlim_max), soft = std::min(soft, hard);
  l.rlim_cur = soft;
  l.rlim_max = hard;
  ::setrlimit(resource, &l);
}

bool readStdin(std::string& data) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    data.append(buffer, std::size_t(got));
    if (data.size() > vision::kMaxPictureBytes) return true;
  }
}

int answer(const vision::PictureReading& r, const std::string& summary) {
  const std::string out = vision::writeReading(r, summary);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 4;
}

int refuse(vision::ReadError e, const char* message) {
  vision::PictureReading r;
  r.error = e;
  r.message = message;
  return answer(r, {});
}

// The picture made small enough to send, as a JPEG.
std::string previewOf(const cv::Mat& bgr, int side) {
  const double f = std::min(1.0, double(side) / std::max(bgr.cols, bgr.rows));
  cv::Mat small = bgr;
  if (f < 1) cv::resize(bgr, small, cv::Size(), f, f, cv::INTER_AREA);
  if (!small.isContinuous()) small = small.clone();
  vision::RawPicture raw;
  raw.width = small.cols;
  raw.height = small.rows;
  raw.bgr.assign(small.data, small.data + small.total() * 3);
  const std::vector<std::uint8_t> jpeg = vision::encodeJpeg(raw, 85);
  return std::string(jpeg.begin(), jpeg.end());
}

int run(int argc, char** argv) {
  long seconds = vision::kReaderSeconds, megabytes = vision::kReaderMegabytes, preview = 0;
  const char* file = nullptr;
  for (int i = 1; i < argc; ++i) {
    long* value = i + 1 >= argc                          ? nullptr
                  : !std::strcmp(argv[i], "--seconds")   ? &seconds
                  : !std::strcmp(argv[i], "--megabytes") ? &megabytes
                  : !std::strcmp(argv[i], "--preview")   ? &preview
                                                         : nullptr;
    if (value) {
      char* end = nullptr;
      const long v = std::strtol(argv[i + 1], &end, 10);
      if (*end || v <= 0 || v > 100000) return 2;
      *value = v;
      ++i;
    } else if (!file && (argv[i][0] != '-' || !std::strcmp(argv[i], "-"))) {
      file = argv[i];
    } else {
      std::fprintf(stderr, "usage: murvel-read [--seconds N] [--megabytes N] [--preview SIDE] [FILE]\n");
      return 2;
    }
  }
  // Past the soft limit the kernel sends SIGXCPU, which ends the process; a second later SIGKILL.
  limit(RLIMIT_CPU, rlim_t(seconds), rlim_t(seconds) + 1);
#ifndef MURVEL_READ_SANITIZED
  // Each thread's own malloc arena would reserve 64 MB of address space; the limit is for pictures.
  ::mallopt(M_ARENA_MAX, 1);
  // Sanitizers reserve terabytes of address space up front; their builds go without.
  limit(RLIMIT_AS, rlim_t(megabytes) << 20, rlim_t(megabytes) << 20);
#endif

  std::string data;
  if (file && std::strcmp(file, "-") != 0) {
    // Only as many bytes as the file holds are set aside; a pipe or a device is refused before any read.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    const ReadResult got = readFileStart(
        file, ec ? 1 : std::size_t(std::min<std::uintmax_t>(size, vision::kMaxPictureBytes)) + 1, data);
    if (got == ReadResult::notFound) return refuse(vision::ReadError::emptyFile, "file niet gevonden");
    if (got != ReadResult::ok) return refuse(vision::ReadError::emptyFile, "leesfout");
  } else if (!readStdin(data)) {
    return refuse(vision::ReadError::emptyFile, "leesfout");
  }
  if (data.size() > vision::kMaxPictureBytes)
    return refuse(vision::ReadError::tooLarge, "afbeelding te groot: meer dan 50 megapixels");
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  vision::PictureReading r;
  if (preview > 0) {
    vision::Decoded d = vision::decodePicture(bytes);
    // A refusal is worded by the reading itself, which refuses it again at once.
    if (d.error != vision::ReadError::none) return answer(vision::readPicture(bytes), {});
    data = std::string();
    r = vision::readPicture(
        vision::PixelView{d.bgr.data, d.bgr.cols, d.bgr.rows, d.bgr.step, vision::PixelFormat::bgr});
    vetReading(r);
    if (r.ok()) r.preview = previewOf(d.bgr, int(preview));
  } else {
    r = vision::readPicture(bytes);
    data = std::string();
    vetReading(r);
  }
  return answer(r, r.ok() ? vision::readingSummary(r) : std::string());
}

}  // namespace

// A failed allocation can come from any of OpenCV's worker threads, where nothing catches it: whatever
// ends the process then, the exit status says it ran out of memory.
[[noreturn]] void outOfMemory() {
  constexpr char text[] = "murvel-read: out of memory\n";
  [[maybe_unused]] const ssize_t w = ::write(STDERR_FILENO, text, sizeof text - 1);
  ::_exit(3);
}

[[noreturn]] void terminated() {
  try {
    if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
  } catch (const std::bad_alloc&) {
    outOfMemory();
  } catch (const cv::Exception& e) {
    if (e.code == cv::Error::StsNoMem) outOfMemory();
  } catch (const std::system_error& e) {
    // A thread that could not be started for want of memory.
    if (e.code() == std::errc::resource_unavailable_try_again || e.code() == std::errc::not_enough_memory)
      outOfMemory();
  } catch (...) {
  }
  std::abort();
}

int main(int argc, char** argv) {
  std::set_terminate(terminated);
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    outOfMemory();
  } catch (const cv::Exception& e) {
    if (e.code == cv::Error::StsNoMem) outOfMemory();
    std::fputs("murvel-read: unexpected failure\n", stderr);
    return 4;
  } catch (...) {
    std::fputs("murvel-read: unexpected failure\n", stderr);
    return 4;
  }
}

// Files by path, byte-exact whatever their names: reading a regular file, and replacing a file atomically.
#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace murvel {

namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, data, size);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    data += done;
    size -= std::size_t(done);
  }
  return true;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The file a save to path must replace: path itself, or the end of its chain of symbolic links, so the
// links stay. Empty for a chain that does not end.
std::filesystem::path saveTarget(const std::filesystem::path& path) {
  std::filesystem::path at = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) return {};
    at = next.is_absolute() ? next : folderOf(at) / next;
  }
  return {};
}

// A new, empty file with a short name in folder, so a target name of up to 255 bytes still leaves room.
int createTemporary(const std::filesystem::path& folder, std::string& name) {
  name = (folder / ".murv_XXXXXX").string();
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// What a newly created file gets: everything the umask allows of read and write.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// After a rename the folder entry, too, must reach the disk. Some file systems cannot sync a folder
// (EINVAL); a folder that cannot be opened for reading is left to the system.
bool syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

}  // namespace

ReadResult readFileStart(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::notFound : ReadResult::notReadable;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
      const ssize_t done = ::read(fd, bytes.data() + got, limit - got);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) {
        ok = done == 0;
        break;
      }
      got += std::size_t(done);
    }
    bytes.resize(ok ? got : 0);
  }
  ::close(fd);
  return ok ? ReadResult::ok : ReadResult::notReadable;
}

bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = saveTarget(path);
  if (target.empty()) return false;

  // Replacing by rename would pass over a file the user made read-only; a plain rewrite would fail there.
  struct stat old {};
  const bool hadFile = ::stat(target.c_str(), &old) == 0;
  if (hadFile && ::access(target.c_str(), W_OK) != 0) return false;

  const std::filesystem::path folder = folderOf(target);
  std::string temporary;
  const int fd = createTemporary(folder, temporary);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  // The new file keeps the permissions of the one it replaces.
  ok = ok && ::fchmod(fd, hadFile && S_ISREG(old.st_mode) ? old.st_mode & 07777 : newFileMode()) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  return syncFolder(folder);
}

}  // namespace murvel

// Files by path, byte-exact whatever their names: reading a regular file, and replacing a file atomically.
#include "files/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <set>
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

constexpr std::string_view kTemporaryPrefix = ".murv_";

// A new, empty file with a short name in folder, so a target name of up to 255 bytes still leaves room.
int createTemporary(const std::filesystem::path& folder, std::string& name) {
  name = (folder / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// A kill during a save leaves its temporary behind. Those of this user older than a day belong to no
// running save, so they go; once per folder and run, as generate saves thousands of files into one.
void removeStaleTemporaries(const std::filesystem::path& folder) {
  static std::mutex mutex;
  static std::set<std::string> swept;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!swept.insert(std::filesystem::absolute(folder).lexically_normal().string()).second) return;
  }
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t dayAgo = std::time(nullptr) - 24 * 60 * 60;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < dayAgo)
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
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
    // Room for what the file holds and a byte to see it grow, not for the whole limit.
    bytes.resize(std::min(limit, std::size_t(std::max<off_t>(st.st_size, 0)) + 1));
    std::size_t got = 0;
    while (got < limit) {
      if (got == bytes.size()) bytes.resize(std::min(limit, 2 * bytes.size()));
      const ssize_t done = ::read(fd, bytes.data() + got, bytes.size() - got);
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

bool isTemporaryName(std::string_view name) {
  return name.size() == kTemporaryPrefix.size() + 6 && name.starts_with(kTemporaryPrefix) &&
         std::all_of(name.begin() + std::ptrdiff_t(kTemporaryPrefix.size()), name.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

WriteResult replaceWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target = saveTarget(path);
  if (target.empty()) return WriteResult::failed;

  struct stat old {};
  const bool hadFile = ::stat(target.c_str(), &old) == 0;
  if (hadFile && !S_ISREG(old.st_mode)) return WriteResult::notRegularFile;
  // Replacing by rename would pass over a file the user made read-only; a plain rewrite would fail there.
  // The mode bits too: access() lets root write any file.
  if (hadFile && (::access(target.c_str(), W_OK) != 0 || (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
    return WriteResult::failed;

  const std::filesystem::path folder = folderOf(target);
  removeStaleTemporaries(folder);
  std::string temporary;
  const int fd = createTemporary(folder, temporary);
  if (fd < 0) return WriteResult::failed;
  bool ok = writeAll(fd, bytes.data(), bytes.size());
  // The new file keeps the permissions of the one it replaces.
  ok = ok && ::fchmod(fd, hadFile ? old.st_mode & 07777 : newFileMode()) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return WriteResult::failed;
  }
  return syncFolder(folder) ? WriteResult::ok : WriteResult::failed;
}

bool replaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  return replaceWholeFile(path, bytes) == WriteResult::ok;
}

}  // namespace murvel

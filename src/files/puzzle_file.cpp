// The puzzle file record: packing, unpacking, checking, reading and writing.
#include "files/puzzle_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace murvel {

namespace {

constexpr std::size_t kSizeWord = 4;   // rows, columns, mode, zero
constexpr std::size_t kFirstCell = 8;  // cell word i lies at kFirstCell + 4 * (i - 1)

constexpr std::size_t cellOffset(int i) {
  return kFirstCell + 4 * std::size_t(i - 1);
}

void putWord(PuzzleRecord& rec, std::size_t at, std::uint32_t w) {
  for (std::size_t k = 0; k < 4; ++k) rec[at + k] = std::uint8_t(w >> (8 * k));
}

bool hasTag(const PuzzleRecord& rec, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), rec.begin(),
                    [](char t, std::uint8_t r) { return std::uint8_t(t) == r; });
}

std::uint8_t storedColumns(const PuzzleRecord& rec) {
  return rec[kSizeWord + 1];
}
std::uint8_t storedRows(const PuzzleRecord& rec) {
  return rec[kSizeWord];
}
std::uint8_t storedMode(const PuzzleRecord& rec) {
  return rec[kSizeWord + 2] & 0x0F;
}

bool sideFits(int side) {
  return side >= kMinSide && side <= kMaxSide;
}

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

bool readAll(int fd, std::uint8_t* data, std::size_t size, std::size_t& got) {
  got = 0;
  while (got < size) {
    const ssize_t done = ::read(fd, data + got, size - got);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    if (done == 0) break;
    got += std::size_t(done);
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

PuzzleRecord packPuzzle(const Board& b, std::uint8_t mode) {
  PuzzleRecord rec{};
  std::copy(kRecordTag.begin(), kRecordTag.end(), rec.begin());
  putWord(rec, kSizeWord, std::uint32_t(b.vCount) | std::uint32_t(b.hCount) << 8 | std::uint32_t(mode) << 16);
  const int n = b.cellCount();
  assert(n <= kMaxCells);
  for (int i = 1; i <= n; ++i) {
    const TCell& cell = b.cells[i];
    const std::uint32_t top = std::uint32_t(cell.status & 0x0F) | std::uint32_t(cell.digit & 0x0F) << 4;
    putWord(rec, cellOffset(i),
            std::uint32_t(cell.lines) | std::uint32_t(cell.options) << 8 | std::uint32_t(cell.group) << 16 |
                top << 24);
  }
  return rec;
}

bool recordFits(const PuzzleRecord& rec) {
  if (!sideFits(storedColumns(rec)) || !sideFits(storedRows(rec))) return false;
  const std::uint8_t mode = storedMode(rec);
  if (mode > mdSolved) return false;
  const int n = int(storedColumns(rec)) * int(storedRows(rec));
  std::array<int, kMaxGroups + 1> members{};
  for (int i = 1; i <= n; ++i) {
    const std::size_t at = cellOffset(i);
    const std::uint8_t group = rec[at + 2];
    const std::uint8_t status = rec[at + 3] & 0x0F;
    const std::uint8_t digit = rec[at + 3] >> 4;
    if (status > csEntered || digit > kMaxGroupSize) return false;
    if (mode == mdLines) continue;
    if (group == 0 || group > kMaxGroups) return false;
    if (++members[group] > kMaxGroupSize) return false;
  }
  return true;
}

bool unpackPuzzle(const PuzzleRecord& rec, Board& b, std::uint8_t& mode) {
  if (!recordFits(rec)) return false;
  b.hCount = storedColumns(rec);
  b.vCount = storedRows(rec);
  mode = storedMode(rec);
  const int n = b.cellCount();
  for (int i = 1; i <= n; ++i) {
    const std::size_t at = cellOffset(i);
    TCell& cell = b.cells[i];
    cell.digit = rec[at + 3] >> 4;
    cell.status = rec[at + 3] & 0x0F;
    cell.group = rec[at + 2];
    // Bits outside the digits are junk a foreign file may carry; the hint finders must never see them.
    cell.options = rec[at + 1] & kAllOptions;
    cell.mark = 0;
    cell.lines = rec[at] & 0x0F;
  }
  // Also in line drawing: the previous board's tables must not outlive it. There the numbers are
  // provisional and listGroups only counts those beyond the tables.
  listGroups(b);
  return true;
}

std::uint8_t fileKind(std::string_view name) {
  if (name.ends_with(kPuzzleExtension)) return fkExtension;
  if (name.starts_with("murv_")) return fkOld;
  if (name.starts_with("murx_")) return fkCurrent;
  return fkNone;
}

std::uint8_t readPuzzleBytes(std::span<const std::uint8_t> bytes, std::uint8_t kind, Board& b,
                             std::uint8_t& mode) {
  if (kind < fkOld || kind > fkExtension) return opNoKind;
  const std::size_t size = kind == fkOld ? kOldRecordSize : kRecordSize;
  if (bytes.size() < size) return opReadError;
  // An old record fills the first 152 words of a zeroed current one.
  PuzzleRecord rec{};
  std::copy_n(bytes.begin(), size, rec.begin());
  if (!hasTag(rec, kind == fkOld ? kOldRecordTag : kRecordTag)) return opWrongTag;
  return unpackPuzzle(rec, b, mode) ? opLoaded : opReadError;
}

std::uint8_t readPuzzle(const std::filesystem::path& path, std::uint8_t kind, Board& b, std::uint8_t& mode) {
  if (kind < fkOld || kind > fkExtension) return opNoKind;
  const std::size_t size = kind == fkOld ? kOldRecordSize : kRecordSize;
  // A pipe or a device would block the read or feed it endless bytes: only a regular file is a puzzle.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return opReadError;
  struct stat st {};
  PuzzleRecord buffer{};
  std::size_t got = 0;
  const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, buffer.data(), size, got);
  ::close(fd);
  if (!ok || got < size) return opReadError;
  return readPuzzleBytes(std::span(buffer.data(), got), kind, b, mode);
}

std::uint8_t openPuzzlePath(const std::filesystem::path& path, Board& b, std::uint8_t& mode) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return opNotFound;
  const std::uint8_t kind = fileKind(path.filename().string());
  if (kind == fkNone) return opNoKind;
  return readPuzzle(path, kind, b, mode);
}

std::uint8_t openPuzzleFileAsCurrent(const std::filesystem::path& path, Board& b, std::uint8_t& mode) {
  return readPuzzle(path, fkCurrent, b, mode);
}

std::uint8_t savePuzzleTo(const std::filesystem::path& path, const Board& b, std::uint8_t mode) {
  const PuzzleRecord rec = packPuzzle(b, mode);
  const std::filesystem::path target = saveTarget(path);
  if (target.empty()) return svWriteError;

  // Replacing by rename would pass over a file the user made read-only; a plain rewrite would fail there.
  struct stat old {};
  const bool hadFile = ::stat(target.c_str(), &old) == 0;
  if (hadFile && ::access(target.c_str(), W_OK) != 0) return svWriteError;

  const std::filesystem::path folder = folderOf(target);
  std::string temporary;
  const int fd = createTemporary(folder, temporary);
  if (fd < 0) return svWriteError;
  bool ok = writeAll(fd, rec.data(), rec.size());
  // The new file keeps the permissions of the one it replaces.
  ok = ok && ::fchmod(fd, hadFile && S_ISREG(old.st_mode) ? old.st_mode & 07777 : newFileMode()) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return svWriteError;
  }
  return syncFolder(folder) ? svSaved : svWriteError;
}

std::string openMessage(std::uint8_t result) {
  switch (result) {
    case opNotFound:
      return "file niet gevonden";
    case opNoKind:
      return "foute filename";
    case opReadError:
      return "leesfout";
    case opWrongTag:
      return "foute file ID";
    default:
      return "";
  }
}

std::string saveMessage(std::uint8_t result) {
  switch (result) {
    case svSaved:
      return "puzzle opgeslagen";
    case svCancelled:
      return "puzzel niet opgeslagen";
    case svWriteError:
      return "schrijffout";
    default:
      return "";
  }
}

std::string puzzleCaption(const std::filesystem::path& path, bool fromCommandLine) {
  return (fromCommandLine ? "murvelmate:" : "murvelmate: ") + path.filename().string();
}

}  // namespace murvel

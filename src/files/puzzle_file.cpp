// The puzzle file record: packing, unpacking, checking, reading and writing.
#include "files/puzzle_file.h"

#include <algorithm>
#include <cassert>
#include <system_error>

#include "files/whole_file.h"

namespace murvel {

namespace {

// Turns a board into a fixed 908-byte record and back, and carries that record to and from disk. A
// load runs one way: openPuzzlePath picks a kind from the name, readPuzzle fetches the bytes,
// readPuzzleBytes checks length and tag, and unpackPuzzle writes the board once recordFits has
// agreed. A refused load therefore leaves the caller's board and mode as they were. Saving packs
// first and then hands the finished record to replaceFile.
constexpr std::size_t kSizeWord = 4;   // rows, columns, mode, zero
constexpr std::size_t kFirstCell = 8;  // cell word i lies at kFirstCell + 4 * (i - 1)

// Cells count from 1: cell 1 lies at byte 8 and cell 225 at byte 904, the last word of the record.
// An index of 0 would land on the size word.
constexpr std::size_t cellOffset(int i) {
  return kFirstCell + 4 * std::size_t(i - 1);
}

// Lowest byte first, whatever the byte order of the machine.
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
  // Only the low four bits count, so a stored byte 0x12 reads as mode 2.
  return rec[kSizeWord + 2] & 0x0F;
}

bool sideFits(int side) {
  return side >= kMinSide && side <= kMaxSide;
}

}  // namespace

PuzzleRecord packPuzzle(const Board& b, std::uint8_t mode) {
  PuzzleRecord rec{};
  std::copy(kRecordTag.begin(), kRecordTag.end(), rec.begin());
  // Rows go in the lowest byte, columns next: 9 columns by 6 rows in mode 2 is stored as 06 09 02
  // 00.
  putWord(rec, kSizeWord, std::uint32_t(b.vCount) | std::uint32_t(b.hCount) << 8 | std::uint32_t(mode) << 16);
  const int n = b.cellCount();
  assert(n <= kMaxCells);
  for (int i = 1; i <= n; ++i) {
    const TCell& cell = b.cells[i];
    // Status takes the low half and digit the high half: digit 5 with status 2 gives 0x52, the
    // last byte of the cell word.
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
  const int columns = storedColumns(rec);
  const int n = columns * int(storedRows(rec));
  std::array<std::uint8_t, kMaxCells + 1> group{};
  std::array<std::uint8_t, kMaxCells + 1> digit{};
  std::array<int, kMaxGroups + 1> members{};
  for (int i = 1; i <= n; ++i) {
    const std::size_t at = cellOffset(i);
    group[i] = rec[at + 2];
    const std::uint8_t status = rec[at + 3] & 0x0F;
    digit[i] = rec[at + 3] >> 4;
    if (status > csEntered || digit[i] > kMaxGroupSize) return false;
    // A digit without a status, or a status without a digit, reads differently in every reader.
    if ((status == csEmpty) != (digit[i] == 0)) return false;
    if (mode == mdLines) continue;
    if (group[i] == 0 || group[i] > kMaxGroups) return false;
    if (++members[group[i]] > kMaxGroupSize) return false;
  }
  if (mode == mdLines) return true;
  // Each group is one piece (side by side) and holds no digit above its size.
  // No digit twice in a group or on touching cells: play never places one, and the text form refuses it.
  std::array<std::uint8_t, kMaxGroups + 1> groupDigits{};
  for (int i = 1; i <= n; ++i) {
    if (digit[i] == 0) continue;
    const std::uint8_t bit = std::uint8_t(1u << digit[i]);
    if (groupDigits[group[i]] & bit) return false;
    groupDigits[group[i]] |= bit;
    const int col = (i - 1) % columns;
    // Forward neighbours only: each touching pair is seen once.
    for (const int m : {col < columns - 1 ? i + 1 : 0, col > 0 ? i + columns - 1 : 0, i + columns,
                        col < columns - 1 ? i + columns + 1 : 0})
      if (m != 0 && m <= n && digit[m] == digit[i]) return false;
  }
  std::array<bool, kMaxGroups + 1> seen{};
  std::array<bool, kMaxCells + 1> reached{};
  std::array<int, kMaxCells> stack{};
  for (int i = 1; i <= n; ++i) {
    if (digit[i] > members[group[i]]) return false;
    if (seen[group[i]]) {
      if (!reached[i]) return false;
      continue;
    }
    seen[group[i]] = true;
    int top = 0;
    stack[top++] = i;
    reached[i] = true;
    while (top > 0) {
      const int c = stack[--top];
      const int col = (c - 1) % columns;
      const int next[] = {col > 0 ? c - 1 : 0, col < columns - 1 ? c + 1 : 0, c > columns ? c - columns : 0,
                          c + columns <= n ? c + columns : 0};
      for (const int m : next)
        if (m != 0 && !reached[m] && group[m] == group[i]) {
          reached[m] = true;
          stack[top++] = m;
        }
    }
  }
  return true;
}

bool unpackPuzzle(const PuzzleRecord& rec, Board& b, std::uint8_t& mode) {
  // Everything below writes to the caller's board, so no check may move past this line.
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
  // The ending wins over the prefix: "murv_1.murv" is read as a current record.
  if (name.ends_with(kPuzzleExtension)) return fkExtension;
  if (name.starts_with("murv_")) return fkOld;
  if (name.starts_with("murx_")) return fkCurrent;
  return fkNone;
}

std::uint8_t readPuzzleBytes(std::span<const std::uint8_t> bytes, std::uint8_t kind, Board& b,
                             std::uint8_t& mode) {
  if (kind < fkOld || kind > fkExtension) return opNoKind;
  const std::size_t size = kind == fkOld ? kOldRecordSize : kRecordSize;
  // Length is tested before the copy, and so before the tag: a short file gives opReadError even
  // when its tag is wrong too.
  if (bytes.size() < size) return opReadError;
  // An old record fills the first 152 words of a zeroed current one.
  PuzzleRecord rec{};
  // Cells from 151 on stay zero for an old record. One that claims 15x15 outside line drawing is
  // thus refused, because cell 151 has group 0.
  std::copy_n(bytes.begin(), size, rec.begin());
  if (!hasTag(rec, kind == fkOld ? kOldRecordTag : kRecordTag)) return opWrongTag;
  return unpackPuzzle(rec, b, mode) ? opLoaded : opReadError;
}

std::uint8_t readPuzzle(const std::filesystem::path& path, std::uint8_t kind, Board& b, std::uint8_t& mode) {
  // The same test as in readPuzzleBytes, made here as well so that an unknown kind returns before
  // the file is opened.
  if (kind < fkOld || kind > fkExtension) return opNoKind;
  const std::size_t size = kind == fkOld ? kOldRecordSize : kRecordSize;
  std::string bytes;
  if (readFileStart(path, size, bytes) != ReadResult::ok || bytes.size() < size) return opReadError;
  return readPuzzleBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), kind,
                         b, mode);
}

std::uint8_t openPuzzlePath(const std::filesystem::path& path, Board& b, std::uint8_t& mode) {
  std::error_code ec;
  // With an error code this does not throw; a query that fails counts as not found.
  if (!std::filesystem::exists(path, ec)) return opNotFound;
  const std::uint8_t kind = fileKind(path.filename().string());
  if (kind == fkNone) return opNoKind;
  return readPuzzle(path, kind, b, mode);
}

std::uint8_t openPuzzleFileAsCurrent(const std::filesystem::path& path, Board& b, std::uint8_t& mode) {
  // A double-click names any file: an old record is told by its tag, since no name says what it is.
  std::string bytes;
  if (readFileStart(path, kRecordSize, bytes) != ReadResult::ok) return opReadError;
  const std::uint8_t kind = bytes.starts_with(kOldRecordTag) ? fkOld : fkCurrent;
  return readPuzzleBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), kind,
                         b, mode);
}

std::uint8_t savePuzzleTo(const std::filesystem::path& path, const Board& b, std::uint8_t mode) {
  const PuzzleRecord rec = packPuzzle(b, mode);
  return replaceFile(path, rec) ? svSaved : svWriteError;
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

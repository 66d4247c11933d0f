// Packing and checking the recovery file; all or nothing, like the puzzle record inside it.
#include "files/recovery_file.h"

#include <algorithm>
#include <string_view>

#include "files/puzzle_file.h"

namespace murvel {

namespace {

// Packs a recovery state into one byte string and reads it back: tag, version, time, two texts,
// the puzzle record, selection, elapsed time and switches, closed by a checksum over everything
// before it. Unpacking walks the same order through Reader, which refuses to run past the end, and
// fills a local state that is moved to the caller only when every check has passed. The order of
// the fields is the format, so packRecovery and unpackRecovery must change together.
constexpr std::string_view kTag = "murvherstel";
// Names longer than this are not ours.
constexpr std::uint32_t kMaxName = 1 << 16;

std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (const std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
  return h;
}

// Lowest byte first, whatever the machine: 258 in four bytes is 2, 1, 0, 0. Reader::number takes
// them from the last to the first to undo this.
void put(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
  bool take(std::size_t n, std::span<const std::uint8_t>& out) {
    // m_at never passes the size, so the subtraction cannot wrap, whereas m_at + n could for a
    // huge n. A refused take leaves m_at where it was.
    if (m_bytes.size() - m_at < n) return false;
    out = m_bytes.subspan(m_at, n);
    m_at += n;
    return true;
  }
  bool number(int bytes, std::uint64_t& v) {
    std::span<const std::uint8_t> s;
    if (!take(std::size_t(bytes), s)) return false;
    v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | s[std::size_t(i)];
    return true;
  }
  bool text(std::string& out) {
    std::uint64_t n = 0;
    std::span<const std::uint8_t> s;
    if (!number(4, n) || n > kMaxName || !take(std::size_t(n), s)) return false;
    out.assign(s.begin(), s.end());
    return true;
  }
  std::size_t at() const { return m_at; }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_at = 0;
};

}  // namespace

std::vector<std::uint8_t> packRecovery(const RecoveryState& s) {
  std::vector<std::uint8_t> out(kTag.begin(), kTag.end());
  put(out, kRecoveryVersion, 4);
  put(out, std::uint64_t(s.writtenAt), 8);
  for (const std::string* text : {&s.fileName, &s.caption}) {
    put(out, text->size(), 4);
    out.insert(out.end(), text->begin(), text->end());
  }
  const PuzzleRecord record = packPuzzle(s.board, s.mode);
  out.insert(out.end(), record.begin(), record.end());
  out.push_back(s.selCell);
  put(out, std::uint64_t(s.elapsedMillis), 8);
  out.push_back(std::uint8_t((s.optionsShown ? 1 : 0) | (s.warningsShown ? 2 : 0)));
  put(out, checksum(out), 4);
  return out;
}

RecoveryRead unpackRecovery(std::span<const std::uint8_t> bytes, RecoveryState& state) {
  Reader r(bytes);
  std::span<const std::uint8_t> tag;
  if (!r.take(kTag.size(), tag) ||
      std::string_view(reinterpret_cast<const char*>(tag.data()), tag.size()) != kTag)
    return RecoveryRead::damaged;
  std::uint64_t version = 0;
  if (!r.number(4, version)) return RecoveryRead::damaged;
  // A later version may lay out the rest otherwise: not a byte of it is trusted.
  if (version > kRecoveryVersion) return RecoveryRead::newer;
  if (version == 0) return RecoveryRead::damaged;
  RecoveryState s;
  std::uint64_t time = 0, sel = 0, sum = 0, clock = 0, switches = 0;
  std::span<const std::uint8_t> record;
  if (!r.number(8, time) || !r.text(s.fileName) || !r.text(s.caption) || !r.take(kRecordSize, record) ||
      !r.number(1, sel))
    return RecoveryRead::damaged;
  // Version 1 ends after the selection, so clock and switches stay 0 for it. The clock's limit
  // keeps it positive when it becomes a signed number.
  if (version >= 2 && (!r.number(8, clock) || !r.number(1, switches) || clock > (1ull << 62) || switches > 3))
    return RecoveryRead::damaged;
  // The checksum covers exactly the bytes read so far. The position must then equal the size, so
  // extra bytes at the end are damage too.
  const std::size_t body = r.at();
  if (!r.number(4, sum) || r.at() != bytes.size() || sum != checksum(bytes.first(body)))
    return RecoveryRead::damaged;
  PuzzleRecord rec{};
  std::copy(record.begin(), record.end(), rec.begin());
  s.board = Board{};
  if (!recordFits(rec) || !unpackPuzzle(rec, s.board, s.mode)) return RecoveryRead::damaged;
  // Can be tested only now that the record has given the board its size; 0 is accepted.
  if (sel > std::uint64_t(s.board.cellCount())) return RecoveryRead::damaged;
  s.writtenAt = std::int64_t(time);
  s.selCell = std::uint8_t(sel);
  s.elapsedMillis = std::int64_t(clock);
  s.optionsShown = (switches & 1) != 0;
  s.warningsShown = (switches & 2) != 0;
  state = std::move(s);
  return RecoveryRead::ok;
}

}  // namespace murvel

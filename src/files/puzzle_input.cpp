// One door for every reader of puzzles: the kind told by the content, then the reader of that kind.
#include "files/puzzle_input.h"

#include <span>

#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"

namespace murvel {

// Decides from the content alone what a puzzle is, then hands it to the one reader for that kind
// and turns that reader's result into ok plus a message. Pictures are refused before a reader
// runs, and text is the fallback when no signature or tag matches. The choice is final: when the
// chosen reader fails, no second kind is tried.
ContentKind contentKind(std::string_view bytes) {
  if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8)) || bytes.starts_with("\xFF\xD8\xFF"))
    return ContentKind::picture;
  if (bytes.starts_with(kRecordTag)) return ContentKind::record;
  if (bytes.starts_with(kOldRecordTag)) return ContentKind::oldRecord;
  if (looksLikePuzzleCode(bytes)) return ContentKind::code;
  return ContentKind::text;
}

ContentResult readPuzzleContent(std::string_view bytes, Board& b, std::uint8_t& mode) {
  const ContentKind kind = contentKind(bytes);
  if (kind == ContentKind::picture) return {false, "een afbeelding, geen puzzel"};
  if (kind == ContentKind::record || kind == ContentKind::oldRecord) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::uint8_t r = readPuzzleBytes(std::span(data, bytes.size()),
                                           kind == ContentKind::record ? fkCurrent : fkOld, b, mode);
    if (r == opLoaded) return {true, ""};
    return {false, openMessage(r)};
  }
  // Records have returned by now, so this limit of 1048576 bytes never applies to them; it stops a
  // huge text or code before parsing.
  if (bytes.size() > kMaxPuzzleText) return {false, "te groot voor een puzzel"};
  if (kind == ContentKind::code) {
    Board decoded;
    const CodeResult r = readPuzzleCode(bytes, decoded);
    if (!r.ok) return {false, r.message};
    b = decoded;
    mode = mdDigits;
    return {true, ""};
  }
  const TextResult r = readPuzzleText(bytes, b, mode);
  if (!r.ok) return {false, describeTextResult(r)};
  return {true, ""};
}

}  // namespace murvel

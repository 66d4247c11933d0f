// The puzzle file record: packing, unpacking, checking, reading and writing, with the result codes and texts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "model/board.h"

namespace murvel {

// Current record: tag, size-and-mode word, 225 cell words. The old record stops after cell word 150.
inline constexpr std::size_t kRecordSize = 908;
inline constexpr std::size_t kOldRecordSize = 608;
inline constexpr std::size_t kRecordWords = kRecordSize / 4;
inline constexpr std::size_t kOldRecordWords = kOldRecordSize / 4;
inline constexpr std::string_view kRecordTag = "murx";
inline constexpr std::string_view kOldRecordTag = "murv";
inline constexpr std::string_view kPuzzleExtension = ".murv";

using PuzzleRecord = std::array<std::uint8_t, kRecordSize>;

// Kinds of file, told by the name: 0 none, 1 old record ("murv_"), 2 current ("murx_"),
// 3 current (extension ".murv", tested first).
enum FileKind : std::uint8_t { fkNone = 0, fkOld = 1, fkCurrent = 2, fkExtension = 3 };

// Results of opening; the command-line variant gives only 0, 3 and 4.
enum OpenResult : std::uint8_t {
  opLoaded = 0,
  opNotFound = 1,
  opNoKind = 2,
  opReadError = 3,
  opWrongTag = 4
};

// Results of saving; 1 belongs to the dialog (cancelled), the path function gives 0 or 2.
enum SaveResult : std::uint8_t { svSaved = 0, svCancelled = 1, svWriteError = 2 };

// The board's size, mode and cells 1..n as a current record, every other word zero. Mark is not stored.
PuzzleRecord packPuzzle(const Board& b, std::uint8_t mode);

// True when the record's values fit the model: columns and rows 4..15, mode (low four bits) 0..3, and in
// cells 1..n digit 0..5 and status 0..2; outside line drawing also every cell in a group 1..100 and no
// group of more than five cells. In line drawing the group fields are not checked: they are provisional
// there (a failed formation leaves numbers up to 225 and oversized groups, and such a board can be saved)
// and are renumbered when line drawing is left. Options are not checked: reading keeps their digit bits.
// Also what every reader must agree on: a cell is empty exactly when it has no digit, and outside line
// drawing each group is one piece, holds no digit above its size, and no digit repeats in a group or on
// touching cells.
bool recordFits(const PuzzleRecord& rec);

// Copies size, mode and cells 1..n of a fitting record into b (lines bits 0..3, options bits 1..5, mark 0)
// and rebuilds the group tables with listGroups, in line drawing too. Cells beyond n and the backup
// levels stay as they were. A record that does not fit changes nothing: false.
bool unpackPuzzle(const PuzzleRecord& rec, Board& b, std::uint8_t& mode);

// The kind of a file name given without its folder; every test is exact, case included.
std::uint8_t fileKind(std::string_view nameWithoutFolder);

// The bytes of a file read as a record of the given kind (1, 2 or 3): 0 loaded, 3 too short or not
// fitting the model, 4 wrong tag (2 for a kind outside 1..3). Bytes beyond the record are ignored.
// b and mode are written only on 0, as unpackPuzzle writes them.
std::uint8_t readPuzzleBytes(std::span<const std::uint8_t> bytes, std::uint8_t kind, Board& b,
                             std::uint8_t& mode);

// The file at path read as a record of the given kind: as readPuzzleBytes, and 3 when it cannot be read
// or is no regular file (a pipe, a device, a folder), which is refused before anything is read.
std::uint8_t readPuzzle(const std::filesystem::path& path, std::uint8_t kind, Board& b, std::uint8_t& mode);

// The open dialog's path: 1 when the file does not exist, 2 when its name is of no kind, else readPuzzle
// with the kind of its name.
std::uint8_t openPuzzlePath(const std::filesystem::path& path, Board& b, std::uint8_t& mode);

// The command line's path, whatever the name: an old record when it starts with the old tag, else a
// current one; 0, 3 or 4.
std::uint8_t openPuzzleFileAsCurrent(const std::filesystem::path& path, Board& b, std::uint8_t& mode);

// Writes packPuzzle(b, mode) to path through a short-named temporary file beside it that is then renamed
// over it and the folder synced, so a failed save leaves the old file whole and no temporary behind: 0
// saved, 2 write error. A symbolic link at path stays: the file at the end of its chain is replaced. A
// read-only file already there is not replaced (2).
std::uint8_t savePuzzleTo(const std::filesystem::path& path, const Board& b, std::uint8_t mode);

// The message line after an open with this result: empty for 0 and for an unknown code.
std::string openMessage(std::uint8_t result);
// The message line after a save with this result: empty for an unknown code.
std::string saveMessage(std::uint8_t result);

// The window caption after a successful open. The dialog's caption has a blank after the colon, the
// command line's none.
std::string puzzleCaption(const std::filesystem::path& path, bool fromCommandLine = false);

}  // namespace murvel

// Tests of the puzzle file record: its bytes, the kinds of file, the result codes, refusing damaged
// records and saving without losing the old file.
#include "files/puzzle_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>

#include "file_test_support.h"
#include "open_exercise.h"

namespace murvel {
namespace {

using test::readBytes;
using test::sampleBoard;
using test::ScratchDir;
using test::writeBytes;

constexpr Mode kModes[] = {mdLines, mdDigits, mdSearch, mdSolved};

// The board size is asserted first because the loop runs over the saved board's cells. The mark
// must come back as 0 even where the saved cell had one, as sampleBoard gives every fifth cell
// outside line drawing: the record has no place for it.
void expectSameCells(const Board& loaded, const Board& saved) {
  ASSERT_EQ(loaded.hCount, saved.hCount);
  ASSERT_EQ(loaded.vCount, saved.vCount);
  for (int c = 1; c <= saved.cellCount(); ++c) {
    SCOPED_TRACE("cell " + std::to_string(c));
    const TCell& a = loaded.cells[c];
    const TCell& b = saved.cells[c];
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.digit, b.digit);
    EXPECT_EQ(a.options, b.options);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.lines, b.lines);
    EXPECT_EQ(a.mark, 0);
  }
}

TEST(PuzzleRecord, BoardsOfEverySizeAndModeComeBackThroughAFile) {
  ScratchDir dir;
  // The smallest and the largest board, and one with unequal sides that would show columns and
  // rows being swapped.
  for (const auto& [columns, rows] : {std::pair{4, 4}, std::pair{15, 15}, std::pair{7, 5}}) {
    for (const Mode mode : kModes) {
      SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " mode " + std::to_string(mode));
      const Board saved = sampleBoard(columns, rows, mode);
      const auto path = dir / "murx_round";
      ASSERT_EQ(savePuzzleTo(path, saved, mode), svSaved);

      // Loading goes over a board filled beforehand and a mode value that is none of the four, so
      // whatever the load leaves alone can be told from what it sets.
      Board loaded = sentinelBoard();
      const Board before = loaded;
      std::uint8_t loadedMode = 0x77;
      ASSERT_EQ(openPuzzlePath(path, loaded, loadedMode), opLoaded);
      EXPECT_EQ(loadedMode, mode);
      expectSameCells(loaded, saved);
      for (int c = saved.cellCount() + 1; c <= kMaxCells; ++c)
        ASSERT_EQ(loaded.cells[c].group, before.cells[c].group) << "cell past the board " << c;
      // The level count is not part of the record, so loading must leave the old value.
      EXPECT_EQ(loaded.levelCount, before.levelCount);
      // The group tables follow the loaded cells in every mode, line drawing included: none of the
      // previous board's tables may survive.
      Board listed = saved;
      // The expected tables are listed afresh from the cells' group numbers. A line drawing sample
      // returns before buildGroups, so its own tables are no measure.
      listGroups(listed);
      EXPECT_EQ(loaded.groupCount, listed.groupCount);
      EXPECT_EQ(loaded.groupSize, listed.groupSize);
      EXPECT_EQ(loaded.groupCell, listed.groupCell);
    }
  }
}

TEST(PuzzleRecord, SavedFourByFourFileHoldsSixteenCellWordsThenZeros) {
  Board b = sampleBoard(4, 4, mdSearch);
  // The fields stand in the order status, digit, options, group, lines, mark. The mark of 1 must
  // not turn up in the bytes.
  b.cells[1] = TCell{csGiven, 2, 0x04, 1, lnTop | lnLeft, 1};
  b.cells[16] = TCell{csEntered, 5, 0x20, 4, lnRight | lnBottom, 0};
  b.cells[17] = TCell{csEntered, 3, 0x08, 9, 0x0F, 0};  // past the board: never written
  ScratchDir dir;
  const auto path = dir / "small.murv";
  ASSERT_EQ(savePuzzleTo(path, b, mdSearch), svSaved);

  const std::vector<std::uint8_t> bytes = readBytes(path);
  ASSERT_EQ(bytes.size(), kRecordSize);
  const std::vector<std::uint8_t> head(bytes.begin(), bytes.begin() + 8);
  // Four bytes of tag, then rows, columns, mode and a zero byte.
  EXPECT_EQ(head, (std::vector<std::uint8_t>{'m', 'u', 'r', 'x', 4, 4, mdSearch, 0}));
  // Cell i starts at byte 8 + 4 x (i - 1), so cell 1 takes bytes 8 to 11 and cell 16 takes 68 to
  // 71. The word holds lines, options and group before the last byte: 0x21 is digit 2 with status
  // 1.
  const std::vector<std::uint8_t> first(bytes.begin() + 8, bytes.begin() + 12);
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0x03, 0x04, 1, 0x21}));  // byte +3 is status + 16 x digit
  const std::vector<std::uint8_t> last(bytes.begin() + 68, bytes.begin() + 72);
  EXPECT_EQ(last, (std::vector<std::uint8_t>{0x0C, 0x20, 4, 0x52}));
  // Byte 72 is where cell 17 would start. It was filled above, so zeros here prove that packing
  // stops at the board's own cell count.
  EXPECT_TRUE(std::all_of(bytes.begin() + 72, bytes.end(), [](std::uint8_t x) { return x == 0; }));
}

TEST(PuzzleRecord, ColumnsAndRowsAreStoredApart) {
  // On a square board both bytes hold the same value and a swap would go unseen; 12 by 5 tells
  // them apart.
  const PuzzleRecord rec = packPuzzle(sampleBoard(12, 5, mdDigits), mdDigits);
  EXPECT_EQ(rec[4], 5);   // rows
  EXPECT_EQ(rec[5], 12);  // columns
}

TEST(PuzzleRecord, ReadingDropsHighLineBitsTheTopOfTheSizeWordAndWordsPastTheBoard) {
  PuzzleRecord rec = packPuzzle(sampleBoard(4, 4, mdSearch), mdSearch);
  // The mode is the low half of this byte, so 0xF0 on top of mdSearch still reads as mdSearch. The
  // byte after it is ignored.
  rec[6] = 0xF0 | mdSearch;
  rec[7] = 0xAB;
  rec[8] = 0xF0 | lnTop | lnLeft;
  // Words past the board are ignored, however wild.
  std::fill(rec.begin() + 8 + 4 * 16, rec.end(), 0xFF);
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(readPuzzleBytes(rec, fkCurrent, b, mode), opLoaded);
  EXPECT_EQ(mode, mdSearch);
  EXPECT_EQ(b.cells[1].lines, lnTop | lnLeft);
  // The word of cell 17 was all 0xFF, yet the fresh board keeps its group 0.
  EXPECT_EQ(b.cells[17].group, 0);
  // Packing again writes zeros where the stray bits were, so they do not travel on into the next
  // file.
  const PuzzleRecord again = packPuzzle(b, mode);
  EXPECT_EQ(again[6], mdSearch);
  EXPECT_EQ(again[7], 0);
  EXPECT_EQ(again[8], lnTop | lnLeft);
}

// A foreign file may carry junk in the option byte; only the digit bits 1..5 are options.
TEST(PuzzleRecord, ReadingKeepsOnlyTheDigitBitsOfTheOptions) {
  // The digit bits 1 to 5 together are 0x3E. 0xC1 has bits 0, 6 and 7 and leaves nothing, while
  // 0x4B keeps 0x0A, the options 1 and 3.
  const struct {
    std::uint8_t stored;
    std::uint8_t read;
  } cases[] = {{0xFF, 0x3E}, {0xC1, 0x00}, {0x41 | 0x0A, 0x0A}, {0x80 | 0x20, 0x20}, {0x3E, 0x3E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored));
    PuzzleRecord rec = packPuzzle(sampleBoard(4, 4, mdSearch), mdSearch);
    // The options are the second byte of a cell's word. All sixteen cells get the same value, and
    // even 0 does not make the record unreadable.
    for (int i = 1; i <= 16; ++i) rec[8 + 4 * (i - 1) + 1] = c.stored;
    Board b;
    std::uint8_t mode = 0;
    ASSERT_EQ(readPuzzleBytes(rec, fkCurrent, b, mode), opLoaded);
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(b.cells[i].options, c.read) << "cell " << i;
  }
}

TEST(PuzzleFileKind, IsToldByTheNameExactly) {
  // A prefix counts with its underscore and in small letters, and the extension must be the very
  // end of the name. That is why murvpuzzle and puzzle.murv.bak have no kind.
  const struct {
    const char* name;
    std::uint8_t kind;
  } cases[] = {
      {"murv_puzzle", fkOld},
      {"murv_puzzle.txt", fkOld},
      {"murx_puzzle", fkCurrent},
      {"murx_puzzle.txt", fkCurrent},
      {"murx_", fkCurrent},
      {"puzzle.murv", fkExtension},
      {"murv_puzzle.murv", fkExtension},  // the extension is tested first
      {"murx_puzzle.murv", fkExtension},
      {".murv", fkExtension},
      {"puzzle.MURV", fkNone},
      {"puzzle.Murv", fkNone},
      {"MURV_puzzle", fkNone},
      {"Murx_puzzle", fkNone},
      {"murv", fkNone},
      {"murvpuzzle", fkNone},
      {"puzzle.murv.bak", fkNone},
      {"puzzle", fkNone},
      {"", fkNone},
  };
  for (const auto& c : cases) EXPECT_EQ(fileKind(c.name), c.kind) << c.name;
}

// A current record of a small board, an old record of the same board, and both with their tags swapped.
PuzzleRecord currentRecord() {
  // The 30 cells also fit in an old record, so the same board can be tested in both forms.
  return packPuzzle(sampleBoard(5, 6, mdSearch), mdSearch);
}

// An old record has the same header and cell words as the current one, but is shorter and has
// another tag. Cutting is harmless for boards of up to 150 cells; a larger board loses the cells
// after that.
std::vector<std::uint8_t> oldRecord(const PuzzleRecord& current) {
  std::vector<std::uint8_t> old(current.begin(), current.begin() + kOldRecordSize);
  std::copy(kOldRecordTag.begin(), kOldRecordTag.end(), old.begin());
  return old;
}

// Changes the tag alone. The length stays, so a record can claim one kind while having the size of
// the other. The bytes must be at least as long as the tag.
std::vector<std::uint8_t> withTag(std::span<const std::uint8_t> bytes, std::string_view tag) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  std::copy(tag.begin(), tag.end(), out.begin());
  return out;
}

TEST(PuzzleOpen, ResultCodesThroughThePathFunctions) {
  const PuzzleRecord current = currentRecord();
  const std::vector<std::uint8_t> currentBytes(current.begin(), current.end());
  const std::vector<std::uint8_t> old = oldRecord(current);
  // Extra bytes after a full record are expected to be ignored.
  std::vector<std::uint8_t> longer = currentBytes;
  longer.insert(longer.end(), 100, 0xEE);

  // The dialog goes by the name, the command line by the tag. For example, murv_newtag is refused
  // for its tag by the first, while the second takes it for a current record and finds it too
  // short. murx_oldtag loads from the command line because its bytes are more than an old record
  // needs.
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    bool create;
    std::uint8_t dialog;       // openPuzzlePath
    std::uint8_t commandLine;  // openPuzzleFileAsCurrent: the kind by the tag, not the name
  } cases[] = {
      {"murx_missing", {}, false, opNotFound, opReadError},
      {"missing.murv", {}, false, opNotFound, opReadError},
      {"puzzle.txt", currentBytes, true, opNoKind, opLoaded},
      {"puzzle.MURV", currentBytes, true, opNoKind, opLoaded},
      {"murx_a.txt", currentBytes, true, opLoaded, opLoaded},
      {"puzzle.murv", currentBytes, true, opLoaded, opLoaded},
      {"murv_b.murv", currentBytes, true, opLoaded, opLoaded},
      {"murx_long", longer, true, opLoaded, opLoaded},
      {"murv_old", old, true, opLoaded, opLoaded},
      {"murv_current", currentBytes, true, opWrongTag, opLoaded},
      {"old.murv", old, true, opReadError, opLoaded},
      {"murx_short", std::vector<std::uint8_t>(currentBytes.begin(), currentBytes.end() - 1), true,
       opReadError, opReadError},
      {"murx_empty", {}, true, opReadError, opReadError},
      {"murx_oldtag", withTag(currentBytes, "murv"), true, opWrongTag, opLoaded},
      {"murv_newtag", withTag(old, "murx"), true, opWrongTag, opReadError},
      {"murx_caps", withTag(currentBytes, "MURX"), true, opWrongTag, opWrongTag},
  };
  ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = dir / c.name;
    // A missing file is not written at all, unlike murx_empty, which exists with no bytes. The
    // dialog tells the two apart; the command line gives opReadError for both.
    if (c.create) writeBytes(path, c.bytes);
    for (const bool fromCommandLine : {false, true}) {
      Board b = sentinelBoard();
      const Board before = b;
      std::uint8_t mode = 0x77;
      const std::uint8_t result =
          fromCommandLine ? openPuzzleFileAsCurrent(path, b, mode) : openPuzzlePath(path, b, mode);
      EXPECT_EQ(result, fromCommandLine ? c.commandLine : c.dialog) << "command line " << fromCommandLine;
      if (result == opLoaded) {
        EXPECT_EQ(mode, mdSearch);
        EXPECT_EQ(b.hCount, 5);
        EXPECT_EQ(b.vCount, 6);
      } else {
        // A failed open must leave the caller's board and mode as they were, so a puzzle in play
        // survives it.
        EXPECT_TRUE(sameBoard(b, before));
        EXPECT_EQ(mode, 0x77);
      }
    }
  }
}

TEST(PuzzleOpen, AFolderIsAReadErrorNotAPuzzle) {
  ScratchDir dir;
  // The name itself passes as a current puzzle, so the refusal has to come from reading and not
  // from the name.
  std::filesystem::create_directory(dir / "murx_folder");
  Board b;
  std::uint8_t mode = 0;
  EXPECT_EQ(openPuzzlePath(dir / "murx_folder", b, mode), opReadError);
}

TEST(PuzzleOpen, OldFileLoadsLikeTheCurrentOne) {
  // 81 cells lie well within the old record, so nothing is lost and the whole board can be
  // compared.
  const Board saved = sampleBoard(9, 9, mdDigits);
  const std::vector<std::uint8_t> old = oldRecord(packPuzzle(saved, mdDigits));
  ScratchDir dir;
  writeBytes(dir / "murv_nine", old);
  Board loaded = sentinelBoard();
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(dir / "murv_nine", loaded, mode), opLoaded);
  EXPECT_EQ(mode, mdDigits);
  expectSameCells(loaded, saved);
  EXPECT_EQ(loaded.groupCell, saved.groupCell);
}

TEST(PuzzleOpen, OldRecordEndsAfterCell150) {
  // Cells 151..225 of a 15 x 15 old file read as zero words: fine in line drawing, no group otherwise.
  for (const Mode mode : {mdLines, mdSearch}) {
    SCOPED_TRACE(int(mode));
    // The board has 225 cells, so cutting it to an old record drops the last 75.
    const Board saved = sampleBoard(15, 15, mode);
    Board loaded;
    std::uint8_t loadedMode = 0;
    const std::uint8_t result =
        readPuzzleBytes(oldRecord(packPuzzle(saved, mode)), fkOld, loaded, loadedMode);
    // The missing cells read as group 0, which is allowed in line drawing but not while solving.
    if (mode == mdSearch) {
      EXPECT_EQ(result, opReadError);
      continue;
    }
    ASSERT_EQ(result, opLoaded);
    // Cell 150 is the last one stored and 151 the first one missing. The sample gives cells 151
    // and 225 a top line, so a 0 there shows that their words were not read from anywhere.
    EXPECT_EQ(loaded.cells[150].lines, saved.cells[150].lines);
    EXPECT_EQ(loaded.cells[151].lines, 0);
    EXPECT_EQ(loaded.cells[225].lines, 0);
  }
}

// Damage done to a valid current record of a 5 x 6 board in mdSearch.
struct Damage {
  const char* what;
  std::function<void(PuzzleRecord&)> apply;
};

// Where the word of cell i starts, with i counted from 1: cell 1 at byte 8, cell 7 at 32, cell 30
// at 124. Added to this, 0 is the lines, 1 the options, 2 the group and 3 the status plus 16 x
// digit.
std::size_t cellAt(int i) {
  return 8 + 4 * std::size_t(i - 1);
}

TEST(PuzzleOpen, RecordsOutsideTheModelAreRefusedAndChangeNothing) {
  // Each entry breaks one rule of the valid record. In the last byte of a cell 0x61 is digit 6
  // with status 1, 0xF2 digit 15 with status 2, and 0x13 digit 1 with status 3. A mode byte of
  // 0xFF loses its high half and is refused as 15. Cells 1 to 5 already form group 1, so moving
  // cell 6 there makes it one too large.
  const Damage damages[] = {
      {"three columns", [](PuzzleRecord& r) { r[5] = 3; }},
      {"sixteen columns", [](PuzzleRecord& r) { r[5] = 16; }},
      {"no rows", [](PuzzleRecord& r) { r[4] = 0; }},
      {"255 rows", [](PuzzleRecord& r) { r[4] = 255; }},
      {"mode 4", [](PuzzleRecord& r) { r[6] = 4; }},
      {"mode 15 under high bits", [](PuzzleRecord& r) { r[6] = 0xFF; }},
      {"digit 6", [](PuzzleRecord& r) { r[cellAt(7) + 3] = 0x61; }},
      {"digit 15 in the last cell", [](PuzzleRecord& r) { r[cellAt(30) + 3] = 0xF2; }},
      {"status 3", [](PuzzleRecord& r) { r[cellAt(1) + 3] = 0x13; }},
      {"group 101", [](PuzzleRecord& r) { r[cellAt(2) + 2] = 101; }},
      {"group 255", [](PuzzleRecord& r) { r[cellAt(30) + 2] = 255; }},
      {"group 0 while solving", [](PuzzleRecord& r) { r[cellAt(12) + 2] = 0; }},
      {"group 0 in mdDigits",
       [](PuzzleRecord& r) {
         // The mode is changed first to show that group 0 is refused in mdDigits as well as in
         // mdSearch.
         r[6] = mdDigits;
         r[cellAt(1) + 2] = 0;
       }},
      {"six cells in group 1", [](PuzzleRecord& r) { r[cellAt(6) + 2] = 1; }},
      {"six cells in group 100",
       [](PuzzleRecord& r) {
         // Group 100 is still a permitted number, since 101 is the first one refused, so here the
         // size of the group is what breaks the rule.
         for (int i = 1; i <= 6; ++i) r[cellAt(i) + 2] = 100;
       }},
  };
  ScratchDir dir;
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.what);
    PuzzleRecord rec = currentRecord();
    damage.apply(rec);
    // The same damage is read from memory and through a file. The file's name makes it a current
    // puzzle, so both ways should end in the same refusal.
    for (const bool throughFile : {false, true}) {
      Board b = sentinelBoard();
      const Board before = b;
      std::uint8_t mode = 0x77;
      std::uint8_t result = 0;
      if (throughFile) {
        writeBytes(dir / "murx_damaged", rec);
        result = openPuzzlePath(dir / "murx_damaged", b, mode);
      } else {
        result = readPuzzleBytes(rec, fkCurrent, b, mode);
      }
      EXPECT_EQ(result, opReadError) << "through file " << throughFile;
      EXPECT_TRUE(sameBoard(b, before));
      EXPECT_EQ(mode, 0x77);
      EXPECT_EQ(openMessage(result), "leesfout");
    }
  }
}

TEST(PuzzleOpen, RecordsTheProgramCanWriteAreAccepted) {
  const Damage odd[] = {
      // Line drawing after a failed formation keeps the provisional numbers and an oversized group.
      {"provisional groups in line drawing",
       [](PuzzleRecord& r) {
         // Seven cells get group 1 and the others numbers from 208 to 230, beyond both the size
         // and the number limit. The mode must be mdLines, as the solving modes refuse such
         // groups.
         r[6] = mdLines;
         for (int i = 1; i <= 30; ++i) r[cellAt(i) + 2] = i <= 7 ? 1 : std::uint8_t(200 + i % 50);
       }},
      {"no groups yet in line drawing",
       [](PuzzleRecord& r) {
         r[6] = mdLines;
         for (int i = 1; i <= 30; ++i) r[cellAt(i) + 2] = 0;
       }},
      {"digit whose options differ", [](PuzzleRecord& r) { r[cellAt(1) + 1] = 0x3E; }},
      {"empty cell without options", [](PuzzleRecord& r) { r[cellAt(3) + 1] = 0; }},
  };
  // In the sample, cell 1 holds digit 2, so options 0x3E offer more than that digit. Cell 3 has
  // status 0 and stays empty when its options are cleared.
  for (const auto& o : odd) {
    SCOPED_TRACE(o.what);
    PuzzleRecord rec = currentRecord();
    o.apply(rec);
    Board b;
    std::uint8_t mode = 0;
    ASSERT_EQ(readPuzzleBytes(rec, fkCurrent, b, mode), opLoaded);
    // Packing gives back the same bytes, so loading has not quietly repaired or renumbered
    // anything.
    EXPECT_EQ(packPuzzle(b, mode), rec);
  }
}

TEST(PuzzleOpen, GapsInTheGroupNumbersGiveEmptyGroups) {
  PuzzleRecord rec = currentRecord();
  // The six rows of five cells are groups 1 to 6 and become 51 to 56. The numbers up to 50 are
  // then unused.
  for (int i = 1; i <= 30; ++i) rec[cellAt(i) + 2] = std::uint8_t(rec[cellAt(i) + 2] + 50);
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(readPuzzleBytes(rec, fkCurrent, b, mode), opLoaded);
  const Board formed = sampleBoard(5, 6, mdSearch);
  // The group count is the highest number in use, here 56, and not the number of groups that have
  // cells.
  EXPECT_EQ(b.groupCount, formed.groupCount + 50);
  EXPECT_EQ(b.groupSize[50], 0);
  EXPECT_EQ(b.groupSize[51], formed.groupSize[1]);
  EXPECT_EQ(b.groupCell[1][51], 1);
}

// A pipe, a device or a link to one is refused before anything is read: reading a pipe would wait for a
// writer for ever, and a device gives endless bytes.
TEST(PuzzleOpen, OnlyRegularFilesAreRead) {
  ScratchDir dir;
  // Nothing opens this pipe for writing, so a plain blocking open for reading would not return.
  ASSERT_EQ(::mkfifo((dir / "p.murv").c_str(), 0600), 0);
  // The link has an acceptable name and is itself no pipe, so the check has to look at what the
  // link leads to.
  std::filesystem::create_symlink(dir / "p.murv", dir / "murx_link");
  std::filesystem::create_symlink("/dev/zero", dir / "zero.murv");
  for (const char* name : {"p.murv", "murx_link", "zero.murv"}) {
    for (const bool fromCommandLine : {false, true}) {
      SCOPED_TRACE(std::string(name) + (fromCommandLine ? " from the command line" : " through the dialog"));
      const auto path = dir / name;
      // The open runs in its own thread so that a hang becomes a failure after five seconds. The
      // path is copied into the lambda.
      auto opening = std::async(std::launch::async, [path, fromCommandLine] {
        Board b;
        std::uint8_t mode = 0x77;
        return fromCommandLine ? openPuzzleFileAsCurrent(path, b, mode) : openPuzzlePath(path, b, mode);
      });
      if (opening.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "opening waits for a writer";
        // Let the waiting reader go: a writer comes and leaves at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        // Opening without blocking succeeds if a reader is waiting, and closing then gives that
        // reader the end of the file. Without this the get() below would wait for ever on a pipe.
        if (fd >= 0) ::close(fd);
      }
      EXPECT_EQ(opening.get(), opReadError);
    }
  }
}

// Saving.

TEST(PuzzleSave, ReplacesTheOldFileAndLeavesNoTemporary) {
  ScratchDir dir;
  const auto path = dir / "game.murv";
  // Twenty bytes of 0x55 differ from a record in both size and content, so a file left unreplaced
  // cannot pass.
  writeBytes(path, std::vector<std::uint8_t>(20, 0x55));
  // The old file gets permissions 0640, which the file that replaces it must take over.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  const Board b = sampleBoard(6, 4, mdSolved);
  ASSERT_EQ(savePuzzleTo(path, b, mdSolved), svSaved);
  const PuzzleRecord expected = packPuzzle(b, mdSolved);
  EXPECT_EQ(readBytes(path), std::vector<std::uint8_t>(expected.begin(), expected.end()));
  // The exact list of names also shows that no temporary file stayed behind.
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game.murv"});
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST(PuzzleSave, FailuresGiveWriteErrorAndKeepWhatWasThere) {
  ScratchDir dir;
  const Board b = sampleBoard(4, 4, mdLines);
  // The folder has a file in it, so the test can see that its contents survive being named as a
  // target.
  std::filesystem::create_directory(dir / "taken.murv");
  writeBytes(dir / "taken.murv" / "inside", std::vector<std::uint8_t>{1});
  writeBytes(dir / "plain", std::vector<std::uint8_t>{2});

  EXPECT_EQ(savePuzzleTo(dir / "no_such_folder" / "x.murv", b, mdLines), svWriteError);
  EXPECT_EQ(savePuzzleTo(dir / "plain" / "x.murv", b, mdLines), svWriteError);  // a file as folder
  EXPECT_EQ(savePuzzleTo(dir / "taken.murv", b, mdLines), svWriteError);        // a folder as target
  EXPECT_EQ(readBytes(dir / "taken.murv" / "inside"), std::vector<std::uint8_t>{1});
  auto names = dir.names();
  // A folder is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // No temporary file is left, and the missing folder was not created either.
  EXPECT_EQ(names, (std::vector<std::string>{"plain", "taken.murv"}));
  EXPECT_EQ(saveMessage(svWriteError), "schrijffout");
}

TEST(PuzzleSave, AWriteThatFailsHalfwayKeepsTheOldFile) {
  ScratchDir dir;
  const auto path = dir / "game.murv";
  const std::vector<std::uint8_t> old(kRecordSize, 0x5A);
  writeBytes(path, old);
  // A file size limit fails the write after part of the record, for root as well.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the limit sends SIGXFSZ, which by default ends the process. When it is ignored, the
  // write returns an error that the save can handle.
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  // Just the soft limit is lowered. The hard limit stays, so the old value can be put back without
  // special rights.
  rlimit tight = saved;
  tight.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  // The result is kept and judged later, so that the limit and the handler, which hold for the
  // whole process, are back before a check prints anything.
  const std::uint8_t result = savePuzzleTo(path, sampleBoard(9, 9, mdSearch), mdSearch);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(result, svWriteError);
  // The old content is a full record's length of 0x5A, so even a partial overwrite would show.
  EXPECT_EQ(readBytes(path), old);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game.murv"});
}

// A save through a symbolic link replaces the file at the end of the link chain and keeps every link;
// the temporary file lies beside that file and is gone afterwards.
TEST(PuzzleSave, ThroughSymbolicLinksTheTargetIsReplacedAndTheLinksStay) {
  const Board b = sampleBoard(5, 4, mdSearch);
  const PuzzleRecord expected = packPuzzle(b, mdSearch);
  const std::vector<std::uint8_t> want(expected.begin(), expected.end());
  // An @ at the start of a link's goal stands for the scratch folder, whose path is not known
  // until the test runs. "@/store/real.murv" loses its first two characters and is joined to that
  // path.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link name, what it points to
    std::string target;                                      // the file that must get the record
  } cases[] = {
      {"absolute link", {{"game.murv", "@/store/real.murv"}}, "store/real.murv"},
      {"relative link into a folder", {{"game.murv", "store/real.murv"}}, "store/real.murv"},
      {"chain of two links", {{"game.murv", "hop.murv"}, {"hop.murv", "store/real.murv"}}, "store/real.murv"},
      {"link to a file not there yet", {{"game.murv", "store/new.murv"}}, "store/new.murv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::filesystem::create_directory(dir / "store");
    // This file exists in every case, also in the one that saves to new.murv, where it must simply
    // stay.
    writeBytes(dir / "store" / "real.murv", std::vector<std::uint8_t>(kRecordSize, 0x11));
    // A link may be made before its goal exists, so in the chain game.murv can come before
    // hop.murv. Relative goals count from the folder that holds the link.
    for (const auto& [link, to] : c.links)
      std::filesystem::create_symlink(to[0] == '@' ? (dir.path() / to.substr(2)).string() : to, dir / link);
    ASSERT_EQ(savePuzzleTo(dir / "game.murv", b, mdSearch), svSaved);
    EXPECT_EQ(readBytes(dir / c.target), want);
    for (const auto& [link, to] : c.links) EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << link;
    std::vector<std::string> store = ScratchDir::namesIn(dir / "store");
    std::sort(store.begin(), store.end());
    const std::string made = std::filesystem::path(c.target).filename();
    // For new.murv the folder must hold both files. Putting the new name in front keeps the list
    // sorted, as the names found are.
    std::vector<std::string> wantStore{"real.murv"};
    if (made != "real.murv") wantStore.insert(wantStore.begin(), made);
    EXPECT_EQ(store, wantStore);
    // The top folder holds the links and the store folder, nothing more: two entries for one link,
    // three for the chain.
    EXPECT_EQ(dir.names().size(), c.links.size() + 1);
  }
}

TEST(PuzzleSave, ALinkThatLeadsInACircleIsAWriteError) {
  ScratchDir dir;
  // Each link names the other, so following them finds no file. The save must give up with an
  // error and leave both links in place.
  std::filesystem::create_symlink("b.murv", dir / "a.murv");
  std::filesystem::create_symlink("a.murv", dir / "b.murv");
  EXPECT_EQ(savePuzzleTo(dir / "a.murv", sampleBoard(4, 4, mdSearch), mdSearch), svWriteError);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "a.murv"));
  EXPECT_EQ(dir.names().size(), 2u);
}

// Every name the system allows can be saved: the temporary name must not grow past 255 bytes.
TEST(PuzzleSave, NamesUpTo255BytesAreSaved) {
  ScratchDir dir;
  for (const std::size_t length : {std::size_t(200), std::size_t(242), std::size_t(250), std::size_t(255)}) {
    SCOPED_TRACE(length);
    // Five of the bytes are the extension, so a length of 255 means 250 times n before it.
    const std::string name = std::string(length - 5, 'n') + ".murv";
    const Board b = sampleBoard(6, 6, mdSearch);
    ASSERT_EQ(savePuzzleTo(dir / name, b, mdSearch), svSaved);
    Board loaded;
    std::uint8_t mode = 0;
    EXPECT_EQ(openPuzzlePath(dir / name, loaded, mode), opLoaded);
    std::filesystem::remove(dir / name);
    // Checked after the puzzle is removed, so a temporary file left by this round would be the one
    // thing still there.
    EXPECT_TRUE(dir.names().empty());
  }
}

// A new file gets what the umask allows, not the temporary file's private 0600.
TEST(PuzzleSave, ANewFileGetsThePermissionsTheUmaskAllows) {
  ScratchDir dir;
  // The umask belongs to the whole process, so it is changed just around the save and put back
  // before the assertion, which may leave the test early.
  const mode_t previous = ::umask(022);
  const std::uint8_t result = savePuzzleTo(dir / "new.murv", sampleBoard(4, 4, mdSearch), mdSearch);
  ::umask(previous);
  ASSERT_EQ(result, svSaved);
  using std::filesystem::perms;
  // 0666 without the bits of 022 is 0644.
  EXPECT_EQ(std::filesystem::status(dir / "new.murv").permissions() & perms::all,
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

// Permissions do not stop root, so these two run only for other users.
TEST(PuzzleSave, UnwritableFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  ScratchDir dir;
  const auto path = dir / "game.murv";
  writeBytes(path, std::vector<std::uint8_t>{7, 7, 7});
  // Without write permission on the folder no file can be created or renamed in it, although
  // game.murv itself is still writable.
  std::filesystem::permissions(dir.path(),
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(savePuzzleTo(path, sampleBoard(4, 4, mdSearch), mdSearch), svWriteError);
  std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{7, 7, 7}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game.murv"});
}

// Also for root, whom access() lets write anywhere: the mode bits say read-only.
TEST(PuzzleSave, ReadOnlyFileIsNotReplaced) {
  ScratchDir dir;
  const auto path = dir / "game.murv";
  writeBytes(path, std::vector<std::uint8_t>{7, 7, 7});
  // The folder stays writable, so replacing the file by a rename would work. The save has to look
  // at the file's own permissions to refuse.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(savePuzzleTo(path, sampleBoard(4, 4, mdSearch), mdSearch), svWriteError);
  EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{7, 7, 7}));
  EXPECT_EQ(dir.names(), std::vector<std::string>{"game.murv"});
}

// Texts.

TEST(PuzzleTexts, MessagesOfTheResultCodes) {
  EXPECT_EQ(openMessage(opLoaded), "");
  EXPECT_EQ(openMessage(opNotFound), "file niet gevonden");
  EXPECT_EQ(openMessage(opNoKind), "foute filename");
  EXPECT_EQ(openMessage(opReadError), "leesfout");
  EXPECT_EQ(openMessage(opWrongTag), "foute file ID");
  // A number outside the known codes gives an empty text, just as opLoaded does, so an empty text
  // alone does not prove that a puzzle was opened.
  EXPECT_EQ(openMessage(5), "");
  EXPECT_EQ(saveMessage(svSaved), "puzzle opgeslagen");
  EXPECT_EQ(saveMessage(svCancelled), "puzzel niet opgeslagen");
  EXPECT_EQ(saveMessage(svWriteError), "schrijffout");
  EXPECT_EQ(saveMessage(3), "");
}

TEST(PuzzleTexts, CaptionShowsTheNameWithoutItsFolder) {
  EXPECT_EQ(puzzleCaption("/home/an/puzzels/murx_week12"), "murvelmate: murx_week12");
  // With true as second argument the space after the colon is left out.
  EXPECT_EQ(puzzleCaption("/home/an/puzzels/week12.murv", true), "murvelmate:week12.murv");
  EXPECT_EQ(puzzleCaption("week12.murv"), "murvelmate: week12.murv");
}

}  // namespace
}  // namespace murvel

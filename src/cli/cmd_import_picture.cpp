// murvel import of a picture (a screenshot, a scan or a photo): read by murvel-extra, which links the
// picture reader, so that murvel itself stays small.
#include <algorithm>
#include <iostream>

#include "cli/cli.h"
#include "cli/extra.h"
#include "cli/transfer.h"
#include "files/puzzle_file.h"

namespace murvel::cli {

bool isPictureBytes(const std::string& data) {
  static const std::string png("\x89PNG\r\n\x1a\n", 8);
  static const std::string jpeg("\xFF\xD8\xFF", 3);
  return data.starts_with(png) || data.starts_with(jpeg);
}

bool readPictureBoard(const std::string& data, const ImportOptions& o, Board& b, std::ostream& err) {
  std::string output;
  // The helper answers with the puzzle record, then, when asked, what it found; its messages go to
  // standard error as ours would.
  const int status = runExtra({"readpicture", o.verbose ? "1" : "0", o.file}, data, output);
  if (status < 0) {
    err << "murvel: " << o.file << ": murvel-extra is not installed or could not be started\n";
    return false;
  }
  if (status != 0) return false;
  std::uint8_t mode = mdDigits;
  PuzzleRecord record{};
  if (output.size() >= kRecordSize) std::copy_n(output.begin(), kRecordSize, record.begin());
  if (output.size() < kRecordSize || !unpackPuzzle(record, b, mode)) {
    err << "murvel: " << o.file << ": murvel-extra gave no puzzle\n";
    return false;
  }
  // The record may be going to standard output; what was found then goes to standard error.
  std::ostream& info = o.out == "-" ? err : std::cout;
  info << output.substr(kRecordSize);
  return true;
}

}  // namespace murvel::cli

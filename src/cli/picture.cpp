// murvel's pictures of a board, drawn by murvel-extra so that murvel itself never loads Qt.
#include "cli/extra.h"
#include "cli/transfer.h"
#include "files/puzzle_file.h"

namespace murvel::cli {

bool drawBoardPicture(const Board& b, std::uint8_t mode, const ExportOptions& o, const std::string& format,
                      std::string& picture, std::string& message) {
  if (extraProgram().empty()) {
    message = "pictures need murvel-extra, which is not installed (a build without MURVEL_GUI)";
    return false;
  }
  const PuzzleRecord rec = packPuzzle(b, mode);
  const int status = runExtra({"picture", format, std::to_string(o.scale), o.options ? "1" : "0"},
                              std::string(rec.begin(), rec.end()), picture);
  if (status != 0 || picture.empty()) {
    message = "the picture could not be made";
    return false;
  }
  return true;
}

}  // namespace murvel::cli

// The share of pictures read exactly, per kind, on the set tuned on and on the set kept out of tuning.
// vision_rates [pictures per kind and set] [folder to write the misread pictures to] [kind] ; the set kept
// out of tuning is read only with VISION_HELD_OUT=1, so that tuning never looks at it.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vision/picture_reader.h"
#include "vision/real/real_pictures.h"

using namespace murvel::vision;

int main(int argc, char** argv) {
  // A tool without a screen: the pictures are drawn off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform while this object is built, so the variable has to be set before it. The
  // object must exist before makePicture draws text, as Qt's fonts depend on it.
  QGuiApplication app(argc, argv);
  const int count = argc > 1 ? std::atoi(argv[1]) : 40;
  const std::string dump = argc > 2 ? argv[2] : "";
  // Index 0 is the tuned set and index 1 the set kept out of tuning.
  int cleanAll[2] = {}, cleanExact[2] = {}, otherAll[2] = {}, otherExact[2] = {}, pencilGiven = 0,
      printPencil = 0;
  double seconds = 0;
  int read = 0;
  const std::string only = argc > 3 ? argv[3] : "";
  // Only the presence of the variable is tested, so any value turns the second set on.
  const int sets = std::getenv("VISION_HELD_OUT") ? 2 : 1;
  for (const real::Kind kind : real::kKinds) {
    if (!only.empty() && real::kindName(kind) != only) continue;
    int exact[2] = {};
    std::string faults;
    for (int set = 0; set < sets; ++set)
      for (int i = 1; i <= count; ++i) {
        // The offset gives the second set its own range of seeds; the two stay apart as long as
        // count does not exceed it.
        const std::uint64_t seed = std::uint64_t(i) + (set ? real::kHeldOut : 0);
        const real::RealPicture p = real::makePicture(kind, seed);
        // The clock covers the reading alone, not the making of the picture.
        const auto start = std::chrono::steady_clock::now();
        const PictureReading r =
            readPicture(PixelView{p.bgr.data, p.bgr.cols, p.bgr.rows, p.bgr.step, PixelFormat::bgr});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++read;
        // An empty text means an exact reading; otherwise it names the first difference or why the
        // reading failed.
        const std::string why = r.ok() ? real::compare(p.want, r.board) : r.message;
        if (r.ok())
          for (int c = 1; c <= p.want.cellCount(); ++c) {
            // Mix-ups of pencil and print are counted over the whole board, while compare stops at
            // its first difference. Board cells count from 1, the reader's own cells from 0, hence
            // c - 1 below.
            pencilGiven += p.want.cells[std::size_t(c)].status == murvel::csEntered &&
                           r.board.cells[std::size_t(c)].status == murvel::csGiven;
            printPencil += p.want.cells[std::size_t(c)].status == murvel::csGiven &&
                           r.cells[std::size_t(c - 1)].ink == CellInk::pencil;
          }
        if (why.empty()) {
          ++exact[set];
        } else {
          // The length is tested before adding, so the last entry may run past 400 characters.
          if (set == 0 && faults.size() < 400) faults += " [" + std::to_string(seed) + ": " + why + "]";
          if (std::getenv("VISION_CELLS") && why.rfind("cell ", 0) == 0) {
            // Depends on compare's wording: after "cell " comes the number, so "cell 12 given 3
            // for given 2" yields 12.
            const int c = std::atoi(why.c_str() + 5);
            const CellReading& x = r.cells[std::size_t(c - 1)];
            std::printf("  %s cell %d: digit %d ink %d sure %d\n", p.label.c_str(), c, x.digit, int(x.ink),
                        x.sure);
          }
          if (!dump.empty()) {
            // The image wraps the pixels of p without copying them; p outlives it within this
            // round.
            QImage img(p.bgr.data, p.bgr.cols, p.bgr.rows, int(p.bgr.step), QImage::Format_BGR888);
            img.save(QString::fromStdString(dump + "/" + real::kindName(kind) + "-" + std::to_string(seed) +
                                            ".png"));
          }
        }
      }
    const int k = real::isClean(kind) ? 0 : 1;
    for (int set = 0; set < sets; ++set) {
      (k == 0 ? cleanAll : otherAll)[set] += count;
      (k == 0 ? cleanExact : otherExact)[set] += exact[set];
    }
    // When one set is run, exact[1] stays 0 and the second column shows 0 without a reading behind
    // it.
    std::printf("%-16s tuned %3d/%d  held out %3d/%d %s\n", real::kindName(kind).c_str(), exact[0], count,
                exact[1], count, faults.c_str());
  }
  for (int set = 0; set < sets; ++set)
    std::printf("%s: clean %d/%d (%.1f %%), scans and photos %d/%d (%.1f %%)\n", set ? "held out" : "tuned",
                cleanExact[set], cleanAll[set], 100.0 * cleanExact[set] / cleanAll[set], otherExact[set],
                otherAll[set], 100.0 * otherExact[set] / otherAll[set]);
  std::printf("pencil digits read as givens: %d\nprinted digits read as pencil: %d\n", pencilGiven,
              printPencil);
  // The lower bound of 1 avoids dividing by zero when no picture was read, as with a kind name
  // that matches nothing.
  std::printf("reading time: %.1f ms a picture\n",
              1000 * seconds / std::max(1, read));
  return 0;
}

// Pictures as people take them, read back: every kind at its floor of exact readings, on seeds tuned on
// and on seeds kept out of tuning; and what a reading promises holds on every one of them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdio>

#include "model/solver.h"
#include "vision/picture_reader.h"
#include "vision/real/real_pictures.h"

namespace murvel::vision::real {
namespace {

constexpr int kSeeds = 8;

PictureReading readMat(const cv::Mat& bgr) {
  return readPicture(PixelView{bgr.data, bgr.cols, bgr.rows, bgr.step, PixelFormat::bgr});
}

// What every successful reading promises: a board with a solution, one cell result per cell that agrees
// with the board (printed digits are givens, hand-written ones entries or left out as uncertain).
void checkPromises(const PictureReading& r, const std::string& label) {
  if (!r.ok()) return;
  EXPECT_NE(solve(r.board).verdict, Verdict::none) << label;
  ASSERT_EQ(int(r.cells.size()), r.columns * r.rows) << label;
  for (std::size_t i = 0; i < r.cells.size(); ++i) {
    const TCell& t = r.board.cells[i + 1];
    const CellReading& c = r.cells[i];
    if (c.ink == CellInk::printed) {
      EXPECT_TRUE(t.status == csGiven && t.digit == c.digit) << label << " cell " << i + 1;
    }
    if (c.ink == CellInk::pencil) {
      EXPECT_NE(t.status, csGiven) << label << " cell " << i + 1;
      if (t.status != csEntered) {
        EXPECT_TRUE(std::binary_search(r.uncertain.begin(), r.uncertain.end(), std::uint8_t(i + 1))) << label;
      }
    }
    if (c.ink == CellInk::none) {
      EXPECT_EQ(t.status, csEmpty) << label << " cell " << i + 1;
    }
  }
  if (r.mode == mdSearch) {
    EXPECT_TRUE(std::any_of(r.cells.begin(), r.cells.end(),
                            [](const CellReading& c) { return c.ink == CellInk::pencil; }));
  }
}

// The floor each kind keeps, out of kSeeds tuned and kSeeds held-out pictures.
struct Floor {
  Kind kind;
  int tuned, heldOut;
};
constexpr Floor kFloors[] = {
    {Kind::printPage, 8, 8}, {Kind::printPhoto, 8, 8}, {Kind::printScan, 8, 8}, {Kind::fonts, 8, 7},
    {Kind::dotted, 6, 7},    {Kind::pastel, 7, 7},     {Kind::cropped, 5, 8},   {Kind::magazine, 7, 6},
    {Kind::lowRes, 5, 5},    {Kind::tiny, 7, 5},       {Kind::own, 5, 4},       {Kind::pencil, 4, 3},
};

TEST(RealPictures, EveryKindKeepsItsFloorAndEveryReadingItsPromises) {
  for (const Floor& f : kFloors) {
    int exact[2] = {};
    std::string faults;
    for (int set = 0; set < 2; ++set)
      for (int i = 1; i <= kSeeds; ++i) {
        const std::uint64_t seed = std::uint64_t(i) + (set ? kHeldOut : 0);
        const RealPicture p = makePicture(f.kind, seed);
        const PictureReading r = readMat(p.bgr);
        checkPromises(r, p.label);
        const std::string why = r.ok() ? compare(p.want, r.board) : r.message;
        if (why.empty())
          ++exact[set];
        else
          faults += " [" + p.label + ": " + why + "]";
      }
    std::printf("%-16s tuned %d/%d, held out %d/%d\n", kindName(f.kind).c_str(), exact[0], kSeeds, exact[1],
                kSeeds);
    EXPECT_GE(exact[0], f.tuned) << kindName(f.kind) << faults;
    EXPECT_GE(exact[1], f.heldOut) << kindName(f.kind) << faults;
  }
}

}  // namespace
}  // namespace murvel::vision::real

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

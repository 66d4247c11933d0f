// Pictures as people take them, read back: every kind at its floor of exact readings, on seeds tuned on
// and on seeds kept out of tuning; and what a reading promises holds on every one of them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cstdio>
#include <opencv2/imgproc.hpp>

#include "model/generator.h"
#include "model/hints.h"
#include "model/solver.h"
#include "vision/picture_reader.h"
#include "vision/real/real_pictures.h"
#include "vision/steps.h"
#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/board/looks.h"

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
    {Kind::printPage, 8, 8}, {Kind::printPhoto, 8, 8}, {Kind::printScan, 8, 8}, {Kind::fonts, 8, 8},
    {Kind::dotted, 8, 8},    {Kind::pastel, 8, 7},     {Kind::cropped, 8, 8},   {Kind::magazine, 8, 8},
    {Kind::lowRes, 7, 8},    {Kind::tiny, 8, 8},       {Kind::own, 8, 8},       {Kind::pencil, 8, 8},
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
        // A digit added by hand or in the window is never made part of the puzzle.
        for (int c = 1; r.ok() && c <= p.want.cellCount(); ++c) {
          EXPECT_FALSE(p.want.cells[std::size_t(c)].status == csEntered &&
                       r.board.cells[std::size_t(c)].status == csGiven)
              << p.label << " cell " << c;
        }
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

// The window's board as a screenshot: every theme draws givens and entries in colours of its own, which
// way round differs (maroon givens beside black entries, black ones beside blue), and hint marks stand in
// colours of their own on empty cells. Givens read as givens, entries as entries, marks and options not
// at all.
TEST(RealPictures, OwnScreenshotTellsGivensFromEntriesInEveryTheme) {
  Board want = generate(8, 8, kAnyLevel, 3).board;
  const SolveResult solved = solve(want);
  std::vector<std::uint8_t> empties;
  for (int c = 1; c <= want.cellCount(); ++c)
    if (want.cells[std::size_t(c)].status == csEmpty) {
      if (c % 3 == 0)
        placeDigit(want, std::uint8_t(c), solved.first[std::size_t(c)], csEntered);
      else
        empties.push_back(std::uint8_t(c));
    }
  ASSERT_GE(empties.size(), 3u);
  HintList hints{};
  for (std::size_t e = 1; e <= 3; ++e) {
    hints[e].cell = empties[e * 5 % empties.size()];
    hints[e].green = 0b000110;
    hints[e].red = 0b001000;
  }
  const std::vector<std::uint8_t> highlighted = {hints[1].cell, hints[2].cell, hints[3].cell};
  for (const Theme theme : {Theme::Classic, Theme::Light, Theme::Dark, Theme::HighContrast})
    for (const int zoom : {100, 200, 300}) {
      const QPalette desktop;
      BoardRenderer renderer;
      renderer.setPalette(boardPalette(theme, false, desktop));
      const QSize size = BoardRenderer::boardSize(want.hCount, want.vCount);
      const double z = zoom / 100.0;
      QImage img(int((size.width() + 40) * z), int((size.height() + 40) * z), QImage::Format_RGB32);
      img.fill(widgetPalette(theme, desktop).color(QPalette::Window));
      // At the largest zoom the options of the empty cells are as large as a small digit.
      BoardScene scene{want, mdSearch, zoom == 300, empties[0]};
      applyAids(scene, PlayAids{true, false});
      {
        QPainter painter(&img);
        painter.scale(z, z);
        painter.translate(20, 20);
        Canvas canvas(painter);
        renderer.paintPicture(canvas, scene, highlighted, &hints);
      }
      const QImage bgr = img.convertToFormat(QImage::Format_BGR888);
      const PictureReading r = readPicture(PixelView{bgr.constBits(), bgr.width(), bgr.height(),
                                                     std::size_t(bgr.bytesPerLine()), PixelFormat::bgr});
      const std::string label = themeName(theme).toStdString() + " zoom " + std::to_string(zoom);
      ASSERT_TRUE(r.ok()) << label << ": " << r.message;
      EXPECT_EQ(compare(want, r.board), "") << label;
    }
}

// The selection frame the dark theme draws just inside a cell lies beside the cell's thin lines, with
// a little paper between: no wall.
TEST(RealPictures, TheDarkThemesSelectionFrameIsNoWall) {
  const Board want = generate(9, 9, kAnyLevel, 4).board;
  const int cols = want.hCount;
  auto same = [&](int a, int b) {
    return want.cells[std::size_t(a)].group == want.cells[std::size_t(b)].group;
  };
  int chosen = 0;
  for (int c = cols + 2; c <= want.cellCount() - cols && !chosen; ++c)
    if ((c - 1) % cols > 0 && c % cols != 0 && same(c, c - 1) && same(c, c + 1)) chosen = c;
  ASSERT_NE(chosen, 0);
  const QPalette desktop;
  BoardRenderer renderer;
  renderer.setPalette(boardPalette(Theme::Dark, false, desktop));
  const QSize size = BoardRenderer::boardSize(want.hCount, want.vCount);
  QImage img(size.width() + 40, size.height() + 40, QImage::Format_RGB32);
  img.fill(widgetPalette(Theme::Dark, desktop).color(QPalette::Window));
  {
    QPainter painter(&img);
    painter.translate(20, 20);
    Canvas canvas(painter);
    BoardScene scene{want, mdSearch, false, std::uint8_t(chosen)};
    renderer.paintPicture(canvas, scene, {}, nullptr);
  }
  const QImage bgrImage = img.convertToFormat(QImage::Format_BGR888);
  const cv::Mat bgr(bgrImage.height(), bgrImage.width(), CV_8UC3, const_cast<uchar*>(bgrImage.constBits()),
                    std::size_t(bgrImage.bytesPerLine()));
  cv::Mat gray;
  cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
  gray = inkDarkOnLight(gray);
  const std::vector<Quad> quads = findBoardCandidates(gray);
  ASSERT_FALSE(quads.empty());
  const Rectified seen = rectify(gray, bgr, quads[0]);
  const Rectified flat{withoutColour(seen, 100), seen.bgr};
  const auto grid = findGrid(flat.gray);
  ASSERT_TRUE(grid && grid->columns() == cols && grid->rows() == want.vCount);
  const Edges e = classifyEdges(flat, *grid);
  const int r = (chosen - 1) / cols, c = (chosen - 1) % cols;
  for (const int left : {c - 1, c}) {
    const std::size_t i = std::size_t(r * (cols - 1) + left);
    EXPECT_EQ(e.vertical[i], 0) << "right of column " << left;
  }
}

// Dashed thin lines whose ink varies from edge to edge with where the dashes fall: still one kind of
// line beside the walls, so the walls are read.
TEST(RealPictures, DashedLinesOfUnevenInkLeaveTheWallsStanding) {
  const RealPicture p = makePicture(Kind::dotted, 217);
  const PictureReading r = readMat(p.bgr);
  ASSERT_TRUE(r.ok()) << p.label << ": " << r.message;
  EXPECT_EQ(compare(p.want, r.board), "") << p.label;
}

// Options in a grey of their own that outnumber the digits and pass for small digits: they are no
// entries, and the givens' ink stays the only one.
TEST(RealPictures, OwnScreenshotLeavesOutLargeOptions) {
  const RealPicture p = makePicture(Kind::own, 159);
  const PictureReading r = readMat(p.bgr);
  ASSERT_TRUE(r.ok()) << p.label << ": " << r.message;
  EXPECT_EQ(compare(p.want, r.board), "") << p.label;
}

// A photographed page whose pencil digits the puzzle seems to need only because a printed 1 was read as a
// 4 (its second reading): the print's other reading settles the puzzle, and no pencil digit is a given.
TEST(RealPictures, AMisreadPrintDigitMakesNoPencilDigitAGiven) {
  const RealPicture p = makePicture(Kind::pencil, 43);
  const PictureReading r = readMat(p.bgr);
  ASSERT_TRUE(r.ok()) << p.label << ": " << r.message;
  for (int c = 1; c <= p.want.cellCount(); ++c)
    if (p.want.cells[std::size_t(c)].status == csEntered) {
      EXPECT_NE(r.board.cells[std::size_t(c)].status, csGiven) << p.label << " cell " << c;
    }
  EXPECT_EQ(compare(p.want, r.board), "") << p.label;
}

// A printed puzzle with only two digits added in pencil, scanned: too few to stand out as a hand of their own
// by darkness alone, yet never givens. The puzzle does without them, so they come in as entries.
TEST(RealPictures, AFewPencilDigitsOnPrintAreEntries) {
  Board want = generate(7, 7, kAnyLevel, 2).board;
  const SolveResult solved = solve(want);
  std::vector<std::uint8_t> added;
  for (int c = 1; c <= want.cellCount() && added.size() < 2; c += 5)
    if (want.cells[std::size_t(c)].status == csEmpty) {
      placeDigit(want, std::uint8_t(c), solved.first[std::size_t(c)], csEntered);
      added.push_back(std::uint8_t(c));
    }
  ASSERT_EQ(added.size(), 2u);
  constexpr int kCell = 64, kPad = 64;
  const int cols = want.hCount, rows = want.vCount;
  QImage img(cols * kCell + 2 * kPad, rows * kCell + 2 * kPad, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(kPad, kPad);
    auto group = [&](int r, int c) { return want.cells[std::size_t(r * cols + c + 1)].group; };
    for (int pass = 0; pass < 2; ++pass)
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
          const bool right = c + 1 < cols && (group(r, c) != group(r, c + 1)) == (pass == 1);
          const bool below = r + 1 < rows && (group(r, c) != group(r + 1, c)) == (pass == 1);
          p.setPen(pass ? QPen(Qt::black, 5) : QPen(QColor(150, 150, 150), 1.5));
          if (right)
            p.drawLine(QPointF((c + 1) * kCell, r * kCell), QPointF((c + 1) * kCell, (r + 1) * kCell));
          if (below)
            p.drawLine(QPointF(c * kCell, (r + 1) * kCell), QPointF((c + 1) * kCell, (r + 1) * kCell));
        }
    p.setPen(QPen(Qt::black, 6));
    p.drawRect(QRectF(0, 0, cols * kCell, rows * kCell));
    QFont print(QStringLiteral("DejaVu Serif"));
    print.setPixelSize(kCell * 6 / 10);
    QFont hand(QStringLiteral("Humor Sans"));
    hand.setPixelSize(kCell * 6 / 10);
    for (int c = 1; c <= want.cellCount(); ++c) {
      const TCell& t = want.cells[std::size_t(c)];
      const QRectF box(((c - 1) % cols) * kCell, ((c - 1) / cols) * kCell, kCell, kCell);
      if (t.status == csGiven) {
        p.setFont(print);
        p.setPen(Qt::black);
        p.drawText(box, Qt::AlignCenter, QString::number(t.digit));
      } else if (t.status == csEntered) {
        QPainterPath path;
        path.addText(0, 0, hand, QString::number(t.digit));
        p.save();
        p.translate(box.center() - path.boundingRect().center());
        p.fillPath(path, QColor(95, 95, 110));
        p.restore();
      }
    }
  }
  // The grain of a photo or a scan: paper is never of one exact level.
  const QImage bgr = img.convertToFormat(QImage::Format_BGR888);
  cv::Mat page(bgr.height(), bgr.width(), CV_8UC3), grain(page.size(), CV_16SC3), wide;
  for (int y = 0; y < page.rows; ++y)
    std::copy_n(bgr.constScanLine(y), page.cols * 3, page.ptr<std::uint8_t>(y));
  cv::theRNG().state = 7;
  cv::randn(grain, 0, 3);
  page.convertTo(wide, CV_16SC3);
  wide += grain;
  wide.convertTo(page, CV_8UC3);
  const PictureReading r = readMat(page);
  ASSERT_TRUE(r.ok()) << r.message;
  for (const std::uint8_t c : added) {
    EXPECT_EQ(r.cells[std::size_t(c - 1)].ink, CellInk::pencil) << "cell " << int(c);
    EXPECT_NE(r.board.cells[c].status, csGiven) << "cell " << int(c);
  }
  EXPECT_EQ(compare(want, r.board), "");
  EXPECT_EQ(r.mode, mdSearch);
}

}  // namespace
}  // namespace murvel::vision::real

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The steps of picture reading on their own: decoding and its refusals, reading a cell's digit, building the
// board, and pictures that hold no puzzle or one of the wrong size.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "vision/colour.h"
#include "vision/drawn_puzzle.h"
#include "vision/hostile_pictures.h"
#include "vision/picture_reader.h"
#include "vision/steps.h"

namespace murvel::vision::test {
namespace {

TEST(Decode, RefusesEmptyBrokenAndHugePicturesBeforeDecoding) {
  std::vector<std::uint8_t> good = png(cv::Mat(20, 30, CV_8UC3, cv::Scalar(255, 255, 255)));
  std::vector<std::uint8_t> truncated(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
  // Headers alone, claiming 10000 x 10000 pixels: refused from the header, with no pixel data to decode.
  std::vector<std::uint8_t> hugePng = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1A, '\n', 0,    0,
                                       0,    13,  'I',  'H',  'D',  'R',  0,    0,    0x27, 0x10,
                                       0,    0,   0x27, 0x10, 8,    2,    0,    0,    0};
  std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0,    4,    0,    0,    0xFF,
                                        0xC0, 0,    11,   8,    0x27, 0x10, 0x27, 0x10, 3};
  std::vector<std::uint8_t> text = {'9', 'x', '9', '\n'};
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
    ReadError error;
  } cases[] = {
      {"good", good, ReadError::none},
      {"empty", {}, ReadError::emptyFile},
      {"truncated", truncated, ReadError::undecodable},
      {"huge png", hugePng, ReadError::tooLarge},
      {"huge jpeg", hugeJpeg, ReadError::tooLarge},
      {"text", text, ReadError::undecodable},
  };
  for (const auto& c : cases) {
    const Decoded d = decodePicture(c.bytes);
    EXPECT_EQ(d.error, c.error) << c.name;
    EXPECT_EQ(d.bgr.empty(), c.error != ReadError::none) << c.name;
    if (c.error != ReadError::none) {
      EXPECT_FALSE(readPicture(c.bytes).message.empty()) << c.name;
    }
  }
  EXPECT_EQ((headerSize(hugeJpeg)), (std::array<int, 2>{10000, 10000}));
}

TEST(Decode, StopsAJpegAtItsScanLimitYetReadsAnHonestProgressiveOne) {
  const RawPicture honest = decodeRaw(encodeJpeg(test::plainPicture(64, 48), 90, true), kMaxPixels);
  EXPECT_EQ(honest.width, 64);
  EXPECT_EQ(honest.height, 48);
  // One scan repeated is a small file that costs a pass over the picture per copy.
  const RawPicture busy = decodeRaw(test::jpegWithRepeatedScan(kMaxJpegScans), kMaxPixels);
  EXPECT_TRUE(busy.bgr.empty());
  EXPECT_NE(busy.problem.find("scans"), std::string::npos) << busy.problem;
  EXPECT_EQ(decodePicture(test::jpegWithRepeatedScan(kMaxJpegScans)).error, ReadError::undecodable);
}

TEST(Decode, TakesAPngsRowsAndLeavesTheCompressedDataAfterThem) {
  const RawPicture p = decodeRaw(test::pngWithZlibTail(64), kMaxPixels);
  ASSERT_EQ(p.width, 16) << p.problem;
  ASSERT_EQ(p.height, 16);
  for (int x = 0; x < 16; ++x) EXPECT_EQ(p.bgr[std::size_t(5 * 16 + x) * 3 + 1], 16 * x) << x;
}

TEST(Decode, KeepsPixelsLaysTransparencyOnWhiteAndRefusesTheRest) {
  const RawPicture plain = test::plainPicture(7, 5);
  EXPECT_EQ(decodeRaw(encodePng(plain), kMaxPixels).bgr, plain.bgr);
  // A 1 x 1 gray PNG with alpha 0 over black ink: white once laid on paper.
  std::vector<std::uint8_t> clear = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const std::uint8_t ihdr[13] = {0, 0, 0, 1, 0, 0, 0, 1, 8, 4, 0, 0, 0};
  test::pngChunk(clear, "IHDR", ihdr, sizeof ihdr);
  const std::uint8_t row[] = {0, 0, 0};
  std::vector<std::uint8_t> z(64);
  uLongf zn = z.size();
  compress(z.data(), &zn, row, sizeof row);
  test::pngChunk(clear, "IDAT", z.data(), zn);
  test::pngChunk(clear, "IEND", nullptr, 0);
  EXPECT_EQ(decodeRaw(clear, kMaxPixels).bgr, (std::vector<std::uint8_t>{255, 255, 255}));
  // The header says 8 x 8 pixels; refused from it when the limit is lower.
  EXPECT_EQ(decodeRaw(encodePng(test::plainPicture(8, 8)), 63).problem, "too large");
  EXPECT_FALSE(decodeRaw(std::vector<std::uint8_t>{'B', 'M', 0, 0}, kMaxPixels).problem.empty());
}

TEST(Decode, IntoTheCallersRoomGivesThePixelsItsOwnDecodingDoes) {
  const RawPicture plain = test::plainPicture(33, 17);
  for (const auto& bytes : {encodePng(plain), encodeJpeg(plain, 90), encodeJpeg(plain, 90, true)}) {
    const RawPicture own = decodeRaw(bytes, kMaxPixels);
    std::vector<std::uint8_t> room;
    const RawPicture placed = decodeInto(bytes, kMaxPixels, [&room](int w, int h) {
      room.resize(std::size_t(w) * std::size_t(h) * 3);
      return room.data();
    });
    EXPECT_TRUE(placed.problem.empty()) << placed.problem;
    EXPECT_EQ(placed.width, 33);
    EXPECT_EQ(placed.height, 17);
    EXPECT_EQ(room, own.bgr);
  }
  const RawPicture none = decodeInto(encodeJpeg(plain, 90), kMaxPixels, [](int, int) { return nullptr; });
  EXPECT_TRUE(none.outOfMemory);
}

TEST(Decode, TurnsAPhotoAsItsExifTagSays) {
  // 16 x 8: a dark left half, a light right half.
  RawPicture p = test::plainPicture(16, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      for (int k = 0; k < 3; ++k) p.bgr[std::size_t((y * 16 + x) * 3 + k)] = x < 8 ? 20 : 235;
  const std::vector<std::uint8_t> jpeg = encodeJpeg(p, 95);
  const struct {
    int orientation, width, height;
    bool darkFirst;  // the first pixel dark
  } cases[] = {{1, 16, 8, true}, {3, 16, 8, false}, {6, 8, 16, true}, {8, 8, 16, false}};
  for (const auto& c : cases) {
    const std::uint8_t app1[] = {0xFF,
                                 0xE1,
                                 0,
                                 34,
                                 'E',
                                 'x',
                                 'i',
                                 'f',
                                 0,
                                 0,
                                 'I',
                                 'I',
                                 42,
                                 0,
                                 8,
                                 0,
                                 0,
                                 0,
                                 1,
                                 0,
                                 0x12,
                                 0x01,
                                 3,
                                 0,
                                 1,
                                 0,
                                 0,
                                 0,
                                 std::uint8_t(c.orientation),
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0,
                                 0};
    std::vector<std::uint8_t> tagged(jpeg.begin(), jpeg.begin() + 2);
    tagged.insert(tagged.end(), std::begin(app1), std::end(app1));
    tagged.insert(tagged.end(), jpeg.begin() + 2, jpeg.end());
    const RawPicture r = decodeRaw(tagged, kMaxPixels);
    EXPECT_EQ(r.width, c.width) << c.orientation << r.problem;
    EXPECT_EQ(r.height, c.height) << c.orientation;
    ASSERT_FALSE(r.bgr.empty());
    EXPECT_EQ(r.bgr[0] < 128, c.darkFirst) << c.orientation;
  }
}

TEST(BuildReading, RefusesGroupsAboveFiveAndDigitsTooBigForTheirGroup) {
  // 4 x 4 cut into four 2 x 2 blocks.
  std::vector<std::uint8_t> vertical(12, 0), horizontal(12, 0);
  for (int r = 0; r < 4; ++r) vertical[std::size_t(r * 3 + 1)] = 1;
  for (int c = 0; c < 4; ++c) horizontal[std::size_t(4 + c)] = 1;
  std::vector<std::uint8_t> digits(16, 0);
  digits[0] = 4;
  digits[15] = 1;
  PictureReading r = buildReading(4, 4, vertical, horizontal, digits);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.groups, 4);
  EXPECT_EQ(r.digits, 2);
  EXPECT_EQ(r.board.cells[1].status, csGiven);

  digits[0] = 5;
  r = buildReading(4, 4, vertical, horizontal, digits);
  EXPECT_EQ(r.error, ReadError::digitTooBig);
  EXPECT_EQ(r.message, "cijfer 5 op A1 te groot voor een groep van 4 cellen");

  r = buildReading(4, 4, std::vector<std::uint8_t>(12, 0), std::vector<std::uint8_t>(12, 0),
                   std::vector<std::uint8_t>(16, 0));
  EXPECT_EQ(r.error, ReadError::groupTooLarge);
  EXPECT_EQ(r.message, "groep van 16 cellen bij A1, hoogstens 5");
}

cv::Mat plainGrid(int columns, int rows, int cell) {
  cv::Mat m(rows * cell + 2 * cell, columns * cell + 2 * cell, CV_8UC3, cv::Scalar(255, 255, 255));
  for (int c = 0; c <= columns; ++c)
    cv::line(m, {cell + c * cell, cell}, {cell + c * cell, cell + rows * cell}, cv::Scalar(0, 0, 0),
             c % columns ? 1 : 4);
  for (int r = 0; r <= rows; ++r)
    cv::line(m, {cell, cell + r * cell}, {cell + columns * cell, cell + r * cell}, cv::Scalar(0, 0, 0),
             r % rows ? 1 : 4);
  return m;
}

// A blurred frame spreads its ink outward, so the board's outline is found a little outside it: the
// rectified board then has its frame further in than its margin, yet the grid is counted.
TEST(FindGrid, CountsABoardWhoseFrameLiesInsideItsMargin) {
  const int side = 530, frameAt = side * 3 / 100 + side * 35 / 1000;  // the margin, and a little more
  cv::Mat m(side, side, CV_8UC1, cv::Scalar(235));
  const double cell = (side - 1 - 2 * frameAt) / 6.0;
  cv::rectangle(m, cv::Rect(frameAt, frameAt, side - 1 - 2 * frameAt, side - 1 - 2 * frameAt), cv::Scalar(30),
                6);
  for (int i = 1; i < 6; ++i) {
    const int at = frameAt + int(std::lround(i * cell));
    cv::line(m, {at, frameAt}, {at, side - 1 - frameAt}, cv::Scalar(30), 2);
    cv::line(m, {frameAt, at}, {side - 1 - frameAt, at}, cv::Scalar(30), 2);
  }
  cv::GaussianBlur(m, m, cv::Size(), 1.5);
  const auto grid = findGrid(m);
  ASSERT_TRUE(grid.has_value());
  EXPECT_EQ(grid->columns(), 6);
  EXPECT_EQ(grid->rows(), 6);
}

// What is no puzzle is refused, not read as a random one; a grid of the wrong size is named.
TEST(ReadPicture, RefusesPicturesOfSomethingElse) {
  cv::Mat noise(400, 600, CV_8UC3);
  cv::randu(noise, 0, 255);
  cv::Mat page(500, 400, CV_8UC3, cv::Scalar(250, 250, 250));
  for (int i = 0; i < 16; ++i)
    cv::putText(page, "Een bladzijde tekst, zonder rooster erin.", {20, 30 + 28 * i},
                cv::FONT_HERSHEY_SIMPLEX, 0.5, cv::Scalar(20, 20, 20), 1, cv::LINE_AA);
  cv::Mat frame(400, 400, CV_8UC3, cv::Scalar(255, 255, 255));
  cv::rectangle(frame, cv::Rect(50, 50, 300, 300), cv::Scalar(0, 0, 0), 4);
  // Every cell its own group, all holding 1 beside each other: a board without a solution.
  cv::Mat chess(480, 480, CV_8UC3, cv::Scalar(255, 255, 255));
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      if ((r + c) % 2)
        cv::rectangle(chess, cv::Rect(40 + c * 50, 40 + r * 50, 50, 50), cv::Scalar(60, 60, 60), cv::FILLED);
  cv::rectangle(chess, cv::Rect(38, 38, 404, 404), cv::Scalar(0, 0, 0), 4);
  const struct {
    const char* name;
    cv::Mat picture;
    ReadError error;
    const char* message;
  } cases[] = {
      {"white", cv::Mat(300, 300, CV_8UC3, cv::Scalar(255, 255, 255)), ReadError::noBoard,
       "geen puzzel gevonden in de afbeelding"},
      {"noise", noise, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"text", page, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"empty frame", frame, ReadError::noBoard, "geen puzzel gevonden in de afbeelding"},
      {"3 x 5 grid", plainGrid(3, 5, 40), ReadError::sizeOutOfRange,
       "bord van 3 x 5 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn"},
      {"18 x 9 grid", plainGrid(18, 9, 30), ReadError::sizeOutOfRange,
       "bord van 18 x 9 cellen gevonden; kolommen en rijen moeten 4 tot 15 zijn"},
      {"framed chessboard", chess, ReadError::noSolution, "het gelezen bord heeft geen oplossing"},
      {"grid without groups", plainGrid(6, 6, 40), ReadError::groupTooLarge,
       "groep van 36 cellen bij A1, hoogstens 5"},
  };
  for (const auto& c : cases) {
    const PictureReading r = readPicture(png(c.picture));
    EXPECT_EQ(r.error, c.error) << c.name << ": " << r.message;
    EXPECT_EQ(r.message, c.message) << c.name;
  }
}

}  // namespace
}  // namespace murvel::vision::test

namespace murvel::vision::test {
namespace {

// Our L*a*b* against OpenCV's on every corner of the colour cube and a spread of colours between.
TEST(Colour, LabComesOutAsOpenCvs) {
  cv::Mat bgr(1, 4096, CV_8UC3);
  for (int i = 0; i < bgr.cols; ++i)
    bgr.at<cv::Vec3b>(0, i) =
        cv::Vec3b(std::uint8_t((i * 37) % 256), std::uint8_t((i * 101 + 7) % 256), std::uint8_t(i % 16 * 17));
  cv::Mat mine, theirs;
  bgrToLab(bgr, mine);
  cv::cvtColor(bgr, theirs, cv::COLOR_BGR2Lab);
  cv::Mat diff;
  cv::absdiff(mine, theirs, diff);
  double worst = 0;
  cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
  EXPECT_LE(worst, 1.0);

  cv::Mat f32, mineF, theirsF;
  bgr.convertTo(f32, CV_32FC3, 1.0 / 255);
  bgrToLab(f32, mineF);
  cv::cvtColor(f32, theirsF, cv::COLOR_BGR2Lab);
  cv::absdiff(mineF, theirsF, diff);
  cv::minMaxLoc(diff.reshape(1), nullptr, &worst);
  EXPECT_LE(worst, 0.5);  // OpenCV approximates the curves by splines; a quarter unit is no visible tint
}

}  // namespace
}  // namespace murvel::vision::test

namespace murvel::vision::test {
namespace {

// A digit in OpenCV's plain face, height a share of the cell, centred on centre.
void putDigit(cv::Mat& gray, int digit, double height, cv::Point2d centre, int ink, int cell) {
  const std::string text(1, char('0' + digit));
  int base = 0;
  const cv::Size unit = cv::getTextSize(text, cv::FONT_HERSHEY_SIMPLEX, 1.0, 2, &base);
  const double scale = height * cell / unit.height;
  const cv::Size size = cv::getTextSize(text, cv::FONT_HERSHEY_SIMPLEX, scale, 2, &base);
  cv::putText(gray, text, {int(centre.x - size.width / 2.0), int(centre.y + size.height / 2.0)},
              cv::FONT_HERSHEY_SIMPLEX, scale, cv::Scalar(ink), 2, cv::LINE_AA);
}

// Serif digits, printed thin and shrunk to small cells: where a stroke is thinnest it fades below the
// cut that finds the ink, and its pieces must still make one digit, read as itself.
TEST(Digits, ThinSerifStrokesInSmallCellsAreReadWhole) {
  // Drawn four times as large with hairline strokes, then shrunk: a stroke comes out a quarter of a pixel.
  constexpr int kScale = 4, kCell = 22, kColumns = 5, kRows = 2;
  cv::Mat big(kRows * kCell * kScale, kColumns * kCell * kScale, CV_8U, cv::Scalar(245));
  const int faces[] = {cv::FONT_HERSHEY_COMPLEX | cv::FONT_ITALIC, cv::FONT_HERSHEY_TRIPLEX};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const std::string text(1, char('1' + c));
      int base = 0;
      const cv::Size size = cv::getTextSize(text, faces[r], 1.9, 1, &base);
      const cv::Point at((c * kCell + kCell / 2) * kScale - size.width / 2,
                         (r * kCell + kCell / 2) * kScale + size.height / 2);
      cv::putText(big, text, at, faces[r], 1.9, cv::Scalar(30), 1, cv::LINE_AA);
    }
  cv::Mat gray;
  cv::resize(big, gray, cv::Size(), 1.0 / kScale, 1.0 / kScale, cv::INTER_AREA);
  cv::GaussianBlur(gray, gray, cv::Size(), 0.5);
  Grid grid;
  for (int c = 0; c <= kColumns; ++c) grid.xs.push_back(c * kCell);
  for (int r = 0; r <= kRows; ++r) grid.ys.push_back(r * kCell);
  const std::vector<CellDigit> read = readDigits(gray, grid);
  ASSERT_EQ(read.size(), std::size_t(kColumns * kRows));
  for (int i = 0; i < kColumns * kRows; ++i)
    EXPECT_EQ(int(read[std::size_t(i)].digit), 1 + i % kColumns) << "cell " << i + 1;
}

// What a cell's ink says, on a board whose digits are all one size: a digit whose stroke is gone in the
// middle is still that digit, a light digit beside a grid line or a frame's corner caught in the cell is
// found, a 4 whose arm faded is no 1, a digit in a dim corner of a photo and a wide hand-written one are
// found, and ink too small for the board's digits is an empty cell, in doubt when it sits where a digit
// would.
TEST(Digits, BrokenSmallAndLightInkReadAsThePrintWouldBe) {
  constexpr int kCell = 40;
  enum Draw { whole, middleGone, small, options, light, corner, fadedArm, dim, wideHand, blank };
  const struct {
    Draw draw;
    int digit;
    int want;      // the digit read, 0 for an empty cell
    bool doubted;  // an empty cell in doubt, the digit drawn its other reading
  } cases[] = {
      {whole, 3, 3, false},   {whole, 4, 4, false}, {middleGone, 2, 2, false}, {small, 5, 0, true},
      {options, 1, 0, false}, {light, 4, 4, false}, {corner, 3, 3, false},     {fadedArm, 4, 4, false},
      {whole, 1, 1, false},   {dim, 5, 5, false},   {wideHand, 2, 2, false},   {blank, 0, 0, false},
  };
  const int columns = int(std::size(cases));
  cv::Mat gray(kCell, columns * kCell, CV_8U, cv::Scalar(240));
  for (int c = 0; c < columns; ++c) {
    const auto& k = cases[c];
    auto put = [&](int digit, double height, cv::Point2d centre, int ink) {
      putDigit(gray, digit, height, centre, ink, kCell);
    };
    const cv::Point2d middle(c * kCell + kCell / 2.0, kCell / 2.0);
    if (k.draw == whole || k.draw == middleGone) put(k.digit, 0.45, middle, 20);
    if (k.draw == middleGone)
      gray(cv::Rect(c * kCell + 8, int(kCell * 0.43), kCell - 16, int(kCell * 0.14))).setTo(240);
    if (k.draw == small) put(k.digit, 0.17, middle, 20);
    if (k.draw == wideHand) {
      // Wider than tall, in thin strokes: as a hand writes a 2, and no ring around the cell.
      auto at = [&](double x, double y) { return cv::Point(int(c * kCell + x * kCell), int(y * kCell)); };
      cv::ellipse(gray, at(0.5, 0.38), cv::Size(int(kCell * 0.3), int(kCell * 0.17)), 0, 170, 380,
                  cv::Scalar(90), 1, cv::LINE_AA);
      cv::line(gray, at(0.77, 0.45), at(0.2, 0.8), cv::Scalar(90), 1, cv::LINE_AA);
      cv::line(gray, at(0.2, 0.8), at(0.8, 0.8), cv::Scalar(90), 1, cv::LINE_AA);
    }
    if (k.draw == dim) {
      gray(cv::Rect(c * kCell, 0, kCell, kCell)).setTo(170);
      put(k.digit, 0.45, middle, 125);
    }
    if (k.draw == options) {
      put(k.digit, 0.17, {c * kCell + kCell * 0.3, kCell * 0.3}, 20);
      put(3, 0.17, {c * kCell + kCell * 0.7, kCell * 0.3}, 20);
    }
    if (k.draw == fadedArm) {
      auto at = [&](double x, double y) { return cv::Point(int(c * kCell + x * kCell), int(y * kCell)); };
      cv::line(gray, at(0.6, 0.28), at(0.6, 0.72), cv::Scalar(20), 3, cv::LINE_AA);
      cv::line(gray, at(0.6, 0.28), at(0.32, 0.6), cv::Scalar(175), 2, cv::LINE_AA);
      cv::line(gray, at(0.32, 0.6), at(0.7, 0.6), cv::Scalar(175), 2, cv::LINE_AA);
    }
    if (k.draw == light || k.draw == corner) {
      put(k.digit, 0.45, middle, 150);
      gray(cv::Rect(c * kCell + 5, 0, 3, kCell)).setTo(0);
    }
    if (k.draw == corner) gray(cv::Rect(c * kCell, 5, kCell, 3)).setTo(0);
  }
  Grid grid;
  for (int c = 0; c <= columns; ++c) grid.xs.push_back(c * kCell);
  grid.ys = {0.0, double(kCell)};
  const std::vector<CellDigit> read = readDigits(gray, grid);
  ASSERT_EQ(read.size(), std::size(cases));
  for (int c = 0; c < columns; ++c) {
    const CellDigit& d = read[std::size_t(c)];
    EXPECT_EQ(int(d.digit), cases[c].want) << "cell " << c + 1;
    if (cases[c].want == 0) {
      EXPECT_EQ(d.doubt >= 0.35f, cases[c].doubted) << "cell " << c + 1 << " doubt " << d.doubt;
      if (cases[c].doubted) {
        EXPECT_EQ(int(d.second), cases[c].digit) << "cell " << c + 1;
      }
    }
  }
}

// On a screenshot with options in most cells the board's digits are still the tallest glyphs: the
// options stay marks, however many.
TEST(Digits, OptionsInMostCellsAreNoDigits) {
  constexpr int kCell = 40, kColumns = 10;
  cv::Mat gray(kCell, kColumns * kCell, CV_8U, cv::Scalar(240));
  auto put = [&](int digit, double height, cv::Point2d centre) {
    putDigit(gray, digit, height, centre, 20, kCell);
  };
  put(4, 0.45, {kCell / 2.0, kCell / 2.0});
  for (int c = 1; c < kColumns; ++c) {
    put(1 + c % 5, 0.17, {c * kCell + kCell * 0.3, kCell * 0.3});
    put(1 + (c + 2) % 5, 0.17, {c * kCell + kCell * 0.7, kCell * 0.7});
  }
  Grid grid;
  for (int c = 0; c <= kColumns; ++c) grid.xs.push_back(c * kCell);
  grid.ys = {0.0, double(kCell)};
  const std::vector<CellDigit> read = readDigits(gray, grid);
  ASSERT_EQ(read.size(), std::size_t(kColumns));
  EXPECT_EQ(int(read[0].digit), 4);
  for (int c = 1; c < kColumns; ++c) EXPECT_EQ(int(read[std::size_t(c)].digit), 0) << "cell " << c + 1;
}

}  // namespace
}  // namespace murvel::vision::test

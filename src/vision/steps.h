// The steps of picture reading, each on its own so tests can feed it and read what it found.
#pragma once

#include <array>
#include <cstdint>
#include <opencv2/core.hpp>
#include <optional>
#include <span>
#include <vector>

#include "vision/picture_reader.h"

namespace murvel::vision {

// Decoding: the header's size is checked before any pixel is decoded.
struct Decoded {
  ReadError error = ReadError::none;
  cv::Mat bgr;
};
// Width and height from a PNG or JPEG header; nullopt when the header cannot be read.
std::optional<std::array<int, 2>> headerSize(std::span<const std::uint8_t> bytes);
Decoded decodePicture(std::span<const std::uint8_t> bytes);

// The level half the pixels lie below.
int medianLevel(const cv::Mat& gray);
// The gray picture with ink dark on light: a dark picture (a dark-mode screenshot) is inverted.
cv::Mat inkDarkOnLight(const cv::Mat& gray);

// Corners of a board candidate in picture coordinates: top left, top right, bottom right, bottom left.
using Quad = std::array<cv::Point2f, 4>;
// Quadrilaterals that may be a board, largest first.
std::vector<Quad> findBoardCandidates(const cv::Mat& gray);

// The board seen square on, ink dark on light, with the colour picture warped alike (for tints).
struct Rectified {
  cv::Mat gray;
  cv::Mat bgr;
  cv::Matx33d toPicture = cv::Matx33d::eye();  // from the board's pixels back to the picture's
};
Rectified rectify(const cv::Mat& gray, const cv::Mat& bgr, const Quad& quad);

// Grid line positions: columns + 1 and rows + 1 of them, outer frame included.
struct Grid {
  std::vector<double> xs;
  std::vector<double> ys;
  int columns() const { return int(xs.size()) - 1; }
  int rows() const { return int(ys.size()) - 1; }
};
// The grid of a rectified board; nullopt when the picture shows no regular grid. Counts outside 4..15
// are returned as found, so the caller can name them.
std::optional<Grid> findGrid(const cv::Mat& gray);

// Group borders between cells: vertical[r * (columns - 1) + c] lies right of cell (r, c), horizontal[r *
// columns + c] below it. Doubt is how close a border came to the other reading (0 sure, 1 a coin toss).
struct Edges {
  std::vector<std::uint8_t> vertical;
  std::vector<std::uint8_t> horizontal;
  std::vector<float> verticalDoubt;
  std::vector<float> horizontalDoubt;
};
Edges classifyEdges(const Rectified& board, const Grid& grid);

// The digit in a cell: 0 empty; doubt as for edges, with the runner-up to try instead. Pencil: written by
// hand rather than printed, inkDoubt how close that came to the other answer.
struct CellDigit {
  std::uint8_t digit = 0;
  std::uint8_t second = 0;
  float doubt = 0;
  bool pencil = false;
  float inkDoubt = 0;
  float match = 0;  // how well the best font's digit matched, 1 at best: print matches, a hand less so
  float printLike = 1;  // the ink beside the print's: about 1 as dark and regular, a hand lower
  bool mark = false;  // ink of neither the givens nor the entries: a mark on a screen, left out in doubt
};
std::vector<CellDigit> readDigits(const cv::Mat& gray, const Grid& grid);
// The inside of cell (row, column) that holds its digit, lines left out.
cv::Rect cellCrop(const Grid& grid, int row, int column);

// The glyph of one cell crop (ink dark on light) as the digit classifier compares it; empty when the
// crop holds no digit-sized ink.
inline constexpr int kGlyphSide = 16;
using GlyphRaster = std::array<std::uint8_t, kGlyphSide * kGlyphSide>;
// minHeight: the least height, share of the crop, a glyph may have; where tells the box it had, in shares
// of the crop's width and height. joinTo, when above 0, is the height of the board's digits: pieces one
// over another that together reach no higher make one glyph.
std::optional<GlyphRaster> glyphRaster(const cv::Mat& cellGray, double minHeight = 0.4,
                                       cv::Rect2d* where = nullptr, double joinTo = 0);
std::vector<float> glyphFeature(const GlyphRaster& raster);
CellDigit classifyGlyph(const std::vector<float>& feature);

// A colour in CIE Lab: L 0 to 100, a and b about -100 to 100.
cv::Vec3f labOf(const cv::Vec3b& bgr);

// The gray board with every pixel whited out whose colour channels lie more than spread apart: what
// play paints over a screen's board in bright colours.
cv::Mat withoutColour(const Rectified& board, int spread);

// How the digits split into printed ones and added ones: by colour (a screenshot; when the colours do
// not tell which is the givens', colourEitherWay leaves it to the caller), by darkness (pencil on print:
// every digit less than surely print is marked pencil, for the puzzle to settle which are print after
// all), or not at all. Sets pencil, printLike, mark and inkDoubt of the digits read. byDarkness false
// leaves pencil out: small cells blur print too much.
enum class InkSplit : std::uint8_t { none, colour, colourEitherWay, pencil };
// printLike of surely printed digits, and below which a hand is sure.
inline constexpr double kSurelyPrint = 0.95;
inline constexpr double kSurelyHand = 0.75;
InkSplit classifyInk(const cv::Mat& bgr, const cv::Mat& gray, const Grid& grid, std::vector<CellDigit>& cells,
                     bool byDarkness);

// The trained classifier's input for a glyph, and its reading; nullopt when no model was found (the
// templates read then). The model file goes by kDigitModelName beside the program or in its data folder.
inline constexpr int kDigitFeatureSize = 192;
inline constexpr const char* kDigitModelName = "digits.yml.gz";
std::vector<float> digitFeature(const GlyphRaster& raster);
std::optional<CellDigit> classifyWithModel(const std::vector<float>& feature);
bool digitModelLoaded();

// Groups from edges, givens from digits: the board in digits mode, or the error it breaks.
PictureReading buildReading(int columns, int rows, const std::vector<std::uint8_t>& vertical,
                            const std::vector<std::uint8_t>& horizontal,
                            const std::vector<std::uint8_t>& digits);

}  // namespace murvel::vision

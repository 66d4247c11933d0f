// Pictures of puzzles as people take them: the print page and the window's own board drawn by the
// program's renderers, other people's layouts drawn with the fonts the system has, then photographed,
// scanned or shrunk in software. Every picture follows from its kind and seed alone.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "model/board.h"

namespace murvel::vision::real {

enum class Kind : std::uint8_t {
  printPage,   // the print page, rasterised
  printPhoto,  // the print page photographed: perspective, uneven light, blur, JPEG
  printScan,   // the print page scanned: a small turn, grey paper, JPEG
  fonts,       // other fonts, thin and thick lines
  dotted,      // dotted or dashed thin lines
  pastel,      // groups by fill colour, thin or dashed outlines, no thick lines; tall boards too
  cropped,     // a screenshot whose outer border is partly cut off
  magazine,    // a scan with the rules beside the board, pastel groups and bold borders
  lowRes,      // cells of 20 to 25 pixels, JPEG noise
  tiny,        // an 8 x 8 board 155 pixels wide
  own,         // the window's board in every theme and zoom, with selection, hint marks, options, rings
  pencil,      // a printed puzzle partly solved by hand, photographed
};
inline constexpr Kind kKinds[] = {Kind::printPage, Kind::printPhoto, Kind::printScan, Kind::fonts,
                                  Kind::dotted,    Kind::pastel,     Kind::cropped,   Kind::magazine,
                                  Kind::lowRes,    Kind::tiny,       Kind::own,       Kind::pencil};
std::string kindName(Kind k);
// Clean pictures are screenshots and renders; the others are scans and photos.
bool isClean(Kind k);

// Seeds from here on are kept out of every tuning step.
inline constexpr std::uint64_t kHeldOut = 2'000'000;

struct RealPicture {
  cv::Mat bgr;
  Board want;         // groups, givens, and the digits entered by hand or in the window (csEntered)
  std::string label;  // what was drawn, for a failure message
};

// Needs a QGuiApplication.
RealPicture makePicture(Kind kind, std::uint64_t seed);

// Empty when got holds want's groups, givens and entered digits exactly; otherwise what differs.
std::string compare(const Board& want, const Board& got);

}  // namespace murvel::vision::real

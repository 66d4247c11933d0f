// The board as a picture to hand on: PNG as the window shows it, PDF alone on an A4 page.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "model/board.h"
#include "windows/print/print_page.h"

class QIODevice;

namespace murvel {

// The space around the board in a PNG: room for the column numbers and row letters on the left and top.
inline constexpr int kPictureMargin = 30;

// The board as the window draws it (grid, lines, digits, options when shown, rings; no selection and no
// hint marks), its column numbers and row letters, and the frame around it, on white with kPictureMargin
// free on every side. At scale 2 every pixel becomes a block of 2 x 2.
QImage boardPicture(const Board& b, Mode mode, bool optionsShown, int scale);
// Writes a picture as PNG with every pixel a block of scale x scale, the colours exactly kept. A board
// picture has only a few colours, so it goes out as a palette PNG: a quarter of the bytes to compress,
// which is most of the time a PNG takes. False when the picture is null or the device refused.
bool writePng(const QImage& picture, QIODevice& device, int scale = 1);
// Where the board's own picture lies in boardPicture at scale 1.
QRect boardArea(const Board& b);

// The print renderer's state for the board alone on a page of the given pixels: slot 1, centred at the
// largest whole-number scale that leaves margin pixels free on every side (at least scale 1).
PrintState boardPageState(const Board& b, bool withOptions, int pageWidth, int pageHeight, int margin);

// The board on a PDF page of A4, centred at the largest whole-number scale of the print renderer that
// leaves an inch around it; with options, empty cells show theirs. False when the device refused.
bool writeBoardPdf(const Board& b, bool withOptions, QIODevice& device);

}  // namespace murvel

// The print page: stored puzzle snapshots, their places, the drag rules and the renderer that draws them.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "model/board.h"

namespace murvel {

class Canvas;

enum PrintCellKind : std::uint8_t { pcGiven = 0, pcEntered = 1, pcOptions = 2 };
enum DragState : std::uint8_t { dsIdle = 0, dsHover = 1, dsDrag = 2 };

inline constexpr int kPrintSlots = 8;
// The paint box that stands for the printable page.
inline constexpr int kPageBoxWidth = 541;
inline constexpr int kPageBoxHeight = 801;
inline constexpr int kScreenCellSize = 36;
// A dragged puzzle keeps this many pixels from every edge of the page.
inline constexpr int kDragMargin = 5;
// The light grey grid of the page, in pixels.
inline constexpr int kPageGrid = 20;

// Option places inside a cell, in units of the scale, for digits 1 to 5 (element 0 unused).
inline constexpr std::array<int, 6> printOptX = {0, 5, 25, 15, 5, 25};
inline constexpr std::array<int, 6> printOptY = {0, 2, 2, 11, 21, 21};

struct TPrintCell {
  std::uint8_t kind = pcOptions;
  std::uint8_t value = 0;  // the digit, or the option bits of an empty cell
  std::uint8_t lines = 0;
};

struct TPrintPuzzle {
  std::uint16_t columns = 0;  // 0: the slot is empty
  std::uint16_t rows = 0;
  std::array<TPrintCell, kMaxCells + 1> cells{};
};

struct TPrintRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const TPrintRect&) const = default;
};

// Everything the print page keeps for the whole run, across openings of the window.
struct PrintState {
  std::array<TPrintPuzzle, kPrintSlots + 1> printPuzzles{};
  std::uint8_t printCount = 0;
  std::array<TPrintRect, kPrintSlots + 1> printRects{};
  std::uint8_t selPuzzle = 0;
  std::uint8_t dragState = dsIdle;
  std::int16_t lastX = 0;
  std::int16_t lastY = 0;

  // Render geometry: the screen's, or the printer's while a page is printed.
  std::uint16_t cellSize = 0;
  std::uint8_t scale = 0;
  std::int32_t marginX = 0;  // 32-bit: a tall scale on a short page would overflow 16 bits
  std::int32_t marginY = 0;

  // The state of the "print options" box, read by the renderer.
  bool printOptions = false;

  // The page of the printer selected last, in printer pixels; 0 until a printer was selected.
  std::uint16_t pageWidth = 0;
  std::uint16_t pageHeight = 0;
};

// Snapshot of the board into the next slot, centred on the page; false when the page is full.
bool addPuzzle(PrintState& st, const Board& board);
// Closes the gap left by slot index; printCount is the caller's.
void removePuzzle(PrintState& st, std::uint8_t index);
// The topmost stored puzzle strictly inside whose rectangle (x, y) lies.
bool puzzleAt(const PrintState& st, int x, int y, std::uint8_t& index);
// Moves selPuzzle with the mouse, keeping it kDragMargin pixels inside the page box.
void dragStep(PrintState& st, int x, int y, int boxWidth = kPageBoxWidth, int boxHeight = kPageBoxHeight);
// The empty-page part of "alles wissen".
void clearPage(PrintState& st);

void setScreenGeometry(PrintState& st);
// The printer geometry from pageWidth and pageHeight; scale 0 when the page is too narrow.
void computeScale(PrintState& st, int boxWidth = kPageBoxWidth, int boxHeight = kPageBoxHeight);

// Light grey 20-pixel grid on white.
void drawPageGrid(QImage& pageBitmap);
// Bands of scale lines on the cell canvas.
void hLines(const PrintState& st, Canvas& cell, int x, int y, int length);
void vLines(const PrintState& st, Canvas& cell, int x, int y, int length);
// One cell of cellSize pixels with its top-left at (x, y): border bands, group lines, digit or options.
void drawPrintCell(const PrintState& st, Canvas& canvas, int x, int y, const TPrintCell& cell);
// Draws cell i of puzzle p into cellBitmap, resizing it to cellSize first if needed.
void renderCell(const PrintState& st, QImage& cellBitmap, int p, int i);
// Frame and cells of puzzle p on any canvas at the current geometry.
void renderPuzzle(const PrintState& st, QImage& cellBitmap, int p, Canvas& canvas);
// The same picture as renderPuzzle drawn straight onto the canvas, cell by cell without the bitmap, so
// that on a PDF it stays lines and text.
void renderPuzzleDirect(const PrintState& st, int p, Canvas& canvas);
// The blue band around a stored puzzle, in page-box pixels.
void drawHighlight(const PrintState& st, int p, Canvas& canvas);

QString footerText();
QFont footerFont(int scale);
// Every stored puzzle and the footer, as they go onto paper at the current geometry.
void renderPage(const PrintState& st, QImage& cellBitmap, Canvas& canvas);
// The same page with every cell drawn into cellBitmap and copied into place: what the page must look like.
void renderPageFromCellBitmaps(const PrintState& st, QImage& cellBitmap, Canvas& canvas);

}  // namespace murvel

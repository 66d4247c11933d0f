// The board renderer: draws a board onto any canvas from read-only inputs, for the window and for export.
#pragma once

#include <QColor>
#include <QFont>
#include <QSize>
#include <array>
#include <cstdint>
#include <span>

#include "model/board.h"
#include "model/hints.h"
#include "windows/board/canvas.h"
#include "windows/board/looks.h"

namespace murvel {

class Canvas;

// What a picture of the board shows besides the board itself. Nothing here is written while drawing.
struct BoardScene {
  const Board& board;
  Mode mode = mdLines;
  bool optionsShown = false;  // the "opties" box
  std::uint8_t selCell = 0;   // 0 = none
  // Aids of play, painted over the specified picture: 0 leaves it as it is.
  std::uint8_t sameDigit = 0;     // cells holding this digit are tinted, options of it stand out
  std::uint8_t outlineGroup = 0;  // this group gets a light outline
};

// Which aids of play the window shows.
struct PlayAids {
  bool sameDigits = false;
  bool selectionGroup = false;
};

// The scene's aids for the selection: the selected cell's digit and group, as the aids ask.
void applyAids(BoardScene& scene, const PlayAids& aids);

// Draws cells of 48 pixels with the board's layers, marks and frames. Each layer is a method of its own
// so the window can draw one at a time as the model changes.
class BoardRenderer {
 public:
  static constexpr int kCell = 48;

  BoardRenderer();

  // The colours and cues of every layer; the default is the classic look, which print and export keep.
  void setPalette(const BoardPalette& palette);
  const BoardPalette& palette() const { return m_palette; }

  // The picture of a board of h x v cells: 48 per cell and one for the last grid line.
  static QSize boardSize(int hCount, int vCount);
  static void cellOrigin(const Board& b, std::uint8_t c, int& x, int& y);

  // Background and grid over width x height pixels.
  void drawGrid(Canvas& canvas, const Board& b, int width, int height) const;
  void drawLines(Canvas& canvas, const Board& b, std::uint8_t c) const;
  void paintBackground(Canvas& canvas, const BoardScene& scene, std::uint8_t c, bool highlight) const;
  void drawSelFrame(Canvas& canvas, const Board& b, std::uint8_t c, bool on) const;
  // What the aids of play change in cell c's picture, as one value: a cell whose value changes with the
  // selection needs a repaint.
  static int aidLook(const BoardScene& scene, std::uint8_t c);
  void drawDigit(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const;
  void drawOptions(Canvas& canvas, const BoardScene& scene, std::uint8_t c) const;
  // The hover frame around an option place of a cell.
  void drawHoverFrame(Canvas& canvas, const Board& b, std::uint8_t c, std::uint8_t d) const;
  // The red ring only; setting the cell's mark is the caller's.
  void drawRing(Canvas& canvas, const Board& b, std::uint8_t c) const;
  void paintCell(Canvas& canvas, const BoardScene& scene, std::uint8_t c, bool highlight) const;
  void paintBoard(Canvas& canvas, const BoardScene& scene) const;
  void drawHintMarks(Canvas& canvas, const Board& b, const HintList& list) const;
  // The full repaint of the board's picture: grid, lines, cells, selection.
  void paintAll(Canvas& canvas, const BoardScene& scene, int width, int height) const;
  // A whole picture as the window shows it after a hint: the full repaint, the highlighted cells and the
  // hint's frames (list may be null).
  void paintPicture(Canvas& canvas, const BoardScene& scene, std::span<const std::uint8_t> highlighted,
                    const HintList* list) const;
  // Column numbers and row letters around a board whose picture stands at (left, top).
  void drawLabels(Canvas& canvas, const Board& b, int left, int top, const QColor& text) const;

 private:
  // The rim a cell's group lines take on each side: the background and the selection stay inside it.
  int rim() const { return 1 + m_palette.groupLineWidth; }
  const QColor& digitColour(std::uint8_t status) const;

  BoardPalette m_palette;
  QFont m_digitFont;
  QFont m_optionFont;
  QFont m_labelFont;
  // Digits 1..9 in the colour of each status, options 1..5, the labels: each laid out when first drawn,
  // then copied. An empty board, the window's first picture, needs no digits, nor the digits' font. So one
  // renderer is not for drawing from two threads at once.
  const Glyph& digitGlyph(std::uint8_t status, std::uint8_t digit) const;
  const Glyph& optionGlyph(int digit, bool strong = false) const;
  const Glyph& labelGlyph(bool row, int k, const QColor& colour) const;
  // The board's fonts, set up from the face of the form's own font (see faceLike) when first used.
  const QRawFont& face(QRawFont& face, const QFont& font) const;
  void drawGroupOutline(Canvas& canvas, const Board& b, std::uint8_t c) const;
  mutable std::array<std::array<Glyph, 10>, 3> m_digitGlyphs;
  mutable std::array<std::array<Glyph, 6>, 2> m_optionGlyphs;
  mutable std::array<std::array<Glyph, kMaxSide>, 2> m_labelGlyphs;  // column numbers, row letters
  mutable QRawFont m_digitFace;
  mutable QRawFont m_optionFace;
  mutable QRawFont m_labelFace;
};

}  // namespace murvel

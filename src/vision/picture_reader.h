// Reading a puzzle from a picture (a screenshot, a scan or a photo): the board, its groups and its givens.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/board.h"

namespace murvel::vision {

enum class ReadError : std::uint8_t {
  none,
  emptyFile,
  tooLarge,
  undecodable,
  noBoard,
  sizeOutOfRange,
  groupTooLarge,
  digitTooBig,
  noSolution,
  notAPuzzle,  // every group a single cell, or no solution with the givens read
};

// Pictures above this many pixels are refused from their header, before any decoding.
inline constexpr std::int64_t kMaxPixels = 50'000'000;

// How the digit in a cell was written: printed with the puzzle, or added by hand (pencil or pen).
enum class CellInk : std::uint8_t { none, printed, pencil };

// What was read in one cell. A printed digit is a given; a pencil digit is the player's own entry.
struct CellReading {
  std::uint8_t digit = 0;  // 0: the cell was read as empty
  CellInk ink = CellInk::none;
  std::uint8_t sure = 100;  // percent: how sure the reader is of the digit and of its ink together
};

struct PictureReading {
  ReadError error = ReadError::none;
  std::string message;  // Dutch, naming the problem; empty when read
  // Groups formed, givens placed, options computed; digits written by hand are entered digits, and then
  // the board is in search mode.
  Board board;
  Mode mode = mdDigits;
  int columns = 0;
  int rows = 0;
  int groups = 0;
  int digits = 0;
  bool unique = false;                  // the reading has exactly one solution
  std::vector<std::uint8_t> uncertain;  // cells whose reading stayed in doubt, ascending
  std::vector<CellReading> cells;       // one per cell, row by row; empty when the reading failed
  // Where the board lies: the picture's size, the grid's corners in its pixels (top left, top right,
  // bottom right, bottom left), and the grid lines as fractions 0..1 of the way across and down.
  int pictureWidth = 0;
  int pictureHeight = 0;
  std::array<std::array<float, 2>, 4> outline{};
  std::vector<float> gridX;
  std::vector<float> gridY;
  std::string preview;  // the picture made small as a JPEG, for a person to check the reading; when asked
  bool ok() const { return error == ReadError::none; }
};

// Pixels handed over by a host that decoded the picture itself: 8-bit channels, rows stride bytes apart.
enum class PixelFormat : std::uint8_t { gray, bgr, bgra, rgb, rgba };
struct PixelView {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  PixelFormat format = PixelFormat::bgra;
};

// True when the bytes start as a PNG or a JPEG does.
bool isPictureData(std::span<const std::uint8_t> bytes);
// Reads a PNG or JPEG file's bytes; anything else is undecodable.
PictureReading readPicture(std::span<const std::uint8_t> bytes);
PictureReading readPicture(const PixelView& pixels);

// "ingelezen: 9 x 9, 23 groepen, 14 cijfers; 2 cellen onzeker" for a reading that succeeded.
std::string readingSummary(const PictureReading& r);
// A cell as the board labels name it: row letter, then column number ("E5").
std::string cellLabel(int columns, int cell);

}  // namespace murvel::vision

// Boards and pixel read-outs shared by the print tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <climits>
#include <ostream>

#include "model/board.h"
#include "windows/print/print_page.h"

namespace murvel::printtest {

// The page's colours, written out here so the tests do not borrow them from the code under test.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBlue(0, 0, 255);
inline const QColor kGrid(224, 224, 224);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kOptionGrey(96, 96, 96);
inline const QColor kFooterGrey(128, 128, 128);

// A board of the given size with no lines, no digits and no options.
inline Board emptyBoard(int columns, int rows) {
  Board b;
  b.hCount = std::uint8_t(columns);
  b.vCount = std::uint8_t(rows);
  return b;
}

inline void setCell(Board& b, int c, std::uint8_t status, std::uint8_t digit, std::uint8_t options = 0,
                    std::uint8_t lines = 0) {
  b.cells[std::size_t(c)].status = status;
  b.cells[std::size_t(c)].digit = digit;
  b.cells[std::size_t(c)].options = options;
  b.cells[std::size_t(c)].lines = lines;
}

// Pixels of exactly this colour inside the area (right and bottom excluded).
inline int countColour(const QImage& image, const QColor& colour, QRect area = QRect()) {
  if (area.isNull()) area = image.rect();
  area = area.intersected(image.rect());
  const QRgb want = colour.rgb();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == want) ++n;
  return n;
}

// The smallest rectangle holding every pixel of the colour inside the area; null when there is none.
inline QRect boundsOf(const QImage& source, const QColor& colour, QRect area = QRect()) {
  const QImage image =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  if (area.isNull()) area = image.rect();
  area = area.intersected(image.rect());
  const QRgb want = colour.rgb();
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (line[x] == want) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  }
  if (minX == INT_MAX) return QRect();
  return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

inline QColor at(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y));
}

}  // namespace murvel::printtest

namespace murvel {
inline void PrintTo(const TPrintRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
}  // namespace murvel

inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

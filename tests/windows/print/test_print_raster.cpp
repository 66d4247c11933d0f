// The printed page against the page drawn cell bitmap by cell bitmap: both as PDF, rasterised at 300 dpi.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>

#include "files/puzzle_file.h"
#include "windows/board/canvas.h"
#include "windows/print/print_output.h"
#include "windows/print/print_page.h"

namespace murvel {
namespace {

// Eight 15 x 15 puzzles of the hint corpus with their options, overlapping in two columns.
bool crowdedPage(PrintState& st) {
  st = PrintState{};
  st.printOptions = true;
  for (int p = 1; p <= 8; ++p) {
    Board b;
    std::uint8_t mode = 0;
    const std::string path =
        std::string(MURVEL_TEST_DATA) + "/hints/solve_15x15_0" + std::to_string(p) + ".murv";
    if (openPuzzleFileAsCurrent(path, b, mode) != opLoaded) return false;
    // Some solving digits too, so that all three kinds of cell are printed.
    for (int c = 1; c <= 225; c += 7)
      if (b.cells[c].digit == 0) placeDigit(b, std::uint8_t(c), lowestOption(b.cells[c].options), csEntered);
    addPuzzle(st, b);
    TPrintRect& r = st.printRects[std::size_t(p)];
    const int dx = (p % 2 == 0 ? 1 : -1) * 8;
    const int dy = ((p - 1) / 2 - 2) * 60;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
  return true;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(600);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setOutputFileName(path);
  return printer;
}

QImage rasterise(const QString& pdf, const QString& stem) {
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), pdf, stem});
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

TEST(PrintRaster, PrintedPageMatchesThePageOfCellBitmapsApartFromGlyphEdges) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  PrintState st;
  ASSERT_TRUE(crowdedPage(st));

  // The reference: every cell drawn into the cell bitmap and copied onto the page.
  const QString before = dir.filePath(QStringLiteral("bitmaps.pdf"));
  {
    auto printer = pdfPrinter(before);
    readPageSize(st, *printer);
    computeScale(st);
    ASSERT_GT(st.scale, 0);
    QImage cellBitmap(st.cellSize, st.cellSize, QImage::Format_RGB32);
    QPainter painter;
    ASSERT_TRUE(painter.begin(printer.get()));
    painter.setRenderHint(QPainter::LosslessImageRendering);
    {
      Canvas canvas(painter);
      renderPageFromCellBitmaps(st, cellBitmap, canvas);
    }
    ASSERT_TRUE(painter.end());
  }
  const QString after = dir.filePath(QStringLiteral("printed.pdf"));
  {
    auto printer = pdfPrinter(after);
    QImage cellBitmap;
    ASSERT_TRUE(printPage(st, cellBitmap, *printer));
  }

  const QImage a = rasterise(before, dir.filePath(QStringLiteral("bitmaps")));
  const QImage b = rasterise(after, dir.filePath(QStringLiteral("printed")));
  ASSERT_FALSE(a.isNull());
  ASSERT_EQ(a.size(), b.size());

  // Glyphs stand inside the cells' white interiors; everything else (bands, frames, footer) must match.
  QImage glyphArea(a.size(), QImage::Format_Mono);
  glyphArea.fill(0);
  const int s = st.scale;
  const int c = st.cellSize;
  for (int p = 1; p <= st.printCount; ++p) {
    const TPrintRect& r = st.printRects[std::size_t(p)];
    const TPrintPuzzle& puzzle = st.printPuzzles[std::size_t(p)];
    // A later puzzle covers what lies under it, frame included.
    for (int py = (r.top * s + st.marginY - s) / 2 - 1; py <= (r.bottom * s + st.marginY + s) / 2 + 1; ++py)
      for (int px = (r.left * s + st.marginX - s) / 2 - 1; px <= (r.right * s + st.marginX + s) / 2 + 1; ++px)
        if (px >= 0 && py >= 0 && px < a.width() && py < a.height()) glyphArea.setPixel(px, py, 0);
    for (int i = 0; i < puzzle.columns * puzzle.rows; ++i) {
      const int x = r.left * s + st.marginX + (c - s) * (i % puzzle.columns);
      const int y = r.top * s + st.marginY + (c - s) * (i / puzzle.columns);
      // 600 dpi interior, taken in by a pixel at 300 dpi.
      for (int py = (y + 2 * s) / 2 + 1; py < (y + c - 2 * s) / 2 - 1; ++py)
        for (int px = (x + 2 * s) / 2 + 1; px < (x + c - 2 * s) / 2 - 1; ++px)
          if (px >= 0 && py >= 0 && px < a.width() && py < a.height()) glyphArea.setPixel(px, py, 1);
    }
  }
  int differing = 0;
  int outside = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        ++differing;
        if (glyphArea.pixelIndex(x, y) == 0) ++outside;
      }
  std::cout << "[ page    ] " << differing << " of " << a.width() * a.height()
            << " pixels differ at 300 dpi; PDF " << QFileInfo(before).size() << " bytes with cell bitmaps, "
            << QFileInfo(after).size() << " bytes printed\n";
  EXPECT_EQ(outside, 0) << "pixels differ outside the glyph areas";
}

}  // namespace
}  // namespace murvel

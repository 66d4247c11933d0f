// Export pictures: the print renderer drawn straight onto a canvas, and the board alone on a PDF page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "test_print_helpers.h"
#include "windows/board/canvas.h"
#include "windows/print/board_export.h"
#include "windows/print/print_page.h"

using namespace murvel;
using namespace murvel::printtest;

namespace {

// Givens, entered digits, options and group lines in one 5 x 4 board.
Board mixedBoard() {
  Board b = emptyBoard(5, 4);
  resetLines(b);
  setCell(b, 1, csGiven, 3, 0, lnLeft | lnTop | lnRight);
  setCell(b, 2, csEntered, 5, 0, lnTop | lnLeft);
  setCell(b, 7, csEmpty, 0, 0x3E, lnBottom);
  setCell(b, 12, csEmpty, 0, 0x16, lnTop);
  setCell(b, 20, csEntered, 1, 0, lnRight | lnBottom);
  return b;
}

}  // namespace

TEST(BoardExport, DirectDrawingMatchesTheCellBitmapsPixelForPixel) {
  for (const int scale : {1, 3}) {
    for (const bool options : {false, true}) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << " options " << options);
      // The board is 176 x 141 at scale 1; the page leaves room for this scale and not the next.
      const int width = 176 * scale + 40;
      const int height = 141 * scale + 40;
      PrintState st = boardPageState(mixedBoard(), options, width, height, 10);
      ASSERT_EQ(st.scale, scale);
      QImage viaBitmaps(width, height, QImage::Format_RGB32);
      QImage direct = viaBitmaps;
      viaBitmaps.fill(Qt::white);
      direct.fill(Qt::white);
      QImage cellBitmap;
      {
        Canvas canvas(&viaBitmaps);
        renderPuzzle(st, cellBitmap, 1, canvas);
      }
      {
        Canvas canvas(&direct);
        renderPuzzleDirect(st, 1, canvas);
      }
      EXPECT_GT(countColour(direct, kMaroon), 0);
      EXPECT_EQ(countColour(direct, kOptionGrey) > 0, options);
      EXPECT_TRUE(direct == viaBitmaps);
    }
  }
}

TEST(BoardExport, PageHoldsTheBoardCentredWithItsMarginFree) {
  // A4 at 150 dots per inch, an inch free on every side.
  for (const auto& [columns, rows] :
       {std::pair{4, 4}, std::pair{15, 15}, std::pair{15, 4}, std::pair{5, 12}}) {
    SCOPED_TRACE(testing::Message() << columns << "x" << rows);
    const PrintState st = boardPageState(emptyBoard(columns, rows), false, 1240, 1754, 150);
    QImage page(1240, 1754, QImage::Format_RGB32);
    page.fill(Qt::white);
    Canvas canvas(&page);
    renderPuzzleDirect(st, 1, canvas);
    const QRect ink = boundsOf(page, kBlack);
    EXPECT_LE(std::abs(ink.left() - (1239 - ink.right())), 1);
    EXPECT_LE(std::abs(ink.top() - (1753 - ink.bottom())), 1);
    EXPECT_GE(std::min(ink.left(), ink.top()), 150);
    // One scale more would not have fitted.
    const int width = 35 * columns + 1;
    const int height = 35 * rows + 1;
    EXPECT_TRUE((st.scale + 1) * width > 1240 - 300 || (st.scale + 1) * height > 1754 - 300);
  }
}

TEST(BoardExport, PdfIsOneA4PageOfLinesAndTextWithoutImages) {
  QBuffer buffer;
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(writeBoardPdf(mixedBoard(), true, buffer));
  const QByteArray pdf = buffer.data();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1)
      << pdf.left(2000).toStdString();
  EXPECT_FALSE(pdf.contains("/Subtype /Image"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595")) << pdf.left(2000).toStdString();
}

// A PNG read back holds the very pixels written, each a block at scale 2: the board picture goes out with a
// palette, and a picture with more colours than a palette holds still comes back exact.
TEST(BoardExport, PngReadBackHoldsTheSamePixels) {
  const Board b = mixedBoard();
  QImage manyColours(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < manyColours.height(); ++y)
    for (int x = 0; x < manyColours.width(); ++x)
      manyColours.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  const QImage board = boardPicture(b, mdSearch, true, 1);
  const struct {
    const char* name;
    QImage picture;
    int scale;
    QImage expected;
  } cases[] = {
      {"board 1x", board, 1, board},
      {"board 2x", board, 2, boardPicture(b, mdSearch, true, 2)},
      {"1200 colours 1x", manyColours, 1, manyColours},
      {"1200 colours 2x", manyColours, 2, manyColours.scaled(80, 60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writePng(c.picture, buffer, c.scale));
    const QImage back = QImage::fromData(buffer.data(), "PNG").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(back, c.expected.convertToFormat(QImage::Format_RGB32));
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_FALSE(writePng(QImage(), buffer));
}

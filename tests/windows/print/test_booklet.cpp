// Booklets as a person sees them: the PDF rasterised at 300 dpi, its pages counted, every puzzle's frame,
// givens and empty cells where the layout puts them, the solutions filled, and the same bytes twice.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include "files/puzzle_booklet.h"
#include "model/generator.h"
#include "windows/print/booklet.h"

namespace murvel {
namespace {

constexpr int kPdfDpi = 600;
constexpr int kRasterDpi = 300;

std::vector<BookletPuzzle> madePuzzles(int count, int side) {
  std::vector<BookletPuzzle> out;
  for (int i = 0; i < count; ++i) {
    const GenerateResult r = generate(side, side, glMedium, std::uint64_t(100 + i));
    EXPECT_TRUE(r.ok);
    BookletPuzzle p;
    std::string why;
    EXPECT_TRUE(bookletPuzzleOf(r.board, p, why)) << why;
    out.push_back(p);
  }
  return out;
}

// The pages as pictures, first page first.
std::vector<QImage> rasterise(const QByteArray& pdf, QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("book.pdf"));
  QFile f(file);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(pdf);
  f.close();
  QProcess::execute(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(kRasterDpi), QStringLiteral("-png"), file,
                     dir.filePath(QStringLiteral("page"))});
  std::vector<QImage> pages;
  QStringList names = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
  for (const QString& name : names)
    pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
  return pages;
}

bool dark(QRgb c) {
  return qGray(c) < 160;
}

// Dark pixels in the box (raster pixels), as a share of its area.
double inked(const QImage& page, int left, int top, int right, int bottom) {
  int count = 0;
  int all = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x, ++all) count += dark(page.pixel(x, y)) ? 1 : 0;
  return all == 0 ? 0 : double(count) / all;
}

// Checks one drawn board against the state that placed it: the outer frame is drawn, each cell holding a
// digit has ink in its middle and each empty one none.
void expectBoard(const QImage& page, const PrintState& st, const Board& b) {
  const double f = double(kRasterDpi) / kPdfDpi;
  const TPrintRect& r = st.printRects[1];
  const int s = st.scale;
  const int x0 = int((r.left * s + st.marginX) * f);
  const int y0 = int((r.top * s + st.marginY) * f);
  const int x1 = int((r.right * s + st.marginX) * f);
  // The top border is a solid line, the space above it white.
  EXPECT_GT(inked(page, x0 + 4, y0 - 1, x1 - 4, y0 + 2), 0.9);
  EXPECT_LT(inked(page, x0 + 4, y0 - 12, x1 - 4, y0 - 6), 0.01);
  const int pitch = st.cellSize - s;
  for (int c = 1; c <= b.cellCount(); ++c) {
    const int cx = int((r.left * s + st.marginX + pitch * columnOf(b, c) + st.cellSize / 2) * f);
    const int cy = int((r.top * s + st.marginY + pitch * rowOf(b, c) + st.cellSize / 2) * f);
    const int half = int(st.cellSize * f / 4);
    const double ink = inked(page, cx - half, cy - half, cx + half, cy + half);
    if (b.cells[c].digit != 0) {
      EXPECT_GT(ink, 0.03) << "cell " << c << " should show its digit";
    } else {
      EXPECT_LT(ink, 0.005) << "cell " << c << " should be empty";
    }
  }
}

TEST(Booklet, PagesShowEveryPuzzleWhereTheLayoutPutsItAndTheSolutionsFilled) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  const std::vector<BookletPuzzle> puzzles = madePuzzles(7, 9);
  struct Case {
    int perPage;
    BookletPaper paper;
    QPageSize::PageSizeId size;
  };
  for (const Case& c :
       {Case{4, BookletPaper::a4, QPageSize::A4}, Case{6, BookletPaper::letter, QPageSize::Letter},
        Case{1, BookletPaper::a4, QPageSize::A4}}) {
    SCOPED_TRACE(c.perPage);
    BookletLayout layout{QStringLiteral("Proef"), QStringLiteral("2027-01-02"), c.perPage, c.paper};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeBooklet(puzzles, layout, buffer));
    QTemporaryDir dir;
    const std::vector<QImage> pages = rasterise(buffer.data(), dir);
    ASSERT_EQ(int(pages.size()), bookletPages(7, c.perPage));
    const QSize pixels = QPageSize::sizePixels(c.size, kPdfDpi);
    const QSize paper = QPageSize::sizePixels(c.size, kRasterDpi);
    EXPECT_LE(std::abs(pages[0].width() - paper.width()) + std::abs(pages[0].height() - paper.height()), 2);
    // The title page: the title a third down, nothing at the top.
    EXPECT_GT(inked(pages[0], 0, pages[0].height() / 3, pages[0].width(), pages[0].height() / 3 + 120),
              0.005);
    EXPECT_LT(inked(pages[0], 0, 0, pages[0].width(), pages[0].height() / 4), 0.0001);
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      const QImage& page = pages[std::size_t(1 + i / c.perPage)];
      expectBoard(
          page,
          bookletSlotState(puzzles[std::size_t(i)].puzzle, layout, i, false, pixels.width(), pixels.height()),
          puzzles[std::size_t(i)].puzzle);
      // The caption under it holds its number, level and code: ink below the frame.
      const PrintState st =
          bookletSlotState(puzzles[std::size_t(i)].puzzle, layout, i, false, pixels.width(), pixels.height());
      const int below = (st.printRects[1].bottom * st.scale + st.marginY) / 2;
      const int left = (st.printRects[1].left * st.scale + st.marginX) / 2;
      const int right = (st.printRects[1].right * st.scale + st.marginX) / 2;
      EXPECT_GT(inked(page, left, below + 20, right, below + 130), 0.02);
      const QImage& solutions = pages.back();
      expectBoard(solutions,
                  bookletSlotState(puzzles[std::size_t(i)].solution, layout, i, true, pixels.width(),
                                   pixels.height()),
                  puzzles[std::size_t(i)].solution);
    }
  }
}

TEST(Booklet, TheSameBookletGivesTheSameBytesAndABadLayoutNone) {
  const std::vector<BookletPuzzle> puzzles = madePuzzles(3, 6);
  const BookletLayout layout{QStringLiteral("Twee keer"), QStringLiteral("2027-03-04"), 2, BookletPaper::a4};
  QBuffer a;
  QBuffer b;
  a.open(QIODevice::WriteOnly);
  b.open(QIODevice::WriteOnly);
  ASSERT_TRUE(writeBooklet(puzzles, layout, a));
  ASSERT_TRUE(writeBooklet(puzzles, layout, b));
  EXPECT_EQ(a.data(), b.data());
  EXPECT_TRUE(a.data().contains("/CreationDate (D:20270304000000")) << "the booklet's date is its stamp";

  QBuffer none;
  none.open(QIODevice::WriteOnly);
  EXPECT_FALSE(writeBooklet({}, layout, none));
  BookletLayout three = layout;
  three.perPage = 3;
  EXPECT_FALSE(writeBooklet(puzzles, three, none));
  EXPECT_TRUE(none.data().isEmpty());
}

}  // namespace
}  // namespace murvel

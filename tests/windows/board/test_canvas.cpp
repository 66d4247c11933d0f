// The canvas adapter's pixel rules, read back from an image.
#include <gtest/gtest.h>

#include <QColor>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "windows/board/canvas.h"

using murvel::Canvas;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

QImage blank(int w = 40, int h = 40) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Lists the painted pixels of an image as "x,y" strings, in reading order.
std::vector<std::string> painted(const QImage& image) {
  std::vector<std::string> out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kWhite) out.push_back(std::to_string(x) + "," + std::to_string(y));
  return out;
}

}  // namespace

TEST(Canvas, FillCoversUpToRightMinusOne) {
  QImage image = blank();
  { Canvas(&image).fillRect(2, 3, 5, 5, Qt::black); }
  EXPECT_EQ(painted(image), (std::vector<std::string>{"2,3", "3,3", "4,3", "2,4", "3,4", "4,4"}));
}

// Fills written straight into an image must give the painter's own pixels, in every image format the
// canvas writes into, for rectangles partly or wholly off the image, and for colours it leaves to the
// painter (see-through ones, or any colour while the painter clips).
TEST(Canvas, FillsGiveThePaintersPixels) {
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32,
                                    QImage::Format_ARGB32_Premultiplied};
  struct Fill {
    int left, top, right, bottom;
    QColor colour;
  };
  const Fill fills[] = {{2, 3, 9, 7, QColor(10, 200, 30)},
                        {-5, -5, 4, 30, QColor(255, 0, 255)},
                        {30, 12, 60, 50, QColor::fromRgbF(0.3f, 0.61f, 0.999f)},
                        {50, 50, 60, 60, Qt::black},
                        {5, 5, 25, 25, QColor(0, 0, 255, 128)},
                        {0, 0, 40, 40, QColor::fromHsv(200, 120, 90)}};
  for (const QImage::Format format : formats) {
    for (const bool clipped : {false, true}) {
      QImage ours(40, 40, format);
      ours.fill(QColor(250, 240, 230));
      QImage theirs = ours.copy();
      {
        Canvas canvas(&ours);
        if (clipped) canvas.painter().setClipRect(QRect(0, 0, 40, 20));
        for (const Fill& f : fills) canvas.fillRect(f.left, f.top, f.right, f.bottom, f.colour);
      }
      {
        QPainter painter(&theirs);
        if (clipped) painter.setClipRect(QRect(0, 0, 40, 20));
        for (const Fill& f : fills)
          painter.fillRect(QRect(f.left, f.top, f.right - f.left, f.bottom - f.top), f.colour);
      }
      EXPECT_EQ(ours, theirs) << "format " << int(format) << (clipped ? ", clipped" : "");
    }
  }
}

TEST(Canvas, OutlineCoversUpToRightMinusOne) {
  QImage image = blank();
  { Canvas(&image).frameRect(1, 1, 4, 4, Qt::black); }
  // A 3x3 outline: every pixel of 1..3 except the centre.
  EXPECT_EQ(painted(image),
            (std::vector<std::string>{"1,1", "2,1", "3,1", "1,2", "3,2", "1,3", "2,3", "3,3"}));
}

TEST(Canvas, LinesLeaveOutTheirEndPoint) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::string> pixels;
  };
  const Case cases[] = {
      {2, 5, 6, 5, {"2,5", "3,5", "4,5", "5,5"}},
      {6, 5, 2, 5, {"3,5", "4,5", "5,5", "6,5"}},
      {3, 1, 3, 4, {"3,1", "3,2", "3,3"}},
      {3, 4, 3, 3, {"3,4"}},
      {3, 3, 3, 3, {}},
  };
  for (const Case& c : cases) {
    QImage image = blank();
    { Canvas(&image).line(c.x1, c.y1, c.x2, c.y2, Qt::black); }
    EXPECT_EQ(painted(image), c.pixels) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
  }
}

TEST(Canvas, SquareOutlineIncludesBothCorners) {
  QImage image = blank();
  { Canvas(&image).squareOutline(2, 2, 4, 4, Qt::black); }
  EXPECT_EQ(painted(image),
            (std::vector<std::string>{"2,2", "3,2", "4,2", "2,3", "4,3", "2,4", "3,4", "4,4"}));
}

TEST(Canvas, EllipseStaysInsideItsBox) {
  QImage image = blank(60, 60);
  { Canvas(&image).ellipse(5, 5, 43, 43, Qt::red); }
  int minX = 99, minY = 99, maxX = -1, maxY = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (image.pixel(x, y) != kWhite) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_EQ(minX, 5);
  EXPECT_EQ(minY, 5);
  EXPECT_EQ(maxX, 42);
  EXPECT_EQ(maxY, 42);
  EXPECT_EQ(image.pixel(24, 24), kWhite) << "the inside is not painted";
}

TEST(Canvas, ArialIsLiberationSansWithExactCellHeights) {
  struct Case {
    int cell, pixelSize, height;
  };
  const Case cases[] = {{32, 29, 32}, {30, 27, 30}, {19, 17, 19}, {16, 14, 16}};
  for (const Case& c : cases) {
    const QFont font = murvel::arialFont(c.cell);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), c.pixelSize);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.ascent() + metrics.descent(), c.height) << "cell " << c.cell;
  }
}

TEST(Canvas, TextTopLeftSitsAtThePoint) {
  QImage image = blank(80, 80);
  {
    Canvas canvas(&image);
    canvas.setFont(murvel::arialFont(32));
    canvas.textOut(16, 8, QStringLiteral("1"), Qt::black);
    EXPECT_EQ(canvas.textHeight(QStringLiteral("1")), 32);
  }
  int minY = 99, maxY = -1, minX = 99;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 80; ++x)
      if (image.pixel(x, y) == kBlack)
        minY = std::min(minY, y), maxY = std::max(maxY, y), minX = std::min(minX, x);
  // The glyph lies inside its character cell: below the top, above the baseline.
  EXPECT_GE(minY, 8);
  EXPECT_LT(maxY, 8 + 32);
  EXPECT_GE(minX, 16);
  EXPECT_LT(minX, 16 + 16);
}

// A glyph set in a face copied from another size's must be the very glyph the font itself draws: the same
// measures and, copied onto a device, drawn from its glyphs or drawn as text, the same pixels.
TEST(Canvas, GlyphsFromACopiedFaceMatchTheFontsOwn) {
  const QFont base = murvel::arialFont(13);
  QStringList texts;
  for (int n = 1; n <= 15; ++n) texts << QString::number(n);
  for (char c = 'A'; c <= 'O'; ++c) texts << QString(QChar(c));
  for (int cellHeight : {13, 16, 18, 19, 32, 40}) {
    const QFont font = murvel::arialFont(cellHeight);
    const QRawFont face = murvel::faceLike(base, font);
    ASSERT_TRUE(face.isValid());
    for (const QString& text : texts) {
      SCOPED_TRACE(testing::Message() << "cell height " << cellHeight << ", " << text.toStdString());
      const QColor colour(0x12, 0x34, 0x56);
      const murvel::Glyph own(font, text, colour);
      const murvel::Glyph copied(face, font, text, colour);
      const murvel::Glyph unkept(face, font, text, colour, false);
      const QFontMetrics metrics(font);
      EXPECT_EQ(copied.width(), metrics.horizontalAdvance(text));
      EXPECT_EQ(copied.height(), metrics.height());
      EXPECT_EQ(own.width(), copied.width());
      EXPECT_EQ(unkept.width(), copied.width());
      EXPECT_EQ(unkept.height(), copied.height());
      // Straight into the image, and through a clipped painter that takes the other way.
      const auto drawn = [](const murvel::Glyph& glyph, bool clipped) {
        QImage image = blank(90, 70);
        QPainter painter(&image);
        if (clipped) painter.setClipRect(0, 0, 89, 70);
        Canvas(painter).drawGlyph(20, 15, glyph);
        return image;
      };
      QImage reference = blank(90, 70);
      {
        Canvas canvas(&reference);
        canvas.setFont(font);
        canvas.textOut(20, 15, text, colour);
      }
      for (bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "clipped" : "straight");
        EXPECT_EQ(drawn(own, clipped), reference);
        EXPECT_EQ(drawn(copied, clipped), reference);
        EXPECT_EQ(drawn(unkept, clipped), reference);
      }
      EXPECT_FALSE(painted(reference).empty());
    }
  }
}

// The canvas adapter: every pixel rule of the program's drawing lives here.
#include "windows/board/canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace murvel {

int pixelSizeForCellHeight(int cellHeight) {
  // Liberation Sans: ascent + descent = 2288 units on a 2048-unit em.
  return int(std::lround(cellHeight * 2048.0 / 2288.0));
}

QFont arialFont(int cellHeight, bool bold) {
  // Arial's metric twin, asked for by its own name; the tests check it is there. Asked for as "Arial",
  // Qt finds no such family and has fontconfig sort every font for a fallback first.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixelSizeForCellHeight(cellHeight));
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

Canvas::Canvas(QPaintDevice* device) : m_ownPainter(device), m_painter(&m_ownPainter) {
  m_painter->setRenderHint(QPainter::Antialiasing, false);
  m_painter->setRenderHint(QPainter::TextAntialiasing, false);
  m_painter->setBackgroundMode(Qt::TransparentMode);
}

Canvas::Canvas(QPainter& painter) : m_painter(&painter) {
  m_painter->setRenderHint(QPainter::Antialiasing, false);
  m_painter->setRenderHint(QPainter::TextAntialiasing, false);
  m_painter->setBackgroundMode(Qt::TransparentMode);
}

Canvas::~Canvas() = default;

void Canvas::usePen(const QColor& colour) {
  QPen pen(colour);
  pen.setWidth(1);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  m_painter->setPen(pen);
  m_painter->setBrush(Qt::NoBrush);
}

void Canvas::fillRect(int left, int top, int right, int bottom, const QColor& colour) {
  if (right <= left || bottom <= top) return;
  // An opaque fill of an image is written straight into it: the painter's pixels, without its span
  // handling, which for a board's hundreds of small cells and lines cost more than the pixels did.
  Direct direct;
  if (!colour.isValid() || colour.alpha() != 255 || !directImage(direct)) {
    m_painter->fillRect(QRect(left, top, right - left, bottom - top), colour);
    return;
  }
  const QRgb pixel = colour.rgb() | 0xFF000000u;
  // The painter draws into these same bytes: no copy may be made of them here.
  uchar* bits = const_cast<uchar*>(direct.image->constBits());
  const qsizetype stride = direct.image->bytesPerLine();
  const QRect wanted = QRect(left, top, right - left, bottom - top).translated(direct.offset);
  direct.eachPart(wanted, [&](const QRect& part) {
    const int x0 = part.left();
    const int x1 = part.right() + 1;
    // wmemset: the C library's wide fill, as fast as the painter's own on long rows.
    static_assert(sizeof(wchar_t) == sizeof(QRgb));
    const auto value = static_cast<wchar_t>(pixel);
    // Narrow fills (the board's upright lines) are cheaper written pixel by pixel than by a call a row.
    constexpr int kNarrow = 8;
    for (int y = part.top(); y <= part.bottom(); ++y) {
      if (x1 - x0 <= kNarrow) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int x = x0; x < x1; ++x) row[x] = pixel;
      } else {
        auto* row = reinterpret_cast<wchar_t*>(bits + y * stride);
        std::wmemset(row + x0, value, std::size_t(x1 - x0));
      }
    }
  });
}

void Canvas::frameRect(int left, int top, int right, int bottom, const QColor& colour) {
  if (right <= left || bottom <= top) return;
  // Four rectangles rather than a pen, for whole blocks at any scale (see line).
  fillRect(left, top, right, top + 1, colour);
  fillRect(left, bottom - 1, right, bottom, colour);
  fillRect(left, top, left + 1, bottom, colour);
  fillRect(right - 1, top, right, bottom, colour);
}

void Canvas::line(int x1, int y1, int x2, int y2, const QColor& colour) {
  if (x1 == x2 && y1 == y2) return;
  // Level and upright lines as rectangles: the same pixels, and on a window at a whole scale factor each
  // pixel becomes a full block, where a one-pixel pen would land half a block off.
  if (y1 == y2) {
    fillRect(std::min(x1, x2 + 1), y1, std::max(x1 + 1, x2), y1 + 1, colour);
    return;
  }
  if (x1 == x2) {
    fillRect(x1, std::min(y1, y2 + 1), x1 + 1, std::max(y1 + 1, y2), colour);
    return;
  }
  usePen(colour);
  // Qt paints both end points; step back one pixel along the major axis to leave the end out.
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  int ex = x2;
  int ey = y2;
  if (std::abs(dx) >= std::abs(dy)) {
    ex -= (dx > 0) ? 1 : -1;
    ey = y1 + int(std::lround(double(dy) * (ex - x1) / dx));
  } else {
    ey -= (dy > 0) ? 1 : -1;
    ex = x1 + int(std::lround(double(dx) * (ey - y1) / dy));
  }
  if (ex == x1 && ey == y1) {
    m_painter->drawPoint(x1, y1);
  } else {
    m_painter->drawLine(x1, y1, ex, ey);
  }
}

void Canvas::squareOutline(int x1, int y1, int x2, int y2, const QColor& colour) {
  line(x1, y1, x2, y1, colour);
  line(x2, y1, x2, y2, colour);
  line(x2, y2, x1, y2, colour);
  line(x1, y2, x1, y1, colour);
}

void Canvas::ellipse(int left, int top, int right, int bottom, const QColor& colour) {
  if (right <= left || bottom <= top) return;
  usePen(colour);
  m_painter->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::filledEllipse(int left, int top, int right, int bottom, const QColor& fill,
                           const QColor& outline) {
  if (right <= left || bottom <= top) return;
  usePen(outline);
  m_painter->setBrush(fill);
  m_painter->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  m_painter->setBrush(Qt::NoBrush);
}

void Canvas::setFont(const QFont& font) {
  m_painter->setFont(font);
}

void Canvas::textOut(int x, int y, const QString& text, const QColor& colour) {
  m_painter->setPen(colour);
  const QFontMetrics metrics(m_painter->font());
  m_painter->drawText(x, y + metrics.ascent(), text);
}

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(m_painter->font()).horizontalAdvance(text);
}

int Canvas::textHeight(const QString&) const {
  return QFontMetrics(m_painter->font()).height();
}

void Canvas::drawImage(int x, int y, const QImage& image) {
  m_painter->drawImage(x, y, image);
}

QRawFont faceLike(const QFont& base, const QFont& font) {
  QRawFont face = QRawFont::fromFont(base);
  if (face.isValid()) face.setPixelSize(font.pixelSize());
  return face;
}

Glyph::Glyph(const QFont& font, const QString& text, const QColor& colour)
    : m_font(font), m_text(text), m_colour(colour) {
  const QFontMetrics metrics(font);
  m_width = metrics.horizontalAdvance(text);
  m_height = metrics.height();
  takePixels([&](QPainter& painter, int margin) {
    Canvas canvas(painter);
    canvas.setFont(font);
    canvas.textOut(margin, margin, text, colour);
  });
}

Glyph::Glyph(const QRawFont& face, const QFont& font, const QString& text, const QColor& colour,
             bool keepPixels)
    : m_font(font), m_text(text), m_colour(colour) {
  if (!face.isValid()) {
    *this = Glyph(font, text, colour);
    return;
  }
  // QFontMetrics rounds each before adding them.
  const int ascent = qRound(face.ascent());
  m_height = ascent + qRound(face.descent());
  const QList<quint32> single = text.size() == 1 ? face.glyphIndexesForString(text) : QList<quint32>();
  if (single.size() == 1 && single[0] != 0) {
    // One character has nothing to shape: its glyph and advance are the face's own.
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(single);
    run.setPositions({QPointF(0, 0)});
    m_glyphs = {run};
    m_width = qRound(face.advancesForGlyphIndexes(single).value(0).x());
    m_origin = QPointF(0, ascent);
  } else {
    // Laid out as QPainter::drawText lays it out, shaping and rounding included, in the given face.
    QTextLayout layout(text);
    layout.setRawFont(face);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    m_width = qRound(line.horizontalAdvance());
    m_glyphs = layout.glyphRuns();
    m_origin = QPointF(0, ascent - line.ascent());
  }
  if (keepPixels) takePixels([this](QPainter& painter, int margin) { drawGlyphs(painter, margin, margin); });
}

void Glyph::takePixels(const std::function<void(QPainter&, int)>& draw) {
  // Room on every side for bearings and strokes beyond the advance.
  const int margin = m_height;
  m_left = -margin;
  m_top = -margin;
  m_image = QImage(m_width + 2 * margin, m_height + 2 * margin, QImage::Format_ARGB32_Premultiplied);
  m_image.fill(Qt::transparent);
  {
    QPainter painter(&m_image);
    draw(painter, margin);
  }
  takeRuns();
}

void Glyph::drawGlyphs(QPainter& painter, int x, int y) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setPen(m_colour);
  for (const QGlyphRun& run : m_glyphs) painter.drawGlyphRun(QPointF(x, y) + m_origin, run);
}

void Glyph::takeRuns() {
  m_solid = true;
  const QRgb opaque = m_colour.rgb() | 0xFF000000u;
  const int width = m_image.width();
  const int height = m_image.height();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
    for (int x = 0; x < width;) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && qAlpha(row[x]) != 0) {
        if (row[x] != opaque) m_solid = false;
        ++x;
      }
      m_runs.push_back({std::int16_t(y + m_top), std::int16_t(start + m_left), std::int16_t(x - start)});
    }
  }
}

bool Canvas::directImage(Direct& direct) {
  // The painter's engine paints into an image even for a window: its backing store, where the window's
  // own painting sits at an offset and is clipped to what the window repaints.
  const QPaintEngine* engine = m_painter->paintEngine();
  QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  if (image->devicePixelRatio() != 1.0) return false;
  const QTransform& toDevice = m_painter->deviceTransform();
  if (toDevice.type() > QTransform::TxTranslate || toDevice.dx() != std::floor(toDevice.dx()) ||
      toDevice.dy() != std::floor(toDevice.dy()) || m_painter->hasClipping() || m_painter->opacity() != 1.0 ||
      m_painter->compositionMode() != QPainter::CompositionMode_SourceOver)
    return false;
  direct.image = image;
  direct.offset = QPoint(int(toDevice.dx()), int(toDevice.dy()));
  direct.clip = engine->systemClip();
  // Painting for a window always comes with the part it may cover; without one, leave it to the painter.
  return direct.clip.isEmpty() ? m_painter->device() == device : true;
}

bool Canvas::copiesPixels() const {
  const QPaintEngine* engine = m_painter->paintEngine();
  const QTransform& toDevice = m_painter->deviceTransform();
  return engine != nullptr && engine->type() == QPaintEngine::Raster &&
         toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::floor(toDevice.dx()) &&
         toDevice.dy() == std::floor(toDevice.dy()) && m_painter->opacity() == 1.0 &&
         m_painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void Canvas::drawGlyph(int x, int y, const Glyph& glyph) {
  if (glyph.isNull()) return;
  Direct direct;
  const bool straight = glyph.m_solid && directImage(direct);
  if (!straight && copiesPixels()) {
    if (glyph.m_solid) {
      // Set or left alone, never blended: on the raster engine the picture gives the text's very pixels.
      m_painter->drawImage(x + glyph.m_left, y + glyph.m_top, glyph.m_image);
      return;
    }
    if (glyph.m_image.isNull() && !glyph.m_glyphs.isEmpty()) {
      // Unscaled, the glyphs come out as the font's own do (see faceLike).
      m_painter->save();
      glyph.drawGlyphs(*m_painter, x, y);
      m_painter->restore();
      return;
    }
  }
  if (!straight) {
    // Whatever the device, the text itself gives the right pixels.
    setFont(glyph.m_font);
    textOut(x, y, glyph.m_text, glyph.m_colour);
    return;
  }
  const QRgb pixel = glyph.m_colour.rgb() | 0xFF000000u;
  // The painter draws into these same bytes: no copy may be made of them here.
  uchar* bits = const_cast<uchar*>(direct.image->constBits());
  const qsizetype stride = direct.image->bytesPerLine();
  const QPoint at = QPoint(x, y) + direct.offset;
  for (const Glyph::Run& run : glyph.m_runs) {
    direct.eachPart(QRect(at.x() + run.x, at.y() + run.y, run.length, 1), [&](const QRect& part) {
      auto* line = reinterpret_cast<QRgb*>(bits + part.top() * stride);
      for (int px = part.left(); px <= part.right(); ++px) line[px] = pixel;
    });
  }
}

}  // namespace murvel

// The canvas adapter: the drawing primitives every window paints with, and their pixel rules.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace murvel {

// Character-cell height (internal leading included) to Qt pixel size, on Liberation Sans.
int pixelSizeForCellHeight(int cellHeight);

// "Arial" with the given character-cell height; resolves to Liberation Sans.
QFont arialFont(int cellHeight, bool bold = false);

// `font`'s face at `font`'s size, made from the face Qt has already set up for `base` (same family,
// weight and rendering, another size). Each new size of a font costs Qt a fontconfig match of its own, a
// good part of the window's start-up; a copy at another size keeps the rendering it already has.
QRawFont faceLike(const QFont& base, const QFont& font);

// A piece of text drawn once in one font and colour, kept as the pixels it sets, so that it can be copied
// wherever the same text goes instead of being laid out again.
class Glyph {
 public:
  Glyph() = default;
  Glyph(const QFont& font, const QString& text, const QColor& colour);
  // The same pixels and measures, set with `face` (see faceLike); `font` stays for devices the pixels
  // cannot be copied to. Without `keepPixels` the text is drawn from its glyphs each time: cheaper for
  // text drawn once or twice, as the labels are.
  Glyph(const QRawFont& face, const QFont& font, const QString& text, const QColor& colour,
        bool keepPixels = true);
  bool isNull() const { return m_text.isNull(); }
  // What QFontMetrics gives for the text in its font.
  int width() const { return m_width; }
  int height() const { return m_height; }
  const QColor& colour() const { return m_colour; }

 private:
  friend class Canvas;
  struct Run {
    std::int16_t y, x, length;  // from the text's top-left
  };
  QFont m_font;
  QString m_text;
  QColor m_colour;
  QList<QGlyphRun> m_glyphs;  // in the face, placed from m_origin; none when set in the font
  QPointF m_origin;           // from the text's top-left
  QImage m_image;             // premultiplied, transparent where the text sets no pixel; may be null
  int m_left = 0;  // the image's top-left from the text's top-left
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
  std::vector<Run> m_runs;
  bool m_solid = false;  // every pixel set fully: the runs alone give the text's pixels

  // Draws the text into an image of its own, as far around it as it is high, and keeps its runs.
  void takePixels(const std::function<void(QPainter&, int margin)>& draw);
  void takeRuns();
  void drawGlyphs(QPainter& painter, int x, int y) const;
};

// Wraps a QPainter with the program's conventions:
// - rectangles are (left, top, right, bottom) and cover up to right - 1 and bottom - 1;
// - a line covers its start point and not its end point;
// - pens are one pixel wide, no antialiasing;
// - text is placed by its top-left corner, with a transparent background.
class Canvas {
 public:
  explicit Canvas(QPaintDevice* device);
  explicit Canvas(QPainter& painter);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  QPainter& painter() { return *m_painter; }

  void fillRect(int left, int top, int right, int bottom, const QColor& colour);
  void frameRect(int left, int top, int right, int bottom, const QColor& colour);
  void line(int x1, int y1, int x2, int y2, const QColor& colour);
  // A closed outline with both corners included: four lines that come back to the start.
  void squareOutline(int x1, int y1, int x2, int y2, const QColor& colour);
  void ellipse(int left, int top, int right, int bottom, const QColor& colour);
  // An ellipse filled with one colour and outlined in another, both inside the box.
  void filledEllipse(int left, int top, int right, int bottom, const QColor& fill, const QColor& outline);

  void setFont(const QFont& font);
  void textOut(int x, int y, const QString& text, const QColor& colour);
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;

  void drawImage(int x, int y, const QImage& image);
  // The same pixels as textOut of the glyph's text with its font and colour at (x, y).
  void drawGlyph(int x, int y, const Glyph& glyph);

 private:
  void usePen(const QColor& colour);
  // Where pixels may be written straight into the image painted on: a window's painter paints into its
  // backing store, at an offset and inside what the window repaints.
  struct Direct {
    QImage* image = nullptr;
    QPoint offset;  // from the canvas's coordinates to the image's
    QRegion clip;   // in the image's; empty for all of it
    // Calls fill for each part of `wanted` (in the image's coordinates) that may be written.
    template <class Fill>
    void eachPart(const QRect& wanted, Fill&& fill) const {
      const QRect inside = wanted & image->rect();
      if (inside.isEmpty()) return;
      if (clip.isEmpty()) {
        fill(inside);
        return;
      }
      for (const QRect& r : clip) {
        const QRect part = inside & r;
        if (!part.isEmpty()) fill(part);
      }
    }
  };
  bool directImage(Direct& direct);
  // Whether a picture drawn here lands pixel for pixel, unscaled and unblended where it is opaque.
  bool copiesPixels() const;

  QPainter m_ownPainter;
  QPainter* m_painter;
};

// A one-pixel frame just outside a control, drawn on the canvas of the window that holds it.
void frameControl(Canvas& canvas, const QWidget& control, const QColor& colour);

}  // namespace murvel

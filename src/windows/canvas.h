// The canvas adapter: the drawing primitives every window paints with, and their pixel rules.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

class QWidget;

namespace murvel {

// Character-cell height (internal leading included) to Qt pixel size, on Liberation Sans.
int pixelSizeForCellHeight(int cellHeight);

// "Arial" with the given character-cell height; resolves to Liberation Sans.
QFont arialFont(int cellHeight, bool bold = false);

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

 private:
  void usePen(const QColor& colour);

  QPainter m_ownPainter;
  QPainter* m_painter;
};

// A one-pixel frame just outside a control, drawn on the canvas of the window that holds it.
void frameControl(Canvas& canvas, const QWidget& control, const QColor& colour);

}  // namespace murvel

// A paint box: a widget that shows a persistent image which drawing operations change directly.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace murvel {

class Canvas;

// Drawing goes into the image at once; the paint event only copies it. So marks the model
// does not hold stay until the owner's repaint handler draws over them.
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // The image with every invalidation carried out; made if it was not yet.
  QImage& image() {
    makeImage();
    flush();
    return m_image;
  }
  const QImage& image() const {
    const_cast<PaintBox*>(this)->makeImage();
    const_cast<PaintBox*>(this)->flush();
    return m_image;
  }

  // Draws into the image through a canvas, then schedules the widget update.
  void draw(const std::function<void(Canvas&)>& paint);

  // The full repaint handler, run into the image on invalidate() and on every resize.
  std::function<void()> onRepaint;
  // Mouse handlers: button, x, y in box pixels (positions outside the box arrive while a button is held).
  std::function<void(Qt::MouseButton, int, int)> onMouseDown;
  std::function<void(int, int)> onMouseMove;
  std::function<void(Qt::MouseButton, int, int)> onMouseUp;

  // Reruns the full repaint handler: before the next drawing, reading of the image or paint event, so
  // that several in a row (placing a board, then repainting it) cost one.
  void invalidate();
  // Place and size in the form's own pixels, at zoom 1; the box itself is zoomed.
  void setBoxGeometry(int left, int top, int width, int height);
  QRect boxGeometry() const { return m_base; }
  // A whole zoom shows every pixel of the image as a block; any other above one draws a second image of
  // its own at that size, so shapes and text stay crisp; below one the image is shown smoothly smaller.
  // Mouse positions arrive in image pixels either way.
  void setZoom(qreal zoom);
  qreal zoom() const { return m_zoom; }
  // Whether the image is there yet: until the first picture is shown, it need not be.
  bool keepsImage() const { return !m_image.isNull(); }
  // The picture as shown at a fractional zoom; null otherwise.
  const QImage& zoomedImage() const {
    const_cast<PaintBox*>(this)->makeImage();
    const_cast<PaintBox*>(this)->flush();
    return m_zoomed;
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // The frame around the box belongs to the form, which shows the focus in it.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QPoint toImage(const QPointF& p) const;

  QImage m_zoomed;
  QRect m_base;
  qreal m_zoom = 1;
  void flush();

  // Makes the image, at the box's size, if there is none: true when there is one.
  bool makeImage();

  QImage m_image;
  QPainter* m_direct = nullptr;  // while the first picture is drawn straight onto the window
  bool m_stale = false;
  bool m_smoothStale = false;
};

}  // namespace murvel

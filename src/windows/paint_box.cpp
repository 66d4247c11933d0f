// A paint box backed by a persistent image.
#include "windows/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "windows/canvas.h"

namespace murvel {

// Keeps the drawn picture in an image, so that a paint event can copy the exposed part instead of
// drawing it again. Owners paint through draw, or call invalidate to have onRepaint rebuild the
// picture at the next draw or paint event. Nothing can be drawn until setBoxGeometry has created
// the image. Mouse events are passed to optional callbacks in whole pixels.
PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void PaintBox::draw(const std::function<void(Canvas&)>& paint) {
  if (m_image.isNull()) return;
  // A pending full repaint goes first; run later, it would paint over what this call adds.
  flush();
  {
    Canvas canvas(&m_image);
    paint(canvas);
  }
  update();
}

void PaintBox::invalidate() {
  m_stale = true;
  update();
}

void PaintBox::flush() {
  if (!m_stale) return;
  // Cleared first: the repaint handler draws through draw(), which comes back here.
  m_stale = false;
  if (onRepaint) onRepaint();
}

void PaintBox::setBoxGeometry(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  if (m_image.width() != width || m_image.height() != height) {
    // A new QImage holds undefined pixels, hence the white fill that follows.
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::white);
  }
  invalidate();
}

void PaintBox::paintEvent(QPaintEvent* event) {
  flush();
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), m_image, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseDown) onMouseDown(event->button(), p.x(), p.y());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a second press for the board.
  mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseMove) onMouseMove(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (onMouseUp) onMouseUp(event->button(), p.x(), p.y());
}

}  // namespace murvel

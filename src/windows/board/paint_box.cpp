// A paint box backed by a persistent image.
#include "windows/board/paint_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstring>

#include "windows/board/canvas.h"

namespace murvel {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
}

void PaintBox::draw(const std::function<void(Canvas&)>& paint) {
  if (m_direct != nullptr) {
    Canvas canvas(*m_direct);
    paint(canvas);
    return;
  }
  if (!makeImage()) return;
  flush();
  {
    Canvas canvas(&m_image);
    paint(canvas);
  }
  if (m_zoom < 1) {
    // Below one a pixel cannot stay a pixel: the picture is made smaller smoothly, when it is shown.
    m_smoothStale = true;
  } else if (!m_zoomed.isNull()) {
    QPainter painter(&m_zoomed);
    painter.scale(m_zoom, m_zoom);
    Canvas canvas(painter);
    paint(canvas);
  }
  update();
}

void PaintBox::invalidate() {
  m_stale = true;
  update();
}

namespace {

bool wholeZoom(qreal zoom) {
  return zoom == qreal(int(zoom));
}

int zoomed(int v, qreal zoom) {
  return int(std::lround(v * zoom));
}

}  // namespace

bool PaintBox::makeImage() {
  if (!m_image.isNull()) return true;
  if (m_base.isEmpty()) return false;
  m_image = QImage(m_base.size(), QImage::Format_RGB32);
  m_image.fill(Qt::white);
  if (!wholeZoom(m_zoom)) {
    m_zoomed = QImage(size(), QImage::Format_RGB32);
    m_zoomed.fill(Qt::white);
  }
  m_stale = true;
  m_smoothStale = true;
  return true;
}

void PaintBox::flush() {
  if (m_image.isNull()) return;
  if (m_stale) {
    // Cleared first: the repaint handler draws through draw(), which comes back here.
    m_stale = false;
    if (onRepaint) onRepaint();
  }
  if (m_smoothStale && m_zoom < 1 && !m_image.isNull()) {
    m_smoothStale = false;
    m_zoomed = m_image.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
}

void PaintBox::setBoxGeometry(int left, int top, int width, int height) {
  m_base = QRect(left, top, width, height);
  setGeometry(zoomed(left, m_zoom), zoomed(top, m_zoom), zoomed(width, m_zoom), zoomed(height, m_zoom));
  // Made again when next needed, at the new size.
  if (m_image.size() != m_base.size() || (wholeZoom(m_zoom) ? !m_zoomed.isNull() : m_zoomed.size() != size())) {
    m_image = QImage();
    m_zoomed = QImage();
  }
  m_smoothStale = true;
  invalidate();
}

void PaintBox::setZoom(qreal zoom) {
  if (zoom == m_zoom) return;
  m_zoom = zoom;
  setBoxGeometry(m_base.left(), m_base.top(), m_base.width(), m_base.height());
}

QPoint PaintBox::toImage(const QPointF& p) const {
  return QPoint(int(std::floor(p.x() / m_zoom)), int(std::floor(p.y() / m_zoom)));
}

void PaintBox::paintEvent(QPaintEvent* event) {
  if (m_image.isNull() && m_stale && onRepaint && !m_base.isEmpty() && m_zoom == 1 &&
      devicePixelRatioF() == 1.0) {
    // The first picture goes straight onto the window, as the image would have shown it: a picture of
    // the box's size is a few hundred fresh memory pages, each a fault, in the way of the first picture.
    // The image is made once the window shows.
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    m_direct = &painter;
    onRepaint();
    m_direct = nullptr;
    QTimer::singleShot(0, this, [this] {
      if (makeImage()) flush();
    });
    return;
  }
  makeImage();
  flush();
  QPainter painter(this);
  if (!m_zoomed.isNull()) {
    painter.drawImage(event->rect().topLeft(), m_zoomed, event->rect());
  } else if (m_zoom == 1) {
    painter.drawImage(event->rect().topLeft(), m_image, event->rect());
  } else {
    // A whole factor makes each pixel a block of its colour, copied by rows: several times faster than a
    // scaled draw of the image.
    const int z = int(m_zoom);
    const QRect source = QRect(QPoint(event->rect().left() / z, event->rect().top() / z),
                               QPoint(event->rect().right() / z, event->rect().bottom() / z)) &
                         m_image.rect();
    if (source.isEmpty()) return;
    // Kept between paints: only the window's thread paints.
    static QImage blocks;
    if (blocks.width() < source.width() * z || blocks.height() < source.height() * z)
      blocks = QImage(source.size() * z, QImage::Format_RGB32);
    for (int sy = 0; sy < source.height(); ++sy) {
      const auto* in =
          reinterpret_cast<const QRgb*>(m_image.constScanLine(source.top() + sy)) + source.left();
      auto* first = reinterpret_cast<QRgb*>(blocks.scanLine(sy * z));
      QRgb* out = first;
      for (int sx = 0; sx < source.width(); ++sx) {
        for (int k = 0; k < z; ++k) *out++ = in[sx];
      }
      for (int k = 1; k < z; ++k)
        std::memcpy(blocks.scanLine(sy * z + k), first, std::size_t(source.width() * z) * sizeof(QRgb));
    }
    painter.drawImage(source.topLeft() * z, blocks, QRect(0, 0, source.width() * z, source.height() * z));
  }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
  const QPoint p = toImage(event->position());
  if (onMouseDown) onMouseDown(event->button(), p.x(), p.y());
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a second press for the board.
  mousePressEvent(event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = toImage(event->position());
  if (onMouseMove) onMouseMove(p.x(), p.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = toImage(event->position());
  if (onMouseUp) onMouseUp(event->button(), p.x(), p.y());
}

void PaintBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (parentWidget() != nullptr) parentWidget()->update();
}

void PaintBox::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (parentWidget() != nullptr) parentWidget()->update();
}

}  // namespace murvel

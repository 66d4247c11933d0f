// Small controls of the main window.
#include "windows/form/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "windows/board/canvas.h"

namespace murvel {

// Declared with the canvas; defined here with the widgets, so that the canvas itself needs only Qt Gui.
void frameControl(Canvas& canvas, const QWidget& control, const QColor& colour) {
  const QRect g = control.geometry();
  // The outline lies one pixel outside the control: one at left 10 with width 20 covers 10 to 29,
  // and the outline runs from 9 to 30.
  canvas.squareOutline(g.left() - 1, g.top() - 1, g.left() + g.width(), g.top() + g.height(), colour);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void SpeedButton::mousePressEvent(QMouseEvent* event) {
  if (isEnabled()) emit mouseDown();
  QToolButton::mousePressEvent(event);
  // QToolButton ignores buttons other than the left, which would pass the event on to the parent;
  // accepting it afterwards keeps it here.
  event->accept();
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event) {
  if (isEnabled()) emit mouseUp();
  QToolButton::mouseReleaseEvent(event);
  event->accept();
}

ImageControl::ImageControl(QWidget* parent) : QLabel(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
  // Set on each press, so a press of another button cancels a click that had begun.
  m_pressed = event->button() == Qt::LeftButton;
  event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Reset before clicked is emitted, so a slot that opens a window finds the press already
  // finished.
  m_pressed = false;
  event->accept();
  if (click) emit clicked();
}

void ImageControl::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QPen pen(palette().color(QPalette::Highlight));
  pen.setWidth(2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  // The pen straddles its line, so the inset of 1 keeps both pixels inside the control.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace murvel

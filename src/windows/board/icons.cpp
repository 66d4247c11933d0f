// The main window's pictures, drawn in code so that no binary files travel with the sources: the logo
// at run time, in the form's own face; the others when the program is built, so that no start draws them.
#include "windows/board/icons.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>

#include "windows/board/canvas.h"
#include "windows/board/drawn_pictures.h"

namespace murvel {

namespace {

QPixmap transparent(int w, int h) {
  QPixmap pixmap(w, h);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// A picture drawn when the program was built (board/icons_draw.cpp), from its premultiplied pixels.
QPixmap fromPixels(const std::uint32_t* pixels, int w, int h) {
  return QPixmap::fromImage(
      QImage(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QPixmap logoPicture() {
  QPixmap pixmap = transparent(79, 19);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 19);
  fill.setColorAt(0, QColor(0, 150, 150));
  fill.setColorAt(1, QColor(0, 90, 110));
  p.setBrush(fill);
  p.setPen(QPen(QColor(0, 60, 70), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 78, 18), 4, 4);

  // The form's own bold face, so that no font of its own is set up before the first picture; its glyphs
  // are drawn as outlines, smoothed like the rest of the logo.
  QFont font = arialFont(13, true);
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("murvelmate")) > 71) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  const QFontMetrics metrics(font);
  const int murvel = metrics.horizontalAdvance(QStringLiteral("murvel"));
  const int width = metrics.horizontalAdvance(QStringLiteral("murvelmate"));
  const int x = (79 - width) / 2;
  const int baseline = (19 + metrics.ascent() - metrics.descent()) / 2;
  QPainterPath first;
  first.addText(x, baseline, font, QStringLiteral("murvel"));
  QPainterPath second;
  second.addText(x + murvel, baseline, font, QStringLiteral("mate"));
  p.setPen(Qt::NoPen);
  p.fillPath(first, Qt::white);
  p.fillPath(second, QColor(255, 210, 90));
  return pixmap;
}

QPixmap lampPicture() {
  return fromPixels(kLampPixels, kLampWidth, kLampHeight);
}

QPixmap printerPicture() {
  return fromPixels(kPrinterPixels, kPrinterWidth, kPrinterHeight);
}

QPixmap patviewPicture() {
  return fromPixels(kPatviewPixels, kPatviewWidth, kPatviewHeight);
}

}  // namespace murvel

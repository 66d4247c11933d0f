// The main window's pictures, drawn in code; run when the program is built (board/draw_pictures.cpp),
// which keeps their pixels for icons.cpp.
#include "windows/board/icons_draw.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

namespace murvel {

namespace {

// A new QImage holds whatever was in its memory, so it is cleared before anything is drawn. The
// premultiplied format must stay the one that fromPixels in icons.cpp names, or the colours of
// half-transparent edges come out wrong.
QImage transparent(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

QImage drawnLogo() {
  QImage pixmap = transparent(79, 19);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 19);
  fill.setColorAt(0, QColor(0, 150, 150));
  fill.setColorAt(1, QColor(0, 90, 110));
  p.setBrush(fill);
  p.setPen(QPen(QColor(0, 60, 70), 1));
  // The pen is one pixel wide and centred on the outline, so the half-pixel offset puts it exactly
  // on whole pixels: from 0.5 to 78.5 it covers columns 0 to 78 of the 79.
  p.drawRoundedRect(QRectF(0.5, 0.5, 78, 18), 4, 4);

  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(12);
  // Shrinks the font from 12 pixels until the word is at most 71 wide, which leaves 4 on either
  // side of the 79. At 8 pixels it stops, even if the word is still wider.
  while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(QStringLiteral("murvelmate")) > 71) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  p.setFont(font);
  const QFontMetrics metrics(font);
  const int murvel = metrics.horizontalAdvance(QStringLiteral("murvel"));
  const int width = metrics.horizontalAdvance(QStringLiteral("murvelmate"));
  const int x = (79 - width) / 2;
  // Centres the band from ascent to descent in the 19 rows. With an ascent of 11 and a descent of
  // 3 the baseline is (19 + 11 - 3) / 2 = 13, so the text reaches from 2 to 16.
  const int baseline = (19 + metrics.ascent() - metrics.descent()) / 2;
  p.setPen(Qt::white);
  p.drawText(x, baseline, QStringLiteral("murvel"));
  p.setPen(QColor(255, 210, 90));
  // Starts where the advance of the first part ends, so the two colours read as one word.
  p.drawText(x + murvel, baseline, QStringLiteral("mate"));
  return pixmap;
}

QImage drawnLamp() {
  QImage pixmap = transparent(36, 54);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);

  // Glass: a round bulb narrowing into the neck.
  QPainterPath glass;
  glass.moveTo(12.5, 36);
  glass.cubicTo(12.5, 30, 4, 26, 4, 17);
  // The circle has its centre at (18, 17) and radius 14, so the arc starts at (4, 17), where the
  // curve before it ended. The negative sweep runs clockwise over the top to (32, 17), where the
  // next curve takes over.
  glass.arcTo(QRectF(4, 3, 28, 28), 180, -180);
  glass.cubicTo(32, 26, 23.5, 30, 23.5, 36);
  glass.closeSubpath();
  // The light's centre lies up and left of the bulb's own centre, (18, 17), which gives the glass
  // its shine.
  QRadialGradient light(15, 13, 18);
  light.setColorAt(0, QColor(255, 255, 220));
  light.setColorAt(0.5, QColor(255, 236, 110));
  light.setColorAt(1, QColor(245, 190, 20));
  p.setBrush(light);
  p.setPen(QPen(QColor(150, 110, 0), 1.2));
  p.drawPath(glass);

  // Filament.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(200, 90, 0), 1.2));
  p.drawLine(QPointF(15, 34), QPointF(15, 22));
  p.drawLine(QPointF(21, 34), QPointF(21, 22));
  QPainterPath coil;
  coil.moveTo(15, 22);
  coil.lineTo(16.5, 19);
  coil.lineTo(18, 22);
  coil.lineTo(19.5, 19);
  coil.lineTo(21, 22);
  p.drawPath(coil);

  // Screw base with its threads, and the contact at the bottom.
  QLinearGradient metal(12, 0, 24, 0);
  metal.setColorAt(0, QColor(120, 120, 120));
  metal.setColorAt(0.4, QColor(225, 225, 225));
  metal.setColorAt(1, QColor(110, 110, 110));
  p.setBrush(metal);
  p.setPen(QPen(QColor(70, 70, 70), 1));
  p.drawRoundedRect(QRectF(12, 36, 12, 10), 1.5, 1.5);
  p.setPen(QPen(QColor(80, 80, 80), 1));
  for (double y : {39.5, 42.5}) p.drawLine(QPointF(12.5, y), QPointF(23.5, y + 1));
  p.setBrush(QColor(60, 60, 60));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(14.5, 46, 7, 4), 2, 2);

  // Rays.
  p.setPen(QPen(QColor(240, 170, 0), 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1.5, 6), QPointF(4, 8));
  p.drawLine(QPointF(34.5, 6), QPointF(32, 8));
  p.drawLine(QPointF(18, 0.8), QPointF(18, 2));
  return pixmap;
}

QImage drawnPrinter() {
  QImage pixmap = transparent(43, 37);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen outline(QColor(60, 60, 60), 1);

  // Paper waiting at the back.
  p.setPen(outline);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(11.5, 1.5, 20, 14));
  p.setPen(QPen(QColor(150, 150, 150), 1));
  // The added half puts each line in the middle of a pixel row; on a whole number antialiasing
  // would smear it over two.
  for (int y : {5, 8, 11}) p.drawLine(QPointF(14, y + 0.5), QPointF(29, y + 0.5));

  // Body.
  QLinearGradient body(0, 12, 0, 29);
  body.setColorAt(0, QColor(215, 215, 220));
  body.setColorAt(1, QColor(150, 150, 160));
  p.setPen(outline);
  p.setBrush(body);
  // Painted after the paper, whose lower edge at 15.5 it covers, so the sheet seems to stand
  // behind the body.
  p.drawRoundedRect(QRectF(1.5, 12.5, 40, 16), 3, 3);
  p.setPen(QPen(QColor(40, 40, 40), 2));
  p.drawLine(QPointF(9, 23), QPointF(34, 23));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 190, 0));
  p.drawEllipse(QPointF(36.5, 17), 1.6, 1.6);

  // The printed page coming out at the front.
  p.setPen(outline);
  p.setBrush(Qt::white);
  // Painted last, over the lower half of the dark slot at 23 and the body's lower edge, so the
  // page seems to come out of the slot.
  p.drawRect(QRectF(10.5, 23.5, 22, 12));
  p.setPen(QPen(QColor(0, 0, 160), 1));
  for (int y : {27, 30}) p.drawLine(QPointF(13, y + 0.5), QPointF(30, y + 0.5));
  return pixmap;
}

QImage drawnPatview() {
  QImage pixmap = transparent(32, 32);
  QPainter p(&pixmap);
  // A small grid with one group shape in black and its test cells marked, as the viewer shows them.
  p.fillRect(0, 0, 32, 32, Qt::white);
  p.setPen(QColor(160, 160, 160));
  // Five lines at 2, 9, 16, 23 and 30 in both directions enclose four by four cells.
  for (int k = 0; k <= 4; ++k) {
    p.drawLine(2 + 7 * k, 2, 2 + 7 * k, 30);
    p.drawLine(2, 2 + 7 * k, 30, 2 + 7 * k);
  }
  const int shape[4][2] = {{1, 1}, {2, 1}, {1, 2}, {1, 3}};
  // Fills the 6 x 6 pixels between the grid lines: cell {1, 2} starts at (10, 17), just inside the
  // lines at 9 and 16.
  for (const auto& cell : shape) p.fillRect(3 + 7 * cell[0], 3 + 7 * cell[1], 6, 6, Qt::black);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(220, 0, 0), 1.2));
  p.setBrush(Qt::NoBrush);
  const int tests[3][2] = {{0, 0}, {3, 2}, {2, 3}};
  for (const auto& cell : tests) p.drawEllipse(QRectF(3.5 + 7 * cell[0], 3.5 + 7 * cell[1], 5, 5));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0, 0, 128));
  // Without antialiasing a one-pixel pen draws one pixel more than the given size, so 31 reaches
  // the last row and column of the 32.
  p.drawRect(0, 0, 31, 31);
  return pixmap;
}

}  // namespace murvel

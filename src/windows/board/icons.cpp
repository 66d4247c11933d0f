// The main window's pictures, drawn in code so that no binary files travel with the sources, and drawn
// when the program is built (board/icons_draw.cpp) so that no start draws them.
#include "windows/board/icons.h"

#include <QImage>
#include <cstdint>

#include "windows/board/drawn_pictures.h"

namespace murvel {

namespace {

// A picture drawn when the program was built (board/icons_draw.cpp), from its premultiplied pixels.
QPixmap fromPixels(const std::uint32_t* pixels, int w, int h) {
  return QPixmap::fromImage(
      QImage(reinterpret_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_ARGB32_Premultiplied));
}

}  // namespace

QPixmap logoPicture() {
  return fromPixels(kLogoPixels, kLogoWidth, kLogoHeight);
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

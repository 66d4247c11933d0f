// Run when the program is built: draws the pictures of icons_draw.cpp and writes their pixels as a header.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "windows/board/icons_draw.h"

namespace {

// Builds the text of three definitions from one name: "Logo" gives kLogoWidth, kLogoHeight and
// kLogoPixels. icons.cpp uses these names, so a name changed here has to change there as well.
QByteArray pixels(const char* name, const QImage& image) {
  QByteArray out = "inline constexpr int k" + QByteArray(name) +
                   "Width = " + QByteArray::number(image.width()) + ";\ninline constexpr int k" +
                   QByteArray(name) + "Height = " + QByteArray::number(image.height()) +
                   ";\ninline constexpr std::uint32_t k" + QByteArray(name) + "Pixels[] = {";
  for (int y = 0; y < image.height(); ++y) {
    // Each row is fetched by itself and read as 32-bit values, which fits the format that the
    // drawing functions share and that icons.cpp names when it reads the numbers back.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    out += "\n   ";
    for (int x = 0; x < image.width(); ++x) out += " 0x" + QByteArray::number(row[x], 16) + "u,";
  }
  return out + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  // The logo's text needs the font database, which needs a (headless) application.
  QGuiApplication app(argc, argv);
  // The application object has already taken the options it knows, such as -platform, out of argc,
  // so what is left to count is the header's path.
  if (argc != 2) {
    std::fputs("usage: draw_pictures HEADER\n", stderr);
    return 2;
  }
  QByteArray text =
      "// Written by board/draw_pictures.cpp when the program is built: the pixels of icons_draw.cpp.\n"
      "#pragma once\n\n#include <cstdint>\n\nnamespace murvel {\n\n";
  text += pixels("Logo", murvel::drawnLogo());
  text += pixels("Lamp", murvel::drawnLamp());
  text += pixels("Printer", murvel::drawnPrinter());
  text += pixels("Patview", murvel::drawnPatview());
  text += "\n}  // namespace murvel\n";
  QFile file(QString::fromLocal8Bit(argv[1]));
  // A write that takes fewer bytes than the text counts as a failure too.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

// Writes the digit rasters the classifier compares with: 1..5 in the fonts Debian ships, drawn by Qt and
// reduced by the reader's own glyphRaster. Run: make_digit_templates > src/vision/digit_templates.inc
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "vision/steps.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const char* families[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono",
                            "DejaVu Sans",     "DejaVu Serif",     "DejaVu Sans Mono"};
  std::printf("// Made by tests/vision/make_digit_templates; do not edit.\n");
  for (const char* family : families)
    for (bool bold : {false, true})
      for (int digit = 1; digit <= 5; ++digit) {
        QFont font(family);
        font.setPixelSize(40);
        font.setBold(bold);
        if (QFontInfo(font).family() != family) {
          std::fprintf(stderr, "font %s is missing\n", family);
          return 1;
        }
        QImage img(64, 64, QImage::Format_Grayscale8);
        img.fill(255);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QString::number(digit));
        p.end();
        const cv::Mat m(64, 64, CV_8U, img.bits(), std::size_t(img.bytesPerLine()));
        const auto raster = murvel::vision::glyphRaster(m(cv::Rect(9, 9, 46, 46)));
        if (!raster) return 1;
        std::printf("{%d, {", digit);
        for (std::size_t i = 0; i < raster->size(); ++i) std::printf("%s%d", i ? "," : "", (*raster)[i]);
        std::printf("}}, // %s%s\n", family, bold ? " Bold" : "");
      }
  return 0;
}

// The pictures drawn when the program is built are the pixels their drawing gives now: a header left
// stale, or read back in another layout, would show another picture than the code draws.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "windows/board/icons.h"
#include "windows/board/icons_draw.h"

TEST(Icons, BuiltPicturesAreTheirDrawing) {
  struct Case {
    const char* name;
    QPixmap (*built)();
    QImage (*drawn)();
  };
  const Case cases[] = {{"logo", murvel::logoPicture, murvel::drawnLogo},
                        {"lamp", murvel::lampPicture, murvel::drawnLamp},
                        {"printer", murvel::printerPicture, murvel::drawnPrinter},
                        {"pattern viewer", murvel::patviewPicture, murvel::drawnPatview}};
  for (const Case& c : cases) {
    const QImage built = c.built().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = c.drawn().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(built.size(), drawn.size()) << c.name;
    EXPECT_TRUE(built == drawn) << c.name;
  }
}

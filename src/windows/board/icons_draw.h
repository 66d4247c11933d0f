// The pictures that are drawn when the program is built: their drawing, on premultiplied images.
#pragma once

#include <QImage>

namespace murvel {

QImage drawnLogo();     // 79 x 19, in Liberation Sans: needs a QGuiApplication
QImage drawnLamp();     // 36 x 54
QImage drawnPrinter();  // 43 x 37
QImage drawnPatview();  // 32 x 32

}  // namespace murvel

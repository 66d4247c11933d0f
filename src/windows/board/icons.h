// The main window's pictures, drawn in code: logo, lamp, printer and the pattern-viewer image.
#pragma once

#include <QPixmap>

namespace murvel {

QPixmap logoPicture();     // 79 x 19
QPixmap lampPicture();     // 36 x 54
QPixmap printerPicture();  // 43 x 37
QPixmap patviewPicture();  // 32 x 32

}  // namespace murvel

// The named colours of the program's windows, so each is written once.
#pragma once

#include <QColor>

namespace murvel::colour {

inline const QColor black(0, 0, 0);
inline const QColor white(255, 255, 255);
inline const QColor grey(128, 128, 128);
inline const QColor maroon(128, 0, 0);
inline const QColor green(0, 128, 0);
inline const QColor olive(128, 128, 0);
inline const QColor teal(0, 128, 128);
inline const QColor red(255, 0, 0);
inline const QColor blue(0, 0, 255);
inline const QColor fuchsia(255, 0, 255);

}  // namespace murvel::colour

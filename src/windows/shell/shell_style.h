// The application's widget style: the platform's own, with pictures that no window shows yet made later.
#pragma once

#include <QProxyStyle>

namespace murvel {

// Passes everything to the platform's style. Only the menu bar's overflow arrow is made when it is first
// drawn: the menu bar asks for it when it is built, and reading its picture file loads every image
// format plugin before the window's first picture, although the arrow shows only when the menus do not
// fit. A tall scroll bar is drawn in bands of the same pixels: Qt's raster engine hands every shaded fill
// or line of 96 rows or more to its thread pool in pieces, each a switch of threads, and the window's
// scroll bars on a small screen made a hundred of them before its first picture.
class ShellStyle : public QProxyStyle {
 public:
  // Takes ownership of base (as QProxyStyle does); null means the platform's default style.
  explicit ShellStyle(QStyle* base = nullptr);

  QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace murvel

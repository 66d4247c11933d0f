// Opens arbitrary bytes in the real main window and works it over: paints, options, hints, keys.
#pragma once

#include <QCheckBox>
#include <QFile>
#include <QString>
#include <cstdint>
#include <span>

#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace murvel {

// Writes the bytes to path, opens them as the command line would, then paints the board with and
// without options and, while solving, asks for a few hints and types over the selection.
inline void exerciseWindow(TForm1& form, const QString& path, std::span<const std::uint8_t> bytes) {
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  }
  form.reportOpen(form.openPuzzleFile(path));
  auto* options = form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  for (bool shown : {false, true}) {
    if (options->isChecked() != shown) options->click();
    form.paintBox().invalidate();
  }
  if (form.mode() == mdSearch) {
    for (int i = 0; i < 4; ++i) form.lampBtnClick();
    for (std::uint8_t c = 1; c <= 3; ++c) {
      form.selectCell(c);
      form.enterDigit(c, std::uint8_t(c + 1));
    }
  }
}

}  // namespace murvel

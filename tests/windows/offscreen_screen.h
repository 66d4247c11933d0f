// The offscreen platform with a screen of a set size, so that window placement is tested on a real size.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <string_view>

namespace murvel::test {

// Chooses the offscreen platform with one screen of width x height device pixels, unless a display or a
// platform is set already. The folder holds the platform's configuration; keep it until Qt has started.
inline void useOffscreenScreen(QTemporaryDir& folder, int width, int height) {
  // A plain offscreen platform (the test script asks for one) gets the screen too; a real display or
  // another platform is left alone.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr ? std::string_view(platform) != "offscreen" : std::getenv("DISPLAY") != nullptr) return;
  const QString config = folder.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width)
                   .arg(height)
                   .toUtf8());
    file.close();
  }
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
}

}  // namespace murvel::test

// Finds the program's shared files relative to the program itself, installed or in the build tree.
#include "windows/common/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The resources live in a static library, so nothing would pull them into the program without this.
static void initResources() {
  Q_INIT_RESOURCE(resources);
}

namespace murvel {

QString dataDir() {
  const QString appDir = QCoreApplication::applicationDirPath();
  // Installed: PREFIX/bin/murvelmate and PREFIX/share/murvelmate. The build tree copies the files to
  // build/share/murvelmate, two levels above its programs and test programs.
  for (const char* relative : {"/../share/murvelmate", "/../../share/murvelmate"}) {
    const QString dir = QDir::cleanPath(appDir + QLatin1String(relative));
    if (QFileInfo(dir).isDir()) return dir;
  }
  return {};
}

QIcon appIcon() {
  initResources();
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(appId)),
                 QSize(size, size));
  }
  return icon;
}

}  // namespace murvel

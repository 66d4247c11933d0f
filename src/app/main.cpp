// The program body: creates the main window, opens a puzzle named on the command line, runs the event loop.
#include <QApplication>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <cstdlib>

#include "windows/data_files.h"
#include "windows/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Ties the windows to the desktop entry (Wayland app id) and gives every window the program's icon.
  QGuiApplication::setDesktopFileName(QLatin1String(murvel::appId));
  QApplication::setWindowIcon(murvel::appIcon());

  murvel::TForm1 form;
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  form.FormCreate(arguments);
  form.show();

  // For scripts/screenshot.sh: grab the window once it has settled, save it and quit.
  if (const char* shot = std::getenv("MURVEL_SCREENSHOT"); shot != nullptr && *shot != 0) {
    const QString path = QString::fromLocal8Bit(shot);
    QTimer::singleShot(700, &form, [&form, path] {
      const bool saved = form.grab().save(path, "PNG");
      QCoreApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}

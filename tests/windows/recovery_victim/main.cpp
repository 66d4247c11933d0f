// A window with unsaved work that waits to be killed: the recovery tests' crash, in a process of its own.
// Arguments: the settings file, the puzzle to open. Prints "ready" once its recovery file is written.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "windows/form/main_window.h"
#include "windows/shell/recovery.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

int main(int argc, char** argv) {
  if (argc != 3) return 64;
  if (std::getenv("DISPLAY") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  murvel::ShellWindow window(std::make_unique<murvel::ShellSettings>(QString::fromLocal8Bit(argv[1])));
  window.askRecover = [](const QString&, const QString&) { return murvel::RecoverAnswer::Later; };
  window.tellRecovery = [](const QString&) {};
  window.start({QString::fromLocal8Bit(argv[2])});
  window.form().gridBtnClick();  // back to line drawing: every digit gone, unsaved
  window.refreshModified();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!QFile::exists(window.recovery().ownPath())) return;
    poll.stop();
    std::printf("ready\n");
    std::fflush(stdout);
  });
  poll.start(50);
  return app.exec();
}

// libFuzzer entry: arbitrary bytes opened in the main window on the offscreen platform and painted.
#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <memory>

#include "window_exercise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static int argc = 1;
  static char name[] = "fuzz_window";
  static char* argv[] = {name, nullptr};
  static std::unique_ptr<QApplication> app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return std::make_unique<QApplication>(argc, argv);
  }();
  static murvel::TForm1 form;
  static const QString path = QDir::temp().filePath(QStringLiteral("fuzz_window_%1.murv").arg(getpid()));
  murvel::exerciseWindow(form, path, std::span(data, size));
  return 0;
}

// murvel's pictures of a board: a Qt Gui application without any window, and the renderers the window uses.
#include "cli/transfer.h"

#ifdef MURVEL_PICTURES
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "windows/board_export.h"
#endif

namespace murvel::cli {

#ifdef MURVEL_PICTURES

namespace {

// Qt's own remarks (a missing runtime folder and the like) are not the tool's to print.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(qPrintable(text), stderr);
    std::abort();
  }
}

}  // namespace

bool writeBoardPicture(const Board& b, std::uint8_t mode, const ExportOptions& o, const std::string& format,
                       std::string& message) {
  // Fonts need a GUI application; a picture needs no display, so none is looked for.
  std::unique_ptr<QGuiApplication> app;
  if (QGuiApplication::instance() == nullptr) {
    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "murvel";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool drawn = false;
  if (format == "pdf") {
    drawn = writeBoardPdf(b, o.options, buffer);
  } else {
    drawn = writePng(boardPicture(b, Mode(mode), o.options, 1), buffer, o.scale);
  }
  buffer.close();
  if (!drawn) {
    message = "the picture could not be made";
    return false;
  }

  QFile out;
  const bool opened = o.out == "-"
                          ? out.open(stdout, QIODevice::WriteOnly)
                          : (out.setFileName(QString::fromStdString(o.out)), out.open(QIODevice::WriteOnly));
  if (!opened || out.write(buffer.data()) != buffer.data().size() || !out.flush()) {
    message = "schrijffout";
    return false;
  }
  return true;
}

#else

bool writeBoardPicture(const Board&, std::uint8_t, const ExportOptions&, const std::string&,
                       std::string& message) {
  message = "this murvel was built without pictures (MURVEL_GUI=OFF)";
  return false;
}

#endif

}  // namespace murvel::cli

// murvel-extra picture: a current record on standard input drawn as PNG or PDF on standard output.
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "extra/output.h"
#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "windows/print/board_export.h"

namespace {

// Qt's own remarks (a missing runtime folder and the like) are not the tool's to print.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(qPrintable(text), stderr);
    std::abort();
  }
}

bool readRecord(std::string& bytes) {
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    bytes.append(buffer, std::size_t(got));
    if (bytes.size() > murvel::kRecordSize) return false;
  }
}

}  // namespace

// Arguments: png|pdf, the scale of a PNG (1 or 2), and 1 to show the options of empty cells.
int extra_picture(int argc, char** argv) {
  if (argc != 4) return 64;
  const bool pdf = std::strcmp(argv[1], "pdf") == 0;
  const int scale = std::atoi(argv[2]);
  const bool options = std::strcmp(argv[3], "1") == 0;
  std::string bytes;
  murvel::Board b;
  std::uint8_t mode = 0;
  if (!readRecord(bytes) ||
      murvel::readPuzzleBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                              murvel::fkCurrent, b, mode) != murvel::opLoaded) {
    std::fprintf(stderr, "murvel-extra: %s\n",
                 murvel::lang::fromEnglish("the board did not come through").c_str());
    return 3;
  }

  // Fonts need a GUI application; a picture needs no display, so none is looked for.
  qInstallMessageHandler(quiet);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int appArgc = 1;
  static char name[] = "murvel";
  static char* appArgv[] = {name, nullptr};
  QGuiApplication app(appArgc, appArgv);

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const bool drawn = pdf ? murvel::writeBoardPdf(b, options, buffer)
                         : murvel::writePng(murvel::boardPicture(b, murvel::Mode(mode), options, 1), buffer,
                                            scale == 2 ? 2 : 1);
  if (!drawn) {
    return murvel::extra::notMade("the picture could not be made");
  }
  return murvel::extra::handOver(buffer.data());
}

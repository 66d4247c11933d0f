// Print output: choosing the printer's defaults and sending the page.
#include "windows/print/print_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "windows/board/canvas.h"
#include "windows/print/print_support.h"

// Present where the print support's objects are linked in (tests, tools), absent in the window.
extern "C" murvel::PrintSupport* murvel_print_support() __attribute__((weak));

namespace murvel {

PrintSupport* printSupport() {
  static PrintSupport* const support = []() -> PrintSupport* {
    if (murvel_print_support != nullptr) return murvel_print_support();
    using Entry = PrintSupport* (*)();
    // PREFIX/lib/murvelmate/plugins beside PREFIX/bin, or the build tree's.
    const QString dir = QCoreApplication::applicationDirPath();
    for (const char* relative :
         {"/../lib/murvelmate/plugins/murvel-print.so", "/../../lib/murvelmate/plugins/murvel-print.so"}) {
      QLibrary library(dir + QLatin1String(relative));
      if (auto entry = reinterpret_cast<Entry>(library.resolve("murvel_print_support"))) return entry();
    }
    return nullptr;
  }();
  return support;
}

void PrinterDeleter::operator()(QPrinter* printer) const {
  if (printer != nullptr) printSupport()->destroy(printer);
}

QString defaultPdfFileName() {
  return QDir::home().filePath(QStringLiteral("murvelmate-print.pdf"));
}

PrinterPtr makePrinter() {
  PrintSupport* support = printSupport();
  if (support == nullptr) return nullptr;
  return PrinterPtr(support->makePrinter(defaultPdfFileName()));
}

QString printerCaption(const QPrinter& printer) {
  PrintSupport& support = *printSupport();
  if (support.toPdf(printer)) return QFileInfo(support.outputFileName(printer)).fileName();
  return support.printerName(printer);
}

void readPageSize(PrintState& st, QPrinter& printer) {
  // The page is always printed upright, so its size is read upright too.
  const QSize page = printSupport()->uprightPage(printer);
  st.pageWidth = std::uint16_t(std::clamp(page.width(), 0, 65535));
  st.pageHeight = std::uint16_t(std::clamp(page.height(), 0, 65535));
}

bool printPage(PrintState& st, QImage& cellBitmap, QPrinter& printer) {
  if (st.scale == 0 || st.cellSize == 0) return false;
  cellBitmap = QImage(st.cellSize, st.cellSize, QImage::Format_RGB32);
  PrintSupport& support = *printSupport();
  support.uprightPage(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // JPEG would blur the black bands of the cells on PDF output.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  {
    Canvas canvas(painter);
    renderPage(st, cellBitmap, canvas);
  }
  const bool ended = painter.end();
  return ended && !support.failed(printer);
}

}  // namespace murvel

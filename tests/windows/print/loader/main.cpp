// The window's own way to Qt's print support: without its objects linked in, murvel-print.so is found
// beside the programs (here the build tree's lib/murvelmate/plugins) and gives a printer a page is painted
// on.
#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

#include "windows/print/print_output.h"
#include "windows/print/print_support.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  murvel::PrintSupport* support = murvel::printSupport();
  if (support == nullptr) {
    std::fputs("murvel-print.so was not found or not loaded\n", stderr);
    return 1;
  }
  murvel::PrinterPtr printer = murvel::makePrinter();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("page.pdf"));
  // A name ending in .pdf turns the printer to PDF output.
  support->setOutputFileName(*printer, path);
  const QSize page = support->uprightPage(*printer);
  if (!support->toPdf(*printer) || page.width() < 1000 || page.height() <= page.width()) {
    std::fputs("the printer is not an upright PDF page at 600 dpi\n", stderr);
    return 1;
  }
  {
    QPainter painter;
    if (!painter.begin(printer.get())) return 1;
    painter.fillRect(QRect(100, 100, 400, 400), Qt::black);
  }
  QFile pdf(path);
  if (support->failed(*printer) || !pdf.open(QIODevice::ReadOnly) || !pdf.read(5).startsWith("%PDF")) {
    std::fputs("no PDF was written\n", stderr);
    return 1;
  }
  return 0;
}

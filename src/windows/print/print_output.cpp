// Print output: choosing the printer's defaults and sending the page.
#include "windows/print/print_output.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "windows/board/canvas.h"

namespace murvel {

QString defaultPdfFileName() {
  return QDir::home().filePath(QStringLiteral("murvelmate-print.pdf"));
}

std::unique_ptr<QPrinter> makePrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // 600 dpi puts an A4 page at scale 8; 1200 only makes the job four times heavier.
  printer->setResolution(600);
  if (printer->outputFormat() == QPrinter::PdfFormat) printer->setOutputFileName(defaultPdfFileName());
  printer->setPageOrientation(QPageLayout::Portrait);
  return printer;
}

QString printerCaption(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return QFileInfo(printer.outputFileName()).fileName();
  return printer.printerName();
}

void readPageSize(PrintState& st, QPrinter& printer) {
  // The page is always printed upright, so its size is read upright too.
  printer.setPageOrientation(QPageLayout::Portrait);
  st.pageWidth = std::uint16_t(std::clamp(printer.width(), 0, 65535));
  st.pageHeight = std::uint16_t(std::clamp(printer.height(), 0, 65535));
}

bool printPage(PrintState& st, QImage& cellBitmap, QPrinter& printer) {
  if (st.scale == 0 || st.cellSize == 0) return false;
  cellBitmap = QImage(st.cellSize, st.cellSize, QImage::Format_RGB32);
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // JPEG would blur the black bands of the cells on PDF output.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  {
    Canvas canvas(painter);
    renderPage(st, cellBitmap, canvas);
  }
  const bool ended = painter.end();
  return ended && printer.printerState() != QPrinter::Error;
}

}  // namespace murvel

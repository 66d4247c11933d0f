// Qt's print support itself: built as the library the window loads when it first prints, and linked
// straight into the tests and tools that print.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "windows/print/print_support.h"

namespace {

class QtPrintSupport final : public murvel::PrintSupport {
 public:
  QPrinter* makePrinter(const QString& pdfFile) override {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // 600 dpi puts an A4 page at scale 8; 1200 only makes the job four times heavier.
    printer->setResolution(600);
    if (printer->outputFormat() == QPrinter::PdfFormat) printer->setOutputFileName(pdfFile);
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
  }
  void destroy(QPrinter* printer) override { delete printer; }
  bool toPdf(const QPrinter& printer) override { return printer.outputFormat() == QPrinter::PdfFormat; }
  QString outputFileName(const QPrinter& printer) override { return printer.outputFileName(); }
  void setOutputFileName(QPrinter& printer, const QString& name) override { printer.setOutputFileName(name); }
  QString printerName(const QPrinter& printer) override { return printer.printerName(); }
  QSize uprightPage(QPrinter& printer) override {
    printer.setPageOrientation(QPageLayout::Portrait);
    return {printer.width(), printer.height()};
  }
  bool failed(const QPrinter& printer) override { return printer.printerState() == QPrinter::Error; }
  bool choose(QPrinter& printer, QWidget* parent) override {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }
};

}  // namespace

// The library's one entry; programs that link these objects directly find it without loading anything.
extern "C" Q_DECL_EXPORT murvel::PrintSupport* murvel_print_support();

extern "C" Q_DECL_EXPORT murvel::PrintSupport* murvel_print_support() {
  static QtPrintSupport support;
  return &support;
}

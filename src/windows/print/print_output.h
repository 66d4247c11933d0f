// Print output: the printer the page goes to, and one print job of one page.
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <memory>

#include "windows/print/print_page.h"

class QPrinter;

namespace murvel {

// A printer is made and ended by the print support that the window loads on first use.
struct PrinterDeleter {
  void operator()(QPrinter* printer) const;
};
using PrinterPtr = std::unique_ptr<QPrinter, PrinterDeleter>;

// Where no printer is installed, Qt's PDF output stands in; its file defaults to this one.
QString defaultPdfFileName();
// The run's printer: the system default, or PDF output into defaultPdfFileName(); null when the print
// support cannot be loaded.
PrinterPtr makePrinter();
// What the window shows as the printer's name: the printer's own, or the PDF file's name.
QString printerCaption(const QPrinter& printer);
// The printable page in printer pixels, portrait, as the page will be printed.
void readPageSize(PrintState& st, QPrinter& printer);
// The busy cursor for as long as it lives: the window answers nothing while a page is being printed.
class BusyCursor {
 public:
  BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// One job with every stored puzzle and the footer at the current geometry; false when it failed.
bool printPage(PrintState& st, QImage& cellBitmap, QPrinter& printer);

}  // namespace murvel

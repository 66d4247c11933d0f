// Qt's print support behind a small interface: the window loads it from a library of its own the first
// time it prints, so that no start of the window pays for loading and binding it.
#pragma once

#include <QSize>
#include <QString>

class QPrinter;
class QWidget;

namespace murvel {

class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  // The system's default printer, or PDF output into pdfFile where none is installed; 600 dpi, upright.
  virtual QPrinter* makePrinter(const QString& pdfFile) = 0;
  virtual void destroy(QPrinter* printer) = 0;
  virtual bool toPdf(const QPrinter& printer) = 0;
  virtual QString outputFileName(const QPrinter& printer) = 0;
  virtual void setOutputFileName(QPrinter& printer, const QString& name) = 0;
  virtual QString printerName(const QPrinter& printer) = 0;
  // Turned upright; its printable page in printer pixels.
  virtual QSize uprightPage(QPrinter& printer) = 0;
  virtual bool failed(const QPrinter& printer) = 0;
  // The print dialog over parent; true when it was accepted.
  virtual bool choose(QPrinter& printer, QWidget* parent) = 0;
};

// The print support, loaded on first use; null when its library is missing or cannot be loaded.
PrintSupport* printSupport();

}  // namespace murvel

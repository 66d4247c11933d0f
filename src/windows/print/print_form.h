// The print composer: a modal window that lays out up to eight puzzle snapshots on one page and prints it.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "model/board.h"
#include "windows/print/print_output.h"
#include "windows/print/print_page.h"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace murvel {

class PaintBox;

class Tprintform : public QDialog {
  Q_OBJECT
 public:
  explicit Tprintform(QWidget* parent = nullptr);
  ~Tprintform() override;

  // Snapshot of the board onto the page, then the window modally; the page outlives the window.
  void openPrintWindow(const Board& board);
  // The opening steps without showing the window (used by openPrintWindow and by tests).
  void preparePrintWindow(const Board& board);
  // Its specified place when the screen holds it, else sized to the screen with the page scrolling.
  void placeOnScreen();
  // What follows the window's closing.
  void afterClose();

  void createBitmaps();
  void freeBitmaps();
  void redrawPage();
  void deleteSelected();

  // Handlers.
  void Label1Click();
  void clearBtnClick();
  void optionscheckboxClick();
  // Shows the print dialog, then printerSelected() whatever the answer.
  void selectBtnClick();
  // Takes over the printer that is current after the dialog; chosenInDialog: the dialog was accepted, so
  // a file it names is where the page goes.
  void printerSelected(bool chosenInDialog = false);
  void printBtnClick();
  void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
  void PaintBox1MouseMove(int x, int y);
  void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);

  // With PDF output instead of a printer: asked for the file at every "afdrukken" (an empty answer
  // prints nothing), and told where the page went. Unset, the page goes to the printer's own file.
  std::function<QString()> choosePdfPath;
  std::function<void(const QString& path)> pdfWritten;

  PrintState& state() { return m_state; }
  // The run's printer, made on first use; only while printSupport() is there.
  QPrinter& printer();
  PaintBox& paintBox() { return *m_paintBox; }
  const QImage& pageBitmap() const { return m_pageBitmap; }
  const QImage& viewBitmap() const { return m_viewBitmap; }
  const QImage& cellBitmap() const { return m_cellBitmap; }
  QString message() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PaintBox1Paint();
  void paintPage();
  // The keys' way to pick and move a puzzle.
  void selectByKey(std::uint8_t p);
  void moveByKey(int dx, int dy);
  void showMsg(const QString& text);
  void copyViewToBox();
  // The page as a PDF file at path (a name of any bytes); false when it was not written.
  bool printPdf(const QString& path);

  PrintState m_state;
  PrinterPtr m_printer;
  QImage m_pageBitmap;
  QImage m_viewBitmap;
  QImage m_cellBitmap;

  bool m_fileFromDialog = false;
  QWidget* m_page = nullptr;
  QScrollArea* m_scroll = nullptr;
  PaintBox* m_paintBox = nullptr;
  QLabel* m_label1 = nullptr;
  QLabel* m_staticText1 = nullptr;
  QLabel* m_staticText2 = nullptr;
  QLabel* m_staticText3 = nullptr;
  QLabel* m_msglabel = nullptr;
  QString m_message;  // the message line's Dutch
  QCheckBox* m_optionscheckbox = nullptr;
  QPushButton* m_selectBtn = nullptr;
  QPushButton* m_printBtn = nullptr;
  QPushButton* m_clearBtn = nullptr;
};

}  // namespace murvel

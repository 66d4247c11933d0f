// Printing from the composer window: the printer read-outs, the messages and one real PDF page.
#include <gtest/gtest.h>

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "test_print_helpers.h"
#include "windows/print/print_form.h"
#include "windows/print/print_output.h"

using namespace murvel;
using namespace murvel::printtest;

namespace {

// Each test gets its own folder and form, with the printer already set to write A4 at 600 dpi into
// page.pdf and one 9 x 9 board handed to the print window. Nothing is selected yet: a test that
// wants a page calls printerSelected first and printBtnClick after it. The folder is declared
// before the form and so outlives it.
struct PrintOutput : ::testing::Test {
  QTemporaryDir dir;
  Tprintform form;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QPrinter& printer = form.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(pdfPath());
    Board b = emptyBoard(9, 9);
    // One cell of each kind: a given 2, an entered 1, and an empty cell whose digit is 0 and whose
    // options are the bits of 0x0C.
    setCell(b, 1, csGiven, 2, 0, lnLeft | lnTop);
    setCell(b, 2, csEntered, 1, 0, lnTop);
    setCell(b, 3, csEmpty, 0, 0x0C, lnTop);
    form.preparePrintWindow(b);
  }
  QString pdfPath() const { return dir.filePath(QStringLiteral("page.pdf")); }
  // The name must be that of a QLabel inside the form, because findChild gives null for an unknown
  // one.
  QString text(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
};

// Page objects of a PDF file, not counting the page tree.
int pdfPages(const QString& path) {
  QFile file(path);
  // -1 keeps a file that cannot be opened apart from one without pages, which gives 0.
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QString pdf = QString::fromLatin1(file.readAll());
  // The lookahead turns down /Type /Pages, where an s follows the word.
  return int(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"))));
}

}  // namespace

TEST_F(PrintOutput, PrintingBeforeSelectingAsksForAPrinter) {
  form.printBtnClick();
  EXPECT_EQ(form.message(), QStringLiteral("selecteer printer"));
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PrintOutput, SelectingShowsTheFileAndThePortraitPageSize) {
  // Landscape is set on purpose: a width below the height afterwards, equal to the printer's own,
  // shows that selecting turned the printer itself upright.
  form.printer().setPageOrientation(QPageLayout::Landscape);
  form.printerSelected();
  EXPECT_EQ(text("StaticText1"), QStringLiteral("page.pdf"));
  EXPECT_EQ(form.state().pageWidth, form.printer().width());
  EXPECT_EQ(form.state().pageHeight, form.printer().height());
  EXPECT_LT(form.state().pageWidth, form.state().pageHeight) << "read upright, as it will be printed";
  EXPECT_EQ(text("StaticText2"), QString::number(form.state().pageWidth));
  EXPECT_EQ(text("StaticText3"), QString::number(form.state().pageHeight));
  EXPECT_EQ(form.message(), QString()) << "selecting empties the message line";
}

TEST_F(PrintOutput, TheCursorIsBusyWhileThePageIsPrintedAndNormalAfterwards) {
  form.printerSelected();
  // An arrow to start with, so the test also fails if pdfWritten is never called.
  Qt::CursorShape during = Qt::ArrowCursor;
  form.pdfWritten = [&](const QString&) {
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) during = cursor->shape();
  };
  form.printBtnClick();
  EXPECT_EQ(form.message(), QStringLiteral("verzonden"));
  EXPECT_EQ(during, Qt::WaitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrintOutput, APageGoesOutAsOnePdfPage) {
  form.printerSelected();
  form.state().printOptions = true;
  const PrintState before = form.state();
  form.printBtnClick();
  EXPECT_EQ(form.message(), QStringLiteral("verzonden"));
  EXPECT_EQ(pdfPages(pdfPath()), 1);
  // Scale 8 means a printable width from 4320 to 4859 pixels, 540 for each step; the full A4 width
  // of about 4960 would give 9.
  EXPECT_EQ(form.state().scale, 8);
  EXPECT_EQ(form.state().printCount, before.printCount);
  EXPECT_EQ(form.state().printRects, before.printRects);

  // The same page can be printed again.
  ASSERT_TRUE(QFile::remove(pdfPath()));
  form.printBtnClick();
  EXPECT_EQ(pdfPages(pdfPath()), 1);
}

TEST_F(PrintOutput, APageNarrowerThanTheBoxIsNotPrinted) {
  // 150 mm at 72 dpi is about 425 pixels, below the 540 that scale 1 needs. Both settings come
  // before printerSelected, which reads the page size.
  form.printer().setResolution(72);
  form.printer().setPageSize(QPageSize(QSizeF(150, 250), QPageSize::Millimeter));
  form.printerSelected();
  ASSERT_LT(form.state().pageWidth, 540);
  form.printBtnClick();
  EXPECT_EQ(form.message(), QStringLiteral("pagina te smal"));
  EXPECT_FALSE(QFile::exists(pdfPath()));
}

TEST_F(PrintOutput, AFailedJobSaysSoAndKeepsThePage) {
  form.printer().setOutputFileName(dir.filePath(QStringLiteral("missing/folder/page.pdf")));
  form.printerSelected();
  const PrintState before = form.state();
  form.printBtnClick();
  EXPECT_EQ(form.message(), QStringLiteral("printen mislukt"));
  EXPECT_EQ(form.state().printCount, before.printCount);
  EXPECT_EQ(form.state().printRects, before.printRects);
  // The screen page is redrawn at screen size as before.
  form.redrawPage();
  EXPECT_EQ(form.state().scale, 1);
  EXPECT_EQ(form.cellBitmap().size(), QSize(36, 36));
}

TEST(PrintPrinter, PdfStandsInWhereNoPrinterIsInstalled) {
  const auto printer = makePrinter();
  if (printer->outputFormat() != QPrinter::PdfFormat) GTEST_SKIP() << "a printer is installed";
  EXPECT_EQ(printer->outputFileName(), defaultPdfFileName());
  EXPECT_TRUE(defaultPdfFileName().endsWith(QStringLiteral("/murvelmate-print.pdf")));
  // The caption is the file name alone, without its folder.
  EXPECT_EQ(printerCaption(*printer), QStringLiteral("murvelmate-print.pdf"));
  EXPECT_EQ(printer->resolution(), 600);
}

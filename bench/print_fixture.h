// A print page of eight 15 x 15 puzzles with options, as "afdrukken" sends it to a PDF file.
#pragma once

#include <QPrinter>
#include <QString>
#include <memory>

#include "bench_boards.h"
#include "windows/print/print_output.h"
#include "windows/print/print_page.h"

namespace murvel::bench {

// Eight snapshots spread over the page; false when the corpus is missing.
inline bool eightFifteens(PrintState& st) {
  const std::vector<Board> boards = solvablePuzzles();
  if (boards.size() < 8) return false;
  st = PrintState{};
  st.printOptions = true;
  for (int p = 1; p <= 8; ++p) {
    addPuzzle(st, boards[std::size_t(p - 1)]);
    // Two columns of four, overlapping as a crowded page does.
    const int dx = (p % 2 == 0 ? 1 : -1) * 8;
    const int dy = ((p - 1) / 2 - 2) * 60;
    TPrintRect& r = st.printRects[std::size_t(p)];
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
  }
  return true;
}

// The run's printer forced to PDF output into path.
inline murvel::PrinterPtr pdfPrinter(const QString& path) {
  auto printer = makePrinter();
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  return printer;
}

// "afdrukken" after "selecteren": page size, scale, and the job.
inline bool printToPdf(PrintState& st, QPrinter& printer) {
  QImage cellBitmap;
  readPageSize(st, printer);
  computeScale(st);
  return printPage(st, cellBitmap, printer);
}

}  // namespace murvel::bench

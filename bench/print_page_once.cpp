// Prints the benchmark page of eight 15 x 15 puzzles with options once, into the PDF file named by the
// argument.
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include "print_fixture.h"

int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: print_page_once OUT.pdf\n");
    return 2;
  }
  murvel::PrintState st;
  if (!murvel::bench::eightFifteens(st)) {
    std::fprintf(stderr, "the hint corpus is missing\n");
    return 1;
  }
  const QString path = QString::fromLocal8Bit(argv[1]);
  auto printer = murvel::bench::pdfPrinter(path);
  if (!murvel::bench::printToPdf(st, *printer)) {
    std::fprintf(stderr, "printing failed\n");
    return 1;
  }
  std::printf("%lld bytes, scale %d\n", static_cast<long long>(QFileInfo(path).size()), int(st.scale));
  return 0;
}

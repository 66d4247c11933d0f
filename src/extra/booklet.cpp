// murvel-extra booklet: puzzle codes on standard input drawn as a booklet, the PDF on standard output.
#include "windows/print/booklet.h"

#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "extra/output.h"
#include "files/puzzle_booklet.h"
#include "files/puzzle_code.h"
#include "lang/lang.h"

namespace {

void quietBooklet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtFatalMsg) {
    std::fputs(qPrintable(text), stderr);
    std::abort();
  }
}

// A booklet of a thousand codes is well under a hundred kilobytes.
constexpr std::size_t kMaxInput = std::size_t(4) << 20;

bool readAll(std::string& bytes) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) return false;
    bytes.append(buffer, std::size_t(got));
    if (bytes.size() > kMaxInput) return false;
  }
}

}  // namespace

// Arguments: per page (1, 2, 4 or 6) and a4|letter. Input: the title line, the date line, then one code a
// line. Exit 3 when a code is no puzzle with one solution (its line number on stderr), 4 when the PDF
// could not be written.
int extra_booklet(int argc, char** argv) {
  if (argc != 3) return 64;
  murvel::BookletLayout layout;
  layout.perPage = std::atoi(argv[1]);
  layout.paper =
      std::strcmp(argv[2], "letter") == 0 ? murvel::BookletPaper::letter : murvel::BookletPaper::a4;
  std::string input;
  if (!readAll(input)) {
    std::fprintf(stderr, "murvel-extra: %s\n",
                 murvel::lang::fromEnglish("the puzzles did not come through").c_str());
    return 3;
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    lines.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 3) return 3;
  std::vector<murvel::BookletPuzzle> puzzles;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    murvel::Board b;
    murvel::BookletPuzzle p;
    std::string why;
    const murvel::CodeResult r = murvel::readPuzzleCode(lines[i], b);
    if (!r.ok || !murvel::bookletPuzzleOf(b, p, why)) {
      const std::string line =
          "puzzle " + std::to_string(i - 1) + ": " + murvel::lang::message(r.ok ? why : r.message);
      std::fprintf(stderr, "murvel-extra: %s\n", murvel::lang::fromEnglish(line).c_str());
      return 3;
    }
    puzzles.push_back(std::move(p));
  }

  // Qt orders the fonts of a PDF by hashes seeded at random in each process: a fixed seed keeps the
  // same booklet the same bytes.
  QHashSeed::setDeterministicGlobalSeed();
  qInstallMessageHandler(quietBooklet);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int appArgc = 1;
  static char name[] = "murvel";
  static char* appArgv[] = {name, nullptr};
  QGuiApplication app(appArgc, appArgv);
  layout.title = QString::fromStdString(lines[0]);
  layout.date = QString::fromStdString(lines[1]);

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!murvel::writeBooklet(puzzles, layout, buffer)) {
    return murvel::extra::notMade("the booklet could not be made");
  }
  return murvel::extra::handOver(buffer.data());
}

// murvel patterns: prints the built-in scan-pattern table.
#include <iostream>

#include "cli/cli.h"
#include "model/patterns.h"

namespace murvel::cli {

namespace {

// Loads the built-in table into a local PatternTable and prints it ordered by size, then by
// number. The table carries its own selection: the size is set before the patterns are counted or
// selected, and the shape and test cells read afterwards belong to the selected pattern. A table
// that fails to load ends the run before anything reaches standard output.
int runPatterns() {
  PatternTable t;
  if (!loadPatterns(t, builtinPatternWords())) {
    std::cerr << "murvel: the built-in pattern table is damaged\n";
    return exUnusable;
  }
  std::cout << "revision " << t.patternRevision << "\n";
  for (std::uint8_t size = 2; size <= 5; ++size) {
    setPatternSize(t, size);
    for (std::uint8_t nr = 1; nr <= patternsOfSize(t); ++nr) {
      selectPattern(t, nr);
      // The casts to int matter: a std::uint8_t sent to a stream prints as a character, not a
      // number.
      std::cout << "size " << int(size) << " pattern " << int(nr) << " shape";
      for (std::uint8_t k = 1; k <= size; ++k) {
        std::uint8_t dx = 0, dy = 0;
        getShapeCell(t, k, dx, dy);
        std::cout << " (" << int(dx) << "," << int(dy) << ")";
      }
      std::cout << " test";
      // The position in the test cells is kept in t, so it is rewound before nextTestCell walks
      // them.
      restartTestCells(t);
      std::int8_t dx = 0, dy = 0;
      while (nextTestCell(t, dx, dy)) std::cout << " (" << int(dx) << "," << int(dy) << ")";
      std::cout << "\n";
    }
  }
  return exSolved;
}

}  // namespace

void addPatternsCommand(CLI::App& app, int& exit) {
  CLI::App* cmd =
      app.add_subcommand("patterns",
                         "print the built-in scan-pattern table\n"
                         "Prints the built-in scan-pattern table: the revision, then one line per pattern,\n"
                         "  size N pattern K shape (dx,dy) ... test (dx,dy) ...");
  cmd->footer("Exit status: 0 printed, 3 the built-in table is damaged, 64 wrong usage.");
  cmd->callback([&exit] { exit = runPatterns(); });
}

}  // namespace murvel::cli

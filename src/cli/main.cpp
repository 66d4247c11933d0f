// murvel: the command-line companion that runs the program's rules and hints on puzzle files.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/game.h"
#include "model/hint_driver.h"
#include "model/hints.h"
#include "model/patterns.h"

namespace murvel {
namespace {

enum Exit : int { exSolved = 0, exStuck = 1, exContradiction = 2, exUnusable = 3, exUsage = 64 };

const char* const kModeNames[] = {"mdLines", "mdDigits", "mdSearch", "mdSolved"};
const char* const kKindNames[] = {"none",         "single-option",  "only-cell",
                                  "block-killer", "internal-block", "group-pattern"};

// A cell as the board labels name it: row letter, then column number ("E5").
std::string cellName(const Board& b, int c) {
  return std::string(1, char('A' + rowOf(b, c))) + std::to_string(columnOf(b, c) + 1);
}

std::string digitsOf(std::uint8_t set) {
  std::string s;
  for (int d = 1; d <= 5; ++d)
    if (set & (1 << d)) s += char('0' + d);
  return s;
}

// The board as a table: one block for digits, one for groups, one for options.
void printBoard(std::ostream& out, const Board& b, std::uint8_t mode) {
  out << "size " << int(b.hCount) << " x " << int(b.vCount) << ", mode "
      << (mode <= mdSolved ? kModeNames[mode] : "?") << "\n";
  auto header = [&] {
    out << "   ";
    for (int x = 1; x <= b.hCount; ++x) out << (x < 10 ? "     " : "    ") << x;
    out << "\n";
  };
  auto block = [&](const char* title, auto field) {
    out << title << "\n";
    header();
    for (int y = 0; y < b.vCount; ++y) {
      out << "  " << char('A' + y);
      for (int x = 0; x < b.hCount; ++x) {
        std::string s = field(b.cells[std::size_t(x + y * b.hCount + 1)]);
        out << std::string(s.size() < 6 ? 6 - s.size() : 1, ' ') << s;
      }
      out << "\n";
    }
  };
  block("digits (given 3, entered 3*, empty .):", [](const TCell& c) {
    if (c.digit == 0) return std::string(".");
    return std::to_string(c.digit) + (c.status == csEntered ? "*" : "");
  });
  block("groups:", [](const TCell& c) { return std::to_string(c.group); });
  block("options (of empty cells):", [](const TCell& c) {
    if (c.digit != 0) return std::string("-");
    std::string s = digitsOf(c.options);
    return s.empty() ? std::string("{}") : s;
  });
}

// The game without a screen: only the "opties" box matters, and the messages are read back from the game.
class CliView : public GameView {
 public:
  explicit CliView(bool options) : m_options(options) {}
  bool optionsShown() const override { return m_options; }

 private:
  bool m_options;
};

// Where a contradiction rings: a cell as the labels name it, or a group.
std::string ringName(const Board& b, std::uint16_t code) {
  const ErrorReport report = describeErrors(code);
  return report.ringCell != 0 ? cellName(b, report.ringCell) : "group " + std::to_string(report.ringGroup);
}

// One line per hint: number, kind, the cells it names, then the message as the window shows it.
void printHint(std::ostream& out, const Board& b, const HintState& s, int number,
               const std::string& message) {
  out << "hint " << number << " " << kKindNames[s.hintKind < 6 ? s.hintKind : 0];
  auto marks = [&](const HintList& list) {
    for (int k = 1; k <= kHintListSize; ++k) {
      const THintMark& m = list[std::size_t(k)];
      if (m.cell == 0) continue;
      out << " " << cellName(b, m.cell);
      if (m.green) out << "+" << digitsOf(m.green);
      if (m.red) out << "-" << digitsOf(m.red);
    }
  };
  switch (s.hintKind) {
    case hkSingleOption:
      out << " " << cellName(b, s.singleHint.cell) << "=" << int(s.singleHint.digit);
      break;
    case hkOnlyCell:
      out << " " << cellName(b, s.onlyCellHint.cell) << "=" << int(s.onlyCellHint.digit);
      break;
    case hkBlockKiller:
      marks(s.killerMarks);
      break;
    case hkInternalBlock:
      marks(s.internalMarks);
      break;
    case hkGroupPattern:
      marks(s.patternMarks);
      break;
    default:
      break;
  }
  out << " | " << message << "\n";
}

int usage(const char* command) {
  const std::string c = command ? command : "";
  if (c == "patterns") {
    std::cout << "usage: murvel patterns\n"
                 "Prints the built-in scan-pattern table: the revision, then one line per pattern,\n"
                 "  size N pattern K shape (dx,dy) ... test (dx,dy) ...\n";
  } else if (c == "hints") {
    std::cout
        << "usage: murvel hints [--no-options] [-o OUT] FILE\n"
           "Opens FILE as the program's open does, enters solving (consistency check first) and asks\n"
           "for hints until the board is full, no hint is found or a contradiction shows.\n"
           "Each hint prints as: hint N KIND CELLS | MESSAGE, where a cell is written as row letter and\n"
           "column number, E5=3 a digit to enter, +12 digits that make the deduction and -3 digits removed.\n"
           "  --no-options  leave the option display off, so only the two simplest kinds are tried\n"
           "  -o OUT        write the final state to OUT as a puzzle file\n"
           "Exit status: 0 solved, 1 stuck, 2 contradiction, 3 the file cannot be used.\n";
  } else if (c == "show") {
    std::cout << "usage: murvel show FILE\n"
                 "Prints size, mode and the board: digits with their status, group numbers and options.\n";
  } else {
    std::cout << "usage: murvel COMMAND [ARGS]\n"
                 "  patterns                          print the built-in scan-pattern table\n"
                 "  hints [--no-options] [-o OUT] FILE  solve a puzzle file with hints\n"
                 "  show FILE                         print a puzzle file\n"
                 "murvel COMMAND --help explains one command.\n";
  }
  return exSolved;
}

int commandPatterns() {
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
      std::cout << "size " << int(size) << " pattern " << int(nr) << " shape";
      for (std::uint8_t k = 1; k <= size; ++k) {
        std::uint8_t dx = 0, dy = 0;
        getShapeCell(t, k, dx, dy);
        std::cout << " (" << int(dx) << "," << int(dy) << ")";
      }
      std::cout << " test";
      restartTestCells(t);
      std::int8_t dx = 0, dy = 0;
      while (nextTestCell(t, dx, dy)) std::cout << " (" << int(dx) << "," << int(dy) << ")";
      std::cout << "\n";
    }
  }
  return exSolved;
}

// Opens a file as the open button does: the kind from its name, nothing half loaded.
bool openFile(const std::string& path, Board& b, std::uint8_t& mode) {
  const std::uint8_t result = openPuzzlePath(path, b, mode);
  if (result == opLoaded) return true;
  std::cerr << "murvel: " << path << ": " << openMessage(result) << "\n";
  return false;
}

int commandShow(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    usage("show");
    return exUsage;
  }
  Board b;
  std::uint8_t mode = 0;
  if (!openFile(args[0], b, mode)) return exUnusable;
  printBoard(std::cout, b, mode);
  return exSolved;
}

int commandHints(const std::vector<std::string>& args) {
  bool options = true;
  std::string out;
  std::string file;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-options") {
      options = false;
    } else if (args[i] == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else if (file.empty() && !args[i].empty() && args[i][0] != '-') {
      file = args[i];
    } else {
      usage("hints");
      return exUsage;
    }
  }
  if (file.empty()) {
    usage("hints");
    return exUsage;
  }

  Board opened;
  std::uint8_t mode = 0;
  if (!openFile(file, opened, mode)) return exUnusable;
  if (mode == mdLines) {
    std::cerr << "murvel: " << file << ": the groups of this puzzle are not formed yet\n";
    return exUnusable;
  }
  CliView view(options);
  Game game(view);
  loadPatterns(game.patterns(), builtinPatternWords());
  game.loadPuzzle(opened, Mode(mode));
  const Board& b = game.board();
  const HintState& state = game.hints();

  int exit = exStuck;
  auto contradiction = [&] {
    const std::uint16_t code = checkConsistency(b);
    if (code == 0) return false;
    std::cout << "contradiction at " << ringName(b, code) << " | " << game.message() << "\n";
    exit = exContradiction;
    return true;
  };
  // Entering solving checks the board first, as the play button does.
  if (game.mode() == mdDigits) game.modeCommand(cmPlay);
  if (game.mode() == mdDigits) {
    contradiction();
  } else {
    int found = 0;
    while (game.mode() == mdSearch) {
      game.requestHint();
      // A request stops at a contradiction, which the board still holds afterwards.
      if (contradiction()) break;
      if (state.hintKind == hkNone) {
        if (game.mode() != mdSolved) std::cout << game.message() << "\n";
        break;
      }
      printHint(std::cout, b, state, ++found, game.message());
    }
    if (game.mode() == mdSolved) {
      std::cout << game.message() << "\n";
      exit = exSolved;
    }
  }
  printBoard(std::cout, b, game.mode());
  if (!out.empty()) {
    const std::uint8_t saved = savePuzzleTo(out, b, game.mode());
    if (saved != svSaved) {
      std::cerr << "murvel: " << out << ": " << saveMessage(saved) << "\n";
      return exUnusable;
    }
  }
  return exit;
}

}  // namespace
}  // namespace murvel

int main(int argc, char** argv) {
  using namespace murvel;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    usage(nullptr);
    return exUsage;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  for (const std::string& a : args)
    if (a == "--help" || a == "-h") return usage(command.c_str());
  if (command == "--help" || command == "-h" || command == "help")
    return usage(args.empty() ? nullptr : args[0].c_str());
  if (command == "patterns") return args.empty() ? commandPatterns() : (usage("patterns"), int(exUsage));
  if (command == "show") return commandShow(args);
  if (command == "hints") return commandHints(args);
  std::cerr << "murvel: unknown command '" << command << "'\n";
  usage(nullptr);
  return exUsage;
}

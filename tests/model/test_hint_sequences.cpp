// Whole hint sequences over a corpus of puzzles, compared with the sequences the engine gave when they were
// recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "model/hint_driver.h"
#include "model/patterns.h"

namespace murvel {
namespace {

// The folder holds both the puzzles and their recording, sequences.txt, so corpus() selects by
// extension.
const std::filesystem::path kHintData = std::filesystem::path(MURVEL_TEST_DATA) / "hints";

// A host that writes down everything the driver asks of it, in order, and carries out digits as the
// window's model side does.
class RecordingView : public HintView {
 public:
  // Keeps a reference to the very board lampBtnClick works on, so a digit placed by enterDigit is
  // there for the next search.
  RecordingView(Board& b, bool options) : m_board(b), m_options(options) {}
  Mode mode() const override { return m_mode; }
  bool optionsShown() const override { return m_options; }
  void showMsg(const std::string& text) override { m_out << " msg[" << text << "]"; }
  void selectCell(std::uint8_t c) override { m_out << " sel " << int(c); }
  void paintCell(std::uint8_t c, bool highlight) override {
    m_out << " paint " << int(c) << (highlight ? "h" : "");
  }
  void drawHintMarks(const HintList& list) override {
    m_out << " marks";
    // Writes unused entries too, and the green and red sets as plain numbers, so a change to the
    // list size or to the set layout alters the recorded text.
    for (int e = 1; e <= kHintListSize; ++e) {
      const THintMark& m = list[e];
      m_out << ' ' << int(m.cell) << ':' << int(m.green) << '/' << int(m.red);
    }
  }
  // Returns true for a consistent board, which adds nothing to the transcript; a contradiction
  // leaves its code there.
  bool reportErrors() override {
    const std::uint16_t code = checkConsistency(m_board);
    if (code != 0) m_out << " error " << code;
    return code == 0;
  }
  // A full board switches to mdSolved, which ends the loop in hintTranscript.
  void enterDigit(std::uint8_t c, std::uint8_t d) override {
    m_out << " enter " << int(c) << '=' << int(d);
    placeDigit(m_board, c, d, csEntered);
    if (isComplete(m_board)) m_mode = mdSolved;
  }
  void setMode(Mode m) override {
    m_out << " mode " << int(m);
    m_mode = m;
  }
  std::string take() {
    std::string s = m_out.str();
    m_out.str({});
    return s;
  }

 private:
  Board& m_board;
  bool m_options;
  Mode m_mode = mdSearch;
  std::ostringstream m_out;
};

// Requests until the board is solved or a request finds nothing, one line per request.
std::string hintTranscript(Board b, bool options) {
  // Table, state and view are new for each transcript, so no count or pending hint carries over to
  // the next puzzle.
  PatternTable table;
  loadPatterns(table, builtinPatternWords());
  HintState state;
  RecordingView view(b, options);
  std::ostringstream out;
  for (int request = 1; request <= 400; ++request) {
    lampBtnClick(b, table, state, view);
    out << request << ':' << view.take() << " count " << int(state.hintCount) << '\n';
    // Tested after the line is written, so the request that solves the board or finds nothing is
    // recorded as well.
    if (view.mode() != mdSearch || state.hintKind == hkNone) break;
  }
  return out.str();
}

std::vector<std::filesystem::path> corpus() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kHintData))
    if (entry.path().extension() == ".murv") files.push_back(entry.path());
  // directory_iterator promises no order; unsorted, the transcript could differ between machines.
  std::sort(files.begin(), files.end());
  return files;
}

std::string corpusTranscript() {
  std::ostringstream all;
  for (const auto& path : corpus()) {
    Board b;
    std::uint8_t mode = 0;
    // A file that does not open leaves a line in the text and shows up as a difference, while the
    // other puzzles still run.
    if (openPuzzleFileAsCurrent(path, b, mode) != opLoaded) {
      all << "== " << path.filename().string() << " does not open\n";
      continue;
    }
    // hintTranscript takes its board by value, so both runs start from the same position.
    for (const bool options : {true, false}) {
      all << "== " << path.filename().string() << (options ? " opties" : " zonder opties") << '\n';
      all << hintTranscript(b, options);
    }
  }
  return all.str();
}

TEST(HintSequences, CorpusGivesTheRecordedHintsInTheRecordedOrder) {
  const std::filesystem::path golden = kHintData / "sequences.txt";
  const std::string now = corpusTranscript();
  ASSERT_GE(corpus().size(), 8u);
  // With the variable set, the run writes a new recording instead of comparing. The size check
  // above comes first, so too small a corpus cannot replace the old one.
  if (std::getenv("MURVEL_RECORD_HINTS") != nullptr) {
    std::ofstream(golden, std::ios::binary) << now;
    GTEST_SKIP() << "recorded " << golden;
  }
  std::ifstream in(golden, std::ios::binary);
  ASSERT_TRUE(in) << "no recorded sequences at " << golden;
  std::stringstream recorded;
  recorded << in.rdbuf();
  // Line by line, so a difference names the puzzle and the request.
  std::istringstream a(recorded.str()), b(now);
  std::string expected, actual, puzzle;
  int line = 0;
  while (true) {
    // Both streams are read before either result is tested, which keeps them on the same line.
    const bool moreA = bool(std::getline(a, expected));
    const bool moreB = bool(std::getline(b, actual));
    ++line;
    if (!moreA && !moreB) break;
    if (moreA && expected.rfind("==", 0) == 0) puzzle = expected;
    ASSERT_EQ(moreA, moreB) << "the sequences differ in length at line " << line;
    ASSERT_EQ(expected, actual) << puzzle << ", line " << line;
  }
}

}  // namespace
}  // namespace murvel

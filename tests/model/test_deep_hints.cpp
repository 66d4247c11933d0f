// The hint kinds beyond the five: their finders on small boards, their explanations, and whole puzzles
// solved to the end with every hint checked against the exact solver.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "files/puzzle_file.h"
#include "hint_fixtures.h"
#include "model/deep_hints.h"
#include "model/explain.h"
#include "model/game.h"
#include "model/generator.h"
#include "model/grade.h"
#include "model/hint_driver.h"
#include "model/solver.h"

namespace murvel {
namespace {

using test::marksText;
using test::setCells;

// Four 2 x 2 groups: every digit 1..4 once in each block.
Board blocks() {
  // Cells are numbered row by row from 1, so the groups are cells 1 2 5 6, 3 4 7 8, 9 10 13 14 and
  // 11 12 15 16. Mark texts use these numbers, while explanations use a row letter and a column
  // number: cell 6 is B2.
  return test::formedBoard({"aabb", "aabb", "ccdd", "ccdd"});
}

struct SetCase {
  const char* name;
  // One string per board row and one word per cell, the word being the digits that cell still
  // allows.
  std::vector<std::string> cells;
  bool fires;
  // Wanted list as cell:green/red, with a dash for no digits and a dot for an unused entry; it is
  // compared only when the finder should fire.
  const char* marks;
};

TEST(TouchingSet, FindsTheSetAndTheCellThatSeesItsHolders) {
  const std::string row = "12345 12345 12345 12345 12345";
  const std::vector<SetCase> cases = {
      // A1 and B2 touch across two rows and allow only 1 and 2; A2 sees both.
      {"pair across groups",
       {"12 12345 12345 12345 12345", "12345 12 12345 12345 12345", row, row, row},
       true,
       "1:12/- 7:12/- 2:-/12 . . ."},
      {"three digits in two cells",
       {"12 12345 12345 12345 12345", "12345 13 12345 12345 12345", row, row, row},
       false,
       ""},
      {"pair that does not see each other",
       {"12 12345 12345 12345 12345", row, "12345 12345 12 12345 12345", row, row},
       false,
       ""},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Board b = test::formedBoard({"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee"});
    setCells(b, c.cells);
    HintList list{};
    EXPECT_EQ(findTouchingSet(b, list), c.fires) << marksText(list);
    if (c.fires) {
      EXPECT_EQ(marksText(list), c.marks);
    }
  }
  // In 2 x 2 groups any square of four cells holds four different digits: a digit only two of them allow
  // is theirs, so a cell touching both loses it.
  Board b = blocks();
  setCells(b, {"1234 12 13 1234", "1234 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234"});
  HintList list{};
  ASSERT_TRUE(findTouchingSet(b, list));
  EXPECT_EQ(marksText(list), "2:-/- 3:-/- 6:4/- 7:4/- 10:-/4 .");
}

TEST(Trial, FindsTheShortestContradictionAndNamesIt) {
  Board b = blocks();
  // With 1 in cell 1, cell 2 keeps just 2 and cell 5 drops from {1, 2} to {2}; placing 2 in cell 2
  // then empties cell 5. That gives one assumption, one consequence and the cell that fails.
  setCells(b, {"12 12 1234 1234", "12 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234"});
  TrialResult trial;
  HintList list{};
  ASSERT_TRUE(findTrial(b, trial, list));
  EXPECT_EQ(trial.cell, 1);
  EXPECT_EQ(trial.digit, 1);
  // The assumption counts as a link of the chain, so a single consequence makes the size 2. The
  // check is fatal because the next lines index the second link.
  ASSERT_EQ(trial.chain.size(), 2u);
  EXPECT_EQ(trial.chain[1].cell, 2);
  EXPECT_EQ(trial.chain[1].reason, trOnlyOption);
  EXPECT_EQ(trial.failCell, 5);
  EXPECT_EQ(marksText(list), "1:-/1 . . . . .");

  // The text is built from the board and this state alone, so the test fills in a state by hand
  // and needs no game.
  HintState s;
  s.hintKind = hkTrial;
  s.trial = trial;
  EXPECT_EQ(explainHint(b, s),
            "Stel dat A1 1 is. Dan volgt: A2 = 2 (enige optie). Dan heeft B1 geen enkele optie meer. Dat kan "
            "niet, dus A1 is geen 1.");
}

TEST(Trial, FindsNothingWhereNoAssumptionFails) {
  Board b = blocks();
  // With all options open no assumption forces anything: 1 in cell 6 takes 1 from its neighbours,
  // but they keep three options, and 1 can still go in cells 4 or 8 and in 13 or 14. A failed
  // search has to leave cell 0 and an empty list.
  setCells(b, {"1234 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234"});
  TrialResult trial;
  HintList list{};
  EXPECT_FALSE(findTrial(b, trial, list));
  EXPECT_EQ(trial.cell, 0);
  EXPECT_EQ(marksText(list), ". . . . . .");
}

TEST(Explanation, NamesCellsGroupAndDigitsForTheBasicKinds) {
  Board b = blocks();
  // B2 is left with 4: 1 and 2 in its block, 3 in a touching cell of the next block.
  setCells(b, {"g1 g2 1234 1234", "34 4 g3 1234", "1234 1234 1234 1234", "1234 1234 1234 1234"});
  HintState s;
  s.hintKind = hkSingleOption;
  s.singleHint = {6, 4};
  EXPECT_EQ(explainHint(b, s),
            "B2 kan alleen nog 4 zijn: 1 staat in buurcel A1, 2 staat in buurcel A2 en 3 "
            "staat in buurcel B3.");
  s.hintKind = hkOnlyCell;
  s.onlyCellHint = {5, 3};
  EXPECT_EQ(explainHint(b, s), "In groep A1-A2-B1-B2 kan 3 alleen nog in B1: B2 raakt de 3 in B3.");
  s.hintKind = hkNone;
  EXPECT_EQ(explainHint(b, s), "");
}

// The play layer with options shown, deep hints as asked.
class ShownView : public GameView {
 public:
  bool optionsShown() const override { return true; }
};

PatternTable builtinPatterns() {
  PatternTable t;
  loadPatterns(t, builtinPatternWords());
  return t;
}

// A 9 x 9 puzzle with one solution on which the five kinds stop.
Board stalledPuzzle() {
  Board b;
  std::uint8_t mode = 0;
  EXPECT_EQ(
      openPuzzleFileAsCurrent(std::filesystem::path(MURVEL_TEST_DATA) / "deep" / "trial_9x9.murv", b, mode),
      opLoaded);
  return b;
}

// Presses the lamp until solved or nothing is found, checking every pending hint against the solution:
// a digit entered is the solution's, an option removed is never the solution's.
struct LampRun {
  bool solved = false;
  // Indexed by hint kind, hence one entry more than there are kinds; it counts presses that ended
  // with such a hint.
  std::array<int, kHintKinds + 1> kinds{};
  std::string last;
  Board board;
};

// The exact solver's solution is the reference. After a press the hint now held is compared with
// it, before the next press can carry that hint out, so a wrong hint is reported at its source and
// not as a spoiled board much later.
LampRun runChecked(const Board& start, const Solution& solution, bool deep) {
  ShownView view;
  Game game(view);
  game.patterns() = builtinPatterns();
  game.setDeepHints(deep);
  Board b = start;
  initOptions(b);
  game.loadPuzzle(b, mdSearch);
  LampRun run;
  // The limit ends the run if hints keep coming without progress; solved then stays false and the
  // caller reports it.
  for (int press = 0; press < 4000 && game.mode() == mdSearch; ++press) {
    game.requestHint();
    const HintState& s = game.hints();
    if (s.hintKind == hkNone) break;
    ++run.kinds[s.hintKind];
    EXPECT_FALSE(game.hintExplanation().empty()) << "kind " << int(s.hintKind);
    // Stays null for the two kinds that enter a digit; the others remove options and are checked
    // through their list below.
    const HintList* list = nullptr;
    switch (s.hintKind) {
      case hkSingleOption:
        EXPECT_EQ(s.singleHint.digit, solution[s.singleHint.cell]);
        break;
      case hkOnlyCell:
        EXPECT_EQ(s.onlyCellHint.digit, solution[s.onlyCellHint.cell]);
        break;
      case hkBlockKiller:
        list = &s.killerMarks;
        break;
      case hkInternalBlock:
        list = &s.internalMarks;
        break;
      case hkGroupPattern:
        list = &s.patternMarks;
        break;
      // Whatever is not one of the five keeps its marks in deepMarks.
      default:
        list = &s.deepMarks;
        break;
    }
    if (list != nullptr) {
      bool removes = false;
      for (int e = 1; e <= kHintListSize; ++e) {
        const THintMark& m = (*list)[std::size_t(e)];
        // Entries count from 1 and cell 0 means unused. Such an entry is skipped and does not end
        // the loop.
        if (m.cell == 0) continue;
        EXPECT_EQ(m.red & digitBit(solution[m.cell]), 0)
            << "kind " << int(s.hintKind) << " removes the solution's digit from cell " << int(m.cell) << ": "
            << game.hintExplanation();
        // Red must hit an option the cell still has: red {3} on a cell with {1, 2} would change
        // nothing, and the same hint could return without end. One effective mark in the list is
        // enough.
        removes = removes || (m.red & game.board().cells[m.cell].options) != 0;
      }
      EXPECT_TRUE(removes) << "kind " << int(s.hintKind) << " removes nothing";
    }
  }
  run.solved = isComplete(game.board());
  run.last = game.message();
  // The game is local to this function, so the final board is copied out for the caller.
  run.board = game.board();
  return run;
}

// A fatal check here leaves this helper at the first wrong cell, but not the test that called it.
void expectSolution(const Board& b, const Solution& solution) {
  for (int c = 1; c <= b.cellCount(); ++c) ASSERT_EQ(b.cells[c].digit, solution[c]) << "cell " << c;
}

// Every puzzle with exactly one solution that the project ships or tests with.
std::vector<std::filesystem::path> uniquePuzzleFiles() {
  // These are candidates; the calling test loads and solves them to drop those without exactly one
  // solution. A missing folder makes the iterator throw.
  const std::filesystem::path data(MURVEL_TEST_DATA);
  std::vector<std::filesystem::path> files;
  for (const auto& folder :
       {data / "hints", data / "deep", data / "corpus", data.parent_path().parent_path() / "examples"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  }
  files.push_back(data / "solvable_6x6.murv");
  // Directory order is unspecified, so sorting gives the same order on every run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(DeepHints, SolveEveryUniquePuzzleOfTheProjectToTheSolversSolution) {
  int unique = 0;
  std::array<int, kHintKinds + 1> needed{};
  for (const auto& path : uniquePuzzleFiles()) {
    Board b;
    std::uint8_t mode = 0;
    // Files that do not load and boards still in the drawing stage are passed over, which is why a
    // minimum count is demanded at the end: otherwise skipping everything would pass.
    if (openPuzzleFileAsCurrent(path, b, mode) != opLoaded || mode == mdLines) continue;
    const SolveResult r = solve(b);
    if (r.verdict != Verdict::one) continue;
    ++unique;
    SCOPED_TRACE(path.filename().string());
    // The puzzle as handed out: its givens alone.
    b.levelCount = 0;
    for (int c = 1; c <= b.cellCount(); ++c) {
      // Group and lines are carried over because the groups are not formed again before play.
      if (b.cells[c].status != csGiven) b.cells[c] = {csEmpty, 0, 0, b.cells[c].group, b.cells[c].lines, 0};
    }
    initOptions(b);
    const LampRun run = runChecked(b, r.first, true);
    ASSERT_TRUE(run.solved) << run.last;
    expectSolution(run.board, r.first);
    // Adds one per puzzle that used the kind, however many times it did.
    for (int k = 1; k <= kHintKinds; ++k) needed[std::size_t(k)] += run.kinds[std::size_t(k)] > 0 ? 1 : 0;
  }
  EXPECT_GE(unique, 50);
  std::string summary;
  for (int k = 1; k <= kHintKinds; ++k) summary += " " + std::to_string(needed[std::size_t(k)]);
  RecordProperty("puzzles_per_kind", summary);
  std::cout << "unique puzzles " << unique << ", puzzles needing each kind:" << summary << "\n";
}

TEST(DeepHints, EveryHintOnGeneratedPuzzlesAgreesWithTheSolver) {
  // Columns, rows and seed. Unequal sides such as 7 by 9 and 12 by 10 would expose a mix-up of
  // columns and rows.
  for (const auto& [columns, rows, seed] : std::vector<std::array<int, 3>>{
           {6, 6, 11}, {7, 9, 12}, {8, 8, 13}, {9, 9, 14}, {10, 10, 15}, {12, 10, 16}}) {
    SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " seed " + std::to_string(seed));
    const GenerateResult g = generate(columns, rows, kAnyLevel, std::uint64_t(seed));
    ASSERT_TRUE(g.ok);
    const SolveResult r = solve(g.board);
    ASSERT_EQ(r.verdict, Verdict::one);
    const LampRun run = runChecked(g.board, r.first, true);
    ASSERT_TRUE(run.solved) << run.last;
    expectSolution(run.board, r.first);
  }
}

TEST(DeepHints, OffTheLampStopsWhereTheFiveStop) {
  const Board b = stalledPuzzle();
  const SolveResult r = solve(b);
  ASSERT_EQ(r.verdict, Verdict::one);
  const LampRun basic = runChecked(b, r.first, false);
  EXPECT_FALSE(basic.solved);
  EXPECT_EQ(basic.last, "geen hints gevonden");
  // With deep hints off neither deep kind may appear, even though the puzzle cannot be finished
  // without them.
  EXPECT_EQ(basic.kinds[hkTouchingSet] + basic.kinds[hkTrial], 0);
  const LampRun deep = runChecked(b, r.first, true);
  EXPECT_TRUE(deep.solved);
  EXPECT_GT(deep.kinds[hkTouchingSet] + deep.kinds[hkTrial], 0);
}

TEST(DeepHints, SaySoWhenNothingIsLeftOnAPuzzleWithSeveralSolutions) {
  // Without any digit given, renaming the digits of one solution gives another, so no hint can be
  // forced.
  Board b = blocks();
  initOptions(b);
  ShownView view;
  Game game(view);
  game.loadPuzzle(b, mdSearch);
  game.requestHint();
  EXPECT_EQ(game.hints().hintKind, hkNone);
  EXPECT_EQ(game.message(), "geen hints gevonden: deze puzzel heeft meer dan één oplossing");
  // The reason in the message belongs to the deep search; switched off, the line is the bare one.
  game.setDeepHints(false);
  game.requestHint();
  EXPECT_EQ(game.message(), "geen hints gevonden");
}

TEST(DeepHints, PendingDeepHintIsCountedCarriedOutAndDropped) {
  ShownView view;
  Game game(view);
  game.patterns() = builtinPatterns();
  game.loadPuzzle(stalledPuzzle(), mdDigits);
  game.modeCommand(cmPlay);
  int count = 0;
  for (int press = 0; press < 1000 && game.hints().hintKind < hkTouchingSet; ++press) {
    game.requestHint();
    ASSERT_NE(game.hints().hintKind, hkNone) << game.message();
    count = game.hints().hintCount;
  }
  const HintState pending = game.hints();
  ASSERT_GE(pending.hintKind, hkTouchingSet);
  // The line names the cell and the digit, as the first kinds do, and the lamp as it is labelled.
  const std::string line = game.message();
  const bool touching = line.rfind("buur opties: ", 0) == 0, trial = line.rfind("proberen: ", 0) == 0;
  EXPECT_TRUE(touching || trial) << line;
  const int cell = pending.hintKind == hkTrial ? pending.trial.cell : [&] {
    for (int e = 1; e <= kHintListSize; ++e)
      if (pending.deepMarks[e].red != 0) return int(pending.deepMarks[e].cell);
    return 0;
  }();
  EXPECT_NE(line.find(cellLabel(game.board(), cell) + " kan geen "), std::string::npos) << line;
  EXPECT_NE(line.find("...klik de lamp of <enter> om rode opties te verwijderen"), std::string::npos) << line;
  EXPECT_EQ(line.find("HINT"), std::string::npos) << line;
  EXPECT_FALSE(game.hintExplanation().empty());

  // Dropped, the same hint comes back and counts again; the next press carries it out.
  game.dropHint();
  EXPECT_EQ(game.hintExplanation(), "");
  game.requestHint();
  EXPECT_EQ(game.hints().hintKind, pending.hintKind);
  EXPECT_EQ(marksText(game.hints().deepMarks), marksText(pending.deepMarks));
  EXPECT_EQ(game.hints().hintCount, count + 1);
  game.requestHint();
  for (int e = 1; e <= kHintListSize; ++e) {
    const THintMark& m = pending.deepMarks[std::size_t(e)];
    if (m.cell == 0) continue;
    EXPECT_EQ(game.board().cells[m.cell].options & m.red, 0) << "cell " << int(m.cell);
  }
}

// The level must agree with the tally: a puzzle graded as needing trial has used at least one
// trial hint.
TEST(DeepHints, GradeNamesTheDeeperLevels) {
  EXPECT_EQ(levelName(glVeryHard), "zeer moeilijk");
  EXPECT_EQ(levelName(glTrial), "proberen");
  const Grade g = gradePuzzle(stalledPuzzle());
  EXPECT_EQ(g.level, glTrial);
  EXPECT_GT(g.kinds[hkTrial], 0);
}

// A cell that loses two options can be neither: "1 of 4", never "1 en 4" (both at once).
TEST(Explanation, ACellThatLosesTwoOptionsIsNeitherOfThem) {
  Board b = blocks();
  setCells(b, {"1234 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234", "1234 1234 1234 1234"});
  const auto both = std::uint8_t(digitBit(1) | digitBit(4));
  HintState s;
  s.hintKind = hkBlockKiller;
  s.killerMarks[1] = {3, 0, both};
  s.killerMarks[2] = {1, both};
  s.killerMarks[3] = {5, both};
  const std::string text = explainHint(b, s);
  EXPECT_NE(text.find("kan geen 1 of 4 zijn."), std::string::npos) << text;
  EXPECT_EQ(text.find("1 en 4 zijn"), std::string::npos) << text;
}

}  // namespace
}  // namespace murvel

namespace murvel {
namespace {

// Undo of a carried-out hint brings back the state before the press: the hint pending, its line inviting
// the press that carries it out; that press fills it in rather than announcing it again.
TEST(HintUndo, TheLineAfterUndoingACarriedOutHintIsWhatTheNextPressDoes) {
  ShownView view;
  Game game(view);
  game.patterns() = builtinPatterns();
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzleFileAsCurrent(std::filesystem::path(MURVEL_TEST_DATA) / "solvable_6x6.murv", b, mode),
            opLoaded);
  game.loadPuzzle(b, Mode(mode));
  game.modeCommand(cmPlay);
  ASSERT_EQ(game.mode(), mdSearch);
  game.requestHint();
  const HintState first = game.hints();
  ASSERT_NE(first.hintKind, hkNone);
  const std::string announced = game.message();
  const int filled = [&] {
    int n = 0;
    for (int c = 1; c <= game.board().cellCount(); ++c) n += game.board().cells[c].digit != 0;
    return n;
  }();
  game.requestHint();  // carries it out, announces the next
  ASSERT_TRUE(game.undo());
  EXPECT_EQ(game.hints().hintKind, first.hintKind);
  EXPECT_EQ(game.message(), announced);
  game.requestHint();
  int now = 0;
  for (int c = 1; c <= game.board().cellCount(); ++c) now += game.board().cells[c].digit != 0;
  EXPECT_EQ(now, filled + 1) << "the press fills the hint in";
  EXPECT_NE(game.message(), announced);
}

}  // namespace
}  // namespace murvel

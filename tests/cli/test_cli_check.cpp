// murvel check and murvel minimize, run as a program on puzzle files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "cli_runner.h"
#include "files/puzzle_file.h"
#include "model/solver.h"

namespace fs = std::filesystem;
using namespace murvel;
using murvel::test::Outcome;
using murvel::test::runMurvel;

namespace {

// Runs the check and minimize commands as a program and judges them by exit status and printed
// text. The fixture gives each test a fresh folder, and its helpers write altered copies of one
// sample puzzle there by handing variant a function that edits the board and mode. The path that
// comes back goes into the command line, so the program reads the altered puzzle from disk. What
// minimize writes goes through check again, so the second command confirms the first.
const std::string kPuzzle = std::string(MURVEL_TEST_DATA) + "/solvable_6x6.murv";

struct CliCheck : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_check_"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string variant(const char* name, const std::function<void(Board&, std::uint8_t&)>& f) {
    return murvel::test::puzzleVariant(dir, kPuzzle, name, f);
  }
  // Every cell given from the solution: any one given can go.
  std::string full() {
    return variant("full.murv", [](Board& b, std::uint8_t& mode) {
      const SolveResult r = solve(b);
      // A fatal assertion returns from the lambda alone, so a failure here marks the test as
      // failed but does not stop the caller.
      ASSERT_EQ(r.verdict, Verdict::one);
      for (int c = 1; c <= b.cellCount(); ++c) {
        b.cells[c].digit = r.first[c];
        b.cells[c].status = csGiven;
        // Options are a bit mask with bit d for digit d: a cell solved as 3 gets 1 << 3 = 8,
        // leaving that digit as its one option.
        b.cells[c].options = std::uint8_t(1 << r.first[c]);
      }
      mode = mdDigits;
    });
  }
  std::string open() {
    return variant("open.murv", [](Board& b, std::uint8_t& mode) {
      clearDigits(b, csGiven);
      clearDigits(b, csEntered);
      mode = mdDigits;
    });
  }
};

int lineCount(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character past the start of the last match, so overlapping matches
  // count too: "aa" occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(CliCheck, CheckGivesTheVerdictTheLevelAndTheGivensThatCanGo) {
  Outcome r = runMurvel("check " + kPuzzle);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out.rfind(kPuzzle + ": precies één oplossing · niveau ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nremovable givens: "), std::string::npos);

  const std::string all = full();
  r = runMurvel("check " + all);
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("removable givens: 36\n"), std::string::npos) << r.out;
  // The two leading spaces matter: the report also has a "level" at the start of a line, which
  // must not be counted with the 36 lines of the givens.
  EXPECT_EQ(lineCount(r.out, "  level "), 36);
  EXPECT_NE(r.out.find("  A1 "), std::string::npos);

  struct Case {
    std::string file;
    int status;
    const char* says;
  };
  // A wrong given that the rules allow on its own: the file opens, the puzzle has no solution.
  const std::string wrong = variant("wrong.murv", [](Board& b, std::uint8_t& mode) {
    clearDigits(b, csEntered);
    const SolveResult r = solve(b);
    // Tries digits in the cells without a given until one leaves the puzzle unsolvable. The inner
    // break leaves the bad digit in place, and this condition then ends the outer loop.
    for (int c = 1; c <= b.cellCount() && solve(b).verdict != Verdict::none; ++c) {
      if (b.cells[c].status == csGiven) continue;
      for (std::uint8_t d = 1; d <= b.groupSize[b.cells[c].group]; ++d) {
        // Skips the digit of the solution, which would keep the puzzle solvable, and digits whose
        // option bit is off, which the rules already exclude in this cell.
        if (d == r.first[c] || !(b.cells[c].options & (1 << d))) continue;
        placeDigit(b, std::uint8_t(c), d, csGiven);
        if (solve(b).verdict == Verdict::none) break;
        clearCell(b, std::uint8_t(c));
        // The trial digit failed to spoil the puzzle, so it is taken off and the options are set
        // up again before the next candidate is tested against them.
        initOptions(b);
      }
    }
    mode = mdDigits;
  });
  for (const Case& c :
       {Case{open(), 1, ": meer dan één oplossing\n"}, Case{wrong, 2, ": geen oplossing\n"},
        Case{(dir / "missing.murv").string(), 3, "file niet gevonden"}, Case{"", 64, "BESTAND"}}) {
    // The quotes keep the empty file name as an argument; without them the shell would drop it and
    // the last case would test a missing argument.
    r = runMurvel("check '" + c.file + "'");
    EXPECT_EQ(r.status, c.status) << c.file << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("removable"), std::string::npos) << "only a unique puzzle has givens to spare";
  }
}

TEST_F(CliCheck, MinimizeWritesAPuzzleWithNoGivenToSpare) {
  const std::string all = full();
  const Outcome before = runMurvel("check " + all);
  // Takes the seven characters of "\nlevel " and two more, the level digit and the character after
  // it. If the line is absent, find gives npos and substr throws.
  const std::string level = before.out.substr(before.out.find("\nlevel "), 9);
  for (const char* keep : {"", "--keep-level "}) {
    SCOPED_TRACE(keep);
    const fs::path out = dir / "min.murv";
    Outcome r = runMurvel("minimize " + std::string(keep) + all + " -o " + out.string());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("removed givens: "), std::string::npos);
    r = runMurvel("check " + out.string());
    EXPECT_EQ(r.status, 0) << r.out;
    if (*keep) {
      EXPECT_NE(r.out.find(level), std::string::npos) << "the level stays " << level << "\n" << r.out;
    } else {
      // Asked for only without --keep-level: when the level must stay, a given may be spare for
      // uniqueness and still be needed for the level.
      EXPECT_NE(r.out.find("removable givens: 0\n"), std::string::npos) << r.out;
    }
  }

  const fs::path none = dir / "none.murv";
  Outcome r = runMurvel("minimize " + open() + " -o " + none.string());
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_FALSE(fs::exists(none)) << "nothing written for a puzzle without one solution";
  // Without -o the command is a usage error, 64; an output folder that does not exist is a write
  // error, 4.
  r = runMurvel("minimize " + all);
  EXPECT_EQ(r.status, 64) << r.out;
  r = runMurvel("minimize " + all + " -o " + (dir / "no" / "such" / "folder.murv").string());
  EXPECT_EQ(r.status, 4) << r.out;
}

// One door for puzzles on the command line: a record, a text, a picture or a code, whatever the file is
// called, and murvel code, which prints the code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_runner.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"

namespace fs = std::filesystem;
using namespace murvel;
using murvel::test::fileText;
using murvel::test::Outcome;
using murvel::test::runMurvel;

namespace {

// Checks that each way of handing over a puzzle leads to the same puzzle, using its printed code
// as the yardstick. The fixture's codeOf runs the code command and keeps the first line, so tests
// can copy, convert or rename a puzzle and compare codes before and after. Import and booklet are
// run on the same sources, and their files are read back from the test's own folder. Refused runs
// are checked for their status and message, and some also for leaving no file.
const std::string kData = MURVEL_TEST_DATA;
const std::string kPuzzle = kData + "/solvable_6x6.murv";

struct CliCodes : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_codes_"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const std::string& name) const { return (dir / name).string(); }
  std::string codeOf(const std::string& file) {
    const Outcome r = runMurvel("code " + file);
    // A fatal assertion cannot be used in a function that returns a value, so a failed run is
    // recorded here and the caller goes on with whatever was printed.
    EXPECT_EQ(r.status, 0) << r.out;
    // Without a newline, find gives npos and the whole output is returned.
    return r.out.substr(0, r.out.find('\n'));
  }
};

TEST_F(CliCodes, EveryCommandReadsAPuzzleByWhatItHoldsWhateverItsName) {
  const std::string code = codeOf(kPuzzle);
  ASSERT_EQ(code.rfind("MV1-", 0), 0u) << code;
  fs::copy_file(kPuzzle, at("p.txt"));
  fs::copy_file(kPuzzle, at("MyPuzzle.MURV"));
  ASSERT_EQ(runMurvel("export " + kPuzzle + " -o " + at("puzzle.dat")).status, 0);
  std::ofstream(at("code.murv")) << code << "\n";
  // The names mislead on purpose: a puzzle file called .txt, one with a capital extension, an
  // export called .dat and a code inside a .murv. The last entry is the code itself in place of a
  // file name.
  const std::string named[] = {at("p.txt"), at("MyPuzzle.MURV"), at("puzzle.dat"), at("code.murv"), code};
  for (const std::string& file : named) {
    SCOPED_TRACE(file);
    for (const char* command : {"show", "solve", "rate", "hints"}) {
      const Outcome r = runMurvel(std::string(command) + " " + file);
      // Status 3 is what a puzzle that cannot be read gives, so it is the one ruled out here for
      // all four commands.
      EXPECT_NE(r.status, 3) << command << "\n" << r.out;
      EXPECT_EQ(r.out.find("foute"), std::string::npos) << command << "\n" << r.out;
    }
    EXPECT_EQ(codeOf(file), code) << "the same puzzle, the same code";
    EXPECT_NE(runMurvel("show " + file).out.find("size 6 x 6"), std::string::npos);
  }
}

TEST_F(CliCodes, APictureIsReadWhateverItsName) {
  fs::copy_file(kData + "/picture_6x6.png", at("x.dat"));
  const Outcome r = runMurvel("show " + at("x.dat"));
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("size 6 x 6"), std::string::npos) << r.out;
  // Compared with the code of the same picture under its own name, so the extension is the one
  // thing that differs.
  EXPECT_EQ(codeOf(at("x.dat")), codeOf(kData + "/picture_6x6.png"));
}

TEST_F(CliCodes, ATypoIsPlacedAndNothingIsRead) {
  std::string code = codeOf(kPuzzle);
  // Index 7 is the eighth character counted from one, which is why the message must name "teken
  // 8". The choice between Z and Y makes sure the character really changes.
  code[7] = code[7] == 'Z' ? 'Y' : 'Z';
  const Outcome r = runMurvel("show " + code);
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("code klopt niet: teken 8"), std::string::npos) << r.out;
  // A puzzle that was read would be shown with its "size" line, so its absence means nothing was
  // taken from the damaged code.
  EXPECT_EQ(r.out.find("size"), std::string::npos) << r.out;

  // This sample has lines but no formed groups yet, and a code cannot be made until it has.
  const Outcome lines = runMurvel("code " + kData + "/corpus/current_4x4_lines");
  EXPECT_EQ(lines.status, 3) << lines.out;
  EXPECT_NE(lines.out.find("geen code: eerst de groepen vormen"), std::string::npos) << lines.out;
  EXPECT_EQ(runMurvel("code").status, 64);
}

TEST_F(CliCodes, ImportWritesWhatTheNameSaysOrRefuses) {
  const std::string code = codeOf(kPuzzle);
  std::ofstream(at("code.txt")) << code;
  // Starts a round trip: code to text, text to puzzle file, and back to a code that must equal the
  // first. A loss in either import would show in the last comparison.
  ASSERT_EQ(runMurvel("import " + at("code.txt") + " -o " + at("back.txt")).status, 0);
  Board b;
  std::uint8_t mode = 0;
  EXPECT_TRUE(readPuzzleText(fileText(at("back.txt")), b, mode).ok) << fileText(at("back.txt"));
  ASSERT_EQ(runMurvel("import " + at("back.txt") + " -o " + at("back.murv")).status, 0);
  EXPECT_EQ(openPuzzlePath(at("back.murv"), b, mode), opLoaded);
  EXPECT_EQ(codeOf(at("back.murv")), code);

  // The extension of the output chooses what import writes, and .png is neither of the two it
  // knows.
  const Outcome refused = runMurvel("import " + kData + "/picture_6x6.png -o " + at("photo.png"));
  EXPECT_EQ(refused.status, 64) << refused.out;
  EXPECT_NE(refused.out.find("geef UIT.murv voor een puzzelbestand of UIT.txt voor een tekst"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(at("photo.png")));
}

// murvel booklet: the same options give the same bytes; the puzzles come from files, codes, the examples
// and the generator, in that order; what cannot make a booklet is refused.
TEST_F(CliCodes, BookletsAreTheSameBytesForTheSameOptions) {
  const std::string code = codeOf(kPuzzle);
  // The date and seed are spelled out so that both runs get identical input. With --count 3, the
  // file and the code, the booklet holds 3 + 2 = 5 puzzles.
  const std::string args =
      " --date 2027-01-02 --title Proef --per-page 2 --size 6x6 --level 2 --count 3 --seed 5";
  const Outcome a = runMurvel("booklet " + kPuzzle + " " + code + args + " -o " + at("a.pdf"), 120);
  ASSERT_EQ(a.status, 0) << a.out;
  ASSERT_EQ(runMurvel("booklet " + kPuzzle + " " + code + args + " -o " + at("b.pdf"), 120).status, 0);
  const std::string pdf = fileText(at("a.pdf"));
  // Must come before the comparison, since two empty or missing files could compare as equal too.
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_EQ(pdf, fileText(at("b.pdf")));
  // Five puzzles two to a page and one page of solutions after the title page.
  const Outcome info = murvel::test::runShell("pdfinfo " + at("a.pdf") + " 2>&1");
  // The page count is checked only where pdfinfo runs: three pages for five puzzles, plus the
  // title and the solutions, makes 5.
  if (info.status == 0) {
    EXPECT_NE(info.out.find("Pages:           5"), std::string::npos) << info.out;
  }
  // Another seed, another booklet.
  ASSERT_EQ(
      runMurvel("booklet --size 6x6 --level 2 --count 3 --seed 6 --date 2027-01-02 -o " + at("c.pdf"), 120)
          .status,
      0);
  EXPECT_NE(fileText(at("c.pdf")), pdf);
}

TEST_F(CliCodes, ABookletThatCannotBeMadeIsRefused) {
  // A 4 x 4 of four blocks with no givens has many solutions.
  std::ofstream(at("open.txt")) << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
  const Outcome several = runMurvel("booklet " + at("open.txt") + " -o " + at("x.pdf"));
  EXPECT_EQ(several.status, 3) << several.out;
  EXPECT_NE(several.out.find("meer dan één oplossing"), std::string::npos) << several.out;
  // The first call names no source of puzzles. The others ask for one generated puzzle, so the odd
  // page count, paper size or date is left as the reason to refuse.
  for (const char* args :
       {"booklet -o x.pdf", "booklet --per-page 3 --count 1 -o x.pdf",
        "booklet --paper a5 --count 1 -o x.pdf", "booklet --count 1 --date 2027-02-30 -o x.pdf"}) {
    EXPECT_EQ(runMurvel(std::string(args)).status, 64) << args;
  }
  EXPECT_FALSE(fs::exists(at("x.pdf")));
}

}  // namespace

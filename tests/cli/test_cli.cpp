// The murvel command-line tool, run as a program on puzzle files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"
#include "files/puzzle_file.h"
#include "model/solver.h"
#include "vision/hostile_pictures.h"

namespace fs = std::filesystem;
using namespace murvel;
using murvel::test::fileText;
using murvel::test::Outcome;
using murvel::test::runMurvel;

namespace {

// Runs the built command-line program as a child process and judges it from outside, by exit
// status, printed text and the files it leaves behind. The tests share one fixture that gives each
// of them an empty folder; altered copies of a known 6x6 puzzle are saved there, passed to the
// program by path, and its results are read back with the same file functions the application
// uses. Because standard error is merged into the captured text, messages and normal output are
// searched alike. Many tests are tables of arguments, expected status and expected text, where one
// failing row does not stop the rest.
const std::string kPuzzle = std::string(MURVEL_TEST_DATA) + "/solvable_6x6.murv";

// The folder is made before each test and removed with everything in it afterwards, so tests may
// reuse file names such as lines.murv without meeting each other's files. Saving a variant under a
// name already used within one test replaces the earlier file.
struct Cli : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_cli_"); }
  void TearDown() override { fs::remove_all(dir); }
  // The fixture puzzle changed by f and saved under a new name.
  std::string variant(const char* name, const std::function<void(Board&, std::uint8_t&)>& f) {
    return murvel::test::puzzleVariant(dir, kPuzzle, name, f);
  }
  // The fixture puzzle with its first empty cell given a wrong digit the rules allow.
  std::string wrongEntryVariant() {
    // The board is solved before it is changed, so r.first holds the digits of the real solution.
    // The first empty cell then gets 1, or 2 where the solution itself has 1: a solution digit of
    // 3 becomes 1, a solution digit of 1 becomes 2. Either way the entry differs from the
    // solution.
    return variant("wrong.murv", [](Board& b, std::uint8_t&) {
      const SolveResult r = solve(b);
      for (int c = 1; c <= b.cellCount(); ++c) {
        if (b.cells[c].digit) continue;
        b.cells[c].digit = std::uint8_t(r.first[c] == 1 ? 2 : 1);
        // The status has to go with the digit: it is what marks the digit as a player's entry. The
        // solve tests rely on that, since solve ignores this cell by default and counts it only
        // with --entered.
        b.cells[c].status = csEntered;
        // One wrong entry is enough; without the break every empty cell would be overwritten.
        break;
      }
    });
  }
};

}  // namespace

TEST_F(Cli, PatternsPrintsTheWholeTable) {
  const Outcome r = runMurvel("patterns");
  EXPECT_EQ(r.status, 0);
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // "begins with". The same idiom is used throughout these tests, while a plain find accepts the
  // text anywhere.
  EXPECT_EQ(r.out.rfind("revision 2\n"
                        "size 2 pattern 1 shape (0,0) (1,0) test (0,-1) (1,-1) (0,1) (1,1)\n",
                        0),
            0u);
  EXPECT_NE(r.out.find("size 2 pattern 4 shape (1,0) (0,1) test (0,0) (1,1)\n"), std::string::npos);
  int lines = 0;
  for (char c : r.out) lines += c == '\n';
  // One revision line plus 45 pattern lines, counted by their newlines; a last line without a
  // newline would make the count one short.
  EXPECT_EQ(lines, 1 + 45);
  EXPECT_NE(r.out.find("size 5 pattern 8 "), std::string::npos);
}

TEST_F(Cli, HintsSolveAPuzzleAndWriteTheResult) {
  const fs::path out = dir / "solved.murv";
  const Outcome r = runMurvel("hints -o " + out.string() + " " + kPuzzle);
  EXPECT_EQ(r.status, 0) << r.out;
  // The hint and why, without the window's "klik HINT of <enter>".
  EXPECT_NE(r.out.find("hint 1 single-option C6=3 | cel met 1 optie: 3 | C6 kan alleen nog 3 zijn: "),
            std::string::npos);
  EXPECT_EQ(r.out.find("klik HINT"), std::string::npos);
  EXPECT_NE(r.out.find(" block-killer "), std::string::npos);
  EXPECT_NE(r.out.find("Puzzel is opgelost.  ("), std::string::npos);

  Board b;
  std::uint8_t mode = 0;
  // An assertion that ends the test, unlike the expectations around it: without a readable file
  // the checks on the board below would look at an empty one.
  ASSERT_EQ(openPuzzlePath(out, b, mode), 0);
  EXPECT_EQ(mode, mdSolved);
  EXPECT_TRUE(isComplete(b));
  EXPECT_EQ(checkConsistency(b), 0);
  // Cells are numbered from 1. Cell 1 is a given of the fixture and cell 2 is empty there, so this
  // pair shows that the hints fill in entries without turning them into givens or the reverse.
  EXPECT_EQ(b.cells[1].status, csGiven) << "givens stay givens";
  EXPECT_EQ(b.cells[2].status, csEntered);

  const Outcome shown = runMurvel("show " + out.string());
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out.rfind("size 6 x 6, mode solved\n", 0), 0u);
}

TEST_F(Cli, HintsGoOnPastTheFiveKindsUnlessBasicAndExplainEachStep) {
  // This puzzle cannot be finished with the basic hints alone, which makes it fit to show both
  // sides: --basic stops with status 1, and the plain run goes on with trial hints until it is
  // solved.
  const std::string stalled = std::string(MURVEL_TEST_DATA) + "/deep/trial_9x9.murv";
  const Outcome basic = runMurvel("hints --basic " + stalled);
  EXPECT_EQ(basic.status, 1) << basic.out;
  // The newline directly after the message matters: it tells the bare message apart from the
  // longer one below, which continues with a colon and the reason.
  EXPECT_NE(basic.out.find("\ngeen hints gevonden\n"), std::string::npos) << basic.out;
  EXPECT_EQ(basic.out.find(" trial "), std::string::npos);

  const Outcome deep = runMurvel("hints " + stalled);
  EXPECT_EQ(deep.status, 0) << deep.out;
  EXPECT_NE(deep.out.find("Puzzel is opgelost."), std::string::npos);
  EXPECT_NE(deep.out.find(" trial "), std::string::npos);

  const Outcome open = runMurvel("hints " + std::string(MURVEL_TEST_DATA) + "/hints/stall_15x15_11.murv");
  EXPECT_EQ(open.status, 1) << open.out;
  EXPECT_NE(open.out.find("\ngeen hints gevonden: deze puzzel heeft meer dan één oplossing\n"),
            std::string::npos)
      << open.out;

  // The solution path: a numbered line per hint with its kind and why, the rest of the output as before.
  const Outcome path = runMurvel("hints --explain " + kPuzzle);
  EXPECT_EQ(path.status, 0) << path.out;
  EXPECT_EQ(path.out.rfind("1. single-option: C6 kan alleen nog 3 zijn", 0), 0u) << path.out;
  EXPECT_NE(path.out.find("\n2. "), std::string::npos);
  // With --explain the numbered lines replace the usual "hint N" lines rather than joining them.
  // The leading newline ties the search to the start of a line; the first line is already covered
  // by the check on "1. ".
  EXPECT_EQ(path.out.find("\nhint "), std::string::npos);
  EXPECT_NE(path.out.find("Puzzel is opgelost."), std::string::npos);
}

TEST_F(Cli, OutcomesAndExitCodes) {
  // Cell 2 is the one the program reports as A2 in the table below. Its options are taken away
  // while it stays empty, so the contradiction is in the file before any hint is given.
  const std::string contradiction = variant("contradiction.murv", [](Board& b, std::uint8_t&) {
    b.cells[2].options = 0;  // an empty cell with no option left
  });
  const std::string lines = variant("lines.murv", [](Board&, std::uint8_t& mode) { mode = mdLines; });
  // The stream is a temporary that is flushed and closed at the end of this statement, so the four
  // bytes are on disk before the program is started.
  std::ofstream(dir / "short.murv") << "murx";
  struct Case {
    std::string args;
    int status;
    std::string text;
  };
  const Case cases[] = {
      {"hints --no-options " + kPuzzle, 1, "no hint without options: leave out --no-options for more\n"},
      {"hints " + contradiction, 2, "contradiction at A2 | geen opties in veld \n"},
      {"hints " + lines, 3, "nog niet gevormd"},
      {"hints " + (dir / "missing.murv").string(), 3, "file niet gevonden"},
      {"show " + (dir / "short.murv").string(), 3, "leesfout"},
      {"hints", 64, "gebruik: murvel hints"},
      {"frobnicate", 64, "onbekende opdracht"},
      {"hints --help", 0, "Afsluitstatus: 0 opgelost, 1 vast, 2 tegenspraak, 3 het bestand is onbruikbaar."},
  };
  for (const Case& c : cases) {
    const Outcome r = runMurvel(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
  }
}

// Exit 0 is earned by the board after the run, never by what the file claims; an empty name is a slip
// of usage, and an output that cannot be written has a code of its own.
TEST_F(Cli, ExitCodesFollowTheBoardAndTheArguments) {
  // Only the mode is changed. The empty cells remain, so the file's claim to be solved is
  // contradicted by its own board and the run must end with 1, not 0.
  const std::string givensOnly =
      variant("givens_solved.murv", [](Board&, std::uint8_t& mode) { mode = mdSolved; });
  const std::string allOnes = variant("ones_solved.murv", [](Board& b, std::uint8_t& mode) {
    mode = mdSolved;
    for (int c = 1; c <= b.cellCount(); ++c) {
      b.cells[c].digit = 1;
      b.cells[c].status = csGiven;
    }
  });
  const std::string wrongEntry = wrongEntryVariant();
  // The parent folder is deliberately not created. This makes writing fail while the puzzle itself
  // is readable, which separates status 4 from the 3 of an unusable input.
  const std::string unwritable = (dir / "no_such_folder" / "out.murv").string();
  struct Case {
    std::string args;
    int status;
    std::string text;
  };
  // The arguments pass through a shell, so '' in a row reaches the program as a real, empty
  // argument, whereas the row with an empty string runs it with no arguments at all. Rows that
  // misspell a word also fix the suggestion: "sovle" leads to solve and "--limt" to --limit, while
  // "frobnicate" goes straight on to the usage text.
  const Case cases[] = {
      {"hints " + givensOnly, 1, "not solved: the file says solved, but the board has empty cells\n"},
      {"hints " + allOnes, 3, "leesfout"},  // no play makes such a board: refused, never judged
      {"hints " + wrongEntry, 2, "contradiction at "},
      {"hints -o '' " + kPuzzle, 64, "gebruik: murvel hints"},
      {"hints ''", 64, "gebruik: murvel hints"},
      {"show ''", 64, "gebruik: murvel show"},
      {"show", 64, "gebruik: murvel show BESTAND"},
      {"patterns extra", 64, "gebruik: murvel patterns"},
      {"hints --frob " + kPuzzle, 64,
       "gebruik: murvel hints [--no-options] [--basic] [--explain] [-o UIT] BESTAND"},
      {"", 64, "gebruik: murvel [--version] OPDRACHT"},
      {"hints -o " + unwritable + " " + kPuzzle, 4, "schrijffout"},
      {"hints --help", 0, "4 UIT kan niet worden geschreven, 64 verkeerd gebruik."},
      {"help hints", 0, "gebruik: murvel hints [--no-options] [--basic] [--explain] [-o UIT] BESTAND"},
      {"show --help", 0, "Afsluitstatus: 0 afgedrukt, 3 het bestand is onbruikbaar, 64 verkeerd gebruik."},
      {"--help", 0, "  hints                       een puzzelbestand met hints oplossen\n"},
      {"--version", 0, "murvel " MURVEL_VERSION "\n"},
      {"sovle " + kPuzzle, 64, "onbekende opdracht 'sovle'\nmurvel: bedoelt u solve?\n"},
      {"solve --limt 3 " + kPuzzle, 64, "murvel: bedoelt u --limit?\n"},
      {"solve --limit abc " + kPuzzle, 64, "--limit: abc is geen geheel getal van 1 tot 1000000"},
      {"frobnicate", 64, "onbekende opdracht 'frobnicate'\ngebruik: "},  // nothing near: no guess
      {"generate --help", 0, "gebruik: murvel generate --size KxR [--level L]"},
  };
  for (const Case& c : cases) {
    const Outcome r = runMurvel(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
  }
  // A failed write must not create the missing folder on the way.
  EXPECT_FALSE(fs::exists(dir / "no_such_folder"));
}

// Option bits outside the digits 1..5 on every empty cell once made the block killer announce a hint
// that removed nothing, again and again without end.
TEST_F(Cli, JunkOptionBitsNeverMakeHintsLoop) {
  // Builds a change function for one junk value. The inner function captures junk by value because
  // it is called after the outer one has returned, when the parameter no longer exists.
  auto emptied = [](std::uint8_t junk) {
    return [junk](Board& b, std::uint8_t& mode) {
      mode = mdSearch;
      for (int c = 1; c <= b.cellCount(); ++c) {
        b.cells[c].digit = 0;
        b.cells[c].status = csEmpty;
        // Every cell starts with exactly the options its group allows, plus the junk bits. With
        // junk 0 this is the clean board that the other runs are measured against.
        b.cells[c].options = groupMask(b, b.cells[c].group) | junk;
      }
    };
  };
  // The baseline: an emptied board gets stuck with status 1, and the length of its output shows
  // how much such a run normally prints.
  const Outcome clean = runMurvel("hints " + variant("clean.murv", emptied(0)));
  ASSERT_EQ(clean.status, 1) << clean.out;
  // Bits 0, 6 and 7 one at a time, then all three together: 0x01 | 0x40 | 0x80 is 0xC1. These are
  // the bits of the byte left over beside digits 1 to 5.
  for (std::uint8_t junk : {0x01, 0x40, 0x80, 0xC1}) {
    const Outcome r = runMurvel("hints " + variant("junk.murv", emptied(junk)));
    // An endless run would be stopped by the time limit and come back as 124 instead of 1. The
    // size check below also catches a run that repeats hints for a while and then ends: 200 bytes
    // more than the clean run is the allowance.
    EXPECT_EQ(r.status, 1) << int(junk) << "\n" << r.out;
    EXPECT_LE(r.out.size(), clean.out.size() + 200) << int(junk);
  }
}

namespace {

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& png) {
  // Reads four bytes, most significant first, as PNG stores its numbers: 00 00 01 5D gives 256 +
  // 93 = 349. Each char goes through uint8_t first, because a byte of 0x80 or more may be negative
  // as a char and would then spill ones over the higher bits.
  auto word = [&](std::size_t at) {
    return int(std::uint8_t(png[at])) << 24 | int(std::uint8_t(png[at + 1])) << 16 |
           int(std::uint8_t(png[at + 2])) << 8 | int(std::uint8_t(png[at + 3]));
  };
  // The width starts at byte 16, after the 8-byte signature and the length and type of the header
  // chunk, 4 bytes each; the height follows at 20. Both fit only from 24 bytes on, so anything
  // shorter gives 0 x 0, which no expected size matches.
  return png.size() >= 24 ? std::pair{word(16), word(20)} : std::pair{0, 0};
}

}  // namespace

TEST_F(Cli, ExportAsTextThenImportGivesTheSamePuzzleAlsoThroughPipes) {
  const fs::path text = dir / "six.txt";
  ASSERT_EQ(runMurvel("export -o " + text.string() + " " + kPuzzle).status, 0);
  EXPECT_EQ(fileText(text).rfind("6x6 digits\n", 0), 0u);
  // Without -o the result takes the name of the text with .murv in place of its extension, in the
  // same folder; it is opened as six.murv further down.
  ASSERT_EQ(runMurvel("import " + text.string()).status, 0) << "writes six.murv beside the text";
  const fs::path piped = dir / "piped.murv";
  // The pipeline is written out instead of going through runMurvel, which would mix error messages
  // into the data. The "-" after -o sends the puzzle to standard output and the last "-" reads the
  // text from standard input. The shell reports the status of the last command, so a failed export
  // shows through what import makes of its input.
  const std::string pipeline = std::string(MURVEL_CLI) + " export " + kPuzzle + " | " + MURVEL_CLI +
                               " import -o - - > " + piped.string();
  ASSERT_EQ(std::system(pipeline.c_str()), 0);

  Board want, fromFile, fromPipe;
  std::uint8_t wantMode = 0, fileMode = 0, pipeMode = 0;
  ASSERT_EQ(openPuzzlePath(kPuzzle, want, wantMode), 0);
  ASSERT_EQ(openPuzzlePath(dir / "six.murv", fromFile, fileMode), 0);
  ASSERT_EQ(openPuzzlePath(piped, fromPipe, pipeMode), 0);
  // Both routes, by file and by pipe, must give the board of the fixture. Pointers are paired with
  // the modes so that the boards are not copied into the list.
  for (const auto& [got, mode] : {std::pair{&fromFile, fileMode}, std::pair{&fromPipe, pipeMode}}) {
    EXPECT_EQ(mode, wantMode);
    for (int c = 1; c <= 36; ++c) {
      EXPECT_EQ(got->cells[std::size_t(c)].group, want.cells[std::size_t(c)].group) << c;
      EXPECT_EQ(got->cells[std::size_t(c)].digit, want.cells[std::size_t(c)].digit) << c;
      EXPECT_EQ(got->cells[std::size_t(c)].status, want.cells[std::size_t(c)].status) << c;
    }
  }
}

TEST_F(Cli, ExportDrawsPngAtEitherScaleAndPdf) {
  ASSERT_EQ(runMurvel("export --format png -o " + (dir / "one.png").string() + " " + kPuzzle).status, 0);
  // No format is given here, nor for the PDF below: the extension of the output name decides. Only
  // the first export names its format.
  ASSERT_EQ(runMurvel("export --scale 2 -o " + (dir / "two.png").string() + " " + kPuzzle).status, 0);
  const std::string one = fileText(dir / "one.png");
  const std::string two = fileText(dir / "two.png");
  EXPECT_EQ(one.rfind("\x89PNG", 0), 0u);
  // 6 x 6 cells of 48 plus the last grid line, and 30 pixels around for the labels.
  EXPECT_EQ(pngSize(one), (std::pair{289 + 60, 289 + 60}));
  // The scale applies to the whole picture, margins included: 2 * 349 = 698 pixels a side.
  EXPECT_EQ(pngSize(two), (std::pair{2 * (289 + 60), 2 * (289 + 60)}));
  ASSERT_EQ(runMurvel("export -o " + (dir / "board.pdf").string() + " " + kPuzzle).status, 0);
  EXPECT_EQ(fileText(dir / "board.pdf").rfind("%PDF-", 0), 0u);
}

TEST_F(Cli, ImportRefusalsAndUsage) {
  std::ofstream(dir / "bad.txt") << "4x4\nAABB\nAABBB\n";
  const std::string bad = (dir / "bad.txt").string();
  // A text that is accepted, so that the row using it can fail only on its output and must give 4
  // rather than 3.
  std::ofstream(dir / "good.txt") << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
  const std::string good = (dir / "good.txt").string();
  const struct {
    std::string args;
    int status;
    std::string text;
  } cases[] = {
      {"import " + bad, 3, "murvel: " + bad + ": regel 3, kolom 5: rij te lang: meer dan 4 velden\n"},
      {"import -o " + (dir / "x.murv").string() + " " + (dir / "missing.txt").string(), 3,
       "missing.txt: file niet gevonden"},
      {"import -", 64, "vraagt -o"},
      {"import -o " + (dir / "no" / "such.murv").string() + " " + good, 4, "schrijffout"},
      {"export --format gif " + kPuzzle, 64, "gif"},
      {"export --scale 3 " + kPuzzle, 64, "3"},
      {"export " + (dir / "missing.murv").string(), 3, "file niet gevonden"},
      {"export -o " + (dir / "no" / "such.txt").string() + " " + kPuzzle, 4, "schrijffout"},
      {"import --help", 0, "Afsluitstatus: 0 bewaard, 3 de tekst of afbeelding is onbruikbaar"},
  };
  for (const auto& c : cases) {
    const Outcome r = runMurvel(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
  }
  // bad.murv is the name import would have chosen by itself, as that row has no -o.
  EXPECT_FALSE(fs::exists(dir / "bad.murv")) << "nothing written for a refused text";
}

// Pictures are told by their content: a screenshot of the window and a photo of a print are read exactly;
// a page of text, a broken picture and an empty file are refused and nothing is written.
TEST_F(Cli, ImportReadsPicturesByContent) {
  const fs::path data = MURVEL_TEST_DATA;
  // Two levels up from the test data and then down into examples: /a/b/c would give /a/examples.
  // The puzzles there are the expected outcome for the pictures.
  const fs::path examples = fs::path(MURVEL_TEST_DATA).parent_path().parent_path() / "examples";
  // A photo named .txt is still a picture.
  fs::copy_file(data / "picture_9x9_photo.jpg", dir / "photo.txt");
  const struct {
    fs::path picture;
    fs::path puzzle;
  } read[] = {{data / "picture_6x6.png", examples / "murx_6x6_L1_1.murv"},
              {dir / "photo.txt", examples / "murx_9x9_L2_1.murv"}};
  for (const auto& c : read) {
    const fs::path out = dir / "read.murv";
    const Outcome r = runMurvel("import --verbose -o " + out.string() + " " + c.picture.string());
    // Must hold before the file is opened: both pictures write to the same name, so after a failed
    // second import the first result could still be there.
    ASSERT_EQ(r.status, 0) << c.picture << "\n" << r.out;
    EXPECT_NE(r.out.find("ingelezen: "), std::string::npos) << r.out;
    Board want, got;
    std::uint8_t wantMode = 0, gotMode = 0;
    ASSERT_EQ(openPuzzlePath(c.puzzle, want, wantMode), 0);
    ASSERT_EQ(openPuzzlePath(out, got, gotMode), 0);
    EXPECT_EQ(gotMode, mdDigits);
    // The sizes end the test when they differ, because the loop below walks both boards by the
    // cell count of the expected one, and equal cell numbers mean the same place only on boards of
    // equal size.
    ASSERT_EQ(got.hCount, want.hCount);
    ASSERT_EQ(got.vCount, want.vCount);
    for (int cell = 1; cell <= want.cellCount(); ++cell) {
      EXPECT_EQ(got.cells[std::size_t(cell)].lines, want.cells[std::size_t(cell)].lines)
          << c.picture << " " << cell;
      EXPECT_EQ(got.cells[std::size_t(cell)].digit, want.cells[std::size_t(cell)].digit)
          << c.picture << " " << cell;
      EXPECT_EQ(got.cells[std::size_t(cell)].status, want.cells[std::size_t(cell)].status)
          << c.picture << " " << cell;
    }
  }

  // Opened and closed without writing, which leaves a file of zero bytes. The broken one starts
  // with a genuine PNG signature, so it is recognised by its first bytes and fails only when it is
  // read.
  std::ofstream(dir / "empty.png").close();
  std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\n and then no picture at all";
  const struct {
    fs::path file;
    std::string text;
  } refused[] = {
      {data / "picture_text_page.png", "geen puzzel gevonden in de afbeelding"},
      {dir / "broken.png", "geen afbeelding die gelezen kan worden"},
      {dir / "empty.png", "leeg bestand"},
  };
  for (const auto& c : refused) {
    // A different name from the pictures above, so a file found here can only come from an import
    // that should have been refused.
    const fs::path out = dir / "refused.murv";
    const Outcome r = runMurvel("import -o " + out.string() + " " + c.file.string());
    EXPECT_EQ(r.status, 3) << c.file << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(out)) << c.file;
  }
}

// Sanitized builds run the reader without its memory limit: their shadow memory needs the address space.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReaderMemoryLimited = false;
#else
constexpr bool kReaderMemoryLimited = true;
#endif

// The reader runs as a child process: one that is missing, crashed, or ran out of time or memory is
// named as such, and a picture made to keep a decoder busy is settled within a second of its time.
TEST_F(Cli, ImportTellsAFailedReaderFromAMissingOne) {
  const fs::path data = MURVEL_TEST_DATA;
  const fs::path crash = dir / "crash.sh", stuck = dir / "stuck.sh";
  std::ofstream(crash) << "#!/bin/sh\nkill -SEGV $$\n";
  // exec replaces the shell by sleep under the same process id, so ending the child ends the sleep
  // too and no process is left waiting for the rest of the minute.
  std::ofstream(stuck) << "#!/bin/sh\nexec sleep 60\n";
  fs::permissions(crash, fs::perms::owner_all);
  fs::permissions(stuck, fs::perms::owner_all);
  const fs::path busyPng = dir / "busy.png", busyJpeg = dir / "busy.jpg";
  {
    // Both pictures are made in memory and written in binary mode. The block around them releases
    // the buffers before the program is run.
    const std::vector<std::uint8_t> png = vision::test::pngWithZlibTail(4096);  // 4 GiB after the rows
    std::ofstream(busyPng, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    const std::vector<std::uint8_t> jpeg = vision::test::jpegWithRepeatedScan(2000, 512);
    std::ofstream(busyJpeg, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), std::streamsize(jpeg.size()));
  }
  // The first four rows each provoke a different failure of the reader and expect its own message.
  // The last two allow one second as well, yet expect an ordinary verdict on the picture instead
  // of the complaint about time.
  const struct {
    std::string environment;
    fs::path picture;
    std::string text;
  } cases[] = {
      {"MURVEL_READER=" + (dir / "none").string(), data / "picture_6x6.png",
       "de afbeeldinglezer murvel-read ontbreekt of start niet"},
      {"MURVEL_READER=" + crash.string(), data / "picture_6x6.png", "de afbeeldinglezer is vastgelopen"},
      {"MURVEL_READ_SECONDS=1 MURVEL_READER=" + stuck.string(), data / "picture_6x6.png",
       "de afbeeldinglezer had te veel tijd nodig"},
      {"MURVEL_READ_MEGABYTES=30", data / "picture_9x9_photo.jpg",
       "de afbeeldinglezer had te veel geheugen nodig"},
      {"MURVEL_READ_SECONDS=1", busyPng, "geen puzzel gevonden in de afbeelding"},
      {"MURVEL_READ_SECONDS=1", busyJpeg, "geen afbeelding die gelezen kan worden"},
  };
  for (const auto& c : cases) {
    // Only the row that lowers the memory limit depends on it, so a sanitized build skips that one
    // and still runs the others.
    if (c.environment.starts_with("MURVEL_READ_MEGABYTES") && !kReaderMemoryLimited) continue;
    const fs::path out = dir / "read.murv";
    // runMurvel has no place for environment variables, so the command is put together here. env
    // sets them for timeout, which hands them on to the program. The outer limit of 60 seconds
    // would give status 124; getting 3 shows that the program itself dealt with the stuck reader.
    const Outcome r =
        murvel::test::runShell("env " + c.environment + " timeout 60 " + std::string(MURVEL_CLI) +
                               " import -o " + out.string() + " " + c.picture.string() + " 2>&1");
    EXPECT_EQ(r.status, 3) << c.environment << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.environment << "\n" << r.out;
    EXPECT_FALSE(fs::exists(out)) << c.environment;
  }
}

// murvel solve: the verdict in the exit status, both solutions and their differences, the written board.
TEST_F(Cli, SolveTellsHowManySolutions) {
  // Givens and entries are both cleared and the options set up afresh, so only the groups remain.
  // Such a board has at least five solutions, as the row with --limit 5 shows.
  const std::string open = variant("open.murv", [](Board& b, std::uint8_t& mode) {
    mode = mdDigits;
    clearDigits(b, csEntered);
    clearDigits(b, csGiven);
    initOptions(b);
  });
  const std::string clash = variant("clash.murv", [](Board& b, std::uint8_t&) {
    b.cells[2].digit = b.cells[1].digit;  // alike and touching
    b.cells[2].status = csGiven;
  });
  const std::string wrongEntry = wrongEntryVariant();
  const std::string lines = variant("lines.murv", [](Board&, std::uint8_t& mode) { mode = mdLines; });
  // Lines only along the outer edge: the cell at column 0, row 0 gets left and top, an inner cell
  // gets none. With nothing to divide them, all 36 cells form one group, far over the maximum of
  // 5.
  const std::string oneGroup = variant("one_group.murv", [](Board& b, std::uint8_t& mode) {
    mode = mdLines;
    for (int c = 1; c <= b.cellCount(); ++c) {
      const int x = columnOf(b, c);
      const int y = rowOf(b, c);
      b.cells[c].lines = std::uint8_t((x == 0 ? lnLeft : 0) | (y == 0 ? lnTop : 0) |
                                      (x == b.hCount - 1 ? lnRight : 0) | (y == b.vCount - 1 ? lnBottom : 0));
    }
  });
  const fs::path out = dir / "solution.murv";
  struct Case {
    std::string args;
    int status;
    std::string text;
  };
  // The first row also writes the solution that is examined after the loop. Status 0 means one
  // solution within the limit: with --limit 1 even the open board gives 0, and the text says that
  // no second one was sought. The wrong entry gives 0 when it is ignored and 2 when --entered
  // makes it count.
  const Case cases[] = {
      {"solve -o " + out.string() + " " + kPuzzle, 0, "solutions found: 1 (limit 2)\nsearch nodes: "},
      {"solve " + kPuzzle, 0, "\nprecies één oplossing\n"},
      {"solve " + open, 1, "differing cells: "},
      {"solve " + open, 1, "solution 2:\ndigits (given 3, entered 3*, empty .):\n"},
      {"solve --limit 5 " + open, 1, "solutions found: 5 (limit 5)\n"},
      {"solve --limit 1 " + open, 0, "niet gezocht naar een tweede"},
      {"solve " + clash, 3, "leesfout"},
      {"solve " + wrongEntry, 0, "precies één oplossing"},
      {"solve --entered " + wrongEntry, 2, "geen oplossing"},
      {"solve " + lines, 3, "de groepen zijn nog niet gevormd"},
      {"solve " + oneGroup, 3, "fout: groep > 5"},
      {"solve --limit 0 " + kPuzzle, 64, "gebruik: murvel solve [--limit N] [--entered] [-o UIT] BESTAND"},
      {"solve -o " + (dir / "no_such_folder" / "x.murv").string() + " " + kPuzzle, 4, "schrijffout"},
      {"solve --help", 0,
       "Afsluitstatus: 0 precies één oplossing, 1 meer dan één, 2 geen, 3 het bestand is onbruikbaar"},
  };
  for (const Case& c : cases) {
    const Outcome r = runMurvel(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.args << "\n" << r.out;
  }

  Board b;
  Board given;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(out, b, mode), 0);
  ASSERT_EQ(openPuzzlePath(kPuzzle, given, mode), 0);
  // Opened a second time because reading the fixture has overwritten mode; the next check needs
  // the mode of the written solution.
  ASSERT_EQ(openPuzzlePath(out, b, mode), 0);
  EXPECT_EQ(mode, mdSolved);
  EXPECT_TRUE(isComplete(b));
  EXPECT_EQ(checkConsistency(b), 0);
  for (int c = 1; c <= b.cellCount(); ++c) {
    // Givens keep their status and their digit, and every other cell counts as entered, so the
    // written solution can still be told apart from the puzzle it came from.
    EXPECT_EQ(b.cells[c].status, given.cells[c].status == csGiven ? csGiven : csEntered) << c;
    if (given.cells[c].status == csGiven) {
      EXPECT_EQ(b.cells[c].digit, given.cells[c].digit) << c;
    }
  }
}

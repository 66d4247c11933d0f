// Where murvel's output goes: files replaced whole or not at all, standard output named two ways, lost
// output reported, and standard input as FILE.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_runner.h"

namespace fs = std::filesystem;
using murvel::test::fileText;
using murvel::test::Outcome;
using murvel::test::runMurvel;
using murvel::test::runShell;

namespace {

const std::string kPuzzle = std::string(MURVEL_TEST_DATA) + "/solvable_6x6.murv";

struct CliOutput : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_out_"); }
  void TearDown() override { fs::remove_all(dir); }
  std::string at(const std::string& name) const { return (dir / name).string(); }
};

// A write that fails halfway (here: no file may grow at all) keeps the old file whole and leaves nothing.
TEST_F(CliOutput, AFailedWriteKeepsTheOldFile) {
  for (const char* name : {"old.txt", "old.png", "old.pdf", "old.murv"}) {
    SCOPED_TRACE(name);
    std::ofstream(dir / name) << "the old file";
    const std::string command = fs::path(name).extension() == ".murv"
                                    ? "solve -o " + at(name) + " " + kPuzzle
                                    : "export -o " + at(name) + " " + kPuzzle;
    const Outcome r =
        runShell("ulimit -f 0; " + std::string(MURVEL_CLI) + " " + command + " 2>&1 >/dev/null");
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_NE(r.out.find("schrijffout"), std::string::npos) << r.out;
    EXPECT_EQ(fileText(dir / name), "the old file");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4) << "no temporary left";
}

// A rename over a pipe or a device would put a plain file in the node's place.
TEST_F(CliOutput, NodesThatAreNoRegularFilesAreRefused) {
  ASSERT_EQ(::mkfifo(at("pipe.murv").c_str(), 0600), 0);
  fs::create_symlink("pipe.murv", dir / "link.png");
  fs::create_symlink("pipe.murv", dir / "link.txt");  // import writes what its name says: a text
  std::vector<std::string> targets{"pipe.murv", "link.png"};
  if (::geteuid() == 0) {
    // A null device of our own, so a fault replaces no device of the system.
    ASSERT_EQ(::mknod(at("null.txt").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    targets.push_back("null.txt");
  }
  for (const std::string& target : targets) {
    for (const std::string command : {"solve", "hints", "export", "import"}) {
      SCOPED_TRACE(command + " -o " + target);
      std::string args = command + " -o " + at(target) + " " + kPuzzle;
      if (command == "import") {
        std::ofstream(dir / "four.txt") << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
        args = command + " -o " + at(target == "link.png" ? "link.txt" : target) + " " + at("four.txt");
      }
      const Outcome r = runMurvel(args);
      EXPECT_EQ(r.status, 4) << r.out;
      EXPECT_NE(r.out.find("schrijffout: geen gewoon bestand"), std::string::npos) << r.out;
      struct stat st {};
      ASSERT_EQ(::stat(at(target).c_str(), &st), 0);
      EXPECT_FALSE(S_ISREG(st.st_mode));
    }
  }
}

TEST_F(CliOutput, StandardOutputByEitherName) {
  std::ofstream(dir / "four.txt") << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
  for (const std::string out : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(out);
    // Standard output is a pipe here; a rename onto it cannot work.
    Outcome r = runMurvel("export -o " + out + " " + kPuzzle);
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("6x6 digits\n", 0), 0u) << r.out;
    r = runMurvel("export --format png -o " + out + " " + kPuzzle);
    EXPECT_EQ(r.out.rfind("\x89PNG", 0), 0u);
    r = runMurvel("import -o " + out + " " + at("four.txt"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("murx", 0), 0u) << r.out;
    // Where standard output carries the report, a puzzle file cannot go there too.
    for (const char* command : {"solve", "hints"}) {
      r = runMurvel(std::string(command) + " -o " + out + " " + kPuzzle);
      EXPECT_EQ(r.status, 64) << command << "\n" << r.out;
      EXPECT_NE(r.out.find("geef UIT een bestandsnaam"), std::string::npos) << r.out;
    }
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no file named -";
}

TEST_F(CliOutput, PicturesKeepNamesThatAreNoUtf8) {
  for (const std::string name : {"\xff\xfe.png", "caf\xe9.pdf"}) {
    ASSERT_EQ(runMurvel("export -o '" + at(name) + "' " + kPuzzle).status, 0);
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// Output that never reached its reader is no success.
TEST_F(CliOutput, LostStandardOutputIsAWriteError) {
  std::ofstream(dir / "four.txt") << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
  for (const std::string& command :
       {"show " + kPuzzle, "solve " + kPuzzle, "rate " + kPuzzle, "hints " + kPuzzle, std::string("patterns"),
        "export " + kPuzzle, "import -o - " + at("four.txt")}) {
    for (const char* redirect : {">/dev/full", ">&-"}) {
      SCOPED_TRACE(command + " " + redirect);
      const Outcome r = runMurvel(command, 60, redirect);
      EXPECT_EQ(r.status, 4) << r.out;
      EXPECT_NE(r.out.find("schrijffout"), std::string::npos) << r.out;
    }
  }
  EXPECT_EQ(runMurvel("solve -o " + at("x.murv") + " " + kPuzzle, 60, ">&-").status, 4)
      << "the report is lost";
}

TEST_F(CliOutput, StandardInputAsFile) {
  const struct {
    std::string command;
    int status;
    std::string text;
  } cases[] = {
      {"show -", 0, "size 6 x 6"}, {"solve -", 0, "precies één oplossing"}, {"hints -", 0, "hint 1 "},
      {"rate -", 0, "-: level "},  {"export -", 0, "6x6 digits"},
  };
  for (const auto& c : cases) {
    const Outcome r = runMurvel(c.command + " < " + kPuzzle);
    EXPECT_EQ(r.status, c.status) << c.command << "\n" << r.out;
    EXPECT_NE(r.out.find(c.text), std::string::npos) << c.command << "\n" << r.out;
  }
  const Outcome r = runMurvel("show - < /dev/null");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_NE(r.out.find("murvel: -: leeg bestand"), std::string::npos) << r.out;
}

}  // namespace

// A reader that has gone (a pipe into head) or a full disk: murvel stops, says so and exits 4, never dies
// of SIGPIPE or ends in silence.
TEST_F(CliOutput, OutputNobodyReadsIsReportedWithExit4) {
  const std::string murvel = MURVEL_CLI;
  const std::string err = " 2>" + at("err") + "; echo $? >" + at("status") + "; }";
  // The reader ends before murvel writes its first byte.
  const std::string gone = " | true";
  const struct {
    const char* what;
    std::string command;
  } cases[] = {
      {"generate",
       "{ sleep 0.3; " + murvel + " generate --size 6x6 --level 1 --count 200 -o " + at("made") + err + gone},
      {"patterns", "{ sleep 0.3; " + murvel + " patterns" + err + gone},
      {"hints", "{ sleep 0.3; " + murvel + " hints --explain " + kPuzzle + err + gone},
      {"a full disk",
       "{ " + murvel + " generate --size 6x6 --level 1 --count 2 -o " + at("full") + " >/dev/full" + err},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runShell("bash -c '" + c.command + "'");
    EXPECT_EQ(fileText(at("status")), "4\n");
    EXPECT_NE(fileText(at("err")).find("schrijffout"), std::string::npos) << fileText(at("err"));
  }
}

// An OUT that is FILE itself, by its name or another, would replace the puzzle with what is made from it.
TEST_F(CliOutput, AnOutputThatIsTheInputIsRefused) {
  fs::copy_file(kPuzzle, dir / "p.murv");
  std::ofstream(dir / "t.txt") << "4x4\nAABB\nAABB\nCCDD\nCCDD\n";
  fs::create_symlink("p.murv", dir / "link.murv");
  fs::create_hard_link(dir / "t.txt", dir / "hard.txt");
  const std::string puzzle = fileText(dir / "p.murv");
  const std::string text = fileText(dir / "t.txt");
  const struct {
    std::string args;
    fs::path input;
  } cases[] = {{"export -o " + at("p.murv") + " " + at("p.murv"), "p.murv"},
               {"export --format png -o " + at("link.murv") + " " + at("p.murv"), "p.murv"},
               {"import -o " + at("t.txt") + " " + at("t.txt"), "t.txt"},
               {"import -o " + at("hard.txt") + " " + at("t.txt"), "t.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = runMurvel(c.args);
    EXPECT_EQ(r.status, 64) << r.out;
    EXPECT_NE(r.out.find("-o"), std::string::npos) << r.out;
  }
  EXPECT_EQ(fileText(dir / "p.murv"), puzzle);
  EXPECT_EQ(fileText(dir / "t.txt"), text);
}

// murvel daily and murvel stats, run as a program: the day's file, its sameness, the figures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli_runner.h"
#include "files/puzzle_file.h"
#include "model/daily.h"

namespace fs = std::filesystem;
using namespace murvel;
using murvel::test::fileText;
using murvel::test::runMurvel;

namespace {

// Compares what the daily command writes with what the model makes in the test's own process, and
// checks how stats treats a missing, foreign or badly named database. The program's files are
// compared byte for byte with ones saved here from dailyPuzzle, so the command may add nothing of
// its own to a day's puzzle. The tests of DailyDates call the date functions directly, without the
// program or the fixture's folder. Runs that should leave nothing behind are followed by a look at
// the folder.
struct CliDaily : ::testing::Test {
  fs::path dir;
  void SetUp() override { dir = murvel::test::freshTestFolder("murvel_daily_"); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(CliDaily, TheSameDateGivesTheSameBytesAsTheModelMakesThem) {
  const auto a = runMurvel("daily --date 2026-12-14 -o " + (dir / "a.murv").string(), 120);
  ASSERT_EQ(a.status, 0) << a.out;
  EXPECT_NE(a.out.find("2026-12-14, 6x6, level 1"), std::string::npos) << a.out;
  const auto b = runMurvel("daily --date 2026-12-14 -o " + (dir / "b.murv").string(), 120);
  ASSERT_EQ(b.status, 0) << b.out;
  EXPECT_EQ(fileText(dir / "a.murv"), fileText(dir / "b.murv"));

  // The file is the model's puzzle of that day, ready to solve.
  const GenerateResult r = dailyPuzzle({2026, 12, 14});
  ASSERT_TRUE(r.ok);
  // The mode is saved along with the board, so it must be mdSearch here as well for the bytes to
  // match.
  ASSERT_EQ(savePuzzleTo(dir / "c.murv", r.board, mdSearch), svSaved);
  EXPECT_EQ(fileText(dir / "a.murv"), fileText(dir / "c.murv"));
  Board board;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(dir / "a.murv", board, mode), opLoaded);
  EXPECT_EQ(mode, mdSearch);

  // Another day, another puzzle.
  ASSERT_EQ(runMurvel("daily --date 2026-12-21 -o " + (dir / "d.murv").string(), 120).status, 0);
  EXPECT_NE(fileText(dir / "a.murv"), fileText(dir / "d.murv"));
}

TEST_F(CliDaily, WrongDatesAreRefused) {
  struct Case {
    const char* date;
    const char* says;
  };
  // The first three are not of the form YYYY-MM-DD. The last three are, but name no day: 2027 is
  // not a leap year, February has no 30th, and year 0 is refused. The quoted empty entry reaches
  // the program as an empty argument.
  const Case cases[] = {
      {"2026-1-01", "JJJJ-MM-DD"},
      {"today", "JJJJ-MM-DD"},
      {"''", "JJJJ-MM-DD"},
      {"2027-02-29", "niet in de kalender"},
      {"2026-02-30", "niet in de kalender"},
      {"0000-01-01", "niet in de kalender"},
  };
  for (const Case& c : cases) {
    const auto r = runMurvel(std::string("daily --date ") + c.date + " -o " + (dir / "x.murv").string());
    EXPECT_EQ(r.status, 64) << c.date;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.date << ": " << r.out;
  }
  EXPECT_FALSE(fs::exists(dir / "x.murv"));
}

TEST_F(CliDaily, TheFileGoesToStandardOutputOrByDefaultUnderTheDaysName) {
  const auto r = runMurvel("daily --date 2026-12-14 -o -", 120, "> " + (dir / "out").string());
  EXPECT_EQ(r.status, 0) << r.out;
  // A dash must mean standard output and not create a file of that name in the working folder.
  EXPECT_FALSE(fs::exists("-"));
  const GenerateResult day = dailyPuzzle({2026, 12, 14});
  ASSERT_EQ(savePuzzleTo(dir / "same.murv", day.board, mdSearch), svSaved);
  EXPECT_EQ(fileText(dir / "out"), fileText(dir / "same.murv"));
  EXPECT_NE(r.out.find("2026-12-14"), std::string::npos) << "the report goes to the error stream";

  // Without -o, under the name the window offers too.
  const auto named =
      murvel::test::runShell("cd " + dir.string() + " && " + MURVEL_CLI + " daily --date 2026-12-14");
  EXPECT_EQ(named.status, 0) << named.out;
  EXPECT_EQ(dailyFileName({2026, 12, 14}), "murvel_dag_2026-12-14.murv");
  // The command ran after a cd into the test folder, since the default name carries no folder and
  // lands wherever the program is started.
  EXPECT_EQ(fileText(dir / dailyFileName({2026, 12, 14})), fileText(dir / "same.murv"));
}

// A Sunday that once fell back to an easier level, and a few more.
TEST(DailyDates, EverySundayIsOfTheHardestLevel) {
  for (const DailyDate& sunday :
       {DailyDate{2027, 8, 8}, DailyDate{2027, 1, 3}, DailyDate{2026, 12, 20}, DailyDate{2030, 6, 2}}) {
    SCOPED_TRACE(dailyDateText(sunday));
    // Weekdays run from 1 for Monday to 7 for Sunday; this stops the test if a date in the list is
    // not a Sunday.
    ASSERT_EQ(weekdayOf(sunday), 7);
    const GenerateResult r = dailyPuzzle(sunday);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.grade.level, glVeryHard);
    EXPECT_EQ(r.board.hCount, 9);
  }
}

TEST(DailyDates, WeekdaysAndTheCalendar) {
  struct Case {
    const char* text;
    bool ok;
    // Compared only when ok is true, so the 0 in the refused rows is a filler.
    int weekday;
  };
  const Case cases[] = {
      {"2026-12-14", true, 1},  {"2000-01-01", true, 6},  {"2024-02-29", true, 4},
      {"2023-02-29", false, 0}, {"2026-13-01", false, 0}, {"2026-12-1x", false, 0},
  };
  for (const Case& c : cases) {
    DailyDate d;
    EXPECT_EQ(parseDailyDate(c.text, d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(weekdayOf(d), c.weekday) << c.text;
      // Writing the parsed date back must give the same text, which catches swapped or lost parts
      // that the weekday alone might miss.
      EXPECT_EQ(dailyDateText(d), c.text);
    }
  }
  // Easy at the start of the week, hardest at its end.
  EXPECT_EQ(dailyKind(1).level, glEasy);
  EXPECT_EQ(dailyKind(7).level, glVeryHard);
  // Compares each day with the one before it, six pairs from Monday to Sunday, so the level may
  // stay level but never drop during the week.
  for (int w = 2; w <= 7; ++w) EXPECT_GE(dailyKind(w).level, dailyKind(w - 1).level);
}

TEST_F(CliDaily, StatsWithoutADatabaseMakesNone) {
  // Even the folder is missing, so the test can tell that reading figures creates neither the
  // database nor the folder for it.
  const fs::path db = dir / "none" / "records.sqlite";
  const auto r = runMurvel("stats --db " + db.string());
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("opgelost: 0"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(db));
  EXPECT_FALSE(fs::exists(dir / "none"));
}

TEST_F(CliDaily, StatsMovesNoDatabaseThatIsNotOurs) {
  const fs::path db = dir / "other.sqlite";
  {
    // The inner block closes the stream, so all 4096 bytes are on disk before they are read back
    // and before the program opens the file.
    std::ofstream f(db, std::ios::binary);
    f << std::string(4096, 'Z');
  }
  const std::string before = fileText(db);
  const auto r = runMurvel("stats --db " + db.string());
  EXPECT_EQ(r.status, 3) << r.out;
  // An unreadable database must stay in place unchanged; the count after this also rules out a
  // renamed copy or a companion file.
  EXPECT_EQ(fileText(db), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing beside it";
}

TEST_F(CliDaily, StatsReadsItsOwnOptions) {
  // murvel hands stats on whole to murvel-extra, which must answer --help and wrong usage itself.
  const auto help = runMurvel("stats --help");
  EXPECT_EQ(help.status, 0) << help.out;
  EXPECT_NE(help.out.find("--db"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("Afsluitstatus: 0 afgedrukt"), std::string::npos) << help.out;
  const auto wrong = runMurvel("stats --no-such-option");
  EXPECT_EQ(wrong.status, 64) << wrong.out;
  // The quoted empty name still counts as a value for --db, and it is refused as wrong usage, not
  // taken as a request for the default.
  EXPECT_EQ(runMurvel("stats --db ''").status, 64);
}

}  // namespace

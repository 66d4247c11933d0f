// The rules of an attempt, the puzzle's identity and the figures of the statistics, without a window.
#include <gtest/gtest.h>

#include "board_pictures.h"
#include "files/puzzle_file.h"
#include "model/play_attempt.h"

namespace murvel::test {
namespace {

// Keeps the tally of the latest solve, because PlayAttempt does not hear of a solve by itself: the
// tests pass it the game, this tally and the time. The fixture plays the host. It changes the
// game, calls follow so that the attempt notices, and moves its own clock by hand, which makes
// every expected duration exact.
class SolvedView : public GameView {
 public:
  void puzzleSolved(const PlayTally& tally) override {
    ++solves;
    last = tally;
  }
  int solves = 0;
  PlayTally last;
};

// Each test gets a fresh game and attempt, with the puzzle read from the test data but not yet
// loaded into the game. A failed ASSERT in SetUp keeps the test body from running on an empty
// board.
class PlayAttemptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::uint8_t mode = 0;
    ASSERT_EQ(openPuzzlePath(MURVEL_TEST_DATA "/solvable_6x6.murv", puzzle, mode), opLoaded);
    game.start();
  }
  // Takes the puzzle in, ready to solve, as opening its file does.
  void open() {
    game.loadPuzzle(puzzle, mdSearch);
    follow();
  }
  // The attempt learns of a new mode, puzzle or pause through this call, so it belongs right after
  // each such change and before the clock moves on.
  void follow(bool paused = false) { attempt.follow(game, paused, now); }
  // Reveals digits until the game says solved; returns what the attempt keeps.
  std::optional<SolveRecord> solve() {
    // Needs a puzzle with one solution that is being solved. A refused reveal changes nothing, and
    // the loop would not end.
    const int before = view.solves;
    while (view.solves == before) game.revealDigit();
    return attempt.solved(game, view.last, now, wall);
  }

  SolvedView view;
  Game game{view};
  Board puzzle;
  PlayAttempt attempt;
  std::int64_t now = 5000;
  // The instant and the local day are set independently and do not match, so a record that mixed
  // them up would be noticed.
  WallTime wall{1'800'000'000'000, Day(std::chrono::days(20000))};
};

// The clock starts at 5000 and 4000 pass before the pause. The 60000 paused and the 1000 spent in
// digits mode add nothing, the last 2000 do: 6000 in all.
TEST_F(PlayAttemptTest, TheClockRunsOnlyWhileSolvingAndNotPaused) {
  follow();
  EXPECT_FALSE(attempt.running()) << "lines are being drawn";
  EXPECT_FALSE(attempt.clockShown(game));
  open();
  EXPECT_TRUE(attempt.running());
  now += 4000;
  follow(true);
  now += 60000;
  follow(false);
  EXPECT_EQ(attempt.elapsed(now), 4000) << "paused time does not count";
  game.modeCommand(cmDigits);
  follow();
  EXPECT_FALSE(attempt.running());
  EXPECT_FALSE(attempt.clockShown(game));
  now += 1000;
  game.modeCommand(cmPlay);
  follow();
  EXPECT_EQ(attempt.elapsed(now), 4000) << "the same puzzle formed again goes on";
  now += 2000;
  const std::optional<SolveRecord> r = solve();
  now += 9000;
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->millis, 6000);
  EXPECT_EQ(attempt.elapsed(now), 6000) << "stopped at solved";
}

// Loading the puzzle again starts a new attempt at zero, unlike undoing a solve, which stays
// within the attempt already recorded.
TEST_F(PlayAttemptTest, EachTakingInOfAPuzzleIsAFreshAttemptRecordedOnce) {
  open();
  now += 30000;
  std::optional<SolveRecord> first = solve();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->puzzle, puzzleIdentity(puzzle));
  EXPECT_EQ(first->columns, 6);
  EXPECT_GE(first->level, 1);
  EXPECT_EQ(first->solvedAt, wall.utcMillis);
  EXPECT_EQ(first->day, wall.localDay);
  EXPECT_GT(first->revealed, 0);
  // Undone to solving and solved again: the same attempt, kept once.
  game.undo();
  follow();
  EXPECT_FALSE(solve().has_value());

  now += 7000;
  open();  // the same puzzle once more
  EXPECT_EQ(attempt.elapsed(now), 0);
  now += 12000;
  const std::optional<SolveRecord> second = solve();
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->millis, 12000);
}

TEST_F(PlayAttemptTest, AShownSolutionIsNoSolveAndTheDailyPuzzleIsKnownByItsIdentity) {
  open();
  game.showSolution();
  EXPECT_FALSE(attempt.solved(game, view.last, now, wall).has_value());

  // The mark is set while the solution is still on the board and must hold after the reload, since
  // identity ignores entered digits. The day is one before wall.localDay, so the two cannot be
  // confused.
  attempt.markDaily(game, Day(std::chrono::days(19999)));
  open();
  std::optional<SolveRecord> daily = solve();
  ASSERT_TRUE(daily.has_value());
  EXPECT_EQ(daily->daily, Day(std::chrono::days(19999)));

  // Another puzzle on the board is not that day's.
  Board other = formedBoard({"AABB", "AABB", "CCDD", "CCDD"});
  game.loadPuzzle(other, mdSearch);
  follow();
  // This board has no givens, so renumbering the digits of one solution gives another and a reveal
  // would be refused. The mode is therefore set directly instead of calling solve().
  game.modeCommand(cmSolved);
  const std::optional<SolveRecord> plain = attempt.solved(game, view.last, now, wall);
  ASSERT_TRUE(plain.has_value());
  EXPECT_FALSE(plain->daily.has_value());
}

TEST_F(PlayAttemptTest, RecoveredWorkGoesOnWithItsTime) {
  open();
  now += 1000;
  // The stored time replaces the 1000 already counted rather than adding to it, and the clock runs
  // on from there: 83000 + 2000 = 85000.
  attempt.resume(83000, now);
  EXPECT_EQ(attempt.elapsed(now), 83000);
  now += 2000;
  follow();
  EXPECT_EQ(attempt.elapsed(now), 85000);
}

SolveRecord at(int dayNumber, std::int64_t millis, int level) {
  SolveRecord r;
  r.columns = r.rows = 6;
  r.level = level;
  r.day = Day(std::chrono::days(dayNumber));
  r.millis = millis;
  return r;
}

// Level 1 has the times 50, 100, 200, 300 and 400, hence best 50 and median 200. The recent days
// run from old to new: index 1 is two days ago, where 200 beats 400.
TEST(RecordFigures, BestMedianAndStreaks) {
  const int today = 20000;
  std::vector<SolveRecord> records = {
      at(today, 300, 1),     at(today - 1, 100, 1), at(today - 2, 200, 1),
      at(today - 2, 400, 1), at(today - 4, 900, 2), at(today - 40, 50, 1),
  };
  records[1].daily = Day(std::chrono::days(today - 1));
  records[2].daily = Day(std::chrono::days(today - 2));
  records[4].daily = Day(std::chrono::days(today - 4));
  const RecordFigures f = figuresOf(records, Day(std::chrono::days(today)));
  EXPECT_EQ(f.total, 6);
  ASSERT_EQ(f.rows.size(), 2u);
  EXPECT_EQ(f.rows[0].level, 1);
  EXPECT_EQ(f.rows[0].solved, 5);
  EXPECT_EQ(f.rows[0].best, 50);
  EXPECT_EQ(f.rows[0].median, 200);
  EXPECT_EQ(f.rows[1].median, 900);
  EXPECT_EQ(f.streak, 3);          // today, yesterday, two days ago; not four days ago
  EXPECT_EQ(f.dailyStreak, 2);     // today's daily not played yet: the streak runs up to yesterday
  ASSERT_EQ(f.recent.size(), 4u);  // the day forty days ago is beyond the chart
  EXPECT_EQ(f.recent[1].day, Day(std::chrono::days(today - 2)));
  EXPECT_EQ(f.recent[1].best, 200);

  // A single solve two days ago, with nothing yesterday or today, no longer makes a streak.
  EXPECT_EQ(figuresOf({at(today - 2, 1, 1)}, Day(std::chrono::days(today))).streak, 0);
  EXPECT_EQ(figuresOf({}, Day(std::chrono::days(today))).rows.size(), 0u);
}

// The identity is the size, the groups lettered in the order they are first met, and the givens
// with a dot for any other cell. The entered 2 in cell 6 thus stays a dot even after the given 1
// is added.
TEST(PuzzleIdentity, GroupsAndGivensNameThePuzzleNotItsEnteredDigits) {
  Board a = formedBoard({"AABB", "AABB", "CCDD", "CCDD"});
  Board b = a;
  // The same partition numbered otherwise is the same puzzle.
  for (int c = 1; c <= b.cellCount(); ++c) b.cells[c].group = std::uint8_t(10 - b.cells[c].group);
  EXPECT_EQ(puzzleIdentity(a), puzzleIdentity(b));
  EXPECT_EQ(puzzleIdentity(a), "4x4:AABBAABBCCDDCCDD:................");
  placeDigits(b, {"....", ".2..", "....", "...."}, csEntered);
  EXPECT_EQ(puzzleIdentity(a), puzzleIdentity(b));
  placeDigits(b, {"1...", "....", "....", "...."}, csGiven);
  EXPECT_EQ(puzzleIdentity(b), "4x4:AABBAABBCCDDCCDD:1...............");
  EXPECT_NE(puzzleIdentity(formedBoard({"AABB", "ACBB", "CCDD", "CCDD"})), puzzleIdentity(a));
}

}  // namespace
}  // namespace murvel::test

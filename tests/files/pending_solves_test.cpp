// The file of solves a busy database never took: written, read back whole, and refused when damaged.
#include "files/pending_solves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace murvel::test {
namespace {

// The small numbers 4, 5, 3, 2, 1 and 7 all differ, so two fields swapped between writing and
// reading show up in same(). The daily field is set on request and lies one day before day, which
// keeps those two apart as well.
SolveRecord solve(const char* puzzle, std::int64_t millis, bool daily) {
  SolveRecord r;
  r.puzzle = puzzle;
  r.columns = 4;
  r.rows = 5;
  r.level = 3;
  r.solvedAt = 1798761600123;
  r.day = Day(std::chrono::days(20819));
  r.millis = millis;
  r.hints = 2;
  r.revealed = 1;
  r.undoSteps = 7;
  if (daily) r.daily = Day(std::chrono::days(20818));
  return r;
}

bool same(const SolveRecord& a, const SolveRecord& b) {
  return a.puzzle == b.puzzle && a.columns == b.columns && a.rows == b.rows && a.level == b.level &&
         a.solvedAt == b.solvedAt && a.day == b.day && a.millis == b.millis && a.hints == b.hints &&
         a.revealed == b.revealed && a.undoSteps == b.undoSteps && a.daily == b.daily;
}

TEST(PendingSolves, WhatIsWrittenIsReadBackWhole) {
  // One record without a daily date and one with it, so both forms of that field go through the
  // text.
  const std::vector<SolveRecord> written = {solve("4x5:AABB:....", 64000, false),
                                            solve("4x5:ABAB:1...", 1, true)};
  std::vector<SolveRecord> read;
  ASSERT_TRUE(readPendingSolves(pendingSolvesText(written), read));
  ASSERT_EQ(read.size(), 2u);
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(same(read[i], written[i])) << i;
  // An empty file of them is a file of none.
  read.clear();
  // Writing no records must still give some text, because the wholly empty string is refused in
  // the next test.
  EXPECT_TRUE(readPendingSolves(pendingSolvesText({}), read));
  EXPECT_TRUE(read.empty());
}

TEST(PendingSolves, ADamagedFileGivesNothing) {
  const std::string good = pendingSolvesText({solve("4x5:AABB:....", 64000, true)});
  // The record without the first line, to be put under a wrong first line or to stand alone.
  const std::string line = good.substr(good.find('\n') + 1);
  // Replaces the first match of from in a copy of good. The match must exist: find would otherwise
  // give npos and replace would throw. Tabs around a value make it match a whole field.
  auto with = [&](std::string from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"another file", "murvelmate-solves 2\n" + line},
      {"no first line", line},
      {"cut short", good.substr(0, good.size() - 5)},
      {"a field too few", with("\t7\n", "\n")},
      {"a field too many", with("\t7\n", "\t7\t7\n")},
      {"not a number", with("\t64000\t", "\t64k\t")},
      {"a negative clock", with("\t64000\t", "\t-5\t")},
      {"a size out of range", with("\t4\t5\t", "\t40\t5\t")},
      {"a level out of range", with("\t5\t3\t", "\t5\t9\t")},
      {"no puzzle", with("4x5:AABB:....", "")},
      {"a number too large", with("\t64000\t", "\t99999999999999999999999\t")},
      {"too large", good + std::string(kPendingSolvesMaxBytes, '\n')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting with one record shows that a refused read neither clears the caller's list nor adds
    // to it.
    std::vector<SolveRecord> read = {solve("kept", 1, false)};
    EXPECT_FALSE(readPendingSolves(c.text, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].puzzle, "kept");
  }
}

}  // namespace
}  // namespace murvel::test

// Tests of group formation: the flood fill, numbering, the limits, the messages and the tables from stored
// numbers.
#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "board_pictures.h"
#include "model/board.h"

namespace murvel {
namespace {

using test::boardFromGroups;

// Plain breadth-first reference: numbers components in reading order of their first cell.
std::vector<int> referenceGroups(const Board& b) {
  const int n = b.cellCount(), h = b.hCount;
  // Index 0 is unused because cells count from 1; the value 0 means not yet reached.
  std::vector<int> group(n + 1, 0);
  int count = 0;
  for (int s = 1; s <= n; ++s) {
    if (group[s]) continue;
    // A cell gets its number when it enters the queue, not when it leaves, so it cannot be queued
    // twice. Because s runs upward, a component is numbered when its lowest cell comes up.
    group[s] = ++count;
    std::deque<int> queue{s};
    while (!queue.empty()) {
      const int c = queue.front();
      queue.pop_front();
      const int x = columnOf(b, c), y = rowOf(b, c);
      const std::uint8_t lines = b.cells[c].lines;
      // A 0 stands for no neighbour, which works because no cell has that index. The column tests
      // are needed besides the lines: on a board 4 wide, cell 4 plus 1 is cell 5, the start of the
      // next row. Only the cell's own lines are read, so a layout must store each line on both
      // sides.
      const int next[4] = {x + 1 < h && !(lines & lnRight) ? c + 1 : 0,
                           x > 0 && !(lines & lnLeft) ? c - 1 : 0, y > 0 && !(lines & lnTop) ? c - h : 0,
                           y + 1 < b.vCount && !(lines & lnBottom) ? c + h : 0};
      for (int m : next)
        if (m && !group[m]) {
          group[m] = count;
          queue.push_back(m);
        }
    }
  }
  return group;
}

// Random size 4..15 and random inner lines, each on both cells it separates.
Board randomLayout(std::mt19937& rng) {
  std::uniform_int_distribution<int> side(kMinSide, kMaxSide);
  Board b;
  b.hCount = std::uint8_t(side(rng));
  b.vCount = std::uint8_t(side(rng));
  // The border comes first, since it replaces the lines of the whole board; the inner lines are
  // added on top.
  resetLines(b);
  clearAllCells(b);
  // The density is drawn once per board, so the rounds range from nearly open boards with very
  // large groups to boards cut into many tiny ones.
  const double density = std::uniform_real_distribution<double>(0.05, 0.95)(rng);
  std::bernoulli_distribution line(density);
  const int h = b.hCount;
  for (int c = 1; c <= b.cellCount(); ++c) {
    // Each cell decides only about its right and bottom side, so an inner line is drawn once and
    // written to both cells. The column test keeps c + 1 from running into the next row.
    if (columnOf(b, c) + 1 < h && line(rng)) {
      b.cells[c].lines |= lnRight;
      b.cells[c + 1].lines |= lnLeft;
    }
    if (rowOf(b, c) + 1 < b.vCount && line(rng)) {
      b.cells[c].lines |= lnBottom;
      b.cells[c + h].lines |= lnTop;
    }
  }
  return b;
}

TEST(BuildGroups, MatchesReferenceFloodFill) {
  // The fixed seed gives the same boards on each run with one standard library. The distributions
  // may turn the same random numbers into other values in another library, so a failing round
  // number is only good where it was seen.
  std::mt19937 rng(20240611);
  for (int round = 0; round < 3000; ++round) {
    Board b = randomLayout(rng);
    const std::vector<int> expected = referenceGroups(b);
    const int n = b.cellCount();
    const int count = *std::max_element(expected.begin(), expected.end());
    const std::uint8_t r = buildGroups(b);
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << int(b.hCount) << " x " << int(b.vCount));
    ASSERT_EQ(b.groupCount, count);
    for (int c = 1; c <= n; ++c) ASSERT_EQ(b.cells[c].group, expected[c]) << "cell " << c;
    // Beyond 100 groups the result is 64. The cells are still numbered, which was checked above,
    // but the size and member tables are not filled and so are not compared.
    if (count > kMaxGroups) {
      EXPECT_EQ(r, 64);
      continue;
    }
    std::vector<int> size(count + 1, 0);
    int oversized = 0;
    for (int c = 1; c <= n; ++c) {
      const int g = expected[c];
      // The incremented size is also the slot in the member list: the third cell found in group 4
      // belongs in groupCell[3][4]. As c rises, members are listed in ascending order, and those
      // after the fifth are counted but not listed.
      if (++size[g] <= kMaxGroupSize) {
        ASSERT_EQ(b.groupCell[size[g]][g], c);
      }
    }
    for (int g = 1; g <= count; ++g) {
      ASSERT_EQ(b.groupSize[g], size[g]);
      // Unused slots must be 0, because a leftover number would look like a member.
      for (int k = size[g] + 1; k <= kMaxGroupSize; ++k) ASSERT_EQ(b.groupCell[k][g], 0);
      // Only the first oversized group is kept, and since g rises that is the one with the lowest
      // number.
      if (!oversized && size[g] > kMaxGroupSize) oversized = g;
    }
    // An oversized group g is returned as 128 + g, so group 3 gives 131. The highest possible
    // value is 228, which still fits the byte.
    EXPECT_EQ(r, oversized ? 128 + oversized : 0);
  }
}

TEST(FillGroup, FromAnyStartReachesExactlyItsComponent) {
  std::mt19937 rng(7);
  for (int round = 0; round < 1000; ++round) {
    Board b = randomLayout(rng);
    const std::vector<int> expected = referenceGroups(b);
    const int n = b.cellCount();
    const int start = std::uniform_int_distribution<int>(1, n)(rng);
    // All group numbers are still 0 here, so the 9 can only come from this fill.
    fillGroup(b, std::uint8_t(start), 9);
    // Comparing the two conditions catches both faults at once: a cell of the component left out
    // and a cell outside it taken in.
    for (int c = 1; c <= n; ++c)
      ASSERT_EQ(b.cells[c].group == 9, expected[c] == expected[start]) << "round " << round << " cell " << c;
  }
}

TEST(FillGroup, ShapesEnteredAnywhere) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    int start;
    std::string expected;
  };
  const Case cases[] = {
      {"U entered at the top of the left arm",
       {"ubu.", "ubu.", "uuu.", "...."},
       1,
       "1 0 1 0\n1 0 1 0\n1 1 1 0\n0 0 0 0\n"},
      {"U entered at the top of the right arm",
       {"ubu.", "ubu.", "uuu.", "...."},
       3,
       "1 0 1 0\n1 0 1 0\n1 1 1 0\n0 0 0 0\n"},
      // The start cell has no way back, so it must try its left neighbour too.
      {"start with its group to the left",
       {"aabb", "cccc", "dddd", "eeee"},
       2,
       "1 1 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n"},
      {"spiral",
       {"sssss", "s...s", "s.s.s", "s.sss", "s...."},
       13,
       "1 1 1 1 1\n1 0 0 0 1\n1 0 1 0 1\n1 0 1 1 1\n1 0 0 0 0\n"},
  };
  // Group numbers start at 0, so the expected pictures show the filled shape as 1. From the top of
  // one arm of the U, the fill must go down, across the bottom and up the other arm. In the
  // spiral, cell 13 is the inner end: column 2, row 2.
  for (const Case& c : cases) {
    Board b = boardFromGroups(c.picture);
    fillGroup(b, std::uint8_t(c.start), 1);
    EXPECT_EQ(test::groupsPicture(b), c.expected) << c.what;
  }
}

TEST(FormGroups, NumbersInReadingOrderAndGivesFullOptions) {
  // Letters play no part in the numbering, only the order in which groups first appear: d is
  // number 4 because its first cell, 5, follows the top row.
  Board b = boardFromGroups({"aabc", "dabc", "ddbc", "eeef"});
  const FormResult r = formGroups(b);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(r.ringGroup, 0);
  EXPECT_EQ(test::groupsPicture(b), "1 1 2 3\n4 1 2 3\n4 4 2 3\n5 5 5 6\n");
  EXPECT_EQ(test::optionsPicture(b),
            "123 123 123 123\n"
            "123 123 123 123\n"
            "123 123 123 123\n"
            "123 123 123 1\n");
  EXPECT_EQ(b.groupCount, 6);
  EXPECT_EQ(b.groupSize[4], 3);
  EXPECT_EQ(b.groupCell[1][4], 5);
  EXPECT_EQ(b.groupCell[2][4], 9);
  EXPECT_EQ(b.groupCell[3][4], 10);
  EXPECT_EQ(b.groupCell[4][4], 0);
}

// A board of h x v single cells with `merges` horizontal pairs joined, on every other row.
std::vector<std::string> singlesWithPairs(int h, int v, int merges) {
  // The alternating letters differ between all orthogonal neighbours, so before any merging each
  // cell is a group by itself.
  std::vector<std::string> rows(v, std::string(h, ' '));
  for (int y = 0; y < v; ++y)
    for (int x = 0; x < h; ++x) rows[y][x] = (x + y) % 2 ? 'a' : 'b';
  for (int k = 0; k < merges; ++k) {
    // A row takes h / 2 pairs and only even rows are used, so pairs never touch vertically, and k
    // % 2 alternates the letters within a row. With h = 11 there are 5 pairs per row, and k = 7
    // lands on row 2, columns 4 and 5. Each pair removes one group: 110 cells with 10 pairs make
    // 100 groups. The caller must keep the rows within v.
    const int y = 2 * (k / (h / 2)), x = 2 * (k % (h / 2));
    rows[y][x] = rows[y][x + 1] = k % 2 ? 'c' : 'd';
  }
  return rows;
}

TEST(FormGroups, Limits) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    bool ok;
    std::string message;
    int ringGroup;
  };
  const Case cases[] = {
      {"100 groups", singlesWithPairs(11, 10, 10), true, "", 0},
      {"101 groups", singlesWithPairs(11, 10, 9), false, "fout: teveel groepen", 0},
      {"225 single cells", singlesWithPairs(15, 15, 0), false, "fout: teveel groepen", 0},
      {"five in a row", {"aaaaa", "bbccd", "bbccd", "eeeed"}, true, "", 0},
      {"six in a row", {"aaaaaa", "bbccdd", "bbccdd", "eeeff."}, false, "fout: groep > 5", 1},
      {"border lines only", {"....", "....", "....", "...."}, false, "fout: groep > 5", 1},
      {"groups 3 and 7 oversized",
       {"abcccc", "abddcc", "aeddff", "gggggg", "hhiijj", "hhiijj"},
       false,
       "fout: groep > 5",
       3},
      // Too many groups is tested first, even with an oversized group present.
      {"both limits",
       [] {
         auto rows = singlesWithPairs(15, 15, 0);
         // The last row becomes one group of 15, which leaves 210 single cells plus one group: 211
         // groups, with an oversized one among them.
         rows[14] = std::string(15, 'z');
         return rows;
       }(),
       false, "fout: teveel groepen", 0},
  };
  for (const Case& c : cases) {
    Board b = boardFromGroups(c.picture);
    const FormResult r = formGroups(b);
    EXPECT_EQ(r.ok, c.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(r.ringGroup, c.ringGroup) << c.what;
  }
}

TEST(FormGroups, OversizedGroupNinetyNearTheBottom) {
  auto rows = singlesWithPairs(15, 15, 0);
  for (int y = 6; y < 15; ++y) rows[y] = std::string(15, 'z');
  // Cell 90 is the last of row 5. Joining it to the nine full rows below gives 135 + 1 = 136
  // cells, and the 89 single cells before it make this group number 90, still within the limit of
  // 100.
  rows[5][14] = 'z';
  Board b = boardFromGroups(rows);
  const FormResult r = formGroups(b);
  EXPECT_EQ(r.message, "fout: groep > 5");
  ASSERT_EQ(r.ringGroup, 90);
  EXPECT_EQ(b.groupSize[90], 136);
  markGroup(b, r.ringGroup);
  int marked = 0;
  for (int c = 1; c <= 225; ++c) marked += b.cells[c].mark;
  EXPECT_EQ(marked, 136);
  EXPECT_EQ(b.cells[90].mark, 1);
  EXPECT_EQ(b.cells[89].mark, 0);
}

TEST(FormGroups, FailedTablesAndRings) {
  Board b = boardFromGroups({"abcccc", "abddcc", "aeddff", "gggggg", "hhiijj", "hhiijj"});
  FormResult r = formGroups(b);
  ASSERT_EQ(r.ringGroup, 3);
  EXPECT_EQ(b.groupSize[3], 6);
  EXPECT_EQ(b.groupSize[7], 6);
  EXPECT_EQ(b.groupCell[5][3], 11) << "only the first five members are listed";
  // Cell 12 is the sixth member and is missing from the member list, so marking has to go by the
  // group numbers stored in the cells.
  markGroup(b, 3);
  for (int c : {3, 4, 5, 6, 11, 12}) EXPECT_EQ(b.cells[c].mark, 1) << c;
  EXPECT_EQ(b.cells[2].mark, 0);
  EXPECT_EQ(b.cells[19].mark, 0) << "group 7 is oversized too but not reported";

  // A new attempt with the same fault rings only what it reports now: every old mark is gone.
  b.cells[30].mark = 1;
  // The formation itself must wipe the marks, both those of group 3 and the stray one on cell 30,
  // and must leave the new ring for the caller to draw.
  r = formGroups(b);
  for (int c = 1; c <= 36; ++c) EXPECT_EQ(b.cells[c].mark, 0) << c;
  EXPECT_EQ(r.ringGroup, 3);

  // Split group 3 (cells 3 4 5 6 | 11 12) and group 7 (cells 19..24): the next attempt succeeds.
  b.cells[6].lines |= lnBottom;
  b.cells[12].lines |= lnTop;
  b.cells[5].lines |= lnBottom;
  b.cells[11].lines |= lnTop;
  b.cells[21].lines |= lnRight;
  b.cells[22].lines |= lnLeft;
  b.cells[4].mark = 1;
  r = formGroups(b);
  EXPECT_TRUE(r.ok) << r.message;
  for (int c = 1; c <= 36; ++c) EXPECT_EQ(b.cells[c].mark, 0) << c;
}

TEST(FormGroups, TooManyGroupsLeavesSizesAndEmptiesMembers) {
  Board b = boardFromGroups(singlesWithPairs(15, 15, 0));
  // Old contents are planted in both tables, because they are treated differently when there are
  // too many groups: sizes stay as they were, members are emptied.
  b.groupSize[1] = 4;  // left from an earlier formation
  b.groupCell[2][1] = 2;
  const FormResult r = formGroups(b);
  EXPECT_EQ(r.message, "fout: teveel groepen");
  EXPECT_EQ(b.groupCount, 225);
  EXPECT_EQ(b.cells[225].group, 225);
  EXPECT_EQ(b.groupSize[1], 4) << "sizes keep their old contents";
  for (const auto& row : b.groupCell)
    for (std::uint8_t cell : row) EXPECT_EQ(cell, 0);
}

TEST(ListGroups, TablesFromStoredNumbersWithGaps) {
  Board b;
  b.hCount = 4;
  b.vCount = 4;
  // The stored numbers skip 3 and 4. The lines are not prepared to match, because the tables must
  // follow from the numbers alone. The group count becomes the highest number, 5, although only
  // three groups have cells, so loops from 1 to groupCount also meet empty groups.
  const std::uint8_t stored[17] = {0, 1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 5, 5, 5, 5, 5, 5};
  for (int c = 1; c <= 16; ++c) b.cells[c].group = stored[c];
  b.groupSize[3] = 9;  // stale contents must not survive
  b.groupCell[1][4] = 9;
  listGroups(b);
  // Group 5 has eight cells here: counted, but only five listed.
  EXPECT_EQ(b.groupCount, 5);
  EXPECT_EQ(b.groupSize[1], 4);
  EXPECT_EQ(b.groupSize[2], 4);
  EXPECT_EQ(b.groupSize[3], 0);
  EXPECT_EQ(b.groupSize[4], 0);
  EXPECT_EQ(b.groupSize[5], 8);
  EXPECT_EQ(b.groupCell[1][4], 0);
  const std::uint8_t members1[6] = {0, 1, 2, 5, 6, 0};
  const std::uint8_t members5[6] = {0, 9, 10, 11, 12, 13};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(b.groupCell[k][1], members1[k]) << k;
    EXPECT_EQ(b.groupCell[k][5], members5[k]) << k;
  }
}

TEST(ListGroups, AgreesWithBuildGroupsOnValidBoards) {
  Board built = test::formedBoard({"aabcc", "dabce", "ddbfe", "ggbfe"});
  Board listed = built;
  // The tables are spoiled while the cells keep their group numbers, so whatever matches
  // afterwards was rebuilt from those.
  listed.groupCount = 0;
  listed.groupSize.fill(0);
  // The 7 goes into all slots, including those of unused groups and index 0. The whole arrays are
  // compared below, so anything listGroups forgets to reset shows up.
  for (auto& row : listed.groupCell) row.fill(7);
  listGroups(listed);
  EXPECT_EQ(listed.groupCount, built.groupCount);
  EXPECT_EQ(listed.groupSize, built.groupSize);
  EXPECT_EQ(listed.groupCell, built.groupCell);
}

}  // namespace
}  // namespace murvel

// The play layer's line keys: an arrow with the line modifier draws or erases the group line on that side
// of the selected cell, as a drag across that edge would.
#include <gtest/gtest.h>

#include <vector>

#include "model/game.h"

namespace murvel {
namespace {

struct LineKeys {
  LineKeys() : game(view) { game.start(); }
  GameView view;
  Game game;
};

TEST(GameLineKeys, AnArrowDrawsThenErasesTheLineOnThatSideOfBothCells) {
  LineKeys p;
  Board& b = p.game.board();
  const int h = b.hCount;
  ASSERT_TRUE(p.game.lineKey(vkRight)) << "no selection yet: the first cell is selected";
  EXPECT_EQ(p.game.state().selCell, 1);

  struct Case {
    std::uint8_t key;
    int cell, other;
    std::uint8_t bit, otherBit;
  };
  const int c = h + 2;  // second row, second column: a neighbour on every side
  const Case cases[] = {{vkLeft, c, c - 1, lnLeft, lnRight},
                        {vkRight, c, c + 1, lnRight, lnLeft},
                        {vkUp, c, c - h, lnTop, lnBottom},
                        {vkDown, c, c + h, lnBottom, lnTop}};
  p.game.selectCell(std::uint8_t(c));
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.key));
    ASSERT_TRUE(p.game.lineKey(k.key));
    EXPECT_TRUE(b.cells[k.cell].lines & k.bit);
    EXPECT_TRUE(b.cells[k.other].lines & k.otherBit);
    ASSERT_TRUE(p.game.lineKey(k.key));
    EXPECT_FALSE(b.cells[k.cell].lines & k.bit) << "the second press erases";
    EXPECT_FALSE(b.cells[k.other].lines & k.otherBit);
  }
  EXPECT_EQ(p.game.state().selCell, c) << "the selection stays";
}

std::vector<std::uint8_t> linesOf(const Board& b) {
  std::vector<std::uint8_t> lines;
  for (int c = 1; c <= b.cellCount(); ++c) lines.push_back(b.cells[c].lines);
  return lines;
}

TEST(GameLineKeys, TheOuterEdgeIsLeftAlone) {
  LineKeys p;
  Board& b = p.game.board();
  p.game.selectCell(1);
  const std::vector<std::uint8_t> before = linesOf(b);
  EXPECT_TRUE(p.game.lineKey(vkLeft)) << "consumed, so it does not move the selection either";
  EXPECT_TRUE(p.game.lineKey(vkUp));
  EXPECT_EQ(linesOf(b), before);
  // A row's last cell has no right neighbour, although the next cell in reading order exists.
  p.game.selectCell(std::uint8_t(b.hCount));
  EXPECT_TRUE(p.game.lineKey(vkRight));
  EXPECT_EQ(linesOf(b), before);
}

TEST(GameLineKeys, EachKeyIsOneUndoStep) {
  LineKeys p;
  p.game.selectCell(1);
  ASSERT_TRUE(p.game.lineKey(vkRight));
  ASSERT_TRUE(p.game.lineKey(vkDown));
  ASSERT_TRUE(p.game.undo());
  EXPECT_TRUE(p.game.board().cells[1].lines & lnRight);
  EXPECT_FALSE(p.game.board().cells[1].lines & lnBottom);
  ASSERT_TRUE(p.game.undo());
  EXPECT_EQ(p.game.board().cells[1].lines & (lnRight | lnBottom), 0);
}

}  // namespace
}  // namespace murvel

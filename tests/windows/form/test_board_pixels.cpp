// Whole board pictures of the window compared pixel for pixel with pictures recorded from the same scenes.
#include <QCheckBox>
#include <QDir>
#include <cstdlib>
#include <functional>

#include "files/puzzle_file.h"
#include "main_window_fixture.h"
#include "model/hint_driver.h"

namespace murvel::test {
namespace {

const QString kScreenData = QStringLiteral(MURVEL_TEST_DATA "/screen");
const QString kHintData = QStringLiteral(MURVEL_TEST_DATA "/hints");

// One picture to reproduce: which puzzle to open and what to do to the window before it is
// grabbed. The name is also the file name of the picture.
struct Scene {
  const char* name;
  const char* puzzle;
  bool options;
  int hintPresses;     // lamp presses; -3: until a hint with frames is pending, -5: a group-pattern hint
  std::uint8_t ring;   // a cell to ring, 0 none
  std::uint8_t group;  // a group to ring, 0 none
  std::uint8_t select;
};

// Names matter beyond the file name: play solves the puzzle first when the name contains "solved",
// so renaming a scene can change what it shows.
const Scene kScenes[] = {
    {"15x15_options_killer_hint", "solve_15x15_01.murv", true, -3, 0, 0, 17},
    {"15x15_options_pattern_hint", "solve_15x15_02.murv", true, -5, 0, 0, 0},
    {"15x15_options_rings", "solve_15x15_04.murv", true, 30, 200, 0, 113},
    {"10x10_options_group_ring", "solve_10x10_21.murv", true, 5, 0, 3, 45},
    {"10x15_options_hint", "stall_10x15_23.murv", true, -3, 61, 0, 0},
    {"5x5_no_options", "solve_5x5_22.murv", false, 3, 7, 0, 13},
    {"15x15_solved_no_options", "solve_15x15_07.murv", false, 0, 0, 0, 225},
};

class BoardPixels : public MainWindowTest {
 protected:
  // Opens the puzzle and brings the window into the scene, all through the window's own operations.
  void play(const Scene& s) {
    ASSERT_EQ(f().openPuzzleFromPath(kHintData + QLatin1Char('/') + QLatin1String(s.puzzle)), opLoaded);
    // A click toggles the box, so it is sent only when the state differs from the one the scene
    // wants.
    if (s.options != control<QCheckBox>("CheckBox1")->isChecked()) click("CheckBox1");
    if (std::string_view(s.name).find("solved") != std::string_view::npos) {
      // The limit of 400 presses ends the loop if the hints run dry before the puzzle is solved.
      for (int k = 0; k < 400 && st().mode == mdSearch; ++k) f().lampBtnClick();
    }
    for (int k = 0; k < s.hintPresses; ++k) f().lampBtnClick();
    if (s.hintPresses < 0) {
      const int kind = -s.hintPresses;
      // Stops at the first hint whose kind is at least the wanted number, so -3 accepts kind 3 or
      // higher. The check after it fails the scene if 400 presses did not get there.
      for (int k = 0; k < 400 && f().hintState().hintKind < kind; ++k) f().lampBtnClick();
      ASSERT_GE(f().hintState().hintKind, kind) << s.name;
    }
    if (s.ring != 0) f().ringCell(s.ring);
    if (s.group != 0) f().ringGroup(s.group);
    if (s.select != 0) f().selectCell(s.select);
  }
};

TEST_F(BoardPixels, ScenesMatchTheirRecordedPictures) {
  const bool record = std::getenv("MURVEL_RECORD_PIXELS") != nullptr;
  if (record) QDir().mkpath(kScreenData);
  for (const Scene& s : kScenes) {
    // Builds the window anew, so no scene inherits rings, options or a puzzle from the one before.
    SetUp();
    play(s);
    const QString path = kScreenData + QLatin1Char('/') + QLatin1String(s.name) + QStringLiteral(".png");
    if (record) {
      ASSERT_TRUE(image().save(path)) << path.toStdString();
      continue;
    }
    // Both sides go to the same 32-bit format, so the format of the stored file cannot count as a
    // difference.
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no recorded picture " << path.toStdString();
    const QImage actual = image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(actual.size(), expected.size()) << s.name;
    // The count goes up only where two pixels differ, and first is set while it was still 0, so it
    // keeps the topmost, leftmost difference.
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    EXPECT_EQ(differing, 0) << s.name << ": first difference at " << first.x() << ", " << first.y();
  }
  // A recording run compares nothing, so it counts as skipped and not as passed.
  if (record) GTEST_SKIP() << "recorded the pictures";
}

}  // namespace
}  // namespace murvel::test

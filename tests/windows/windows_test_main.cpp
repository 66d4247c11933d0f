// Test entry for the window tests: a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "lang/lang.h"
#include "offscreen_screen.h"

int main(int argc, char** argv) {
  // A full HD screen: the window is placed and sized to fit the screen it opens on.
  QTemporaryDir screens;
  murvel::test::useOffscreenScreen(screens, 1920, 1080);
  // Records and other data the windows keep go to a folder of the run, never to the user's own.
  QTemporaryDir data;
  setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // Every test assumes the source language unless it installs another itself.
  murvel::lang::setLanguage(murvel::lang::Language::dutch);
  return RUN_ALL_TESTS();
}

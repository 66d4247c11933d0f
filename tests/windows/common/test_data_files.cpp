// The program's icon and shared files as the program finds them.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>

#include "windows/common/data_files.h"

namespace murvel {
namespace {

TEST(DataFiles, IconCarriesEverySizeFromTheProgramItself) {
  const QIcon icon = appIcon();
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    // QIcon scales pixmaps down but not up, so without this check a missing 16 could pass the next
    // one as a shrunken 32.
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size)));
    EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size)) << "the PNG is built into the program";
  }
}

TEST(DataFiles, HelpPageIsFoundRelativeToTheProgram) {
  const QString dir = dataDir();
  // An empty dir ends the test here; the last check would otherwise look for /help.html at the
  // root.
  ASSERT_FALSE(dir.isEmpty());
  EXPECT_TRUE(dir.endsWith(QStringLiteral("/share/murvelmate")));
  EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/help.html")).isFile());
}

}  // namespace
}  // namespace murvel

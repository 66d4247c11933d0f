// Puzzles from pictures in the window: the menu command, a dropped picture file and Ctrl+V with a picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "files/puzzle_file.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

const QString kData = QStringLiteral(MURVEL_TEST_DATA);

class PictureImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->askSaveChanges = [] { return SaveAnswer::Discard; };
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
    ASSERT_TRUE(window->openFile(kData + QStringLiteral("/solvable_6x6.murv")));
    before = record();
  }

  TForm1& form() { return window->form(); }
  PuzzleExchange& exchange() { return window->exchange(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  PuzzleRecord record() { return packPuzzle(form().board(), form().mode()); }
  // The puzzle the picture shows, as the examples hold it.
  static Board example(const char* name) {
    Board b;
    std::uint8_t mode = 0;
    EXPECT_EQ(openPuzzlePath(std::string(MURVEL_TEST_DATA "/../../examples/") + name, b, mode), 0);
    return b;
  }
  void expectBoard(const Board& want) {
    const Board& got = form().board();
    ASSERT_EQ(got.hCount, want.hCount);
    ASSERT_EQ(got.vCount, want.vCount);
    EXPECT_EQ(form().mode(), mdDigits);
    for (int c = 1; c <= want.cellCount(); ++c) {
      EXPECT_EQ(got.cells[std::size_t(c)].group, want.cells[std::size_t(c)].group) << c;
      EXPECT_EQ(got.cells[std::size_t(c)].digit, want.cells[std::size_t(c)].digit) << c;
      EXPECT_EQ(got.cells[std::size_t(c)].status, want.cells[std::size_t(c)].status) << c;
    }
  }

  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  PuzzleRecord before;
};

TEST_F(PictureImportTest, MenuCommandReadsAPhotoOffTheGuiThreadAsOneUndoStep) {
  exchange().choosePicturePath = [](const QString&) { return kData + QStringLiteral("/picture_9x9_photo.jpg"); };
  action("actionImportPicture")->trigger();
  EXPECT_TRUE(exchange().readingPicture());
  EXPECT_EQ(form().message(), QStringLiteral("afbeelding lezen…"));
  exchange().waitForPicture();
  EXPECT_FALSE(exchange().readingPicture());
  expectBoard(example("murx_9x9_L2_1.murv"));
  EXPECT_TRUE(form().message().startsWith(QStringLiteral("ingelezen: 9 x 9, "))) << form().message().toStdString();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("murvelmate: picture_9x9_photo.jpg*"));
  action("actionUndo")->trigger();
  EXPECT_EQ(record(), before) << "one undo brings the puzzle from before the picture back";
}

TEST_F(PictureImportTest, DroppedPictureFileAndPastedPictureAreRead) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(kData + QStringLiteral("/picture_6x6.png"))});
  QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  exchange().waitForPicture();
  expectBoard(example("murx_6x6_L1_1.murv"));

  ASSERT_TRUE(window->openFile(kData + QStringLiteral("/solvable_6x6.murv")));
  // What a screenshot tool leaves: a picture and no text.
  auto* mime = new QMimeData;
  mime->setImageData(QImage(kData + QStringLiteral("/picture_9x9_photo.jpg")));
  QGuiApplication::clipboard()->setMimeData(mime);
  action("actionPaste")->trigger();
  exchange().waitForPicture();
  expectBoard(example("murx_9x9_L2_1.murv"));
}

TEST_F(PictureImportTest, RefusedPicturesSayWhyAndChangeNothing) {
  QFile empty(m_dir.filePath("empty.png"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  const struct {
    QString file;
    const char* message;
  } cases[] = {
      {kData + QStringLiteral("/picture_text_page.png"), "importeren mislukt: geen puzzel gevonden in de afbeelding"},
      {m_dir.filePath("empty.png"), "importeren mislukt: leeg bestand"},
      {m_dir.filePath("missing.png"), "importeren mislukt: file niet gevonden"},
  };
  for (const auto& c : cases) {
    exchange().importPicture(c.file);
    exchange().waitForPicture();
    EXPECT_EQ(form().message(), QString::fromUtf8(c.message)) << c.file.toStdString();
    EXPECT_EQ(record(), before) << c.file.toStdString();
  }
}

}  // namespace
}  // namespace murvel::test

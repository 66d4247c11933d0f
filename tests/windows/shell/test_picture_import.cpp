// Puzzles from pictures in the window: the menu command, a dropped picture file and Ctrl+V with a picture.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "files/puzzle_file.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Runs the shell window through picture imports and looks at what is left on the form: the puzzle
// the picture shows, or a message and an unchanged board. An import starts a separate reader
// process and returns while it works, so the tests call waitForPicture before they look at the
// result. The fixture answers the window's questions through its hooks and keeps a packed record
// of the starting puzzle to compare with. The later tests swap the reader for shell scripts
// through environment variables, to see how crashes, delays, cancelling and closing are handled.
const QString kData = QStringLiteral(MURVEL_TEST_DATA);

class PictureImportTest : public ::testing::Test {
 protected:
  // The settings file lies in the temporary directory, so each test starts from default settings
  // and leaves the user's own alone. The hooks are set before start and openFile, so that no
  // question can stop the test.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->askSaveChanges = [] { return SaveAnswer::Discard; };
    // Readings are taken as read here; the check dialog has tests of its own.
    window->exchange().confirmReading = [](vision::PictureReading&, const QImage&) { return true; };
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
    ASSERT_TRUE(window->openFile(kData + QStringLiteral("/solvable_6x6.murv")));
    // Taken after the puzzle is open, so it is the state that a refused import must leave and that
    // an undo must bring back.
    before = record();
  }

  TForm1& form() { return window->form(); }
  PuzzleExchange& exchange() { return window->exchange(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  // Packs the board together with the mode, so comparing two records also notices an import that
  // changed only the mode.
  PuzzleRecord record() { return packPuzzle(form().board(), form().mode()); }
  // The puzzle the picture shows, as the examples hold it.
  static Board example(const char* name) {
    // EXPECT is used because ASSERT needs a function that returns void. When the file does not
    // open, the test fails but still runs on with the board as it is.
    Board b;
    std::uint8_t mode = 0;
    EXPECT_EQ(openPuzzlePath(std::string(MURVEL_TEST_DATA "/../../examples/") + name, b, mode), 0);
    return b;
  }
  // The sizes are asserted first because the loop uses one cell number for both boards. A failed
  // ASSERT leaves this helper only, not the test that called it. Cells are numbered from 1, so
  // index 0 is not compared.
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

  // Declared before the window and so destroyed after it: the directory with the settings file is
  // still there while the window closes.
  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  PuzzleRecord before;
};

TEST_F(PictureImportTest, MenuCommandReadsAPhotoOffTheGuiThreadAsOneUndoStep) {
  exchange().choosePicturePath = [](const QString&) {
    return kData + QStringLiteral("/picture_9x9_photo.jpg");
  };
  action("actionImportPicture")->trigger();
  // The command must return with the reading still under way. An import that did its work inside
  // the trigger would fail here.
  EXPECT_TRUE(exchange().readingPicture());
  EXPECT_EQ(form().message(), QStringLiteral("afbeelding lezen…"));
  exchange().waitForPicture();
  EXPECT_FALSE(exchange().readingPicture());
  expectBoard(example("murx_9x9_L2_1.murv"));
  EXPECT_TRUE(form().message().startsWith(QStringLiteral("ingelezen: 9 x 9, ")))
      << form().message().toStdString();
  // The title takes the picture's name, and the star marks the puzzle as not saved.
  EXPECT_EQ(window->windowTitle(), QStringLiteral("murvelmate: picture_9x9_photo.jpg*"));
  action("actionUndo")->trigger();
  EXPECT_EQ(record(), before) << "one undo brings the puzzle from before the picture back";
}

TEST_F(PictureImportTest, DroppedPictureFileAndPastedPictureAreRead) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(kData + QStringLiteral("/picture_6x6.png"))});
  // The events are sent by hand in the order of a real drag, enter before drop. sendEvent returns
  // after the event is handled, so the data and the events can live on the stack.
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
  // The clipboard takes ownership of the mime data, so the test must not delete it.
  QGuiApplication::clipboard()->setMimeData(mime);
  action("actionPaste")->trigger();
  exchange().waitForPicture();
  expectBoard(example("murx_9x9_L2_1.murv"));
}

TEST_F(PictureImportTest, RefusedPicturesSayWhyAndChangeNothing) {
  // Opening for writing and closing again leaves a file of zero bytes. The missing.png in the
  // table is never made.
  QFile empty(m_dir.filePath("empty.png"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  const struct {
    QString file;
    const char* message;
  } cases[] = {
      {kData + QStringLiteral("/picture_text_page.png"),
       "importeren mislukt: geen puzzel gevonden in de afbeelding"},
      {m_dir.filePath("empty.png"), "importeren mislukt: leeg bestand"},
      {m_dir.filePath("missing.png"), "importeren mislukt: file niet gevonden"},
  };
  // The result of importPicture is not checked here, since a refusal may come before a reading
  // starts or out of the reading itself. Waiting covers both: with nothing under way it simply
  // returns.
  for (const auto& c : cases) {
    exchange().importPicture(c.file);
    exchange().waitForPicture();
    EXPECT_EQ(form().message(), QString::fromUtf8(c.message)) << c.file.toStdString();
    EXPECT_EQ(record(), before) << c.file.toStdString();
  }
}

// A device or a pipe must not be read at all: /dev/zero never ends, and opening a pipe with no writer
// blocks until one comes.
TEST_F(PictureImportTest, DevicesAndPipesAreRefusedWithoutBeingRead) {
  const QString fifo = m_dir.filePath("pipe.png");
  // The owner may read and write the pipe, so the refusal cannot come from its permissions.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = m_dir.filePath("zero.png");
  // The link has a picture's name and points at the device, so a check of the name or of the link
  // alone would let it through.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
  for (const QString& path : {fifo, zero}) {
    EXPECT_FALSE(exchange().importPicture(path)) << path.toStdString();
    exchange().waitForPicture();
    EXPECT_EQ(form().message(), QStringLiteral("importeren mislukt: leesfout")) << path.toStdString();
    EXPECT_EQ(record(), before);
  }
}

// Scripts that stand in for the reader: one that crashes, one that hangs, one that talks nonsense.
QString fakeReader(const QTemporaryDir& dir, const char* name, const char* body) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray("#!/bin/sh\n") + body + "\n");
  // Closing writes out what QFile still buffers. Before that the script could be run while empty
  // or cut short.
  f.close();
  // The script is started as a program by its first line, which needs the execute permission.
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

// Sets variables for this process, which the reader inherits when it is started, and unsets them
// when it goes out of scope, so an override does not reach the next case or test.
struct Environment {
  std::vector<QByteArray> names;
  void set(const char* name, const QString& value) {
    qputenv(name, value.toLocal8Bit());
    names.emplace_back(name);
  }
  ~Environment() {
    for (const QByteArray& n : names) qunsetenv(n.constData());
  }
};

// Sanitized builds run the reader without its memory limit: their shadow memory needs the address space.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kReaderMemoryLimited = false;
#else
constexpr bool kReaderMemoryLimited = true;
#endif

TEST_F(PictureImportTest, AReaderThatFailedIsToldFromOneThatIsMissing) {
  const QString photo = kData + QStringLiteral("/picture_9x9_photo.jpg");
  // In the scripts $$ is the shell's own process id, so that one kills itself. exec puts sleep in
  // the shell's place, so the process the window started is the one that hangs and no child is
  // left behind when it is ended.
  const struct {
    const char* reader;  // a script body, or nullptr for the real reader
    const char* megabytes;
    const char* message;
  } cases[] = {
      {"", nullptr, "importeren mislukt: de afbeeldinglezer murvel-read ontbreekt of start niet"},
      {"kill -SEGV $$", nullptr, "importeren mislukt: de afbeeldinglezer is vastgelopen"},
      {"exec sleep 60", nullptr, "importeren mislukt: de afbeeldinglezer had te veel tijd nodig"},
      {"echo murvel-read 1; echo board", nullptr,
       "importeren mislukt: onleesbaar antwoord van de afbeeldinglezer"},
      {nullptr, "30", "importeren mislukt: de afbeeldinglezer had te veel geheugen nodig"},
  };
  for (const auto& c : cases) {
    if (c.megabytes && !kReaderMemoryLimited) continue;
    // Made anew for each case. If it outlived the loop body, the script of the fourth case would
    // still stand in for the real reader in the fifth.
    Environment env;
    // With a limit of one second the hanging script is given up long before its 60 seconds are
    // over.
    env.set("MURVEL_READ_SECONDS", QStringLiteral("1"));
    // An empty body stands for a missing reader: the path "none" is never created. With nullptr
    // the variable stays unset and the real reader runs.
    if (c.reader)
      env.set("MURVEL_READER", *c.reader ? fakeReader(m_dir, "reader.sh", c.reader) : m_dir.filePath("none"));
    if (c.megabytes) env.set("MURVEL_READ_MEGABYTES", QString::fromLatin1(c.megabytes));
    // A reader that cannot be started may be refused at once, so the wait is only for a reading
    // that began.
    if (exchange().importPicture(photo)) exchange().waitForPicture();
    EXPECT_EQ(form().message(), QString::fromUtf8(c.message)) << c.message;
    EXPECT_EQ(record(), before) << c.message;
    EXPECT_FALSE(exchange().readingPicture());
  }
}

bool alive(qint64 pid) {
  // Signal 0 sends nothing and only asks whether the process exists. Ids of zero and below are
  // kept out because kill takes them for groups of processes. A process that ended but was not
  // waited for still counts as alive, so the reader must be reaped as well as killed.
  return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

TEST_F(PictureImportTest, ALongReadingCanBeCancelledAndEndsWithTheWindow) {
  Environment env;
  env.set("MURVEL_READER", fakeReader(m_dir, "slow.sh", "exec sleep 60"));
  const QString photo = kData + QStringLiteral("/picture_9x9_photo.jpg");
  ASSERT_TRUE(exchange().importPicture(photo));
  const qint64 pid = exchange().readerProcessId();
  EXPECT_TRUE(alive(pid));
  EXPECT_FALSE(exchange().importPicture(photo)) << "one reading at a time";
  // The cancel button comes when the reading takes a while.
  QProgressDialog* progress = nullptr;
  // The wait runs the event loop, without which the dialog could not appear. Up to 100 rounds of
  // 20 ms give it about two seconds, and the loop ends as soon as it is visible.
  for (int i = 0; i < 100 && !(progress && progress->isVisible()); ++i) {
    QTest::qWait(20);
    progress = window->findChild<QProgressDialog*>();
  }
  ASSERT_TRUE(progress && progress->isVisible());
  QPushButton* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
  // Nothing is waited for after the click: cancelling must have ended the reader by the time the
  // click returns.
  EXPECT_FALSE(exchange().readingPicture());
  EXPECT_FALSE(alive(pid));
  EXPECT_EQ(form().message(), QStringLiteral("afbeelding lezen afgebroken"));
  EXPECT_EQ(record(), before);

  // Quitting with a reading under way ends the reader too.
  ASSERT_TRUE(exchange().importPicture(photo));
  const qint64 second = exchange().readerProcessId();
  EXPECT_TRUE(alive(second));
  // Destroys the window, so form() and exchange() must not be used after this. The reader has to
  // be gone when the destructor returns.
  window.reset();
  EXPECT_FALSE(alive(second));
}

// Formats other than PNG and JPEG are refused from their first bytes: an icon whose directory says
// 256 x 256 around a PNG that claims 30000 x 30000 is never decoded, and no allocation limit changes.
TEST_F(PictureImportTest, OtherFormatsAreRefusedWithoutDecoding) {
  // The lengths are given because the data holds zero bytes, at the first of which QByteArray
  // would otherwise stop.
  QByteArray ico("\0\0\1\0\1\0", 6);
  QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x02\0\0\0\0\0\0\0", 33);
  QByteArray entry("\0\0\0\0\1\0\x20\0", 8);
  // The picture starts after the 6 bytes above and an entry of 8 + 4 + 4 bytes, which makes 22.
  const quint32 size = quint32(png.size()), offset = 22;
  // Both numbers are written with the low byte first: the size 33 becomes 21 00 00 00 in
  // hexadecimal, the offset 22 becomes 16 00 00 00.
  for (int i = 0; i < 4; ++i) entry.append(char((size >> (8 * i)) & 0xFF));
  for (int i = 0; i < 4; ++i) entry.append(char((offset >> (8 * i)) & 0xFF));
  QFile f(m_dir.filePath("lying.ico"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(ico + entry + png);
  f.close();
  // The limit belongs to the whole process, so a reading that raised it would change it for every
  // later picture too.
  const int limit = QImageReader::allocationLimit();
  // The file is accepted for reading and refused only by its outcome, so the message is there
  // after the wait and not before.
  ASSERT_TRUE(exchange().importPicture(f.fileName())) << form().message().toStdString();
  exchange().waitForPicture();
  EXPECT_EQ(form().message(),
            QStringLiteral("importeren mislukt: geen afbeelding die gelezen kan worden (PNG of JPEG)"));
  EXPECT_EQ(record(), before);
  EXPECT_EQ(QImageReader::allocationLimit(), limit);
}

}  // namespace
}  // namespace murvel::test

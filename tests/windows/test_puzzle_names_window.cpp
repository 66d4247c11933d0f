// Puzzle files in the window: names that are not UTF-8, files that are no regular files, the open dialog
// and how disabled size buttons look.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <memory>

#include "files/puzzle_file.h"
#include "main_window_fixture.h"
#include "windows/file_names.h"
#include "windows/main_window.h"
#include "windows/puzzle_dialogs.h"
#include "windows/shell_settings.h"
#include "windows/shell_window.h"

namespace murvel::test {
namespace {

// Valid one-, two- and four-byte sequences come first, then the ways bytes can fail to be UTF-8:
// bytes that never occur, a lead byte cut short, an overlong slash, an encoded surrogate, a value
// just past U+10FFFF, a lone continuation byte and Latin-1 letters. Each must survive the trip
// into a QString and back byte for byte.
TEST(FileNames, BytesComeBackUnchanged) {
  const QByteArray cases[] = {
      "plain.murv",    "caf\xc3\xa9.murv",  "\xf0\x9f\x98\x80.murv", "\xff\xfe.murv", "cut\xc3",
      "\xc0\xaf.murv", "\xed\xa0\x80.murv", "\xf4\x90\x80\x80",      "a\x80z",        "\xe9t\xe9",
  };
  for (const QByteArray& bytes : cases) {
    EXPECT_EQ(fileNameToBytes(fileNameFromBytes(bytes)), bytes) << bytes.toHex().constData();
    EXPECT_EQ(pathOfFileName(fileNameFromBytes(bytes)).native(), bytes.toStdString());
  }
  // Valid names read as Qt reads them.
  for (const char* valid : {"plain.murv", "caf\xc3\xa9.murv", "\xf0\x9f\x98\x80.murv"})
    EXPECT_EQ(fileNameFromBytes(valid), QFile::decodeName(valid)) << valid;
}

// Each test gets its own temporary folder, which goes away with the fixture. The helpers take file
// names as raw bytes, since a QString cannot hold arbitrary bytes directly.
class PuzzleNamesWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  // The temporary folder's name is plain ASCII; the bytes are the file's own name.
  QByteArray rawPath(const QByteArray& name) { return QFile::encodeName(m_dir.path()) + '/' + name; }
  QString path(const QByteArray& name) { return fileNameFromBytes(rawPath(name)); }
  // Copies the 6x6 sample under the given name, which is why the tests expect an hCount of 6. The
  // POSIX open passes the name's bytes to the file system as they are, without Qt's encoding.
  void writePuzzle(const QByteArray& name) {
    QFile source(QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const int fd = ::open(rawPath(name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(fd);
  }
  bool exists(const QByteArray& name) { return ::access(rawPath(name).constData(), F_OK) == 0; }

  QTemporaryDir m_dir;
};

// A name that is not UTF-8 once opened in murvel but gave "leesfout" in the window.
TEST_F(PuzzleNamesWindow, NamesThatAreNotUtf8OpenSaveAndDrop) {
  const QByteArray name = "\xff\xfe puzzel.murv";
  writePuzzle(name);

  // The same kind of name goes in by four ways: as a start argument, through an open, through a
  // save and through a drop.
  TForm1 started;
  started.FormCreate({path(name)});
  EXPECT_EQ(started.board().hCount, 6);
  EXPECT_NE(started.message(), QStringLiteral("leesfout"));

  // A second form, so the board checked below cannot be left over from the start argument.
  TForm1 form;
  form.FormCreate({});
  EXPECT_EQ(form.openPuzzleFromPath(path(name)), opLoaded);
  EXPECT_EQ(form.board().hCount, 6);

  // The drop further down uses the file saved here, so the save must come first.
  const QByteArray saved = "murx_\xe9t\xe9";
  EXPECT_EQ(form.savePuzzleToPath(path(saved)), svSaved);
  EXPECT_TRUE(exists(saved));

  ShellWindow shell(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  shell.start({});
  QMimeData data;
  // Percent-encoding carries the raw bytes through the URL, so \xe9 travels as %E9; the slash is
  // exempted to keep the path's separators.
  data.setUrls({QUrl::fromEncoded("file://" + rawPath(saved).toPercentEncoding("/"))});
  QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shell, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shell, &drop);
  EXPECT_EQ(shell.form().board().hCount, 6);
  EXPECT_EQ(shell.form().message(), started.message()) << "the stored mode's text, not a failure";
}

TEST_F(PuzzleNamesWindow, APipeIsAReadErrorOnEveryPath) {
  // Nothing ever writes to this pipe, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(rawPath("p.murv").constData(), 0600), 0);
  TForm1 started;
  started.FormCreate({path("p.murv")});
  EXPECT_EQ(started.message(), QStringLiteral("leesfout"));
  EXPECT_EQ(started.openPuzzleFromPath(path("p.murv")), opReadError);
  EXPECT_EQ(started.message(), QStringLiteral("leesfout"));
}

// Names in the dialog's list once it has read the folder.
QStringList listedNames(QFileDialog& dialog) {
  // Looks up the list by the object name Qt gives it inside its own dialog. Without it the result
  // is empty and the caller's comparison fails.
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr) return {};
  QStringList names;
  // The folder is read in the background, so this polls for up to 50 rounds of 100 ms until two
  // rounds in a row give the same names.
  for (int wait = 0; wait < 50; ++wait) {
    QTest::qWait(100);
    QAbstractItemModel* model = view->model();
    QStringList now;
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
      now << model->data(model->index(r, 0, view->rootIndex())).toString();
    // Without the isEmpty test the first round would stop at once, as an empty list equals the
    // initial names.
    if (!now.isEmpty() && now == names) break;
    names = now;
  }
  names.sort();
  return names;
}

TEST_F(PuzzleNamesWindow, OpenDialogListsOnlyWhatTheProgramOpens) {
  for (const char* name :
       {"a.murv", "murx_b", "murv_c", "UPPER.MURV", "Murv_x", "MURX_y", "notes.txt", "x.murv.bak", "b.Murv"})
    writePuzzle(name);
  ASSERT_EQ(::mkfifo(rawPath("p.murv").constData(), 0600), 0);
  ASSERT_EQ(::mkdir(rawPath("sub").constData(), 0700), 0);
  QFileDialog dialog;
  setUpOpenDialog(dialog, m_dir.path());
  dialog.show();
  EXPECT_EQ(listedNames(dialog), (QStringList{"a.murv", "murv_c", "murx_b", "sub"}));
}

// Qt's own check answered a missing name with an English box; the program's check answers in Dutch.
TEST_F(PuzzleNamesWindow, AMissingNameTypedInTheOpenDialogComesBackToTheProgram) {
  QFileDialog dialog;
  setUpOpenDialog(dialog, m_dir.path());
  dialog.show();
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->setText(QStringLiteral("missing.murv"));
  bool boxShown = false;
  // A message box would run its own event loop inside accept(), so the timer can fire there, note
  // the box and close it; otherwise accept() would wait forever.
  QTimer::singleShot(2000, [&boxShown] {
    if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr) {
      boxShown = true;
      modal->close();
    }
  });
  // accept() is protected in QFileDialog but public in QDialog; the call is virtual, so the file
  // dialog's own version still runs.
  static_cast<QDialog&>(dialog).accept();  // what the Open button does
  EXPECT_FALSE(boxShown);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  const QString chosen = dialog.selectedFiles().front();
  EXPECT_EQ(chosen, m_dir.filePath(QStringLiteral("missing.murv")));

  TForm1 form;
  form.FormCreate({});
  EXPECT_EQ(form.openPuzzleFromPath(chosen), opNotFound);
  EXPECT_EQ(form.message(), QStringLiteral("file niet gevonden"));
}

// A disabled size button once kept its black caption, so it looked enabled.
TEST_F(MainWindowTest, DisabledSizeButtonsShowTheirCaptionGrey) {
  // Counts only pixels that exactly equal kBlackPx; greys from a dimmed caption or smoothed edges
  // do not count.
  auto blackPixels = [](QWidget* w) {
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == kBlackPx;
    return n;
  };
  for (const char* name : {"hplusBtn", "hminBtn", "vplusBtn", "vminBtn"}) {
    QWidget* button = control<QWidget>(name);
    f().enableSizeButtons(true);
    // Shows that the enabled caption does yield black pixels, so the zero below means something.
    EXPECT_GT(blackPixels(button), 0) << name;
    f().enableSizeButtons(false);
    EXPECT_EQ(blackPixels(button), 0) << name;
  }
  // The last round ends with the buttons disabled, so they are switched back on.
  f().enableSizeButtons(true);
}

}  // namespace
}  // namespace murvel::test

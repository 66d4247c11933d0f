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
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "main_window_fixture.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/print/print_form.h"
#include "windows/shell/puzzle_dialogs.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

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

class PuzzleNamesWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
  // QTemporaryDir would miss the names that are not UTF-8, as Qt shows them otherwise.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(m_dir.path()).toStdString(), ec);
  }
  // The temporary folder's name is plain ASCII; the bytes are the file's own name.
  QByteArray rawPath(const QByteArray& name) { return QFile::encodeName(m_dir.path()) + '/' + name; }
  QString path(const QByteArray& name) { return fileNameFromBytes(rawPath(name)); }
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
  static QByteArray readBytes(const QByteArray& rawName) {
    std::ifstream in(rawName.toStdString(), std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  QTemporaryDir m_dir;
};

// A name that is not UTF-8 once opened in murvel but gave "leesfout" in the window.
TEST_F(PuzzleNamesWindow, NamesThatAreNotUtf8OpenSaveAndDrop) {
  const QByteArray name = "\xff\xfe puzzel.murv";
  writePuzzle(name);

  TForm1 started;
  started.FormCreate({path(name)});
  EXPECT_EQ(started.board().hCount, 6);
  EXPECT_NE(started.message(), QStringLiteral("leesfout"));

  TForm1 form;
  form.FormCreate({});
  EXPECT_EQ(form.openPuzzleFromPath(path(name)), opLoaded);
  EXPECT_EQ(form.board().hCount, 6);

  const QByteArray saved = "murx_\xe9t\xe9";
  EXPECT_EQ(form.savePuzzleToPath(path(saved)), svSaved);
  EXPECT_TRUE(exists(saved));

  ShellWindow shell(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  shell.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  shell.start({});
  QMimeData data;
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
  ASSERT_EQ(::mkfifo(rawPath("p.murv").constData(), 0600), 0);
  TForm1 started;
  started.FormCreate({path("p.murv")});
  EXPECT_EQ(started.message(), QStringLiteral("leesfout"));
  EXPECT_EQ(started.openPuzzleFromPath(path("p.murv")), opReadError);
  EXPECT_EQ(started.message(), QStringLiteral("leesfout"));
}

// Names in the dialog's list once it has read the folder.
QStringList listedNames(QFileDialog& dialog) {
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  if (view == nullptr) return {};
  QStringList names;
  for (int wait = 0; wait < 50; ++wait) {
    QTest::qWait(100);
    QAbstractItemModel* model = view->model();
    QStringList now;
    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
      now << model->data(model->index(r, 0, view->rootIndex())).toString();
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
  QTimer::singleShot(2000, [&boxShown] {
    if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox*>(modal) != nullptr) {
      boxShown = true;
      modal->close();
    }
  });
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

// Qt shows a byte that is not UTF-8 as U+FFFD, and its dialogs hand back a name typed or pasted that way;
// the program finds the one entry shown so, folder by folder, and leaves the name as it is when none or
// several fit.
TEST_F(PuzzleNamesWindow, DialogNamesGetTheRealBytesOfTheOneEntryShownThatWay) {
  for (const char* name : {"\xff\xfe puzzel.murv", "\xe9t\xe9.murv", "\xe8t\xe8.murv", "\xef\xbf\xbd.murv"})
    writePuzzle(name);
  ASSERT_EQ(::mkdir(rawPath("map \xfc").constData(), 0700), 0);
  writePuzzle("map \xfc/in \xfd.murv");
  ASSERT_EQ(::mkdir(rawPath("plain").constData(), 0700), 0);
  writePuzzle("plain/\xfc.murv");
  const QString shownFolder = QFile::decodeName(rawPath(""));
  const struct {
    const char* shown;    // as the dialog lists it
    QByteArray expected;  // the name handed to the program; empty: the shown name unchanged
  } cases[] = {
      {"\xff\xfe puzzel.murv", "\xff\xfe puzzel.murv"},
      {"map \xfc/in \xfd.murv", "map \xfc/in \xfd.murv"},  // a folder on the way, too
      {"plain/\xfc.murv", "plain/\xfc.murv"},
      {"\xe9t\xe9.murv", ""},     // \xe8t\xe8.murv is shown the same way: which one is meant is unknown
      {"\xef\xbf\xbd.murv", ""},  // a real U+FFFD in the name: it is there as it is
      {"gone \xfe.murv", ""},     // no such entry
      {"plain.murv", ""},         // nothing to find for a name without U+FFFD
  };
  for (const auto& c : cases) {
    const QString shown = shownFolder + QFile::decodeName(c.shown);
    const QString found = dialogFileName(shown);
    if (c.expected.isEmpty()) {
      EXPECT_EQ(found, shown) << c.shown;
    } else {
      EXPECT_EQ(fileNameToBytes(found), rawPath(c.expected)) << c.shown;
    }
  }
}

// Waits for the next modal file dialog, types text into its name field (unless text is null: then the name
// the dialog suggests stays) and accepts it.
// Any message box that shows up meanwhile is closed and counted.
class FileDialogDriver : public QObject {
 public:
  explicit FileDialogDriver(const QString& text) : m_text(text) {
    m_timer.setInterval(50);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
  }
  int boxes = 0;

 private:
  void look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      ++boxes;
      box->reject();
      return;
    }
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr || m_done) return;
    m_done = true;
    if (!m_text.isNull()) dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(m_text);
    static_cast<QDialog*>(dialog)->accept();
  }
  QTimer m_timer;
  QString m_text;
  bool m_done = false;
};

// A name that is not UTF-8, given to each dialog as Qt shows it (in the caption, the recent files, other
// programs): opening it once said "file niet gevonden", and saving or exporting over it made a second file
// of the name as shown.
TEST_F(PuzzleNamesWindow, NamesThatAreNotUtf8ChosenInTheDialogsReachTheirFiles) {
  const QByteArray name = "\xff\xfe puzzel.murv";
  const QByteArray textName = "\xe9\xe9n.txt";
  writePuzzle(name);
  {
    QFile text(m_dir.filePath(QStringLiteral("blocks.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("4x4\nAABB\nAABB\nCCDD\nCCDD\n");
    text.close();
    ASSERT_EQ(::rename(rawPath("blocks.txt").constData(), rawPath(textName).constData()), 0);
  }
  ShellWindow shell(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  shell.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  shell.start({});
  // Every dialog starts here, also when a step fails.
  shell.settings().rememberFolder(m_dir.filePath(QStringLiteral("x")));
  TForm1& form = shell.form();

  FileDialogDriver open(QFile::decodeName(name));
  shell.openFile(choosePuzzleToOpen(&shell, QStringLiteral("Openen"), m_dir.path()));
  EXPECT_EQ(form.board().hCount, 6) << form.message().toStdString();

  const auto savedAsShown = [&] {
    const PuzzleRecord record = packPuzzle(form.board(), form.mode());
    EXPECT_EQ(fileNameToBytes(shell.currentFile()), rawPath(name));
    EXPECT_EQ(readBytes(rawPath(name)),
              QByteArray(reinterpret_cast<const char*>(record.data()), record.size()));
  };
  form.gridBtnClick();                    // a change to save: back to line drawing
  FileDialogDriver suggested{QString()};  // the puzzle's own name, as the dialog suggests it
  EXPECT_TRUE(shell.saveAsCommand());
  savedAsShown();
  form.undo();
  FileDialogDriver typed(QFile::decodeName(name));
  EXPECT_TRUE(shell.saveAsCommand());
  savedAsShown();

  FileDialogDriver import(QFile::decodeName(textName));
  shell.exchange().importCommand();
  EXPECT_EQ(form.board().hCount, 4) << form.message().toStdString();
  EXPECT_EQ(import.boxes, 0);

  QStringList asked;
  shell.exchange().askReplace = [&asked](const QString& path) {
    asked << path;
    return true;
  };
  FileDialogDriver exportTo(QFile::decodeName(textName));
  shell.exchange().exportCommand();
  EXPECT_EQ(exportTo.boxes, 0) << "no question of Qt's own";
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(fileNameToBytes(asked.front()), rawPath(textName));
  EXPECT_EQ(form.message(), QStringLiteral("geëxporteerd naar ") + QFile::decodeName(rawPath(textName)));
  EXPECT_EQ(readBytes(rawPath(textName)).toStdString(), writePuzzleText(form.board(), form.mode()));

  for (const auto& entry : std::filesystem::directory_iterator(rawPath("").toStdString()))
    EXPECT_EQ(entry.path().filename().native().find("\xef\xbf\xbd"), std::string::npos)
        << "a file of the name as Qt shows it: " << entry.path().filename();
}

// The printer wrote the name as Qt spells it, so a PDF meant for a name that is not UTF-8 landed beside it
// under U+FFFD bytes; through a link the link must stay and its target get the page.
TEST_F(PuzzleNamesWindow, PdfOutputReachesNamesThatAreNotUtf8AndKeepsLinks) {
  writePuzzle("\xe9t\xe9.pdf");  // the link's target, to be replaced
  ASSERT_EQ(::symlink(rawPath("\xe9t\xe9.pdf").constData(), rawPath("link.pdf").constData()), 0);
  ShellWindow shell(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  shell.askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
  shell.start({});
  QByteArray chosen;
  shell.choosePdfPath = [&](const QString&) { return fileNameFromBytes(rawPath(chosen)); };
  Tprintform& print = shell.form().printWindow();
  QPrinter& printer = print.printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(150);
  printer.setPageSize(QPageSize(QPageSize::A4));
  print.preparePrintWindow(shell.form().board());
  print.printerSelected();
  for (const QByteArray& name : {QByteArray("\xff\xfe.pdf"), QByteArray("link.pdf")}) {
    chosen = name;
    print.printBtnClick();
    EXPECT_EQ(print.message(), QStringLiteral("verzonden")) << name.constData();
    EXPECT_TRUE(readBytes(rawPath(name)).startsWith("%PDF")) << name.constData();
    EXPECT_EQ(shell.form().message(),
              QStringLiteral("afdruk opgeslagen in ") + QFile::decodeName(rawPath(name)));
  }
  struct stat st {};
  ASSERT_EQ(::lstat(rawPath("link.pdf").constData(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_TRUE(readBytes(rawPath("\xe9t\xe9.pdf")).startsWith("%PDF"));
  for (const auto& entry : std::filesystem::directory_iterator(rawPath("").toStdString()))
    EXPECT_EQ(entry.path().filename().native().find("\xef\xbf\xbd"), std::string::npos)
        << "a file of the name as Qt shows it: " << entry.path().filename();
  print.afterClose();
}

// A disabled size button once kept its black caption, so it looked enabled.
TEST_F(MainWindowTest, DisabledSizeButtonsShowTheirCaptionGrey) {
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
    EXPECT_GT(blackPixels(button), 0) << name;
    f().enableSizeButtons(false);
    EXPECT_EQ(blackPixels(button), 0) << name;
  }
  f().enableSizeButtons(true);
}

}  // namespace
}  // namespace murvel::test

// Puzzles in and out of the window as text and pictures: clipboard, import, export and dropped text files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"
#include "windows/print/board_export.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Drives a real ShellWindow through menu actions, shortcuts, drop events and direct PuzzleExchange
// calls, then reads the outcome back from the board, the message line, the clipboard and files on
// disk. Each test starts with the 6 x 6 kPuzzle open in a fresh window; kBlocksText is the other
// puzzle, 4 wide, so hCount tells which of the two is loaded. File choosers and questions are
// callbacks that a test sets before it triggers the action that would ask. "Nothing changed" is
// checked by comparing packed records taken before and after.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

// 4 x 4 in four blocks, two givens.
const char* const kBlocksText =
    "4x4\n"
    "AABB\n"
    "AABB\n"
    "CCDD\n"
    "CCDD\n"
    "1 . . .\n"
    ". . . 4\n"
    ". . . .\n"
    ". . . .\n";

class PuzzleExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    // The lambda reads answer at the moment of the question, so a test can change it between two
    // pastes on the same window.
    window->askSaveChanges = [this] {
      ++questions;
      return answer;
    };
    window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    window->start({});
    ASSERT_TRUE(window->openFile(kPuzzle));
  }

  ShellWindow& w() { return *window; }
  TForm1& form() { return window->form(); }
  PuzzleExchange& exchange() { return window->exchange(); }
  QString path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }
  QAction* action(const char* name) { return w().findChild<QAction*>(QString::fromLatin1(name)); }
  // Board and mode packed into one value that compares with ==, so a single check covers both.
  PuzzleRecord record() { return packPuzzle(form().board(), form().mode()); }
  // Ctrl+C and Ctrl+V reach their actions only in an active window. A failing ASSERT here leaves
  // this helper, not the test that called it.
  void showActive() {
    w().show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // A file that cannot be opened gives the same empty array as an empty one, so a test that needs
  // the content as a reference first asserts that it is not empty.
  static QByteArray bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // Declared before window, so it is destroyed after it: the folder with settings.ini is still
  // there while the window goes down.
  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  // With Discard a question about unsaved changes does not stop a replacement; tests about
  // refusing set Cancel themselves.
  SaveAnswer answer = SaveAnswer::Discard;
  int questions = 0;
};

TEST_F(PuzzleExchangeTest, CommandsStandInTheirMenusWithTheirShortcuts) {
  const struct {
    const char* action;
    const char* text;
    const char* keys;
    MenuId menu;
  } entries[] = {
      {"actionImport", "&Importeren…", "", MenuId::File},
      {"actionExport", "&Exporteren…", "", MenuId::File},
      {"actionCopy", "&Kopiëren", "Ctrl+C", MenuId::Edit},
      {"actionPaste", "&Plakken", "Ctrl+V", MenuId::Edit},
  };
  for (const auto& e : entries) {
    QAction* a = action(e.action);
    ASSERT_NE(a, nullptr) << e.action;
    // The texts hold an ellipsis and an ë, so they are decoded as UTF-8; Latin-1 would turn each
    // into several characters.
    EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(e.keys));
    EXPECT_TRUE(w().menu(e.menu)->actions().contains(a)) << e.action;
  }
}

TEST_F(PuzzleExchangeTest, CtrlCPutsTextAndPictureOnTheClipboardAndCtrlVBringsThePuzzleBack) {
  showActive();
  // A copy, not a reference: the form's own board is replaced twice before the comparison at the
  // end.
  const Board six = form().board();
  const Mode sixMode = form().mode();
  ASSERT_EQ(sixMode, mdDigits);
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The text is copied out here because the clipboard owns data and drops it at the next setText.
  const QString copied = data->text();
  EXPECT_EQ(copied.toStdString(), writePuzzleText(six, sixMode));
  ASSERT_TRUE(data->hasImage());
  // Both sides are brought to RGB32, since images of different formats do not compare equal even
  // when their pixels look the same.
  EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
            exchange().puzzlePicture(1));

  // Another puzzle in between, then the copied text pasted back: the same groups, digits and mode.
  ASSERT_TRUE(exchange().pasteText(QString::fromLatin1(kBlocksText)));
  // Makes sure the 4 x 4 board is really there, so that the 6 further down can only come from
  // Ctrl+V.
  ASSERT_EQ(form().board().hCount, 4);
  // This replaces the whole clipboard, picture included, so the paste has to rebuild the puzzle
  // from the text alone.
  QGuiApplication::clipboard()->setText(copied);
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form().board().hCount, 6);
  EXPECT_EQ(form().mode(), mdDigits);
  EXPECT_EQ(form().message(), QStringLiteral("cijfers toevoegen"));
  // Cells are numbered from 1, row by row: 1 to 36 on a 6 x 6 board.
  for (int c = 1; c <= 36; ++c) {
    EXPECT_EQ(form().board().cells[std::size_t(c)].group, six.cells[std::size_t(c)].group) << c;
    EXPECT_EQ(form().board().cells[std::size_t(c)].digit, six.cells[std::size_t(c)].digit) << c;
    EXPECT_EQ(form().board().cells[std::size_t(c)].status, six.cells[std::size_t(c)].status) << c;
  }
}

TEST_F(PuzzleExchangeTest, APasteThatFailsSaysWhereAndChangesNothing) {
  const PuzzleRecord before = record();
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "plakken mislukt: regel 1: geen puzzel: grootte verwacht, zoals 9x9"},
      {"4x4\nAABB\nAABB\nCCDDDD\n", "plakken mislukt: regel 4, kolom 5: rij te lang: meer dan 4 velden"},
      {"4x4\nAABB\nAABB\nCCDD\nCCDD\n1 . . .\n. 7 . .\n",
       "plakken mislukt: regel 7, kolom 3: cijfer 7 buiten 1..5"},
  };
  for (const auto& c : cases) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(c.text));
    // Triggered as an action rather than by key, so the window need not be shown or active.
    action("actionPaste")->trigger();
    EXPECT_EQ(form().message(), QString::fromLatin1(c.message));
    // All rounds run on one window and compare with the record from before the first, so damage
    // done by an earlier case would also show in the later ones.
    EXPECT_EQ(record(), before);
    EXPECT_EQ(w().currentFile(), kPuzzle);
  }
  EXPECT_EQ(questions, 0) << "nothing to ask about when the text is no puzzle";
}

TEST_F(PuzzleExchangeTest, PastingOverUnsavedWorkAsksFirst) {
  form().gridBtnClick();  // back to line drawing: a change
  w().refreshModified();
  ASSERT_TRUE(w().isModified());
  // Taken after the change, so Cancel has to keep the unsaved work and not merely the puzzle as it
  // was opened.
  const PuzzleRecord changed = record();
  answer = SaveAnswer::Cancel;
  EXPECT_FALSE(exchange().pasteText(QString::fromLatin1(kBlocksText)));
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(record(), changed);

  answer = SaveAnswer::Discard;
  EXPECT_TRUE(exchange().pasteText(QString::fromLatin1(kBlocksText)));
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(form().board().hCount, 4);
  // Cell 8 ends the second row of a board 4 wide (4 + 4), where kBlocksText has its given 4.
  EXPECT_EQ(form().board().cells[8].digit, 4);
  EXPECT_EQ(form().board().cells[8].status, csGiven);
  EXPECT_EQ(form().board().groupCount, 4);
  EXPECT_TRUE(w().currentFile().isEmpty()) << "a pasted puzzle has no file of its own";
  EXPECT_TRUE(w().isModified());
}

TEST_F(PuzzleExchangeTest, ImportAndDroppedTextFilesReadThePuzzle) {
  QFile text(path("blocks.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write(kBlocksText);
  // Closing flushes the buffered text to disk; the import reads the file by its path.
  text.close();

  // Stands in for the file dialog and ignores the suggestion it is handed.
  exchange().chooseImportPath = [&](const QString&) { return path("blocks.txt"); };
  action("actionImport")->trigger();
  EXPECT_EQ(form().board().hCount, 4);
  EXPECT_EQ(form().mode(), mdDigits);
  // The caption takes the name of the imported file, and the star marks the puzzle as not saved.
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: blocks.txt*"));

  // Back to 6 x 6, so that the 4 checked after the drop is the drop's doing and not left over from
  // the import.
  ASSERT_TRUE(w().openFile(kPuzzle));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path("blocks.txt"))});
  // Enter comes before drop, as in a real drag. The events only point to data, so it has to
  // outlive both.
  QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &enter);
  QDropEvent drop(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window.get(), &drop);
  EXPECT_EQ(form().board().hCount, 4);
  EXPECT_EQ(form().board().cells[1].digit, 1);
}

// What cannot be read as a text file is refused before anything is read (a pipe once blocked the window),
// with the program's own words; the board stays as it was.
TEST_F(PuzzleExchangeTest, ImportRefusesWhatIsNoReadableTextFile) {
  // Opening a pipe for reading normally waits for a writer, and none ever comes here: an import
  // that simply opened it would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);
  // A folder with a .txt name, so the extension alone cannot let it through.
  QDir().mkpath(path("folder.txt"));
  QFile big(path("big.txt"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // 1048577 bytes, one more than 2^20.
  big.write(QByteArray((1 << 20) + 1, '#'));
  big.close();
  const PuzzleRecord before = record();
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"missing.txt", "importeren mislukt: file niet gevonden"},
      {"pipe.txt", "importeren mislukt: leesfout"},
      {"folder.txt", "importeren mislukt: leesfout"},
      {"big.txt", "importeren mislukt: te groot voor een puzzel"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(exchange().importFile(path(c.name))) << c.name;
    EXPECT_EQ(form().message(), QString::fromLatin1(c.message)) << c.name;
    EXPECT_EQ(record(), before) << c.name;
  }
}

// Exporting over a file asks first, in Dutch, and replaces it as a save does: whole or not at all, and
// through a symbolic link the link stays.
TEST_F(PuzzleExchangeTest, ExportAsksBeforeItReplacesAndKeepsLinks) {
  QStringList asked;
  bool replace = false;
  // Captures by reference: setting replace to true later changes the answer of this same callback.
  exchange().askReplace = [&](const QString& file) {
    asked << file;
    return replace;
  };
  exchange().chooseExportPath = [&](const QString&, ExportFormat& format) {
    // The format goes back through the reference parameter, the path through the return value.
    format = ExportFormat::Text;
    return path("six.txt");
  };
  action("actionExport")->trigger();
  EXPECT_TRUE(asked.isEmpty()) << "nothing to replace yet";
  // Kept as the reference: the board does not change in this test, so a later text export has to
  // give these same bytes.
  const QByteArray text = bytes(path("six.txt"));
  ASSERT_FALSE(text.isEmpty());

  QFile other(path("other.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("mine");
  other.close();
  // The new link is link.txt and it points to other.txt.
  ASSERT_TRUE(QFile::link(path("other.txt"), path("link.txt")));
  exchange().chooseExportPath = [&](const QString&, ExportFormat& format) {
    format = ExportFormat::Text;
    return path("link.txt");
  };
  action("actionExport")->trigger();
  // The question names the link, the path that was chosen, and not the file behind it. A single
  // entry also shows that the first export asked nothing.
  EXPECT_EQ(asked, QStringList{path("link.txt")});
  EXPECT_EQ(bytes(path("other.txt")), QByteArray("mine")) << "not replaced when the answer is no";

  replace = true;
  action("actionExport")->trigger();
  EXPECT_EQ(bytes(path("other.txt")), text);
  // Had the new file been put in the place of link.txt itself, the link would be gone and this
  // target empty.
  EXPECT_EQ(QFileInfo(path("link.txt")).symLinkTarget(), path("other.txt"));
}

TEST_F(PuzzleExchangeTest, ExportWritesTextPngAtBothScalesAndPdf) {
  ASSERT_TRUE(exchange().exportTo(path("six.txt"), ExportFormat::Text));
  EXPECT_EQ(bytes(path("six.txt")).toStdString(), writePuzzleText(form().board(), form().mode()));
  EXPECT_TRUE(form().message().startsWith(QStringLiteral("geëxporteerd naar ")));

  ASSERT_TRUE(exchange().exportTo(path("six.png"), ExportFormat::Png));
  ASSERT_TRUE(exchange().exportTo(path("six2.png"), ExportFormat::Png2x));
  const QImage one = QImage(path("six.png")).convertToFormat(QImage::Format_RGB32);
  const QImage two = QImage(path("six2.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(one, exchange().puzzlePicture(1));
  // Checked before the loop, which looks up a pixel of the small picture for every pixel of the
  // large one.
  ASSERT_EQ(two.size(), one.size() * 2);
  // Pixel (x, y) of the large picture has to equal (x / 2, y / 2) of the small one: (6, 8), (7,
  // 8), (6, 9) and (7, 9) all map to (3, 4). Counting the differences gives one failure instead of
  // one per pixel.
  int different = 0;
  for (int y = 0; y < two.height(); ++y)
    for (int x = 0; x < two.width(); ++x) different += two.pixel(x, y) != one.pixel(x / 2, y / 2);
  EXPECT_EQ(different, 0) << "every pixel a block of 2 x 2";

  ExportFormat chosen = ExportFormat::Pdf;
  exchange().chooseExportPath = [&](const QString&, ExportFormat& format) {
    format = chosen;
    return path("six.pdf");
  };
  action("actionExport")->trigger();
  EXPECT_TRUE(bytes(path("six.pdf")).startsWith("%PDF-"));

  // The folders in the path do not exist and the export is not expected to create them.
  EXPECT_FALSE(exchange().exportTo(path("no/such/folder/six.txt"), ExportFormat::Text));
  EXPECT_EQ(form().message(), QStringLiteral("exporteren mislukt: schrijffout"));
}

// The PNG holds the board exactly as the window's paint box shows it, and the labels where the window has
// them.
TEST_F(PuzzleExchangeTest, PngMatchesTheBoardOnScreenPixelForPixel) {
  for (const bool optionsShown : {false, true}) {
    SCOPED_TRACE(optionsShown ? "options" : "no options");
    // A click toggles the box, so it is clicked only when the state differs from the wanted one.
    if (optionsShown != form().optionsShown()) {
      QCheckBox* box = form().findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
      ASSERT_NE(box, nullptr);
      box->click();
    }
    ASSERT_EQ(form().optionsShown(), optionsShown);
    form().deselect();  // the selection frame is the window's, not the puzzle's
    // Paints by hand, because the image is read before the window is shown in the first round and
    // has to reflect the deselect.
    form().PaintBox1Paint();
    const QImage screen = form().paintBox().image().convertToFormat(QImage::Format_RGB32);
    const QImage picture = exchange().puzzlePicture(1);
    // Where the board lies inside the exported picture; what is left of it and above it is the
    // margin with the labels.
    const QRect area = boardArea(form().board());
    ASSERT_EQ(area.size(), screen.size());
    EXPECT_EQ(picture.copy(area), screen);

    // Labels: the dark pixels left of and above the board agree with those the window draws.
    w().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QImage drawn = form().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint board = form().paintBox().geometry().topLeft();
    // Margins are compared as dark or light, split at grey 128, so small differences in shade do
    // not count.
    int differ = 0;
    int dark = 0;
    for (int y = 0; y < area.bottom(); ++y) {
      for (int x = 0; x < area.right(); ++x) {
        // Leaves only the strip above the board and the strip to its left.
        if (x >= area.left() - 1 && y >= area.top() - 1) continue;  // the board and its frame
        // Lays the two board corners on each other: a pixel 10 left of and 5 below the corner in
        // the picture is looked up 10 left of and 5 below the paint box's corner in the form.
        const QPoint on = board + QPoint(x, y) - area.topLeft();
        const bool pictureDark = qGray(picture.pixel(x, y)) < 128;
        const bool screenDark = qGray(drawn.pixel(on)) < 128;
        differ += pictureDark != screenDark;
        dark += pictureDark;
      }
    }
    // Without this, two blank margins would agree and the test would pass with no labels at all.
    EXPECT_GT(dark, 50);
    EXPECT_EQ(differ, 0);
  }
}

TEST_F(PuzzleExchangeTest, APasteIsOneUndoStepAndAnImportStartsAFreshHistory) {
  const PuzzleRecord six = record();
  ASSERT_TRUE(exchange().pasteText(QString::fromLatin1(kBlocksText)));
  // Reference for the redo, which has to restore exactly what the paste made.
  const PuzzleRecord blocks = record();
  ASSERT_EQ(form().board().hCount, 4);
  action("actionUndo")->trigger();
  EXPECT_EQ(record(), six) << "one undo brings the puzzle from before the paste back";
  EXPECT_EQ(form().board().hCount, 6);
  action("actionRedo")->trigger();
  EXPECT_EQ(record(), blocks);

  QFile text(path("blocks.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write(kBlocksText);
  text.close();
  ASSERT_TRUE(exchange().importFile(path("blocks.txt")));
  // The redone paste was an undoable step until here, so the import must have dropped the earlier
  // history.
  EXPECT_FALSE(form().game().canUndo()) << "an import is a puzzle opened, with a history of its own";
}

}  // namespace
}  // namespace murvel::test

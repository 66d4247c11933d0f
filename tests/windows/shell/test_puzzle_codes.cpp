// Puzzle codes in the window: Kopiëren als code, Plakken and Openen of a code, the Code invoeren dialog,
// and Openen of any puzzle by what the file holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "files/puzzle_text.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_codes.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Passes puzzles through the window as codes: copied, pasted, typed into the dialog, or read from
// a file. The fixture opens a 6 x 6 puzzle, and most checks bring in a 9 x 9 one, so the board's
// width already tells whether it was replaced. The expected codes are worked out straight from the
// puzzle files, without the window. Where an input is refused, the tests look for the message and
// for a board or clipboard left as it was.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");
const QString kOther = QStringLiteral(MURVEL_TEST_DATA "/../../examples/murx_9x9_L3_1.murv");

class PuzzleCodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->askSaveChanges = [] { return SaveAnswer::Discard; };
    window->start({});
    ASSERT_TRUE(window->openFile(kPuzzle));
  }
  TForm1& form() { return window->form(); }
  QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
  // PuzzleCodes is found as a child object of the window; it must exist by then, because the
  // pointer is used unchecked.
  PuzzleCodes& codes() { return *window->findChild<PuzzleCodes*>(); }
  QString path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }
  void write(const QString& file, const QByteArray& bytes) {
    // The file is closed, and its buffer written out, when f goes out of scope. A failed ASSERT
    // ends this helper only.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static std::string codeOfFile(const QString& file) {
    Board b;
    std::uint8_t mode = 0;
    EXPECT_EQ(openPuzzlePath(file.toStdString(), b, mode), opLoaded);
    return puzzleCode(b);
  }

  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
};

TEST_F(PuzzleCodesTest, ACopiedCodePastesBackAsTheSamePuzzle) {
  const std::string code = codeOfFile(kPuzzle);
  action("actionCopyCode")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);
  EXPECT_EQ(form().message().toStdString(), "code gekopieerd: " + code);

  // Another puzzle comes in between, so the six columns below can only be the work of the paste.
  ASSERT_TRUE(window->openFile(kOther));
  EXPECT_EQ(form().board().hCount, 9);
  action("actionPaste")->trigger();
  EXPECT_EQ(form().board().hCount, 6);
  EXPECT_EQ(form().mode(), mdDigits);
  EXPECT_EQ(puzzleCode(form().board()), code);
  // If the 9 x 9 file stayed the current one, saving would overwrite it with the pasted puzzle.
  EXPECT_TRUE(window->currentFile().isEmpty()) << "a code is no file to save to";
}

TEST_F(PuzzleCodesTest, TheDialogShowsWhereTheTypoIsAndStaysOpen) {
  std::string code = codeOfFile(kOther);
  const char right = code[12];
  // Takes Y when the character is Z already, so the code is wrong whichever puzzle it belongs to.
  code[12] = right == 'Z' ? 'Y' : 'Z';
  CodeDialog dialog;
  // Shown without exec, which would block until the dialog closes and leave the test no chance to
  // type.
  dialog.show();
  // Typed in small letters, so the only complaint may be about the changed character.
  QTest::keyClicks(dialog.codeEdit(), QString::fromStdString(code).toLower());
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible()) << "a wrong code keeps the dialog open";
  EXPECT_EQ(dialog.problemLabel()->text(), QStringLiteral("code klopt niet: teken 13"));
  // The edit field counts from 0 and the message from 1, so index 12 is character 13.
  EXPECT_EQ(dialog.codeEdit()->selectionStart(), 12);
  EXPECT_EQ(dialog.codeEdit()->selectedText().size(), 1);
  // Typing the right character over the selected one makes it whole.
  QTest::keyClicks(dialog.codeEdit(), QString(QLatin1Char(right)));
  // The message must go while typing, before OK is pressed again.
  EXPECT_TRUE(dialog.problemLabel()->text().isEmpty());
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(puzzleCode(dialog.board()), codeOfFile(kOther));
}

TEST_F(PuzzleCodesTest, AnEnteredCodeReplacesThePuzzleAndABadOneNothing) {
  const PuzzleRecord before = packPuzzle(form().board(), form().mode());
  // Stands in for the dialog and hands over its text directly, so the window has to check the code
  // itself.
  codes().askCode = [] { return QStringLiteral("MV1-0000"); };
  action("actionEnterCode")->trigger();
  EXPECT_EQ(form().message(), QStringLiteral("code klopt niet: te kort"));
  EXPECT_EQ(packPuzzle(form().board(), form().mode()), before);

  const QString code = QString::fromStdString(codeOfFile(kOther));
  // Holds a copy of the code, since the hook stays with the window after this test's local
  // variables are gone.
  codes().askCode = [code] { return code; };
  action("actionEnterCode")->trigger();
  EXPECT_EQ(form().board().hCount, 9);
  EXPECT_EQ(QString::fromStdString(puzzleCode(form().board())), code);
  // Undo brings the puzzle before it back.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  // One undo is enough, so the refused code before it must not have left an undo step of its own.
  EXPECT_EQ(packPuzzle(form().board(), form().mode()), before);
}

TEST_F(PuzzleCodesTest, ABoardStillBeingDrawnHasNoCode) {
  // A known text, so that a code copied after all would be noticed.
  QGuiApplication::clipboard()->setText(QStringLiteral("left alone"));
  form().gridBtnClick();
  ASSERT_EQ(form().mode(), mdLines);
  action("actionCopyCode")->trigger();
  EXPECT_EQ(form().message(), QStringLiteral("geen code: eerst de groepen vormen"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("left alone"));
}

// Openen reads what the file holds: a puzzle file under any name, a text, a code.
TEST_F(PuzzleCodesTest, OpenenReadsAPuzzleByWhatTheFileHolds) {
  QFile record(kOther);
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  const QByteArray recordBytes = record.readAll();
  Board nine;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(kOther.toStdString(), nine, mode), opLoaded);
  const std::string code = puzzleCode(nine);
  // The names are at odds with the contents: a record as .txt, a record with a capital extension,
  // a text as .dat and a code as .murv.
  write(path("p.txt"), recordBytes);
  write(path("MyPuzzle.MURV"), recordBytes);
  write(path("puzzle.dat"), QByteArray::fromStdString(writePuzzleText(nine, mdDigits)));
  write(path("code.murv"), QByteArray::fromStdString(code + "\n"));
  for (const char* name : {"p.txt", "MyPuzzle.MURV", "puzzle.dat", "code.murv"}) {
    SCOPED_TRACE(name);
    // Goes back to the 6 x 6 puzzle each time. Without it the nine columns could be left from the
    // file before.
    ASSERT_TRUE(window->openFile(kPuzzle));
    ASSERT_EQ(form().board().hCount, 6);
    EXPECT_TRUE(window->openFile(path(name)));
    EXPECT_EQ(form().board().hCount, 9);
    // Comparing the codes shows that it is the same puzzle, not just one of the same size.
    EXPECT_EQ(puzzleCode(form().board()), code);
  }
  // A puzzle file under another name is still the file that Opslaan writes.
  ASSERT_TRUE(window->openFile(path("p.txt")));
  EXPECT_EQ(window->currentFile(), path("p.txt"));
  // What is no puzzle under a puzzle file's name keeps that file's own message.
  write(path("broken.murv"), QByteArray(int(kRecordSize), 'x'));
  EXPECT_FALSE(window->openFile(path("broken.murv")));
  EXPECT_EQ(form().message(), QStringLiteral("foute file ID"));
}

}  // namespace
}  // namespace murvel::test

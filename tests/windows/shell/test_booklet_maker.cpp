// Bestand → Boekje maken…: the puzzle on the board offered first, codes, files and new puzzles gathered,
// the booklet written, and a source that cannot be used named without a file left behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "model/generator.h"
#include "windows/form/main_window.h"
#include "windows/print/booklet.h"
#include "windows/shell/booklet_maker.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Drives the booklet maker in a real shell window, with its two questions replaced by callbacks:
// askRequest fills in the request and choosePath gives a path in a temporary directory. The work
// reports its end through the finished signal, whose first argument says whether it succeeded, so
// the tests wait on a spy before they look at the file and the message line. Gathering from the
// library and the dialog's fields are tested directly, without writing a booklet.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class BookletMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(m_dir.filePath("settings.ini")));
    window->start({});
    ASSERT_TRUE(window->openFile(kPuzzle));
    // The maker is a child of the window, which owns it: the pointer is good only as long as the
    // window lives.
    maker = window->findChild<BookletMaker*>();
    ASSERT_NE(maker, nullptr);
    maker->choosePath = [this](const QString&) { return m_dir.filePath(QStringLiteral("boekje.pdf")); };
  }
  QString code() const { return QString::fromStdString(puzzleCode(window->form().board())); }
  QTemporaryDir m_dir;
  std::unique_ptr<ShellWindow> window;
  BookletMaker* maker = nullptr;
};

TEST_F(BookletMakerTest, TheBoardsPuzzleAFileAndNewOnesMakeOneBooklet) {
  BookletRequest seen;
  maker->askRequest = [&seen](BookletRequest& r) {
    // Copied before anything is added, so that it holds just what the program itself offered.
    seen = r;
    r.sources << QStringLiteral(MURVEL_TEST_DATA "/../../examples/murx_9x9_L3_1.murv");
    // Two new puzzles, the code already in the list and the file above make the four puzzles
    // counted below.
    r.count = 2;
    r.columns = r.rows = 6;
    r.perPage = 2;
    return true;
  };
  // The spy is made before the command and wait() accepts only a signal that arrives after it is
  // called, so the end must come through the event loop and not during trigger().
  QSignalSpy spy(maker, &BookletMaker::finished);
  window->findChild<QAction*>(QStringLiteral("actionBooklet"))->trigger();
  ASSERT_TRUE(spy.wait(60000));
  EXPECT_TRUE(spy.takeFirst().at(0).toBool());
  EXPECT_EQ(seen.sources, QStringList{code()}) << "the puzzle on the board comes first";
  QFile pdf(m_dir.filePath(QStringLiteral("boekje.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Page objects are counted in the raw bytes. The character after "/Page" is part of each search,
  // which keeps the "/Type /Pages" node out of the count.
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // Four puzzles two to a page: the title page, two pages of puzzles, one of solutions.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), bookletPages(4, 2))
      << bytes.count("/Type /Page");
  EXPECT_TRUE(window->form().message().startsWith(QStringLiteral("boekje geschreven: ")))
      << window->form().message().toStdString();
  EXPECT_TRUE(window->form().message().endsWith(QStringLiteral("(4 puzzels)")));
}

TEST_F(BookletMakerTest, ASourceThatCannotBeUsedIsNamedAndNothingWritten) {
  QString bad = code();
  // Changes one character whatever it was: a Z becomes Y, anything else Z. Index 6 is the seventh
  // character, which the message counts from one as "teken 7".
  bad[6] = bad[6] == QLatin1Char('Z') ? QLatin1Char('Y') : QLatin1Char('Z');
  maker->askRequest = [bad](BookletRequest& r) {
    // Replaces the list instead of adding to it, so the board's good code is not a source as well.
    r.sources = {bad};
    return true;
  };
  QSignalSpy spy(maker, &BookletMaker::finished);
  window->findChild<QAction*>(QStringLiteral("actionBooklet"))->trigger();
  ASSERT_TRUE(spy.wait(60000));
  EXPECT_FALSE(spy.takeFirst().at(0).toBool());
  EXPECT_EQ(window->form().message(), QStringLiteral("boekje: %1: code klopt niet: teken 7").arg(bad));
  EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("boekje.pdf"))));
}

// The library's puzzles of the size and level asked: here two recent files, one of another level.
TEST_F(BookletMakerTest, TheLibraryGivesItsPuzzlesOfTheSizeAndLevelAsked) {
  QStringList recent;
  // Two files of the same size that differ in level, so that only the level can decide which one
  // is taken.
  for (int level : {2, 1}) {
    const GenerateResult r = generate(7, 7, std::uint8_t(level), 77);
    ASSERT_TRUE(r.ok);
    const QString file = m_dir.filePath(QStringLiteral("seven_%1.murv").arg(level));
    ASSERT_EQ(savePuzzleTo(file.toStdString(), r.board, mdDigits), svSaved);
    recent << file;
  }
  BookletRequest request;
  request.library = true;
  request.columns = request.rows = 7;
  request.level = 2;
  std::vector<BookletPuzzle> puzzles;
  QString message;
  // Called directly, so the puzzles are there on return and no signal is awaited; on failure the
  // message goes into the test's output.
  ASSERT_TRUE(gatherBookletPuzzles(request, recent, puzzles, message)) << message.toStdString();
  ASSERT_EQ(puzzles.size(), 1u);
  EXPECT_EQ(puzzles[0].level, 2);
  EXPECT_EQ(puzzles[0].puzzle.hCount, 7);
}

TEST_F(BookletMakerTest, CancellingStopsTheWorkAndWritesNothing) {
  BookletRequest request;
  // Enough work to be still running when the second booklet is asked for and the first is
  // cancelled.
  request.count = 400;
  request.columns = request.rows = 15;
  request.level = 4;
  const QString before = window->form().message();
  QSignalSpy spy(maker, &BookletMaker::finished);
  ASSERT_TRUE(maker->makeBooklet(request, m_dir.filePath(QStringLiteral("boekje.pdf"))));
  EXPECT_FALSE(maker->makeBooklet(request, m_dir.filePath(QStringLiteral("other.pdf")))) << "one at a time";
  // Only asks the work to stop; the end still comes as a finished signal, with false, and the
  // message line must stay as it was.
  maker->cancel();
  ASSERT_TRUE(spy.wait(60000));
  EXPECT_FALSE(spy.takeFirst().at(0).toBool());
  EXPECT_FALSE(maker->isRunning());
  EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("boekje.pdf"))));
  EXPECT_EQ(window->form().message(), before);
}

TEST_F(BookletMakerTest, TheDialogReadsOneSourceALine) {
  BookletRequest start;
  start.sources = {QStringLiteral("MV1-AAAAA"), QStringLiteral("/tmp/x.murv")};
  BookletDialog dialog(start);
  // Adds a line of spaces, which must be dropped, and a name with spaces around it, which must be
  // trimmed: three sources remain, not four.
  dialog.sourcesEdit()->appendPlainText(QStringLiteral("  \n  puzzle.txt  "));
  const BookletRequest r = dialog.request();
  EXPECT_EQ(r.sources, (QStringList{QStringLiteral("MV1-AAAAA"), QStringLiteral("/tmp/x.murv"),
                                    QStringLiteral("puzzle.txt")}));
  EXPECT_EQ(r.perPage, 4);
}

// The seed is the one murvel booklet would use: a letter typed is refused, never read as seed 0.
TEST_F(BookletMakerTest, TheSeedFieldTakesDigitsOnly) {
  BookletDialog dialog(BookletRequest{});
  auto* seed = dialog.findChild<QLineEdit*>(QStringLiteral("seed"));
  ASSERT_NE(seed, nullptr);
  seed->clear();
  // The x is refused as it is typed and the digits around it stay, so the field reads 73.
  QTest::keyClicks(seed, QStringLiteral("7x3"));
  EXPECT_EQ(seed->text(), QStringLiteral("73"));
  EXPECT_EQ(dialog.request().seed, 73U);
}

}  // namespace
}  // namespace murvel::test

// Work that survives a crash: a real window killed with SIGKILL, and recovery files that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "files/puzzle_file.h"
#include "files/recovery_file.h"
#include "windows/common/file_names.h"
#include "windows/common/qt_texts.h"
#include "windows/form/main_window.h"
#include "windows/shell/play_session.h"
#include "windows/shell/recovery.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Drives real shell windows against the recovery files in the folder that RecoveryKeeper names, to
// see what is offered, refused, kept or removed. Each window comes from startWindow, which scripts
// the answers before it starts the window and lets it look for recoverable work; the questions and
// messages it gives are appended to lists in the fixture. Work to recover comes either from a
// second process killed while it runs or from bytes packed, and sometimes spoiled, by the test
// itself. The tests then compare those lists, the folder's contents and the state of the window.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

// The lists are never emptied between windows, so the sizes a test expects are totals over all
// windows it has started so far.
class RecoveryTest : public ::testing::Test {
 protected:
  // The recovery folder does not lie under dir but is the same for each test, so files left by an
  // aborted run would be offered here too.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(RecoveryKeeper::defaultFolder()).removeRecursively();
  }
  void TearDown() override { QDir(RecoveryKeeper::defaultFolder()).removeRecursively(); }
  // A window that counts the questions and keeps the messages; take: the answer to the question.
  std::unique_ptr<ShellWindow> startWindow(bool take) {
    return startWindow(take ? RecoverAnswer::Restore : RecoverAnswer::Discard);
  }
  std::unique_ptr<ShellWindow> startWindow(RecoverAnswer answer) {
    auto w = std::make_unique<ShellWindow>(
        std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
    w->askSaveChanges = [] { return SaveAnswer::Discard; };
    // The hooks write into this fixture and must be in place before offerRecovery, as the tests
    // read the lists as soon as startWindow returns.
    w->askRecover = [this, answer](const QString& puzzle, const QString& time) {
      puzzles << puzzle;
      times << time;
      return answer;
    };
    w->tellRecovery = [this](const QString& text) { messages << text; };
    w->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    w->start({});
    w->offerRecovery();
    return w;
  }
  // Also empty when the folder does not exist.
  QStringList files() const { return QDir(RecoveryKeeper::defaultFolder()).entryList(QDir::Files); }

  QTemporaryDir dir;
  QStringList puzzles;
  QStringList times;
  QStringList messages;
};

TEST_F(RecoveryTest, TheWorkOfAKilledWindowIsOfferedAtTheNextStart) {
  // A process of its own, as SIGKILL would end the test as well, and with its own settings file.
  QProcess victim;
  victim.start(QStringLiteral(MURVEL_RECOVERY_VICTIM), {dir.filePath(QStringLiteral("v.ini")), kPuzzle});
  ASSERT_TRUE(victim.waitForStarted());
  // Output can arrive in pieces, so it is gathered until the word is complete; 20 seconds of
  // silence or the end of the process stops the loop too.
  QByteArray out;
  while (!out.contains("ready") && victim.waitForReadyRead(20000)) out += victim.readAllStandardOutput();
  ASSERT_TRUE(out.contains("ready")) << victim.readAllStandardError().toStdString();

  // While it runs, another window leaves its work alone.
  startWindow(true).reset();
  EXPECT_TRUE(times.isEmpty());

  ::kill(pid_t(victim.processId()), SIGKILL);
  // kill only sends the signal; the next window may start only once the process is really gone.
  ASSERT_TRUE(victim.waitForFinished());
  // A victim that ended by itself could have tidied up, and would prove nothing about a crash.
  ASSERT_EQ(victim.exitStatus(), QProcess::CrashExit);

  auto w = startWindow(true);
  ASSERT_EQ(times.size(), 1);
  EXPECT_TRUE(times[0].contains(programLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
      << times[0].toStdString();
  EXPECT_EQ(puzzles[0], QStringLiteral("solvable_6x6.murv"));
  // What the killed window showed: the puzzle's lines, back in line drawing, as unsaved work.
  Board expected;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(pathOfFileName(kPuzzle), expected, mode), opLoaded);
  EXPECT_EQ(w->form().state().mode, mdLines);
  // Cells count from 1. The lines must match the puzzle file, while no digit may be left.
  for (int c = 1; c <= expected.cellCount(); ++c) {
    EXPECT_EQ(w->form().board().cells[c].lines, expected.cells[c].lines) << c;
    EXPECT_EQ(w->form().board().cells[c].digit, 0) << c;
  }
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->windowTitle().endsWith(QLatin1Char('*')));
  // The window has to be gone before the folder is checked.
  w.reset();
  EXPECT_TRUE(files().isEmpty()) << files().join(QLatin1Char(' ')).toStdString();

  // Taken back once, it is not offered again.
  startWindow(true).reset();
  EXPECT_EQ(times.size(), 1);
}

// A window that changes nothing writes nothing: no folder, no lock synced to disk while it starts.
TEST_F(RecoveryTest, AWindowWithoutChangesLeavesNothingBehind) {
  auto w = startWindow(true);
  EXPECT_FALSE(QDir(RecoveryKeeper::defaultFolder()).exists());
  w.reset();
  EXPECT_FALSE(QDir(RecoveryKeeper::defaultFolder()).exists());
}

TEST_F(RecoveryTest, ADamagedOrNewerRecoveryFileIsRefusedAndKept) {
  RecoveryState state;
  state.board.hCount = state.board.vCount = 6;
  resetLines(state.board);
  std::vector<std::uint8_t> newer = packRecovery(state);
  // The other bytes stay as packed, so the message about a newer version can come from this byte
  // alone.
  newer[11] = std::uint8_t(kRecoveryVersion + 1);
  std::vector<std::uint8_t> damaged = packRecovery(state);
  // Exclusive or flips one bit, so the byte differs whatever it held.
  damaged[40] ^= 0x10;
  std::vector<std::uint8_t> cut = packRecovery(state);
  cut.resize(cut.size() / 2);
  QDir().mkpath(RecoveryKeeper::defaultFolder());
  int i = 0;
  for (const auto* bytes : {&newer, &damaged, &cut}) {
    QFile f(RecoveryKeeper::defaultFolder() + QStringLiteral("/herstel-1-%1.murvherstel").arg(++i));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes->data()), qint64(bytes->size()));
  }
  auto w = startWindow(true);
  EXPECT_TRUE(times.isEmpty()) << "nothing offered";
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages.filter(QStringLiteral("nieuwere versie")).size(), 1);
  EXPECT_EQ(messages.filter(QStringLiteral("beschadigd")).size(), 2);
  EXPECT_EQ(w->form().state().mode, mdLines);
  // The spoiled files describe a board of 6, so 9 shows that the window kept its own.
  EXPECT_EQ(w->form().board().hCount, 9) << "nothing half loaded";
  w.reset();
  const QStringList kept = files();
  EXPECT_EQ(kept.size(), 3);
  EXPECT_EQ(kept.filter(QStringLiteral("geweigerd-")).size(), 3);
  startWindow(true).reset();
  // Still the three messages of the first window: the renamed files bring no new ones.
  EXPECT_EQ(messages.size(), 3) << "told once";
}

// What the crash interrupted comes back whole: the board tied to its file, the clock, the switches.
TEST_F(RecoveryTest, RecoveredWorkKeepsItsFileClockAndSwitches) {
  // A copy, because the test saves over it at the end.
  const QString file = dir.filePath(QStringLiteral("mijn.murv"));
  ASSERT_TRUE(QFile::copy(kPuzzle, file));
  RecoveryState state;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(pathOfFileName(file), state.board, mode), opLoaded);
  // Replaces the mode just read from the puzzle; the saved file must carry this one.
  state.mode = mdSearch;
  state.fileName = fileNameToBytes(file).toStdString();
  state.caption = "murvelmate: mijn.murv*";
  state.writtenAt = QDateTime::currentSecsSinceEpoch();
  state.elapsedMillis = 83000;
  state.optionsShown = true;
  const std::vector<std::uint8_t> bytes = packRecovery(state);
  auto leave = [&] {
    QDir().mkpath(RecoveryKeeper::defaultFolder());
    QFile f(RecoveryKeeper::defaultFolder() + QStringLiteral("/herstel-1-1.murvherstel"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
  };
  leave();

  // Escape: not now, so the file stays for the next start.
  startWindow(RecoverAnswer::Later).reset();
  ASSERT_EQ(puzzles.size(), 1);
  EXPECT_EQ(puzzles[0], QStringLiteral("mijn.murv"));
  EXPECT_EQ(files().size(), 1);

  auto w = startWindow(RecoverAnswer::Restore);
  ASSERT_EQ(puzzles.size(), 2) << "offered again";
  EXPECT_EQ(w->currentFile(), file);
  EXPECT_TRUE(w->isModified());
  EXPECT_GE(w->session().elapsed(), 83000);
  // The clock runs on after the restore: from 83000 ms this leaves 7 seconds for the steps in
  // between.
  EXPECT_LT(w->session().elapsed(), 90000);
  EXPECT_TRUE(w->form().findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
  EXPECT_FALSE(w->form().findChild<QCheckBox*>(QStringLiteral("warningbox"))->isChecked());
  // Saving writes the file it came from, without asking where.
  w->chooseSavePath = [](const QString&) {
    ADD_FAILURE() << "asked for a name";
    return QString();
  };
  ASSERT_TRUE(w->saveCommand());
  EXPECT_FALSE(w->isModified());
  Board saved;
  ASSERT_EQ(openPuzzlePath(pathOfFileName(file), saved, mode), opLoaded);
  // mode was overwritten by reading the saved file again, so this is what saveCommand stored.
  EXPECT_EQ(mode, mdSearch);
}

}  // namespace
}  // namespace murvel::test

// Work that survives a crash: a real window killed with SIGKILL, and recovery files that cannot be used.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "files/puzzle_file.h"
#include "files/recovery_file.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/recovery.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class RecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(RecoveryKeeper::defaultFolder()).removeRecursively();
  }
  void TearDown() override { QDir(RecoveryKeeper::defaultFolder()).removeRecursively(); }
  // A window that counts the questions and keeps the messages; take: the answer to the question.
  std::unique_ptr<ShellWindow> startWindow(bool take) {
    auto w = std::make_unique<ShellWindow>(
        std::make_unique<ShellSettings>(dir.filePath(QStringLiteral("settings.ini"))));
    w->askSaveChanges = [] { return SaveAnswer::Discard; };
    w->askRecover = [this, take](const QString& time) {
      times << time;
      return take;
    };
    w->tellRecovery = [this](const QString& text) { messages << text; };
    w->askRemoveDigits = [](std::uint8_t, bool&) { return true; };  // no question in the way
    w->start({});
    w->offerRecovery();
    return w;
  }
  QStringList files() const { return QDir(RecoveryKeeper::defaultFolder()).entryList(QDir::Files); }

  QTemporaryDir dir;
  QStringList times;
  QStringList messages;
};

TEST_F(RecoveryTest, TheWorkOfAKilledWindowIsOfferedAtTheNextStart) {
  QProcess victim;
  victim.start(QStringLiteral(MURVEL_RECOVERY_VICTIM), {dir.filePath(QStringLiteral("v.ini")), kPuzzle});
  ASSERT_TRUE(victim.waitForStarted());
  QByteArray out;
  while (!out.contains("ready") && victim.waitForReadyRead(20000)) out += victim.readAllStandardOutput();
  ASSERT_TRUE(out.contains("ready")) << victim.readAllStandardError().toStdString();

  // While it runs, another window leaves its work alone.
  startWindow(true).reset();
  EXPECT_TRUE(times.isEmpty());

  ::kill(pid_t(victim.processId()), SIGKILL);
  ASSERT_TRUE(victim.waitForFinished());
  ASSERT_EQ(victim.exitStatus(), QProcess::CrashExit);

  auto w = startWindow(true);
  ASSERT_EQ(times.size(), 1);
  EXPECT_TRUE(times[0].contains(QDate::currentDate().toString(QStringLiteral("d-M-yyyy"))))
      << times[0].toStdString();
  // What the killed window showed: the puzzle's lines, back in line drawing, as unsaved work.
  Board expected;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(pathOfFileName(kPuzzle), expected, mode), opLoaded);
  EXPECT_EQ(w->form().state().mode, mdLines);
  for (int c = 1; c <= expected.cellCount(); ++c) {
    EXPECT_EQ(w->form().board().cells[c].lines, expected.cells[c].lines) << c;
    EXPECT_EQ(w->form().board().cells[c].digit, 0) << c;
  }
  EXPECT_TRUE(w->isModified());
  EXPECT_TRUE(w->windowTitle().endsWith(QLatin1Char('*')));
  w.reset();
  EXPECT_TRUE(files().isEmpty()) << files().join(QLatin1Char(' ')).toStdString();

  // Taken back once, it is not offered again.
  startWindow(true).reset();
  EXPECT_EQ(times.size(), 1);
}

TEST_F(RecoveryTest, ADamagedOrNewerRecoveryFileIsRefusedAndKept) {
  RecoveryState state;
  state.board.hCount = state.board.vCount = 6;
  resetLines(state.board);
  std::vector<std::uint8_t> newer = packRecovery(state);
  newer[11] = 2;  // the version
  std::vector<std::uint8_t> damaged = packRecovery(state);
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
  EXPECT_EQ(w->form().board().hCount, 9) << "nothing half loaded";
  w.reset();
  const QStringList kept = files();
  EXPECT_EQ(kept.size(), 3);
  EXPECT_EQ(kept.filter(QStringLiteral("geweigerd-")).size(), 3);
  startWindow(true).reset();
  EXPECT_EQ(messages.size(), 3) << "told once";
}

}  // namespace
}  // namespace murvel::test

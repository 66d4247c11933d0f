// The window around the board form: menus and shortcuts, saving, the unsaved-changes question, drops and
// recent files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "files/puzzle_file.h"
#include "windows/board/paint_box.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/print/print_form.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Drives a real ShellWindow through its menus, keys, drops and public calls, then checks the
// board, the bytes on disk, the caption and the questions asked. The fixture puts callbacks in the
// place of the window's dialogs: each records what it was asked or told, and those that must
// answer return a value the test has set beforehand. So a test sets its answers, acts, and then
// reads the records. Windows made by makeWindow take their settings from settingsPath, which is
// how a second window stands for a restart. The tests of the questions themselves build a window
// without those callbacks.
const QString kPuzzle = QStringLiteral(MURVEL_TEST_DATA "/solvable_6x6.murv");

class ShellWindowTest : public ::testing::Test {
 protected:
  // The path must be set before makeWindow, which reads it. A failed assertion here makes the test
  // body be skipped, so no test runs without its folder.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
    window = makeWindow();
  }

  // Reads settingsPath at the moment of the call, so a test can point it elsewhere and make
  // another window. In "window = makeWindow()" the new window is built and started before the old
  // one is destroyed; a test that needs the old one gone first calls window.reset().
  std::unique_ptr<ShellWindow> makeWindow() {
    auto w = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(settingsPath));
    w->form().urlOpener = [this](const QUrl& url) {
      opened.push_back(url);
      return true;
    };
    // The callbacks capture the fixture, not copies of its fields, so an answer changed after the
    // window was made counts from the next question on.
    w->askSaveChanges = [this] {
      ++questions;
      return answer;
    };
    w->chooseOpenPath = [this](const QString& folder) {
      openFolders.push_back(folder);
      return openChoice;
    };
    w->chooseSavePath = [this](const QString& suggestion) {
      saveSuggestions.push_back(suggestion);
      return saveChoice;
    };
    w->showAbout = [this] { ++abouts; };
    w->form().showNotice = [this](const QString& text) { notices.push_back(text); };
    // Two separate questions guard a write: this one is for the window's own file when something
    // else changed it meanwhile, askReplace is for another existing file picked in "save as".
    // Separate records let a test prove which of them was asked.
    w->askOverwriteChanged = [this](const QString& file) {
      overwriteQuestions.push_back(file);
      return overwriteAnswer;
    };
    w->askReplace = [this](const QString& file) {
      replaceQuestions.push_back(file);
      return replaceAnswer;
    };
    // The return value says whether the digits may go; dontAsk is an output that carries the tick
    // box. It is set whatever the answer is.
    w->askRemoveDigits = [this](std::uint8_t command, bool& dontAsk) {
      removeQuestions.push_back(command);
      dontAsk = removeDontAsk;
      return removeAnswer;
    };
    // Starting comes last, so the callbacks are already in place for whatever start does.
    w->start({});
    return w;
  }

  ShellWindow& w() { return *window; }
  TForm1& form() { return window->form(); }
  QString path(const char* name) { return m_dir.filePath(QString::fromLatin1(name)); }
  // A copy of the 6 x 6 puzzle under a name of its own.
  QString copyPuzzle(const char* name) {
    const QString target = path(name);
    // QFile::copy refuses to write over an existing file, and some tests copy to the same name
    // several times, so an earlier copy goes first.
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(kPuzzle, target));
    // QFile::copy takes over the permissions of its source. Test data kept read-only would give a
    // copy that the save tests could not write to.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }
  // A file that cannot be opened gives an empty array, the same as an empty file. Where the
  // absence of a file matters, ask QFile::exists instead.
  static QByteArray bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // A change a person makes: back to line drawing, which drops every digit.
  void changePuzzle() {
    // With digits on the board this click raises the removal question. removeAnswer is true unless
    // a test changes it, so the click goes through; with false the puzzle would stay as it was.
    form().gridBtnClick();
    // Brings the unsaved mark up to date at once, so that callers need not run the event loop
    // before they look at it.
    w().refreshModified();
  }
  // Finds an action by its object name, not its text, and gives null for an unknown name. The menu
  // table test checks the names it uses for null.
  QAction* action(const char* name) { return w().findChild<QAction*>(QString::fromLatin1(name)); }
  // Shortcuts depend on the active window, hence the wait. A failed ASSERT leaves this helper and
  // not the calling test, which runs on but is marked as failed.
  void showActive() {
    w().show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Sends the close event directly instead of calling close(), so the window's own answer can be
  // read and an accepted event does not hide the window. A close event starts out accepted; the
  // window has to ignore it to stay open.
  bool closeWindow() {
    QCloseEvent event;
    QApplication::sendEvent(window.get(), &event);
    return event.isAccepted();
  }
  // Plays the two steps of a real drop: the enter event must be accepted before the drop itself is
  // sent. sendEvent returns after the event was handled, so the mime data may live on the stack.
  // The point (400, 400) lies well inside the form of 912 by 846.
  void drop(const QString& file) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(400, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &event);
  }

  // Declared before the window and therefore destroyed after it: the folder with the settings file
  // still exists while the window goes away.
  QTemporaryDir m_dir;
  QString settingsPath;
  std::unique_ptr<ShellWindow> window;
  std::vector<QUrl> opened;
  // Unless a test says otherwise, the unsaved-changes question is answered with Cancel. An
  // unexpected question then also stops the close or the open, so it shows up in more than the
  // counter.
  SaveAnswer answer = SaveAnswer::Cancel;
  int questions = 0;
  int abouts = 0;
  std::vector<QString> openFolders;
  std::vector<QString> saveSuggestions;
  QString openChoice;
  // An empty path, here and in openChoice, plays a dialog that was cancelled. That is the starting
  // value, so a test which sets no path can still count the dialogs without a file being written
  // or opened.
  QString saveChoice;
  std::vector<QString> notices;
  std::vector<QString> overwriteQuestions;
  bool overwriteAnswer = false;
  std::vector<QString> replaceQuestions;
  bool replaceAnswer = true;
  std::vector<std::uint8_t> removeQuestions;
  bool removeAnswer = true;
  bool removeDontAsk = false;
};

// A puzzle in text that differs from the 6 x 6 one.
const char* const kBlocksText = "4x4\nAABB\nAABB\nCCDD\nCCDD\n";

TEST_F(ShellWindowTest, MenusHoldTheCommandsWithTheirShortcuts) {
  struct Entry {
    const char* menu;
    const char* action;
    const char* text;
    // The shortcuts as one text, several of them parted by "; " in their order; an empty text
    // means that the action must have none.
    const char* keys;
  };
  const Entry entries[] = {
      {"menuBestand", "actionOpen", "&Openen…", "Ctrl+O"},
      {"menuBestand", "actionSave", "Op&slaan", "Ctrl+S"},
      {"menuBestand", "actionSaveAs", "Opslaan &als…", "Ctrl+Shift+S"},
      {"menuBestand", "actionPrint", "Af&drukken…", "Ctrl+P"},
      {"menuBestand", "actionQuit", "Afs&luiten", "Ctrl+Q"},
      {"menuBewerken", "actionUndo", "&Ongedaan maken", "Ctrl+Z"},
      {"menuBewerken", "actionRedo", "Opn&ieuw", "Ctrl+Shift+Z; Ctrl+Y"},
      {"menuPuzzel", "actionCheck", "&Controleren", "F7"},
      {"menuPuzzel", "actionShowSolution", "&Oplossing tonen", ""},
      {"menuPuzzel", "actionRevealDigit", "&Eén cijfer onthullen", "F8"},
      {"menuBord", "actionGrid", "&Rooster tekenen", "Ctrl+1"},
      {"menuBord", "actionDigits", "&Cijfers geven", "Ctrl+2"},
      {"menuBord", "actionPlay", "&Zoeken", "Ctrl+3"},
      {"menuBord", "actionOptions", "&Opties tonen", "Ctrl+Shift+O"},
      {"menuBord", "actionWarnings", "&Fouten tonen", "Ctrl+Shift+E"},
      {"menuBord", "actionHint", "&Aanwijzing", "Ctrl+H"},
      {"menuBord", "actionStore", "Stand &bewaren (STORE)", "Ctrl+B"},
      {"menuBord", "actionReload", "Stand &terugzetten (RELOAD)", "Ctrl+R"},
      {"menuBord", "actionClear", "Bord &wissen (clear)", "Ctrl+Shift+Del"},
      {"menuBord", "actionResetOptions", "Opties &herstellen (reset opts.)", "Ctrl+Shift+R"},
      {"menuBord", "actionWider", "Kolom &erbij", "Ctrl+Shift+Right"},
      {"menuBord", "actionNarrower", "Kolom er&af", "Ctrl+Shift+Left"},
      {"menuBord", "actionTaller", "Rij e&rbij", "Ctrl+Shift+Down"},
      {"menuBord", "actionShorter", "Rij era&f", "Ctrl+Shift+Up"},
      {"menuBord", "actionPatterns", "&Groepspatronen…", "Ctrl+G"},
      {"menuThema", "actionTheme_classic", "&Klassiek", ""},
      {"menuThema", "actionTheme_high-contrast", "&Hoog contrast", ""},
      {"menuZoom", "actionZoom100", "100 %", "Ctrl+0"},
      {"menuZoom", "actionZoom150", "150 %", ""},
      {"menuZoom", "actionZoomIn", "&Inzoomen", "Ctrl++; Ctrl+="},
      {"menuZoom", "actionZoomOut", "&Uitzoomen", "Ctrl+-"},
      {"menuBeeld", "actionColourBlindSafe", "&Kleurenblind-veilig", ""},
      {"menuPuzzel", "actionDeepHints", "&Diepe hints", ""},
      {"menuPuzzel", "actionWhy", "&Waarom?", "F9"},
      {"menuHelp", "actionManual", "&Handleiding", "F1"},
      {"menuPuzzel", "actionStatistics", "&Statistieken…", ""},
      {"menuBeeld", "actionSameDigits", "&Gelijke cijfers tonen", ""},
      {"menuHelp", "actionAbout", "&Over murvelmate", ""},
  };
  for (const Entry& e : entries) {
    QAction* a = action(e.action);
    ASSERT_NE(a, nullptr) << e.action;
    EXPECT_EQ(a->text(), QString::fromUtf8(e.text));
    // listToString writes the portable form by default, so the expected texts do not depend on the
    // platform or its language. The order counts: for actionRedo Ctrl+Shift+Z comes before Ctrl+Y.
    EXPECT_EQ(QKeySequence::listToString(a->shortcuts()), QString::fromLatin1(e.keys)) << e.action;
    auto* m = w().findChild<QMenu*>(QString::fromLatin1(e.menu));
    ASSERT_NE(m, nullptr) << e.menu;
    EXPECT_TRUE(m->actions().contains(a)) << e.action;
  }
  ASSERT_NE(w().findChild<QMenu*>(QStringLiteral("menuRecent")), nullptr);

  // The bar in order.
  QStringList titles;
  // A hidden menu would get a suffix, so the one comparison below covers titles, order and
  // visibility. menuThema and menuZoom hold actions in the table above but have no title on the
  // bar.
  for (QAction* a : w().menuBar()->actions()) titles << a->text() + (a->isVisible() ? "" : " (verborgen)");
  EXPECT_EQ(titles.join(QLatin1Char('|')), QStringLiteral("&Bestand|Be&werken|&Puzzel|Bo&rd|B&eeld|&Help"));
  EXPECT_EQ(w().menu(MenuId::Puzzle)->title(), QStringLiteral("&Puzzel"));
}

TEST_F(ShellWindowTest, TheFormKeepsItsClientAreaBelowTheMenuBar) {
  w().show();
  // The heights of the bars are read after the window was exposed, when the layout has given them
  // their real size.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const int bar = w().menuBar()->height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(QRect(form().mapTo(window.get(), QPoint(0, 0)), form().size()), QRect(0, bar, 912, 846));
  // The menu bar and the status bar add to the height and take nothing from the form. With a bar
  // of 24 and a status bar of 22 pixels, for example, the window would be 846 + 24 + 22 = 892
  // high.
  EXPECT_EQ(w().size(), QSize(912, 846 + bar + w().statusBar()->height()));
  EXPECT_EQ(form().findChild<QWidget*>(QStringLiteral("openBtn"))->geometry(), QRect(32, 8, 81, 28));
}

TEST_F(ShellWindowTest, ShortcutsReachTheirCommandsAndKeysStillReachTheBoard) {
  showActive();
  QTest::keyClick(window.get(), Qt::Key_F1);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_EQ(opened[0], helpPageUrl());

  // openChoice is still empty, so this dialog counts as cancelled: its starting folder is recorded
  // and no file opens.
  QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(openFolders.size(), 1U) << "Ctrl+O asks for a file";
  EXPECT_EQ(openFolders[0], examplesFolder()) << "no folder used yet: the examples";
  EXPECT_FALSE(examplesFolder().isEmpty());

  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(saveSuggestions.size(), 1U) << "Ctrl+Shift+S asks for a name";

  action("actionAbout")->trigger();
  EXPECT_EQ(abouts, 1);

  // A key pressed anywhere in the window is the board's, as on the bare form.
  ASSERT_TRUE(w().openFile(kPuzzle));
  ASSERT_EQ(form().mode(), mdDigits);
  const std::uint8_t cell = form().state().selCell;
  // The selected cell must hold a digit beforehand, or finding it empty after Delete would prove
  // nothing.
  ASSERT_NE(form().board().cells[cell].digit, 0);
  QTest::keyClick(window.get(), Qt::Key_Delete);
  EXPECT_EQ(form().board().cells[cell].digit, 0);
  // Runs the event loop instead of calling refreshModified, because the window has to notice the
  // change by itself here.
  QApplication::processEvents();
  EXPECT_TRUE(w().isModified()) << "a typed digit is noticed without any call";
  EXPECT_TRUE(w().windowTitle().endsWith(QLatin1Char('*'))) << w().windowTitle().toStdString();
}

TEST_F(ShellWindowTest, SaveWritesToTheCurrentFileAndTheFirstSaveAsksForAName) {
  // A new puzzle: the first save asks, suggesting a name in the last folder.
  changePuzzle();
  saveChoice = path("first.murv");
  ASSERT_TRUE(w().saveCommand());
  ASSERT_EQ(saveSuggestions.size(), 1U);
  // With no folder used yet, saving starts in the home folder, while the open dialog starts in the
  // examples.
  EXPECT_EQ(saveSuggestions[0], QDir::homePath() + QStringLiteral("/puzzel.murv"));
  EXPECT_EQ(w().currentFile(), saveChoice);
  EXPECT_EQ(bytes(saveChoice).size(), 908);
  EXPECT_FALSE(w().isModified());
  EXPECT_EQ(form().message(), QStringLiteral("puzzle opgeslagen"));

  // Later saves go to that file without a dialog.
  ASSERT_TRUE(w().openFile(copyPuzzle("puzzle.murv")));
  const QByteArray before = bytes(path("puzzle.murv"));
  changePuzzle();
  ASSERT_TRUE(w().saveCommand());
  EXPECT_EQ(saveSuggestions.size(), 1U) << "no dialog";
  EXPECT_NE(bytes(path("puzzle.murv")), before);
  Board b;
  std::uint8_t mode = 0;
  // Reads the file back from disk, so the check covers what was written and not what the form
  // holds. The mode is part of the file: line drawing must come back as mdLines.
  ASSERT_EQ(openPuzzlePath(path("puzzle.murv").toStdString(), b, mode), opLoaded);
  EXPECT_EQ(mode, mdLines);

  // Save as suggests the current file, starts from it and moves the puzzle to the new name.
  saveChoice = path("other.murv");
  ASSERT_TRUE(w().saveAsCommand());
  EXPECT_EQ(saveSuggestions.back(), path("puzzle.murv"));
  EXPECT_EQ(w().currentFile(), path("other.murv"));

  // Cancelled: nothing written, the message of a cancelled save.
  saveChoice.clear();
  changePuzzle();
  // The puzzle was just saved in line mode. Going on to digits makes it differ from other.murv,
  // which the check for unsaved work below needs.
  form().digitBtnClick();
  w().refreshModified();
  EXPECT_FALSE(w().saveAsCommand());
  EXPECT_EQ(form().message(), QStringLiteral("puzzel niet opgeslagen"));
  EXPECT_TRUE(w().isModified());
}

TEST_F(ShellWindowTest, AFailedSaveKeepsTheFileNameAndTheUnsavedMark) {
  ASSERT_TRUE(w().openFile(copyPuzzle("puzzle.murv")));
  changePuzzle();
  // The folder does not exist, so writing fails after a name was chosen. The window may take over
  // the new name only once the write has succeeded; otherwise the next Ctrl+S would aim at the
  // missing folder instead of puzzle.murv.
  saveChoice = path("missing-folder/puzzle.murv");
  EXPECT_FALSE(w().saveAsCommand());
  EXPECT_EQ(form().message(), QStringLiteral("schrijffout"));
  EXPECT_EQ(w().currentFile(), path("puzzle.murv"));
  EXPECT_TRUE(w().isModified());
  EXPECT_EQ(form().mode(), mdLines) << "the board stays as it was";
}

TEST_F(ShellWindowTest, DialogsStartInTheFolderLastUsed) {
  QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
  const QString file = path("sub/murx_one");
  ASSERT_TRUE(QFile::copy(kPuzzle, file));
  openChoice = file;
  w().openCommand();
  ASSERT_EQ(w().currentFile(), file);
  w().openCommand();
  ASSERT_EQ(openFolders.size(), 2U);
  // The first open command stored the folder of the file it opened, and the second one starts
  // there.
  EXPECT_EQ(openFolders[1], path("sub"));
  // The remembered folder outlives the window.
  window = makeWindow();
  EXPECT_EQ(w().settings().lastFolder(), path("sub"));
}

// Every trigger of the question, with every answer: what happens to the window, the file and the board.
TEST_F(ShellWindowTest, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
  enum Trigger { Close, Quit, Open, Drop, Recent, OpenButton };
  // Indexed by Trigger, so the names must stay in the order of the enum.
  const char* triggerNames[] = {"close", "Afsluiten", "Openen", "drop", "recent", "open button"};
  struct Case {
    SaveAnswer answer;
    bool goesOn;     // the window closes or the other puzzle opens
    bool fileSaved;  // the changed puzzle went to its file first
  };
  const Case cases[] = {
      {SaveAnswer::Save, true, true},
      {SaveAnswer::Discard, true, false},
      {SaveAnswer::Cancel, false, false},
  };
  // Six triggers with three answers make 18 rounds. The open button runs with Cancel alone, which
  // leaves 16 that are checked.
  for (Trigger trigger : {Close, Quit, Open, Drop, Recent, OpenButton}) {
    for (const Case& c : cases) {
      const std::string what =
          std::string(triggerNames[trigger]) + " answered " + std::to_string(int(c.answer));
      // A fresh window gives each round a clean history and no unsaved work left from the round
      // before. The settings file is shared by the rounds, so the recent list carries over.
      window = makeWindow();
      const QString mine = copyPuzzle("mine.murv");
      const QString other = copyPuzzle("murx_other");
      ASSERT_TRUE(w().openFile(mine)) << what;
      ASSERT_TRUE(w().openFile(other)) << what;  // in the recent list
      // Opening a file puts it at the top of the recent list. After mine, other, mine the list
      // starts with mine and then other, which is why the recent trigger below uses entry 1.
      ASSERT_TRUE(w().openFile(mine)) << what;
      const QByteArray before = bytes(mine);
      changePuzzle();
      ASSERT_TRUE(w().isModified());
      EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv*")) << what;
      answer = c.answer;
      questions = 0;

      bool closed = false;
      switch (trigger) {
        case Close:
          closed = closeWindow();
          break;
        case Quit:
          // The window must be visible first, or being hidden afterwards would not show that the
          // command closed it.
          w().show();
          action("actionQuit")->trigger();
          closed = !w().isVisible();
          break;
        case Open:
          openChoice = other;
          w().openCommand();
          break;
        case Drop:
          drop(other);
          break;
        case Recent: {
          QMenu* recent = w().findChild<QMenu*>(QStringLiteral("menuRecent"));
          // The test sends the signal that a menu gives just before it opens, so that its entries
          // are brought up to date. Each entry shows a short text and keeps the full path in its
          // data.
          emit recent->aboutToShow();
          ASSERT_GE(recent->actions().size(), 2) << what;
          EXPECT_EQ(recent->actions()[1]->data().toString(), other) << what;
          recent->actions()[1]->trigger();
          break;
        }
        case OpenButton:
          // The question comes before the form's own dialog; a cancelled question shows no dialog.
          if (c.answer != SaveAnswer::Cancel) continue;
          form().openBtnClick();
          break;
      }
      EXPECT_EQ(questions, 1) << what;
      // Compares the bytes on disk: with Save the change to line mode must have reached the file,
      // with Discard and Cancel the file must be as it was.
      EXPECT_EQ(bytes(mine) != before, c.fileSaved) << what;
      if (trigger == Close || trigger == Quit) {
        EXPECT_EQ(closed, c.goesOn) << what;
      } else {
        EXPECT_EQ(w().currentFile(), c.goesOn ? other : mine) << what;
        if (!c.goesOn) {
          EXPECT_EQ(form().mode(), mdLines) << what << ": the change stays";
        }
      }
      // A cancelled Quit leaves the window on the screen; it is hidden before the next round makes
      // its own.
      w().hide();
    }
  }
}

TEST_F(ShellWindowTest, NoQuestionWithoutChanges) {
  ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
  form().selectCell(3);  // selecting is no change to the puzzle
  w().refreshModified();
  EXPECT_FALSE(w().isModified());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv"));
  // The prepared answer is Cancel, so a question asked by mistake would refuse the close as well
  // as raise the counter.
  EXPECT_TRUE(closeWindow());
  EXPECT_EQ(questions, 0);
}

TEST_F(ShellWindowTest, ADroppedFileOpensWithTheChecksOfTheOpenDialog) {
  drop(copyPuzzle("murx_dropped"));
  EXPECT_EQ(w().currentFile(), path("murx_dropped"));
  EXPECT_EQ(form().windowTitle(), QStringLiteral("murvelmate: murx_dropped"));
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: murx_dropped"));
  EXPECT_EQ(form().board().hCount, 6);

  // Bad drops change nothing but the message line, backup levels included.
  form().board().levelCount = 2;
  const PuzzleRecord before = packPuzzle(form().board(), form().mode());
  QFile text(path("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("no puzzle");
  text.close();
  QFile shortFile(path("short.murv"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  // A hundred bytes are too few for a puzzle record, which takes 908 bytes for the puzzles saved
  // in these tests. The .murv file ends in a read error, while notes.txt is tried as text and
  // fails on its first word.
  shortFile.write(QByteArray(100, 'x'));
  shortFile.close();
  const struct {
    QString file;
    const char* message;
  } bad[] = {{path("notes.txt"), "importeren mislukt: regel 1, kolom 1: breedte verwacht, zoals 9x9"},
             {path("short.murv"), "leesfout"}};
  for (const auto& b : bad) {
    drop(b.file);
    EXPECT_EQ(form().message(), QString::fromLatin1(b.message));
    EXPECT_EQ(packPuzzle(form().board(), form().mode()), before);
    EXPECT_EQ(form().board().levelCount, 2);
    EXPECT_EQ(w().currentFile(), path("murx_dropped"));
  }
  EXPECT_EQ(questions, 0);
}

TEST_F(ShellWindowTest, RecentFilesKeepTheLastTenDropTheGoneAndSurviveARestart) {
  std::vector<QString> files;
  for (int i = 0; i < 12; ++i) {
    // The temporary Latin-1 array lives until the end of the whole statement, so the pointer stays
    // valid during the call.
    files.push_back(copyPuzzle(QStringLiteral("p%1.murv").arg(i).toLatin1().constData()));
    ASSERT_TRUE(w().openFile(files.back()));
  }
  QStringList expected;
  // Twelve files were opened and ten are kept, newest first: p11 down to p2, with p1 and p0 pushed
  // out.
  for (int i = 11; i >= 2; --i) expected << files[i];
  EXPECT_EQ(w().recentFiles(), expected);

  // Opening one again moves it to the top without a copy.
  ASSERT_TRUE(w().openFile(files[5]));
  expected.removeAll(files[5]);
  expected.prepend(files[5]);
  EXPECT_EQ(w().recentFiles(), expected);

  QFile::remove(files[7]);
  // The list is now p5, p11, p10, p9, p8, p6, p4, p3, p2: nine names, for the deleted p7 is not
  // replaced by one that had dropped off earlier.
  expected.removeAll(files[7]);
  window = makeWindow();
  EXPECT_EQ(w().recentFiles(), expected);

  QMenu* recent = w().findChild<QMenu*>(QStringLiteral("menuRecent"));
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), expected.size());
  EXPECT_EQ(recent->actions()[0]->text(), QStringLiteral("&1 p5.murv"));
  // Entry 2 is p10. Opening it from the menu has to lead to the file that stands at the same place
  // in the list.
  recent->actions()[2]->trigger();
  EXPECT_EQ(w().currentFile(), expected[2]);
}

// Names kept as text lost their bytes that are not UTF-8 in the settings file; settings files written that
// way before still give their names.
TEST_F(ShellWindowTest, RecentNamesOfAnyBytesSurviveARestartAndOldSettingsStillRead) {
  const QByteArray folder = QFile::encodeName(m_dir.path());
  QStringList names;
  // The three names try different things: bytes that are not valid UTF-8, single Latin-1 letters,
  // and a valid UTF-8 name full of characters that have a meaning in an INI file, such as the
  // comma, backslash, semicolon and quote.
  for (const QByteArray& name : {QByteArray("\xff\xfe puzzel.murv"), QByteArray("murx_\xe9t\xe9"),
                                 QByteArray("caf\xc3\xa9, \\ =;\".murv")}) {
    // Prepending keeps the names newest first, the order of the recent list, so the two can be
    // compared as they are.
    names.prepend(fileNameFromBytes(folder + '/' + name));
    // The copy is made under a plain name and then renamed through the C library, which takes the
    // new name as raw bytes without any conversion.
    ASSERT_EQ(std::rename(QFile::encodeName(copyPuzzle("source.murv")).constData(),
                          (folder + '/' + name).constData()),
              0);
    ASSERT_TRUE(w().openFile(names.front())) << form().message().toStdString();
  }
  window = makeWindow();
  EXPECT_EQ(w().recentFiles(), names);
  QMenu* recent = w().findChild<QMenu*>(QStringLiteral("menuRecent"));
  emit recent->aboutToShow();
  ASSERT_EQ(recent->actions().size(), 3);
  EXPECT_EQ(recent->actions()[1]->text(), QStringLiteral("&2 murx_") + QFile::decodeName("\xe9t\xe9"));
  recent->actions()[1]->trigger();
  EXPECT_EQ(w().currentFile(), names[1]);
  EXPECT_EQ(form().board().hCount, 6);

  // As the settings were written before names were kept as bytes.
  {
    // The block ends the life of this QSettings object, which writes its values to disk at the
    // latest when it is destroyed. The window made next must find them there.
    QSettings old(settingsPath, QSettings::IniFormat);
    old.setValue(QStringLiteral("files/recent"), QStringList{copyPuzzle("a.murv"), copyPuzzle("b, c.murv")});
  }
  window = makeWindow();
  EXPECT_EQ(w().recentFiles(), (QStringList{path("a.murv"), path("b, c.murv")}));
  {
    QSettings old(settingsPath, QSettings::IniFormat);
    // The value may also be a plain text instead of a list; it must then be read as a list with
    // one name.
    old.setValue(QStringLiteral("files/recent"), path("a.murv"));
  }
  window = makeWindow();
  EXPECT_EQ(w().recentFiles(), QStringList{path("a.murv")});
  // Removes the files by their raw bytes; fileNameToBytes undoes what fileNameFromBytes did above.
  for (const QString& name : names) std::remove(fileNameToBytes(name).constData());
}

TEST_F(ShellWindowTest, SettingsThatCannotBeReadOrWrittenCostOnlyTheMemory) {
  // A folder where the settings file should be, and garbage under the keys: neither stops anything.
  const QString blocked = path("blocked.ini");
  // Creates a folder at the very path of the settings file, so the file can be neither read nor
  // written.
  QDir().mkpath(blocked);
  const QString garbage = path("garbage.ini");
  QFile g(garbage);
  ASSERT_TRUE(g.open(QIODevice::WriteOnly));
  // Both keys exist but hold no usable value: a broken variant for the list, and a number where a
  // folder belongs. The window must fall back to an empty list and the home folder.
  g.write("[files]\nrecent=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x1e)\nlastFolder=12\n\x01\x02\xff\n");
  g.close();
  for (const QString& file : {blocked, garbage}) {
    settingsPath = file;
    window = makeWindow();
    EXPECT_EQ(w().settings().lastFolder(), QDir::homePath());
    EXPECT_TRUE(w().recentFiles().isEmpty());
    ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
    changePuzzle();
    EXPECT_TRUE(w().saveCommand());
  }
}

TEST_F(ShellWindowTest, OtherFeaturesJoinTheMenusAtTheirPlaces) {
  int runs = 0;
  // Uses the same key as the window's own check command, so the test triggers the returned action
  // directly and does not press F7.
  QAction* check = w().addCommand(MenuPlace::Puzzle, QStringLiteral("Controleren"), QKeySequence(Qt::Key_F7),
                                  [&runs] { ++runs; });
  w().addCommand(MenuPlace::FileNew, QStringLiteral("Nieuwe puzzel…"), QKeySequence::New, [] {});
  w().addCommand(MenuPlace::FileExchange, QStringLiteral("Importeren…"), QKeySequence(), [] {});
  w().addCommand(MenuPlace::EditClipboard, QStringLiteral("Kopiëren"), QKeySequence::Copy, [] {});

  EXPECT_TRUE(w().menu(MenuId::Puzzle)->menuAction()->isVisible());
  check->trigger();
  EXPECT_EQ(runs, 1);

  // Leaves out separators and joins the texts, so that one comparison checks both the presence and
  // the order of the commands. A command that is added lands at the end of its group: the second
  // "Importeren…" follows the exchange commands and still precedes "Afdrukken".
  auto texts = [this](MenuId id) {
    QStringList list;
    for (QAction* a : w().menu(id)->actions()) {
      if (!a->isSeparator()) list << a->text();
    }
    return list.join(QLatin1Char('|'));
  };
  // The window's own import, export and clipboard commands stand at those places already.
  EXPECT_EQ(texts(MenuId::File),
            QStringLiteral("Nieuwe puzzel…|&Openen…|&Puzzels…|&Recente bestanden|Op&slaan|Opslaan "
                           "&als…|&Importeren…|&Afbeelding importeren…|&Exporteren…|&Code invoeren…|&Boekje "
                           "maken…|Importeren…|"
                           "Af&drukken…|Afs&luiten"));
  EXPECT_EQ(texts(MenuId::Edit),
            QStringLiteral("&Ongedaan maken|Opn&ieuw|&Kopiëren|&Plakken|Kopiëren als &code|Kopiëren"));
  // The window's own Puzzel commands come first; a command added later joins after them.
  EXPECT_EQ(texts(MenuId::Puzzle),
            QStringLiteral(
                "&Controleren|&Oplossing tonen|&Eén cijfer onthullen|&Diepe hints|&Waarom?|&Statistieken…|"
                "&Verschil tonen|&Maak uniek|Over&bodige cijfers|Overbodige cijfers &weghalen|"
                "Oplossings&pad…|Controleren"));
}

TEST_F(ShellWindowTest, ANewBoardShowsAsIfItsFileWasOpened) {
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(kPuzzle.toStdString(), b, mode), opLoaded);
  ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
  // Levels of the old board must not survive into the new one, hence a count that is not zero to
  // begin with.
  form().board().levelCount = 3;
  w().showNewBoard(b, Mode(mode), QStringLiteral("murvelmate: nieuw"));
  EXPECT_EQ(form().board().hCount, 6);
  EXPECT_EQ(form().board().levelCount, 0);
  EXPECT_EQ(form().mode(), Mode(mode));
  // Six cells of 48 pixels and one more pixel make a width of 289.
  EXPECT_EQ(form().paintBox().width(), 6 * 48 + 1);
  EXPECT_TRUE(w().currentFile().isEmpty()) << "the first save asks for a name";
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: nieuw"));
  EXPECT_FALSE(w().isModified());
  // The last argument marks the board as unsaved from the start. The same call without it, above,
  // gave a board with nothing to save.
  w().showNewBoard(b, Mode(mode), QStringLiteral("murvelmate: nieuw"), true);
  EXPECT_TRUE(w().isModified());
}

TEST_F(ShellWindowTest, PdfOutputAsksWhereToWriteAndSaysWhereItWent) {
  ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
  EXPECT_EQ(w().pdfSuggestion(), path("mine.pdf"));
  std::vector<QString> suggestions;
  QString choice;
  // The callback refers to variables of this test body, so printing that asks for a path has to
  // happen before the body ends.
  w().choosePdfPath = [&](const QString& suggestion) {
    suggestions.push_back(suggestion);
    return choice;
  };
  Tprintform& print = form().printWindow();
  QPrinter& printer = print.printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(600);
  printer.setPageSize(QPageSize(QPageSize::A4));
  // A name already set in the printer, which nobody chose in a dialog. The checks below prove that
  // no page goes there, neither after a cancelled question nor after a chosen path.
  printer.setOutputFileName(path("fixed.pdf"));
  print.preparePrintWindow(form().board());
  print.printerSelected();

  // Cancelled: nothing written anywhere.
  print.printBtnClick();
  ASSERT_EQ(suggestions.size(), 1U);
  EXPECT_EQ(suggestions[0], path("mine.pdf"));
  EXPECT_EQ(print.message(), QStringLiteral("niet afgedrukt"));
  EXPECT_FALSE(QFile::exists(path("fixed.pdf")));

  choice = path("chosen.pdf");
  print.printBtnClick();
  EXPECT_EQ(print.message(), QStringLiteral("verzonden"));
  EXPECT_TRUE(bytes(choice).startsWith("%PDF"));
  EXPECT_FALSE(QFile::exists(path("fixed.pdf")));
  EXPECT_EQ(form().message(), QStringLiteral("afdruk opgeslagen in ") + choice);

  // A file named in the print dialog itself: one question was enough, the page goes there.
  printer.setOutputFileName(path("from_dialog.pdf"));
  // True tells the print window that the person picked this output file in the print dialog. The
  // next print then goes straight to it, and the count of suggestions stays at 2.
  print.printerSelected(true);
  print.printBtnClick();
  EXPECT_EQ(suggestions.size(), 2U) << "not asked again";
  EXPECT_TRUE(bytes(path("from_dialog.pdf")).startsWith("%PDF"));
  print.afterClose();
}

TEST_F(ShellWindowTest, UndoAndRedoFromTheMenuFollowTheUnsavedMark) {
  ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
  QAction* undo = action("actionUndo");
  QAction* redo = action("actionRedo");
  w().refreshModified();
  EXPECT_FALSE(undo->isEnabled()) << "a fresh history";
  EXPECT_FALSE(redo->isEnabled());

  const std::uint8_t cell = form().state().selCell;
  const std::uint8_t digit = form().board().cells[cell].digit;
  ASSERT_NE(digit, 0);
  form().deleteDigit();
  w().refreshModified();
  ASSERT_EQ(form().board().cells[cell].digit, 0);
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv*"));

  // Undoing back to the saved puzzle is no unsaved work; redoing the change is.
  undo->trigger();
  EXPECT_EQ(form().board().cells[cell].digit, digit);
  // The mark follows the difference from the saved puzzle and not the number of steps taken, so it
  // disappears when undo restores the digit.
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv"));
  EXPECT_TRUE(redo->isEnabled());
  redo->trigger();
  EXPECT_EQ(form().board().cells[cell].digit, 0);
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv*"));

  // A failed open keeps the history.
  answer = SaveAnswer::Discard;
  drop(path("absent.murv"));
  EXPECT_EQ(form().message(), QStringLiteral("file niet gevonden"));
  w().refreshModified();
  EXPECT_TRUE(undo->isEnabled());
  undo->trigger();
  EXPECT_EQ(form().board().cells[cell].digit, digit);
}

TEST_F(ShellWindowTest, TheFileFollowsItsBoardThroughPasteUndoRedoAndSaveAs) {
  showActive();
  const QString mine = copyPuzzle("mine.murv");
  ASSERT_TRUE(w().openFile(mine));
  const QByteArray mineBytes = bytes(mine);
  QGuiApplication::clipboard()->setText(QString::fromLatin1(kBlocksText));
  // The pasted 4 x 4 takes the place of the 6 x 6 on the form. The file name has to go with the
  // old board, or the next Ctrl+S would write the pasted puzzle over mine.murv.
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(form().board().hCount, 4);
  QApplication::processEvents();
  EXPECT_TRUE(w().currentFile().isEmpty());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate*"));

  // Undo brings back the opened file with its board: its name, and nothing unsaved.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(form().board().hCount, 6);
  EXPECT_EQ(w().currentFile(), mine);
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: mine.murv"));
  EXPECT_FALSE(w().isModified());
  // Ctrl+Y is the second shortcut of redo. Redoing the paste must take the file name away again,
  // as the paste itself did.
  QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(w().currentFile().isEmpty());
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate*"));
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w().currentFile(), mine);

  // Save as: the caption names the file that the next save writes.
  saveChoice = path("other.murv");
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: other.murv"));
  QTest::keyClick(window.get(), Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: other.murv*"));
  const QByteArray before = bytes(path("other.murv"));
  QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saveSuggestions.size(), 1U) << "no dialog";
  EXPECT_NE(bytes(path("other.murv")), before);
  // The paste, undo, redo, save as and the later save must all have left the first file untouched.
  EXPECT_EQ(bytes(mine), mineBytes);
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: other.murv"));
}

TEST_F(ShellWindowTest, ARefusedModeChangeIsNoUnsavedWork) {
  showActive();
  // A new board still has a group larger than five cells, so the change to digits is refused. A
  // refused command may leave neither an unsaved mark nor a step to undo.
  QTest::mouseClick(form().findChild<QWidget*>(QStringLiteral("digitBtn")), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(form().message(), QStringLiteral("fout: groep > 5"));
  EXPECT_EQ(form().mode(), mdLines);
  EXPECT_FALSE(w().isModified());
  EXPECT_FALSE(w().windowTitle().endsWith(QLatin1Char('*')));
  // Calls the signal that the menu gives before it opens, so the state of the undo action is up to
  // date when it is read.
  w().menu(MenuId::Edit)->aboutToShow();
  EXPECT_FALSE(action("actionUndo")->isEnabled());
  EXPECT_TRUE(closeWindow());
  EXPECT_EQ(questions, 0);
}

TEST_F(ShellWindowTest, TheFirstSaveSuggestsTheNameTheCaptionShows) {
  // An imported text: its name as a puzzle, in the folder it came from.
  QFile text(path("exp1.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write(kBlocksText);
  text.close();
  ASSERT_TRUE(w().exchange().importFile(path("exp1.txt")));
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate: exp1.txt*"));
  // saveChoice is empty, so the save ends as cancelled; what counts is the name it suggested.
  // Importing exp1.txt leads to exp1.murv in the same folder.
  EXPECT_FALSE(w().saveCommand());
  ASSERT_EQ(saveSuggestions.size(), 1U);
  EXPECT_EQ(saveSuggestions.back(), path("exp1.murv"));

  // A generated puzzle keeps its own name; a pasted one has none to offer.
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(kPuzzle.toStdString(), b, mode), opLoaded);
  const struct {
    const char* caption;
    const char* name;
  } cases[] = {{"murvelmate: murx_15x15_L3_105.murv", "murx_15x15_L3_105.murv"},
               {"murvelmate", "puzzel.murv"}};
  for (const auto& c : cases) {
    w().showNewBoard(b, Mode(mode), QString::fromLatin1(c.caption), true);
    EXPECT_FALSE(w().saveCommand());
    // The folder is still the one the text was imported from, since showing a new board uses no
    // other. Only the name changes, taken from the caption or else "puzzel.murv".
    EXPECT_EQ(saveSuggestions.back(), path(c.name)) << c.caption;
  }
}

TEST_F(ShellWindowTest, SavingOverAFileAnotherWindowChangedAsksFirst) {
  const QString mine = copyPuzzle("mine.murv");
  ASSERT_TRUE(w().openFile(mine));
  // The second window records its questions in the same fixture fields, so overwriteQuestions
  // counts those of both windows.
  std::unique_ptr<ShellWindow> other = makeWindow();
  ASSERT_TRUE(other->openFile(mine));

  // The first window saves; that is no change for itself.
  changePuzzle();
  ASSERT_TRUE(w().saveCommand());
  // Back to digits changes the record again, so that the second save writes something new over the
  // window's own earlier save, still without a question.
  form().digitBtnClick();
  ASSERT_TRUE(w().saveCommand());
  EXPECT_TRUE(overwriteQuestions.empty());
  const QByteArray first = bytes(mine);

  // The second would overwrite it: asked, and kept when the answer is no.
  other->form().gridBtnClick();
  EXPECT_FALSE(other->saveCommand());
  ASSERT_EQ(overwriteQuestions.size(), 1U);
  EXPECT_EQ(overwriteQuestions[0], mine);
  EXPECT_EQ(bytes(mine), first);
  EXPECT_EQ(other->form().message(), QStringLiteral("puzzel niet opgeslagen"));
  overwriteAnswer = true;
  EXPECT_TRUE(other->saveCommand());
  EXPECT_NE(bytes(mine), first);
  // After the agreed overwrite the second window must know the file as its own again. A further
  // change and save therefore leaves the count of questions at 2.
  other->form().digitBtnClick();
  EXPECT_TRUE(other->saveCommand());
  EXPECT_EQ(overwriteQuestions.size(), 2U) << "its own save is no change by another";
  other.reset();
}

TEST_F(ShellWindowTest, HelpWithoutABrowserSaysWhereTheHelpFileIs) {
  showActive();
  // False plays a system that cannot open the page. The window then has to show a notice with the
  // path of the help file, written with the platform's own separators.
  form().urlOpener = [](const QUrl&) { return false; };
  QTest::keyClick(window.get(), Qt::Key_F1);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_TRUE(notices[0].contains(QDir::toNativeSeparators(helpPageUrl().toLocalFile())))
      << notices[0].toStdString();
}

TEST_F(ShellWindowTest, EscapeEmptiesTheMessageWhileAHintIsPending) {
  showActive();
  ASSERT_TRUE(w().openFile(kPuzzle));
  QTest::mouseClick(form().findChild<QWidget*>(QStringLiteral("playBtn")), Qt::LeftButton);
  ASSERT_EQ(form().mode(), mdSearch);
  // Return in search mode asks for a hint. Both a pending hint and its message must be there
  // first, so that Escape has something to clear.
  QTest::keyClick(window.get(), Qt::Key_Return);
  ASSERT_NE(form().hintState().hintKind, hkNone);
  ASSERT_FALSE(form().message().isEmpty());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(form().hintState().hintKind, hkNone);
  EXPECT_EQ(form().message(), QString());
}

TEST_F(ShellWindowTest, AHugePasteIsRefusedAndABadWordQuotedShort) {
  showActive();
  ASSERT_TRUE(w().openFile(kPuzzle));
  const struct {
    QString text;
    const char* message;
  } cases[] = {
      {QString(2 << 20, QLatin1Char('q')), "plakken mislukt: te groot voor een puzzel"},
      {QStringLiteral("4x4 ") + QString(100000, QLatin1Char('q')),
       "plakken mislukt: regel 1, kolom 5: onbekende modus 'qqqqqqqqqqqqqqqqqqqqqqqqqqqqqq…' "
       "(lines, digits, search, solved)"},
  };
  for (const auto& c : cases) {
    QGuiApplication::clipboard()->setText(c.text);
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form().message().toStdString(), c.message);
    EXPECT_EQ(form().board().hCount, 6);
    EXPECT_EQ(w().currentFile(), kPuzzle);
  }
}

TEST_F(ShellWindowTest, SettingsThatAreNoRegularFileAreNeverOpened) {
  // A pipe, or a link to one, would block start-up in open(); the program starts with defaults.
  const QString fifo = path("fifo.ini");
  ASSERT_EQ(mkfifo(fileNameToBytes(fifo).constData(), 0600), 0);
  const QString link = path("link.ini");
  // The target is relative and is looked up in the folder of the link, so it leads to the pipe
  // made above.
  ASSERT_EQ(symlink("fifo.ini", fileNameToBytes(link).constData()), 0);
  for (const QString& file : {fifo, link}) {
    settingsPath = file;
    window = makeWindow();
    EXPECT_EQ(w().settings().lastFolder(), QDir::homePath());
    ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
    EXPECT_EQ(w().recentFiles(), QStringList{path("mine.murv")}) << "remembered for the run";
  }

  // A regular file that becomes a link to a pipe meanwhile is not written through: a reader that is
  // already waiting on the pipe would get the settings.
  settingsPath = path("settings.ini");
  window = makeWindow();
  ASSERT_TRUE(w().openFile(copyPuzzle("mine.murv")));
  // The settings file is exchanged while the window is running. A check made at start-up alone
  // would not notice it, so the test opens another file to cause a change in the remembered list.
  ASSERT_TRUE(QFile::remove(settingsPath));
  ASSERT_EQ(symlink("fifo.ini", fileNameToBytes(settingsPath).constData()), 0);
  // Without O_NONBLOCK this open would wait for a writer. Holding the read end open means that a
  // write into the pipe would succeed and be seen below.
  const int reader = ::open(fileNameToBytes(fifo).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(w().openFile(copyPuzzle("second.murv")));
  EXPECT_EQ(w().recentFiles(), (QStringList{path("second.murv"), path("mine.murv")}));
  // Destroys the window before the pipe is read, so that anything it writes at its end is covered
  // too.
  window.reset();
  char buffer[16];
  // With no writer read gives 0, and with a writer that sent nothing it gives -1; both mean that
  // the pipe is empty. A positive count would be settings that leaked into it.
  EXPECT_LE(::read(reader, buffer, sizeof buffer), 0) << "nothing written into the pipe";
  ::close(reader);
  struct stat st {};
  ASSERT_EQ(::stat(fileNameToBytes(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

// Cells are numbered from 1 to cellCount(), and a digit of 0 means an empty cell. The comparison
// adds 1 for each filled cell, givens and typed digits alike.
int digitCount(const Board& b) {
  int n = 0;
  for (int c = 1; c <= b.cellCount(); ++c) n += b.cells[c].digit != 0;
  return n;
}

// The solvable 6 x 6 with one solving digit typed, in the window.
void typeASolvingDigit(TForm1& form) {
  form.playBtnClick();
  ASSERT_EQ(form.mode(), mdSearch);
  // A reference and not a copy, so the loops below see at once whether a key press filled the
  // cell.
  const Board& b = form.board();
  for (std::uint8_t c = 1; c <= b.cellCount(); ++c) {
    if (b.cells[c].digit != 0) continue;
    form.selectCell(c);
    // A key that the form refuses leaves the cell at 0 and the next digit is tried; the first
    // accepted one ends the loop. Groups have at most five cells, so 1 to 5 are the digits to try.
    for (char d = '1'; d <= '5' && b.cells[c].digit == 0; ++d) form.FormKeyPress(QString(QChar(d)));
    if (b.cells[c].digit != 0) return;
  }
  FAIL() << "no digit could be typed";
}

TEST_F(ShellWindowTest, ModeChangesThatRemoveDigitsAskFirstAndUndoBringsThemBack) {
  ASSERT_TRUE(w().openFile(copyPuzzle("wipe.murv")));
  typeASolvingDigit(form());
  // A copy taken before the first case. Its digit count is what a refused command must keep and
  // what undo must bring back.
  const Board before = form().board();
  const int digits = digitCount(before);
  struct Case {
    const char* how;
    std::function<void()> run;
    std::uint8_t command;
  };
  const Case cases[] = {
      {"grid button", [this] { QTest::mouseClick(form().findChild<QWidget*>("gridBtn"), Qt::LeftButton); },
       cmGrid},
      {"Ctrl+1", [this] { action("actionGrid")->trigger(); }, cmGrid},
      {"digits button", [this] { QTest::mouseClick(form().findChild<QWidget*>("digitBtn"), Qt::LeftButton); },
       cmDigits},
      {"Ctrl+2", [this] { action("actionDigits")->trigger(); }, cmDigits}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // No: nothing changes, the solving button stays pressed.
    removeQuestions.clear();
    removeAnswer = false;
    c.run();
    // Exactly one question, and it names the command that was given, whether it came from the
    // button or from the menu.
    ASSERT_EQ(removeQuestions, std::vector<std::uint8_t>{c.command});
    EXPECT_EQ(form().mode(), mdSearch);
    EXPECT_EQ(digitCount(form().board()), digits);
    EXPECT_TRUE(form().findChild<QAbstractButton*>("playBtn")->isChecked());
    // Yes: the specified clearing, and the status bar says how to get the digits back.
    removeAnswer = true;
    c.run();
    EXPECT_LT(digitCount(form().board()), digits);
    EXPECT_TRUE(w().statusText().contains(QStringLiteral("Ctrl+Z"))) << w().statusText().toStdString();
    // Undo also prepares the next case: each one starts in search mode with the typed digit in
    // place.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form().mode(), mdSearch);
    EXPECT_EQ(digitCount(form().board()), digits);
  }

  // Nothing to remove: no question ("cijfers" with no solving digit, "rooster" on an empty board).
  removeQuestions.clear();
  ASSERT_TRUE(w().openFile(copyPuzzle("plain.murv")));
  form().digitBtnClick();
  EXPECT_EQ(form().mode(), mdDigits);
  form().findChild<QAbstractButton*>("clearBtn")->click();
  form().gridBtnClick();
  EXPECT_TRUE(removeQuestions.empty());

  // "niet meer vragen": remembered, also by the next window.
  ASSERT_TRUE(w().openFile(copyPuzzle("wipe.murv")));
  // From here on the answer is yes with the box ticked. The first click still asks; after that the
  // same click on a freshly opened copy must clear the digits without asking, as the mode mdLines
  // shows.
  removeDontAsk = true;
  form().gridBtnClick();
  ASSERT_EQ(removeQuestions.size(), 1U);
  ASSERT_TRUE(w().openFile(copyPuzzle("wipe.murv")));
  form().gridBtnClick();
  EXPECT_EQ(form().mode(), mdLines);
  EXPECT_EQ(removeQuestions.size(), 1U);
  // The old window is destroyed before the next one is made, so the new one can know the choice
  // only from the settings file.
  window.reset();
  window = makeWindow();
  ASSERT_TRUE(w().openFile(copyPuzzle("wipe.murv")));
  form().gridBtnClick();
  EXPECT_EQ(removeQuestions.size(), 1U);
}

// The question itself, as a person meets it: the text, its tick box, and Escape keeping the digits.
TEST_F(ShellWindowTest, TheQuestionBeforeRemovingDigitsIsARealDialog) {
  window.reset();
  // Built without makeWindow, so no callback stands in for the questions and the real message box
  // appears.
  window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(settingsPath));
  w().start({});
  showActive();
  ASSERT_TRUE(w().openFile(copyPuzzle("wipe.murv")));
  QString text;
  QStringList boxes;
  // Must be queued before the click below: the message box runs its own event loop and
  // gridBtnClick returns only when the box has closed. The timer fires inside that loop, reads the
  // box and closes it with Escape.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    for (QCheckBox* b : box->findChildren<QCheckBox*>()) boxes << b->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  form().gridBtnClick();
  EXPECT_EQ(text, QStringLiteral("Dit wist alle cijfers van de puzzel. Doorgaan?"));
  EXPECT_EQ(boxes, QStringList{QStringLiteral("&niet meer vragen")});
  EXPECT_EQ(form().mode(), mdDigits);
  EXPECT_TRUE(form().findChild<QAbstractButton*>("digitBtn")->isChecked());
}

TEST_F(ShellWindowTest, AfterClearTheCaptionNamesNoFileAndSaveAsksForAName) {
  const QString file = copyPuzzle("clear.murv");
  const QByteArray original = bytes(file);
  ASSERT_TRUE(w().openFile(file));
  form().digitBtnClick();  // to the givens, where "clear" drops them and the file's name
  form().findChild<QAbstractButton*>("clearBtn")->click();
  w().refreshModified();
  EXPECT_EQ(w().windowTitle(), QStringLiteral("murvelmate*"));
  EXPECT_TRUE(w().currentFile().isEmpty());
  // The board no longer belongs to clear.murv, so saving has to ask for a name. The empty
  // saveChoice cancels that dialog, and the file must keep its original bytes.
  action("actionSave")->trigger();
  ASSERT_EQ(saveSuggestions.size(), 1U) << "asked for a name";
  EXPECT_EQ(bytes(file), original);

  // Undo brings back the givens and, with them, the file.
  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  w().refreshModified();
  EXPECT_EQ(w().currentFile(), file);
  EXPECT_TRUE(w().windowTitle().startsWith(QStringLiteral("murvelmate: clear.murv")));
}

TEST_F(ShellWindowTest, TheSaveButtonAndCtrlSAgreeOnTheFileTheyWrite) {
  // A new puzzle with a name of its own: both offer that name.
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(kPuzzle.toStdString(), b, mode), opLoaded);
  // The name is in the caption alone and no file exists yet. The button and the menu command both
  // have to derive their suggestion from it; both dialogs are cancelled, so the second one starts
  // from the same state as the first.
  w().showNewBoard(b, Mode(mode), QStringLiteral("murvelmate: murx_6x6_L1_7.murv"), true);
  QTest::mouseClick(form().findChild<QWidget*>("storeBtn"), Qt::LeftButton);
  action("actionSave")->trigger();
  ASSERT_EQ(saveSuggestions.size(), 2U);
  EXPECT_EQ(saveSuggestions[0], saveSuggestions[1]);
  EXPECT_EQ(saveSuggestions[0], QDir::homePath() + QStringLiteral("/murx_6x6_L1_7.murv"));

  // The button saves under another name: the caption keeps the file it names, and so does Ctrl+S.
  const QString mine = copyPuzzle("mine.murv");
  ASSERT_TRUE(w().openFile(mine));
  const QByteArray original = bytes(mine);
  saveChoice = path("copy.murv");
  QTest::mouseClick(form().findChild<QWidget*>("storeBtn"), Qt::LeftButton);
  EXPECT_EQ(bytes(saveChoice).size(), 908);
  EXPECT_EQ(form().message(), QStringLiteral("puzzle opgeslagen"));
  // Only the start of the caption is compared, so a mark for unsaved work would not matter here.
  EXPECT_TRUE(w().windowTitle().startsWith(QStringLiteral("murvelmate: mine.murv")));
  EXPECT_EQ(w().currentFile(), mine);
  const QByteArray copy = bytes(saveChoice);
  changePuzzle();
  // The command has to write to mine.murv, the file in the caption, and leave the copy made by the
  // button alone.
  action("actionSave")->trigger();
  EXPECT_NE(bytes(mine), original);
  EXPECT_EQ(bytes(saveChoice), copy);
  // The button on the caption's own file is an ordinary save.
  saveChoice = mine;
  form().digitBtnClick();
  w().refreshModified();
  QTest::mouseClick(form().findChild<QWidget*>("storeBtn"), Qt::LeftButton);
  w().refreshModified();
  EXPECT_FALSE(w().isModified());
}

TEST_F(ShellWindowTest, WritingOverAFileAsksOnce) {
  const QString mine = copyPuzzle("mine.murv");
  const QString other = copyPuzzle("other.murv");
  ASSERT_TRUE(w().openFile(mine));
  // Save as over another puzzle: our one question, and no is no.
  saveChoice = other;
  replaceAnswer = false;
  changePuzzle();
  EXPECT_FALSE(w().saveAsCommand());
  EXPECT_EQ(replaceQuestions, std::vector<QString>{other});
  // The other file was a plain copy of the test puzzle, so equal bytes show that the refused save
  // did not touch it.
  EXPECT_EQ(bytes(other), bytes(kPuzzle));
  // Save as over its own file that another program changed: only the question of that change.
  replaceQuestions.clear();
  QFile changed(mine);
  // Adds one byte behind the window's back, as another program would, so the file is no longer
  // what the window last read.
  ASSERT_TRUE(changed.open(QIODevice::Append));
  changed.write("x");
  changed.close();
  saveChoice = mine;
  overwriteAnswer = true;
  EXPECT_TRUE(w().saveAsCommand());
  EXPECT_EQ(overwriteQuestions, std::vector<QString>{mine});
  EXPECT_TRUE(replaceQuestions.empty());
}

TEST_F(ShellWindowTest, ASolvedRecordWithEmptyCellsOpensForSolving) {
  Board b;
  std::uint8_t mode = 0;
  ASSERT_EQ(openPuzzlePath(kPuzzle.toStdString(), b, mode), opLoaded);
  ASSERT_LT(digitCount(b), b.cellCount());
  // Stores the puzzle as solved although cells are empty, which the check above makes sure of.
  // Opening it must not trust the stored mode: the form goes to search, where the empty cells can
  // be filled.
  ASSERT_EQ(savePuzzleTo(path("claims_solved.murv").toStdString(), b, mdSolved), svSaved);
  ASSERT_TRUE(w().openFile(path("claims_solved.murv")));
  EXPECT_EQ(form().mode(), mdSearch);
  EXPECT_EQ(form().message(), QStringLiteral("zoek oplossing.."));
}

}  // namespace
}  // namespace murvel::test

namespace murvel::test {
namespace {

// "Wijzigingen opslaan?" as a person meets it: each answer has its letter, and Alt with it answers.
TEST_F(ShellWindowTest, TheSaveQuestionAnswersByItsMnemonics) {
  window.reset();
  window = std::make_unique<ShellWindow>(std::make_unique<ShellSettings>(settingsPath));
  // The real save question is wanted here, but not the one about removing digits: changePuzzle
  // raises it, and with no one to answer the box the test would stop there.
  window->askRemoveDigits = [](std::uint8_t, bool&) { return true; };
  w().start({});
  showActive();
  ASSERT_TRUE(w().openFile(copyPuzzle("mnemonics.murv")));
  changePuzzle();
  ASSERT_TRUE(w().isModified());
  QStringList buttons;
  // Queued before maybeSave, which waits in the message box until this has run inside the box's
  // own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The answer whose mnemonic is Alt+N. (The offscreen platform delivers no mnemonic shortcuts to a
    // message box, so the button is found by its mnemonic and clicked.)
    for (QAbstractButton* b : box->buttons()) {
      buttons << b->text();
      if (QKeySequence::mnemonic(b->text()) == QKeySequence(Qt::ALT | Qt::Key_N)) b->click();
    }
    // If no button carries Alt+N the box is still open. Rejecting it lets maybeSave return, so the
    // test fails on its checks instead of waiting for ever.
    if (box->isVisible()) box->reject();
  });
  EXPECT_TRUE(w().maybeSave()) << "Alt+N: not saved, go on";
  // The order of buttons in a message box depends on the platform, so the texts are sorted before
  // they are compared.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"&Annuleren", "&Niet opslaan", "&Opslaan"}));
}

}  // namespace
}  // namespace murvel::test

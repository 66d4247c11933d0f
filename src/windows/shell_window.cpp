// The window around the board form: its menus, the file commands, unsaved work, recent files and drops.
#include "windows/shell_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "windows/file_names.h"
#include "windows/main_window.h"
#include "windows/print_form.h"
#include "windows/puzzle_commands.h"
#include "windows/puzzle_dialogs.h"
#include "windows/puzzle_exchange.h"
#include "windows/shell_settings.h"

#ifndef MURVEL_VERSION
// Joins the board form to files, menus and the settings, and keeps track of whether the puzzle
// differs from its last saved state. That state is a packed record taken by markUnmodified();
// refreshModified() packs the current board and compares. Keys and clicks reach the comparison
// through an event filter on the application, menu commands call it directly. Commands that would
// lose the puzzle ask maybeSave() first and go on only when it returns true. Dialogs sit behind
// std::function members that can be replaced, and an empty path from one of them means cancelled.
#define MURVEL_VERSION ""
#endif
#ifndef MURVEL_LICENCE
// Both macros are wrapped in QStringLiteral for the about text, so a definition from the build has
// to be a quoted string literal.
#define MURVEL_LICENCE ""
#endif

namespace murvel {

namespace {

const QString kSaveFilter = QCoreApplication::translate("Shell", "murvel puzzel (*.murv)");

// The first local file among dropped addresses; empty when there is none.
QString droppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    // From the address's own bytes: toLocalFile() would turn a name that is not UTF-8 into another.
    if (url.isLocalFile())
      return fileNameFromBytes(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
  }
  return {};
}

}  // namespace

// Has to run before the application object is made, as Qt reads the policy then. Scale factors
// become whole numbers, rounded down up to a half: 1.5 becomes 1 and 1.75 becomes 2.
void useWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

// The order matters: createMenus() reads the undo state of m_form, addPuzzleCommands() can use the
// places that createMenus() sets up, and the fixed size needs the finished menu bar. Null settings
// mean the user's own settings file.
ShellWindow::ShellWindow(std::unique_ptr<ShellSettings> settings, QWidget* parent)
    : QMainWindow(parent), m_settings(settings ? std::move(settings) : std::make_unique<ShellSettings>()) {
  setObjectName(QStringLiteral("shellWindow"));
  // The buttons are listed one by one so that maximize is left out, which fits a window of fixed
  // size.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAcceptDrops(true);

  m_form = new TForm1(this);
  // The form is a window of its own by birth; here it is the window's client area.
  m_form->setWindowFlags(Qt::Widget);
  setCentralWidget(m_form);
  m_form->show();
  createMenus();
  addPuzzleCommands(*this);
  connectForm();
  m_exchange = std::make_unique<PuzzleExchange>(*this);
  // The form keeps its fixed client area; the window is that plus the menu bar, and never resizes.
  setFixedSize(m_form->width(), m_form->height() + menuBar()->sizeHint().height());
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = this->size();
    const QRect area = screen->availableGeometry();
    // Centres within the part of the screen left free by panels: with 1920 available and a window
    // of 900, the left edge comes 510 from the area's edge.
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
  }

  askSaveChanges = [this] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("murvelmate"),
                    QCoreApplication::translate("Shell", "Wijzigingen opslaan?"), QMessageBox::NoButton,
                    this);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("Shell", "Opslaan"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("Shell", "Niet opslaan"), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("Shell", "Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the box's close button count as Annuleren, so leaving the question never throws
    // work away.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    // Whatever is not one of the two other buttons is a cancel, the answer that keeps the puzzle.
    return SaveAnswer::Cancel;
  };
  chooseOpenPath = [this](const QString& folder) {
    return choosePuzzleToOpen(this, QCoreApplication::translate("Shell", "Openen"), folder);
  };
  chooseSavePath = [this](const QString& suggestion) {
    QFileDialog dialog(this, QCoreApplication::translate("Shell", "Opslaan als"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kSaveFilter);
    // Added when the name typed has no suffix: "maandag" becomes "maandag.murv".
    dialog.setDefaultSuffix(QStringLiteral("murv"));
    dialog.selectFile(suggestion);
    return runFileDialog(dialog);
  };
  choosePdfPath = [this](const QString& suggestion) {
    QFileDialog dialog(this, QCoreApplication::translate("Shell", "Afdruk opslaan als PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("Shell", "PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestion);
    return runFileDialog(dialog);
  };
  languageChosen = [this](const QString&) {
    // Deliberately not translated: both languages are shown, as the reader may be switching from
    // one he cannot read.
    QMessageBox::information(this, QStringLiteral("murvelmate"),
                             QStringLiteral("De nieuwe taal geldt vanaf de volgende start.\n"
                                            "The new language applies from the next start."));
  };
  showAbout = [this] {
    QMessageBox::about(
        this, QCoreApplication::translate("Shell", "Over murvelmate"),
        QCoreApplication::translate("Shell",
                                    "<p><b>murvelmate</b> %1</p>"
                                    "<p>Een hulpje voor de murvelpuzzel: groepen tekenen, cijfers invullen, "
                                    "oplossen met hints, bestanden en printen.</p>"
                                    "<p>Licentie: %2</p>")
            .arg(QStringLiteral(MURVEL_VERSION), QStringLiteral(MURVEL_LICENCE)));
  };
}

ShellWindow::~ShellWindow() {
  // The application pointer is null when the window outlives the application. The filter comes off
  // first, because the child widgets are destroyed only after this body.
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

// Builds the menus from three helpers: makeMenu records each top menu under its id, action adds a
// command, and place leaves a marker where addCommand() can insert later. Order here is order on
// screen.
void ShellWindow::createMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("menuBar"));
  auto makeMenu = [this, bar](MenuId id, const QString& title, const char* name) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    m_menus[int(id)] = m;
    return m;
  };
  auto action = [this](QMenu* m, const QString& text, const char* name, const QKeySequence& key,
                       std::function<void()> run) {
    QAction* a = m->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    // Nothing is refreshed after run() here, so a command made this way that changes the board has
    // to call refreshModified() itself, as undo and redo do.
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  auto place = [this](QMenu* m, MenuPlace p) {
    // The marker is a separator, so it also divides the groups. QMenu folds neighbouring
    // separators into one and hides those at the ends, so an unused place does not show as a
    // double line.
    QAction* end = m->addSeparator();
    end->setObjectName(QStringLiteral("place%1").arg(int(p)));
    m_places[int(p)] = end;
  };

  QMenu* file = makeMenu(MenuId::File, QCoreApplication::translate("Shell", "&Bestand"), "menuBestand");
  place(file, MenuPlace::FileNew);
  action(file, QCoreApplication::translate("Shell", "&Openen…"), "actionOpen", QKeySequence::Open,
         [this] { openCommand(); });
  m_recentMenu = file->addMenu(QCoreApplication::translate("Shell", "&Recente bestanden"));
  m_recentMenu->setObjectName(QStringLiteral("menuRecent"));
  // Filled anew each time it opens, so files deleted or added since the last time are taken into
  // account.
  connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
  file->addSeparator();
  action(file, QCoreApplication::translate("Shell", "Op&slaan"), "actionSave", QKeySequence::Save,
         [this] { saveCommand(); });
  action(file, QCoreApplication::translate("Shell", "Opslaan &als…"), "actionSaveAs",
         QKeySequence(QStringLiteral("Ctrl+Shift+S")), [this] { saveAsCommand(); });
  file->addSeparator();
  place(file, MenuPlace::FileExchange);
  action(file, QCoreApplication::translate("Shell", "Af&drukken…"), "actionPrint", QKeySequence::Print,
         [this] { printCommand(); });
  file->addSeparator();
  // Goes through close() and so through closeEvent(), which asks about unsaved work.
  action(file, QCoreApplication::translate("Shell", "Afs&luiten"), "actionQuit",
         QKeySequence(QStringLiteral("Ctrl+Q")), [this] { close(); });

  QMenu* edit = makeMenu(MenuId::Edit, QCoreApplication::translate("Shell", "Be&werken"), "menuBewerken");
  m_undoAction = action(edit, QCoreApplication::translate("Shell", "&Ongedaan maken"), "actionUndo",
                        QKeySequence(QStringLiteral("Ctrl+Z")), [this] {
                          m_form->undo();
                          // A menu is a window of its own, so the event filter passes over a click
                          // in it; the comparison has to be started here.
                          refreshModified();
                        });
  m_redoAction =
      action(edit, QCoreApplication::translate("Shell", "Opn&ieuw"), "actionRedo", QKeySequence(), [this] {
        m_form->redo();
        refreshModified();
      });
  // Redo answers to two key combinations, which is why an empty one was passed to the helper
  // above.
  m_redoAction->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
  connect(edit, &QMenu::aboutToShow, this, [this] { updateUndoActions(); });
  // Sets the state before the menu is first opened, since the shortcuts work without opening it.
  updateUndoActions();
  edit->addSeparator();
  place(edit, MenuPlace::EditClipboard);

  QMenu* puzzle = makeMenu(MenuId::Puzzle, QCoreApplication::translate("Shell", "&Puzzel"), "menuPuzzel");
  place(puzzle, MenuPlace::Puzzle);
  // Hidden until a command joins it: an empty menu in the bar only puzzles people.
  puzzle->menuAction()->setVisible(false);

  QMenu* help = makeMenu(MenuId::Help, QCoreApplication::translate("Shell", "&Help"), "menuHelp");
  action(help, QCoreApplication::translate("Shell", "&Handleiding"), "actionManual",
         QKeySequence::HelpContents, [this] { m_form->helpBtnClick(); });
  languageMenu(help);
  help->addSeparator();
  place(help, MenuPlace::Help);
  action(help, QCoreApplication::translate("Shell", "&Over murvelmate"), "actionAbout", QKeySequence(),
         [this] { aboutCommand(); });
}

// Taal / Language in both languages, so that it is found whichever one is in use. The choice takes
// effect at the next start: every window is built in one language.
void ShellWindow::languageMenu(QMenu* help) {
  QMenu* menu = help->addMenu(QStringLiteral("&Taal / Language"));
  menu->setObjectName(QStringLiteral("menuLanguage"));
  // An action group is exclusive by default, so checking one language unchecks the others.
  auto* group = new QActionGroup(menu);
  const QString current = m_settings->language();
  const std::pair<const char*, QString> choices[] = {
      {"nl", QStringLiteral("Nederlands")},
      {"en", QStringLiteral("English")},
      {"system", QCoreApplication::translate("Shell", "Systeem")}};
  for (const auto& [code, text] : choices) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("actionLanguage_%1").arg(QLatin1String(code)));
    a->setCheckable(true);
    a->setChecked(current == QLatin1String(code));
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code = QString::fromLatin1(code)] {
      // Choosing the language already set also triggers the action; it is neither stored again nor
      // announced.
      if (code == m_settings->language()) return;
      m_settings->setLanguage(code);
      if (languageChosen) languageChosen(code);
    });
  }
}

// Hands the form the callbacks through which it reaches the settings and the question about
// unsaved work. They capture this window, which owns the form as its central widget.
void ShellWindow::connectForm() {
  m_form->beforeReplace = [this] { return maybeSave(); };
  m_form->dialogFolder = [this] { return m_settings->lastFolder(); };
  m_form->fileChanged = [this](const QString& path) { fileChanged(path); };
  // The form's title is not visible while it is embedded, so each change is carried over to this
  // window's caption.
  connect(m_form, &QWidget::windowTitleChanged, this, [this] { updateCaption(); });
  m_form->printWindowMade = [this](Tprintform& print) {
    // Without a chooser the path is empty, the same as a cancelled dialog.
    print.choosePdfPath = [this] { return choosePdfPath ? choosePdfPath(pdfSuggestion()) : QString(); };
    print.pdfWritten = [this](const QString& path) {
      m_settings->rememberFolder(path);
      m_form->showMsg(QStringLiteral("afdruk opgeslagen in ") +
                      QDir::toNativeSeparators(shownFileName(path)));
    };
  };
  // Every change to the puzzle comes from a key, a click or a menu command in this window: look after each.
  qApp->installEventFilter(this);
}

QMenu* ShellWindow::menu(MenuId id) const {
  return m_menus[int(id)];
}

// Inserts the command just before the marker of its place, so commands added to one place keep the
// order in which they were added. The place must have been made by createMenus(): without its
// marker no owner is found, and owner is used unchecked.
QAction* ShellWindow::addCommand(MenuPlace place, const QString& text, const QKeySequence& shortcut,
                                 std::function<void()> run) {
  QAction* end = m_places[int(place)];
  QMenu* owner = nullptr;
  for (QMenu* m : m_menus) {
    if (m->actions().contains(end)) owner = m;
  }
  auto* a = new QAction(text, owner);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, [this, run = std::move(run)] {
    run();
    // Commands may change the board, and a click in a menu is not seen by the event filter, so the
    // comparison follows each run.
    refreshModified();
  });
  owner->insertAction(end, a);
  // Brings the Puzzel menu into the bar with its first command; for the other menus it changes
  // nothing.
  owner->menuAction()->setVisible(true);
  return a;
}

void ShellWindow::start(const QStringList& arguments) {
  m_form->FormCreate(arguments);
  // Without a file the board as FormCreate() leaves it becomes the baseline, so a fresh start does
  // not count as modified.
  if (m_form->fileName().isEmpty()) markUnmodified();
}

QString ShellWindow::currentFile() const {
  return m_form->fileName();
}

bool ShellWindow::isModified() const {
  return m_modified;
}

QStringList ShellWindow::recentFiles() const {
  return m_settings->recentFiles();
}

// Takes the board and mode as they are now for the saved state. Call it only after the board has
// its final contents, or the next comparison finds a difference.
void ShellWindow::markUnmodified() {
  m_savedRecord = packPuzzle(m_form->board(), m_form->state().mode);
  m_modified = false;
  updateCaption();
}

void ShellWindow::updateUndoActions() {
  // While an action is disabled its keys still reach the form, which undoes and redoes by itself.
  m_undoAction->setEnabled(m_form->game().canUndo());
  m_redoAction->setEnabled(m_form->game().canRedo());
}

// Compares contents rather than counting changes, so undoing back to the saved state takes the
// star away again. The mode is part of the record, so switching it can count as a change too.
void ShellWindow::refreshModified() {
  // Cleared first, also on a direct call. A timer still waiting then just compares once more,
  // which does no harm.
  m_refreshPending = false;
  updateUndoActions();
  const bool modified = packPuzzle(m_form->board(), m_form->state().mode) != m_savedRecord;
  // The caption is touched only when the state flips, as this runs after each key and click.
  if (modified == m_modified) return;
  m_modified = modified;
  updateCaption();
}

// The event filter runs before the widget has handled the event, so comparing at once would see
// the old board. A zero timer waits until control is back in the event loop, and the flag lets a
// burst of events share one comparison.
void ShellWindow::scheduleRefresh() {
  if (m_refreshPending) return;
  m_refreshPending = true;
  QTimer::singleShot(0, this, [this] { refreshModified(); });
}

void ShellWindow::updateCaption() {
  QString caption = m_form->windowTitle();
  // The star follows the form's own title: "a.murv" becomes "a.murv*", and an empty title becomes
  // "murvelmate*". Unmodified, an empty title stays empty.
  if (m_modified) caption = (caption.isEmpty() ? QStringLiteral("murvelmate") : caption) + QLatin1Char('*');
  setWindowTitle(caption);
}

// The bookkeeping for a file the form reports: the folder for the next dialog, the top of the
// recent list, and a new baseline for unsaved work.
void ShellWindow::fileChanged(const QString& path) {
  m_settings->rememberFolder(path);
  m_settings->addRecentFile(path);
  markUnmodified();
}

// True means the caller may replace the puzzle or close. A save that fails or is cancelled gives
// false, so the puzzle stays when it could not be written.
bool ShellWindow::maybeSave() {
  // A scheduled comparison may not have run yet, so m_modified could be one event behind.
  refreshModified();
  if (!m_modified) return true;
  // With no question set the answer is Cancel, which loses nothing.
  switch (askSaveChanges ? askSaveChanges() : SaveAnswer::Cancel) {
    case SaveAnswer::Save:
      return saveCommand();
    case SaveAnswer::Discard:
      return true;
    case SaveAnswer::Cancel:
    default:
      return false;
  }
}

// Shows a board that did not come from a puzzle file. It does not ask about unsaved work, so that
// is up to the caller.
void ShellWindow::showNewBoard(const Board& board, Mode mode, const QString& caption, bool modified,
                               bool undoable) {
  m_form->takeBoard(board, mode, caption, undoable);
  markUnmodified();
  if (modified) {
    // An emptied record stands for no saved state: the comparison then finds a difference and sets
    // the star, and undoing does not clear it. It lasts until markUnmodified() takes a new
    // baseline.
    m_savedRecord = {};
    refreshModified();
  }
}

bool ShellWindow::openFile(const QString& path) {
  // A failed open leaves the puzzle whole, backup levels and history included; a successful one drops
  // them, as they belong to the puzzle they were made on.
  const std::uint8_t result = m_form->openPuzzleFromPath(path);
  // Only a file that is not there leaves the recent list; one that fails to open for another
  // reason keeps its entry.
  if (result == opNotFound) m_settings->removeRecentFile(path);
  return result == opLoaded;
}

void ShellWindow::openCommand() {
  // Asked before the file dialog, so a cancel here spares the choice of a file. openFile() itself
  // does not ask.
  if (!maybeSave()) return;
  const QString path = chooseOpenPath ? chooseOpenPath(m_settings->openFolder()) : QString();
  if (path.isEmpty()) return;
  openFile(path);
}

QString ShellWindow::saveSuggestion() const {
  // The full path of the current file, so that saving under another name starts from its folder
  // and name.
  if (!currentFile().isEmpty()) return currentFile();
  return m_settings->lastFolder() + QStringLiteral("/puzzel.murv");
}

QString ShellWindow::pdfSuggestion() const {
  const QFileInfo file(currentFile());
  if (!currentFile().isEmpty())
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + ".pdf";
  return m_settings->lastFolder() + QStringLiteral("/murvelmate-print.pdf");
}

// A puzzle without a file name goes to saveAsCommand(), so the result also tells maybeSave() about
// a cancelled dialog. The star is not cleared here; that is done in fileChanged(), which the form
// holds as a callback.
bool ShellWindow::saveCommand() {
  if (currentFile().isEmpty()) return saveAsCommand();
  return m_form->savePuzzleToPath(currentFile()) == svSaved;
}

bool ShellWindow::saveAsCommand() {
  const QString path = chooseSavePath ? chooseSavePath(saveSuggestion()) : QString();
  if (path.isEmpty()) {
    // Cancelling is reported in the form like other save results, and counts as not saved.
    m_form->showMsg(QString::fromStdString(saveMessage(svCancelled)));
    return false;
  }
  return m_form->savePuzzleToPath(path) == svSaved;
}

void ShellWindow::printCommand() {
  m_form->printerBtnClick();
}

void ShellWindow::aboutCommand() {
  if (showAbout) showAbout();
}

void ShellWindow::fillRecentMenu() {
  // clear() also deletes the old actions, as the menu owns them, so their connections go too.
  m_recentMenu->clear();
  const QStringList files = m_settings->recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    // The first nine files get the digits 1 to 9 as access keys and the tenth gets 0, from 10 %
    // 10. The name is filled in last, so a "%1" inside it is left as it is.
    QAction* a = m_recentMenu->addAction(
        QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(shownFileName(file)).fileName()));
    a->setToolTip(shownFileName(file));
    a->setData(file);
    // The name is captured by value, since the list it comes from is gone when the menu is
    // clicked.
    connect(a, &QAction::triggered, this, [this, file] {
      if (maybeSave()) openFile(file);
    });
  }
  if (files.isEmpty())
    m_recentMenu->addAction(QCoreApplication::translate("Shell", "(leeg)"))->setEnabled(false);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open, which is how Annuleren or a failed save stops the
  // closing.
  if (maybeSave()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void ShellWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Left unaccepted for anything without a local file, so dragging a web address or plain text
  // shows that it cannot be dropped.
  if (!droppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ShellWindow::dropEvent(QDropEvent* event) {
  const QString path = droppedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  // A name that makes it a puzzle file opens as one; anything else is read as a puzzle in text.
  if (fileKind(pathOfFileName(path).filename().native()) == fkNone) {
    m_exchange->importFile(path);
  } else if (maybeSave()) {
    openFile(path);
  }
}

// Sees the events of the whole application but only takes note of them: the base class's result is
// returned, so no key or click is held back here.
bool ShellWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      // Only widgets within this window count; a dialog is a window of its own and is passed over.
      // The type check has to come first, as the cast is valid only for a widget.
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) scheduleRefresh();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace murvel

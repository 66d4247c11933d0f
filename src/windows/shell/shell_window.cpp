// The window around the board form: its menus, the file commands, unsaved work, recent files and drops.
#include "windows/shell/shell_window.h"

#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <utility>

#include "lang/lang.h"
#include "model/daily.h"
#include "model/play_clock.h"
#include "windows/common/file_names.h"
#include "windows/common/qt_texts.h"
#include "windows/form/main_window.h"
#include "windows/print/print_form.h"
#include "windows/shell/booklet_maker.h"
#include "windows/shell/languages.h"
#include "windows/shell/library_window.h"
#include "windows/shell/live_verdict.h"
#include "windows/shell/play_session.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/puzzle_codes.h"
#include "windows/shell/puzzle_commands.h"
#include "windows/shell/puzzle_dialogs.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/recovery.h"
#include "windows/shell/setter_commands.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/stats_dialog.h"

#ifndef MURVEL_VERSION
#define MURVEL_VERSION ""
#endif
#ifndef MURVEL_LICENCE
#define MURVEL_LICENCE ""
#endif

namespace murvel {

namespace {

// Room for the window's frame and title, which the window manager adds outside it.
constexpr int kFrame = 48;
// And beside it, left and right together.
constexpr int kFrameSide = 8;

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

void useWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

ShellWindow::ShellWindow(std::unique_ptr<ShellSettings> settings, QWidget* parent)
    : QMainWindow(parent), m_settings(settings ? std::move(settings) : std::make_unique<ShellSettings>()) {
  setObjectName(QStringLiteral("shellWindow"));
  // Resizable: on a small screen, or at a large zoom, the form scrolls inside whatever room there is.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setAcceptDrops(true);

  m_form = new TForm1(this);
  // The form is a window of its own by birth; here it is the window's client area, in a scroll area
  // that shows scroll bars only where the screen is too small for it.
  m_form->setWindowFlags(Qt::Widget);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName(QStringLiteral("formScroll"));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  m_scroll->setWidget(m_form);
  setCentralWidget(m_scroll);
  m_form->show();
  connect(m_form, &TForm1::messageChanged, this, [this] {
    updateMessageEcho();
    // The line's words are fixed ("rode opties"); with colour-blind-safe marks they are drawn otherwise,
    // and the status bar says how.
    if (m_looks.colourBlindSafe && m_statusLabel != nullptr &&
        m_form->game().message().find("rode opties") != std::string::npos)
      showStatus(
          QCoreApplication::translate("Shell", "De rode opties staan hier in oranje gestippelde kaders"));
  });
  for (QScrollBar* bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, this, [this] { updateMessageEcho(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { updateMessageEcho(); });
  }
  screenArea = [this] {
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  };
  createMenus();
  addPuzzleCommands(*this);
  addSetterCommands(*this);
  addFormCommands(*this);
  connectForm();
  createStatusBar();
  m_recovery = new RecoveryKeeper(*m_form, RecoveryKeeper::defaultFolder(), this);
  m_recovery->clock = [this] { return m_session->elapsed(); };
  m_exchange = std::make_unique<PuzzleExchange>(*this);
  new PuzzleCodes(*this);
  new BookletMaker(*this);
  m_looks = m_settings->looks();
  syncLooksMenu();
  applyLooks();

  askSaveChanges = [this] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("murvelmate"),
                    QCoreApplication::translate("Shell", "Wijzigingen opslaan?"), QMessageBox::NoButton,
                    this);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("Shell", "&Opslaan"), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QCoreApplication::translate("Shell", "&Niet opslaan"), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("Shell", "&Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
  };
  chooseOpenPath = [this](const QString& folder) {
    return choosePuzzleToOpen(this, QCoreApplication::translate("Shell", "Openen"), folder);
  };
  chooseSavePath = [this](const QString& suggestion) {
    QFileDialog dialog(this, QCoreApplication::translate("Shell", "Opslaan als"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The window asks before it writes over a file, once, knowing whether another program changed it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Made here, not once at start: the language may have changed since.
    dialog.setNameFilter(QCoreApplication::translate("Shell", "murvel puzzel (*.murv)"));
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
  askRecover = [this](const QString& puzzle, const QString& time) {
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("murvelmate"),
        QCoreApplication::translate("Shell", "Er is niet-opgeslagen werk aan %1 van %2. Herstellen?")
            .arg(puzzle, time),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape decides nothing: the work waits for the next start.
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Yes  ? RecoverAnswer::Restore
           : answer == QMessageBox::No ? RecoverAnswer::Discard
                                       : RecoverAnswer::Later;
  };
  tellRecovery = [this](const QString& text) {
    QMessageBox::warning(this, QStringLiteral("murvelmate"), text);
  };
  askOverwriteChanged = [this](const QString& path) {
    const QString name = QFileInfo(shownFileName(path)).fileName();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("murvelmate"),
                    QCoreApplication::translate(
                        "Shell", "%1 is intussen door een ander programma gewijzigd. Toch opslaan?")
                        .arg(name),
                    QMessageBox::NoButton, this);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("Shell", "Toch opslaan"), QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("Shell", "Annuleren"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == save;
  };
  askReplace = [this](const QString& path) { return askToReplace(this, path); };
  askRemoveDigits = [this](std::uint8_t command, bool& dontAsk) {
    // A question needs a window to stand on; a window never shown (a tool's) goes on as it always did.
    if (!isVisible()) return true;
    QMessageBox box(
        QMessageBox::Question, QStringLiteral("murvelmate"),
        command == cmGrid
            ? QCoreApplication::translate("Shell", "Dit wist alle cijfers van de puzzel. Doorgaan?")
            : QCoreApplication::translate("Shell",
                                          "Dit wist alle ingevulde cijfers van de puzzel. Doorgaan?"),
        QMessageBox::NoButton, this);
    QPushButton* go =
        box.addButton(QCoreApplication::translate("Shell", "&Doorgaan"), QMessageBox::AcceptRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("Shell", "&Annuleren"), QMessageBox::RejectRole);
    auto* never = new QCheckBox(QCoreApplication::translate("Shell", "&niet meer vragen"), &box);
    box.setCheckBox(never);
    box.setDefaultButton(go);
    box.setEscapeButton(cancel);
    box.exec();
    dontAsk = never->isChecked() && box.clickedButton() == go;
    return box.clickedButton() == go;
  };
  languageChosen = [](const QString& code) { switchLanguage(languageOfSetting(code)); };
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
  if (qApp != nullptr) qApp->removeEventFilter(this);
  if (!m_startFile.isEmpty()) rememberFile(std::exchange(m_startFile, QString()));
}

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
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  auto place = [this](QMenu* m, MenuPlace p) {
    QAction* end = m->addSeparator();
    end->setObjectName(QStringLiteral("place%1").arg(int(p)));
    m_places[int(p)] = end;
  };

  QMenu* file = makeMenu(MenuId::File, QCoreApplication::translate("Shell", "&Bestand"), "menuBestand");
  place(file, MenuPlace::FileNew);
  action(file, QCoreApplication::translate("Shell", "&Openen…"), "actionOpen", QKeySequence::Open,
         [this] { openCommand(); });
  action(file, QCoreApplication::translate("Shell", "&Puzzels…"), "actionLibrary",
         QKeySequence(Qt::CTRL | Qt::Key_L), [this] { libraryCommand(); });
  m_recentMenu = file->addMenu(QCoreApplication::translate("Shell", "&Recente bestanden"));
  m_recentMenu->setObjectName(QStringLiteral("menuRecent"));
  connect(m_recentMenu, &QMenu::aboutToShow, this, [this] { fillRecentMenu(); });
  file->addSeparator();
  action(file, QCoreApplication::translate("Shell", "Op&slaan"), "actionSave", QKeySequence::Save,
         [this] { saveCommand(); });
  action(file, QCoreApplication::translate("Shell", "Opslaan &als…"), "actionSaveAs",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAsCommand(); });
  file->addSeparator();
  place(file, MenuPlace::FileExchange);
  action(file, QCoreApplication::translate("Shell", "Af&drukken…"), "actionPrint", QKeySequence::Print,
         [this] { printCommand(); });
  file->addSeparator();
  action(file, QCoreApplication::translate("Shell", "Afs&luiten"), "actionQuit",
         QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });

  QMenu* edit = makeMenu(MenuId::Edit, QCoreApplication::translate("Shell", "Be&werken"), "menuBewerken");
  m_undoAction = action(edit, QCoreApplication::translate("Shell", "&Ongedaan maken"), "actionUndo",
                        QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
                          followIdentity();
                          m_form->undo();
                          refreshModified();
                        });
  m_redoAction =
      action(edit, QCoreApplication::translate("Shell", "Opn&ieuw"), "actionRedo", QKeySequence(), [this] {
        followIdentity();
        m_form->redo();
        refreshModified();
      });
  m_redoAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  connect(edit, &QMenu::aboutToShow, this, [this] { updateUndoActions(); });
  updateUndoActions();
  edit->addSeparator();
  place(edit, MenuPlace::EditClipboard);

  QMenu* puzzle = makeMenu(MenuId::Puzzle, QCoreApplication::translate("Shell", "&Puzzel"), "menuPuzzel");
  place(puzzle, MenuPlace::Puzzle);
  // Hidden until a command joins it: an empty menu in the bar only puzzles people.
  puzzle->menuAction()->setVisible(false);

  createViewMenu();

  // F10 opens the menu bar, as on other desktops.
  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("actionMenuBar"));
  menuKey->setShortcut(QKeySequence(Qt::Key_F10));
  menuKey->setShortcutContext(Qt::WindowShortcut);
  connect(menuKey, &QAction::triggered, this, [bar] {
    for (QAction* a : bar->actions()) {
      if (a->isVisible() && a->isEnabled()) {
        bar->setActiveAction(a);
        return;
      }
    }
  });
  addAction(menuKey);

  QMenu* help = makeMenu(MenuId::Help, QCoreApplication::translate("Shell", "&Help"), "menuHelp");
  action(help, QCoreApplication::translate("Shell", "&Handleiding"), "actionManual",
         QKeySequence::HelpContents, [this] { m_form->helpBtnClick(); });
  languageMenu(help);
  help->addSeparator();
  place(help, MenuPlace::Help);
  action(help, QCoreApplication::translate("Shell", "&Over murvelmate"), "actionAbout", QKeySequence(),
         [this] { aboutCommand(); });
}

// Taal / Language in two languages, so that it is found whichever one is in use; each language by its
// own name. The choice applies at once and is remembered.
void ShellWindow::languageMenu(QMenu* help) {
  QMenu* menu = help->addMenu(QStringLiteral("&Taal / Language"));
  menu->setObjectName(QStringLiteral("menuLanguage"));
  auto* group = new QActionGroup(menu);
  const QString current = m_settings->language();
  const std::pair<const char*, QString> choices[] = {
      {"nl", QStringLiteral("Nederlands")},
      {"en", QStringLiteral("English")},
      {"de", QStringLiteral("Deutsch")},
      {"fr", QStringLiteral("Français")},
      {"system", QCoreApplication::translate("Shell", "Systeem")}};
  for (const auto& [code, text] : choices) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QStringLiteral("actionLanguage_%1").arg(QLatin1String(code)));
    a->setCheckable(true);
    a->setChecked(current == QLatin1String(code));
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code = QString::fromLatin1(code)] {
      if (code == m_settings->language()) return;
      m_settings->setLanguage(code);
      if (languageChosen) languageChosen(code);
    });
  }
}

// Every choice of how the board and the window look lives here, so features that add one find the menu
// in one place.
void ShellWindow::createViewMenu() {
  QMenu* view = menuBar()->addMenu(QCoreApplication::translate("Shell", "B&eeld"));
  view->setObjectName(QStringLiteral("menuBeeld"));
  m_menus[int(MenuId::View)] = view;
  addLooksMenu(view);
  view->addSeparator();
  using View = ShellSettings::View;
  auto toggle = [this, view](const QString& text, const char* name, View choice) {
    QAction* a = view->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(m_settings->view(choice));
    connect(a, &QAction::toggled, this, [this, choice](bool on) {
      m_settings->setView(choice, on);
      applyView();
    });
    return a;
  };
  toggle(QCoreApplication::translate("Shell", "&Gelijke cijfers tonen"), "actionSameDigits",
         View::SameDigits);
  toggle(QCoreApplication::translate("Shell", "Groep van de &selectie tonen"), "actionSelectionGroup",
         View::SelectionGroup);
  view->addSeparator();
  toggle(QCoreApplication::translate("Shell", "&Timer tonen"), "actionTimer", View::Timer);
  toggle(QCoreApplication::translate("Shell", "&Uitleg in de statusbalk"), "actionGuide", View::Guide);
  toggle(QCoreApplication::translate("Shell", "&Oordeel in de statusbalk"), "actionVerdict", View::Verdict);
  QAction* end = view->addSeparator();
  end->setObjectName(QStringLiteral("place%1").arg(int(MenuPlace::View)));
  m_places[int(MenuPlace::View)] = end;
}

void ShellWindow::createStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  bar->setSizeGripEnabled(false);
  m_statusLabel = new QLabel(bar);
  m_statusLabel->setObjectName(QStringLiteral("statusText"));
  m_clockLabel = new QLabel(bar);
  m_clockLabel->setObjectName(QStringLiteral("clock"));
  m_echoLabel = new QLabel(bar);
  m_echoLabel->setObjectName(QStringLiteral("messageEcho"));
  m_echoLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  m_echoLabel->hide();
  bar->addWidget(m_statusLabel, 1);
  bar->addWidget(m_echoLabel, 1);
  bar->addPermanentWidget(m_clockLabel);
  m_verdict = new LiveVerdictLabel(*m_form, *bar, this);
  m_session = new PlaySession(*m_form, *m_clockLabel, this);
  m_session->tell = [this](const QString& text) { showStatus(text); };
  m_keeper = std::make_unique<ProgressKeeper>(*m_form, *m_session);
  m_keeper->askContinue = [this](const QString& name, std::int64_t millis) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("murvelmate"),
                    QCoreApplication::translate(
                        "Shell", "U was aan %1 begonnen (%2 op de klok). Verder waar u gebleven was?")
                        .arg(name, QString::fromStdString(clockText(millis))),
                    QMessageBox::NoButton, this);
    QPushButton* carryOn =
        box.addButton(QCoreApplication::translate("Shell", "Verder"), QMessageBox::AcceptRole);
    QPushButton* afresh =
        box.addButton(QCoreApplication::translate("Shell", "Opnieuw beginnen"), QMessageBox::DestructiveRole);
    // Escape, like closing the question, loses nothing.
    QPushButton* later =
        box.addButton(QCoreApplication::translate("Shell", "Later"), QMessageBox::RejectRole);
    box.setDefaultButton(carryOn);
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == carryOn) return ContinueAnswer::Continue;
    return box.clickedButton() == afresh ? ContinueAnswer::Afresh : ContinueAnswer::Later;
  };
  m_keeper->takeState = [this](const Board& board, Mode mode, bool optionsShown) {
    followIdentity();
    m_form->setOptionsShown(optionsShown);
    m_form->game().perform([&board, mode](Board& b, Mode& m) {
      b = board;
      m = mode;
    });
    refreshModified();
  };
  m_form->solved = [this](const PlayTally& tally) {
    m_session->solved(tally);
    m_keeper->solved();
  };
  // The play layer gives its reasons in Dutch, as it gives the message line's texts.
  m_form->refused = [this](const QString& reason) {
    showStatus(QString::fromStdString(lang::message(reason.toStdString())));
  };
  applyView();
}

void ShellWindow::applyView() {
  using View = ShellSettings::View;
  m_form->setPlayAids(PlayAids{m_settings->view(View::SameDigits), m_settings->view(View::SelectionGroup)});
  if (m_clockLabel != nullptr) m_clockLabel->setVisible(m_settings->view(View::Timer));
  m_guideMode = -1;
  if (m_statusLabel != nullptr && !m_settings->view(View::Guide)) m_statusLabel->clear();
  updateGuide();
  if (m_verdict != nullptr) m_verdict->setEnabled(m_settings->view(View::Verdict));
}

QString ShellWindow::guideText(Mode mode) {
  switch (mode) {
    case mdLines:
      return QCoreApplication::translate("Shell",
                                         "Sleep langs de randen om groepen te tekenen; daarna cijfers");
    case mdDigits:
      // The button and the menu by the names the window shows, in whatever language.
      return QCoreApplication::translate("Shell", "Typ de gegeven cijfers; daarna %1")
          .arg(QCoreApplication::translate("Form", "zoek.."));
    case mdSearch:
      return QCoreApplication::translate(
          "Shell",
          "Typ cijfers in de gekozen cel; lamp of Enter geeft een hint; rechtsklik streept een optie weg");
    case mdSolved:
      return QCoreApplication::translate("Shell", "Opgelost! Een nieuwe puzzel staat in het menu %1")
          .arg(QCoreApplication::translate("Shell", "&Bestand").remove(QLatin1Char('&')));
    default:
      return {};
  }
}

void ShellWindow::updateGuide() {
  if (m_statusLabel == nullptr || !m_settings->view(ShellSettings::View::Guide)) return;
  const int mode = m_form->state().mode;
  if (mode == m_guideMode) return;
  m_guideMode = mode;
  m_statusLabel->setText(guideText(Mode(mode)));
  m_statusLabel->setToolTip(m_statusLabel->text());
}

void ShellWindow::showStatus(const QString& text) {
  m_statusLabel->setText(text);
  // A long line is cut at the window's edge; its tooltip holds the whole of it.
  m_statusLabel->setToolTip(text);
  // It stays until the mode changes, then the guide speaks again.
  m_guideMode = m_form->state().mode;
}

QString ShellWindow::statusText() const {
  return m_statusLabel->text();
}

void ShellWindow::addLooksMenu(QMenu* view) {
  QMenu* theme = view->addMenu(QCoreApplication::translate("Shell", "&Thema"));
  theme->setObjectName(QStringLiteral("menuThema"));
  m_themeGroup = new QActionGroup(this);
  const std::pair<Theme, QString> themes[] = {
      {Theme::Classic, QCoreApplication::translate("Shell", "&Klassiek")},
      {Theme::Light, QCoreApplication::translate("Shell", "&Licht")},
      {Theme::Dark, QCoreApplication::translate("Shell", "&Donker")},
      {Theme::HighContrast, QCoreApplication::translate("Shell", "&Hoog contrast")},
      {Theme::System, QCoreApplication::translate("Shell", "&Systeem")}};
  for (const auto& [t, text] : themes) {
    QAction* a = theme->addAction(text);
    a->setObjectName(QStringLiteral("actionTheme_") + themeName(t));
    a->setCheckable(true);
    a->setData(int(t));
    m_themeGroup->addAction(a);
    // A copy: clang 14 cannot capture a structured binding.
    connect(a, &QAction::triggered, this, [this, chosen = t] {
      Looks looks = m_looks;
      looks.theme = chosen;
      setLooks(looks);
    });
  }

  QMenu* zoom = view->addMenu(QCoreApplication::translate("Shell", "&Zoom"));
  zoom->setObjectName(QStringLiteral("menuZoom"));
  m_zoomGroup = new QActionGroup(this);
  QList<int> choices(std::begin(kZooms), std::end(kZooms));
  choices << kFitZoom;
  for (const int z : choices) {
    QAction* a = zoom->addAction(z == kFitZoom ? QCoreApplication::translate("Shell", "&Passend")
                                               : QCoreApplication::translate("Shell", "%1 %").arg(z));
    a->setObjectName(z == kFitZoom ? QStringLiteral("actionZoomFit") : QStringLiteral("actionZoom%1").arg(z));
    a->setCheckable(true);
    a->setData(z);
    if (z == 100) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    a->setShortcutContext(Qt::WindowShortcut);
    m_zoomGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this, z] {
      Looks looks = m_looks;
      looks.zoom = z;
      setLooks(looks);
    });
  }
  zoom->addSeparator();
  auto stepAction = [this, zoom](const QString& text, const char* name, QList<QKeySequence> keys, int step) {
    QAction* a = zoom->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, step] {
      Looks looks = m_looks;
      looks.zoom = zoomStep(m_shownZoom, step);
      setLooks(looks);
    });
  };
  stepAction(QCoreApplication::translate("Shell", "&Inzoomen"), "actionZoomIn",
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
  stepAction(QCoreApplication::translate("Shell", "&Uitzoomen"), "actionZoomOut",
             {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);

  m_safeAction = view->addAction(QCoreApplication::translate("Shell", "&Kleurenblind-veilig"));
  m_safeAction->setObjectName(QStringLiteral("actionColourBlindSafe"));
  m_safeAction->setCheckable(true);
  connect(m_safeAction, &QAction::toggled, this, [this](bool on) {
    if (on == m_looks.colourBlindSafe) return;
    Looks looks = m_looks;
    looks.colourBlindSafe = on;
    setLooks(looks);
  });
}

void ShellWindow::syncLooksMenu() {
  for (QAction* a : m_themeGroup->actions()) a->setChecked(a->data().toInt() == int(m_looks.theme));
  // The zoom in force: the one chosen, which is always applied.
  for (QAction* a : m_zoomGroup->actions()) a->setChecked(a->data().toInt() == m_looks.zoom);
  m_safeAction->setChecked(m_looks.colourBlindSafe);
}

void ShellWindow::setLooks(const Looks& looks) {
  const bool changed = looks != m_looks;
  m_looks = looks;
  if (changed) m_settings->setLooks(looks);
  applyLooks();
}

void ShellWindow::applyLooks() {
  // The desktop's own palette, as it was before any theme of ours replaced the application's.
  static const QPalette desktop = QApplication::palette();
  const Theme theme = m_looks.theme;
  const QPalette widgets = widgetPalette(theme, desktop);
  QApplication::setPalette(widgets);
  // The bars above and below the form paint their own background, which some styles draw in a colour of
  // their own: they take the theme's window colour, so a dark theme is dark from edge to edge.
  for (QWidget* bar : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(statusBar())}) {
    bar->setPalette(widgets);
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Window);
  }
  m_form->setLooks(boardPalette(theme, m_looks.colourBlindSafe, desktop), theme, desktop);

  applyZoom();
  syncLooksMenu();
  fitToScreen();
}

qreal ShellWindow::fitFactor() const {
  // The room the form has: the scroll area once the window is up, before that the screen beside the
  // menu bar, the status bar and the frame the window manager adds.
  QSize room = m_scroll->size();
  if (!isVisible()) {
    const QRect area = screenArea ? screenArea() : QRect();
    if (area.isEmpty()) return 1;
    room = QSize(area.width(), area.height() - barsHeight() - kFrame);
  }
  const qreal factor = std::min(room.width() / 912.0, room.height() / 846.0);
  // Whole hundredths, and never so small that nothing can be read.
  return std::clamp(std::floor(factor * 100) / 100, 0.25, 4.0);
}

int ShellWindow::barsHeight() const {
  return menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
}

void ShellWindow::applyZoom() {
  const qreal factor = m_looks.zoom == kFitZoom ? fitFactor() : m_looks.zoom / 100.0;
  m_shownZoom = int(std::lround(factor * 100));
  m_form->setZoom(factor);
  updateMessageEcho();
}

void ShellWindow::fitToScreen() {
  // A fitted zoom follows the window; the window is sized to the form only while it is not shown yet.
  if (m_looks.zoom == kFitZoom && isVisible()) return;
  const QSize form = m_form->size();
  const QRect area = screenArea ? screenArea() : QRect();
  QSize client(form.width(), form.height() + barsHeight());
  if (!area.isEmpty() && (client.width() > area.width() || client.height() + kFrame > area.height())) {
    // Too large for the screen: the form scrolls, with room for the scroll bars.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    client = QSize(std::min(form.width() + bar, area.width() - kFrameSide),
                   std::min(form.height() + bar + barsHeight(), area.height() - kFrame));
  }
  setMinimumSize(QSize(std::min(client.width(), 320), std::min(client.height(), 240)));
  resize(client);
  if (!area.isEmpty()) {
    move(area.left() + std::max(kFrameSide / 2, (area.width() - client.width()) / 2),
         area.top() + std::max(kFrame / 2, (area.height() - client.height()) / 2));
  }
}

void ShellWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (m_looks.zoom == kFitZoom) applyZoom();
  updateMessageEcho();
}

void ShellWindow::updateMessageEcho() {
  if (m_echoLabel == nullptr) return;
  // The message line says what every hint, check and error means: while it is scrolled out of view, the
  // status bar repeats it.
  const auto* line = m_form->findChild<QLabel*>(QStringLiteral("msglabel"));
  const QRect shown(line->mapTo(m_scroll->viewport(), QPoint(0, 0)), line->size());
  const bool away = !m_scroll->viewport()->rect().contains(shown);
  const QString text = away ? line->text() : QString();
  m_echoLabel->setText(text);
  m_echoLabel->setVisible(!text.isEmpty());
}

void ShellWindow::connectForm() {
  m_form->beforeReplace = [this] { return maybeSave(); };
  m_form->dialogFolder = [this] { return m_settings->lastFolder(); };
  m_form->fileChanged = [this](const QString& path) { fileChanged(path); };
  m_form->fileOpened = [this](const QString& path) { m_keeper->opened(PuzzleSource::file, QString(), path); };
  m_form->mayWrite = [this](const QString& path) { return mayWrite(path); };
  m_form->chooseSavePath = [this](const QString& suggestion) {
    return chooseSavePath ? chooseSavePath(suggestion) : QString();
  };
  m_form->saveSuggestion = [this] { return saveSuggestion(); };
  m_form->fileLeft = [this] { leaveFile(); };
  m_form->askRemoveDigits = [this](std::uint8_t command) {
    if (!m_settings->askBeforeRemovingDigits() || !askRemoveDigits) return true;
    bool dontAsk = false;
    const bool go = askRemoveDigits(command, dontAsk);
    if (dontAsk) m_settings->setAskBeforeRemovingDigits(false);
    return go;
  };
  m_form->digitsRemoved = [this] {
    showStatus(QCoreApplication::translate("Shell", "De cijfers zijn gewist; Ctrl+Z brengt ze terug"));
  };
  connect(m_form, &QWidget::windowTitleChanged, this, [this] {
    m_identity->caption = m_form->windowTitle();
    updateCaption();
  });
  m_form->printWindowMade = [this](Tprintform& print) {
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
    followIdentity();
    run();
    refreshModified();
  });
  owner->insertAction(end, a);
  owner->menuAction()->setVisible(true);
  return a;
}

void ShellWindow::start(const QStringList& arguments) {
  m_starting = true;
  // A question about a puzzle opened here waits until the window is there to ask it.
  m_keeper->hold(true);
  m_form->FormCreate(arguments);
  m_starting = false;
  QTimer::singleShot(0, this, [this] { m_keeper->hold(false); });
  if (m_form->fileName().isEmpty()) markUnmodified();
  followIdentity();
  // Sized once more with every control in place.
  fitToScreen();
  // Solves an earlier window could not write before it closed.
  m_session->takeInWaiting();
}

bool ShellWindow::offerRecovery() {
  for (RecoveryKeeper::Left& left : m_recovery->leftBehind()) {
    if (left.read != RecoveryRead::ok) {
      // Never half loaded, never thrown away: the user may still want what is in it.
      const QString kept = QDir::toNativeSeparators(RecoveryKeeper::setAside(left.path));
      const QString text =
          left.read == RecoveryRead::newer
              ? QCoreApplication::translate("Shell",
                                            "Het herstelbestand %1 komt van een nieuwere versie van "
                                            "murvelmate en wordt niet geladen; "
                                            "het blijft bewaard.")
              : QCoreApplication::translate(
                    "Shell",
                    "Het herstelbestand %1 is beschadigd en wordt niet geladen; het blijft bewaard.");
      if (tellRecovery) tellRecovery(text.arg(kept));
      continue;
    }
    const RecoveryState& s = left.state;
    const QString time =
        programLocale().toString(QDateTime::fromSecsSinceEpoch(s.writtenAt), QLocale::ShortFormat);
    const QString file = fileNameFromBytes(QByteArray::fromStdString(s.fileName));
    const QString puzzle = !file.isEmpty() ? QFileInfo(shownFileName(file)).fileName()
                                           : QCoreApplication::translate("Shell", "een nieuwe puzzel");
    const RecoverAnswer answer = askRecover ? askRecover(puzzle, time) : RecoverAnswer::Later;
    if (answer == RecoverAnswer::Later) continue;
    if (answer == RecoverAnswer::Restore) {
      QString caption = QString::fromStdString(s.caption);
      if (caption.endsWith(QLatin1Char('*'))) caption.chop(1);
      showNewBoard(s.board, Mode(s.mode), caption.isEmpty() ? QStringLiteral("murvelmate") : caption, true);
      m_form->showSwitches(s.optionsShown, s.warningsShown);
      if (s.selCell != 0) m_form->game().selectCell(s.selCell);
      if (!file.isEmpty()) {
        // Tied to its file again, so that saving writes it there; still unsaved work.
        m_identity->file = file;
        m_identity->stamp = stampOf(file);
        showIdentity();
      }
      m_session->update(playPaused());
      m_session->resume(s.elapsedMillis);
    }
    QFile::remove(left.path);
    if (answer == RecoverAnswer::Restore) return true;
  }
  return false;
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

void ShellWindow::markUnmodified() {
  m_identity->saved = packPuzzle(m_form->board(), m_form->state().mode);
  m_modified = false;
  updateCaption();
  if (m_recovery != nullptr) m_recovery->changed(false, m_form->windowTitle());
  updateGuide();
  if (m_verdict != nullptr) m_verdict->update();
  if (m_keeper) m_keeper->update();
  if (m_session != nullptr) m_session->update(playPaused());
}

void ShellWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && m_session != nullptr) m_session->update(playPaused());
  QMainWindow::changeEvent(event);
}

bool ShellWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
    m_blocked = event->type() == QEvent::WindowBlocked;
    if (m_session != nullptr) m_session->update(playPaused());
  }
  return QMainWindow::event(event);
}

void ShellWindow::statisticsCommand() {
  showStatistics(this, m_session->store());
}

void ShellWindow::libraryCommand() {
  if (m_library != nullptr) {
    m_library->raise();
    m_library->activateWindow();
    return;
  }
  // The puzzle on the board counts as it stands now.
  m_keeper->leaving();
  auto [notes, standings] = m_keeper->library();
  auto* library = new LibraryWindow(
      gatherLibrary(examplesFolder(), m_settings->recentFiles(), notes, standings, m_keeper->levels()),
      m_form->renderer().palette(), this);
  library->setAttribute(Qt::WA_DeleteOnClose);
  library->openEntry = [this](const LibraryEntry& e) { return openLibraryEntry(e); };
  library->keepLevels = [this](const std::map<std::string, int>& levels) { m_keeper->keepLevels(levels); };
  m_library = library;
  library->open();
}

LibraryWindow* ShellWindow::libraryWindow() const {
  return static_cast<LibraryWindow*>(m_library.data());
}

bool ShellWindow::openLibraryEntry(const LibraryEntry& e) {
  if (!maybeSave()) return false;
  // The puzzle of a day comes back as the day's, whatever file it was in before.
  const bool daily = e.source == PuzzleSource::daily && e.day.isValid();
  if (!daily && !e.file.isEmpty()) return openFile(e.file);
  Board board = m_form->board();
  std::uint8_t mode = mdLines;
  PuzzleRecord rec{};
  if (e.record.size() != qsizetype(rec.size())) return false;
  std::copy(e.record.begin(), e.record.end(), rec.begin());
  if (!recordFits(rec) || !unpackPuzzle(rec, board, mode)) return false;
  if (daily && mode == mdSearch) {
    showDaily(board, e.day);
    return true;
  }
  showNewBoard(board, Mode(mode), QStringLiteral("murvelmate: ") + e.name);
  m_keeper->opened(e.source, e.name, QString());
  return true;
}

void ShellWindow::showDaily(const Board& board, const QDate& day) {
  const QString name = QCoreApplication::translate("Maker", "Puzzel van de dag %1")
                           .arg(programLocale().toString(day, QLocale::ShortFormat));
  showNewBoard(board, mdSearch, QStringLiteral("murvelmate: ") + name);
  setSaveName(QString::fromStdString(dailyFileName(DailyDate{day.year(), day.month(), day.day()})));
  m_session->markDaily(day);
  m_keeper->opened(PuzzleSource::daily, name, QString(), day);
}

ShellWindow::FileStamp ShellWindow::stampOf(const QString& path) {
  FileStamp stamp;
  struct stat st {};
  if (path.isEmpty() || ::stat(fileNameToBytes(path).constData(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.device = std::uint64_t(st.st_dev);
  stamp.inode = std::uint64_t(st.st_ino);
  stamp.size = std::uint64_t(st.st_size);
  stamp.seconds = std::int64_t(st.st_mtim.tv_sec);
  stamp.nanoseconds = std::int64_t(st.st_mtim.tv_nsec);
  return stamp;
}

bool ShellWindow::mayWrite(const QString& path) {
  if (m_identity->file.isEmpty() || path != m_identity->file) {
    // Another file that is there already: one question, ours (the dialogs ask none).
    if (!QFileInfo::exists(path)) return true;
    return askReplace && askReplace(path);
  }
  const FileStamp now = stampOf(path);
  // A file that is gone loses nothing by being written again.
  if (!now.exists || now == m_identity->stamp) return true;
  return askOverwriteChanged && askOverwriteChanged(path);
}

void ShellWindow::followIdentity() {
  const std::uint64_t revision = m_form->game().revision();
  const auto [at, added] = m_identities.try_emplace(revision, m_identity);
  if (added || at->second == m_identity) return;
  // Undo or redo went back to a state of another file.
  m_identity = at->second;
  showIdentity();
}

void ShellWindow::showIdentity() {
  m_form->setFile(m_identity->file, m_identity->caption);
  m_modified = packPuzzle(m_form->board(), m_form->state().mode) != m_identity->saved;
  updateCaption();
}

void ShellWindow::updateUndoActions() {
  // While an action is disabled its keys still reach the form, which undoes and redoes by itself.
  m_undoAction->setEnabled(m_form->game().canUndo());
  m_redoAction->setEnabled(m_form->game().canRedo());
}

void ShellWindow::refreshModified() {
  m_refreshPending = false;
  if (m_verdict != nullptr) m_verdict->update();
  followIdentity();
  updateUndoActions();
  updateGuide();
  // The puzzle left behind is kept while the clock still holds its time.
  if (m_keeper) m_keeper->update();
  if (m_session != nullptr) m_session->update(playPaused());
  const bool modified = packPuzzle(m_form->board(), m_form->state().mode) != m_identity->saved;
  if (m_recovery != nullptr) m_recovery->changed(modified, m_form->windowTitle());
  if (modified == m_modified) return;
  m_modified = modified;
  updateCaption();
}

void ShellWindow::scheduleRefresh() {
  if (m_refreshPending) return;
  m_refreshPending = true;
  QTimer::singleShot(0, this, [this] { refreshModified(); });
}

void ShellWindow::updateCaption() {
  QString caption = m_form->windowTitle();
  if (m_modified) caption = (caption.isEmpty() ? QStringLiteral("murvelmate") : caption) + QLatin1Char('*');
  setWindowTitle(caption);
}

void ShellWindow::rememberFile(const QString& path) {
  m_settings->rememberFolder(path);
  m_settings->addRecentFile(path);
}

void ShellWindow::fileChanged(const QString& path) {
  if (m_starting) {
    m_startFile = path;
  } else {
    rememberFile(path);
  }
  const Game& game = m_form->game();
  if (!game.canUndo() && !game.canRedo()) {
    // A fresh history (an open): no earlier state can come back.
    m_identities.clear();
    m_identity = std::make_shared<FileIdentity>();
  }
  m_identity->file = path;
  m_identity->caption = m_form->windowTitle();
  m_identity->stamp = stampOf(path);
  m_identities[game.revision()] = m_identity;
  markUnmodified();
}

void ShellWindow::leaveFile() {
  // The state before keeps its file, for undo to bring back.
  followIdentity();
  m_identity = std::make_shared<FileIdentity>();
  m_modified = true;
  updateCaption();
}

bool ShellWindow::maybeSave() {
  refreshModified();
  if (!m_modified) return true;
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

void ShellWindow::showNewBoard(const Board& board, Mode mode, const QString& caption, bool modified,
                               bool undoable) {
  // The state it replaces keeps its file, for undo to bring back.
  followIdentity();
  if (!undoable) m_identities.clear();
  m_identity = std::make_shared<FileIdentity>();
  m_form->takeBoard(board, mode, caption, undoable);
  m_identity->caption = m_form->windowTitle();
  m_identities[m_form->game().revision()] = m_identity;
  markUnmodified();
  if (modified) {
    m_identity->saved = {};
    refreshModified();
  }
}

bool ShellWindow::openFile(const QString& path) {
  // A file whose content is not what its name says (a text, a code, a picture, a puzzle file under any
  // name) is read by its content; otherwise the puzzle file opens as always.
  if (const std::optional<bool> taken = openByContent(*this, path)) return *taken;
  // A failed open leaves the puzzle whole, backup levels and history included; a successful one drops
  // them, as they belong to the puzzle they were made on.
  const std::uint8_t result = m_form->openPuzzleFromPath(path);
  if (result == opNotFound) m_settings->removeRecentFile(path);
  return result == opLoaded;
}

void ShellWindow::openCommand() {
  if (!maybeSave()) return;
  const QString path = chooseOpenPath ? chooseOpenPath(m_settings->openFolder()) : QString();
  if (path.isEmpty()) return;
  openFile(path);
}

void ShellWindow::setSaveName(const QString& name) {
  m_identity->saveName = name;
}

QString ShellWindow::saveSuggestion() const {
  if (!currentFile().isEmpty()) return currentFile();
  if (!m_identity->saveName.isEmpty())
    return m_settings->lastFolder() + QLatin1Char('/') + m_identity->saveName;
  // The name the caption shows: a generated puzzle's own, an imported text's as a puzzle.
  QString name = m_form->windowTitle();
  if (name.startsWith(QStringLiteral("murvelmate:"))) {
    name = name.mid(11).trimmed();
  } else {
    name.clear();
  }
  if (name.isEmpty() || name.contains(QLatin1Char('/')))
    return m_settings->lastFolder() + QStringLiteral("/puzzel.murv");
  if (fileKind(fileNameToBytes(name).toStdString()) == fkNone) {
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) name.truncate(dot);
    name += QStringLiteral(".murv");
  }
  return m_settings->lastFolder() + QLatin1Char('/') + name;
}

QString ShellWindow::pdfSuggestion() const {
  const QFileInfo file(currentFile());
  if (!currentFile().isEmpty())
    return file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + ".pdf";
  return m_settings->lastFolder() + QStringLiteral("/murvelmate-print.pdf");
}

bool ShellWindow::saveCommand() {
  if (currentFile().isEmpty()) return saveAsCommand();
  return saveTo(currentFile());
}

bool ShellWindow::saveAsCommand() {
  const QString path = chooseSavePath ? chooseSavePath(saveSuggestion()) : QString();
  if (path.isEmpty()) {
    m_form->showMsg(QString::fromStdString(saveMessage(svCancelled)));
    return false;
  }
  return saveTo(path);
}

bool ShellWindow::saveTo(const QString& path) {
  if (m_form->savePuzzleToPath(path) != svSaved) return false;
  // The caption names the file that the next save writes.
  m_form->setFile(path, QString::fromStdString(puzzleCaption(pathOfFileName(path))));
  return true;
}

void ShellWindow::printCommand() {
  m_form->printerBtnClick();
}

void ShellWindow::aboutCommand() {
  if (showAbout) showAbout();
}

void ShellWindow::fillRecentMenu() {
  m_recentMenu->clear();
  const QStringList files = m_settings->recentFiles();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    QAction* a = m_recentMenu->addAction(
        QStringLiteral("&%1 %2").arg((i + 1) % 10).arg(QFileInfo(shownFileName(file)).fileName()));
    a->setToolTip(shownFileName(file));
    a->setData(file);
    connect(a, &QAction::triggered, this, [this, file] {
      if (maybeSave()) openFile(file);
    });
  }
  if (files.isEmpty())
    m_recentMenu->addAction(QCoreApplication::translate("Shell", "(leeg)"))->setEnabled(false);
}

void ShellWindow::closeEvent(QCloseEvent* event) {
  if (maybeSave()) {
    m_keeper->leaving();
    m_recovery->remove();
    event->accept();
  } else {
    event->ignore();
  }
}

void ShellWindow::dragEnterEvent(QDragEnterEvent* event) {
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

bool ShellWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
      // The room the form is shown in changed (the window's layout settles after its own resize).
      if (m_scroll != nullptr && watched == m_scroll->viewport()) updateMessageEcho();
      break;
    case QEvent::Paint:
      if (watched == m_form && !m_startFile.isEmpty()) {
        // Shortly after, so that the write does not hold up the events that complete the picture.
        QTimer::singleShot(250, this, [this] {
          if (!m_startFile.isEmpty()) rememberFile(std::exchange(m_startFile, QString()));
        });
      }
      break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        // The state before the input keeps its file, in case the input leaves it.
        followIdentity();
        scheduleRefresh();
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace murvel

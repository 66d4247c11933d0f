// The Bord menu: the form's buttons and check boxes as menu commands with shortcuts.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "windows/form/main_window.h"
#include "windows/shell/puzzle_commands.h"
#include "windows/shell/shell_window.h"

namespace murvel {

// Builds the board menu and puts it in the menu bar, with entries that call the same handlers as
// the form's own buttons and check boxes. Three local helpers do the work: add makes an action
// with its name and shortcut, toggle imitates a click on a check box, and size imitates a short
// press on a size button. After each command the window refreshes its modified state, so a change
// made from the menu counts like one made on the form. The form stays the owner of the state; the
// menu's ticks are copied from it when the menu opens.
void addFormCommands(ShellWindow& window) {
  TForm1& form = window.form();
  QMenu* board = new QMenu(QCoreApplication::translate("Shell", "Bo&rd"), &window);
  board->setObjectName(QStringLiteral("menuBord"));
  QMenu* view = window.findChild<QMenu*>(QStringLiteral("menuBeeld"));
  // The menu goes before the view menu, or before Help when there is no view menu yet. The
  // window's menus must therefore exist before this is called.
  window.menuBar()->insertMenu((view != nullptr ? view : window.menu(MenuId::Help))->menuAction(), board);

  auto add = [&window, board](const QString& text, const char* name, const QKeySequence& key,
                              std::function<void()> run) {
    QAction* a = board->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    // The window is the connection's context, so the connection ends with it. The refresh runs
    // after the command, when the board has its new state.
    QObject::connect(a, &QAction::triggered, &window, [&window, run = std::move(run)] {
      run();
      window.refreshModified();
    });
    return a;
  };
  // A check box of the form, ticked or unticked as a click would.
  auto toggle = [&form](const char* name, void (TForm1::*click)()) {
    // The name is kept as a pointer, so it must be a literal or live as long as the menu. The form
    // must have a check box of that name.
    return [&form, name, click] {
      auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
      // setChecked does not send the clicked signal, so the handler is called by hand, and after
      // the box has its new state, as with a real click.
      box->setChecked(!box->isChecked());
      (form.*click)();
    };
  };
  // A size button: one step, as a short press gives; nothing while the button is disabled.
  auto size = [&form](const char* name, std::uint8_t tag) {
    return [&form, name, tag] {
      auto* b = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
      if (b == nullptr || !b->isEnabled()) return;
      // The release follows at once, so the press does not stay down and repeat.
      form.hplusBtnMouseDown(tag);
      form.hplusBtnMouseUp();
    };
  };

  add(QCoreApplication::translate("Shell", "&Rooster tekenen"), "actionGrid",
      QKeySequence(Qt::CTRL | Qt::Key_1), [&form] { form.gridBtnClick(); });
  add(QCoreApplication::translate("Shell", "&Cijfers geven"), "actionDigits",
      QKeySequence(Qt::CTRL | Qt::Key_2), [&form] { form.digitBtnClick(); });
  add(QCoreApplication::translate("Shell", "&Zoeken"), "actionPlay", QKeySequence(Qt::CTRL | Qt::Key_3),
      [&form] { form.playBtnClick(); });
  board->addSeparator();
  QAction* options =
      add(QCoreApplication::translate("Shell", "&Opties tonen"), "actionOptions",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), toggle("CheckBox1", &TForm1::CheckBox1Click));
  QAction* warnings =
      add(QCoreApplication::translate("Shell", "&Fouten tonen"), "actionWarnings",
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), toggle("warningbox", &TForm1::warningboxClick));
  // Triggering a checkable action flips its own tick as well, and the form can change without the
  // menu.
  options->setCheckable(true);
  warnings->setCheckable(true);
  // Both ticks are set from the form each time the menu opens, so what is shown does not depend on
  // what happened in between.
  QObject::connect(board, &QMenu::aboutToShow, &window, [&form, options, warnings] {
    options->setChecked(form.optionsShown());
    warnings->setChecked(form.warningsShown());
  });
  // Striking an option of the selected cell, as a right click on it does.
  QMenu* strike = board->addMenu(QCoreApplication::translate("Shell", "Optie weg&strepen"));
  strike->setObjectName(QStringLiteral("menuStrike"));
  for (int d = 1; d <= 5; ++d) {
    QAction* a = strike->addAction(QCoreApplication::translate("Shell", "Optie %1").arg(d));
    a->setObjectName(QStringLiteral("actionStrike%1").arg(d));
    // The digit keys are consecutive in Qt, so d = 3 gives Key_3 and the shortcut Alt+3.
    a->setShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + d)));
    a->setShortcutContext(Qt::WindowShortcut);
    // Connected here because add puts its actions in the main menu and not in this submenu; the
    // refresh has to be repeated for the same reason. The digit is captured by value, as the loop
    // variable is gone when the action runs.
    QObject::connect(a, &QAction::triggered, &window, [&window, &form, d] {
      form.game().strikeOption(std::uint8_t(d));
      window.refreshModified();
    });
  }
  board->addSeparator();
  add(QCoreApplication::translate("Shell", "&Aanwijzing"), "actionHint", QKeySequence(Qt::CTRL | Qt::Key_H),
      [&form] { form.lampBtnClick(); });
  add(QCoreApplication::translate("Shell", "Stand &bewaren (STORE)"), "actionStore",
      QKeySequence(Qt::CTRL | Qt::Key_B), [&form] { form.btStoreBtnClick(); });
  add(QCoreApplication::translate("Shell", "Stand &terugzetten (RELOAD)"), "actionReload",
      QKeySequence(Qt::CTRL | Qt::Key_R), [&form] { form.btReloadBtnClick(); });
  board->addSeparator();
  add(QCoreApplication::translate("Shell", "Bord &wissen (clear)"), "actionClear",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), [&form] { form.clearBtnClick(); });
  add(QCoreApplication::translate("Shell", "Opties &herstellen (reset opts.)"), "actionResetOptions",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), [&form] { form.optresetBtnClick(); });
  board->addSeparator();
  // Button name and tag belong together: the name decides whether the step is allowed, the tag is
  // what the handler receives.
  add(QCoreApplication::translate("Shell", "Kolom &erbij"), "actionWider",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Right), size("hplusBtn", 1));
  add(QCoreApplication::translate("Shell", "Kolom er&af"), "actionNarrower",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left), size("hminBtn", 2));
  add(QCoreApplication::translate("Shell", "Rij e&rbij"), "actionTaller",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), size("vplusBtn", 3));
  add(QCoreApplication::translate("Shell", "Rij era&f"), "actionShorter",
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), size("vminBtn", 4));
  board->addSeparator();
  add(QCoreApplication::translate("Shell", "&Groepspatronen…"), "actionPatterns",
      QKeySequence(Qt::CTRL | Qt::Key_G), [&form] { form.patviewImageClick(); });
}

}  // namespace murvel

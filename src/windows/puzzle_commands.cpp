// The Puzzel menu's commands; the game decides what they do, the window only forwards them.
#include "windows/puzzle_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>

#include "windows/main_window.h"
#include "windows/shell_window.h"

namespace murvel {

void addPuzzleCommands(ShellWindow& window) {
  TForm1& form = window.form();
  // Function keys: the board itself answers to digits, arrows, Delete, Enter and Escape.
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Shell", "&Controleren"),
                  QKeySequence(Qt::Key_F7), [&form] { form.game().checkPuzzle(); })
      ->setObjectName(QStringLiteral("actionCheck"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Shell", "&Oplossing tonen"), QKeySequence(),
                  [&form] { form.game().showSolution(); })
      ->setObjectName(QStringLiteral("actionShowSolution"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Shell", "&Eén cijfer onthullen"),
                  QKeySequence(Qt::Key_F8), [&form] { form.game().revealDigit(); })
      ->setObjectName(QStringLiteral("actionRevealDigit"));
}

}  // namespace murvel

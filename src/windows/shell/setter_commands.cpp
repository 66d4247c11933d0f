// The Puzzel menu's commands for whoever makes a puzzle, and the window of the solution path.
#include "windows/shell/setter_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

#include "model/explain.h"
#include "model/grade.h"
#include "windows/form/main_window.h"
#include "windows/shell/shell_window.h"
#include "windows/shell/solution_path_window.h"

namespace murvel {

// Adds the puzzle maker's commands to the window's menu and words the result of the redundancy
// check. Each action forwards to the form's game or opens a window; addCommand wraps it in
// followIdentity and refreshModified, so no lambda does that bookkeeping itself. Only the
// redundancy command adds text, passing the game's result through redundancyDetail to the status
// bar.
QString redundancyDetail(const Board& b, const Redundancy& r) {
  // Each given's level is compared with r.level: with r.level 3, givens of level 3, 2 and 5 land
  // in same, lower and higher.
  QStringList same, lower, higher;
  for (const RedundantGiven& g : r.givens) {
    const QString cell = QString::fromStdString(cellLabel(b, g.cell));
    (g.level == r.level ? same : g.level < r.level ? lower : higher).append(cell);
  }
  QStringList parts;
  if (!same.isEmpty())
    parts << QCoreApplication::translate("Setter", "zonder %1 blijft het niveau %2")
                 .arg(same.join(QLatin1Char(' ')))
                 .arg(r.level);
  if (!lower.isEmpty())
    parts << QCoreApplication::translate("Setter", "zonder %1 wordt het lager")
                 .arg(lower.join(QLatin1Char(' ')));
  if (!higher.isEmpty())
    parts << QCoreApplication::translate("Setter", "zonder %1 wordt het hoger")
                 .arg(higher.join(QLatin1Char(' ')));
  // With no givens nothing was added, so the result is empty and the caller can test for that.
  return parts.join(QStringLiteral("; "));
}

// The menus must exist already, since addCommand inserts before the place's separator; the order
// of calls here is therefore the order in the menu.
void addSetterCommands(ShellWindow& window) {
  TForm1& form = window.form();
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Setter", "&Verschil tonen"),
                  QKeySequence(Qt::SHIFT | Qt::Key_F7), [&form] { form.game().showDifference(); })
      ->setObjectName(QStringLiteral("actionShowDifference"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Setter", "&Maak uniek"),
                  QKeySequence(Qt::CTRL | Qt::Key_U), [&form] { form.game().makeUnique(); })
      ->setObjectName(QStringLiteral("actionMakeUnique"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Setter", "Over&bodige cijfers"),
                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U),
                  [&window, &form] {
                    const Redundancy r = form.game().markRedundant();
                    const QString detail = redundancyDetail(form.board(), r);
                    // An empty detail leaves the status bar as it was. Otherwise the text survives
                    // the refresh after the command, because showStatus records the current mode
                    // and updateGuide rewrites the line only when the mode differs.
                    if (!detail.isEmpty()) window.showStatus(detail);
                  })
      ->setObjectName(QStringLiteral("actionRedundant"));
  // If this changes the board, refreshModified finds the difference from the saved puzzle and
  // marks the caption.
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Setter", "Overbodige cijfers &weghalen"),
                  QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U), [&form] { form.game().removeRedundant(); })
      ->setObjectName(QStringLiteral("actionRemoveRedundant"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Setter", "Oplossings&pad…"),
                  QKeySequence(Qt::SHIFT | Qt::Key_F9), [&window] { showSolutionPath(window); })
      ->setObjectName(QStringLiteral("actionSolutionPath"));
}

}  // namespace murvel

// The Puzzel menu's commands; the game decides what they do, the window only forwards them.
#include "windows/shell/puzzle_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMessageBox>

#include "windows/form/main_window.h"
#include "windows/shell/shell_window.h"

namespace murvel {

void showWhy(QWidget* parent, const Game& game) {
  // The pending hint's reason; else what the contradiction on the board is, which no hint gets past.
  std::string why = game.hintExplanation();
  if (why.empty()) why = game.contradictionExplanation();
  const QString title = QCoreApplication::translate("PuzzleCommands", "Waarom?");
  const QString text =
      why.empty() ? QCoreApplication::translate(
                        "PuzzleCommands", "Er is geen hint: klik de lamp of <enter> om er een te vragen.")
                  : QString::fromStdString(why);
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("whyBox"));
  if (showWhyBox) {
    showWhyBox(box);
  } else {
    box.exec();
  }
}

std::function<void(QMessageBox&)> showWhyBox;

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

  ShellSettings& settings = window.settings();
  form.game().setDeepHints(settings.deepHints());
  QAction* deep =
      window.addCommand(MenuPlace::Puzzle, QCoreApplication::translate("PuzzleCommands", "&Diepe hints"),
                        QKeySequence(), [] {});
  deep->setObjectName(QStringLiteral("actionDeepHints"));
  deep->setCheckable(true);
  deep->setChecked(settings.deepHints());
  QObject::connect(deep, &QAction::toggled, deep, [&form, &settings](bool on) {
    // A hint already announced stays: it holds whatever kinds the next search may use.
    form.game().setDeepHints(on);
    settings.setDeepHints(on);
  });
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("PuzzleCommands", "&Waarom?"),
                  QKeySequence(Qt::Key_F9), [&window, &form] { showWhy(&window, form.game()); })
      ->setObjectName(QStringLiteral("actionWhy"));
  window
      .addCommand(MenuPlace::Puzzle, QCoreApplication::translate("PuzzleCommands", "&Statistieken…"),
                  QKeySequence(), [&window] { window.statisticsCommand(); })
      ->setObjectName(QStringLiteral("actionStatistics"));
}

}  // namespace murvel

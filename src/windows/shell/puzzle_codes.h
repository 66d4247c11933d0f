// Puzzle codes in the window: Bewerken → Kopiëren als code and Bestand → Code invoeren…, with its dialog.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "model/board.h"

class QLabel;
class QLineEdit;

namespace murvel {

class ShellWindow;

// Openen by content: a text, a code or a picture whatever the file is called, and a puzzle file under a
// name of another kind. Empty when the file is what its name says (or cannot be read): the puzzle file
// opens as always then; else whether the puzzle was taken (or, for a picture, its reading started).
std::optional<bool> openByContent(ShellWindow& shell, const QString& path);

// A line to type or paste a code into; a code that does not hold up keeps the dialog open with the
// reason below the line and the wrong character selected.
class CodeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit CodeDialog(QWidget* parent = nullptr);
  QLineEdit* codeEdit() const { return m_edit; }
  QLabel* problemLabel() const { return m_problem; }
  // The puzzle read, once accepted.
  const Board& board() const { return m_board; }
  // Reads the line: true when it holds a code, else the reason is shown and the typo selected.
  bool check();

 private:
  QLineEdit* m_edit;
  QLabel* m_problem;
  Board m_board;
};

class PuzzleCodes : public QObject {
  Q_OBJECT
 public:
  explicit PuzzleCodes(ShellWindow& shell);

  // The code of the puzzle on the board to the clipboard; the message line shows it.
  void copyCodeCommand();
  // The dialog, then the code read as the puzzle after the unsaved-changes question.
  void enterCodeCommand();
  // What the commands do once the code is known, for tests: all or nothing.
  QString puzzleCodeText() const;
  bool takeCode(const QString& code);

  // Replaced by tests: the dialog; an empty text means it was cancelled.
  std::function<QString()> askCode;

 private:
  ShellWindow& m_shell;
};

}  // namespace murvel

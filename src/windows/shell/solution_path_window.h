// The window of the solution path: every step the hints take from the board as it stands, the board before
// each one, and a way to go there.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/solution_path.h"
#include "windows/board/board_renderer.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace murvel {

class ShellWindow;
class PathBoardView;

// What "Ga hierheen" does when the entered digits contradict the solution.
enum class WrongDigitsAnswer { GoAnyway, ShowFirst, Cancel };

class SolutionPathWindow : public QDialog {
  Q_OBJECT
 public:
  // Works out the path from the main window's board as it stands.
  explicit SolutionPathWindow(ShellWindow& window);

  const SolutionPath& path() const { return m_path; }
  // Entered digits that differ from the solution, left out of the path's start.
  const std::vector<std::uint8_t>& wrongDigits() const { return m_wrong; }
  QTreeWidget* list() const { return m_list; }
  // The step selected, 0-based; -1 when the path has none.
  int currentStep() const;
  void selectStep(int k);
  // The picture of the board before the selected step, with its marks.
  const QImage& boardImage() const { return m_image; }
  QString summaryText() const;
  // The whole path as text, as Ctrl+C copies it.
  QString pathText() const;
  void copyPath();
  // Sets the main board to the selected step as one undo step (asking first when entered digits are wrong).
  void goHere();

  // Replaced by tests: the question before going to a step while entered digits are wrong.
  std::function<WrongDigitsAnswer(int wrongCount)> askWrongDigits;

 private:
  void fillList();
  void showStep(int k);

  ShellWindow& m_window;
  SolutionPath m_path;
  std::vector<std::uint8_t> m_wrong;
  BoardRenderer m_renderer;
  QImage m_image;
  QLabel* m_summary = nullptr;
  QTreeWidget* m_list = nullptr;
  PathBoardView* m_view = nullptr;
  QLabel* m_explanation = nullptr;
  QPushButton* m_goButton = nullptr;
};

// Puzzel → Oplossingspad…: opens the window over the main window (modal, without blocking the caller).
void showSolutionPath(ShellWindow& window);

}  // namespace murvel

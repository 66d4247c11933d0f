// New puzzles and their grade in the window: Bestand → Nieuwe puzzel… and Puzzel → Moeilijkheid.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

#include "model/daily.h"
#include "model/generator.h"

class QComboBox;
class QLineEdit;
class QProgressDialog;
class QSpinBox;
class QThread;
class QTimer;

namespace murvel {

class ShellWindow;

// What the person asks for; an empty seed means a random one.
struct NewPuzzleRequest {
  int columns = 9;
  int rows = 9;
  int level = glMedium;
  QString seed;
};

// The small dialog: columns, rows, level and seed.
class NewPuzzleDialog : public QDialog {
  Q_OBJECT
 public:
  explicit NewPuzzleDialog(const NewPuzzleRequest& start, QWidget* parent = nullptr);
  NewPuzzleRequest request() const;

  QSpinBox* columnsBox() const { return m_columns; }
  QSpinBox* rowsBox() const { return m_rows; }
  QComboBox* levelBox() const { return m_level; }
  QLineEdit* seedEdit() const { return m_seed; }

 private:
  QSpinBox* m_columns;
  QSpinBox* m_rows;
  QComboBox* m_level;
  QLineEdit* m_seed;
};

// Adds the two commands to the shell's menus and makes puzzles on a thread of their own, with a busy
// indicator whose cancel button stops the work; the window keeps answering meanwhile.
class PuzzleMaker : public QObject {
  Q_OBJECT
 public:
  explicit PuzzleMaker(ShellWindow& shell);
  ~PuzzleMaker() override;

  // Bestand → Nieuwe puzzel…: the dialog, the unsaved-changes question, then the work.
  void newPuzzleCommand();
  // Bestand → Puzzel van de dag: today's puzzle, after the unsaved-changes question.
  void dailyCommand();
  // Starts making the puzzle of that day; false while another is being made.
  bool startDaily(const DailyDate& date);
  // Puzzel → Moeilijkheid: the grade of the puzzle on the board, on the message line.
  void gradeCommand();

  // Starts making the puzzle asked for; false while another is being made.
  bool start(const NewPuzzleRequest& request);
  void cancel();
  bool isRunning() const { return m_thread != nullptr; }

  // The seed a request stands for: its number, or a fresh random one when the field is empty.
  static std::uint64_t seedOf(const NewPuzzleRequest& request);
  // "moeilijkheid: 2 gemiddeld, 34 hints (…)" and the like, for the message line.
  static QString gradeMessage(const Grade& grade);

  // How long a search may run before it gives up; tests shorten it.
  int timeLimitMs = kDefaultTimeLimitMs;

  // Replaced by tests: the dialog; false when it was cancelled.
  std::function<bool(NewPuzzleRequest&)> askRequest;

 signals:
  // The work has ended: made, cancelled or without result (its message is on the message line).
  void finished(bool made);

 private:
  void done();
  void startWork(std::function<GenerateResult()> work);
  void showProgress();

  ShellWindow& m_shell;
  QThread* m_thread = nullptr;
  QProgressDialog* m_busy = nullptr;
  std::atomic<bool> m_cancel{false};
  std::atomic<int> m_tries{0};
  QTimer* m_progressTimer = nullptr;
  QElapsedTimer m_clock;
  NewPuzzleRequest m_last;
  NewPuzzleRequest m_asked;
  std::uint64_t m_seed = 0;
  bool m_isDaily = false;
  DailyDate m_daily;
  GenerateResult m_result;
};

}  // namespace murvel

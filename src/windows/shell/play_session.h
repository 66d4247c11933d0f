// The timer of the status bar and the personal records: shows the attempt's clock, keeps its solves.
#pragma once

#include <QDate>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/game.h"
#include "model/play_attempt.h"
#include "model/solve_record.h"

class QLabel;

namespace murvel {

class RecordStore;
class TForm1;

class PlaySession : public QObject {
  Q_OBJECT
 public:
  PlaySession(TForm1& form, QLabel& clockLabel, QObject* parent = nullptr);
  // Solves not yet written get one last try, which may wait a moment for the lock; those the database
  // still refuses are kept in a file beside it, for a later start to write in.
  ~PlaySession() override;

  // Looks at the game after any change (the attempt's rules decide what follows); paused while the
  // window is minimised or behind a modal dialog.
  void update(bool paused);
  // The play layer says the board is solved: the clock stops and the solve is kept, unless the
  // solution was shown.
  void solved(const PlayTally& tally);
  // The puzzle now on the board is the puzzle of this day.
  void markDaily(const QDate& day);
  // Recovered work, or a puzzle continued where it was left, goes on with the time it had.
  void resume(std::int64_t elapsedMillis);

  std::int64_t elapsed() const;
  bool running() const { return m_attempt.running(); }
  // The database, opened on first use, never null; it may be unusable (its notice says why, once).
  RecordStore* store();
  // Writes in the solves an earlier window kept beside the database, once each, as soon as the database
  // takes them: at start, and again after a busy spell. Opens the database only when there are some.
  void takeInWaiting();

  // Replaced by tests: milliseconds on a clock that never goes back, the database's path, and where
  // the notices about the database go.
  std::function<std::int64_t()> now;
  std::function<QString()> databasePath;
  std::function<void(const QString&)> tell;
  // How long after a busy database the solves kept in memory are tried again.
  static constexpr int kRetryMillis = 20000;
  // How long the last write, as the window closes, waits for a busy database.
  static constexpr int kLastWaitMillis = 2000;

 private:
  void showTime();
  void passNotice();
  bool keepBeside(const std::vector<SolveRecord>& solves);
  void settle();

  TForm1& m_form;
  QLabel& m_label;
  PlayAttempt m_attempt;
  QTimer m_tick;
  QTimer m_retry;
  std::unique_ptr<RecordStore> m_store;
  // Files beside the database whose solves are in the store, not written yet; the lock keeps other
  // windows from taking them in too until they are.
  QStringList m_takenIn;
  std::unique_ptr<QLockFile> m_waitingLock;
};

}  // namespace murvel

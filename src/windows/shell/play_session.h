// The timer of the status bar and the personal records: watches the game, times the solving, records solves.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/game.h"
#include "model/play_clock.h"

class QLabel;

namespace murvel {

class RecordStore;
class TForm1;

class PlaySession : public QObject {
  Q_OBJECT
 public:
  PlaySession(TForm1& form, QLabel& clockLabel, QObject* parent = nullptr);
  ~PlaySession() override;

  // Looks at the game after any change: another puzzle restarts the clock, which runs only while the
  // puzzle is being solved and the window is not minimised.
  void update(bool minimised);
  // The play layer says the board is solved: the clock stops and the solve is recorded, unless the
  // solution was shown.
  void solved(const PlayTally& tally);
  // The puzzle on the board goes on from an attempt left unfinished: its clock starts at that time.
  void carryOn(std::int64_t spent);
  // The puzzle now on the board is the puzzle of this day.
  void markDaily(const QDate& day);

  std::int64_t elapsed() const;
  bool running() const { return m_clock.running(); }
  // The database, opened on first use; null when it cannot be used (then problem() says why, once).
  RecordStore* store();

  // Replaced by tests: milliseconds on a clock that never goes back, the database's path, and where
  // the one message about a database that cannot be used goes.
  std::function<std::int64_t()> now;
  std::function<QString()> databasePath;
  std::function<void(const QString&)> tell;

 private:
  void showTime();

  TForm1& m_form;
  QLabel& m_label;
  PlayClock m_clock;
  QTimer m_tick;
  std::string m_puzzle;  // identity of the puzzle the clock is timing; empty before the first
  bool m_recorded = false;
  std::string m_dailyPuzzle;
  QDate m_daily;
  std::unique_ptr<RecordStore> m_store;
  bool m_storeTried = false;
};

}  // namespace murvel

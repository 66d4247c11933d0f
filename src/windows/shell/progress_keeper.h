// Puzzles left unfinished: keeps their state in the records when the player leaves them, offers it back
// when they are opened again, and notes the puzzles played for the library. It writes through the clock's
// database as solves are written: without waiting for a lock, and what a busy database refuses is
// written with the next write.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/board.h"
#include "records/record_store.h"

namespace murvel {

class PlaySession;
class RecordStore;
class TForm1;

// The answer to "Verder waar u gebleven was?". Later: begin afresh now, but keep the state for another time
// (what Escape and closing the question do, so they lose nothing).
enum class ContinueAnswer { Continue, Afresh, Later };

class ProgressKeeper {
 public:
  ProgressKeeper(TForm1& form, PlaySession& session);
  ~ProgressKeeper();

  // A puzzle was just opened or made: where it came from and what the library calls it (file: where it
  // lives, if anywhere; day: the date of the puzzle of the day).
  void opened(PuzzleSource source, const QString& name, const QString& file, const QDate& day = QDate());
  // After any change, before the clock looks: a puzzle left behind is kept or forgotten, and a puzzle
  // newly being solved is noted for the library and, when a state of it was kept, offered to continue.
  void update();
  // While on (start-up, before the window shows), the offer to continue waits; it is made when released.
  void hold(bool on);
  // The player leaves for good (the window closes), or the library wants to show the current state.
  void leaving();
  // The board was solved by the player or its solution shown: nothing left to continue.
  void solved();

  // What the library shows of the records: the puzzles noted and how each stands; empty without a
  // database.
  std::pair<std::vector<LibraryNote>, std::map<std::string, PuzzleStanding>> library();
  // The levels the library worked out before, and keeping those it just did; as looking makes no
  // database, neither does this cache.
  std::map<std::string, int> levels();
  void keepLevels(const std::map<std::string, int>& levels);
  // Writes a busy database refused so far, waiting for the next write.
  std::size_t unwritten() const { return m_pending.size(); }

  // "Verder waar u gebleven was?" with the puzzle's name and the time it had; tests replace it.
  std::function<ContinueAnswer(const QString& name, std::int64_t millis)> askContinue;
  // The continued state goes onto the board in its mode (an undo step, so the fresh puzzle is one undo
  // away).
  std::function<void(const Board& board, Mode mode, bool optionsShown)> takeState;

 private:
  // The clock's database, as records are kept: null when there is none yet and nothing is to be written.
  RecordStore* records(bool toWrite);
  // Queued behind any write refused before; each is one transaction.
  void write(std::function<bool(RecordStore&)> work);
  void forget();
  void leave();
  void track();
  void note();
  void offer(const std::string& puzzle);

  TForm1& m_form;
  PlaySession& m_session;
  std::deque<std::function<bool(RecordStore&)>> m_pending;

  // Where the puzzle on the board came from, as the last open said.
  PuzzleSource m_source = PuzzleSource::file;
  QString m_name;
  QString m_file;
  QDate m_day;
  bool m_told = false;
  bool m_noted = false;  // the puzzle being solved is in the library already
  bool m_holding = false;
  bool m_offerPending = false;
  std::string m_declined;  // the puzzle whose offer was just turned down: not asked again at once  // the
                           // next puzzle taken up is the one the last open spoke of
  // The puzzle being solved: its identity, as it was when it was taken up, and as last seen.
  std::string m_puzzle;
  Board m_opened;
  Board m_last;
  std::uint8_t m_lastMode = mdLines;
  bool m_lastShown = false;
  bool m_lastOptions = false;
};

}  // namespace murvel

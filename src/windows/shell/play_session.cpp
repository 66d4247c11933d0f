// The solving clock and the records of solves, between the game and the status bar.
#include "windows/shell/play_session.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>

#include "model/grade.h"
#include "records/records.h"
#include "windows/form/main_window.h"

namespace murvel {

PlaySession::PlaySession(TForm1& form, QLabel& clockLabel, QObject* parent)
    : QObject(parent), m_form(form), m_label(clockLabel) {
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  now = [started] { return std::int64_t(started->elapsed()); };
  databasePath = [] { return RecordStore::defaultPath(); };
  // Once a second is all a clock of whole seconds needs; it ticks only while it runs.
  m_tick.setInterval(1000);
  connect(&m_tick, &QTimer::timeout, this, [this] { showTime(); });
  showTime();
}

PlaySession::~PlaySession() = default;

std::int64_t PlaySession::elapsed() const {
  return m_clock.elapsed(now());
}

void PlaySession::showTime() {
  const bool shown = !m_puzzle.empty() && m_form.state().mode != mdDigits;
  m_label.setText(shown ? QString::fromStdString(clockText(elapsed())) : QString());
}

void PlaySession::update(bool minimised) {
  const Mode mode = m_form.state().mode;
  // While lines are drawn the groups are not formed yet, so the puzzle has no name: the clock just waits.
  if (mode != mdLines) {
    const std::string puzzle = puzzleIdentity(m_form.board());
    if (puzzle != m_puzzle) {
      m_puzzle = puzzle;
      m_clock.reset();
      m_recorded = false;
    }
  }
  m_clock.run(mode == mdSearch && !minimised, now());
  if (m_clock.running() != m_tick.isActive()) {
    if (m_clock.running()) {
      m_tick.start();
    } else {
      m_tick.stop();
    }
  }
  showTime();
}

void PlaySession::carryOn(std::int64_t spent) {
  const bool wasRunning = m_clock.running();
  m_clock.run(false, now());
  m_clock.carryOn(spent);
  m_clock.run(wasRunning, now());
  showTime();
}

void PlaySession::markDaily(const QDate& day) {
  m_daily = day;
  m_dailyPuzzle = puzzleIdentity(m_form.board());
}

void PlaySession::solved(const PlayTally& tally) {
  m_clock.run(false, now());
  m_tick.stop();
  showTime();
  if (tally.solutionShown || m_recorded) return;
  m_recorded = true;
  RecordStore* records = store();
  if (records == nullptr) return;
  const Board& b = m_form.board();
  SolveRecord r;
  r.puzzle = puzzleIdentity(b);
  r.columns = b.hCount;
  r.rows = b.vCount;
  r.level = gradePuzzle(b).level;
  r.solvedAt = QDateTime::currentDateTime();
  r.millis = elapsed();
  r.hints = tally.hints;
  r.revealed = tally.revealed;
  r.undoSteps = tally.undoSteps;
  if (r.puzzle == m_dailyPuzzle) r.daily = m_daily;
  if (!records->add(r) && tell) tell(records->problem());
}

RecordStore* PlaySession::store() {
  if (!m_storeTried) {
    m_storeTried = true;
    m_store = std::make_unique<RecordStore>(databasePath());
    if (!m_store->problem().isEmpty() && tell) tell(m_store->problem());
  }
  return m_store && m_store->usable() ? m_store.get() : nullptr;
}

}  // namespace murvel

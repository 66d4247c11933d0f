// The solving clock and the records of solves, between the game and the status bar.
#include "windows/shell/play_session.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>

#include "records/record_store.h"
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
  m_retry.setSingleShot(true);
  m_retry.setInterval(kRetryMillis);
  connect(&m_retry, &QTimer::timeout, this, [this] {
    if (m_store && !m_store->flush()) m_retry.start();
    passNotice();
  });
  showTime();
}

PlaySession::~PlaySession() {
  if (!m_store || m_store->flush()) return;
  // The window is going: waiting a moment for the lock now costs no play, and the solves are not lost.
  const std::unique_ptr<RecordStore> last = RecordStore::open(databasePath(), kLastWaitMillis);
  for (const SolveRecord& r : m_store->takeUnwritten()) last->add(r);
}

std::int64_t PlaySession::elapsed() const {
  return m_attempt.elapsed(now());
}

void PlaySession::showTime() {
  const bool shown = m_attempt.clockShown(m_form.game());
  m_label.setText(shown ? QString::fromStdString(clockText(elapsed())) : QString());
}

void PlaySession::update(bool paused) {
  m_attempt.follow(m_form.game(), paused, now());
  if (m_attempt.running() != m_tick.isActive()) {
    if (m_attempt.running()) {
      m_tick.start();
    } else {
      m_tick.stop();
    }
  }
  showTime();
}

void PlaySession::markDaily(const QDate& day) {
  m_attempt.markDaily(m_form.game(), dayOf(day));
}

void PlaySession::resume(std::int64_t elapsedMillis) {
  m_attempt.resume(elapsedMillis, now());
  showTime();
}

void PlaySession::solved(const PlayTally& tally) {
  const QDateTime wall = QDateTime::currentDateTime();
  const std::optional<SolveRecord> record =
      m_attempt.solved(m_form.game(), tally, now(), WallTime{wall.toMSecsSinceEpoch(), dayOf(wall.date())});
  m_tick.stop();
  showTime();
  if (!record) return;
  RecordStore* records = store();
  // A busy database keeps the solve in memory; it is written with the next one, or when the retry comes.
  if (records->add(*record) && records->unwritten() > 0 && !m_retry.isActive()) m_retry.start();
  passNotice();
}

RecordStore* PlaySession::store() {
  // The window never waits for another instance's lock: a busy database is tried again later.
  if (!m_store) m_store = RecordStore::open(databasePath());
  passNotice();
  return m_store.get();
}

void PlaySession::passNotice() {
  if (!m_store) return;
  const QString notice = m_store->takeNotice();
  if (!notice.isEmpty() && tell) tell(notice);
}

}  // namespace murvel

// The solving clock and the records of solves, between the game and the status bar.
#include "windows/shell/play_session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <algorithm>

#include "files/pending_solves.h"
#include "records/record_store.h"
#include "windows/form/main_window.h"

namespace murvel {

namespace {

// records.sqlite keeps its waiting solves in records-wachtend-*.txt beside it, one file a closed window.
QString waitingPrefix(const QString& database) {
  return QFileInfo(database).completeBaseName() + QStringLiteral("-wachtend-");
}

QStringList waitingFiles(const QString& database) {
  const QDir dir = QFileInfo(database).absoluteDir();
  QStringList out;
  for (const QString& name :
       dir.entryList({waitingPrefix(database) + QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
    out << dir.filePath(name);
  return out;
}

// One solve, whichever file or database it is found in.
bool sameSolve(const SolveRecord& a, const SolveRecord& b) {
  return a.puzzle == b.puzzle && a.solvedAt == b.solvedAt && a.millis == b.millis;
}

}  // namespace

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
    if (!m_store) return;
    if (!m_store->flush()) m_retry.start();
    takeInWaiting();
    settle();
    passNotice();
  });
  showTime();
}

PlaySession::~PlaySession() {
  if (!m_store) return;
  if (!m_store->flush()) {
    // The window is going: waiting a moment for the lock now costs no play, once.
    const std::unique_ptr<RecordStore> last = RecordStore::open(databasePath(), kLastWaitMillis);
    const std::vector<SolveRecord> unwritten = m_store->takeUnwritten();
    std::size_t tried = 0;
    // Opening waited already: a database still busy then is not waited for again.
    while (tried < unwritten.size() && last->opened() && last->unwritten() == 0 &&
           last->add(unwritten[tried]))
      ++tried;
    // Still refused: kept beside the database, never lost.
    std::vector<SolveRecord> left = last->takeUnwritten();
    left.insert(left.end(), unwritten.begin() + std::ptrdiff_t(tried), unwritten.end());
    // Where even that file cannot be written, the files taken in stay for another start.
    if (!left.empty() && !keepBeside(left)) return;
  }
  // Their solves are written now, or in the file just kept.
  for (const QString& file : std::as_const(m_takenIn)) QFile::remove(file);
}

bool PlaySession::keepBeside(const std::vector<SolveRecord>& solves) {
  const QString database = databasePath();
  QDir().mkpath(QFileInfo(database).absolutePath());
  // A name of its own per window, so that no two write into one file; written whole or not at all.
  const QString name = QFileInfo(database).absoluteDir().filePath(
      waitingPrefix(database) +
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) +
      QStringLiteral("-%1.txt").arg(QCoreApplication::applicationPid()));
  QSaveFile f(name);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const std::string text = pendingSolvesText(solves);
  f.write(text.data(), qint64(text.size()));
  return f.commit();
}

void PlaySession::takeInWaiting() {
  if (!m_store) {
    if (!waitingFiles(databasePath()).isEmpty()) store();  // which takes them in
    return;
  }
  // Those taken in before go first: once written, their files go and the lock with them.
  if (!m_takenIn.isEmpty()) {
    m_store->flush();
    settle();
  }
  const QString database = databasePath();
  QStringList files;
  for (const QString& file : waitingFiles(database))
    if (!m_takenIn.contains(file)) files << file;
  if (files.isEmpty() || !m_store->writable()) return;
  if (!m_waitingLock) {
    auto lock = std::make_unique<QLockFile>(QFileInfo(database).absoluteDir().filePath(
        QFileInfo(database).completeBaseName() + QStringLiteral("-wachtend.lock")));
    // Another window is taking them in: it writes them, or leaves them for the next try.
    if (!lock->tryLock(0)) {
      if (!m_retry.isActive()) m_retry.start();
      return;
    }
    m_waitingLock = std::move(lock);
  }
  // Read under the lock: what an earlier start wrote in before it could remove its files shows here.
  std::vector<SolveRecord> known = m_store->all();
  if (!m_store->opened() || m_store->schemaVersion() < 0) {
    // Busy: not read now, so not known which are in already.
    if (m_takenIn.isEmpty()) m_waitingLock.reset();
    if (!m_retry.isActive()) m_retry.start();
    return;
  }
  for (const QString& file : files) {
    QFile f(file);
    std::vector<SolveRecord> solves;
    const bool read = f.open(QIODevice::ReadOnly) && [&] {
      const QByteArray bytes = f.read(qint64(kPendingSolvesMaxBytes) + 1);
      return readPendingSolves(std::string_view(bytes.constData(), std::size_t(bytes.size())), solves);
    }();
    f.close();
    if (!read) {
      // Kept for whoever wants to look, under a name no start reads again.
      const QFileInfo info(file);
      const QString aside = info.absoluteDir().filePath(QFileInfo(database).completeBaseName() +
                                                        QStringLiteral("-beschadigd-wachtend-") +
                                                        info.fileName().mid(waitingPrefix(database).size()));
      if (!QFile::rename(file, aside)) QFile::remove(file);
      if (tell)
        tell(QCoreApplication::translate("PlaySession",
                                         "De oplossingen in %1 konden niet worden gelezen: het bestand is "
                                         "beschadigd en staat nu opzij als %2.")
                 .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(aside)));
      continue;
    }
    for (const SolveRecord& r : solves) {
      if (std::any_of(known.begin(), known.end(), [&](const SolveRecord& k) { return sameSolve(k, r); }))
        continue;
      m_store->add(r);
      known.push_back(r);
    }
    m_takenIn << file;
  }
  settle();
  if (!m_takenIn.isEmpty() && !m_retry.isActive()) m_retry.start();
  passNotice();
}

void PlaySession::settle() {
  if (!m_store || m_store->unwritten() > 0) return;
  for (const QString& file : std::as_const(m_takenIn)) QFile::remove(file);
  m_takenIn.clear();
  m_waitingLock.reset();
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
  settle();
  passNotice();
}

RecordStore* PlaySession::store() {
  // The window never waits for another instance's lock: a busy database is tried again later.
  if (!m_store) {
    m_store = RecordStore::open(databasePath());
    takeInWaiting();
  }
  passNotice();
  return m_store.get();
}

void PlaySession::passNotice() {
  if (!m_store) return;
  const QString notice = m_store->takeNotice();
  if (!notice.isEmpty() && tell) tell(notice);
}

}  // namespace murvel

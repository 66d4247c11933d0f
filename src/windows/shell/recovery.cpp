// The recovery file of the window: written a few seconds after a change while work is unsaved.
#include "windows/shell/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "files/whole_file.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"

namespace murvel {

namespace {

const QString kSuffix = QStringLiteral(".murvherstel");

QString lockOf(const QString& path) {
  return path.left(path.size() - kSuffix.size()) + QStringLiteral(".lock");
}

}  // namespace

QString RecoveryKeeper::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/murvelmate/herstel");
}

RecoveryKeeper::RecoveryKeeper(TForm1& form, const QString& folder, QObject* parent)
    : QObject(parent), m_form(form), m_folder(folder) {
  m_path = m_folder +
           QStringLiteral("/herstel-%1-%2")
               .arg(QCoreApplication::applicationPid())
               .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
           kSuffix;
  m_timer.setSingleShot(true);
  m_timer.setInterval(kDelayMillis);
  connect(&m_timer, &QTimer::timeout, this, [this] { writeNow(); });
}

RecoveryKeeper::~RecoveryKeeper() {
  remove();
}

void RecoveryKeeper::changed(bool modified, const QString& caption) {
  m_caption = caption;
  if (!modified) {
    remove();
    return;
  }
  if (m_form.game().revision() != m_written && !m_timer.isActive()) m_timer.start();
}

void RecoveryKeeper::writeNow() {
  m_timer.stop();
  RecoveryState s;
  s.writtenAt = QDateTime::currentSecsSinceEpoch();
  s.fileName = fileNameToBytes(m_form.fileName()).toStdString();
  s.caption = m_caption.toStdString();
  s.board = m_form.board();
  s.mode = m_form.state().mode;
  s.selCell = m_form.state().selCell;
  s.elapsedMillis = clock ? clock() : 0;
  s.optionsShown = m_form.optionsShown();
  s.warningsShown = m_form.warningsShown();
  const std::vector<std::uint8_t> bytes = packRecovery(s);
  // Held from before the first write, so no other window ever takes the file for a crashed one's. Taken
  // no sooner: a window that changes nothing makes no folder and syncs no lock to disk on its way up.
  if (m_lock == nullptr) {
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(lockOf(m_path));
    m_lock->setStaleLockTime(0);
    m_lock->tryLock(0);
  }
  // A failed write keeps the last good file; the next change tries again.
  if (replaceFile(pathOfFileName(m_path), bytes)) {
    m_onDisk = true;
    m_written = m_form.game().revision();
  }
}

void RecoveryKeeper::remove() {
  m_timer.stop();
  m_written = 0;
  if (!m_onDisk) return;
  QFile::remove(m_path);
  m_onDisk = false;
}

std::vector<RecoveryKeeper::Left> RecoveryKeeper::leftBehind() {
  std::vector<Left> found;
  const QStringList names = QDir(m_folder).entryList({QStringLiteral("herstel-*") + kSuffix}, QDir::Files);
  for (const QString& name : names) {
    const QString path = m_folder + QLatin1Char('/') + name;
    if (path == m_path) continue;
    // A window still running holds its lock; a crashed one left it stale, so taking it means it is gone.
    QLockFile other(lockOf(path));
    other.setStaleLockTime(0);
    if (!other.tryLock(0)) continue;
    Left left;
    left.path = path;
    std::string bytes;
    if (readFileStart(pathOfFileName(path), 1 << 20, bytes) != ReadResult::ok) {
      left.read = RecoveryRead::damaged;
    } else {
      left.read = unpackRecovery(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                                 left.state);
    }
    found.push_back(std::move(left));
    other.unlock();
  }
  return found;
}

QString RecoveryKeeper::setAside(const QString& path) {
  const QFileInfo info(path);
  const QString aside = info.absolutePath() + QStringLiteral("/geweigerd-") + info.completeBaseName() +
                        QStringLiteral(".murvherstel-bewaard");
  return QFile::rename(path, aside) ? aside : path;
}

}  // namespace murvel

// Pictures into the window: a picture file, a dropped picture or one pasted from the clipboard is read by
// the reader program in a child process, then taken in as a puzzle. The window decodes no picture file
// itself: a hostile one can only bring down the child.
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QProcess>
#include <QProgressDialog>
#include <QTimer>
#include <csignal>
#include <span>

#include "files/whole_file.h"
#include "lang/lang.h"
#include "vision/reading_text.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/reading_check.h"
#include "windows/shell/shell_window.h"

namespace murvel {

namespace {

// The picture in the check dialog: the reader sends it this small at most.
constexpr int kPreviewSide = 480;

// A reading that takes longer than this shows its cancel button.
constexpr int kProgressDelayMs = 400;

// Texts of the message line stay Dutch here; the line shows them in the language in use.
QString failed() {
  return QStringLiteral("importeren mislukt: ");
}

// The reader's wall time: past its processor limit it ends itself; one stuck without using the processor
// is ended here, well after that.
int deadlineMs() {
  return int(std::min<long>(2 * vision::readerSeconds() + 1, 3600) * 1000);
}

}  // namespace

bool isPictureStart(const std::string& bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (data.size() >= 8 && data[0] == 0x89 && bytes.compare(1, 3, "PNG") == 0) return true;
  if (data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return true;
  QByteArray start = QByteArray::fromStdString(bytes.substr(0, 64));
  QBuffer buffer(&start);
  buffer.open(QIODevice::ReadOnly);
  // Formats told by a signature only: a text puzzle must never pass for a picture. The reader refuses
  // them by name.
  const QByteArray format = QImageReader::imageFormat(&buffer);
  return format == "bmp" || format == "gif" || format == "webp" || format == "tiff" || format == "ico";
}

PuzzleExchange::~PuzzleExchange() {
  // A reading still running when the window goes is ended with it.
  if (m_reader) {
    m_reader->disconnect();
    m_reader->kill();
    m_reader->waitForFinished(1000);
    delete m_reader;
  }
  delete m_progress;
}

void PuzzleExchange::importPictureCommand() {
  const QString path = choosePicturePath ? choosePicturePath(m_shell.settings().lastFolder()) : QString();
  if (!path.isEmpty()) importPicture(path);
}

bool PuzzleExchange::importPicture(const QString& path) {
  if (m_reader) return false;
  std::string bytes;
  // Only a regular file: a pipe would block the open, a device would never end.
  switch (readFileStart(pathOfFileName(path), vision::kMaxPictureBytes + 1, bytes)) {
    case ReadResult::ok:
      break;
    case ReadResult::notFound:
      m_shell.form().showMsg(failed() + QStringLiteral("file niet gevonden"));
      return false;
    default:
      m_shell.form().showMsg(failed() + QStringLiteral("leesfout"));
      return false;
  }
  if (bytes.size() > vision::kMaxPictureBytes) {
    m_shell.form().showMsg(failed() + QStringLiteral("afbeelding te groot"));
    return false;
  }
  m_shell.settings().rememberFolder(path);
  return startReading(QByteArray::fromStdString(bytes),
                      QStringLiteral("murvelmate: ") + QFileInfo(shownFileName(path)).fileName());
}

bool PuzzleExchange::pastePicture(const QImage& image) {
  if (m_reader) return false;
  if (image.isNull()) {
    m_shell.form().showMsg(failed() +
                           QString::fromStdString(lang::message("geen afbeelding die gelezen kan worden")));
    return false;
  }
  // The clipboard's picture is decoded already (within Qt's allocation limit); the reader gets it as a
  // PNG, lightly compressed.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG", 90);
  return startReading(bytes, QString());
}

bool PuzzleExchange::startReading(const QByteArray& bytes, const QString& caption) {
  const QString program = QString::fromStdString(vision::readerProgram());
  if (program.isEmpty()) {
    m_shell.form().showMsg(failed() + QString::fromStdString(lang::message(
                                          vision::readerEndMessage(vision::ReaderEnd::missing))));
    return false;
  }
  m_shell.form().showMsg(QStringLiteral("afbeelding lezen…"));
  m_caption = caption;
  m_cancelled = false;
  m_reader = new QProcess;
  m_reader->setProgram(program);
  m_reader->setArguments({QStringLiteral("--seconds"), QString::number(vision::readerSeconds()),
                          QStringLiteral("--megabytes"), QString::number(vision::readerMegabytes()),
                          QStringLiteral("--preview"), QString::number(kPreviewSide)});
  m_reader->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  auto* deadline = new QTimer(m_reader);
  deadline->setSingleShot(true);
  QObject::connect(deadline, &QTimer::timeout, m_reader, [this] { stopReader(true); });
  m_finished = QObject::connect(m_reader, &QProcess::finished, &m_shell, [this] { readerEnded(false); });
  QObject::connect(m_reader, &QProcess::errorOccurred, &m_shell, [this](QProcess::ProcessError e) {
    if (e == QProcess::FailedToStart) readerEnded(false);
  });
  m_reader->start();
  m_reader->write(bytes);
  m_reader->closeWriteChannel();
  deadline->start(deadlineMs());

  m_progress = new QProgressDialog(QCoreApplication::translate("Shell", "Afbeelding lezen…"),
                                   QCoreApplication::translate("Shell", "Annuleren"), 0, 0, &m_shell);
  m_progress->setWindowTitle(QCoreApplication::translate("Shell", "Afbeelding importeren"));
  m_progress->setMinimumDuration(kProgressDelayMs);
  m_progress->setAutoReset(false);
  m_progress->setAutoClose(false);
  m_progress->setValue(0);
  QObject::connect(m_progress, &QProgressDialog::canceled, &m_shell, [this] { cancelPicture(); });
  return true;
}

qint64 PuzzleExchange::readerProcessId() const {
  return m_reader ? m_reader->processId() : 0;
}

void PuzzleExchange::stopReader(bool timedOut) {
  if (!m_reader) return;
  QObject::disconnect(m_finished);
  m_reader->kill();
  m_reader->waitForFinished(1000);
  readerEnded(timedOut);
}

void PuzzleExchange::cancelPicture() {
  if (!m_reader) return;
  m_cancelled = true;
  stopReader(false);
}

void PuzzleExchange::waitForPicture() {
  if (!m_reader) return;
  if (!m_reader->waitForFinished(deadlineMs())) stopReader(true);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void PuzzleExchange::readerEnded(bool timedOut) {
  if (!m_reader) return;
  QProcess* reader = m_reader;
  m_reader = nullptr;
  if (m_progress) {
    m_progress->hide();
    m_progress->deleteLater();
    m_progress = nullptr;
  }
  const QByteArray output = reader->readAllStandardOutput();
  vision::ReaderEnd end = vision::ReaderEnd::answered;
  if (timedOut) {
    end = vision::ReaderEnd::outOfTime;
  } else if (reader->error() == QProcess::FailedToStart) {
    end = vision::ReaderEnd::missing;
  } else if (reader->exitStatus() == QProcess::CrashExit) {
    // A crashed process's exit code is the signal that ended it.
    end = reader->exitCode() == SIGXCPU || reader->exitCode() == SIGKILL ? vision::ReaderEnd::outOfTime
                                                                         : vision::ReaderEnd::crashed;
  } else if (reader->exitCode() == 3) {
    end = vision::ReaderEnd::outOfMemory;
  } else if (reader->exitCode() != 0) {
    end = vision::ReaderEnd::crashed;
  }
  reader->deleteLater();
  if (m_cancelled) {
    m_shell.form().showMsg(QStringLiteral("afbeelding lezen afgebroken"));
    return;
  }
  if (end != vision::ReaderEnd::answered) {
    m_shell.form().showMsg(failed() + QString::fromStdString(lang::message(vision::readerEndMessage(end))));
    return;
  }
  vision::PictureReading r;
  std::string summary;
  vision::parseReading(std::string_view(output.constData(), std::size_t(output.size())), r, summary);
  if (!r.ok()) {
    m_shell.form().showMsg(failed() + QString::fromStdString(lang::message(r.message)));
    return;
  }
  if (!confirm(r)) {
    m_shell.form().showMsg(QStringLiteral("afbeelding niet overgenomen"));
    return;
  }
  if (takeReading(r, m_caption)) m_shell.form().showMsg(QString::fromStdString(lang::message(summary)));
}

bool PuzzleExchange::confirm(vision::PictureReading& r) {
  // The reader's own small picture; even so its size is checked before it is decoded.
  QImage picture;
  QByteArray bytes = QByteArray::fromStdString(r.preview);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "JPEG");
  const QSize size = reader.size();
  if (size.isValid() && size.width() <= kPreviewSide && size.height() <= kPreviewSide)
    picture = reader.read();
  if (confirmReading) return confirmReading(r, picture);
  ReadingCheckDialog check(r, picture, &m_shell);
  if (check.exec() != QDialog::Accepted) return false;
  r = check.reading();
  return true;
}

bool PuzzleExchange::takeReading(const vision::PictureReading& r, const QString& caption) {
  if (!m_shell.maybeSave()) return false;
  m_shell.showNewBoard(r.board, r.mode, caption.isEmpty() ? QStringLiteral("murvelmate") : caption, true,
                       true);
  // Noted for the library once its givens are settled and solving begins.
  QString name = caption;
  if (name.startsWith(QStringLiteral("murvelmate:"))) name = name.mid(11).trimmed();
  if (name.isEmpty() || name == QStringLiteral("murvelmate"))
    name = QCoreApplication::translate("Library", "afbeelding van %1")
               .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  m_shell.progress().opened(PuzzleSource::picture, name, QString());
  // The cells to check first.
  for (std::uint8_t c : r.uncertain) m_shell.form().game().ringCell(c);
  return true;
}

}  // namespace murvel

// Pictures into the window: a picture file, a dropped picture or one pasted from the clipboard is read by
// the picture reader off the GUI thread, then taken in as a puzzle.
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QImageReader>
#include <QLocale>
#include <QThread>
#include <span>

#include "files/whole_file.h"
#include "lang/lang.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/shell_window.h"

namespace murvel {

namespace {

// Above 50 megapixels a picture is refused anyway; even uncompressed its file stays below this.
constexpr qint64 kMaxPictureFile = qint64(256) << 20;

// Texts of the message line stay Dutch here; the line shows them in the language in use.
QString failed() {
  return QStringLiteral("importeren mislukt: ");
}

vision::PictureReading refused(vision::ReadError e, const char* message) {
  vision::PictureReading r;
  r.error = e;
  r.message = message;
  return r;
}

vision::PictureReading readImage(QImage image) {
  if (image.isNull()) return refused(vision::ReadError::undecodable, "geen afbeelding die gelezen kan worden");
  image = image.convertToFormat(QImage::Format_RGB888);
  const vision::PixelView view{image.constBits(), image.width(), image.height(), std::size_t(image.bytesPerLine()),
                               vision::PixelFormat::rgb};
  return vision::readPicture(view);
}

// PNG and JPEG go to the reader as bytes; any other format Qt reads is decoded here, its size taken from
// the header first.
vision::PictureReading readBytes(const QByteArray& bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           std::size_t(bytes.size()));
  if (bytes.isEmpty() || vision::isPictureData(data)) return vision::readPicture(data);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QSize size = reader.size();
  if (size.isValid() && qint64(size.width()) * size.height() > vision::kMaxPixels)
    return refused(vision::ReadError::tooLarge, "afbeelding te groot: meer dan 50 megapixels");
  QImageReader::setAllocationLimit(0);
  return readImage(reader.read());
}

}  // namespace

bool isPictureStart(const std::string& bytes) {
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (vision::isPictureData(data)) return true;
  QByteArray start = QByteArray::fromStdString(bytes.substr(0, 64));
  QBuffer buffer(&start);
  buffer.open(QIODevice::ReadOnly);
  // Formats told by a signature only: a text puzzle must never pass for a picture.
  const QByteArray format = QImageReader::imageFormat(&buffer);
  return format == "bmp" || format == "gif" || format == "webp" || format == "tiff" || format == "ico";
}

PuzzleExchange::~PuzzleExchange() {
  // A reading still running when the window goes is waited for, and its result dropped.
  if (m_reader) {
    m_reader->wait();
    delete m_reader;
  }
}

void PuzzleExchange::importPictureCommand() {
  const QString path = choosePicturePath ? choosePicturePath(m_shell.settings().lastFolder()) : QString();
  if (!path.isEmpty()) importPicture(path);
}

bool PuzzleExchange::importPicture(const QString& path) {
  if (m_reader) return false;
  QFile file(QString::fromStdString(pathOfFileName(path).string()));
  if (!file.exists()) {
    m_shell.form().showMsg(failed() + QStringLiteral("file niet gevonden"));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureFile) {
    m_shell.form().showMsg(failed() +
                           (file.size() > kMaxPictureFile ? QStringLiteral("afbeelding te groot") : QStringLiteral("leesfout")));
    return false;
  }
  const QByteArray bytes = file.readAll();
  m_shell.settings().rememberFolder(path);
  startReading([bytes] { return readBytes(bytes); },
               QStringLiteral("murvelmate: ") + QFileInfo(shownFileName(path)).fileName(), true);
  return true;
}

bool PuzzleExchange::pastePicture(const QImage& image) {
  if (m_reader) return false;
  startReading([image] { return readImage(image); }, QString(), true);
  return true;
}

void PuzzleExchange::startReading(std::function<vision::PictureReading()> work, const QString& caption,
                                  bool undoable) {
  m_shell.form().showMsg(QStringLiteral("afbeelding lezen…"));
  auto result = std::make_shared<vision::PictureReading>();
  m_reading = result;
  m_reader = QThread::create([result, work = std::move(work)] { *result = work(); });
  QObject::connect(m_reader, &QThread::finished, &m_shell, [this, caption, undoable] {
    if (!m_reader) return;
    m_reader->wait();
    m_reader->deleteLater();
    m_reader = nullptr;
    const auto r = std::move(m_reading);
    takeReading(*r, caption, undoable);
  });
  m_reader->start();
}

void PuzzleExchange::waitForPicture() {
  if (!m_reader) return;
  m_reader->wait();
  // The finished signal comes through the event loop; take the reading in now.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void PuzzleExchange::takeReading(const vision::PictureReading& r, const QString& caption, bool undoable) {
  if (!r.ok()) {
    m_shell.form().showMsg(failed() + QString::fromStdString(lang::message(r.message)));
    return;
  }
  if (!m_shell.maybeSave()) return;
  m_shell.showNewBoard(r.board, r.mode, caption.isEmpty() ? QStringLiteral("murvelmate") : caption, true, undoable);
  // Noted for the library once its givens are settled and solving begins.
  QString name = caption;
  if (name.startsWith(QStringLiteral("murvelmate:"))) name = name.mid(11).trimmed();
  if (name.isEmpty() || name == QStringLiteral("murvelmate"))
    name = QCoreApplication::translate("Library", "afbeelding van %1")
               .arg(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  m_shell.progress().opened(PuzzleSource::picture, name, QString());
  // The cells to check first.
  for (std::uint8_t c : r.uncertain) m_shell.form().game().ringCell(c);
  m_shell.form().showMsg(QString::fromStdString(lang::message(vision::readingSummary(r))));
}

}  // namespace murvel

// Puzzles in and out of the window as text and as pictures: the text format and the board export behind
// the clipboard, the Importeren… and Exporteren… commands and dropped text files.
#include "windows/shell/puzzle_exchange.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStringList>
#include <string>

#include "files/puzzle_input.h"
#include "files/puzzle_text.h"
#include "files/whole_file.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/print/board_export.h"
#include "windows/shell/puzzle_dialogs.h"
#include "windows/shell/shell_window.h"

namespace murvel {

namespace {

// A puzzle's text is a few kilobytes; a bigger file is not read whole.
constexpr qint64 kMaxText = 1 << 20;

// The export dialog's filters, in the order of ExportFormat; made each time, in the language in use.
QStringList exportFilters() {
  // The position of each entry matters: chooseExportPath casts the index of the selected filter to
  // an ExportFormat, so an entry added or moved here needs the same change in the enum.
  return {
      QCoreApplication::translate("Shell", "Tekst (*.txt)"),
      QCoreApplication::translate("Shell", "PNG-afbeelding (*.png)"),
      QCoreApplication::translate("Shell", "PNG-afbeelding, dubbele grootte (*.png)"),
      QCoreApplication::translate("Shell", "PDF, A4 (*.pdf)"),
  };
}

// Supplies the ending for a name typed without one; both PNG sizes share .png, so the name alone
// does not tell them apart.
QString extensionOf(ExportFormat format) {
  switch (format) {
    case ExportFormat::Png:
    case ExportFormat::Png2x:
      return QStringLiteral(".png");
    case ExportFormat::Pdf:
      return QStringLiteral(".pdf");
    default:
      return QStringLiteral(".txt");
  }
}

}  // namespace

// The commands and the default dialogs capture this, so the object must stay alive as long as they
// can be called. The dialog members are set here and may be replaced afterwards; confirmReading is
// left empty, which makes confirm() show its own dialog.
PuzzleExchange::PuzzleExchange(ShellWindow& shell) : m_shell(shell) {
  shell
      .addCommand(MenuPlace::FileExchange, QCoreApplication::translate("Shell", "&Importeren…"),
                  QKeySequence(), [this] { importCommand(); })
      ->setObjectName(QStringLiteral("actionImport"));
  shell
      .addCommand(MenuPlace::FileExchange, QCoreApplication::translate("Shell", "&Afbeelding importeren…"),
                  QKeySequence(), [this] { importPictureCommand(); })
      ->setObjectName(QStringLiteral("actionImportPicture"));
  shell
      .addCommand(MenuPlace::FileExchange, QCoreApplication::translate("Shell", "&Exporteren…"),
                  QKeySequence(), [this] { exportCommand(); })
      ->setObjectName(QStringLiteral("actionExport"));
  shell
      .addCommand(MenuPlace::EditClipboard, QCoreApplication::translate("Shell", "&Kopiëren"),
                  QKeySequence::Copy, [this] { copyCommand(); })
      ->setObjectName(QStringLiteral("actionCopy"));
  shell
      .addCommand(MenuPlace::EditClipboard, QCoreApplication::translate("Shell", "&Plakken"),
                  QKeySequence::Paste, [this] { pasteCommand(); })
      ->setObjectName(QStringLiteral("actionPaste"));

  chooseImportPath = [this](const QString& folder) {
    QFileDialog dialog(&m_shell, QCoreApplication::translate("Shell", "Importeren"));
    // Opening mode accepts a name that does not exist; importFile then answers it on the message
    // line.
    setUpFileDialog(dialog, false,
                    {QCoreApplication::translate("Shell", "Tekst (*.txt)"),
                     QCoreApplication::translate("Shell", "Alle bestanden (*)")},
                    folder);
    return runFileDialog(dialog);
  };
  choosePicturePath = [this](const QString& folder) {
    QFileDialog dialog(&m_shell, QCoreApplication::translate("Shell", "Afbeelding importeren"));
    // The pattern list stays outside the translated text, so a translation cannot alter it. It
    // only narrows what the dialog lists.
    setUpFileDialog(dialog, false,
                    {QCoreApplication::translate("Shell", "Afbeeldingen") +
                         QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff *.ppm *.pgm)"),
                     QCoreApplication::translate("Shell", "Alle bestanden (*)")},
                    folder);
    return runFileDialog(dialog);
  };
  // format is written only when a name was chosen; after a cancel the caller's value stands.
  chooseExportPath = [this](const QString& folder, ExportFormat& format) {
    QFileDialog dialog(&m_shell, QCoreApplication::translate("Shell", "Exporteren"));
    const QStringList filters = exportFilters();
    setUpFileDialog(dialog, true, filters, folder);
    QString path = runFileDialog(dialog);
    if (path.isEmpty()) return path;
    // indexOf gives -1 when the selected filter is not in the list, and the max turns that into 0,
    // Text. The PDF filter at index 3 becomes ExportFormat::Pdf.
    format = ExportFormat(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    // Only a name without any suffix is completed: "puzzel" with a PNG filter becomes
    // "puzzel.png", while "puzzel.txt" keeps its name and still gets PNG bytes. Done before
    // returning, so that exportCommand's replace question concerns the final name.
    if (QFileInfo(path).suffix().isEmpty()) path = dialogFileName(path + extensionOf(format));
    return path;
  };
  askReplace = [this](const QString& path) { return askToReplace(&m_shell, path); };
}

QString PuzzleExchange::puzzleText() const {
  TForm1& form = m_shell.form();
  return QString::fromStdString(writePuzzleText(form.board(), form.state().mode));
}

QImage PuzzleExchange::puzzlePicture(int scale) const {
  TForm1& form = m_shell.form();
  return boardPicture(form.board(), form.state().mode, form.optionsShown(), scale);
}

void PuzzleExchange::copyCommand() {
  // The clipboard takes ownership in setMimeData, so this is not deleted here.
  auto* data = new QMimeData;
  data->setText(puzzleText());
  data->setImageData(puzzlePicture(1));
  QGuiApplication::clipboard()->setMimeData(data);
}

void PuzzleExchange::pasteCommand() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // A picture alone is what screenshot tools leave; our own copy holds the text beside its picture.
  if (data != nullptr && data->hasImage() && !data->hasText()) {
    // If the data does not convert, the cast yields a null image, which pastePicture refuses with
    // a message.
    pastePicture(qvariant_cast<QImage>(data->imageData()));
    return;
  }
  // A clipboard with neither text nor picture goes on as an empty text, so takeBytes gives the
  // answer for it too.
  pasteText(data != nullptr && data->hasText() ? data->text() : QString());
}

bool PuzzleExchange::pasteText(const QString& text) {
  // Counting UTF-16 units first spares converting a huge text. The UTF-8 count is still needed:
  // 600,000 times "é" is 600,000 units but 1,200,000 bytes, over the limit of 1,048,576.
  const QString prefix = QStringLiteral("plakken mislukt: ");
  // The same limit as an imported file: a huge clipboard would freeze the window while it is read.
  if (text.size() > kMaxText || text.toUtf8().size() > kMaxText) {
    m_shell.form().showMsg(prefix + QStringLiteral("te groot voor een puzzel"));
    return false;
  }
  return takeText(text, prefix, QString(), true);
}

void PuzzleExchange::importCommand() {
  const QString path = chooseImportPath ? chooseImportPath(m_shell.settings().lastFolder()) : QString();
  if (!path.isEmpty()) importFile(path);
}

bool PuzzleExchange::importFile(const QString& path) {
  const QString prefix = QStringLiteral("importeren mislukt: ");
  std::string bytes;
  // One byte beyond the limit is asked for, so that a file of exactly 1,048,576 bytes can be told
  // from a longer one.
  switch (readFileStart(pathOfFileName(path), kMaxText + 1, bytes)) {
    case ReadResult::ok:
      break;
    case ReadResult::notFound:
      m_shell.form().showMsg(prefix + QStringLiteral("file niet gevonden"));
      return false;
    default:
      m_shell.form().showMsg(prefix + QStringLiteral("leesfout"));
      return false;
  }
  // Must come before the size test, since a picture may be larger than any text allowed here.
  // importPicture reads the file again under its own limit.
  if (isPictureStart(bytes)) return importPicture(path);
  if (bytes.size() > std::size_t(kMaxText)) {
    m_shell.form().showMsg(prefix + QStringLiteral("te groot voor een puzzel"));
    return false;
  }
  // Remembered once the file could be read, even if its content then proves to be no puzzle.
  m_shell.settings().rememberFolder(path);
  return takeBytes(bytes, prefix, QStringLiteral("murvelmate: ") + QFileInfo(shownFileName(path)).fileName(),
                   false);
}

bool PuzzleExchange::takeText(const QString& text, const QString& prefix, const QString& caption,
                              bool undoable) {
  // Kept in a local because takeBytes gets only a view of these bytes, which must live until it
  // returns.
  const QByteArray utf8 = text.toUtf8();
  return takeBytes(std::string_view(utf8.constData(), std::size_t(utf8.size())), prefix, caption, undoable);
}

bool PuzzleExchange::takeBytes(std::string_view bytes, const QString& prefix, const QString& caption,
                               bool undoable) {
  // Filled beside the live puzzle, which stays untouched until the content is accepted and
  // maybeSave agrees.
  Board board;
  std::uint8_t mode = 0;
  // A text, a code, or a puzzle file under any name: told by what it holds.
  const ContentResult r = readPuzzleContent(bytes, board, mode);
  if (!r.ok) {
    m_shell.form().showMsg(prefix + QString::fromStdString(r.message));
    return false;
  }
  // Asked only once the text is known to be a puzzle: a failed paste has nothing to save for.
  if (!m_shell.maybeSave()) return false;
  m_shell.showNewBoard(board, Mode(mode), caption.isEmpty() ? QStringLiteral("murvelmate") : caption, true,
                       undoable);
  return true;
}

void PuzzleExchange::exportCommand() {
  ExportFormat format = ExportFormat::Text;
  const QString path =
      chooseExportPath ? chooseExportPath(m_shell.settings().lastFolder(), format) : QString();
  if (path.isEmpty()) return;
  // Without an askReplace function an existing file is never replaced: the export ends here,
  // without a message.
  if (fileNameExists(path) && !(askReplace && askReplace(path))) return;
  exportTo(path, format);
}

bool PuzzleExchange::exportTo(const QString& path, ExportFormat format) {
  // The whole export is built in memory first, so a failure while producing it leaves the target
  // file alone.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  switch (format) {
    case ExportFormat::Text:
      // write returns -1 on failure.
      ok = buffer.write(puzzleText().toUtf8()) >= 0;
      break;
    case ExportFormat::Png:
    case ExportFormat::Png2x:
      // Both sizes start from the same scale 1 picture; only the last argument differs.
      ok = writePng(puzzlePicture(1), buffer, format == ExportFormat::Png2x ? 2 : 1);
      break;
    case ExportFormat::Pdf:
      ok = writeBoardPdf(m_shell.form().board(), m_shell.form().optionsShown(), buffer);
      break;
  }
  // Written as a save is: the old file stays whole until the new one is complete.
  ok = ok && replaceNamedFile(path, bytes);
  // Failing to produce the bytes and failing to write them share this message, and the folder is
  // not remembered.
  if (!ok) {
    m_shell.form().showMsg(QStringLiteral("exporteren mislukt: schrijffout"));
    return false;
  }
  m_shell.settings().rememberFolder(path);
  m_shell.form().showMsg(QStringLiteral("geëxporteerd naar ") +
                         QDir::toNativeSeparators(shownFileName(path)));
  return true;
}

}  // namespace murvel

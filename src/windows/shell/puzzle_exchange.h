// Puzzles in and out of the window as text and as pictures: clipboard, import, export, dropped text files.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "vision/picture_reader.h"

class QProcess;
class QProgressDialog;

namespace murvel {

class ShellWindow;

enum class ExportFormat { Text, Png, Png2x, Pdf };

// True when the first bytes of a file are those of a picture Qt or the picture reader can decode.
bool isPictureStart(const std::string& bytes);

// Adds Kopiëren and Plakken to Bewerken and Importeren… and Exporteren… to Bestand of the shell it is
// made for, and carries them out on the shell's puzzle.
class PuzzleExchange {
 public:
  explicit PuzzleExchange(ShellWindow& shell);
  ~PuzzleExchange();
  PuzzleExchange(const PuzzleExchange&) = delete;
  PuzzleExchange& operator=(const PuzzleExchange&) = delete;

  // The menu commands.
  void copyCommand();
  void pasteCommand();
  void importCommand();
  void importPictureCommand();
  void exportCommand();

  // What the commands do once the text or the path is known, for drops and tests. Each is all or
  // nothing: a text that cannot be used changes nothing but the message line.
  bool pasteText(const QString& text);
  // A file that holds a picture (told by its content) is read as one.
  bool importFile(const QString& path);

  // Pictures (a screenshot, a scan, a photo) are read by the reader program, a child process with its
  // own time and memory limits, while the window goes on; a long reading shows a cancel button. When the
  // reading is done the board replaces the puzzle as one undo step, in digits mode (search mode with
  // pencilled digits), with the uncertain cells ringed. False when no reading was started (one is
  // running, or the file cannot be read: only a regular file is read); the message line says why.
  bool importPicture(const QString& path);
  bool pastePicture(const QImage& image);
  // Waits until a running reading has been taken in (tests).
  void waitForPicture();
  bool readingPicture() const { return m_reader != nullptr; }
  // Ends a running reading; the puzzle stays as it was.
  void cancelPicture();
  // The reader's process id while one runs, else 0 (tests).
  qint64 readerProcessId() const;
  bool exportTo(const QString& path, ExportFormat format);

  // The puzzle as the text format writes it, and as the picture a PNG gets (scale 1 or 2).
  QString puzzleText() const;
  QImage puzzlePicture(int scale) const;

  // Replaced by tests: the import dialog, and the export dialog with its choice of format (an empty path
  // means cancelled); both hand back the name with its real bytes.
  std::function<QString(const QString& folder)> chooseImportPath;
  std::function<QString(const QString& folder)> choosePicturePath;
  std::function<QString(const QString& folder, ExportFormat& format)> chooseExportPath;
  // Asked with a picture's reading and the picture made small, before the reading counts: true to take
  // the reading in as it is then (corrected). The default shows the check dialog; tests replace it.
  std::function<bool(vision::PictureReading& reading, const QImage& picture)> confirmReading;
  // Asked before an export replaces a file that is there: true to replace it.
  std::function<bool(const QString& path)> askReplace;

 private:
  // A text read into the shell's puzzle after the unsaved-changes question; failure starts with prefix.
  bool takeText(const QString& text, const QString& prefix, const QString& caption, bool undoable);
  bool takeBytes(std::string_view bytes, const QString& prefix, const QString& caption, bool undoable);

  bool startReading(const QByteArray& bytes, const QString& caption);
  void stopReader(bool timedOut);
  void readerEnded(bool timedOut);
  bool confirm(vision::PictureReading& r);
  bool takeReading(const vision::PictureReading& r, const QString& caption);

  ShellWindow& m_shell;
  QProcess* m_reader = nullptr;
  QMetaObject::Connection m_finished;
  QProgressDialog* m_progress = nullptr;
  QString m_caption;
  bool m_cancelled = false;
};

}  // namespace murvel

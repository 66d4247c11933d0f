// Puzzles in and out of the window as text and as pictures: clipboard, import, export, dropped text files.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace murvel {

class ShellWindow;

enum class ExportFormat { Text, Png, Png2x, Pdf };

// Adds Kopiëren and Plakken to Bewerken and Importeren… and Exporteren… to Bestand of the shell it is
// made for, and carries them out on the shell's puzzle.
class PuzzleExchange {
 public:
  explicit PuzzleExchange(ShellWindow& shell);

  // The menu commands.
  void copyCommand();
  void pasteCommand();
  void importCommand();
  void exportCommand();

  // What the commands do once the text or the path is known, for drops and tests. Each is all or
  // nothing: a text that cannot be used changes nothing but the message line.
  bool pasteText(const QString& text);
  bool importFile(const QString& path);
  bool exportTo(const QString& path, ExportFormat format);

  // The puzzle as the text format writes it, and as the picture a PNG gets (scale 1 or 2).
  QString puzzleText() const;
  QImage puzzlePicture(int scale) const;

  // Replaced by tests: the import dialog, and the export dialog with its choice of format (an empty path
  // means cancelled); both hand back the name with its real bytes.
  std::function<QString(const QString& folder)> chooseImportPath;
  std::function<QString(const QString& folder, ExportFormat& format)> chooseExportPath;
  // Asked before an export replaces a file that is there: true to replace it.
  std::function<bool(const QString& path)> askReplace;

 private:
  // A text read into the shell's puzzle after the unsaved-changes question; failure starts with prefix.
  bool takeText(const QString& text, const QString& prefix, const QString& caption, bool undoable);

  ShellWindow& m_shell;
};

}  // namespace murvel

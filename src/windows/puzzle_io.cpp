// The window's side of puzzle files: the open and save buttons, the command-line open and what follows an
// open.
#include <QFile>
#include <QFileDialog>
#include <filesystem>

#include "files/puzzle_file.h"
#include "windows/main_window.h"

namespace murvel {

namespace {

std::filesystem::path toPath(const QString& fileName) {
  return std::filesystem::path(QFile::encodeName(fileName).toStdString());
}

}  // namespace

std::uint8_t TForm1::openPuzzleFile(const QString& fileName) {
  const std::filesystem::path path = toPath(fileName);
  // Read beside the live board, which changes only when the whole file fits.
  Board opened = model();
  std::uint8_t mode = state().mode;
  const std::uint8_t result = openPuzzleFileAsCurrent(path, opened, mode);
  if (result == opLoaded) {
    setWindowTitle(QString::fromStdString(puzzleCaption(path, true)));
    m_game.loadPuzzle(opened, Mode(mode));
    m_fileName = fileName;
  } else {
    showMsg(openMessage(result));
  }
  return result;
}

void TForm1::reportOpen(std::uint8_t result) {
  if (result == opLoaded) {
    // A smaller board may leave the selection beyond its last cell.
    if (state().selCell > cellCount()) deselect();
    placeBoard();
    showSize();
    // unpackPuzzle has already rebuilt the group tables from the stored numbers.
    if (fileChanged && !m_fileName.isEmpty()) fileChanged(m_fileName);
    return;
  }
  if (result <= opWrongTag) showMsg(openMessage(result));
}

std::uint8_t TForm1::openPuzzleFromPath(const QString& path) {
  const std::filesystem::path p = toPath(path);
  Board opened = model();
  std::uint8_t mode = state().mode;
  const std::uint8_t result = openPuzzlePath(p, opened, mode);
  if (result == opLoaded) {
    setWindowTitle(QString::fromStdString(puzzleCaption(p)));
    m_game.loadPuzzle(opened, Mode(mode));
    m_fileName = path;
  }
  reportOpen(result);
  return result;
}

std::uint8_t TForm1::savePuzzleToPath(const QString& path) {
  const std::uint8_t result = savePuzzleTo(toPath(path), model(), state().mode);
  showMsg(saveMessage(result));
  if (result == svSaved) {
    m_fileName = path;
    if (fileChanged) fileChanged(path);
  }
  return result;
}

void TForm1::takeBoard(const Board& board, Mode mode, const QString& caption, bool undoable) {
  Board taken = board;
  if (mode != mdLines) listGroups(taken);
  m_fileName.clear();
  setWindowTitle(caption);
  if (undoable) {
    m_game.replacePuzzle(taken, mode);
  } else {
    m_game.loadPuzzle(taken, mode);
  }
  reportOpen(opLoaded);
}

void TForm1::openBtnClick() {
  clearActiveControl();
  if (beforeReplace && !beforeReplace()) return;
  m_game.dropLevels();
  const QString path =
      QFileDialog::getOpenFileName(this, QString(), dialogFolder ? dialogFolder() : QString(),
                                   QStringLiteral("murvel files (murv_* murx_* *.murv)"));
  if (path.isEmpty()) {
    reportOpen(opLoaded);
    return;
  }
  openPuzzleFromPath(path);
}

void TForm1::storeBtnClick() {
  clearActiveControl();
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QStringLiteral("murvel puzzel (*.murv)"));
  dialog.setDefaultSuffix(QStringLiteral("murv"));
  if (dialogFolder) dialog.setDirectory(dialogFolder());
  if (!m_fileName.isEmpty()) dialog.selectFile(m_fileName);
  // The dialog asks before it replaces another file: silently overwriting a different puzzle loses it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    showMsg(saveMessage(svCancelled));
    return;
  }
  savePuzzleToPath(dialog.selectedFiles().front());
}

}  // namespace murvel

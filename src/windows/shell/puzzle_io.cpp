// The window's side of puzzle files: the open and save buttons, the command-line open and what follows an
// open.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <filesystem>

#include "files/puzzle_file.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/puzzle_dialogs.h"

namespace murvel {

namespace {

std::filesystem::path toPath(const QString& fileName) {
  return pathOfFileName(fileName);
}

// The names the program opens: the tests are exact, case included (UPPER.MURV is of no kind).
const QStringList kOpenPatterns = {QStringLiteral("murv_*"), QStringLiteral("murx_*"),
                                   QStringLiteral("*.murv")};

}  // namespace

void setUpFileDialog(QFileDialog& dialog, bool forSaving, const QStringList& filters, const QString& folder) {
  // Qt's own dialog, with its existence check and its replace question off: the program answers both, in
  // Dutch, as every other failure of opening or saving is answered.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  if (!folder.isEmpty()) dialog.setDirectory(folder);
}

QString runFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialogFileName(dialog.selectedFiles().front());
}

void setUpOpenDialog(QFileDialog& dialog, const QString& folder) {
  setUpFileDialog(
      dialog, false,
      {QCoreApplication::translate("Shell", "murvel files (%1)").arg(kOpenPatterns.join(QLatin1Char(' ')))},
      folder);
  // Only folders and plain files that match exactly; pipes and devices are never puzzles.
  dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
}

QString choosePuzzleToOpen(QWidget* parent, const QString& title, const QString& folder) {
  QFileDialog dialog(parent, title);
  setUpOpenDialog(dialog, folder);
  return runFileDialog(dialog);
}

bool askToReplace(QWidget* parent, const QString& path) {
  const QString name = QFileInfo(shownFileName(path)).fileName();
  QMessageBox box(QMessageBox::Question, QStringLiteral("murvelmate"),
                  QCoreApplication::translate("Shell", "%1 bestaat al. Vervangen?").arg(name),
                  QMessageBox::NoButton, parent);
  QPushButton* replace =
      box.addButton(QCoreApplication::translate("Shell", "Vervangen"), QMessageBox::AcceptRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("Shell", "Annuleren"), QMessageBox::RejectRole);
  box.setDefaultButton(cancel);
  box.setEscapeButton(cancel);
  box.exec();
  return box.clickedButton() == replace;
}

std::uint8_t TForm1::openPuzzleFile(const QString& fileName) {
  const std::filesystem::path path = toPath(fileName);
  // Read beside the live board, which changes only when the whole file fits.
  Board opened = model();
  std::uint8_t mode = state().mode;
  const std::uint8_t result = openPuzzleFileAsCurrent(path, opened, mode);
  if (result == opLoaded) {
    setWindowTitle(QString::fromStdString(puzzleCaption(path, true)));
    m_game.loadPuzzle(opened, openingMode(opened, Mode(mode)));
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
    if (fileOpened && !m_fileName.isEmpty()) fileOpened(m_fileName);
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
    m_game.loadPuzzle(opened, openingMode(opened, Mode(mode)));
    m_fileName = path;
  }
  reportOpen(result);
  return result;
}

std::uint8_t TForm1::savePuzzleToPath(const QString& path) {
  if (mayWrite && !mayWrite(path)) {
    showMsg(saveMessage(svCancelled));
    return svCancelled;
  }
  const std::uint8_t result = savePuzzleTo(toPath(path), model(), state().mode);
  showMsg(saveMessage(result));
  if (result == svSaved) {
    m_fileName = path;
    if (fileChanged) fileChanged(path);
  }
  return result;
}

void TForm1::setFile(const QString& fileName, const QString& caption) {
  m_fileName = fileName;
  setWindowTitle(caption);
}

void TForm1::takeBoard(const Board& board, Mode mode, const QString& caption, bool undoable) {
  Board taken = board;
  if (mode != mdLines) listGroups(taken);
  m_fileName.clear();
  setWindowTitle(caption);
  mode = openingMode(taken, mode);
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
  const QString path = choosePuzzleToOpen(this, QString(), dialogFolder ? dialogFolder() : QString());
  if (path.isEmpty()) {
    reportOpen(opLoaded);
    return;
  }
  openPuzzleFromPath(path);
}

void TForm1::storeBtnClick() {
  clearActiveControl();
  const QString suggestion = saveSuggestion ? saveSuggestion() : m_fileName;
  QString path;
  if (chooseSavePath) {
    path = chooseSavePath(suggestion);
  } else {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QCoreApplication::translate("Shell", "murvel puzzel (*.murv)"));
    dialog.setDefaultSuffix(QStringLiteral("murv"));
    if (dialogFolder) dialog.setDirectory(dialogFolder());
    if (!suggestion.isEmpty()) dialog.selectFile(suggestion);
    path = runFileDialog(dialog);
  }
  if (path.isEmpty()) {
    showMsg(saveMessage(svCancelled));
    return;
  }
  if (!m_fileName.isEmpty() && path == m_fileName) {
    savePuzzleToPath(path);
    return;
  }
  // Saving leaves the caption as it is, so the file it names (or none) stays the one the next save
  // writes: this is a copy under another name.
  if (mayWrite && !mayWrite(path)) {
    showMsg(saveMessage(svCancelled));
    return;
  }
  showMsg(saveMessage(savePuzzleTo(toPath(path), model(), state().mode)));
}

}  // namespace murvel

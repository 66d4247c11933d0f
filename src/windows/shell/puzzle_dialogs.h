// The file dialogs of the window: opening puzzles, importing and exporting, with every check left to the
// program so that its answers are its own, in Dutch.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace murvel {

// Qt's own dialog without Qt's checks: a missing name to open comes back (the program says it is not
// found), and an existing name to save to comes back without Qt's question (the program asks). filters: the
// name filters in order; folder: where it starts, unless empty.
void setUpFileDialog(QFileDialog& dialog, bool forSaving, const QStringList& filters, const QString& folder);
// Shows the dialog modally: the chosen name with its real bytes (see dialogFileName), or empty when it
// was cancelled.
QString runFileDialog(QFileDialog& dialog);

// Lists folders and the files the program opens (murv_*, murx_*, *.murv, case included) and lets a typed
// name through unchecked, so that the program's own message answers a missing file.
void setUpOpenDialog(QFileDialog& dialog, const QString& folder);
// Shows such a dialog modally: the chosen name, or empty when it was cancelled.
QString choosePuzzleToOpen(QWidget* parent, const QString& title, const QString& folder);

// "NAME bestaat al. Vervangen?": true when the user chose to replace the file.
bool askToReplace(QWidget* parent, const QString& path);

}  // namespace murvel

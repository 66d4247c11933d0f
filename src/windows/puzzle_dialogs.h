// The open dialog for puzzle files, shared by the open button and the window's Openen command.
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace murvel {

// Lists folders and the files the program opens (murv_*, murx_*, *.murv, case included) and lets a typed
// name through unchecked, so that the program's own message answers a missing file.
void setUpOpenDialog(QFileDialog& dialog, const QString& folder);
// Shows such a dialog modally: the chosen name, or empty when it was cancelled.
QString choosePuzzleToOpen(QWidget* parent, const QString& title, const QString& folder);

}  // namespace murvel

// The top-level window around the board form: menu bar, current file, unsaved work, recent files and drops.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "windows/shell_settings.h"

class QAction;
class QKeySequence;
class QMenu;

namespace murvel {

class PuzzleExchange;
class TForm1;

enum class MenuId { File, Edit, Puzzle, Help };

// Where commands of other features join the menus. Each place has a separator of its own after it, so
// the groups stay apart; separators around an empty place are hidden by the menu.
enum class MenuPlace {
  FileNew,        // Bestand, above Openen… (Nieuwe puzzel…)
  FileExchange,   // Bestand, after Opslaan als… (Importeren…, Exporteren…)
  EditClipboard,  // Bewerken, after Opnieuw (Kopiëren, Plakken)
  Puzzle,         // Puzzel, in the order added (Controleren, Oplossing tonen, …)
  Help,           // Help, above Over murvelmate
};

// Whole device pixels per pixel: 125 % and 150 % desktops get factor 1, where the board keeps its exact
// pixels, and 200 % gets 2, where every pixel is a clean 2 x 2 block. Call before the application exists.
void useWholeScaleFactors();

// The answer to "Wijzigingen opslaan?".
enum class SaveAnswer { Save, Discard, Cancel };

class ShellWindow : public QMainWindow {
  Q_OBJECT
 public:
  // settings: where the remembered folder and recent files live; null means the user's own settings.
  explicit ShellWindow(std::unique_ptr<ShellSettings> settings = nullptr, QWidget* parent = nullptr);
  ~ShellWindow() override;

  TForm1& form() { return *m_form; }
  ShellSettings& settings() { return *m_settings; }
  // Clipboard, import and export of the puzzle as text and pictures.
  PuzzleExchange& exchange() { return *m_exchange; }

  // Start-up: the command-line arguments after the program name, as the form takes them.
  void start(const QStringList& arguments);

  QMenu* menu(MenuId id) const;
  // Adds a command at a place in the menus; the Puzzel menu shows once it holds a command.
  QAction* addCommand(MenuPlace place, const QString& text, const QKeySequence& shortcut,
                      std::function<void()> run);

  // Before anything replaces the puzzle: asks "Wijzigingen opslaan?" when there are unsaved changes and
  // saves when asked to. False when the user cancelled (or the save did not happen): leave the puzzle be.
  bool maybeSave();
  // Shows a new board as if its file had been opened: mode, size, caption; backup levels dropped; no
  // file to save to yet. Call maybeSave() first. modified: whether it counts as unsaved work at once.
  // undoable: the new board is one undo step instead of a fresh history (a paste).
  void showNewBoard(const Board& board, Mode mode, const QString& caption, bool modified = false,
                    bool undoable = false);

  // The name the print composer's PDF output suggests: the puzzle file's with ".pdf", else one in the last
  // folder used.
  QString pdfSuggestion() const;

  // Commands of the menus.
  void openCommand();
  bool saveCommand();
  bool saveAsCommand();
  void printCommand();
  void aboutCommand();
  // Opens a puzzle file as the open dialog does (same checks and messages); for drops and recent files.
  // A failed open changes nothing but the message line.
  bool openFile(const QString& path);

  // The file the puzzle belongs to; empty for a new puzzle.
  QString currentFile() const;
  // True while the puzzle differs from what was last opened or saved.
  bool isModified() const;
  // Compares the puzzle with what was last opened or saved, and updates the caption.
  void refreshModified();
  QStringList recentFiles() const;

  // Replaced by tests: the question, and the open and save dialogs (an empty path means cancelled).
  std::function<SaveAnswer()> askSaveChanges;
  std::function<QString(const QString& folder)> chooseOpenPath;
  std::function<QString(const QString& suggestion)> chooseSavePath;
  std::function<QString(const QString& suggestion)> choosePdfPath;
  std::function<void()> showAbout;
  // After a language was chosen under Help (tests replace the note it shows).
  std::function<void(const QString& code)> languageChosen;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createMenus();
  void connectForm();
  void fileChanged(const QString& path);
  void markUnmodified();
  void updateCaption();
  void fillRecentMenu();
  void languageMenu(QMenu* help);
  void scheduleRefresh();
  void updateUndoActions();
  QString saveSuggestion() const;

  std::unique_ptr<ShellSettings> m_settings;
  std::unique_ptr<PuzzleExchange> m_exchange;
  TForm1* m_form = nullptr;
  QMenu* m_menus[4] = {};
  QAction* m_places[5] = {};  // the separator that ends each place
  QAction* m_undoAction = nullptr;
  QAction* m_redoAction = nullptr;
  QMenu* m_recentMenu = nullptr;
  PuzzleRecord m_savedRecord{};
  bool m_modified = false;
  bool m_refreshPending = false;
};

}  // namespace murvel

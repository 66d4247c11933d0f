// The top-level window around the board form: menu bar, current file, unsaved work, recent files and drops.
#pragma once

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "files/puzzle_file.h"
#include "model/board.h"
#include "windows/board/looks.h"
#include "windows/shell/shell_settings.h"

class QAction;
class QActionGroup;
class QKeySequence;
class QLabel;
class QMenu;
class QScrollArea;

namespace murvel {

class LiveVerdictLabel;
class LibraryWindow;
class PlaySession;
class ProgressKeeper;
struct LibraryEntry;
class RecoveryKeeper;
class PuzzleExchange;
class TForm1;

enum class MenuId { File, Edit, Puzzle, Help, View };

// Where commands of other features join the menus. Each place has a separator of its own after it, so
// the groups stay apart; separators around an empty place are hidden by the menu.
enum class MenuPlace {
  FileNew,        // Bestand, above Openen… (Nieuwe puzzel…)
  FileExchange,   // Bestand, after Opslaan als… (Importeren…, Exporteren…)
  EditClipboard,  // Bewerken, after Opnieuw (Kopiëren, Plakken)
  Puzzle,         // Puzzel, in the order added (Controleren, Oplossing tonen, …)
  Help,           // Help, above Over murvelmate
  View,           // Beeld, after the aids of play
};

// Whole device pixels per pixel: 125 % and 150 % desktops get factor 1, where the board keeps its exact
// pixels, and 200 % gets 2, where every pixel is a clean 2 x 2 block. Call before the application exists.
void useWholeScaleFactors();

// The answer to "Wijzigingen opslaan?".
enum class SaveAnswer { Save, Discard, Cancel };
// The answer to the question whether to recover unsaved work: Later keeps it for the next start.
enum class RecoverAnswer { Restore, Discard, Later };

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

  // The status bar under the form: one line on the left (the guide, explanations), the timer on the right.
  // A text shown here stays until the next one, or until the game's mode changes while the guide is on.
  void showStatus(const QString& text);
  QString statusText() const;
  QLabel* clockLabel() const { return m_clockLabel; }
  // The solving clock and the records.
  PlaySession& session() { return *m_session; }
  // The verdict beside the guide while a puzzle is entered.
  LiveVerdictLabel& verdict() { return *m_verdict; }
  // Unfinished puzzles kept and offered back, and the puzzles noted for the library.
  ProgressKeeper& progress() { return *m_keeper; }
  // The name Opslaan als offers; a puzzle without a file can be given one (the puzzle of the day's).
  QString saveSuggestion() const;
  void setSaveName(const QString& name);
  // The guide's line for a mode.
  static QString guideText(Mode mode);

  // Before anything replaces the puzzle: asks "Wijzigingen opslaan?" when there are unsaved changes and
  // saves when asked to. False when the user cancelled (or the save did not happen): leave the puzzle be.
  bool maybeSave();
  // Shows a new board as if its file had been opened: mode, size, caption; backup levels dropped; no
  // file to save to yet. Call maybeSave() first. modified: whether it counts as unsaved work at once.
  // undoable: the new board is one undo step instead of a fresh history (a paste).
  void showNewBoard(const Board& board, Mode mode, const QString& caption, bool modified = false,
                    bool undoable = false);
  // Shows the puzzle of that day, ready to solve, as the day's: its caption, the name Opslaan als
  // offers, a solve that counts for the day, and the library's note of it. Call maybeSave() first.
  void showDaily(const Board& board, const QDate& day);

  // The name the print composer's PDF output suggests: the puzzle file's with ".pdf", else one in the last
  // folder used.
  QString pdfSuggestion() const;

  // Commands of the menus.
  void openCommand();
  bool saveCommand();
  bool saveAsCommand();
  void printCommand();
  void aboutCommand();
  void statisticsCommand();
  // Bestand > Puzzels…: the library, shown beside the window; the open one, or null.
  void libraryCommand();
  LibraryWindow* libraryWindow() const;
  // Opens a puzzle of the library as every open does, unsaved work asked about first; false when it was
  // not opened.
  bool openLibraryEntry(const LibraryEntry& entry);
  // Opens a puzzle file as the open dialog does (same checks and messages); for drops and recent files.
  // A failed open changes nothing but the message line.
  bool openFile(const QString& path);

  // Theme, zoom and colour-blind-safe marks: applied at once and remembered. A zoom larger than the
  // screen is applied too: the form scrolls.
  void setLooks(const Looks& looks);
  const Looks& looks() const { return m_looks; }
  // The zoom in use, in percent (for "Passend", the one that fits now).
  int shownZoom() const { return m_shownZoom; }
  // The screen area the window has to fit in; tests replace it.
  std::function<QRect()> screenArea;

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
  // "Er is niet-opgeslagen werk aan <puzzel> van <tijd>. Herstellen?"; and a message about a recovery
  // file refused.
  std::function<RecoverAnswer(const QString& puzzle, const QString& time)> askRecover;
  std::function<void(const QString& text)> tellRecovery;

  RecoveryKeeper& recovery() { return *m_recovery; }
  // After start-up, once the window shows: offers the work a crashed window left; true when it was taken
  // back. Recovery files that cannot be used are set aside with a message.
  bool offerRecovery();
  // "NAAM is intussen door een ander programma gewijzigd. Toch opslaan?": true to save anyway.
  std::function<bool(const QString& path)> askOverwriteChanged;
  // "NAAM bestaat al. Vervangen?": true to write over another file.
  std::function<bool(const QString& path)> askReplace;
  // "Dit wist alle cijfers van de puzzel. Doorgaan?" with "niet meer vragen": true to go on; dontAsk is
  // set when the box was ticked.
  std::function<bool(std::uint8_t command, bool& dontAsk)> askRemoveDigits;
  // After a language was chosen under Help: puts the program into it at once (tests may replace it).
  std::function<void(const QString& code)> languageChosen;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void createMenus();
  void createViewMenu();
  void createStatusBar();
  void applyView();
  void updateGuide();
  // Beeld: Thema, Zoom and Kleurenblind-veilig.
  void addLooksMenu(QMenu* view);
  void applyLooks();
  void syncLooksMenu();
  // Sizes the window to the form, the menu bar and the status bar, within the screen; the form scrolls when
  // it must.
  void fitToScreen();
  // The zoom chosen, applied to the form; "Passend" fits it into the room there is.
  void applyZoom();
  qreal fitFactor() const;
  int barsHeight() const;
  // The message line in the status bar while it is scrolled out of view.
  void updateMessageEcho();
  void connectForm();
  void fileChanged(const QString& path);
  void markUnmodified();
  // The caption no longer names the file: from here on the puzzle belongs to none (undo goes back).
  void leaveFile();
  void updateCaption();
  void fillRecentMenu();
  void languageMenu(QMenu* help);
  void scheduleRefresh();
  void updateUndoActions();
  bool saveTo(const QString& path);
  // Before a save: false when the file changed on disk since it was opened or saved here and the user
  // keeps it.
  bool mayWrite(const QString& path);
  // The file identity at the current puzzle state, following undo and redo.
  void followIdentity();
  void showIdentity();

  // What a file looked like when it was last opened or saved here; another program's write changes it.
  struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t seconds = 0, nanoseconds = 0;
    bool operator==(const FileStamp&) const = default;
  };
  static FileStamp stampOf(const QString& path);
  // The file a puzzle state belongs to: its name, caption, and what was last read or written there.
  // Undo and redo bring back the identity of the state they return to.
  struct FileIdentity {
    QString file;
    QString caption;
    QString saveName;  // offered when there is no file
    PuzzleRecord saved{};
    FileStamp stamp;
  };

  std::unique_ptr<ShellSettings> m_settings;
  std::unique_ptr<PuzzleExchange> m_exchange;
  TForm1* m_form = nullptr;
  QMenu* m_menus[5] = {};
  QAction* m_places[6] = {};  // the separator that ends each place
  QLabel* m_statusLabel = nullptr;
  QLabel* m_clockLabel = nullptr;
  QLabel* m_echoLabel = nullptr;
  PlaySession* m_session = nullptr;
  LiveVerdictLabel* m_verdict = nullptr;
  std::unique_ptr<ProgressKeeper> m_keeper;
  QPointer<QWidget> m_library;  // cleared when the library closes
  RecoveryKeeper* m_recovery = nullptr;
  int m_guideMode = -1;    // the mode the guide last spoke of
  bool m_blocked = false;  // a modal dialog is open over the window
  // The solving clock waits while the window is minimised or behind a modal dialog.
  bool playPaused() const { return m_blocked || isMinimized(); }
  QAction* m_undoAction = nullptr;
  QAction* m_redoAction = nullptr;
  QMenu* m_recentMenu = nullptr;
  QScrollArea* m_scroll = nullptr;
  Looks m_looks;
  int m_shownZoom = 100;
  QActionGroup* m_themeGroup = nullptr;
  QActionGroup* m_zoomGroup = nullptr;
  QAction* m_safeAction = nullptr;
  std::shared_ptr<FileIdentity> m_identity = std::make_shared<FileIdentity>();
  // By the game's revision; states of one file share one identity, so a save renames them all.
  std::map<std::uint64_t, std::shared_ptr<FileIdentity>> m_identities;
  bool m_modified = false;
  bool m_refreshPending = false;
  // The file opened at start-up is remembered once the window has shown its first picture: writing the
  // settings safely waits for the disk, which the first picture need not.
  bool m_starting = false;
  QString m_startFile;
  void rememberFile(const QString& path);
};

}  // namespace murvel

// The main window: board view and input, mode control, size buttons, backup levels and hints.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/board.h"
#include "model/game.h"
#include "model/hint_driver.h"
#include "model/patterns.h"
#include "windows/board/board_renderer.h"
#include "windows/board/looks.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace murvel {

class Canvas;
class ImageControl;
class PaintBox;
class SpeedButton;

// The state of play the window shows beside the board; the game holds it.
using WindowState = PlayState;

// Left, top, width and height of the board's paint box for a board of h x v cells.
QRect boardPlacement(int hCount, int vCount);

// The help page: the configured address, else the help file shipped with the program.
QUrl helpPageUrl();
QUrl homePageUrl();

class TSPForm;
class Tprintform;

// The main window holds no rule of play: it turns mouse and keys into calls of its game and paints what
// the game tells it to.
class TForm1 : public QWidget, public GameView {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up: arguments are the command-line arguments after the program name.
  void FormCreate(const QStringList& arguments = {});

  // Mode control.
  void setMode(Mode m);
  void modeCommand(std::uint8_t code);
  void showMsg(const QString& text);
  void showMsg(const std::string& text) override;
  void enableSizeButtons(bool on) override;
  void showPressed(Mode m) override;
  void setCaption(const std::string& text) override;

  // Handlers of the window's controls.
  void gridBtnClick();
  void digitBtnClick();
  void playBtnClick();
  void clearBtnClick();
  void optresetBtnClick();
  void CheckBox1Click();
  void warningboxClick();
  void helpBtnClick();
  void Image1Click();
  void lampBtnClick();
  void printerBtnClick();
  void patviewImageClick();
  void openBtnClick();
  void storeBtnClick();

  // Board view: what the game asks to be drawn.
  void paintCell(std::uint8_t c, bool highlight) override;
  void paintBoard() override;
  void repaintBoard() override;
  void drawHintMarks(const HintList& list) override;
  void drawLines(std::uint8_t c) override;
  void drawRing(std::uint8_t c) override;
  void drawSelFrame(std::uint8_t c, bool on) override;
  void drawHoverFrame(std::uint8_t c, std::uint8_t d) override;
  void puzzleSolved(const PlayTally& tally) override {
    if (solved) solved(tally);
  }
  void digitRefused(const std::string& reason) override {
    if (refused) refused(QString::fromStdString(reason));
  }
  void showExplanation(const std::string& text) override;
  void placeBoard() override;
  void PaintBox1Paint();
  // The selection and the rings, through the game.
  void selectCell(std::uint8_t c);
  void deselect();
  void ringCell(std::uint8_t c);
  void ringGroup(std::uint8_t g);
  void clearMarks();

  // Rules with their messages and rings.
  bool formGroups();
  bool reportErrors();

  // Board input.
  std::uint8_t cellAt(int x, int y) const;
  void optionAt(int x, int y, std::uint8_t& cell, std::uint8_t& digit) const;
  void editLine(int x, int y);
  void setLine(std::uint8_t c, std::uint8_t bit);
  void PaintBox1MouseDown(Qt::MouseButton button, int x, int y);
  void PaintBox1MouseMove(int x, int y);
  void PaintBox1MouseUp();
  // True when the key was consumed.
  bool FormKeyDown(int key);
  void FormKeyPress(const QString& text);
  void enterGiven(std::uint8_t c, std::uint8_t d);
  void enterDigit(std::uint8_t c, std::uint8_t d);
  void deleteDigit();

  // Board size.
  void hplusBtnMouseDown(std::uint8_t tag);
  void hplusBtnMouseUp();
  void Timer1Timer();
  void showSize() override;

  // Backup levels.
  void btStoreBtnClick();
  void btReloadBtnClick();

  // Puzzle files: the command-line open and the steps after any open.
  std::uint8_t openPuzzleFile(const QString& fileName);
  void reportOpen(std::uint8_t result);
  std::uint8_t openPuzzleFromPath(const QString& path);
  std::uint8_t savePuzzleToPath(const QString& path);
  // A board from elsewhere shown as an open shows it: mode, size, group tables; no file to save to.
  // undoable: one undo step (a paste) rather than a fresh history (an import).
  void takeBoard(const Board& board, Mode mode, const QString& caption, bool undoable = false);
  // The file the puzzle was last opened from or saved to; empty for a new puzzle.
  const QString& fileName() const { return m_fileName; }

  // Set by the window around the form (each optional): asked before an open replaces the puzzle (false
  // stops it), the folder the file dialogs start in, and told of every successful open or save.
  std::function<bool()> beforeReplace;
  std::function<QString()> dialogFolder;
  std::function<void(const QString& path)> fileChanged;
  // Told after a file was opened (not saved), once fileChanged has been told.
  std::function<void(const QString& path)> fileOpened;
  // Told when the board has just become solved (tally.solutionShown: by showing the solution).
  std::function<void(const PlayTally&)> solved;
  // Told why the rules refused a digit.
  std::function<void(const QString&)> refused;
  // Asked before "rooster" or "cijfers" takes digits off the board (false keeps them and the mode), and
  // told after they went.
  std::function<bool(std::uint8_t command)> askRemoveDigits;
  std::function<void()> digitsRemoved;
  // Told when the caption stops naming the puzzle's file ("clear"): the next save asks for a name.
  std::function<void()> fileLeft;
  // The save button's dialog, given the name it suggests (empty: cancelled), and that suggestion.
  std::function<QString(const QString& suggestion)> chooseSavePath;
  std::function<QString()> saveSuggestion;
  // Asked before a save writes over a file; false leaves the file alone.
  std::function<bool(const QString& path)> mayWrite;
  // The file and caption of a state that undo or redo brought back.
  void setFile(const QString& fileName, const QString& caption);

  // Undo and redo of the game, with the repaint they need.
  void undo();
  void redo();

  // GameView: the two check boxes.
  bool optionsShown() const override;
  // Ticks or unticks "opties", as a click does.
  void setOptionsShown(bool on);
  bool warningsShown() const override;
  // Sets the two switches as a click on them would.
  void showSwitches(bool options, bool warnings);

  // State for tests and tools.
  Game& game() { return m_game; }
  Mode mode() const { return m_game.mode(); }
  Board& board() { return m_game.board(); }
  const WindowState& state() const { return m_game.state(); }
  HintState& hintState() { return m_game.hints(); }
  PatternTable& patternTable() { return m_game.patterns(); }
  // The two modal windows, made on first use: start-up paints the board sooner without them.
  TSPForm& patternViewer();
  Tprintform& printWindow();
  // Told when the print window has been made, so the window around the form can set it up.
  std::function<void(Tprintform&)> printWindowMade;
  PaintBox& paintBox() { return *m_paintBox; }
  QTimer& timer() { return m_timer; }
  QString message() const;

  // The aids of play the board shows; none until the window around the form sets them.
  void setPlayAids(const PlayAids& aids);
  const PlayAids& playAids() const { return m_aids; }

  // Looks: the board's palette and the captions' colours of a theme, and the zoom of the whole form.
  void setLooks(const BoardPalette& board, Theme theme, const QPalette& desktop);
  void setZoom(qreal zoom);
  qreal zoom() const { return m_zoom; }
  const BoardRenderer& renderer() const { return m_renderer; }

  // Opens web pages, false when nothing can show them; tests replace it to see what would be opened.
  std::function<bool(const QUrl&)> urlOpener;
  // A notice in a message box; tests replace it to read the text.
  std::function<void(const QString&)> showNotice;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A new language: the message line is put into words again from the game's Dutch.
  void changeEvent(QEvent* event) override;

 signals:
  // After every hint request: why the pending hint holds (the game's hintExplanation), empty without one.
  void hintExplained(const QString& text);
  // Whenever the message line changes.
  void messageChanged(const QString& text);

 private:
  void createControls();
  // Accessible names and descriptions, the board's cells for screen readers, and the Tab order.
  void setUpAccess();

 public:
  // What a screen reader says of a cell: place, group and contents.
  QString accessibleCellName(std::uint8_t c) const;

 private:
  void openUrl(const QUrl& url);
  bool openInBrowser(const QUrl& url);
  void noBrowser(const QUrl& url);
  void clearActiveControl();
  // A mode command that may take digits off the board: asked first when it would.
  void askedModeCommand(std::uint8_t code);
  void showModePressed();
  // Space or Enter on a control that has the focus: the press a click gives.
  void pressControl(QWidget* control);
  bool m_pressingByKey = false;
  QWidget* m_keyFocus = nullptr;  // the control Tab last gave the focus
  const Board& model() const { return m_game.board(); }
  int cellCount() const { return model().cellCount(); }
  bool onBoard(int c) const { return c >= 1 && c <= cellCount(); }
  void FormPaint(Canvas& canvas);
  void drawLabels(Canvas& canvas);

  // The layers of a cell, on an open canvas of the paint box.
  void cellOrigin(std::uint8_t c, int& x, int& y) const;
  void drawGrid(Canvas& canvas);
  void drawLinesOn(Canvas& canvas, std::uint8_t c);
  void paintBackground(Canvas& canvas, std::uint8_t c, bool highlight);
  void drawSelFrame(Canvas& canvas, std::uint8_t c, bool on);
  void drawDigit(Canvas& canvas, std::uint8_t c);
  void drawOptions(Canvas& canvas, std::uint8_t c);
  void ringCellOn(Canvas& canvas, std::uint8_t c);
  void paintCellOn(Canvas& canvas, std::uint8_t c, bool highlight);
  void paintBoardOn(Canvas& canvas);
  // What the renderer needs to know beside the board, for the selection given (the current one by default).
  BoardScene scene() const;
  BoardScene scene(std::uint8_t selCell) const;
  // Repaints the cells whose aids changed with the selection; sel is the selection being drawn.
  void refreshAids(std::uint8_t sel);
  // Marks that only the picture holds, so a repaint for the aids can put them back.
  void notePainted(std::uint8_t c, bool highlight);
  void notePaintedAll();

  // Each control's place, font and picture at zoom 1, and its classic caption colour (invalid for none).
  struct ControlBase {
    QWidget* widget;
    QRect geometry;
    int pixelSize;
    QPixmap picture;
    QColor caption;
  };
  std::vector<ControlBase> m_bases;
  qreal m_zoom = 1;

  Game m_game{*this};
  QString m_fileName;
  // The two modal windows, hidden until shown.
  TSPForm* m_spForm = nullptr;
  Tprintform* m_printform = nullptr;
  QTimer m_timer;
  BoardRenderer m_renderer;
  PlayAids m_aids;
  // Per cell, as last painted: the aids' look, the hint highlight, and whether hint frames are on it.
  std::array<int, kMaxCells + 1> m_aidLook{};
  std::array<bool, kMaxCells + 1> m_lit{};
  std::array<bool, kMaxCells + 1> m_framed{};
  HintList m_frames{};
  bool m_refreshingAids = false;

  PaintBox* m_paintBox = nullptr;
  QLabel* m_msglabel = nullptr;
  QLabel* m_staticText1 = nullptr;
  QLabel* m_staticText2 = nullptr;
  QCheckBox* m_checkBox1 = nullptr;
  QCheckBox* m_warningbox = nullptr;
  SpeedButton* m_gridBtn = nullptr;
  SpeedButton* m_digitBtn = nullptr;
  SpeedButton* m_playBtn = nullptr;
  SpeedButton* m_sizeButtons[5] = {};  // by tag 1..4
  ImageControl* m_lampBtn = nullptr;
  ImageControl* m_printerBtn = nullptr;
};

}  // namespace murvel

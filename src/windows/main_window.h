// The main window: board view and input, mode control, size buttons, backup levels and hints.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "model/board.h"
#include "model/hint_driver.h"
#include "model/patterns.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

namespace murvel {

class Canvas;
class ImageControl;
class PaintBox;
class SpeedButton;

// Commands of modeCommand.
enum Command : std::uint8_t { cmGrid = 0, cmDigits = 1, cmPlay = 2, cmClear = 3, cmSolved = 5 };

// The window's own state beside the board.
struct WindowState {
  Mode mode = mdLines;
  std::uint8_t selCell = 0;     // 0 = none
  std::uint8_t marksShown = 0;  // 1 while some cell may carry a red ring
  std::uint8_t lineAction = 0;  // 0 none, 1 drawing, 2 erasing
  std::uint8_t hoverCell = 0;
  std::uint8_t hoverDigit = 0;
  std::uint8_t sizeButton = 0;  // tag of the size button last pressed, 1..4
};

// Where an option digit is written in its cell, and where the mouse picks it.
struct OptionPlace {
  int x, y;                      // text position from the cell's origin
  int left, top, right, bottom;  // hit rectangle
};
// Indexed by digit 1..5; element 0 unused.
extern const OptionPlace optPlace[6];

// Left, top, width and height of the board's paint box for a board of h x v cells.
QRect boardPlacement(int hCount, int vCount);

// The help page: the configured address, else the help file shipped with the program.
QUrl helpPageUrl();
QUrl homePageUrl();

class TSPForm;
class Tprintform;

class TForm1 : public QWidget, public HintView {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Start-up: arguments are the command-line arguments after the program name.
  void FormCreate(const QStringList& arguments = {});

  // Mode control.
  void setMode(Mode m) override;
  void modeCommand(std::uint8_t code);
  void showMsg(const QString& text);
  void showMsg(const std::string& text) override;
  void enableSizeButtons(bool on);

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

  // Board view.
  void paintCell(std::uint8_t c, bool highlight) override;
  void paintBoard();
  void selectCell(std::uint8_t c) override;
  void deselect();
  void ringCell(std::uint8_t c);
  void ringGroup(std::uint8_t g);
  void clearMarks();
  void drawHintMarks(const HintList& list) override;
  void drawLines(std::uint8_t c);
  void placeBoard();
  void PaintBox1Paint();

  // Rules with their messages and rings.
  bool formGroups();
  bool reportErrors() override;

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
  void enterDigit(std::uint8_t c, std::uint8_t d) override;
  void deleteDigit();

  // Board size.
  void hplusBtnMouseDown(std::uint8_t tag);
  void hplusBtnMouseUp();
  void Timer1Timer();
  void showSize();

  // Backup levels.
  void btStoreBtnClick();
  void btReloadBtnClick();

  // Puzzle files: the command-line open and the steps after any open.
  std::uint8_t openPuzzleFile(const QString& fileName);
  void reportOpen(std::uint8_t result);
  std::uint8_t openPuzzleFromPath(const QString& path);
  std::uint8_t savePuzzleToPath(const QString& path);
  // A board from elsewhere shown as an open shows it: mode, size, group tables; no file to save to.
  void takeBoard(const Board& board, Mode mode, const QString& caption);
  // The file the puzzle was last opened from or saved to; empty for a new puzzle.
  const QString& fileName() const { return m_fileName; }

  // Set by the window around the form (each optional): asked before an open replaces the puzzle (false
  // stops it), the folder the file dialogs start in, and told of every successful open or save.
  std::function<bool()> beforeReplace;
  std::function<QString()> dialogFolder;
  std::function<void(const QString& path)> fileChanged;

  // HintView.
  Mode mode() const override { return m_state.mode; }
  bool optionsShown() const override;

  // State for tests and tools.
  Board& board() { return m_board; }
  const WindowState& state() const { return m_state; }
  HintState& hintState() { return m_hints; }
  PatternTable& patternTable() { return m_patterns; }
  TSPForm& patternViewer() { return *m_spForm; }
  Tprintform& printWindow() { return *m_printform; }
  PaintBox& paintBox() { return *m_paintBox; }
  QTimer& timer() { return m_timer; }
  QString message() const;

  // Opens web pages; tests replace it to see what would be opened.
  std::function<bool(const QUrl&)> urlOpener;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void clearActiveControl();
  void showPressed(Mode m);
  bool warningsWanted() const;
  int cellCount() const { return m_board.cellCount(); }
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

  Board m_board;
  WindowState m_state;
  QString m_fileName;
  HintState m_hints;
  PatternTable m_patterns;
  // The two modal windows, hidden until shown.
  TSPForm* m_spForm = nullptr;
  Tprintform* m_printform = nullptr;
  QTimer m_timer;
  QFont m_digitFont;
  QFont m_optionFont;
  QFont m_labelFont;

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
  QButtonGroup* m_modeGroup = nullptr;
  ImageControl* m_lampBtn = nullptr;
  ImageControl* m_printerBtn = nullptr;
};

}  // namespace murvel

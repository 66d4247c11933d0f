// Board input: the mouse on the board and the keys of the window, turned into calls of the game.
#include "windows/board/canvas.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace murvel {

namespace {

// Turns Qt mouse and key events into the game's own codes and hands them to m_game, which decides
// what they mean. The paint box's callbacks bring in the mouse; the window's event filter brings
// in keys it has not used itself, calling FormKeyDown first and FormKeyPress straight after. Only
// drawHoverFrame draws, directly on the board's picture.
MouseButton gameButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    default:
      return mbOther;
  }
}

// The virtual key code of a key the board reacts to, 0 for any other.
std::uint8_t virtualKey(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Backspace:
      return vkBack;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_Delete:
      return vkDelete;
    default:
      return 0;
  }
}

}  // namespace

std::uint8_t TForm1::cellAt(int x, int y) const {
  return m_game.cellAt(x, y);
}

void TForm1::optionAt(int x, int y, std::uint8_t& cell, std::uint8_t& digit) const {
  m_game.optionAt(x, y, cell, digit);
}

void TForm1::editLine(int x, int y) {
  m_game.editLine(x, y);
}

void TForm1::setLine(std::uint8_t c, std::uint8_t bit) {
  m_game.setLine(c, bit);
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, int x, int y) {
  m_game.mouseDown(gameButton(button), x, y);
}

void TForm1::PaintBox1MouseMove(int x, int y) {
  m_game.mouseMove(x, y);
}

void TForm1::PaintBox1MouseUp() {
  m_game.mouseUp();
}

// d counts the options 1 to 5. The frame is not recorded with the hint frames, so a cell that
// refreshAids repaints does not get it back.
void TForm1::drawHoverFrame(std::uint8_t c, std::uint8_t d) {
  if (!onBoard(c) || d < 1 || d > 5) return;
  m_paintBox->draw([&](Canvas& canvas) { m_renderer.drawHoverFrame(canvas, model(), c, d); });
}

// A key without a code still reaches the game, as 0: typing 3 gives keyDown(0) here and then
// keyPress('3') from FormKeyPress.
bool TForm1::FormKeyDown(int key) {
  clearActiveControl();
  return m_game.keyDown(virtualKey(key));
}

// Arrow keys bring no text and stop here. The limit of 0x7F lets the cast to char keep the value;
// control characters pass.
void TForm1::FormKeyPress(const QString& text) {
  if (text.size() != 1 || text.front().unicode() > 0x7F) return;
  m_game.keyPress(char(text.front().unicode()));
}

void TForm1::enterGiven(std::uint8_t c, std::uint8_t d) {
  m_game.enterGiven(c, d);
}

void TForm1::enterDigit(std::uint8_t c, std::uint8_t d) {
  m_game.enterDigit(c, d);
}

void TForm1::deleteDigit() {
  m_game.deleteDigit();
}

}  // namespace murvel

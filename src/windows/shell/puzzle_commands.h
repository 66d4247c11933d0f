// The Puzzel menu's commands: checking the puzzle and giving its solution away, carried out by the game.
#pragma once

#include <functional>

class QMessageBox;
class QWidget;

namespace murvel {

class Game;
class ShellWindow;

// Waarom?: the whole explanation of the pending hint in a message box. Tests set showWhyBox to read the box
// instead of running it.
void showWhy(QWidget* parent, const Game& game);
extern std::function<void(QMessageBox&)> showWhyBox;

// Adds Controleren (F7), Oplossing tonen, Eén cijfer onthullen (F8), Diepe hints (checkable, remembered)
// and Waarom? (F9) to the window's Puzzel menu.
void addPuzzleCommands(ShellWindow& window);

}  // namespace murvel

namespace murvel {

// Adds the Bord menu: every command of the form's controls, each with a shortcut, for keyboard-only play.
void addFormCommands(ShellWindow& window);

}  // namespace murvel

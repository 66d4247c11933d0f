// The Puzzel menu's commands: checking the puzzle and giving its solution away, carried out by the game.
#pragma once

namespace murvel {

class ShellWindow;

// Adds Controleren (F7), Oplossing tonen and Eén cijfer onthullen (F8) to the window's Puzzel menu.
void addPuzzleCommands(ShellWindow& window);

}  // namespace murvel

namespace murvel {

// Adds the Bord menu: every command of the form's controls, each with a shortcut, for keyboard-only play.
void addFormCommands(ShellWindow& window);

}  // namespace murvel

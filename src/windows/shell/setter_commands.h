// The Puzzel menu's help for whoever makes a puzzle, and the solution path; the game decides, the window
// forwards.
#pragma once

#include <QString>

#include "model/uniqueness.h"

namespace murvel {

class ShellWindow;
struct Board;

// Adds Verschil tonen (Shift+F7), Maak uniek (Ctrl+U), Overbodige cijfers (Ctrl+Shift+U), Overbodige
// cijfers weghalen (Ctrl+Alt+U) and Oplossingspad… (Shift+F9) to the window's Puzzel menu.
void addSetterCommands(ShellWindow& window);

// What Overbodige cijfers adds in the status bar: which of the givens that can go change the level.
QString redundancyDetail(const Board& b, const Redundancy& r);

}  // namespace murvel

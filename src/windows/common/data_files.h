// Where the files that travel with the program live, and the name it is known by on the desktop.
#pragma once

#include <QIcon>
#include <QString>

namespace murvel {

// Desktop entry, file type package, AppStream data and icon are all named after this.
inline constexpr char appId[] = "org.example.murvelmate";

// The folder with the help page and the example puzzles: share/murvelmate beside the program's bin
// folder, or the same place in the build tree. Empty when neither exists.
QString dataDir();

// The window icon, from the PNGs built into the program.
QIcon appIcon();

}  // namespace murvel

// Changing the language of windows that are open: every text they show goes back to its Dutch source and
// on into the new language, so no window has to be rebuilt and none is left half in the old one.
#pragma once

#include "lang/lang.h"

class QWidget;

namespace murvel {

// Every text of this window and its children: captions, labels, tooltips, titles, menus and their
// actions, list and table entries, placeholders and accessible names. Then the window and its children
// get QEvent::LanguageChange, for texts they keep in Dutch themselves (such as the message line).
void retranslateWindow(QWidget* window, lang::Language from, lang::Language to);
// The same for every open window of the program.
void retranslateAllWindows(lang::Language from, lang::Language to);

}  // namespace murvel

// Qt's own texts (file dialogs, edit menus of text fields, standard buttons) in the window's language.
#pragma once

#include <QLocale>
#include <memory>

#include "lang/lang.h"

class QTranslator;

namespace murvel {

// Qt's translation for this language installed on the application, or null for English (Qt's own) or
// when the system has none (Debian's qt6-translations-l10n): Qt's texts then stay English. The
// translation stays installed for as long as the result lives.
std::unique_ptr<QTranslator> installQtTexts(lang::Language language);

// The locale of dates, times and numbers: the desktop's where it speaks the program's language (so a
// Belgian desktop keeps its own dates in Dutch), else the usual one of the program's language.
QLocale programLocale();

}  // namespace murvel

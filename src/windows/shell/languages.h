// The program's language: chosen from the settings or the desktop, installed before the first window.
#pragma once

#include <QString>
#include <memory>

#include "lang/lang.h"

class QTranslator;

namespace murvel {

// The language a setting ("nl", "en", "de", "fr", "system") asks for.
lang::Language languageOfSetting(const QString& setting);

// Installs the program's own translation for this language (none for Dutch, the source language) and
// tells the play layer's messages. A translation file that is missing, or not exactly the one the build
// made, leaves everything Dutch, so no window is ever half translated and Qt never reads a damaged file. The
// translation stays installed for as long as the result lives.
std::unique_ptr<QTranslator> installLanguage(lang::Language language);
// The same with the translations taken from this folder.
std::unique_ptr<QTranslator> installLanguage(lang::Language language, const QString& dir);

// The translations the running program uses, held until the next choice. useLanguage installs the
// program's own texts (before the first window); useQtTexts adds Qt's own for the language in use
// (after the first picture, which does not need them); switchLanguage does both and puts every open
// window into the new language at once.
void useLanguage(lang::Language language);
void useQtTexts();
void switchLanguage(lang::Language language);

// Where the compiled translations are: share/murvelmate/translations beside the program.
QString translationsDir();

}  // namespace murvel

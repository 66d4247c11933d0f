// Which language the program speaks, and the translations of its Dutch texts, without Qt: murvel and
// the play layer's messages use it; the windows use Qt's translator for their own texts and this for
// the play layer's.
#pragma once

#include <string>
#include <string_view>

namespace murvel::lang {

enum class Language { dutch, english, german, french };

// The language's code in file names and settings: "nl", "en", "de", "fr".
const char* languageCode(Language l);

// The language the desktop asks for: LANGUAGE's list (unless the locale is C or POSIX), then LC_ALL,
// LC_MESSAGES and LANG. English, German or French for those locales, Dutch otherwise (the source texts).
Language languageFromEnvironment();
// A setting's word: "nl", "en", "de", "fr", or "system" (and anything else) for the desktop's choice.
Language languageFromSetting(std::string_view setting);

void setLanguage(Language l);
Language language();

// The text in the language in use; the source itself in Dutch or when no translation exists.
const char* translate(const char* context, const char* source);

// The same in a language named here, whatever the language in use.
const char* translate(Language l, const char* context, const char* source);

// A whole message as the play layer or murvel built it, in the language in use. Messages put together
// from parts are matched against the catalogue's templates, where %1, %2 ... stand for any text; an
// argument that is itself a known text is translated too. Unknown messages stay as they are.
std::string message(const std::string& dutch);
std::string message(Language l, const std::string& dutch);

// A text shown in one language, in another: back to its Dutch source through the first catalogue
// (whole, or as a template whose arguments are texts of their own), then on through the second. Texts
// of any context; unknown texts stay as they are. For a window that changes language while open.
std::string retranslate(Language from, Language to, const std::string& text);

// murvel's help texts and usage errors, which its code and its libraries write in English, in the
// language in use (their Dutch sources are in cli_texts.cpp). Unknown texts stay English.
std::string fromEnglish(const std::string& english);

}  // namespace murvel::lang

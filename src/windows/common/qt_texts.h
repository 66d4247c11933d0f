// Qt's own texts (file dialogs, edit menus of text fields, standard buttons) in Dutch, like the window.
#pragma once

#include <memory>

class QTranslator;

namespace murvel {

// Qt's Dutch translation installed on the application, or null when the system has none (Debian's
// qt6-translations-l10n): Qt's texts then stay English. The translation stays installed for as long
// as the result lives.
std::unique_ptr<QTranslator> installDutchQtTexts();

}  // namespace murvel

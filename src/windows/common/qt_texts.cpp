// Qt's own texts in the window's language: the translation Qt ships for itself, found where this Qt
// keeps its translations.
#include "windows/common/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace murvel {

std::unique_ptr<QTranslator> installQtTexts(lang::Language language) {
  if (language == lang::Language::english) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  // The program's language whatever the desktop's: the rest of the window speaks it too.
  if (!translator->load(QLocale(QString::fromLatin1(lang::languageCode(language))), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}

QLocale programLocale() {
  const QLocale desktop = QLocale::system();
  const QLocale ours(QString::fromLatin1(lang::languageCode(lang::language())));
  return desktop.language() == ours.language() ? desktop : ours;
}

}  // namespace murvel

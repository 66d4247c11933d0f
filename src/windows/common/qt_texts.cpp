// Qt's own texts in Dutch: the translation Qt ships for itself, found where this Qt keeps its translations.
#include "windows/common/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace murvel {

std::unique_ptr<QTranslator> installDutchQtTexts() {
  auto translator = std::make_unique<QTranslator>();
  // Dutch whatever the desktop's language: the rest of the window is Dutch too.
  if (!translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  return translator;
}

}  // namespace murvel

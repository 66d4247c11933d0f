// Loads murvelmate_en.qm from beside the program and sets the language of the play layer's messages.
#include "windows/shell/languages.h"

#include <QCoreApplication>
#include <QTranslator>

#include "windows/common/data_files.h"

namespace murvel {

lang::Language languageOfSetting(const QString& setting) {
  return lang::languageFromSetting(setting.toStdString());
}

QString translationsDir() {
  const QString data = dataDir();
  return data.isEmpty() ? QString() : data + QStringLiteral("/translations");
}

std::unique_ptr<QTranslator> installLanguage(lang::Language language) {
  return installLanguage(language, translationsDir());
}

std::unique_ptr<QTranslator> installLanguage(lang::Language language, const QString& dir) {
  lang::setLanguage(lang::Language::dutch);
  if (language == lang::Language::dutch) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("murvelmate_en"), dir) || translator->isEmpty() ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  lang::setLanguage(language);
  return translator;
}

}  // namespace murvel

// Loads murvelmate_<code>.qm from beside the program and sets the language of the play layer's messages.
#include "windows/shell/languages.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QTranslator>

#include "windows/common/data_files.h"
#include "windows/common/qt_texts.h"
#include "windows/common/retranslate.h"
#include "windows/shell/qm_checksums.h"

namespace murvel {
namespace {

// Qt reads the translation from these bytes for as long as it is installed: they are the bytes checked,
// so the file cannot change between the check and the use.
class CheckedTranslator : public QTranslator {
 public:
  explicit CheckedTranslator(QByteArray bytes) : m_bytes(std::move(bytes)) {}
  bool loadBytes() { return load(reinterpret_cast<const uchar*>(m_bytes.constData()), int(m_bytes.size())); }

 private:
  QByteArray m_bytes;
};

// The file's bytes when they are exactly what the build made; empty otherwise.
QByteArray checkedBytes(const QString& path, const char* name) {
  const char* expected = qmChecksum(name);
  QFile file(path);
  if (expected == nullptr || !file.open(QIODevice::ReadOnly)) return {};
  // The build's translations are far smaller; a larger file is not one of them.
  if (file.size() > 16 * 1024 * 1024) return {};
  QByteArray bytes = file.readAll();
  if (QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != QByteArray(expected)) return {};
  return bytes;
}

struct InUse {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> qt;
};

InUse& inUse() {
  static InUse translations;
  return translations;
}

}  // namespace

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
  const QByteArray name = QByteArrayLiteral("murvelmate_") + lang::languageCode(language) + ".qm";
  QByteArray bytes = checkedBytes(dir + QLatin1Char('/') + QString::fromLatin1(name), name.constData());
  if (bytes.isEmpty()) return nullptr;
  auto translator = std::make_unique<CheckedTranslator>(std::move(bytes));
  if (!translator->loadBytes() || translator->isEmpty() ||
      !QCoreApplication::installTranslator(translator.get()))
    return nullptr;
  lang::setLanguage(language);
  return translator;
}

void useLanguage(lang::Language language) {
  inUse().qt.reset();
  inUse().own.reset();
  inUse().own = installLanguage(language);
}

void useQtTexts() {
  inUse().qt.reset();
  inUse().qt = installQtTexts(lang::language());
}

void switchLanguage(lang::Language language) {
  const lang::Language from = lang::language();
  useLanguage(language);
  useQtTexts();
  retranslateAllWindows(from, lang::language());
}

}  // namespace murvel

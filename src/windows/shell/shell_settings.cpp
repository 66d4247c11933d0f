// Remembered folder and recent files, kept in a QSettings file.
#include "windows/shell/shell_settings.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <QVariantList>
#include <cerrno>
#include <filesystem>

#include "windows/common/data_files.h"
#include "windows/common/file_names.h"

namespace murvel {

namespace {

const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");
const QString kThemeKey = QStringLiteral("looks/theme");
const QString kZoomKey = QStringLiteral("looks/zoom");
const QString kSafeKey = QStringLiteral("looks/colourBlindSafe");
const QString kDeepHintsKey = QStringLiteral("hints/deep");
const QString kLanguageKey = QStringLiteral("view/language");
const QString kAskRemoveDigitsKey = QStringLiteral("ask/removeDigits");

QString absolute(const QString& filePath) {
  const std::filesystem::path path = std::filesystem::absolute(pathOfFileName(filePath)).lexically_normal();
  return fileNameFromBytes(QByteArray::fromStdString(path.native()));
}

// Names are kept as their raw bytes, which the settings file stores whatever they are; a name that is not
// UTF-8 would not survive as text. Older settings files hold plain text and are read as such.
QStringList namesOf(const QVariant& stored) {
  QVariantList items;
  if (stored.typeId() == QMetaType::QVariantList) {
    items = stored.toList();
  } else if (stored.typeId() == QMetaType::QStringList) {
    for (const QString& s : stored.toStringList()) items.append(s);
  } else {
    items.append(stored);
  }
  QStringList names;
  for (const QVariant& item : items) {
    if (item.typeId() == QMetaType::QByteArray) {
      names.append(fileNameFromBytes(item.toByteArray()));
    } else if (item.typeId() == QMetaType::QString) {
      names.append(item.toString());
    }
  }
  return names;
}

// Whether the settings file may be opened: missing (it will be made) or a regular file, links followed.
// Opening a pipe would block start-up, and writing to a device would feed it the settings.
bool usableFile(const QString& fileName) {
  struct stat st {};
  if (::stat(fileNameToBytes(fileName).constData(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

}  // namespace

QString ShellSettings::userFileName() {
  // Where QSettings keeps the organisation's and program's file, named here so it can be checked first.
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/murvelmate/murvelmate.conf");
}

ShellSettings::ShellSettings() : ShellSettings(userFileName()) {}

ShellSettings::ShellSettings(const QString& fileName) : m_fileName(fileName) {
  if (usableFile(fileName)) m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

ShellSettings::~ShellSettings() = default;

QVariant ShellSettings::value(const QString& key) const {
  return m_settings ? m_settings->value(key) : m_memory.value(key);
}

void ShellSettings::setValue(const QString& key, const QVariant& value) {
  if (m_settings && !usableFile(m_fileName)) {
    // Replaced since it was opened: keep what was read, write nothing there any more. Every earlier
    // write was synced, so closing writes nothing either.
    for (const QString& k : m_settings->allKeys()) m_memory.insert(k, m_settings->value(k));
    m_settings.reset();
  }
  if (!m_settings) {
    m_memory.insert(key, value);
    return;
  }
  m_settings->setValue(key, value);
  m_settings->sync();
}

QString ShellSettings::lastFolder() const {
  const QVariant stored = value(kFolderKey);
  const QString folder = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

QString ShellSettings::openFolder() const {
  const QVariant stored = value(kFolderKey);
  const QString folder = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  const QString examples = examplesFolder();
  return examples.isEmpty() ? QDir::homePath() : examples;
}

bool ShellSettings::deepHints() const {
  const QVariant stored = value(kDeepHintsKey);
  return stored.isValid() && stored.canConvert<bool>() ? stored.toBool() : true;
}

void ShellSettings::setDeepHints(bool on) {
  setValue(kDeepHintsKey, on);
}

bool ShellSettings::askBeforeRemovingDigits() const {
  const QVariant stored = value(kAskRemoveDigitsKey);
  return stored.isValid() && stored.canConvert<bool>() ? stored.toBool() : true;
}

void ShellSettings::setAskBeforeRemovingDigits(bool ask) {
  setValue(kAskRemoveDigitsKey, ask);
}

QString examplesFolder() {
  const QString data = dataDir();
  const QString dir = data + QStringLiteral("/examples");
  return !data.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

void ShellSettings::rememberFolder(const QString& filePath) {
  setValue(kFolderKey, QFileInfo(filePath).absolutePath());
}

QStringList ShellSettings::recentFiles() {
  // A damaged file may hold anything under the key: keep only names of files that are still there.
  const QStringList stored = namesOf(value(kRecentKey));
  QStringList files;
  for (const QString& file : stored) {
    if (files.size() == kMaxRecent) break;
    if (!file.isEmpty() && fileNameIsFile(file) && !files.contains(file)) files.append(file);
  }
  if (files != stored) writeRecent(files);
  return files;
}

void ShellSettings::addRecentFile(const QString& filePath) {
  const QString file = absolute(filePath);
  QStringList files = recentFiles();
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxRecent) files.removeLast();
  writeRecent(files);
}

void ShellSettings::removeRecentFile(const QString& filePath) {
  QStringList files = recentFiles();
  if (files.removeAll(absolute(filePath)) > 0) writeRecent(files);
}

namespace {

struct ViewKey {
  const char* key;
  bool fallback;
};
// By View.
constexpr ViewKey kViewKeys[] = {
    {"view/sameDigits", true}, {"view/selectionGroup", false}, {"view/timer", true},
    {"view/guide", true},      {"view/verdict", true},
};

}  // namespace

bool ShellSettings::view(View choice) const {
  const ViewKey& k = kViewKeys[int(choice)];
  const QVariant stored = value(QString::fromLatin1(k.key));
  // A damaged file may hold anything: only a clear yes or no counts.
  const QString text = stored.toString();
  if (text == QLatin1String("true")) return true;
  if (text == QLatin1String("false")) return false;
  return k.fallback;
}

void ShellSettings::setView(View choice, bool on) {
  setValue(QString::fromLatin1(kViewKeys[int(choice)].key), on);
}

void ShellSettings::writeRecent(const QStringList& files) {
  QVariantList names;
  for (const QString& file : files) names.append(fileNameToBytes(file));
  setValue(kRecentKey, names);
}

Looks ShellSettings::looks() const {
  Looks looks;
  looks.theme = themeFromName(value(kThemeKey).toString());
  bool ok = false;
  const int zoom = value(kZoomKey).toInt(&ok);
  looks.zoom = ok ? zoomFromValue(zoom) : 100;
  const QString safe = value(kSafeKey).toString();
  looks.colourBlindSafe = safe == QStringLiteral("true");
  return looks;
}

void ShellSettings::setLooks(const Looks& looks) {
  setValue(kThemeKey, themeName(looks.theme));
  setValue(kZoomKey, looks.zoom);
  setValue(kSafeKey, looks.colourBlindSafe ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ShellSettings::language() const {
  const QString code = value(kLanguageKey).toString();
  for (const char* known : {"nl", "en", "de", "fr"}) {
    if (code == QLatin1String(known)) return code;
  }
  return QStringLiteral("system");
}

void ShellSettings::setLanguage(const QString& code) {
  setValue(kLanguageKey, code);
}

}  // namespace murvel

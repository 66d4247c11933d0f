// Remembered folder and recent files, kept in a QSettings file.
#include "windows/shell_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include <QVariantList>
#include <filesystem>

#include "windows/data_files.h"
#include "windows/file_names.h"

namespace murvel {

namespace {

// Stores a folder, a list of recent files and a language code under three keys, and checks each
// value as it is read, since the settings file may hold anything. Recent files go through
// absolute() on the way in, so that one file has one spelling, and through writeRecent() as raw
// bytes; namesOf() turns them back into names. Reading the recent list also prunes it, so
// recentFiles() may write. Folder and recent list are synced at once, while the language is left
// to QSettings to write.
const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");
const QString kLanguageKey = QStringLiteral("view/language");

// Works on the text of the path alone, so it also serves for a file that is gone: "/a/b/../x.murv"
// becomes "/a/x.murv". Adding and removing must both use it, or their comparisons would miss.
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
    // A single value counts as a list of one. An unset key gives an invalid variant, which the
    // type checks below drop, so the result is empty.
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

}  // namespace

ShellSettings::ShellSettings()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("murvelmate"), QStringLiteral("murvelmate"))) {}

ShellSettings::ShellSettings(const QString& fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

// Defined here, where QSettings is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ShellSettings::~ShellSettings() = default;

QString ShellSettings::lastFolder() const {
  const QVariant stored = m_settings->value(kFolderKey);
  // A value of another type counts as no folder instead of being converted to text.
  const QString folder = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

QString ShellSettings::openFolder() const {
  const QVariant stored = m_settings->value(kFolderKey);
  const QString folder = stored.typeId() == QMetaType::QString ? stored.toString() : QString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  const QString examples = examplesFolder();
  return examples.isEmpty() ? QDir::homePath() : examples;
}

QString examplesFolder() {
  const QString data = dataDir();
  const QString dir = data + QStringLiteral("/examples");
  // Without the check for an empty data folder, dir would be "/examples" at the root of the file
  // system.
  return !data.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

void ShellSettings::rememberFolder(const QString& filePath) {
  m_settings->setValue(kFolderKey, QFileInfo(filePath).absolutePath());
  m_settings->sync();
}

QStringList ShellSettings::recentFiles() {
  // A damaged file may hold anything under the key: keep only names of files that are still there.
  const QStringList stored = namesOf(m_settings->value(kRecentKey));
  QStringList files;
  for (const QString& file : stored) {
    // Stops at ten kept names, so whatever follows in an overlong list is dropped by the write
    // below.
    if (files.size() == kMaxRecent) break;
    if (!file.isEmpty() && fileNameIsFile(file) && !files.contains(file)) files.append(file);
  }
  // Written back only when something was dropped, so an ordinary read leaves the settings file
  // alone.
  if (files != stored) writeRecent(files);
  return files;
}

void ShellSettings::addRecentFile(const QString& filePath) {
  const QString file = absolute(filePath);
  QStringList files = recentFiles();
  // Taking the name out before putting it in front moves a known file to the top instead of
  // listing it twice.
  files.removeAll(file);
  files.prepend(file);
  while (files.size() > kMaxRecent) files.removeLast();
  writeRecent(files);
}

void ShellSettings::removeRecentFile(const QString& filePath) {
  QStringList files = recentFiles();
  // recentFiles() may already have dropped the name because the file is gone; then nothing is
  // removed here and no second write is needed.
  if (files.removeAll(absolute(filePath)) > 0) writeRecent(files);
}

void ShellSettings::writeRecent(const QStringList& files) {
  QVariantList names;
  for (const QString& file : files) names.append(fileNameToBytes(file));
  m_settings->setValue(kRecentKey, names);
  m_settings->sync();
}

QString ShellSettings::language() const {
  const QString code = m_settings->value(kLanguageKey).toString();
  // An unset key gives an empty code, which ends up as "system" like any other unknown one.
  return code == QLatin1String("nl") || code == QLatin1String("en") ? code : QStringLiteral("system");
}

void ShellSettings::setLanguage(const QString& code) {
  // Stored unchecked, as language() does the checking on each read.
  m_settings->setValue(kLanguageKey, code);
}

}  // namespace murvel

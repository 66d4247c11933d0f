// Remembered folder and recent files, kept in a QSettings file.
#include "windows/shell_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include "windows/data_files.h"

namespace murvel {

namespace {

const QString kFolderKey = QStringLiteral("files/lastFolder");
const QString kRecentKey = QStringLiteral("files/recent");

QString absolute(const QString& filePath) {
  return QFileInfo(filePath).absoluteFilePath();
}

}  // namespace

ShellSettings::ShellSettings()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("murvelmate"), QStringLiteral("murvelmate"))) {}

ShellSettings::ShellSettings(const QString& fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

ShellSettings::~ShellSettings() = default;

QString ShellSettings::lastFolder() const {
  const QVariant stored = m_settings->value(kFolderKey);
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
  return !data.isEmpty() && QFileInfo(dir).isDir() ? dir : QString();
}

void ShellSettings::rememberFolder(const QString& filePath) {
  m_settings->setValue(kFolderKey, QFileInfo(filePath).absolutePath());
  m_settings->sync();
}

QStringList ShellSettings::recentFiles() {
  // A damaged file may hold anything under the key: keep only names of files that are still there.
  const QStringList stored = m_settings->value(kRecentKey).toStringList();
  QStringList files;
  for (const QString& file : stored) {
    if (files.size() == kMaxRecent) break;
    if (!file.isEmpty() && QFileInfo(file).isFile() && !files.contains(file)) files.append(file);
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

void ShellSettings::writeRecent(const QStringList& files) {
  m_settings->setValue(kRecentKey, files);
  m_settings->sync();
}

}  // namespace murvel

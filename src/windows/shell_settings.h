// What the window remembers between runs: the folder of the last file dialog and the recent files.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace murvel {

// A settings file that cannot be read or written costs only what it would have remembered: every
// reader falls back to an empty value and every failed write is dropped.
class ShellSettings {
 public:
  // The user's own settings file.
  ShellSettings();
  // A settings file at this path (tests, or a second profile).
  explicit ShellSettings(const QString& fileName);
  ~ShellSettings();
  ShellSettings(const ShellSettings&) = delete;
  ShellSettings& operator=(const ShellSettings&) = delete;

  static constexpr int kMaxRecent = 10;

  // The folder the file dialogs start in: the last one used while it exists, else the home folder.
  QString lastFolder() const;
  // The folder the open dialog starts in: the last one used while it exists; before any, the example
  // puzzles that come with the program (when they are found), else the home folder.
  QString openFolder() const;
  // Remembers the folder of this file.
  void rememberFolder(const QString& filePath);

  // Newest first, at most ten; files that are gone are left out (and forgotten).
  QStringList recentFiles();
  void addRecentFile(const QString& filePath);
  void removeRecentFile(const QString& filePath);

  // The language chosen under Help: "nl", "en", or "system" (also for anything unknown).
  QString language() const;
  void setLanguage(const QString& code);

 private:
  void writeRecent(const QStringList& files);

  std::unique_ptr<QSettings> m_settings;
};

// The example puzzles that come with the program: beside it, in its share folder, or in the source tree;
// empty when none of them is there.
QString examplesFolder();

}  // namespace murvel

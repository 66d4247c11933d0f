// What the window remembers between runs: the folder of the last file dialog and the recent files.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

#include "windows/board/looks.h"

class QSettings;

namespace murvel {

// A settings file that cannot be read or written costs only what it would have remembered: every
// reader falls back to an empty value and every failed write is dropped. A settings name that is not a
// regular file (a pipe, a device, a folder, or a link to one) is never opened: the settings live in
// memory for the run.
class ShellSettings {
 public:
  // The user's own settings file.
  ShellSettings();
  // Where the user's own settings file is.
  static QString userFileName();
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

  // The choices of the Beeld menu; each has its own default.
  enum class View { SameDigits, SelectionGroup, Timer, Guide, Verdict };
  bool view(View choice) const;
  void setView(View choice, bool on);
  // Theme, zoom and colour-blind-safe marks; what is unknown or damaged reads as the default.
  Looks looks() const;
  void setLooks(const Looks& looks);
  // Puzzel → Diepe hints; on until the user turns it off.
  bool deepHints() const;
  void setDeepHints(bool on);
  // Whether a mode change that takes digits off the board asks first; off after "niet meer vragen".
  bool askBeforeRemovingDigits() const;
  void setAskBeforeRemovingDigits(bool ask);

  // The language chosen under Help: "nl", "en", "de", "fr", or "system" (also for anything unknown).
  QString language() const;
  void setLanguage(const QString& code);

 private:
  void writeRecent(const QStringList& files);
  QVariant value(const QString& key) const;
  void setValue(const QString& key, const QVariant& value);

  QString m_fileName;
  std::unique_ptr<QSettings> m_settings;  // null once the settings live in memory
  QVariantMap m_memory;
};

// The example puzzles that come with the program: beside it, in its share folder, or in the source tree;
// empty when none of them is there.
QString examplesFolder();

}  // namespace murvel

// Work that survives a crash: the recovery file of this window, and the files that crashed ones left.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "files/recovery_file.h"

class QLockFile;

namespace murvel {

class TForm1;

class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  // Every instance has a file of its own in folder, held by a lock while it runs, so two windows
  // never write or take each other's.
  RecoveryKeeper(TForm1& form, const QString& folder, QObject* parent = nullptr);
  // A clean end: the work is saved or given up, so the file goes.
  ~RecoveryKeeper() override;

  // $XDG_DATA_HOME/murvelmate/herstel.
  static QString defaultFolder();
  // How long after a change the state is written.
  static constexpr int kDelayMillis = 3000;

  // After anything may have changed: with unsaved work, a write is due a few seconds after a change;
  // without, there is nothing to recover.
  void changed(bool modified, const QString& caption);
  void writeNow();
  void remove();
  const QString& ownPath() const { return m_path; }
  // The solving clock, kept with the work.
  std::function<std::int64_t()> clock;

  // Recovery files whose windows are gone, each with what reading it gave.
  struct Left {
    QString path;
    RecoveryRead read = RecoveryRead::damaged;
    RecoveryState state;
  };
  std::vector<Left> leftBehind();
  // A recovery file that cannot be used stays for the user under a name that is not offered again;
  // returns that name.
  static QString setAside(const QString& path);

 private:
  TForm1& m_form;
  QString m_folder;
  QString m_path;
  QString m_caption;
  std::unique_ptr<QLockFile> m_lock;  // taken before the first write
  QTimer m_timer;
  std::uint64_t m_written = 0;  // the game's revision last written
  bool m_onDisk = false;
};

}  // namespace murvel

// The live verdict in the status bar while a puzzle is entered, worked out off the GUI thread.
#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/verdict.h"

class QEvent;
class QLabel;
class QStatusBar;

namespace murvel {

class TForm1;

// Shown in line drawing and digit entry only. What needs no search (groups that do not form, a given at
// fault) is said at once; the rest runs on a thread of its own, and a run that a newer change overtakes is
// dropped unseen: each run carries the generation of the change that asked for it.
class LiveVerdictLabel : public QObject {
  Q_OBJECT
 public:
  LiveVerdictLabel(TForm1& form, QStatusBar& bar, QObject* parent = nullptr);
  ~LiveVerdictLabel() override;

  void setEnabled(bool on);
  // After anything that may have changed the puzzle: a new verdict when it differs from the last one asked.
  void update();

  QLabel* label() const { return m_label; }
  // "controleren…", while a run is out.
  static QString checkingText();
  bool checking() const { return m_checking; }
  std::uint64_t generation() const { return m_generation; }

 signals:
  // A verdict reached the label (tests wait for it).
  void verdictShown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show(const LiveVerdict& verdict);
  void setText(const QString& text);
  void landed(std::uint64_t generation, const LiveVerdict& verdict);
  // The first search waits for the window's first picture, so that opening a puzzle shows it at once.
  void release();

  TForm1& m_form;
  QLabel* m_label = nullptr;
  bool m_enabled = true;
  bool m_checking = false;
  bool m_held = true;  // until the status bar has first been drawn
  std::uint64_t m_generation = 0;
  std::vector<std::uint8_t> m_asked;  // the puzzle the last verdict was asked for
  // The newest generation, read by the worker to skip runs overtaken before they began.
  std::shared_ptr<std::atomic<std::uint64_t>> m_latest = std::make_shared<std::atomic<std::uint64_t>>(0);
  QThread m_thread;
  QObject* m_worker = nullptr;  // lives in m_thread
};

}  // namespace murvel

// The live verdict: quick checks on the GUI thread, the search on a worker thread, stale runs dropped.
#include "windows/shell/live_verdict.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMetaObject>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "lang/lang.h"
#include "windows/form/main_window.h"

namespace murvel {

namespace {

bool judged(Mode mode) {
  return mode == mdLines || mode == mdDigits;
}

// What the verdict depends on: size, mode, and per cell its lines while drawn, else its group and given.
std::vector<std::uint8_t> puzzleKey(const Board& b, Mode mode) {
  std::vector<std::uint8_t> key = {b.hCount, b.vCount, std::uint8_t(mode)};
  const int n = b.cellCount();
  key.reserve(std::size_t(3 + 2 * n));
  for (int c = 1; c <= n; ++c) {
    const TCell& cell = b.cells[c];
    if (mode == mdLines) {
      key.push_back(cell.lines);
    } else {
      key.push_back(cell.group);
      key.push_back(cell.status == csGiven ? cell.digit : 0);
    }
  }
  return key;
}

}  // namespace

LiveVerdictLabel::LiveVerdictLabel(TForm1& form, QStatusBar& bar, QObject* parent)
    : QObject(parent), m_form(form) {
  m_label = new QLabel(&bar);
  m_label->setObjectName(QStringLiteral("verdict"));
  m_label->setAccessibleName(QCoreApplication::translate("Verdict", "Oordeel over de puzzel"));
  // Beside the guide, which takes the room left.
  bar.addWidget(m_label);
  // Off the window's edge, as the clock stands off it.
  m_label->setContentsMargins(0, 0, 8, 0);
  m_label->hide();
  m_worker = new QObject;
  m_worker->moveToThread(&m_thread);
  connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
  m_thread.setObjectName(QStringLiteral("verdict"));
  // The thread starts with the first search: most boards are judged by the quick checks, and a thread
  // with its event loop costs the start-up a good deal on one processor.
  bar.installEventFilter(this);
  // A window that is never drawn (a test's, say) still gets its verdict.
  QTimer::singleShot(1000, this, &LiveVerdictLabel::release);
}

bool LiveVerdictLabel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && m_held) {
    watched->removeEventFilter(this);
    QTimer::singleShot(50, this, &LiveVerdictLabel::release);
  }
  return QObject::eventFilter(watched, event);
}

void LiveVerdictLabel::release() {
  if (!m_held) return;
  m_held = false;
  m_asked.clear();
  update();
}

LiveVerdictLabel::~LiveVerdictLabel() {
  // A run in progress is bounded; nothing it posts reaches this object once it is gone.
  m_latest->store(~std::uint64_t(0));
  if (!m_thread.isRunning()) {
    // Never started, so never finished: the worker is not deleted by the thread.
    delete m_worker;
    return;
  }
  m_thread.quit();
  m_thread.wait();
}

QString LiveVerdictLabel::checkingText() {
  return QCoreApplication::translate("Verdict", "controleren…");
}

void LiveVerdictLabel::setEnabled(bool on) {
  m_enabled = on;
  m_asked.clear();
  update();
}

void LiveVerdictLabel::update() {
  const Mode mode = Mode(m_form.state().mode);
  if (!m_enabled || !judged(mode)) {
    // Whatever is still out is of no use any more.
    m_latest->store(++m_generation);
    m_asked.clear();
    m_checking = false;
    m_label->hide();
    return;
  }
  const Board& board = m_form.board();
  std::vector<std::uint8_t> key = puzzleKey(board, mode);
  if (key == m_asked) return;
  m_asked = std::move(key);
  const std::uint64_t generation = ++m_generation;
  m_latest->store(generation);
  m_label->show();
  LiveVerdict quick;
  if (quickVerdict(board, mode, quick)) {
    m_checking = false;
    show(quick);
    return;
  }
  m_checking = true;
  setText(checkingText());
  if (m_held) return;  // release() asks again
  if (!m_thread.isRunning()) m_thread.start(QThread::LowPriority);
  QPointer<LiveVerdictLabel> self(this);
  std::shared_ptr<std::atomic<std::uint64_t>> latest = m_latest;
  QMetaObject::invokeMethod(
      m_worker,
      [board, mode, generation, latest, self] {
        if (latest->load() != generation) return;  // overtaken before it began
        const LiveVerdict verdict = liveVerdict(board, mode);
        if (latest->load() != generation) return;
        // self is only read on the GUI thread, where the queued call runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, verdict] {
              if (self) self->landed(generation, verdict);
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void LiveVerdictLabel::landed(std::uint64_t generation, const LiveVerdict& verdict) {
  if (generation != m_generation) return;
  m_checking = false;
  show(verdict);
}

void LiveVerdictLabel::setText(const QString& text) {
  m_label->setText(text);
  // Its whole text: the guide beside it has the room that is left.
  m_label->setMinimumWidth(m_label->sizeHint().width());
  // Laid out now, so that no picture of the bar shows the new text in the old room; before the window
  // is first shown there is no picture, and showing it lays the bar out.
  if (!m_label->isVisible()) return;
  if (QLayout* layout = m_label->parentWidget()->layout()) layout->activate();
}

void LiveVerdictLabel::show(const LiveVerdict& verdict) {
  setText(QString::fromStdString(lang::message(verdict.message)));
  emit verdictShown();
}

}  // namespace murvel

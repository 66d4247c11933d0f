// New puzzles and their grade in the window: the dialog, the work off the GUI thread, the result shown.
#include "windows/shell/puzzle_maker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QProgressDialog>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <random>

#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/generator.h"
#include "model/grade.h"
#include "windows/common/qt_texts.h"
#include "windows/form/main_window.h"
#include "windows/shell/maker_fields.h"
#include "windows/shell/play_session.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/shell_window.h"

namespace murvel {

// Asks for a new puzzle, makes it or the puzzle of the day on a worker thread, and puts the result
// in the shell window. The commands ask their questions in the GUI thread, then start or
// startDaily hands a job to startWork; when the thread ends, done clears up, shows the board or a
// message and emits finished. The job shares the atomics m_cancel and m_tries with the GUI thread
// and leaves its outcome in m_result, which done reads once the thread has ended. One job runs at
// a time, and a set m_thread marks it.
NewPuzzleDialog::NewPuzzleDialog(const NewPuzzleRequest& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Maker", "Nieuwe puzzel"));
  auto* form = new QFormLayout(this);
  const MakerFields fields = addMakerFields(form, start.columns, start.rows, start.level, start.seed);
  m_columns = fields.columns;
  m_rows = fields.rows;
  m_level = fields.level;
  m_seed = fields.seed;
  m_seed->setPlaceholderText(QCoreApplication::translate("Maker", "leeg = willekeurig"));
  form->addRow(makerButtons(this));
}

NewPuzzleRequest NewPuzzleDialog::request() const {
  NewPuzzleRequest r;
  r.columns = m_columns->value();
  r.rows = m_rows->value();
  r.level = m_level->currentData().toInt();
  r.seed = m_seed->text().trimmed();
  return r;
}

PuzzleMaker::PuzzleMaker(ShellWindow& shell) : QObject(&shell), m_shell(shell) {
  askRequest = [this](NewPuzzleRequest& request) {
    NewPuzzleDialog dialog(request, &m_shell);
    if (dialog.exec() != QDialog::Accepted) return false;
    request = dialog.request();
    return true;
  };
  QAction* make =
      m_shell.addCommand(MenuPlace::FileNew, QCoreApplication::translate("Maker", "&Nieuwe puzzel…"),
                         QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newPuzzleCommand(); });
  make->setObjectName(QStringLiteral("actionNewPuzzle"));
  QAction* daily =
      m_shell.addCommand(MenuPlace::FileNew, QCoreApplication::translate("Maker", "Puzzel van de &dag"),
                         QKeySequence(), [this] { dailyCommand(); });
  daily->setObjectName(QStringLiteral("actionDaily"));
  QAction* grade =
      m_shell.addCommand(MenuPlace::Puzzle, QCoreApplication::translate("Maker", "&Moeilijkheid"),
                         QKeySequence(), [this] { gradeCommand(); });
  grade->setObjectName(QStringLiteral("actionGrade"));
}

PuzzleMaker::~PuzzleMaker() {
  if (m_thread == nullptr) return;
  // The window is closing: the work stops at its next step, and nothing is shown any more.
  m_thread->disconnect(this);
  // The job reads m_cancel and writes m_result in this object, so the thread must have ended
  // before the members go. The flag comes before the wait, or the window would hang until the
  // search ended by itself.
  m_cancel = true;
  m_thread->wait();
  delete m_thread;
}

void PuzzleMaker::newPuzzleCommand() {
  if (isRunning()) return;
  NewPuzzleRequest request = m_last;
  if (!askRequest || !askRequest(request)) return;
  // Kept even if maybeSave then returns false, so the next dialog opens with these values; a
  // cancelled dialog leaves m_last as it was.
  m_last = request;
  if (!m_shell.maybeSave()) return;
  start(request);
}

std::uint64_t PuzzleMaker::seedOf(const NewPuzzleRequest& request) {
  bool ok = false;
  // Text that is not a whole number counts as empty: "42" gives 42, while "" and "12a" fail to
  // convert and get a random seed.
  const std::uint64_t seed = request.seed.toULongLong(&ok);
  if (ok) return seed;
  // Nine digits: short enough to pass on, many enough to rarely meet the same puzzle twice.
  std::random_device device;
  return ((std::uint64_t(device()) << 32) ^ device()) % 1000000000u;
}

bool PuzzleMaker::start(const NewPuzzleRequest& request) {
  if (isRunning()) return false;
  m_asked = request;
  // Drawn once and kept, since a second call of seedOf could give another random number; done
  // needs the seed the board was made with.
  m_seed = seedOf(request);
  m_isDaily = false;
  const int columns = request.columns;
  const int rows = request.rows;
  // Clamped before it is narrowed to a byte, as 257 would otherwise wrap round to 1.
  const auto level = std::uint8_t(std::clamp(request.level, int(glEasy), int(glTrial)));
  const std::uint64_t seed = m_seed;
  const int limit = timeLimitMs;
  startWork([this, columns, rows, level, seed, limit] {
    GenerateSettings settings;
    settings.cancel = &m_cancel;
    settings.triesDone = &m_tries;
    settings.timeLimitMs = limit;
    return generate(columns, rows, level, seed, settings);
  });
  return true;
}

void PuzzleMaker::dailyCommand() {
  if (isRunning() || !m_shell.maybeSave()) return;
  const QDate today = QDate::currentDate();
  startDaily(DailyDate{today.year(), today.month(), today.day()});
}

bool PuzzleMaker::startDaily(const DailyDate& date) {
  if (isRunning()) return false;
  m_isDaily = true;
  m_daily = date;
  startWork([this, date] { return dailyPuzzle(date, &m_cancel); });
  return true;
}

void PuzzleMaker::startWork(std::function<GenerateResult()> work) {
  // Reset while no thread runs, as the job shares these three. A flag left over from a cancelled
  // job would make done throw the new result away.
  m_cancel = false;
  m_tries = 0;
  m_result = {};
  m_thread = QThread::create([this, work = std::move(work)] { m_result = work(); });
  // The signal is emitted in the worker thread and this object lives in the GUI thread, so Qt
  // queues the call and done runs where widgets may be touched.
  connect(m_thread, &QThread::finished, this, &PuzzleMaker::done);

  m_busy = new QProgressDialog(QCoreApplication::translate("Maker", "Puzzel maken…"),
                               QCoreApplication::translate("Maker", "Annuleren"), 0, 0, &m_shell);
  m_busy->setObjectName(QStringLiteral("busy"));
  m_busy->setWindowTitle(QCoreApplication::translate("Maker", "Nieuwe puzzel"));
  m_busy->setWindowModality(Qt::WindowModal);
  m_busy->setMinimumDuration(0);
  m_busy->setAutoClose(false);
  m_busy->setAutoReset(false);
  connect(m_busy, &QProgressDialog::canceled, this, &PuzzleMaker::cancel);
  m_busy->show();
  // The count of tries and the time so far, so a long search is seen to go on.
  m_clock.start();
  m_progressTimer = new QTimer(this);
  m_progressTimer->setInterval(250);
  connect(m_progressTimer, &QTimer::timeout, this, &PuzzleMaker::showProgress);
  m_progressTimer->start();
  m_thread->start();
}

void PuzzleMaker::showProgress() {
  if (m_busy == nullptr) return;
  const int tries = m_tries.load(std::memory_order_relaxed);
  const auto seconds = int(m_clock.elapsed() / 1000);
  m_busy->setLabelText(
      QCoreApplication::translate("Maker", "Puzzel maken… poging %1, %2 s").arg(tries + 1).arg(seconds));
}

void PuzzleMaker::cancel() {
  // Sets the flag and returns; the thread stays until the job has noticed it and done runs, so
  // isRunning remains true meanwhile.
  m_cancel = true;
}

void PuzzleMaker::done() {
  // The finished signal comes just before the thread really ends, and deleting a QThread that
  // still runs aborts the program.
  m_thread->wait();
  delete m_thread;
  m_thread = nullptr;
  delete m_progressTimer;
  m_progressTimer = nullptr;
  if (m_busy != nullptr) {
    delete m_busy;
    m_busy = nullptr;
  }
  const GenerateResult& r = m_result;
  // m_cancel is tested as well, because the click may come after the job has made its puzzle but
  // before this call; the result is then dropped without a message.
  if (r.cancelled || m_cancel) {
    emit finished(false);
    return;
  }
  if (!r.ok && m_isDaily) {
    m_shell.form().showMsg(QStringLiteral("geen puzzel van de dag gevonden"));
    emit finished(false);
    return;
  }
  if (!r.ok) {
    m_shell.form().showMsg(QStringLiteral("geen puzzel van niveau %1 (%2) op %3 x %4 gevonden na %5 pogingen")
                               .arg(m_asked.level)
                               .arg(QString::fromStdString(levelName(std::uint8_t(m_asked.level))))
                               .arg(m_asked.columns)
                               .arg(m_asked.rows)
                               .arg(r.tries));
    emit finished(false);
    return;
  }
  // Ready to solve, so the first digits typed are the player's, not more givens.
  if (m_isDaily) {
    m_shell.showDaily(r.board, QDate(m_daily.year, m_daily.month, m_daily.day));
  } else {
    // The name is built from the grade found, not the level asked, and from the seed really used,
    // random or typed.
    const std::string name = generatedFileName(r.board.hCount, r.board.vCount, r.grade.level, m_seed);
    m_shell.showNewBoard(r.board, mdSearch, QString::fromStdString(puzzleCaption(name)));
    m_shell.progress().opened(PuzzleSource::generated, QString::fromStdString(name), QString());
  }
  emit finished(true);
}

QString PuzzleMaker::gradeMessage(const Grade& grade) {
  if (grade.level == glInvalid) {
    return grade.solutions == 0 ? QStringLiteral("moeilijkheid: ongeldig, geen oplossing")
                                : QStringLiteral("moeilijkheid: ongeldig, meer dan één oplossing");
  }
  QString kinds;
  // Kinds are numbered from 1, so entry 0 is passed over. Counts of 20, 10 and 4 for the first
  // three kinds start the text as "20 10 4".
  for (int kind = 1; kind <= kHintKinds; ++kind)
    kinds += (kind > 1 ? QStringLiteral(" ") : QString()) + QString::number(grade.kinds[kind]);
  return QStringLiteral("moeilijkheid: %1 %2, %3 hints (per soort: %4)")
      .arg(grade.level)
      .arg(QString::fromStdString(levelName(grade.level)))
      .arg(grade.hints)
      .arg(kinds);
}

void PuzzleMaker::gradeCommand() {
  TForm1& form = m_shell.form();
  if (form.state().mode == mdLines) {
    form.showMsg(QStringLiteral("moeilijkheid: eerst de groepen vormen"));
    return;
  }
  // The grading runs right here in the calling thread, without the busy dialog or a way to cancel.
  form.showMsg(gradeMessage(gradePuzzle(form.board())));
}

}  // namespace murvel

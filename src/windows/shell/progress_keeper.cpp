// Keeping and offering back the state of unfinished puzzles, through the records database of the clock.
#include "windows/shell/progress_keeper.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <span>

#include "files/puzzle_file.h"
#include "model/grade.h"
#include "model/progress.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/play_session.h"

namespace murvel {

namespace {

QByteArray recordOf(const Board& b, std::uint8_t mode) {
  const PuzzleRecord rec = packPuzzle(b, mode);
  return QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size()));
}

bool unpackRecord(const QByteArray& bytes, Board& b, std::uint8_t& mode) {
  if (bytes.size() != qsizetype(kRecordSize)) return false;
  PuzzleRecord rec{};
  std::copy(bytes.begin(), bytes.end(), rec.begin());
  return recordFits(rec) && unpackPuzzle(rec, b, mode);
}

}  // namespace

ProgressKeeper::ProgressKeeper(TForm1& form, PlaySession& session) : m_form(form), m_session(session) {}

ProgressKeeper::~ProgressKeeper() {
  // Writes a busy database refused get one last try.
  write({});
}

RecordStore* ProgressKeeper::records(bool toWrite) {
  // Looking makes no database: only something to keep does.
  if (!toWrite && !QFile::exists(m_session.databasePath())) return nullptr;
  return m_session.store();
}

void ProgressKeeper::write(std::function<bool(RecordStore&)> work) {
  if (work) m_pending.push_back(std::move(work));
  if (m_pending.empty()) return;
  RecordStore* store = records(true);
  // In order, and no further than the first that a busy database refuses: it is tried with the next.
  while (store != nullptr && !m_pending.empty() && m_pending.front()(*store)) m_pending.pop_front();
  // A database that can never be written keeps nothing: the clock's notice says so.
  if (store != nullptr && !store->writable()) m_pending.clear();
}

std::pair<std::vector<LibraryNote>, std::map<std::string, PuzzleStanding>> ProgressKeeper::library() {
  write({});
  RecordStore* store = records(false);
  if (store == nullptr) return {};
  return {store->notes(), store->standings()};
}

std::map<std::string, int> ProgressKeeper::levels() {
  RecordStore* store = records(false);
  return store == nullptr ? std::map<std::string, int>() : store->levels();
}

void ProgressKeeper::keepLevels(const std::map<std::string, int>& levels) {
  if (records(false) == nullptr) return;
  write([levels](RecordStore& store) { return store.keepLevels(levels); });
}

void ProgressKeeper::opened(PuzzleSource source, const QString& name, const QString& file, const QDate& day) {
  m_source = source;
  m_name = name;
  m_file = file;
  m_day = source == PuzzleSource::daily ? day : QDate();
  if (!file.isEmpty() && name.isEmpty()) m_name = QFileInfo(shownFileName(file)).fileName();
  m_told = true;
  m_declined.clear();
  // Opened with its givens still open to change: a state kept of it is offered now, not only once solving
  // begins, so that opening its file is enough to go on.
  if (m_form.state().mode == mdDigits) {
    offer(puzzleIdentity(m_form.board()));
    return;
  }
  // The window looked at the new board already and took it up under its caption's name; put that right.
  if (!m_puzzle.empty() && m_puzzle == puzzleIdentity(m_form.board())) {
    if (m_noted) note();
    m_told = false;
  }
}

void ProgressKeeper::hold(bool on) {
  m_holding = on;
  if (!on && m_offerPending) {
    m_offerPending = false;
    if (!m_puzzle.empty() && m_puzzle == puzzleIdentity(m_form.board())) offer(m_puzzle);
  }
}

void ProgressKeeper::offer(const std::string& puzzle) {
  if (m_holding) {
    m_offerPending = true;
    return;
  }
  if (puzzle == m_declined) return;
  const Board& now = m_form.board();
  write({});
  RecordStore* store = records(false);
  if (store == nullptr) return;
  const std::optional<KeptProgress> kept = store->progress(puzzle);
  if (!kept) return;
  Board board = now;
  std::uint8_t mode = mdLines;
  if (!unpackRecord(kept->record, board, mode)) return;
  const ContinueOffer offered = continuingOffer(board, mode, kept->millis, now);
  if (offered == ContinueOffer::none) return;
  if (offered == ContinueOffer::ask) {
    const ContinueAnswer answer = askContinue ? askContinue(m_name, kept->millis) : ContinueAnswer::Later;
    if (answer == ContinueAnswer::Afresh) {
      // Begun afresh: the old state would only be offered again and again.
      write([puzzle](RecordStore& store) { return store.forgetProgress(puzzle); });
    }
    if (answer != ContinueAnswer::Continue) {
      m_declined = puzzle;
      return;
    }
    if (takeState) takeState(board, Mode(mode), kept->optionsShown);
  }
  m_session.resume(kept->millis);
  update();
}

void ProgressKeeper::update() {
  const Mode mode = m_form.state().mode;
  const bool solving = mode == mdSearch || mode == mdSolved;
  // While lines are drawn there is no puzzle; while givens are typed it is the one they make.
  const std::string puzzle = mode == mdLines ? std::string() : puzzleIdentity(m_form.board());
  if (!m_puzzle.empty() && puzzle != m_puzzle) {
    leave();
    m_puzzle.clear();
  }
  if (solving && m_puzzle.empty()) track();
  if (solving && !m_puzzle.empty()) {
    m_last = m_form.board();
    m_lastMode = mode;
    m_lastShown = m_form.game().solutionShown();
    m_lastOptions = m_form.optionsShown();
  }
}

void ProgressKeeper::leaving() {
  update();
  leave();
}

void ProgressKeeper::solved() {
  update();
  if (m_puzzle.empty()) return;
  // A player's solve puts the puzzle in the library; a solution shown only ends what was kept of it.
  if (!m_form.game().solutionShown()) note();
  forget();
}

void ProgressKeeper::forget() {
  if (records(false) == nullptr) return;
  const std::string puzzle = m_puzzle;
  write([puzzle](RecordStore& store) { return store.forgetProgress(puzzle); });
}

void ProgressKeeper::leave() {
  if (m_puzzle.empty()) return;
  // Still the old puzzle's clock: the session looks only after this.
  const std::int64_t millis = m_session.elapsed();
  const std::string puzzle = m_puzzle;
  switch (progressOnLeaving(m_opened, m_last, Mode(m_lastMode), m_lastShown, millis)) {
    case ProgressStep::keep: {
      KeptProgress p;
      p.puzzle = puzzle;
      p.record = recordOf(m_last, m_lastMode);
      p.optionsShown = m_lastOptions;
      p.millis = millis;
      p.savedAt = QDateTime::currentDateTimeUtc();
      note();
      write([p](RecordStore& store) { return store.keepProgress(p); });
      break;
    }
    case ProgressStep::forget:
      forget();
      break;
    case ProgressStep::none:
      break;
  }
}

void ProgressKeeper::track() {
  const Board& b = m_form.board();
  m_puzzle = puzzleIdentity(b);
  m_opened = b;
  m_last = b;
  m_lastMode = m_form.state().mode;
  m_lastShown = m_form.game().solutionShown();
  m_lastOptions = m_form.optionsShown();
  if (!m_told) {
    // Made on the board, or opened by a way that said nothing: named as its caption names it.
    QString caption = m_form.windowTitle();
    if (caption.startsWith(QStringLiteral("murvelmate:"))) caption = caption.mid(11).trimmed();
    m_source = PuzzleSource::file;
    m_day = QDate();
    m_file = m_form.fileName();
    m_name = m_file.isEmpty() ? caption : QFileInfo(shownFileName(m_file)).fileName();
  }
  m_told = false;
  m_noted = false;
  offer(m_puzzle);
}

void ProgressKeeper::note() {
  // The puzzle as it is to be solved, givens only, for the library to draw and open.
  Board fresh = m_opened;
  for (int c = 1; c <= fresh.cellCount(); ++c) {
    TCell& cell = fresh.cells[std::size_t(c)];
    if (cell.status != csGiven) {
      cell.status = csEmpty;
      cell.digit = 0;
    }
    cell.mark = 0;
  }
  fresh.levelCount = 0;
  initOptions(fresh);
  LibraryNote n;
  n.puzzle = m_puzzle;
  n.source = m_source;
  n.name = m_name.isEmpty() ? QString::fromStdString(m_puzzle.substr(0, m_puzzle.find(':'))) : m_name;
  n.file = m_file;
  n.day = m_day;
  n.columns = fresh.hCount;
  n.rows = fresh.vCount;
  n.notedAt = QDateTime::currentDateTimeUtc();
  n.level = gradePuzzle(fresh).level;
  n.record = recordOf(fresh, mdSearch);
  m_noted = true;
  write([n](RecordStore& store) { return store.note(n); });
}

}  // namespace murvel

// The puzzle library window: gathering the puzzles, the table with its pictures, the filter and the keys.
#include "windows/shell/library_window.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "model/grade.h"
#include "model/play_clock.h"
#include "windows/board/board_renderer.h"
#include "windows/board/canvas.h"
#include "windows/common/file_names.h"

namespace murvel {

namespace {

// Gathers puzzles into a list with one entry for each puzzle, and shows such a list in a window
// where it can be searched, filtered, sorted and opened. Entries pass through LibraryModel and
// then LibraryFilter to the table, so a row in the table must be mapped back before it indexes the
// model. Entries carry a packed record, from which pictures are drawn on demand and unknown levels
// are graded on a separate thread. Its results return as queued calls that name a model row, so
// entries must keep their places while the window lives.
bool boardOf(const QByteArray& bytes, Board& b, std::uint8_t& mode) {
  if (bytes.size() != qsizetype(kRecordSize)) return false;
  PuzzleRecord rec{};
  std::copy(bytes.begin(), bytes.end(), rec.begin());
  return recordFits(rec) && unpackPuzzle(rec, b, mode);
}

// The bytes are copied, so the result may outlive the record.
QByteArray bytesOf(const PuzzleRecord& rec) {
  return QByteArray(reinterpret_cast<const char*>(rec.data()), qsizetype(rec.size()));
}

}  // namespace

// The order of gathering decides which entry a puzzle gets: examples, then recent files, then
// notes, and the first one stays. Levels and standings are laid over the finished list, whatever
// the source of an entry.
std::vector<LibraryEntry> gatherLibrary(const QString& examplesFolder, const QStringList& recentFiles,
                                        const std::vector<LibraryNote>& notes,
                                        const std::map<std::string, PuzzleStanding>& standings,
                                        const std::map<std::string, int>& levels) {
  std::vector<LibraryEntry> out;
  // Holds positions and not pointers, since the list may move its entries as it grows.
  std::map<std::string, std::size_t> byPuzzle;
  auto add = [&](LibraryEntry e) {
    if (byPuzzle.count(e.puzzle) != 0) return;
    // The key is copied before the entry is moved away, and the size before the push is the
    // position it will get.
    byPuzzle.emplace(e.puzzle, out.size());
    out.push_back(std::move(e));
  };
  auto addFile = [&](const QString& path, PuzzleSource source) {
    Board b;
    std::uint8_t mode = mdLines;
    // A file that is gone or cannot be read gives no entry and no message, so one old recent file
    // does not spoil the list.
    if (openPuzzlePath(pathOfFileName(path), b, mode) != opLoaded) return;
    LibraryEntry e;
    e.name = QFileInfo(shownFileName(path)).fileName();
    e.source = source;
    e.file = path;
    // With the record in the entry, drawing and grading do not need the file again.
    e.record = bytesOf(packPuzzle(b, mode));
    // The identity comes from the board and not from the name, so the same puzzle saved under two
    // names is listed once, under the first.
    e.puzzle = puzzleIdentity(b);
    e.columns = b.hCount;
    e.rows = b.vCount;
    add(std::move(e));
  };
  if (!examplesFolder.isEmpty()) {
    const QDir dir(examplesFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*.murv")}, QDir::Files, QDir::Name))
      addFile(dir.filePath(name), PuzzleSource::example);
  }
  for (const QString& path : recentFiles) addFile(path, PuzzleSource::file);
  for (const LibraryNote& n : notes) {
    // For a puzzle already listed, the note adds only its level; name, source and file stay those
    // of the first entry.
    const auto known = byPuzzle.find(n.puzzle);
    if (known != byPuzzle.end()) {
      out[known->second].level = n.level;
      continue;
    }
    LibraryEntry e;
    e.name = n.name;
    e.source = n.source;
    // A file that has gone since is opened from the record.
    if (!n.file.isEmpty() && QFileInfo::exists(n.file)) e.file = n.file;
    e.record = n.record;
    e.puzzle = n.puzzle;
    e.columns = n.columns;
    e.rows = n.rows;
    e.level = n.level;
    if (n.source == PuzzleSource::daily) e.day = n.day;
    add(std::move(e));
  }
  for (LibraryEntry& e : out) {
    // Below 0 means not known. A level from a note therefore goes before one from the levels map,
    // and a puzzle found in neither stays unknown and can be graded later.
    if (e.level < 0) {
      const auto known = levels.find(e.puzzle);
      if (known != levels.end()) e.level = known->second;
    }
    const auto s = standings.find(e.puzzle);
    if (s == standings.end()) continue;
    e.status = libraryStatus(s->second.kept, s->second.solves);
    e.best = s->second.best;
    e.lastPlayed = s->second.lastPlayed;
  }
  return out;
}

// ---- the table

LibraryModel::LibraryModel(std::vector<LibraryEntry> entries, const BoardPalette& palette, QObject* parent)
    : QAbstractTableModel(parent), m_entries(std::move(entries)), m_palette(palette) {}

int LibraryModel::rowCount(const QModelIndex& parent) const {
  // A table has no rows below a cell, so a valid parent has none.
  return parent.isValid() ? 0 : int(m_entries.size());
}

int LibraryModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QString LibraryModel::sizeText(int columns, int rows) {
  return QStringLiteral("%1 × %2").arg(columns).arg(rows);
}

QString LibraryModel::levelText(int level) {
  // The dash also stands for the negative level of a puzzle that has not been graded yet.
  if (level < glEasy || level > glTrial) return QStringLiteral("–");
  return QString::number(level) + QLatin1Char(' ') +
         QString::fromStdString(lang::message(levelName(std::uint8_t(level))));
}

QString LibraryModel::statusText(LibraryStatus status, std::int64_t best) {
  switch (status) {
    case LibraryStatus::begun:
      return QCoreApplication::translate("Library", "begonnen");
    case LibraryStatus::solved:
      return QCoreApplication::translate("Library", "opgelost, beste tijd %1")
          .arg(QString::fromStdString(clockText(best)));
    case LibraryStatus::fresh:
    default:
      return QCoreApplication::translate("Library", "nieuw");
  }
}

QString LibraryModel::rowName(int row) const {
  const LibraryEntry& e = entry(row);
  return QCoreApplication::translate("Library", "%1, %2 bij %3, niveau %4, %5")
      .arg(e.name)
      .arg(e.columns)
      .arg(e.rows)
      .arg(levelText(e.level), statusText(e.status, e.best));
}

QPixmap LibraryModel::picture(int row) const {
  // Pictures are kept by row, which holds because rows are not added, removed or reordered here.
  // An unreadable record is kept as an empty picture, so it is not tried again at every repaint.
  const auto known = m_pictures.constFind(row);
  if (known != m_pictures.constEnd()) return *known;
  QPixmap shown;
  Board b;
  std::uint8_t mode = mdLines;
  if (boardOf(entry(row).record, b, mode)) {
    const QSize size = BoardRenderer::boardSize(b.hCount, b.vCount);
    QImage full(size, QImage::Format_RGB32);
    {
      // The inner block ends the canvas and the renderer before the image is read for scaling.
      BoardRenderer renderer;
      renderer.setPalette(m_palette);
      Canvas canvas(&full);
      renderer.paintAll(canvas, BoardScene{b, Mode(mode), false, 0}, size.width(), size.height());
    }
    // The picture fits in a square of kPicture and keeps its shape: a board twice as wide as high
    // becomes kPicture wide and half that high.
    shown =
        QPixmap::fromImage(full.scaled(kPicture, kPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  m_pictures.insert(row, shown);
  return shown;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const LibraryEntry& e = entry(index.row());
  const int column = index.column();
  if (role == kEntryRole) return index.row();
  // Drawing happens only when the view asks for the decoration, so rows that are not shown cost
  // nothing.
  if (role == Qt::DecorationRole) return column == Name ? QVariant(picture(index.row())) : QVariant();
  if (role == Qt::AccessibleTextRole) {
    // The name cell speaks for the row; the others say what their heading names.
    return column == Name ? QVariant(rowName(index.row())) : data(index, Qt::DisplayRole);
  }
  if (role == Qt::ToolTipRole)
    return column == Name && !e.file.isEmpty() ? shownFileName(e.file) : QVariant();
  if (role == Qt::DisplayRole) {
    switch (column) {
      case Name:
        return e.name;
      case Size:
        return sizeText(e.columns, e.rows);
      case Level:
        return levelText(e.level);
      case Status:
        return statusText(e.status, e.best);
      case Played:
        return e.lastPlayed.isValid()
                   ? QLocale().toString(e.lastPlayed.toLocalTime().date(), QLocale::ShortFormat)
                   : QString();
      default:
        return {};
    }
  }
  if (role == kSortRole) {
    switch (column) {
      case Name:
        return e.name;
      case Size:
        // Sorts by columns and then rows: 6 × 10 gives 610 and comes before 9 × 6 with 906. This
        // holds for fewer than 100 rows.
        return e.columns * 100 + e.rows;
      case Level:
        // Puzzles not graded yet have a level below 0 and so come first in ascending order.
        return e.level;
      // The factor keeps the statuses apart as long as a best time stays below 1e12. The time is
      // subtracted, so a best of 60 has a higher key than one of 90, and the faster one is first
      // when the column is sorted in descending order.
      case Status:
        // Solved ones by their best time, the fastest first.
        return double(int(e.status)) * 1e12 - (e.status == LibraryStatus::solved ? double(e.best) : 0.0);
      case Played:
        // A puzzle that was never played counts as 0, before every real date since 1970.
        return e.lastPlayed.isValid() ? e.lastPlayed.toMSecsSinceEpoch() : qint64(0);
      default:
        return {};
    }
  }
  return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case Name:
      return QCoreApplication::translate("Library", "Puzzel");
    case Size:
      return QCoreApplication::translate("Library", "Grootte");
    case Level:
      return QCoreApplication::translate("Library", "Niveau");
    case Status:
      return QCoreApplication::translate("Library", "Status");
    case Played:
      return QCoreApplication::translate("Library", "Laatst gespeeld");
    default:
      return {};
  }
}

void LibraryModel::setLevel(int row, int level) {
  if (row < 0 || row >= rowCount()) return;
  m_entries[std::size_t(row)].level = level;
  // The name cell is included because its accessible text names the level too. The signal also
  // lets the filter judge and sort the row again.
  emit dataChanged(index(row, Name), index(row, Level));
}

// ---- the filter

void LibraryFilter::setSize(int columns, int rows) {
  m_columns = columns;
  m_rows = rows;
  invalidateFilter();
}

void LibraryFilter::setLevel(int level) {
  m_level = level;
  invalidateFilter();
}

void LibraryFilter::setStatus(int status) {
  m_status = status;
  invalidateFilter();
}

void LibraryFilter::setText(const QString& text) {
  m_text = text.trimmed();
  invalidateFilter();
}

// The row is one of the source model. Four values switch a condition off: 0 columns, level 0, a
// negative status and an empty text. A puzzle still waiting for its grade matches no chosen level;
// it appears once its level is set.
bool LibraryFilter::filterAcceptsRow(int row, const QModelIndex&) const {
  // The cast is unchecked, so this filter may only be put on a LibraryModel.
  const auto* model = static_cast<const LibraryModel*>(sourceModel());
  const LibraryEntry& e = model->entry(row);
  if (m_columns != 0 && (e.columns != m_columns || e.rows != m_rows)) return false;
  if (m_level != 0 && e.level != m_level) return false;
  if (m_status >= 0 && int(e.status) != m_status) return false;
  return m_text.isEmpty() || e.name.contains(m_text, Qt::CaseInsensitive);
}

LibraryFilter::LibraryFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  // Numbers in names by their value: 6x6 before 10x10.
  m_names.setNumericMode(true);
  m_names.setCaseSensitivity(Qt::CaseInsensitive);
}

bool LibraryFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // For the name column the numeric comparison is skipped, as names do not turn into useful
  // numbers. In the other columns two puzzles of level 2 called 6x6 and 10x10 tie, and the name
  // puts 6x6 first.
  const QVariant a = left.data(LibraryModel::kSortRole), b = right.data(LibraryModel::kSortRole);
  if (left.column() != LibraryModel::Name && a.toDouble() != b.toDouble()) return a.toDouble() < b.toDouble();
  // Equal keys keep the order by name, so the list never shuffles.
  return m_names.compare(left.siblingAtColumn(0).data().toString(),
                         right.siblingAtColumn(0).data().toString()) < 0;
}

// ---- grading the puzzles whose level is not known yet, off the window's thread

struct LibraryWindow::Grader {
  std::atomic<bool> stop{false};
  std::thread thread;
  // The flag is read between two puzzles, so the join waits for the one being graded and no
  // longer. Without the join, destroying a running std::thread would end the program.
  ~Grader() {
    stop = true;
    if (thread.joinable()) thread.join();
  }
};

void LibraryWindow::gradeUnknown() {
  // Rows and records are copied out first, so the thread does not touch the model, which belongs
  // to the window's thread.
  std::vector<std::pair<int, QByteArray>> work;
  for (int row = 0; row < m_model->rowCount(); ++row) {
    const LibraryEntry& e = m_model->entry(row);
    if (e.level < 0) work.emplace_back(row, e.record);
  }
  if (work.empty()) return;
  // Set before the thread starts, as every result counts it down.
  m_grading = work.size();
  m_grader = std::make_unique<Grader>();
  Grader* grader = m_grader.get();
  // Results go to the window, which drops those still queued when it is deleted.
  LibraryWindow* window = this;
  // The list moves into the thread's own function and lives as long as that runs. The grader
  // pointer stays good because its destructor joins the thread.
  grader->thread = std::thread([grader, window, work = std::move(work)] {
    for (const auto& [row, record] : work) {
      if (grader->stop) return;
      Board b;
      std::uint8_t mode = mdLines;
      // A board still being drawn has no groups to grade.
      const int level = boardOf(record, b, mode) && mode != mdLines ? gradePuzzle(b).level : 0;
      // Queued, so levelFound runs on the window's thread, and the model, the counter and the
      // found levels need no lock. A record that cannot be read is sent as level 0 as well; every
      // row must send something, or the count would not reach 0.
      QMetaObject::invokeMethod(
          window, [window, row = row, level] { window->levelFound(row, level); }, Qt::QueuedConnection);
    }
  });
}

void LibraryWindow::levelFound(int row, int level) {
  m_model->setLevel(row, level);
  // Stored under the puzzle's identity, since a row number means nothing outside this window.
  m_found[m_model->entry(row).puzzle] = level;
  // Kept in one write at the end: one write a level would hold up the window as often.
  if (--m_grading == 0) passLevels();
}

// Runs after the last grade and again when the dialog finishes. Clearing the list makes the second
// call do nothing, while closing early still hands over the levels found so far. Without a
// keepLevels function they are dropped.
void LibraryWindow::passLevels() {
  if (m_found.empty()) return;
  if (keepLevels) keepLevels(m_found);
  m_found.clear();
}

// ---- the window

LibraryWindow::LibraryWindow(std::vector<LibraryEntry> entries, const BoardPalette& palette, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("libraryWindow"));
  setWindowTitle(QCoreApplication::translate("Library", "Puzzels"));
  m_model = new LibraryModel(std::move(entries), palette, this);
  m_filter = new LibraryFilter(this);
  m_filter->setSourceModel(m_model);
  m_filter->setSortCaseSensitivity(Qt::CaseInsensitive);

  m_search = new QLineEdit(this);
  m_search->setObjectName(QStringLiteral("librarySearch"));
  m_search->setPlaceholderText(QCoreApplication::translate("Library", "Zoek op naam"));
  m_search->setAccessibleName(QCoreApplication::translate("Library", "Zoek op naam"));
  m_search->setClearButtonEnabled(true);

  m_size = new QComboBox(this);
  m_size->setObjectName(QStringLiteral("librarySize"));
  m_size->setAccessibleName(QCoreApplication::translate("Library", "Grootte"));
  // The empty value stands for all sizes; applyFilter turns it into 0 columns.
  m_size->addItem(QCoreApplication::translate("Library", "Alle groottes"), QVariant());
  // The set keeps each size once and orders them by columns and then rows.
  std::set<std::pair<int, int>> sizes;
  for (int row = 0; row < m_model->rowCount(); ++row)
    sizes.emplace(m_model->entry(row).columns, m_model->entry(row).rows);
  // Both numbers go into one value, 9 × 6 as 906, which applyFilter takes apart again. Rows must
  // stay below 100 for that.
  for (const auto& [c, r] : sizes) m_size->addItem(LibraryModel::sizeText(c, r), c * 100 + r);

  m_level = new QComboBox(this);
  m_level->setObjectName(QStringLiteral("libraryLevel"));
  m_level->setAccessibleName(QCoreApplication::translate("Library", "Niveau"));
  m_level->addItem(QCoreApplication::translate("Library", "Alle niveaus"), 0);
  for (int level = glEasy; level <= glTrial; ++level) m_level->addItem(LibraryModel::levelText(level), level);

  m_status = new QComboBox(this);
  m_status->setObjectName(QStringLiteral("libraryStatus"));
  m_status->setAccessibleName(QCoreApplication::translate("Library", "Status"));
  // All statuses is -1 and not 0, because the filter takes every value from 0 up as a real status.
  m_status->addItem(QCoreApplication::translate("Library", "Elke status"), -1);
  m_status->addItem(QCoreApplication::translate("Library", "nieuw"), int(LibraryStatus::fresh));
  m_status->addItem(QCoreApplication::translate("Library", "begonnen"), int(LibraryStatus::begun));
  m_status->addItem(QCoreApplication::translate("Library", "opgelost"), int(LibraryStatus::solved));

  m_list = new QTableView(this);
  m_list->setObjectName(QStringLiteral("libraryList"));
  m_list->setAccessibleName(QCoreApplication::translate("Library", "Puzzels"));
  m_list->setModel(m_filter);
  m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_list->setTabKeyNavigation(false);
  m_list->setIconSize(QSize(LibraryModel::kPicture, LibraryModel::kPicture));
  m_list->setWordWrap(false);
  m_list->verticalHeader()->hide();
  // Fixed heights and widths: nothing measures every row, so only the rows in view draw their pictures.
  m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_list->verticalHeader()->setDefaultSectionSize(LibraryModel::kPicture + 6);
  m_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  m_list->horizontalHeader()->setStretchLastSection(true);
  m_list->setColumnWidth(LibraryModel::Name, 300);
  m_list->setColumnWidth(LibraryModel::Size, 80);
  m_list->setColumnWidth(LibraryModel::Level, 110);
  m_list->setColumnWidth(LibraryModel::Status, 190);
  m_list->setSortingEnabled(true);
  m_list->sortByColumn(LibraryModel::Name, Qt::AscendingOrder);
  // Both widgets send their keys through eventFilter, which lets the search field and the list
  // work as one.
  m_list->installEventFilter(this);
  m_search->installEventFilter(this);

  // Plain buttons, none of them default: Enter belongs to the list, which opens its row.
  auto* open = new QPushButton(QCoreApplication::translate("Library", "Openen"), this);
  open->setObjectName(QStringLiteral("libraryOpen"));
  auto* close = new QPushButton(QCoreApplication::translate("Library", "Sluiten"), this);
  close->setObjectName(QStringLiteral("libraryClose"));
  for (QPushButton* b : {open, close}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(open);
  buttons->addWidget(close);
  connect(open, &QPushButton::clicked, this, [this] { openCurrent(); });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_list, &QAbstractItemView::activated, this, [this] { openCurrent(); });
  // finished is sent on acceptance and rejection alike, so levels found before an early close are
  // kept either way.
  connect(this, &QDialog::finished, this, [this] { passLevels(); });

  auto* top = new QHBoxLayout;
  top->addWidget(m_search, 1);
  top->addWidget(m_size);
  top->addWidget(m_level);
  top->addWidget(m_status);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(m_list, 1);
  layout->addLayout(buttons);
  resize(860, 560);

  // Connected after the boxes are filled: the first item added to a box changes its current index
  // and would already start the filter.
  connect(m_search, &QLineEdit::textChanged, this, [this] { applyFilter(); });
  for (QComboBox* box : {m_size, m_level, m_status})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { applyFilter(); });
  // With a row selected from the start, Enter and the open button work at once.
  if (m_filter->rowCount() > 0) m_list->setCurrentIndex(m_filter->index(0, 0));
  m_list->setFocus();
  gradeUnknown();
}

// Defined here because Grader is complete only in this file and the unique_ptr needs that to
// delete it. Destroying that member stops and joins the grading thread while the dialog underneath
// still exists.
LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::applyFilter() {
  const QVariant size = m_size->currentData();
  // Undoes the packing of the size box: 906 gives 9 columns and 6 rows.
  m_filter->setSize(size.isNull() ? 0 : size.toInt() / 100, size.isNull() ? 0 : size.toInt() % 100);
  m_filter->setLevel(m_level->currentData().toInt());
  m_filter->setStatus(m_status->currentData().toInt());
  m_filter->setText(m_search->text());
  // A filter that matched nothing leaves the list without a current row; when rows come back, the
  // first is selected so that Enter has something to open.
  if (!m_list->currentIndex().isValid() && m_filter->rowCount() > 0)
    m_list->setCurrentIndex(m_filter->index(0, 0));
}

const LibraryEntry* LibraryWindow::current() const {
  const QModelIndex index = m_list->currentIndex();
  if (!index.isValid()) return nullptr;
  // The view counts the rows as filtered and sorted, so its first row may be any row of the model.
  // The pointer leads into the model and is good only while that exists.
  return &m_model->entry(m_filter->mapToSource(index).row());
}

void LibraryWindow::openCurrent() {
  const LibraryEntry* e = current();
  if (e == nullptr || !openEntry) return;
  // A copy: opening may close and delete this window.
  const LibraryEntry chosen = *e;
  // The window closes only when the opening succeeded; otherwise the list stays for another
  // choice.
  if (openEntry(chosen)) accept();
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == m_search) {
    switch (key->key()) {
      // The list's keys work while the name is typed.
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        // The focus stays in the search field. The event passes through this filter again with the
        // list as its target, and goes on to the list because these keys carry no text.
        QCoreApplication::sendEvent(m_list, event);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        openCurrent();
        // Stops the key here, so the dialog does not handle Enter as well.
        return true;
      default:
        break;
    }
  } else if (watched == m_list) {
    // Typing in the list searches by name.
    const QString text = key->text();
    // Arrow keys have no text and Enter has no printable one, so they stay with the list, as do
    // the space and combinations with Ctrl or Alt. Shift is allowed, for capitals.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                       (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (typed) {
      m_search->setFocus();
      // The first character is inserted by hand, since its key press went to the list; later ones
      // reach the field directly. The insertion changes the text and so applies the filter.
      m_search->insert(text);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace murvel

// Bestand → Boekje maken…: codes and files read, examples taken, new puzzles made on every core, then the
// booklet drawn by the print renderer and written whole.
#include "windows/shell/booklet_maker.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>
#include <atomic>
#include <span>
#include <thread>

#include "files/puzzle_code.h"
#include "files/puzzle_file.h"
#include "files/puzzle_input.h"
#include "files/whole_file.h"
#include "lang/lang.h"
#include "model/generator.h"
#include "model/grade.h"
#include "windows/common/file_names.h"
#include "windows/form/main_window.h"
#include "windows/shell/library_window.h"
#include "windows/shell/maker_fields.h"
#include "windows/shell/puzzle_dialogs.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel {

namespace {

// Turns a request into a PDF booklet, with the slow part off the window's thread. The dialog edits
// a copy of a BookletRequest; makeBooklet then starts a thread that gathers the puzzles and
// renders them into memory. When that thread ends, done runs on the window's thread, writes the
// file and reports. From start to finish the result members belong to the worker, and only the
// atomic m_cancel is used from both sides meanwhile. A non-null m_thread marks a booklet in
// progress, so one BookletMaker makes one at a time.
QSpinBox* spin(int low, int high, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(low, high);
  box->setValue(value);
  return box;
}

// The puzzle is appended only once the conversion has succeeded, so a refused board leaves the
// list as it was. The name goes into the message so that the reader knows which source is meant.
bool addBoard(const Board& b, const QString& name, std::vector<BookletPuzzle>& puzzles, QString& message) {
  BookletPuzzle p;
  std::string why;
  if (!bookletPuzzleOf(b, p, why)) {
    message = QStringLiteral("boekje: %1: %2").arg(name, QString::fromStdString(why));
    return false;
  }
  puzzles.push_back(std::move(p));
  return true;
}

}  // namespace

BookletDialog::BookletDialog(const BookletRequest& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QCoreApplication::translate("Booklet", "Boekje maken"));
  m_title = new QLineEdit(start.title, this);
  m_sources = new QPlainTextEdit(start.sources.join(QLatin1Char('\n')), this);
  m_sources->setObjectName(QStringLiteral("sources"));
  m_sources->setPlaceholderText(
      QCoreApplication::translate("Booklet", "puzzelcodes en bestanden, één per regel"));
  auto* add = new QPushButton(QCoreApplication::translate("Booklet", "Bestanden toevoegen…"), this);
  connect(add, &QPushButton::clicked, this, [this] {
    for (const QString& file :
         QFileDialog::getOpenFileNames(this, QCoreApplication::translate("Booklet", "Bestanden toevoegen")))
      m_sources->appendPlainText(file);
  });
  m_library =
      new QCheckBox(QCoreApplication::translate(
                        "Booklet", "puzzels uit de bibliotheek (van de grootte en het niveau hieronder)"),
                    this);
  m_library->setChecked(start.library);
  m_count = spin(0, 1000, start.count, this);
  m_perPage = new QComboBox(this);
  for (int k : {1, 2, 4, 6}) m_perPage->addItem(QString::number(k), k);
  // findData gives -1 for a number that is not in the list: a request for 3 per page ends at index
  // 0, one per page.
  m_perPage->setCurrentIndex(std::max(0, m_perPage->findData(start.perPage)));
  m_paper = new QComboBox(this);
  m_paper->addItem(QStringLiteral("A4"));
  m_paper->addItem(QStringLiteral("Letter"));
  m_paper->setCurrentIndex(start.paper == BookletPaper::letter ? 1 : 0);

  auto* form = new QFormLayout(this);
  form->addRow(QCoreApplication::translate("Booklet", "Titel:"), m_title);
  form->addRow(QCoreApplication::translate("Booklet", "Puzzels:"), m_sources);
  form->addRow(QString(), add);
  form->addRow(QString(), m_library);
  form->addRow(QCoreApplication::translate("Booklet", "Nieuwe puzzels:"), m_count);
  // The seed travels as text because it has 64 bits and a spin box holds an int.
  const MakerFields fields =
      addMakerFields(form, start.columns, start.rows, start.level, QString::number(start.seed));
  m_columns = fields.columns;
  m_rows = fields.rows;
  m_level = fields.level;
  m_seed = fields.seed;
  form->addRow(QCoreApplication::translate("Booklet", "Per pagina:"), m_perPage);
  form->addRow(QCoreApplication::translate("Booklet", "Papier:"), m_paper);
  form->addRow(makerButtons(this));
}

BookletRequest BookletDialog::request() const {
  BookletRequest r;
  r.title = m_title->text();
  // Lines are trimmed and blank ones give no source, so a list with empty lines between its
  // entries is accepted as it is.
  for (const QString& line : m_sources->toPlainText().split(QLatin1Char('\n'))) {
    if (!line.trimmed().isEmpty()) r.sources << line.trimmed();
  }
  r.library = m_library->isChecked();
  r.count = m_count->value();
  r.columns = m_columns->value();
  r.rows = m_rows->value();
  r.level = m_level->currentData().toInt();
  // Text that is not an unsigned 64-bit number reads as seed 0.
  r.seed = m_seed->text().toULongLong();
  r.perPage = m_perPage->currentData().toInt();
  r.paper = m_paper->currentIndex() == 1 ? BookletPaper::letter : BookletPaper::a4;
  return r;
}

// Sources come first, then the library, then the new puzzles, and that is their order in the
// booklet. A named source that fails ends everything, while a library puzzle that does not qualify
// is just skipped. On false the list may already hold puzzles and must not be used. Cancel is
// looked at only in the part that makes new puzzles, so a caller that passes it checks it again
// afterwards.
bool gatherBookletPuzzles(const BookletRequest& request, const QStringList& recentFiles,
                          std::vector<BookletPuzzle>& puzzles, QString& message,
                          const std::atomic<bool>* cancel) {
  puzzles.clear();
  for (const QString& source : request.sources) {
    const QByteArray utf8 = source.toUtf8();
    Board b;
    std::uint8_t mode = 0;
    if (looksLikePuzzleCode(std::string_view(utf8.constData(), std::size_t(utf8.size())))) {
      const CodeResult r = readPuzzleCode(std::string_view(utf8.constData(), std::size_t(utf8.size())), b);
      if (!r.ok) {
        message = QStringLiteral("boekje: %1: %2").arg(source, QString::fromStdString(r.message));
        return false;
      }
    } else {
      std::string bytes;
      // One byte more than the limit is asked for, so a text that is too long can be told from one
      // of exactly kMaxPuzzleText bytes.
      if (readFileStart(pathOfFileName(source), kMaxPuzzleText + 1, bytes) != ReadResult::ok) {
        message = QStringLiteral("boekje: %1: file niet gevonden").arg(source);
        return false;
      }
      const ContentResult r = readPuzzleContent(bytes, b, mode);
      if (!r.ok) {
        message = QStringLiteral("boekje: %1: %2").arg(source, QString::fromStdString(r.message));
        return false;
      }
    }
    if (!addBoard(b, source, puzzles, message)) return false;
  }
  if (request.library) {
    // The library's puzzles (the examples and the recent files) of the size and level asked; a puzzle
    // there that is still being drawn or has not one solution is no booklet's and is passed over.
    for (const LibraryEntry& e : gatherLibrary(examplesFolder(), recentFiles, {}, {})) {
      // The size is known from the entry, so most of the reading and judging is saved for puzzles
      // that can still match. The level is not taken from the entry, as no notes are handed to
      // gatherLibrary; it is the one bookletPuzzleOf finds.
      if (e.columns != request.columns || e.rows != request.rows) continue;
      Board b;
      std::uint8_t mode = 0;
      const auto* data = reinterpret_cast<const std::uint8_t*>(e.record.constData());
      if (readPuzzleBytes(std::span(data, std::size_t(e.record.size())), fkCurrent, b, mode) != opLoaded ||
          mode == mdLines)
        continue;
      BookletPuzzle p;
      std::string why;
      if (bookletPuzzleOf(b, p, why) && p.level == request.level) puzzles.push_back(std::move(p));
    }
  }
  if (request.count > 0) {
    // Given its full size before the threads start: each thread writes only the elements whose
    // index it drew, and nothing moves them, so no lock is needed.
    std::vector<GenerateResult> made(static_cast<std::size_t>(request.count));
    GenerateSettings settings;
    settings.cancel = cancel;
    std::atomic<int> next{0};
    auto work = [&] {
      // The shared counter hands out each index once. The seed follows from the index and not from
      // the thread: with seed 100 and count 3, places 0, 1 and 2 get seeds 100, 101 and 102,
      // however many threads there are.
      for (int i; (i = next++) < request.count;)
        made[std::size_t(i)] = generate(request.columns, request.rows, std::uint8_t(request.level),
                                        request.seed + quint64(i), settings);
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may be 0 when the number is unknown, which becomes one thread; 8 cores
    // and 3 puzzles give 3. The clamp needs a count of at least 1, which the test above ensures.
    const int jobs = std::clamp(int(std::thread::hardware_concurrency()), 1, request.count);
    for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    // Tested before the results are looked at, so that stopped work is not reported as a level for
    // which no puzzle was found.
    if (cancel && cancel->load()) return false;
    for (int i = 0; i < request.count; ++i) {
      if (!made[std::size_t(i)].ok) {
        message = QStringLiteral("boekje: geen puzzel van niveau %1 gevonden").arg(request.level);
        return false;
      }
      if (!addBoard(made[std::size_t(i)].board, QString::number(request.seed + quint64(i)), puzzles, message))
        return false;
    }
  }
  if (puzzles.empty()) {
    message = QStringLiteral("boekje: geen puzzels");
    return false;
  }
  return true;
}

BookletMaker::BookletMaker(ShellWindow& shell) : QObject(&shell), m_shell(shell) {
  askRequest = [this](BookletRequest& request) {
    BookletDialog dialog(request, &m_shell);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The caller's request changes only on acceptance; a cancelled dialog leaves it alone.
    request = dialog.request();
    return true;
  };
  choosePath = [this](const QString& suggestion) {
    QFileDialog dialog(&m_shell, QCoreApplication::translate("Booklet", "Boekje opslaan"));
    setUpFileDialog(dialog, true, {QStringLiteral("PDF (*.pdf)")}, QFileInfo(suggestion).absolutePath());
    dialog.selectFile(QFileInfo(suggestion).fileName());
    QString path = runFileDialog(dialog);
    // Only a name without a suffix gets one: "boekje" becomes "boekje.pdf", and "boekje.txt" stays
    // as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
      path = dialogFileName(path + QStringLiteral(".pdf"));
    return path;
  };
  m_shell
      .addCommand(MenuPlace::FileExchange, QCoreApplication::translate("Booklet", "&Boekje maken…"),
                  QKeySequence(), [this] { bookletCommand(); })
      ->setObjectName(QStringLiteral("actionBooklet"));
}

void BookletMaker::bookletCommand() {
  BookletRequest request = m_last;
  // The puzzle on the board is the first one offered.
  TForm1& form = m_shell.form();
  const std::string code = form.state().mode == mdLines ? std::string() : puzzleCode(form.board());
  // Only an empty list gets the board's code. Once a request with sources has been accepted, those
  // are offered again instead.
  if (request.sources.isEmpty() && !code.empty()) request.sources << QString::fromStdString(code);
  if (!askRequest || !askRequest(request)) return;
  // Kept before the file name is asked, so cancelling that second dialog does not lose what was
  // filled in.
  m_last = request;
  const QString path =
      choosePath ? choosePath(m_shell.settings().lastFolder() + QStringLiteral("/boekje.pdf")) : QString();
  if (!path.isEmpty()) makeBooklet(request, path);
}

BookletMaker::~BookletMaker() {
  if (m_thread == nullptr) return;
  // The window is closing: the work stops at its next step, and nothing is written any more.
  m_thread->disconnect(this);
  m_cancel = true;
  // The thread writes into members of this object, so it must have ended before they go.
  m_thread->wait();
  delete m_thread;
}

bool BookletMaker::makeBooklet(const BookletRequest& request, const QString& path) {
  if (isRunning()) return false;
  m_cancel = false;
  m_path = path;
  m_ok = false;
  m_message.clear();
  m_pdf.clear();
  m_count = 0;
  // Settings and date are read here, on the window's thread; the worker gets copies, which also
  // outlive this call.
  const QStringList recent = m_shell.settings().recentFiles();
  const BookletLayout layout{request.title, QDate::currentDate().toString(Qt::ISODate), request.perPage,
                             request.paper};
  m_thread = QThread::create([this, request, recent, layout] {
    std::vector<BookletPuzzle> puzzles;
    m_ok = gatherBookletPuzzles(request, recent, puzzles, m_message, &m_cancel);
    // After a cancel m_ok can still be true, so both are tested before the rendering starts.
    if (!m_ok || m_cancel) return;
    m_count = puzzles.size();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    m_ok = writeBooklet(puzzles, layout, buffer);
    // The PDF stays in memory until done writes it, so a cancel during rendering leaves an
    // existing file at the path untouched.
    m_pdf = buffer.data();
  });
  // The signal comes from the worker while this object lives in the window's thread, so the call
  // is queued and done may touch widgets.
  connect(m_thread, &QThread::finished, this, &BookletMaker::done);
  // A range of 0 to 0 shows a busy indicator without a percentage.
  m_busy = new QProgressDialog(QCoreApplication::translate("Booklet", "Boekje maken…"),
                               QCoreApplication::translate("Maker", "Annuleren"), 0, 0, &m_shell);
  m_busy->setObjectName(QStringLiteral("bookletBusy"));
  m_busy->setWindowTitle(QCoreApplication::translate("Booklet", "Boekje maken"));
  m_busy->setWindowModality(Qt::WindowModal);
  m_busy->setMinimumDuration(500);
  m_busy->setAutoClose(false);
  m_busy->setAutoReset(false);
  connect(m_busy, &QProgressDialog::canceled, this, &BookletMaker::cancel);
  m_thread->start();
  return true;
}

void BookletMaker::done() {
  // The finished signal is sent just before the thread has really ended; deleting it without
  // waiting could destroy a running thread.
  m_thread->wait();
  delete m_thread;
  // Cleared before finished is emitted, so a slot on that signal can start the next booklet at
  // once.
  m_thread = nullptr;
  delete m_busy;
  m_busy = nullptr;
  // Goes before m_ok, since the work may have succeeded although the cancel came during its last
  // step. Nothing is written and no message is shown.
  if (m_cancel) {
    emit finished(false);
    return;
  }
  bool ok = m_ok;
  QString message = m_message;
  if (ok) {
    ok = replaceNamedFile(m_path, m_pdf);
    message = ok ? QStringLiteral("boekje geschreven: %1 (%2 puzzels)")
                       .arg(QDir::toNativeSeparators(shownFileName(m_path)))
                       .arg(m_count)
                 : QStringLiteral("boekje: schrijffout");
  }
  // A failed write does not change the folder that the next file name is suggested in.
  if (ok) m_shell.settings().rememberFolder(m_path);
  m_shell.form().showMsg(message);
  emit finished(ok);
}

}  // namespace murvel

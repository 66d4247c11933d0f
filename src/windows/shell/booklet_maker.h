// Bestand → Boekje maken…: the dialog that gathers puzzles for a booklet, and the booklet written as PDF.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

#include "files/puzzle_booklet.h"
#include "windows/print/booklet.h"

class QCheckBox;
class QProgressDialog;
class QThread;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace murvel {

class ShellWindow;

// What the person asks for: puzzles from codes and files, the examples, and new ones made on the spot.
struct BookletRequest {
  QString title = QStringLiteral("murvelmate");
  QStringList sources;   // puzzle codes and file names, one each
  bool library = false;  // the library's puzzles (examples, recent files) of the size and level below
  int count = 0;         // new puzzles to make
  int columns = 9;
  int rows = 9;
  int level = 2;
  quint64 seed = 1;
  int perPage = 4;
  BookletPaper paper = BookletPaper::a4;
};

class BookletDialog : public QDialog {
  Q_OBJECT
 public:
  BookletDialog(const BookletRequest& start, QWidget* parent = nullptr);
  BookletRequest request() const;
  QPlainTextEdit* sourcesEdit() const { return m_sources; }

 private:
  QLineEdit* m_title;
  QPlainTextEdit* m_sources;
  QCheckBox* m_library;
  QSpinBox* m_count;
  QSpinBox* m_columns;
  QSpinBox* m_rows;
  QComboBox* m_level;
  QLineEdit* m_seed;
  QComboBox* m_perPage;
  QComboBox* m_paper;
};

// The puzzles a request stands for, in its order (the library: the examples and these recent files);
// false with the message (Dutch) when a source named cannot be used.
// cancel, when set from another thread, stops the making of new puzzles (false, no message).
bool gatherBookletPuzzles(const BookletRequest& request, const QStringList& recentFiles,
                          std::vector<BookletPuzzle>& puzzles, QString& message,
                          const std::atomic<bool>* cancel = nullptr);

// Adds Bestand → Boekje maken… and makes booklets on a thread of their own, with a busy indicator whose
// cancel button stops the work; the window keeps answering meanwhile.
class BookletMaker : public QObject {
  Q_OBJECT
 public:
  explicit BookletMaker(ShellWindow& shell);
  ~BookletMaker() override;

  void bookletCommand();
  // Starts making the booklet for path; false while one is being made. The message line says how it
  // went once it is done.
  bool makeBooklet(const BookletRequest& request, const QString& path);
  bool isRunning() const { return m_thread != nullptr; }
  void cancel() { m_cancel = true; }

  // Replaced by tests: the dialog (false when cancelled) and the PDF's name (empty when cancelled).
  std::function<bool(BookletRequest&)> askRequest;
  std::function<QString(const QString& suggestion)> choosePath;

 signals:
  // The work has ended: written, cancelled or refused.
  void finished(bool written);

 private:
  void done();

  ShellWindow& m_shell;
  BookletRequest m_last;
  QThread* m_thread = nullptr;
  QProgressDialog* m_busy = nullptr;
  std::atomic<bool> m_cancel{false};
  QString m_path;
  // What the thread hands back.
  bool m_ok = false;
  QString m_message;
  QByteArray m_pdf;
  std::size_t m_count = 0;
};

}  // namespace murvel

// Bestand → Boekje maken…: the dialog that gathers puzzles for a booklet, and the booklet written as PDF.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "files/puzzle_booklet.h"
#include "windows/print/booklet.h"

class QCheckBox;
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
bool gatherBookletPuzzles(const BookletRequest& request, const QStringList& recentFiles,
                          std::vector<BookletPuzzle>& puzzles, QString& message);

class BookletMaker : public QObject {
  Q_OBJECT
 public:
  explicit BookletMaker(ShellWindow& shell);

  void bookletCommand();
  // The booklet written to path; the message line says how it went.
  bool makeBooklet(const BookletRequest& request, const QString& path);

  // Replaced by tests: the dialog (false when cancelled) and the PDF's name (empty when cancelled).
  std::function<bool(BookletRequest&)> askRequest;
  std::function<QString(const QString& suggestion)> choosePath;

 private:
  ShellWindow& m_shell;
  BookletRequest m_last;
};

}  // namespace murvel

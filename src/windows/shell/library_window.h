// Bestand > Puzzels…: the puzzle library, with a small picture of every board, its size, level, status
// and when it was last played; sorted, filtered and searched by name.
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/progress.h"
#include "records/record_store.h"
#include "windows/board/looks.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace murvel {

// One puzzle of the library.
struct LibraryEntry {
  QString name;
  PuzzleSource source = PuzzleSource::file;
  QString file;        // opened from here when it is there; else from the record
  QByteArray record;   // the puzzle as a file record
  std::string puzzle;  // puzzleIdentity
  int columns = 0, rows = 0;
  int level = -1;  // -1 while not known
  LibraryStatus status = LibraryStatus::fresh;
  std::int64_t best = 0;
  QDateTime lastPlayed;
  QDate day;  // the puzzle of the day: its date; null for any other
};

// The library's puzzles: the examples, the recent files, then every puzzle the records noted, one entry
// per puzzle (the first place it was found names it), with its standing in the records. levels: those
// worked out before for puzzles without a note.
std::vector<LibraryEntry> gatherLibrary(const QString& examplesFolder, const QStringList& recentFiles,
                                        const std::vector<LibraryNote>& notes,
                                        const std::map<std::string, PuzzleStanding>& standings,
                                        const std::map<std::string, int>& levels = {});

// The entries as a table; pictures are drawn when a view first asks for them, then kept.
class LibraryModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  enum Column { Name, Size, Level, Status, Played, ColumnCount };
  // What sorting and filtering look at.
  static constexpr int kSortRole = Qt::UserRole + 1;
  static constexpr int kEntryRole = Qt::UserRole + 2;

  LibraryModel(std::vector<LibraryEntry> entries, const BoardPalette& palette, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const LibraryEntry& entry(int row) const { return m_entries[std::size_t(row)]; }
  // A level found later (graded off the window's thread).
  void setLevel(int row, int level);
  // Pictures drawn so far.
  int picturesDrawn() const { return int(m_pictures.size()); }

  // What a screen reader says of a row: name, size, level and status.
  QString rowName(int row) const;
  static QString sizeText(int columns, int rows);
  static QString levelText(int level);
  static QString statusText(LibraryStatus status, std::int64_t best);

  static constexpr int kPicture = 64;

 private:
  QPixmap picture(int row) const;

  std::vector<LibraryEntry> m_entries;
  BoardPalette m_palette;
  mutable QHash<int, QPixmap> m_pictures;
};

// The filter above the list: size, level, status and a part of the name.
class LibraryFilter : public QSortFilterProxyModel {
  Q_OBJECT
 public:
  explicit LibraryFilter(QObject* parent = nullptr);
  void setSize(int columns, int rows);  // 0, 0: every size
  void setLevel(int level);             // 0: every level
  void setStatus(int status);           // -1: every status, else a LibraryStatus
  void setText(const QString& text);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  int m_columns = 0, m_rows = 0, m_level = 0, m_status = -1;
  QString m_text;
  QCollator m_names;
};

class LibraryWindow : public QDialog {
  Q_OBJECT
 public:
  LibraryWindow(std::vector<LibraryEntry> entries, const BoardPalette& palette, QWidget* parent = nullptr);
  ~LibraryWindow() override;

  // Opens the chosen puzzle; true when it was opened, and the library closes. The window around the board
  // asks about unsaved work there, as every open does.
  std::function<bool(const LibraryEntry&)> openEntry;
  // The levels worked out here, by puzzle, to keep for the next opening: once grading ends, or what was
  // found by then when the library closes.
  std::function<void(const std::map<std::string, int>&)> keepLevels;

  LibraryModel& model() { return *m_model; }
  LibraryFilter& filter() { return *m_filter; }
  QTableView* list() const { return m_list; }
  // The entry the list's current row shows; null when none.
  const LibraryEntry* current() const;
  // Opens the current row.
  void openCurrent();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyFilter();
  void gradeUnknown();
  void levelFound(int row, int level);
  void passLevels();

  LibraryModel* m_model = nullptr;
  LibraryFilter* m_filter = nullptr;
  QTableView* m_list = nullptr;
  QLineEdit* m_search = nullptr;
  QComboBox* m_size = nullptr;
  QComboBox* m_level = nullptr;
  QComboBox* m_status = nullptr;
  struct Grader;
  std::unique_ptr<Grader> m_grader;
  std::size_t m_grading = 0;           // levels still to come
  std::map<std::string, int> m_found;  // not passed on yet
};

}  // namespace murvel

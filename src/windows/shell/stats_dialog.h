// Puzzel → Statistieken: solved puzzles by size and level, best and median times, streaks, and a chart.
#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include "records/record_store.h"

class QDialog;

namespace murvel {

// The figures as a small HTML table with the streaks below it.
QString statisticsHtml(const RecordFigures& figures);

// The best time of each day of the last four weeks as bars, drawn with QPainter.
class TimesChart : public QWidget {
 public:
  TimesChart(const RecordFigures& figures, const QDate& today, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {420, 140}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RecordFigures m_figures;
  QDate m_today;
};

// The dialog for the records of store; one that cannot be read shows why.
QDialog* makeStatisticsDialog(QWidget* parent, RecordStore* store, const QDate& today);
void showStatistics(QWidget* parent, RecordStore* store);

}  // namespace murvel

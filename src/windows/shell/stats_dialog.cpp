// The statistics dialog: a table of the records' figures and a chart of recent times.
#include "windows/shell/stats_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "lang/lang.h"
#include "model/grade.h"
#include "model/play_clock.h"
#include "windows/common/qt_texts.h"

namespace murvel {

namespace {

// Turns the figures worked out from the solved-puzzle records into a rich text table and a bar
// chart, and puts both in a dialog. showStatistics() has makeStatisticsDialog() build the dialog,
// which runs the store's records through figuresOf() once and gives that one result to
// statisticsHtml() and to TimesChart. The chart keeps its own copy of the figures and of today's
// date, so a repaint never goes back to the store. Without a usable store the dialog holds a
// message in place of the figures.
QString timeText(std::int64_t millis) {
  return QString::fromStdString(clockText(millis));
}

}  // namespace

QString statisticsHtml(const RecordFigures& f) {
  // No table and no streak lines when nothing is solved yet: the sentence alone is the whole text.
  if (f.total == 0) return QCoreApplication::translate("Statistics", "Nog geen opgeloste puzzels.");
  QString html = QStringLiteral(
                     "<table cellspacing=\"0\" cellpadding=\"3\"><tr><th align=\"left\">%1</th>"
                     "<th align=\"left\">%2</th><th>%3</th><th>%4</th><th>%5</th></tr>")
                     .arg(QCoreApplication::translate("Statistics", "Grootte"),
                          QCoreApplication::translate("Statistics", "Niveau"),
                          QCoreApplication::translate("Statistics", "Opgelost"),
                          QCoreApplication::translate("Statistics", "Beste"),
                          QCoreApplication::translate("Statistics", "Mediaan"));
  for (const RecordFigures::Row& r : f.rows) {
    // Each arg() call fills the lowest marker still left, so the calls must stay in column order:
    // columns 9 and rows 6 give "9 x 6" in the first cell.
    html += QStringLiteral(
                "<tr><td>%1 x %2</td><td>%3</td><td align=\"right\">%4</td>"
                "<td align=\"right\">%5</td><td align=\"right\">%6</td></tr>")
                .arg(r.columns)
                .arg(r.rows)
                .arg(QString::fromStdString(lang::message(levelName(std::uint8_t(r.level)))))
                .arg(programLocale().toString(r.solved))
                .arg(timeText(r.best), timeText(r.median));
  }
  html += QStringLiteral("</table><p>") +
          QCoreApplication::translate("Statistics", "Dagen achter elkaar: %1")
              .arg(programLocale().toString(f.streak)) +
          QStringLiteral("<br>") +
          QCoreApplication::translate("Statistics", "Puzzels van de dag achter elkaar: %1")
              .arg(programLocale().toString(f.dailyStreak)) +
          QStringLiteral("</p>");
  return html;
}

TimesChart::TimesChart(const RecordFigures& figures, const QDate& today, QWidget* parent)
    : QWidget(parent), m_figures(figures), m_today(today) {
  setObjectName(QStringLiteral("timesChart"));
  // The axis, bars and captions are laid out from the widget's size, so the layout may not shrink
  // it below the 420 by 140 of sizeHint().
  setMinimumSize(sizeHint());
}

void TimesChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The 18 pixels kept free at the bottom hold the two captions, which are drawn below the axis.
  const QRect area = rect().adjusted(4, 4, -4, -18);
  p.fillRect(rect(), palette().base());
  p.setPen(palette().text().color());
  p.drawLine(area.bottomLeft(), area.bottomRight());
  // Starting at 1 keeps the division for the bar height valid even when every best time is 0.
  std::int64_t longest = 1;
  for (const auto& d : m_figures.recent) longest = std::max(longest, d.best);
  const int days = 28;
  // Whole pixels per day: at a width of 420 the area is 412 wide, so each day gets 14 and the last
  // 20 pixels stay empty.
  const int step = area.width() / days;
  for (const auto& d : m_figures.recent) {
    // Today lands in slot 27 and the day 27 days ago in slot 0; older days come out negative and
    // days after today reach 28 or more, and both are skipped.
    const int index = days - 1 - int(qdateOf(d.day).daysTo(m_today));
    if (index < 0 || index >= days) continue;
    // The longest time fills the area less 12 pixels of headroom, 106 at the minimum size, and
    // half that time gives 53. A very short time still shows as one pixel.
    const int height = std::max(1, int(d.best * (area.height() - 12) / longest));
    p.fillRect(area.left() + index * step + 1, area.bottom() - height, std::max(1, step - 2), height,
               palette().highlight());
  }
  p.drawText(area.left(), rect().bottom() - 2, QCoreApplication::translate("Statistics", "4 weken geleden"));
  const QString now = QCoreApplication::translate("Statistics", "vandaag");
  p.drawText(area.right() - p.fontMetrics().horizontalAdvance(now), rect().bottom() - 2, now);
}

QDialog* makeStatisticsDialog(QWidget* parent, RecordStore* store, const QDate& today) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName(QStringLiteral("statisticsDialog"));
  dialog->setWindowTitle(QCoreApplication::translate("Statistics", "Statistieken"));
  auto* layout = new QVBoxLayout(dialog);
  auto* label = new QLabel(dialog);
  label->setObjectName(QStringLiteral("statisticsText"));
  layout->addWidget(label);
  // A null store is allowed; the store's own problem text is preferred over the general sentence
  // when it has one.
  if (store == nullptr || !store->usable()) {
    label->setWordWrap(true);
    label->setText(
        store != nullptr && !store->problem().isEmpty()
            ? store->problem()
            : QCoreApplication::translate("Statistics", "De statistieken kunnen niet worden bijgehouden."));
  } else {
    const RecordFigures figures = figuresOf(store->all(), dayOf(today));
    label->setText(statisticsHtml(figures));
    // No chart without recent days, as it would be an empty axis.
    if (!figures.recent.empty()) {
      layout->addWidget(new QLabel(QCoreApplication::translate("Statistics", "Beste tijd per dag:"), dialog));
      layout->addWidget(new TimesChart(figures, today, dialog));
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
  // The Close button has the reject role, so it is rejected() that closes the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
  return dialog;
}

void showStatistics(QWidget* parent, RecordStore* store) {
  QDialog* dialog = makeStatisticsDialog(parent, store, QDate::currentDate());
  // exec() returns only when the dialog is closed, so deleting it right after is in order;
  // otherwise it would live on as a child of parent.
  dialog->exec();
  delete dialog;
}

}  // namespace murvel

// Booklets: pages laid out in slots, each puzzle placed in its slot by the print renderer at the largest
// whole scale that fits, its caption below it.
#include "windows/print/booklet.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <algorithm>

#include "lang/lang.h"
#include "model/grade.h"
#include "windows/board/canvas.h"
#include "windows/board/colours.h"
#include "windows/print/print_page.h"

namespace murvel {

namespace {

// 600 dots per inch, as the printer and the single-board PDF.
constexpr int kResolution = 600;
constexpr int kMargin = kResolution / 2;  // half an inch around every page
constexpr int kGap = kResolution / 5;     // between slots

// Points to pixels at the booklet's resolution.
int pt(double points) {
  return int(points * kResolution / 72.0 + 0.5);
}

QFont textFont(double points, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pt(points));
  f.setBold(bold);
  return f;
}

QFont codeFont(double points) {
  QFont f(QStringLiteral("Liberation Mono"));
  f.setPixelSize(pt(points));
  return f;
}

QString said(const std::string& dutch) {
  return QString::fromStdString(lang::message(dutch));
}

// The print renderer's state for one board centred in a box, at the largest whole scale that fits.
PrintState slotState(const Board& b, int left, int top, int width, int height) {
  PrintState st;
  addPuzzle(st, b);
  const TPrintRect& r = st.printRects[1];
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  const int scale = std::clamp(std::min(width / w, height / h), 1, 255);
  st.scale = std::uint8_t(scale);
  st.cellSize = std::uint16_t(kScreenCellSize * scale);
  st.marginX = left + (width - w * scale) / 2 - r.left * scale;
  st.marginY = top + (height - h * scale) / 2 - r.top * scale;
  return st;
}

void centred(Canvas& canvas, int middle, int top, const QString& text, const QFont& font) {
  canvas.setFont(font);
  canvas.textOut(middle - canvas.textWidth(text) / 2, top, text, colour::black);
}

// A code in the largest monospace size from 10 points down to 7 that fits the width; a longer one is
// broken in two at the dash nearest its middle.
void fitted(Canvas& canvas, int middle, int top, const QString& text, int width) {
  for (double points = 10; points >= 7; points -= 0.5) {
    canvas.setFont(codeFont(points));
    if (canvas.textWidth(text) <= width) {
      canvas.textOut(middle - canvas.textWidth(text) / 2, top, text, colour::black);
      return;
    }
  }
  qsizetype cut = text.size() / 2;
  for (qsizetype d = 0; d < text.size() / 2; ++d) {
    if (text.at(cut + d) == QLatin1Char('-')) {
      cut += d;
      break;
    }
    if (text.at(cut - d) == QLatin1Char('-')) {
      cut -= d;
      break;
    }
  }
  const QString lines[2] = {text.left(cut + 1), text.mid(cut + 1)};
  double points = 9;
  canvas.setFont(codeFont(points));
  while (points > 5 && std::max(canvas.textWidth(lines[0]), canvas.textWidth(lines[1])) > width)
    canvas.setFont(codeFont(points -= 0.5));
  for (int i = 0; i < 2; ++i)
    canvas.textOut(middle - canvas.textWidth(lines[i]) / 2, top + i * pt(points + 1), lines[i],
                   colour::black);
}

struct Grid {
  int columns, rows;
};

Grid gridOf(int perPage) {
  switch (perPage) {
    case 1:
      return {1, 1};
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    default:
      return {2, 3};
  }
}

// The date stamp Qt writes is the moment of writing; the booklet's own date takes its place, digit for
// digit, so the file does not change with the clock.
void stampDate(QByteArray& pdf, const QString& date) {
  const QByteArray key("/CreationDate (D:");
  const qsizetype at = pdf.indexOf(key);
  if (at < 0) return;
  QByteArray digits = date.toLatin1();
  digits.replace('-', "");
  if (digits.size() != 8) digits = "20000101";
  digits += "000000";
  const qsizetype from = at + key.size();
  for (qsizetype i = 0; i < digits.size() && from + i < pdf.size(); ++i) {
    if (pdf[from + i] < '0' || pdf[from + i] > '9') break;
    pdf[from + i] = digits[i];
  }
}

// Where puzzle k of its page goes (solution pages: twelve in three columns, under the heading); the
// puzzle's caption or number is outside the box.
QRect slotRect(int perPage, int k, bool solution, int width, int height) {
  if (solution) {
    constexpr int kColumns = 3;
    constexpr int kRows = kBookletSolutionsPerPage / kColumns;
    const int w = (width - 2 * kMargin - (kColumns - 1) * kGap) / kColumns;
    const int h = (height - 2 * kMargin - pt(30) - (kRows - 1) * kGap) / kRows;
    return QRect(kMargin + (k % kColumns) * (w + kGap),
                 kMargin + pt(30) + (k / kColumns) * (h + kGap) + pt(14), w, h - pt(14));
  }
  const Grid grid = gridOf(perPage);
  const int w = (width - 2 * kMargin - (grid.columns - 1) * kGap) / grid.columns;
  const int h = (height - 2 * kMargin - pt(14) - (grid.rows - 1) * kGap) / grid.rows;
  const int caption = pt(11) + 2 * pt(10) + pt(8);
  return QRect(kMargin + (k % grid.columns) * (w + kGap), kMargin + (k / grid.columns) * (h + kGap), w,
               h - caption);
}

}  // namespace

PrintState bookletSlotState(const Board& b, const BookletLayout& layout, int index, bool solution, int width,
                            int height) {
  const int k = solution ? index % kBookletSolutionsPerPage : index % std::max(layout.perPage, 1);
  const QRect slot = slotRect(layout.perPage, k, solution, width, height);
  return slotState(b, slot.left(), slot.top(), slot.width(), slot.height());
}

int bookletPages(int count, int perPage) {
  if (count <= 0 || perPage <= 0) return 0;
  return 1 + (count + perPage - 1) / perPage +
         (count + kBookletSolutionsPerPage - 1) / kBookletSolutionsPerPage;
}

bool writeBooklet(const std::vector<BookletPuzzle>& puzzles, const BookletLayout& layout, QIODevice& device) {
  const int perPage = layout.perPage;
  if (puzzles.empty() || (perPage != 1 && perPage != 2 && perPage != 4 && perPage != 6)) return false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    writer.setPageLayout(
        QPageLayout(QPageSize(layout.paper == BookletPaper::letter ? QPageSize::Letter : QPageSize::A4),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setCreator(QStringLiteral("murvelmate"));
    writer.setTitle(layout.title);
    const int width = writer.width();
    const int height = writer.height();
    const int count = int(puzzles.size());
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    Canvas canvas(painter);
    int page = 1;
    auto pageNumber = [&] {
      centred(canvas, width / 2, height - kMargin + pt(4), QString::number(page), textFont(9));
    };

    // The title page.
    centred(canvas, width / 2, height / 3, layout.title, textFont(28, true));
    centred(canvas, width / 2, height / 3 + pt(48), layout.date, textFont(14));
    centred(canvas, width / 2, height / 3 + pt(72),
            said(count == 1 ? std::string("1 puzzel") : "%1 puzzels").arg(count), textFont(14));
    centred(canvas, width / 2, height / 3 + pt(92),
            said("oplossingen vanaf pagina %1").arg(2 + (count + perPage - 1) / perPage), textFont(11));

    // The puzzles, each with its number, level and code under it.
    for (int i = 0; i < count; ++i) {
      if (i % perPage == 0) {
        if (!writer.newPage()) return false;
        ++page;
        pageNumber();
      }
      const BookletPuzzle& p = puzzles[std::size_t(i)];
      const PrintState st = bookletSlotState(p.puzzle, layout, i, false, width, height);
      renderPuzzleDirect(st, 1, canvas);
      const QRect slot = slotRect(layout.perPage, i % perPage, false, width, height);
      // The caption stands just under the puzzle, wherever the scale left it in its slot.
      const int below = st.printRects[1].bottom * st.scale + st.marginY + st.scale + pt(6);
      centred(canvas, slot.center().x(), below,
              said("%1 · niveau %2 %3")
                  .arg(i + 1)
                  .arg(p.level)
                  .arg(QString::fromStdString(lang::message(levelName(p.level)))),
              textFont(11, true));
      fitted(canvas, slot.center().x(), below + pt(13), QString::fromStdString(p.code), slot.width());
    }

    // The solutions, smaller, several to a page.
    for (int i = 0; i < count; ++i) {
      const int k = i % kBookletSolutionsPerPage;
      if (k == 0) {
        if (!writer.newPage()) return false;
        ++page;
        pageNumber();
        centred(canvas, width / 2, kMargin, said("Oplossingen"), textFont(14, true));
      }
      const QRect slot = slotRect(layout.perPage, k, true, width, height);
      centred(canvas, slot.center().x(), slot.top() - pt(14), QString::number(i + 1), textFont(10, true));
      renderPuzzleDirect(bookletSlotState(puzzles[std::size_t(i)].solution, layout, i, true, width, height),
                         1, canvas);
    }
    if (!painter.end()) return false;
  }
  QByteArray pdf = buffer.data();
  stampDate(pdf, layout.date);
  return device.write(pdf) == pdf.size();
}

}  // namespace murvel

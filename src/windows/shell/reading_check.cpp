// The check of a picture's reading: two views of one reading and the dialog around them. The views draw
// and forward input; the corrections themselves are the reading's (vision/reading_text.h).
#include "windows/shell/reading_check.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "lang/lang.h"
#include "model/explain.h"
#include "vision/reading_text.h"

namespace murvel {

namespace {

// Lets a person correct a board read from a picture before it is taken over. The dialog owns the
// one PictureReading; both views hold a reference to it, and the board view changes it through
// toggleWall and correctDigit. After a change it emits changed, and the dialog's refresh tests the
// reading again, sets the accept button and repaints both views; currentChanged carries the chosen
// cell to the picture view. Cells are numbered from 1, row by row, which is also their index in
// the board's cells, while the reading's own cells start at index 0.
constexpr int kEdgeReach = 6;      // pixels either side of a cell edge that a click toggles the wall on
constexpr int kPictureSide = 480;  // the picture's view at most this wide and high
const QColor kDoubtful(255, 214, 153);
const QColor kFocus(0, 90, 200);
const QColor kPencil(30, 80, 200);
const QColor kFound(220, 40, 40);

bool doubtful(const vision::PictureReading& r, int cell) {
  // Needs uncertain in ascending order, or the binary search misses cells. Cell numbers must fit a
  // byte: 260 would be looked up as 4.
  return std::binary_search(r.uncertain.begin(), r.uncertain.end(), std::uint8_t(cell));
}

}  // namespace

// ---- the board ----

ReadBoardView::ReadBoardView(vision::PictureReading& reading, QWidget* parent)
    : QWidget(parent), m_reading(reading) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(QCoreApplication::translate("ReadingCheck", "Gelezen bord"));
  describe();
}

QSize ReadBoardView::sizeHint() const {
  return {2 * kMargin + kCell * m_reading.board.hCount, 2 * kMargin + kCell * m_reading.board.vCount};
}

QPoint ReadBoardView::cellCentre(int cell) const {
  const Board& b = m_reading.board;
  // columnOf and rowOf count from 0. On a board 9 wide, cell 11 is column 1, row 1, so its centre
  // is 6 + 34 + 17 = 57 both ways.
  return {kMargin + columnOf(b, cell) * kCell + kCell / 2, kMargin + rowOf(b, cell) * kCell + kCell / 2};
}

QPoint ReadBoardView::edgePoint(int cell, bool right) const {
  const QPoint c = cellCentre(cell);
  // This is the first pixel of the neighbour. For cell 1, right gives x = 23 + 17 = 40, which
  // mousePressEvent takes as distance 0 from the left edge of cell 2, and so as the wall right of
  // cell 1.
  return right ? QPoint(c.x() + kCell / 2, c.y()) : QPoint(c.x(), c.y() + kCell / 2);
}

void ReadBoardView::paintEvent(QPaintEvent*) {
  const Board& b = m_reading.board;
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int c = 1; c <= b.cellCount(); ++c) {
    const QRect box(kMargin + columnOf(b, c) * kCell, kMargin + rowOf(b, c) * kCell, kCell, kCell);
    p.fillRect(box, doubtful(m_reading, c) ? kDoubtful : QColor(Qt::white));
    p.setPen(QColor(190, 190, 190));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    const vision::CellReading& read = m_reading.cells[std::size_t(c - 1)];
    if (read.digit) {
      // A digit that was read but does not stand on the board is drawn in red instead of its ink
      // colour.
      const bool onBoard = b.cells[std::size_t(c)].digit == read.digit;
      QFont f = font();
      f.setPixelSize(kCell * 3 / 5);
      f.setBold(read.ink != vision::CellInk::pencil);
      f.setItalic(read.ink == vision::CellInk::pencil);
      p.setFont(f);
      p.setPen(!onBoard                              ? QColor(200, 0, 0)
               : read.ink == vision::CellInk::pencil ? kPencil
                                                     : QColor(Qt::black));
      p.drawText(box, Qt::AlignCenter, QString::number(read.digit));
    }
  }
  // Walls between groups, and the frame.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // Walls get a pass of their own: a bar is 3 pixels wide and reaches into the next cell, whose
  // white fill would otherwise cover part of it.
  for (int c = 1; c <= b.cellCount(); ++c) {
    const int x = kMargin + columnOf(b, c) * kCell, y = kMargin + rowOf(b, c) * kCell;
    if (b.cells[std::size_t(c)].lines & lnRight) p.drawRect(x + kCell - 1, y - 1, 3, kCell + 2);
    if (b.cells[std::size_t(c)].lines & lnBottom) p.drawRect(x - 1, y + kCell - 1, kCell + 2, 3);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 3));
  p.drawRect(QRect(kMargin, kMargin, kCell * b.hCount, kCell * b.vCount));
  if (m_current >= 1 && m_current <= b.cellCount()) {
    p.setPen(QPen(hasFocus() ? kFocus : QColor(120, 120, 120), 2));
    const QPoint c = cellCentre(m_current);
    p.drawRect(QRect(c.x() - kCell / 2 + 3, c.y() - kCell / 2 + 3, kCell - 6, kCell - 6));
  }
}

void ReadBoardView::mousePressEvent(QMouseEvent* event) {
  const Board& b = m_reading.board;
  const QPoint at = event->position().toPoint() - QPoint(kMargin, kMargin);
  const int col = at.x() / kCell, row = at.y() / kCell;
  // The sign is tested on the pixels, since division rounds toward zero: at.x() = -3 gives column
  // 0 as well.
  if (at.x() < 0 || at.y() < 0 || col >= b.hCount || row >= b.vCount) return;
  const int fx = at.x() % kCell, fy = at.y() % kCell;
  const int cell = row * b.hCount + col + 1;
  // The nearest edge within reach, if any; the board's own frame is no wall to toggle.
  const int left = col > 0 ? fx : kCell, right = col + 1 < b.hCount ? kCell - 1 - fx : kCell;
  const int top = row > 0 ? fy : kCell, bottom = row + 1 < b.vCount ? kCell - 1 - fy : kCell;
  // An edge on the frame got the distance kCell, 34, which is out of reach. At fx = 32 in an inner
  // cell, left is 32 and right is 33 - 32 = 1, so the right edge is the nearer of those two.
  const int nearest = std::min({left, right, top, bottom});
  setFocus(Qt::MouseFocusReason);
  if (nearest < kEdgeReach) {
    // toggleWall takes the cell left of the wall or above it, so the left and top edges go by a
    // neighbour: on a board 9 wide, cell 11 passes 10 for its left edge and 2 for its top. At
    // equal distances the first match wins.
    if (nearest == left)
      vision::toggleWall(m_reading, cell - 1, true);
    else if (nearest == right)
      vision::toggleWall(m_reading, cell, true);
    else if (nearest == top)
      vision::toggleWall(m_reading, cell - b.hCount, false);
    else
      vision::toggleWall(m_reading, cell, false);
    // Comes after the wall has changed, so the description that setCurrent makes includes it.
    setCurrent(cell);
    emit changed();
    update();
    return;
  }
  setCurrent(cell);
}

void ReadBoardView::keyPressEvent(QKeyEvent* event) {
  const Board& b = m_reading.board;
  const int col = columnOf(b, m_current), row = rowOf(b, m_current);
  const int key = event->key();
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  int dc = 0, dr = 0;
  if (key == Qt::Key_Left)
    dc = -1;
  else if (key == Qt::Key_Right)
    dc = 1;
  else if (key == Qt::Key_Up)
    dr = -1;
  else if (key == Qt::Key_Down)
    dr = 1;
  if (dc || dr) {
    const int nc = col + dc, nr = row + dr;
    if (nc < 0 || nr < 0 || nc >= b.hCount || nr >= b.vCount) return;
    const int next = nr * b.hCount + nc + 1;
    if (ctrl) {
      // The wall on that side of the current cell.
      const int first = std::min(m_current, next);
      vision::toggleWall(m_reading, first, dc != 0);
      describe();
      emit changed();
      update();
    } else {
      setCurrent(next);
    }
    return;
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_5) {
    vision::correctDigit(m_reading, m_current, key - Qt::Key_0);
  } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace || key == Qt::Key_Space) {
    vision::correctDigit(m_reading, m_current, 0);
  } else {
    // The base class leaves other keys unaccepted, so they travel on to the dialog, where Enter
    // and Escape keep working.
    QWidget::keyPressEvent(event);
    return;
  }
  describe();
  emit changed();
  update();
}

void ReadBoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  describe();
  update();
}

void ReadBoardView::setCurrent(int cell) {
  m_current = cell;
  describe();
  emit currentChanged(cell);
  update();
}

// What a screen reader says of the current cell: its name, its digit and ink, doubt and walls.
void ReadBoardView::describe() {
  const Board& b = m_reading.board;
  // With no cells on the board, or fewer readings than cells, the description stays as it was.
  if (m_current < 1 || m_current > b.cellCount() || m_reading.cells.size() < std::size_t(b.cellCount()))
    return;
  const vision::CellReading& read = m_reading.cells[std::size_t(m_current - 1)];
  const QString name = QString::fromStdString(cellLabel(b, m_current));
  QString text =
      !read.digit ? QCoreApplication::translate("ReadingCheck", "%1: leeg").arg(name)
      : read.ink == vision::CellInk::pencil
          ? QCoreApplication::translate("ReadingCheck", "%1: %2 met potlood").arg(name).arg(read.digit)
          : QCoreApplication::translate("ReadingCheck", "%1: %2 gedrukt").arg(name).arg(read.digit);
  if (doubtful(m_reading, m_current)) text += QCoreApplication::translate("ReadingCheck", ", onzeker");
  const std::uint8_t lines = b.cells[std::size_t(m_current)].lines;
  // The frame is left out, so in the last column no right wall is named. Walls to the left and
  // above are not mentioned here; they are told with the neighbouring cell that holds them.
  if (columnOf(b, m_current) + 1 < b.hCount && (lines & lnRight))
    text += QCoreApplication::translate("ReadingCheck", ", grens rechts");
  if (rowOf(b, m_current) + 1 < b.vCount && (lines & lnBottom))
    text += QCoreApplication::translate("ReadingCheck", ", grens onder");
  setAccessibleDescription(text);
  QAccessibleEvent e(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&e);
}

// ---- the picture ----

ReadPictureView::ReadPictureView(const vision::PictureReading& reading, QImage picture, QWidget* parent)
    : QWidget(parent), m_reading(reading) {
  // Shrinks but never enlarges, keeping the proportions: 1920 x 1080 becomes 480 x 270.
  // boardToWidget counts on this when it uses one scale for both directions.
  if (!picture.isNull() && (picture.width() > kPictureSide || picture.height() > kPictureSide))
    picture = picture.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  m_picture = std::move(picture);
  setAccessibleName(QCoreApplication::translate("ReadingCheck", "Gelezen afbeelding"));
  setAccessibleDescription(QCoreApplication::translate(
      "ReadingCheck", "De afbeelding met het gevonden bord en rooster; onzekere vakjes oranje."));
}

QSize ReadPictureView::sizeHint() const {
  return m_picture.isNull() ? QSize(kPictureSide / 2, kPictureSide / 2) : m_picture.size();
}

void ReadPictureView::setCurrent(int cell) {
  m_current = cell;
  update();
}

// From the board's unit square (x, y in 0..1 across the grid) to this widget's pixels.
QTransform ReadPictureView::boardToWidget() const {
  QTransform t;
  if (m_picture.isNull() || m_reading.pictureWidth <= 0) return t;
  // The outline is in pixels of the full picture. With 1920 pixels shown as 480, s is 0.25 and a
  // corner at (800, 400) lands on (200, 100).
  const double s = double(m_picture.width()) / m_reading.pictureWidth;
  QPolygonF to;
  for (const auto& p : m_reading.outline) to << QPointF(p[0] * s, p[1] * s);
  // Maps corner to corner, so the outline must hold four points in the order top left, top right,
  // bottom right, bottom left. The transform includes perspective, so a board photographed at a
  // slant fits too.
  QTransform::quadToQuad(QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), to, t);
  return t;
}

QPoint ReadPictureView::cellCentre(int cell) const {
  const Board& b = m_reading.board;
  const std::size_t c = std::size_t(columnOf(b, cell)), r = std::size_t(rowOf(b, cell));
  if (c + 1 >= m_reading.gridX.size() || r + 1 >= m_reading.gridY.size()) return {};
  // The middle is taken in the unit square and mapped afterwards, because under perspective the
  // average of the mapped corners is another point.
  const QPointF unit((m_reading.gridX[c] + m_reading.gridX[c + 1]) / 2,
                     (m_reading.gridY[r] + m_reading.gridY[r + 1]) / 2);
  return boardToWidget().map(unit).toPoint();
}

void ReadPictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (m_picture.isNull()) return;
  p.drawImage(0, 0, m_picture);
  const QTransform t = boardToWidget();
  const auto& xs = m_reading.gridX;
  const auto& ys = m_reading.gridY;
  // Fewer than two lines in a direction enclose no cell, so the bare picture is left.
  if (xs.size() < 2 || ys.size() < 2) return;
  auto cellQuad = [&](int cell) {
    const Board& b = m_reading.board;
    const std::size_t c = std::size_t(columnOf(b, cell)), r = std::size_t(rowOf(b, cell));
    return t.map(QPolygonF({{xs[c], ys[r]}, {xs[c + 1], ys[r]}, {xs[c + 1], ys[r + 1]}, {xs[c], ys[r + 1]}}));
  };
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 150, 0, 120));
  for (std::uint8_t c : m_reading.uncertain)
    if (c <= m_reading.board.cellCount()) p.drawPolygon(cellQuad(c));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kFound, 1));
  // A perspective transform keeps straight lines straight, so mapping the two ends is enough.
  for (float x : xs) p.drawLine(t.map(QLineF(x, 0, x, 1)));
  for (float y : ys) p.drawLine(t.map(QLineF(0, y, 1, y)));
  p.setPen(QPen(kFound, 2));
  p.drawPolygon(t.map(QPolygonF({{0, 0}, {1, 0}, {1, 1}, {0, 1}})));
  if (m_current >= 1 && m_current <= m_reading.board.cellCount()) {
    p.setPen(QPen(kFocus, 2));
    p.drawPolygon(cellQuad(m_current));
  }
}

// ---- the dialog ----

ReadingCheckDialog::ReadingCheckDialog(vision::PictureReading reading, QImage picture, QWidget* parent)
    : QDialog(parent), m_reading(std::move(reading)) {
  setWindowTitle(QCoreApplication::translate("ReadingCheck", "Afbeelding controleren"));
  // Both views get the member, not the parameter, which has been moved from. They keep the
  // reference, so a correction made in one shows in the other.
  m_picture = new ReadPictureView(m_reading, std::move(picture), this);
  m_board = new ReadBoardView(m_reading, this);
  auto* hint =
      new QLabel(QCoreApplication::translate(
                     "ReadingCheck",
                     "Klik een vakje en tik 1 tot 5 om het cijfer te veranderen, 0 of Delete om het te "
                     "wissen. Klik een rand tussen twee vakjes (of Ctrl+pijl) om een groepsgrens te zetten "
                     "of weg te halen. Oranje vakjes zijn onzeker."),
                 this);
  hint->setWordWrap(true);
  m_problem = new QLabel(this);
  m_problem->setWordWrap(true);
  QPalette red = m_problem->palette();
  red.setColor(QPalette::WindowText, QColor(200, 0, 0));
  m_problem->setPalette(red);
  auto* buttons = new QDialogButtonBox(this);
  m_accept = buttons->addButton(QCoreApplication::translate("ReadingCheck", "Overnemen"),
                                QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("ReadingCheck", "Annuleren"), QDialogButtonBox::RejectRole);
  m_accept->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(m_board, &ReadBoardView::changed, this, [this] { refresh(); });
  connect(m_board, &ReadBoardView::currentChanged, this, [this](int cell) { m_picture->setCurrent(cell); });

  auto* views = new QHBoxLayout;
  views->addWidget(m_picture, 0, Qt::AlignTop);
  views->addWidget(m_board, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(views);
  layout->addWidget(hint);
  layout->addWidget(m_problem);
  layout->addWidget(buttons);
  m_board->setFocus();
  // currentChanged is not emitted for the starting cell, so the picture is told of it here.
  m_picture->setCurrent(m_board->currentCell());
  refresh();
}

void ReadingCheckDialog::refresh() {
  // An empty string means the board can be accepted. Any other text is shown through
  // lang::message, and the button stays off until a correction takes the problem away.
  const std::string problem = vision::correctionProblem(m_reading);
  m_problem->setText(QString::fromStdString(lang::message(problem)));
  m_problem->setVisible(!problem.empty());
  m_accept->setEnabled(problem.empty());
  m_picture->update();
  m_board->update();
}

}  // namespace murvel

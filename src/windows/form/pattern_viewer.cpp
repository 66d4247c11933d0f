// The pattern viewer window: grid, legend, stepping buttons with auto-repeat.
#include "windows/form/pattern_viewer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "windows/board/canvas.h"
#include "windows/board/colours.h"
#include "windows/board/paint_box.h"

namespace murvel {

namespace {

// Browses the patterns of a PatternTable and steps through them by button, held button or key. The
// selection lives in the table itself, as patternSize and patternNr, so closing the window leaves
// the last viewed pattern selected there. Button presses caught by eventFilter and keys caught by
// keyPressEvent both set m_repeatTag and call Timer1Timer, which moves the selection and then
// refreshes the numbers and the grid. The grid is painted into the paint box's own image, while
// frames and legend are painted on the dialog. Call prepare before showing, since the constructor
// leaves the selection alone.
const QColor& kBlack = colour::black;
const QColor& kWhite = colour::white;
const QColor& kGrey = colour::grey;

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int l, int t, int w, int h) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(l, t, w, h);
  label->setFont(arialFont(13));
  return label;
}

// Reuses makeLabel for name and place, then overrides its 13 font, so setFont has to come after
// that call.
QLabel* makeStaticText(QWidget* parent, const char* name, const QString& text, int l, int t) {
  QLabel* label = makeLabel(parent, name, text, l, t, 57, 25);
  label->setFont(arialFont(16, true));
  label->setAlignment(Qt::AlignCenter);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

}  // namespace

TSPForm::TSPForm(PatternTable& table, QWidget* parent) : QDialog(parent), m_table(table) {
  setObjectName(QStringLiteral("SPForm"));
  setWindowTitle(QCoreApplication::translate("Patterns", "murvel scan pattern viewer"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                 Qt::WindowSystemMenuHint | Qt::WindowTitleHint);
  setFixedSize(544, 369);
  setFont(arialFont(13));

  m_label1 = makeLabel(this, "Label1", QCoreApplication::translate("Patterns", "terug naar puzzel"), 368, 8,
                       161, 22);
  m_label1->setFont(arialFont(19, true));
  m_label1->setStyleSheet(QStringLiteral("color: %1;").arg(colour::green.name()));
  m_label1->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so its mouse release is picked up in eventFilter.
  m_label1->installEventFilter(this);

  m_paintBox = new PaintBox(this);
  m_paintBox->setObjectName(QStringLiteral("PaintBox1"));
  m_paintBox->onRepaint = [this] { PaintBox1Paint(); };
  // Ten cells of 30 pixels plus one pixel for the closing line at 300 make 301.
  m_paintBox->setBoxGeometry(16, 56, 301, 301);

  makeLabel(this, "Label2", QCoreApplication::translate("Patterns", "groupSize"), 336, 56, 58, 16);
  makeLabel(this, "Label3", QCoreApplication::translate("Patterns", "patternNr"), 448, 56, 53, 16);
  m_staticText1 = makeStaticText(this, "StaticText1", QStringLiteral("2"), 336, 88);
  m_staticText2 = makeStaticText(this, "StaticText2", QStringLiteral("1"), 448, 88);

  struct ButtonPlace {
    int left, top;
    const char* caption;
  };
  // Element 0 is a placeholder so that the index equals the tag: 1 and 2 step the size, 3 and 4
  // the pattern number.
  const ButtonPlace places[5] = {
      {0, 0, ""}, {392, 80, "+"}, {392, 104, "-"}, {504, 80, "+"}, {504, 104, "-"}};
  for (int tag = 1; tag <= 4; ++tag) {
    auto* button = new QPushButton(QString::fromLatin1(places[tag].caption), this);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(tag));
    button->setGeometry(places[tag].left, places[tag].top, 23, 22);
    button->setFont(arialFont(19, true));
    button->setFocusPolicy(Qt::NoFocus);
    // eventFilter recognises a step button by this property and reads from it which step to take,
    // so a button without it would do nothing.
    button->setProperty("tag", tag);
    button->installEventFilter(this);
    m_speedButtons[tag] = button;
  }

  auto* reset = new QPushButton(QCoreApplication::translate("Patterns", "reset"), this);
  reset->setObjectName(QStringLiteral("BitBtn1"));
  reset->setGeometry(336, 160, 57, 25);
  reset->setFont(arialFont(16, true));
  reset->setStyleSheet(QStringLiteral("color: %1;").arg(colour::blue.name()));
  reset->setFocusPolicy(Qt::NoFocus);
  connect(reset, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  // Column 0 and row 0 of the grid stand for offset -3, because the drawing adds 3 to each offset.
  makeLabel(this, "Label4", QCoreApplication::translate("Patterns", "left top = (-3,-3)"), 328, 336, 89, 16);
  m_revlabel = makeLabel(this, "revlabel", QString(), 16, 14, 65, 16);

  m_timer.setInterval(300);
  connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

// Resets the shared table to the first pattern of size 2. The paint box is merely marked stale
// here; the pattern is drawn when the box next paints or is drawn on.
void TSPForm::prepare(const QWidget* mainWindow) {
  if (mainWindow != nullptr) move(mainWindow->x() + 100, mainWindow->y() + 100);
  m_timer.stop();
  m_table.patternSize = 2;
  m_table.patternNr = 1;
  showPatternNumbers();
  m_revlabel->setText(QStringLiteral("rev.") + QString::number(m_table.patternRevision));
  m_paintBox->invalidate();
}

void TSPForm::showPatternViewer(const QWidget* mainWindow) {
  prepare(mainWindow);
  exec();
  // The window can close while a step button is still held, and the release that stops the repeat
  // may then not arrive.
  m_timer.stop();
}

void TSPForm::showPatternNumbers() {
  m_staticText1->setText(QString::number(m_table.patternSize));
  m_staticText2->setText(QString::number(m_table.patternNr));
}

// Clears the inside of a cell but not its lines. Column 2 is filled from 63 to 87 and column 3
// from 93, which spares the thick frame line at 89 to 91 between them. Both cell marks are inset
// by 5, so this wipes them completely.
void TSPForm::clearSquare(int c, int r) {
  m_paintBox->draw(
      [&](Canvas& cv) { cv.fillRect(30 * c + 3, 30 * r + 3, 30 * c + 27, 30 * r + 27, kWhite); });
}

void TSPForm::drawGroupCell(int c, int r) {
  m_paintBox->draw(
      [&](Canvas& cv) { cv.fillRect(30 * c + 5, 30 * r + 5, 30 * c + 25, 30 * r + 25, kBlack); });
}

void TSPForm::drawTestCell(int c, int r) {
  m_paintBox->draw(
      [&](Canvas& cv) { cv.filledEllipse(30 * c + 5, 30 * r + 5, 30 * c + 25, 30 * r + 25, kGrey, kBlack); });
}

void TSPForm::clearGrid() {
  for (int r = 0; r <= 9; ++r)
    for (int c = 0; c <= 9; ++c) clearSquare(c, r);
}

// Redraws the cells from the table's current selection without touching the lines. The grid is
// cleared first because the previous pattern's marks would otherwise remain. Size and number are
// applied before the cells are read, and the test cells are drawn last.
void TSPForm::drawPattern() {
  clearGrid();
  setPatternSize(m_table, m_table.patternSize);
  selectPattern(m_table, m_table.patternNr);
  for (std::uint8_t k = 1; k <= m_table.patternSize; ++k) {
    std::uint8_t dx = 0;
    std::uint8_t dy = 0;
    getShapeCell(m_table, k, dx, dy);
    // Shape cells are numbered from 1, and one that leaves shapePos at 0 is not drawn.
    if (m_table.shapePos != 0) drawGroupCell(dx + 3, dy + 3);
  }
  restartTestCells(m_table);
  // Signed, unlike the shape offsets above, since test cells may lie left of or above the origin:
  // dx = -1 lands in column 2.
  std::int8_t dx = 0;
  std::int8_t dy = 0;
  while (nextTestCell(m_table, dx, dy)) drawTestCell(dx + 3, dy + 3);
}

void TSPForm::PaintBox1Paint() {
  const int w = m_paintBox->width();
  const int h = m_paintBox->height();
  m_paintBox->draw([&](Canvas& cv) {
    cv.fillRect(0, 0, w, h, kWhite);
    for (int i = 0; i <= 10; ++i) {
      const int a = 30 * i;
      cv.line(0, a, w, a, kBlack);
      cv.line(a, 0, a, h, kBlack);
    }
    // Three nested outlines make a thick frame around columns and rows 3 to 6, which are the
    // offsets 0 to 3.
    for (int i = 0; i <= 2; ++i) cv.squareOutline(89 + i, 89 + i, 211 - i, 211 - i, kBlack);
  });
  // Called after the lambda has returned, because each cell opens its own canvas on the same image
  // and two painters cannot be active on it together.
  drawPattern();
}

// Takes one step for m_repeatTag, called directly for the first step and by the timer for repeats.
// At a limit the selection stays as it is.
void TSPForm::Timer1Timer() {
  PatternTable& t = m_table;
  switch (m_repeatTag) {
    case 1:
      if (t.patternSize < 5) t.patternSize = std::uint8_t(t.patternSize + 1), t.patternNr = 1;
      break;
    case 2:
      if (t.patternSize > 2) {
        t.patternSize = std::uint8_t(t.patternSize - 1);
        // Stepping down enters the smaller size at its last pattern, stepping up enters the larger
        // one at its first. From size 4, tag 2 gives size 3 with patternNr = patternCount[3].
        t.patternNr = t.patternCount[t.patternSize];
      }
      break;
    case 3:
      // The size range is tested first, as it guards the index into patternCount.
      if (t.patternSize >= 2 && t.patternSize <= 5 && t.patternNr < t.patternCount[t.patternSize])
        t.patternNr = std::uint8_t(t.patternNr + 1);
      break;
    case 4:
      if (t.patternNr > 1) t.patternNr = std::uint8_t(t.patternNr - 1);
      break;
    default:
      break;
  }
  showPatternNumbers();
  drawPattern();
}

void TSPForm::BitBtn1Click() {
  m_table.patternNr = 1;
  m_table.patternSize = 2;
  showPatternNumbers();
  drawPattern();
}

void TSPForm::Label1Click() {
  m_timer.stop();
  accept();
}

bool TSPForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_label1 && event->type() == QEvent::MouseButtonRelease) {
    Label1Click();
    return true;
  }
  // The variant is invalid for an object that never had the property set, which keeps other
  // watched widgets out of the step code.
  const QVariant tag = watched->property("tag");
  if (tag.isValid() && watched != m_label1) {
    // Qt sends a double click in place of the second press, so without it quick clicking would
    // lose every other step.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      m_repeatTag = std::uint8_t(tag.toInt());
      // Steps at once; the timer then repeats the step every 300 ms until the release stops it.
      Timer1Timer();
      m_timer.start(300);
    } else if (event->type() == QEvent::MouseButtonRelease) {
      m_timer.stop();
    }
  }
  // Passed on rather than consumed, so the button still shows itself pressed and released.
  return QDialog::eventFilter(watched, event);
}

void TSPForm::keyPressEvent(QKeyEvent* event) {
  // Without a mouse: Up and Down step the group size (the left + and -), + and - or Right and Left the
  // pattern number (the right ones), Home is reset.
  std::uint8_t tag = 0;
  switch (event->key()) {
    case Qt::Key_Up:
      tag = 1;
      break;
    case Qt::Key_Down:
      tag = 2;
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Right:
      tag = 3;
      break;
    case Qt::Key_Minus:
    case Qt::Key_Left:
      tag = 4;
      break;
    case Qt::Key_Home:
      BitBtn1Click();
      return;
    default:
      // Leaves the remaining keys to the dialog, among them Escape, which closes it.
      QDialog::keyPressEvent(event);
      return;
  }
  // A key does not start the timer: each key event is one step, and holding the key relies on the
  // system's own key repeat.
  m_repeatTag = tag;
  Timer1Timer();
}

void TSPForm::paintEvent(QPaintEvent*) {
  Canvas cv(this);
  frameControl(cv, *m_paintBox, kBlack);
  frameControl(cv, *m_label1, kBlack);
  // The legend: a group cell is a black square, a test cell a grey circle.
  cv.filledEllipse(220, 10, 240, 30, kGrey, kBlack);
  cv.fillRect(100, 10, 120, 30, kBlack);
  cv.setFont(arialFont(18));
  cv.textOut(130, 10, QCoreApplication::translate("Patterns", "group cell"), kBlack);
  cv.textOut(250, 10, QCoreApplication::translate("Patterns", "test cell"), kBlack);
}

}  // namespace murvel

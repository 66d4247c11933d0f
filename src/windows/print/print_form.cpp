// The print composer window: its controls, the two-layer page on screen, hover, drag and print commands.
#include "windows/print/print_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "lang/lang.h"
#include "windows/board/canvas.h"
#include "windows/board/colours.h"
#include "windows/board/paint_box.h"
#include "windows/common/file_names.h"
#include "windows/print/print_output.h"
#include "windows/print/print_support.h"

namespace murvel {

namespace {

// Runs the modal window in which puzzle snapshots are laid out on one page and sent to a printer
// or a PDF file. The page is drawn in two layers: m_pageBitmap holds the grid and the puzzles that
// are not selected, and m_viewBitmap is a copy of it with the selected puzzle on top, which is
// what the paint box shows. Mouse and keys change the shared m_state, whose dragState goes from
// idle to hover to drag and back. The bitmaps live from preparePrintWindow to afterClose, while
// m_state keeps its puzzles for the next opening. Printing needs a page size first, which
// printerSelected reads.
const QColor& kBlack = colour::black;
const QColor kLabelFrame(192, 0, 192);

// The font is set before adjustSize, because the label is sized to its text in the font it has at
// that moment.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int cellHeight = 13) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(arialFont(cellHeight));
  label->adjustSize();
  label->move(left, top);
  return label;
}

// Labels take their text colour from WindowText and push buttons from ButtonText, so setting both
// lets one helper serve either. Starting from the widget's own palette keeps its other colours.
void setTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

// The size is fixed, so a new text does not shift the controls around it.
QLabel* makeStaticText(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* text = new QLabel(parent);
  text->setObjectName(QString::fromLatin1(name));
  text->setGeometry(left, top, width, height);
  text->setFont(arialFont(13));
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return text;
}

QPushButton* makeSpeedButton(QWidget* parent, const char* name, const QString& caption, int left, int top,
                             const QColor& colour) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, top, 153, 25);
  button->setFont(arialFont(16, true));
  // Reached with Tab (a click leaves the focus where it was); Space or Enter presses it.
  button->setFocusPolicy(Qt::TabFocus);
  // A push button in a QDialog is an auto-default one unless told otherwise, and Enter would then
  // press a button without focus. keyPressEvent handles Enter itself and counts on this being off.
  button->setAutoDefault(false);
  setTextColour(button, colour);
  return button;
}

}  // namespace

Tprintform::Tprintform(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("printform"));
  setWindowTitle(QCoreApplication::translate("Print", "print "));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setGeometry(516, 98, 734, 819);
  setFont(arialFont(13));
  // The controls keep their places on a page of the window's own size, which scrolls when the window is
  // made smaller (or the screen is).
  m_page = new QWidget;
  m_page->setObjectName(QStringLiteral("printPage"));
  m_page->setFixedSize(734, 819);
  // The page is a plain widget without a paint handler of its own; eventFilter catches its paint
  // events and draws the frames around the controls.
  m_page->installEventFilter(this);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName(QStringLiteral("printScroll"));
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_scroll->setFocusPolicy(Qt::NoFocus);
  // The scroll area takes ownership of the page here, and the controls are children of the page,
  // so the raw member pointers need no delete.
  m_scroll->setWidget(m_page);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_scroll);
  QWidget* page = m_page;

  m_paintBox = new PaintBox(page);
  m_paintBox->setObjectName(QStringLiteral("PaintBox1"));
  m_paintBox->onRepaint = [this] { PaintBox1Paint(); };
  m_paintBox->onMouseDown = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseDown(b, x, y); };
  m_paintBox->onMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
  m_paintBox->onMouseUp = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseUp(b, x, y); };
  m_paintBox->setBoxGeometry(8, 8, kPageBoxWidth, kPageBoxHeight);

  m_label1 = makeLabel(page, "Label1", QCoreApplication::translate("Print", "terug naar puzzel"), 568, 8, 19);
  // A fixed size replaces the one fitted to the text, so the clickable area and its frame stay the
  // same in each language.
  m_label1->resize(143, 22);
  setTextColour(m_label1, QColor(128, 0, 128));
  m_label1->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal; eventFilter turns a mouse release on it into Label1Click.
  m_label1->installEventFilter(this);

  makeLabel(page, "Label6", QCoreApplication::translate("Print", "printer"), 616, 64, 19);
  m_selectBtn = makeSpeedButton(page, "selectBtn", QCoreApplication::translate("Print", "selecteren"), 568,
                                104, QColor(0, 0, 255));
  connect(m_selectBtn, &QPushButton::clicked, this, [this] { selectBtnClick(); });

  m_staticText1 = makeStaticText(page, "StaticText1", 568, 144, 153, 41);
  m_staticText1->setFont(arialFont(16, true));
  m_staticText1->setWordWrap(true);
  // The caption-text colour of the classic desktop: white.
  m_staticText1->setAutoFillBackground(true);
  QPalette background = m_staticText1->palette();
  background.setColor(QPalette::Window, QColor(255, 255, 255));
  m_staticText1->setPalette(background);

  makeLabel(page, "Label3", QCoreApplication::translate("Print", "pagina"), 616, 192);
  makeLabel(page, "Label4", QCoreApplication::translate("Print", "breedte"), 568, 216);
  makeLabel(page, "Label5", QCoreApplication::translate("Print", "hoogte"), 648, 216);
  m_staticText2 = makeStaticText(page, "StaticText2", 568, 240, 70, 20);
  m_staticText3 = makeStaticText(page, "StaticText3", 648, 240, 70, 20);

  QLabel* label2 = makeLabel(page, "Label2", QCoreApplication::translate("Print", "puzzel"), 608, 312, 19);
  setTextColour(label2, kBlack);

  m_optionscheckbox = new QCheckBox(QCoreApplication::translate("Print", "print options"), page);
  m_optionscheckbox->setObjectName(QStringLiteral("optionscheckbox"));
  m_optionscheckbox->setGeometry(568, 352, 97, 17);
  m_optionscheckbox->setFont(arialFont(13));
  m_optionscheckbox->setFocusPolicy(Qt::TabFocus);
  // The clicked signal, unlike toggled, is not sent when code calls setChecked, so only a press of
  // the box redraws the page.
  connect(m_optionscheckbox, &QCheckBox::clicked, this, [this] { optionscheckboxClick(); });

  m_printBtn = makeSpeedButton(page, "printBtn", QCoreApplication::translate("Print", "afdrukken"), 568, 384,
                               QColor(0, 0, 255));
  connect(m_printBtn, &QPushButton::clicked, this, [this] { printBtnClick(); });

  m_msglabel = makeStaticText(page, "msglabel", 568, 424, 153, 24);
  m_msglabel->setFont(arialFont(16, true));

  m_clearBtn = makeSpeedButton(page, "clearBtn", QCoreApplication::translate("Print", "alles wissen"), 568,
                               608, QColor(255, 0, 0));
  connect(m_clearBtn, &QPushButton::clicked, this, [this] { clearBtnClick(); });
}

Tprintform::~Tprintform() = default;

// The same printer object is returned on later calls, so the settings and output file name given
// to it last from one print to the next.
QPrinter& Tprintform::printer() {
  if (!m_printer) m_printer = makePrinter();
  return *m_printer;
}

QString Tprintform::message() const {
  return m_msglabel->text();
}

// The line's texts are kept in Dutch and shown in the language in use, again after a change.
void Tprintform::showMsg(const QString& text) {
  // Keeping the untranslated text lets changeEvent translate it afresh; message() returns the
  // translated one. When changeEvent passes m_message itself, this is a harmless self-assignment.
  m_message = text;
  m_msglabel->setText(QString::fromStdString(lang::message(text.toStdString())));
}

void Tprintform::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) showMsg(m_message);
  QDialog::changeEvent(event);
}

// exec() blocks until the window is closed, in whatever way, so afterClose runs only when the user
// is done. The bitmaps must exist before the window is shown, hence the preparation first.
void Tprintform::openPrintWindow(const Board& board) {
  preparePrintWindow(board);
  placeOnScreen();
  exec();
  afterClose();
}

// Uses the fixed place if it leaves kSide pixels free at the right and bottom, else centres a
// window cut to the screen. For an available area of 1366 x 728 at (0, 0) and a 16-pixel scroll
// bar, the bottom edge 916 + 8 passes 727, so the size becomes 750 x 688, at left 308 and top 32.
// Without a screen the geometry is left alone.
void Tprintform::placeOnScreen() {
  const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shown == nullptr) return;
  const QRect area = shown->availableGeometry();
  // Its own place and size where the screen holds them; else as much as it holds, the page scrolling.
  constexpr int kTitle = 32, kSide = 8;
  QRect wanted(516, 98, 734, 819);
  if (wanted.right() + kSide > area.right() || wanted.bottom() + kSide > area.bottom()) {
    // A scroll bar on one side takes room from the other direction, so its thickness is added to
    // both; a window that is merely too tall still shows the page's full width.
    const int bar = m_scroll->verticalScrollBar()->sizeHint().width();
    const QSize size(std::min(734 + bar, area.width() - kSide),
                     std::min(819 + bar, area.height() - kTitle - kSide));
    wanted = QRect(QPoint(area.left() + std::max(kSide / 2, (area.width() - size.width()) / 2),
                          area.top() + std::max(kTitle, (area.height() - size.height()) / 2)),
                   size);
  }
  setGeometry(wanted);
}

void Tprintform::preparePrintWindow(const Board& board) {
  // This has to come first: redrawPage returns at once while the page bitmap is null.
  createBitmaps();
  m_state.cellSize = kScreenCellSize;
  // When there is no slot left the window still opens with the puzzles already on the page, and
  // only the message differs.
  showMsg(addPuzzle(m_state, board) ? QStringLiteral("plaats puzzel") : QStringLiteral("pagina is vol"));
  redrawPage();
  m_paintBox->invalidate();
}

// With the bitmaps null, redrawPage and copyViewToBox do nothing until the next opening. The
// puzzles in m_state are kept, so the next snapshot joins them.
void Tprintform::afterClose() {
  freeBitmaps();
  // No button can come up in a closed window, so a drag cannot outlive it.
  if (m_state.dragState == dsDrag) {
    m_state.dragState = dsIdle;
    m_state.selPuzzle = 0;
  }
}

void Tprintform::createBitmaps() {
  // Both layers get the paint box's size, so they are copied to it at (0, 0) pixel for pixel. A
  // new QImage has undefined contents until redrawPage draws on it.
  m_pageBitmap = QImage(m_paintBox->width(), m_paintBox->height(), QImage::Format_RGB32);
  m_viewBitmap = QImage(m_paintBox->width(), m_paintBox->height(), QImage::Format_RGB32);
  m_cellBitmap = QImage(kScreenCellSize, kScreenCellSize, QImage::Format_RGB32);
}

void Tprintform::freeBitmaps() {
  m_pageBitmap = QImage();
  m_viewBitmap = QImage();
  m_cellBitmap = QImage();
}

// Rebuilds both layers from m_state. It does not touch the screen: callers follow it with
// copyViewToBox or an invalidate.
void Tprintform::redrawPage() {
  if (m_pageBitmap.isNull()) return;
  setScreenGeometry(m_state);
  // The cell bitmap is also handed to printPage, so its size is checked here before it is used for
  // the screen.
  if (m_cellBitmap.width() != kScreenCellSize || m_cellBitmap.height() != kScreenCellSize)
    m_cellBitmap = QImage(kScreenCellSize, kScreenCellSize, QImage::Format_RGB32);
  drawPageGrid(m_pageBitmap);
  {
    Canvas page(&m_pageBitmap);
    // Slots count from 1, which leaves 0 free to mean that no puzzle is selected. A slot with zero
    // columns is empty and is skipped.
    for (int p = 1; p <= kPrintSlots; ++p)
      if (p != m_state.selPuzzle && m_state.printPuzzles[std::size_t(p)].columns != 0)
        renderPuzzle(m_state, m_cellBitmap, p, page);
  }
  // copy() makes an independent image, so drawing the selected puzzle below leaves the page layer
  // without it. Being drawn last, that puzzle lies over the others.
  m_viewBitmap = m_pageBitmap.copy();
  if (m_state.selPuzzle != 0) {
    Canvas view(&m_viewBitmap);
    renderPuzzle(m_state, m_cellBitmap, m_state.selPuzzle, view);
  }
}

void Tprintform::PaintBox1Paint() {
  if (m_viewBitmap.isNull()) return;
  Canvas box(&m_paintBox->image());
  box.drawImage(0, 0, m_viewBitmap);
}

// Besides showing a new view, this wipes a highlight that was drawn straight on the box, since the
// view does not contain that one.
void Tprintform::copyViewToBox() {
  if (m_viewBitmap.isNull()) return;
  m_paintBox->draw([this](Canvas& box) { box.drawImage(0, 0, m_viewBitmap); });
}

// The frames belong to the page and not to the controls, as they are drawn from the page's own
// paint event.
void Tprintform::paintPage() {
  Canvas canvas(m_page);
  frameControl(canvas, *m_paintBox, kBlack);
  frameControl(canvas, *m_label1, kLabelFrame);
}

bool Tprintform::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_page && event->type() == QEvent::Paint) {
    paintPage();
    return true;
  }
  // The release of any mouse button counts as a click.
  if (watched == m_label1 && event->type() == QEvent::MouseButtonRelease) {
    Label1Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Tprintform::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Dropping the keypad flag makes digits and arrows on the numeric keypad work like those of the
  // main keyboard.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (key == Qt::Key_Delete) {
    deleteSelected();
    return;
  }
  // Without a mouse: a digit picks that puzzle, the arrows move it (by one grid square, with Shift by one
  // pixel), Ctrl+P prints; Tab reaches the buttons and the check box, which Space presses.
  if (key >= Qt::Key_1 && key <= Qt::Key_8 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    // The digit key codes are consecutive, so Key_3 gives slot 3.
    selectByKey(std::uint8_t(key - Qt::Key_0));
    return;
  }
  int dx = 0, dy = 0;
  const int step = mods == Qt::ShiftModifier ? 1 : kPageGrid;
  switch (key) {
    case Qt::Key_Left:
      dx = -step;
      break;
    case Qt::Key_Right:
      dx = step;
      break;
    case Qt::Key_Up:
      dy = -step;
      break;
    case Qt::Key_Down:
      dy = step;
      break;
    default:
      break;
  }
  // An arrow with Ctrl or Alt is not a move and falls through to the dialog.
  if ((dx != 0 || dy != 0) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
    moveByKey(dx, dy);
    return;
  }
  if (key == Qt::Key_P && mods == Qt::ControlModifier) {
    printBtnClick();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
    // Enter presses the focused control as Space does; there is no default button to press instead.
    if (auto* button = qobject_cast<QAbstractButton*>(focusWidget())) button->click();
    return;
  }
  // QDialog deals with what is left, such as Escape, which closes the window.
  QDialog::keyPressEvent(event);
}

// Does nothing for a slot beyond the count (key 5 with three puzzles) or during a drag. It ends in
// dsHover, the state the mouse produces, so a press can then start a drag and a mouse move off the
// puzzle drops the selection.
void Tprintform::selectByKey(std::uint8_t p) {
  if (p > m_state.printCount || m_state.dragState == dsDrag) return;
  m_state.selPuzzle = p;
  m_state.dragState = dsHover;
  redrawPage();
  copyViewToBox();
  m_paintBox->draw([this, p](Canvas& box) { drawHighlight(m_state, p, box); });
}

void Tprintform::moveByKey(int dx, int dy) {
  if (m_state.selPuzzle == 0 || m_state.dragState == dsDrag || m_viewBitmap.isNull()) return;
  // A key press is played as a drag from (0, 0) to (dx, dy), so keys and mouse share dragStep;
  // Shift+Left is a drag to (-1, 0).
  m_state.lastX = 0;
  m_state.lastY = 0;
  dragStep(m_state, dx, dy, m_paintBox->width(), m_paintBox->height());
  m_viewBitmap = m_pageBitmap.copy();
  {
    Canvas view(&m_viewBitmap);
    renderPuzzle(m_state, m_cellBitmap, m_state.selPuzzle, view);
  }
  copyViewToBox();
  m_paintBox->draw([this](Canvas& box) { drawHighlight(m_state, m_state.selPuzzle, box); });
}

void Tprintform::Label1Click() {
  accept();
}

// Deleting during a hover leaves dsHover without a selection: PaintBox1MouseDown refuses that, and
// the next mouse move returns the state to idle.
void Tprintform::deleteSelected() {
  if (m_state.selPuzzle == 0) return;
  removePuzzle(m_state, m_state.selPuzzle);
  m_state.printCount = std::uint8_t(m_state.printCount - 1);
  // A drag in progress keeps its state until the button comes up, but has no puzzle left to move.
  m_state.selPuzzle = 0;
  // The selection is cleared before this, so the remaining puzzles are all drawn on the page
  // layer.
  redrawPage();
  copyViewToBox();
}

void Tprintform::clearBtnClick() {
  clearPage(m_state);
  drawPageGrid(m_pageBitmap);
  if (!m_pageBitmap.isNull()) m_viewBitmap = m_pageBitmap.copy();
  m_paintBox->invalidate();
  showMsg(QString());
}

void Tprintform::optionscheckboxClick() {
  m_state.printOptions = m_optionscheckbox->isChecked();
  redrawPage();
  copyViewToBox();
}

void Tprintform::selectBtnClick() {
  const bool chosen = printSupport()->choose(printer(), this);
  printerSelected(chosen);
}

// Also runs after a cancelled dialog, and then clears m_fileFromDialog: a file named in an earlier
// dialog no longer stops printBtnClick from asking for one.
void Tprintform::printerSelected(bool chosenInDialog) {
  QPrinter& current = printer();
  PrintSupport& support = *printSupport();
  // A file named in the print dialog is where the page goes: "afdrukken" asks no second time.
  m_fileFromDialog = chosenInDialog && support.toPdf(current) && !support.outputFileName(current).isEmpty();
  // This fills in the page width, and printBtnClick refuses to print while that is 0.
  readPageSize(m_state, current);
  m_staticText1->setText(printerCaption(current));
  m_staticText2->setText(QString::number(m_state.pageWidth));
  m_staticText3->setText(QString::number(m_state.pageHeight));
  showMsg(QString());
}

void Tprintform::printBtnClick() {
  if (m_state.pageWidth == 0) {
    showMsg(QStringLiteral("selecteer printer"));
    return;
  }
  // Computed anew for each print, because the puzzles and the printer may have changed since the
  // last one. A scale of 0 means the page cannot hold the layout even at the smallest whole scale.
  computeScale(m_state);
  if (m_state.scale == 0) {
    showMsg(QStringLiteral("pagina te smal"));
    return;
  }
  PrintSupport& support = *printSupport();
  const bool toPdf = support.toPdf(printer());
  QString pdfPath;
  // A file named in the print dialog is used as it is; otherwise choosePdfPath is asked, if set.
  // For a real printer, or a PDF without that callback, pdfPath stays empty and the page goes
  // straight to the printer object.
  if (toPdf && m_fileFromDialog) {
    pdfPath = support.outputFileName(printer());
  } else if (toPdf && choosePdfPath) {
    pdfPath = choosePdfPath();
    if (pdfPath.isEmpty()) {
      showMsg(QStringLiteral("niet afgedrukt"));
      return;
    }
    support.setOutputFileName(printer(), pdfPath);
    m_staticText1->setText(printerCaption(printer()));
  }
  // Made only after the file has been chosen, so the busy cursor does not show over that question;
  // it lasts until the function returns.
  const BusyCursor busy;
  const bool printed = pdfPath.isEmpty() ? printPage(m_state, m_cellBitmap, printer()) : printPdf(pdfPath);
  showMsg(printed ? QStringLiteral("verzonden") : QStringLiteral("printen mislukt"));
  // printPdf has put the chosen name back on the printer by now, so the callback gets that path
  // and not the temporary file's.
  if (printed && toPdf && pdfWritten) pdfWritten(support.outputFileName(printer()));
}

bool Tprintform::printPdf(const QString& path) {
  // The printer writes a name the way Qt spells it, which loses bytes that are not UTF-8; so it writes a
  // temporary file, and the PDF is put in place as a save is: whole or not at all, links kept.
  QTemporaryFile temporary(QDir::tempPath() + QStringLiteral("/murvelmate-XXXXXX.pdf"));
  // Opening creates the file and settles its unique name, so fileName() is read only after this.
  // The file is removed when the object goes out of scope.
  if (!temporary.open()) return false;
  PrintSupport& support = *printSupport();
  support.setOutputFileName(printer(), temporary.fileName());
  bool ok = printPage(m_state, m_cellBitmap, printer());
  // The name is restored before the result is looked at, so a failed print does not leave the
  // printer pointing at the temporary file.
  support.setOutputFileName(printer(), path);
  QFile written(temporary.fileName());
  ok = ok && written.open(QIODevice::ReadOnly);
  const QByteArray bytes = ok ? written.readAll() : QByteArray();
  // If printing or reopening failed, ok is false and replaceNamedFile is not called, which leaves
  // an existing file at path as it was.
  return ok && replaceNamedFile(path, bytes);
}

// A drag can start only from a hover with a selected puzzle, so a press on bare page does nothing.
void Tprintform::PaintBox1MouseDown(Qt::MouseButton, int x, int y) {
  if (m_state.dragState != dsHover || m_state.selPuzzle == 0) return;
  m_state.lastX = std::int16_t(x);
  m_state.lastY = std::int16_t(y);
  // Redrawing with the selection set takes the puzzle off the page layer; without this a copy
  // would stay behind at its old place during the drag.
  redrawPage();
  m_state.dragState = dsDrag;
}

void Tprintform::PaintBox1MouseMove(int x, int y) {
  // Positions outside the box are ignored, so a dragged puzzle waits at its last place until the
  // pointer returns.
  if (x < 0 || y < 0 || x >= m_paintBox->width() || y >= m_paintBox->height()) return;
  std::uint8_t p = 0;
  switch (m_state.dragState) {
    case dsIdle:
      if (puzzleAt(m_state, x, y, p)) {
        m_state.selPuzzle = p;
        // Drawn on the box alone and not in the view, so leaving the puzzle needs just
        // copyViewToBox and no redraw.
        m_paintBox->draw([this, p](Canvas& box) { drawHighlight(m_state, p, box); });
        m_state.dragState = dsHover;
      }
      break;
    case dsHover:
      // Moving straight from one puzzle onto another first falls back to idle here; the next move
      // then selects the other one.
      if (puzzleAt(m_state, x, y, p) && p == m_state.selPuzzle) break;
      m_state.selPuzzle = 0;
      copyViewToBox();
      m_state.dragState = dsIdle;
      break;
    case dsDrag: {
      // After a Delete the drag has nothing left to move until the button comes up.
      if (m_state.selPuzzle == 0 || m_viewBitmap.isNull()) break;
      dragStep(m_state, x, y, m_paintBox->width(), m_paintBox->height());
      // Each step starts from a fresh copy of the page layer, which erases the puzzle and
      // highlight of the step before.
      m_viewBitmap = m_pageBitmap.copy();
      {
        Canvas view(&m_viewBitmap);
        renderPuzzle(m_state, m_cellBitmap, m_state.selPuzzle, view);
        // Here the highlight goes into the view, so puzzle and highlight reach the box in one
        // copy.
        drawHighlight(m_state, m_state.selPuzzle, view);
      }
      copyViewToBox();
      break;
    }
    default:
      break;
  }
}

void Tprintform::PaintBox1MouseUp(Qt::MouseButton, int, int) {
  // Cleared before the redraw, so the dropped puzzle returns to the page layer and the highlight
  // disappears. This also runs for a release without a drag, which ends a selection made by key.
  m_state.selPuzzle = 0;
  redrawPage();
  copyViewToBox();
  m_state.dragState = dsIdle;
}

}  // namespace murvel

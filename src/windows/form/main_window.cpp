// The main window's spine: its controls, start-up, modes, commands, the message line and key preview.
#include "windows/form/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "files/puzzle_file.h"
#include "lang/lang.h"
#include "windows/board/board_accessible.h"
#include "windows/board/canvas.h"
#include "windows/board/colours.h"
#include "windows/board/icons.h"
#include "windows/board/paint_box.h"
#include "windows/common/data_files.h"
#include "windows/form/controls.h"
#include "windows/form/pattern_viewer.h"
#include "windows/print/print_form.h"
#include "windows/print/print_support.h"

#ifndef MURVEL_HELP_URL
#define MURVEL_HELP_URL ""
#endif
#ifndef MURVEL_HOME_URL
#define MURVEL_HOME_URL ""
#endif

namespace murvel {

namespace {

// The caption colour of an enabled control; a disabled one keeps the palette's grey, as controls without
// a colour of their own do.
void setTextColour(QWidget* widget, const QColor& colour) {
  // Set in the palette, not by a style sheet: a style sheet puts every paint of the control through
  // rule matching, which was a good part of the window's start-up.
  widget->setProperty("captionColour", colour);
  QPalette palette = widget->palette();
  const QColor grey = palette.color(QPalette::Disabled, QPalette::ButtonText);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor& text = group == QPalette::Disabled ? grey : colour;
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
      palette.setColor(group, role, text);
  }
  widget->setPalette(palette);
}

// The form keeps its own pixel picture whatever font resolution the desktop sets: its controls measure
// their fonts and their style's sizes (check box indicators, margins) at 96 dots per inch.
template <class W>
class FormControl : public W {
 public:
  using W::W;

 protected:
  int metric(QPaintDevice::PaintDeviceMetric m) const override {
    if (m == QPaintDevice::PdmDpiX || m == QPaintDevice::PdmDpiY) return 96;
    return W::metric(m);
  }
};

// A check box that draws its 100 % picture scaled as a whole, so the square grows with the zoom as the
// caption does (the style draws its indicator at one size whatever the font).
class FormCheckBox : public FormControl<QCheckBox> {
 public:
  using FormControl<QCheckBox>::FormControl;
  void setZoom(qreal zoom, int basePixelSize) {
    m_zoom = zoom;
    m_basePixelSize = basePixelSize;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (m_zoom == 1 || m_basePixelSize <= 0) {
      QCheckBox::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QStyleOptionButton option;
    initStyleOption(&option);
    QFont base = font();
    base.setPixelSize(m_basePixelSize);
    option.rect = QRect(0, 0, int(std::lround(width() / m_zoom)), int(std::lround(height() / m_zoom)));
    option.fontMetrics = QFontMetrics(base);
    painter.scale(m_zoom, m_zoom);
    painter.setFont(base);
    painter.drawControl(QStyle::CE_CheckBox, option);
  }

 private:
  qreal m_zoom = 1;
  int m_basePixelSize = 0;
};

std::uint8_t arrowKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Down:
      return vkDown;
    default:
      return 0;
  }
}

void place(QWidget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
}

}  // namespace

QUrl helpPageUrl() {
  const QString configured = QStringLiteral(MURVEL_HELP_URL);
  if (!configured.isEmpty()) return QUrl::fromUserInput(configured);
  // The help page travels with the program; when it is missing the browser says so.
  QString dir = dataDir();
  if (dir.isEmpty())
    dir = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/murvelmate"));
  // The page of the language in use (help_en.html, help_de.html ...) where it is there; asked each
  // time, so a language chosen meanwhile is followed.
  if (lang::language() != lang::Language::dutch) {
    const QString page =
        dir + QStringLiteral("/help_%1.html").arg(QLatin1String(lang::languageCode(lang::language())));
    if (QFileInfo::exists(page)) return QUrl::fromLocalFile(page);
  }
  return QUrl::fromLocalFile(dir + QStringLiteral("/help.html"));
}

QUrl homePageUrl() {
  // Without an address that leads somewhere, the logo opens the program's own page.
  const QString configured = QStringLiteral(MURVEL_HOME_URL);
  return configured.isEmpty() ? helpPageUrl() : QUrl::fromUserInput(configured);
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(912, 846);
  setWindowTitle(QString());
  setFont(arialFont(13));
  setFocusPolicy(Qt::NoFocus);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }

  urlOpener = [this](const QUrl& url) { return openInBrowser(url); };
  showNotice = [this](const QString& text) {
    QMessageBox::information(this, QStringLiteral("murvelmate"), text);
  };

  m_timer.setObjectName(QStringLiteral("Timer1"));
  m_timer.setInterval(333);
  connect(&m_timer, &QTimer::timeout, this, [this] { Timer1Timer(); });

  createControls();
  showSize();
  // Key preview: every key meant for this window passes the window's handlers first.
  qApp->installEventFilter(this);
}

TForm1::~TForm1() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void TForm1::createControls() {
  auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, int font, bool bold,
                       const QColor& colour, const char* hint) {
    auto* b = new FormControl<QPushButton>(QCoreApplication::translate("Form", caption), this);
    place(b, name, l, t, w, h);
    b->setFont(arialFont(font, bold));
    setTextColour(b, colour);
    b->setFocusPolicy(Qt::NoFocus);
    if (*hint != 0) b->setToolTip(QCoreApplication::translate("Form", hint));
    return b;
  };
  auto speedButton = [this](const char* name, const char* caption, int l, int t, int w, int h, int font,
                            bool bold, const QColor& colour, const char* hint) {
    auto* b = new FormControl<SpeedButton>(this);
    b->setText(QCoreApplication::translate("Form", caption));
    place(b, name, l, t, w, h);
    b->setFont(arialFont(font, bold));
    setTextColour(b, colour);
    if (*hint != 0) b->setToolTip(QCoreApplication::translate("Form", hint));
    return b;
  };
  auto label = [this](const char* name, const char* caption, int l, int t, int w, int h, int font, bool bold,
                      const QColor* colour) {
    auto* lb = new FormControl<QLabel>(QCoreApplication::translate("Form", caption), this);
    place(lb, name, l, t, w, h);
    lb->setFont(arialFont(font, bold));
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (colour != nullptr) setTextColour(lb, *colour);
    return lb;
  };
  auto image = [this](const char* name, const QPixmap& picture, int l, int t, int w, int h, const char* hint,
                      bool hand) {
    auto* im = new FormControl<ImageControl>(this);
    place(im, name, l, t, w, h);
    im->setPixmap(picture);
    im->setToolTip(QCoreApplication::translate("Form", hint));
    if (hand) im->setCursor(Qt::PointingHandCursor);
    return im;
  };
  auto checkBox = [this](const char* name, const char* caption, int l, int t, int w, int h,
                         const char* hint) {
    auto* cb = new FormCheckBox(QCoreApplication::translate("Form", caption), this);
    place(cb, name, l, t, w, h);
    cb->setFont(arialFont(16));
    cb->setFocusPolicy(Qt::NoFocus);
    cb->setToolTip(QCoreApplication::translate("Form", hint));
    return cb;
  };

  QPushButton* openBtn =
      button("openBtn", QT_TRANSLATE_NOOP("Form", "open"), 32, 8, 81, 28, 19, false, colour::blue, "");
  connect(openBtn, &QPushButton::clicked, this, [this] { openBtnClick(); });
  QPushButton* storeBtn = button("storeBtn", QT_TRANSLATE_NOOP("Form", "save"), 120, 8, 73, 28, 19, false,
                                 colour::blue, QT_TRANSLATE_NOOP("Form", "save game on disc"));
  connect(storeBtn, &QPushButton::clicked, this, [this] { storeBtnClick(); });
  QPushButton* helpBtn = button("helpBtn", QT_TRANSLATE_NOOP("Form", "help"), 200, 8, 73, 28, 19, false,
                                colour::fuchsia, QT_TRANSLATE_NOOP("Form", "open help file"));
  connect(helpBtn, &QPushButton::clicked, this, [this] { helpBtnClick(); });
  ImageControl* logo =
      image("Image1", logoPicture(), 336, 8, 79, 19, QT_TRANSLATE_NOOP("Form", "naar website"), true);
  connect(logo, &ImageControl::clicked, this, [this] { Image1Click(); });
  label("Label5", "V3.02", 432, 8, 34, 16, 13, false, nullptr);

  m_gridBtn = speedButton("gridBtn", QT_TRANSLATE_NOOP("Form", "rooster"), 528, 8, 73, 28, 19, false,
                          colour::maroon, QT_TRANSLATE_NOOP("Form", "draw new grid"));
  m_digitBtn = speedButton("digitBtn", QT_TRANSLATE_NOOP("Form", "cijfers"), 608, 8, 65, 28, 19, false,
                           colour::maroon, QT_TRANSLATE_NOOP("Form", "add new digits"));
  m_playBtn = speedButton("playBtn", QT_TRANSLATE_NOOP("Form", "zoek.."), 680, 8, 65, 28, 19, false,
                          colour::black, QT_TRANSLATE_NOOP("Form", "play game"));
  // The window keeps the three exclusive itself (showPressed): in a button group Tab would stop only at
  // the pressed one.
  for (SpeedButton* b : {m_gridBtn, m_digitBtn, m_playBtn}) b->setCheckable(true);
  m_gridBtn->setChecked(true);
  connect(m_gridBtn, &QToolButton::clicked, this, [this] { gridBtnClick(); });
  connect(m_digitBtn, &QToolButton::clicked, this, [this] { digitBtnClick(); });
  connect(m_playBtn, &QToolButton::clicked, this, [this] { playBtnClick(); });

  m_printerBtn =
      image("printerBtn", printerPicture(), 768, 8, 43, 37, QT_TRANSLATE_NOOP("Form", "printen"), true);
  connect(m_printerBtn, &ImageControl::clicked, this, [this] { printerBtnClick(); });
  ImageControl* patview = image("patviewImage", patviewPicture(), 824, 12, 32, 32,
                                QT_TRANSLATE_NOOP("Form", "bekijk groepspatronen"), false);
  connect(patview, &ImageControl::clicked, this, [this] { patviewImageClick(); });

  m_paintBox = new PaintBox(this);
  m_paintBox->setObjectName(QStringLiteral("PaintBox1"));
  m_paintBox->onRepaint = [this] { PaintBox1Paint(); };
  m_paintBox->onMouseDown = [this](Qt::MouseButton b, int x, int y) { PaintBox1MouseDown(b, x, y); };
  m_paintBox->onMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
  m_paintBox->onMouseUp = [this](Qt::MouseButton, int, int) { PaintBox1MouseUp(); };

  label("Label1", QT_TRANSLATE_NOOP("Form", "hor"), 768, 80, 18, 16, 13, false, nullptr);
  label("Label2", QT_TRANSLATE_NOOP("Form", "vert"), 840, 80, 20, 16, 13, false, nullptr);
  struct SizePlace {
    const char* name;
    const char* caption;
    int left, top;
  };
  const SizePlace sizePlaces[5] = {{"", "", 0, 0},
                                   {"hplusBtn", "+", 808, 120},
                                   {"hminBtn", "-", 808, 96},
                                   {"vplusBtn", "+", 880, 120},
                                   {"vminBtn", "-", 880, 96}};
  for (std::uint8_t tag = 1; tag <= 4; ++tag) {
    const SizePlace& sp = sizePlaces[tag];
    SpeedButton* b = speedButton(sp.name, sp.caption, sp.left, sp.top, 23, 22, 27, true, colour::black, "");
    b->setProperty("tag", int(tag));
    connect(b, &SpeedButton::mouseDown, this, [this, tag] { hplusBtnMouseDown(tag); });
    connect(b, &SpeedButton::mouseUp, this, [this] { hplusBtnMouseUp(); });
    m_sizeButtons[tag] = b;
  }
  auto staticText = [this](const char* name, int left) {
    auto* st = new FormControl<QLabel>(QStringLiteral("9"), this);
    place(st, name, left, 104, 41, 25);
    st->setFont(arialFont(19, true));
    st->setAlignment(Qt::AlignCenter);
    st->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return st;
  };
  m_staticText1 = staticText("StaticText1", 768);
  m_staticText2 = staticText("StaticText2", 840);
  setTextColour(m_staticText2, colour::black);

  m_checkBox1 = checkBox("CheckBox1", QT_TRANSLATE_NOOP("Form", "opties"), 768, 160, 65, 17,
                         QT_TRANSLATE_NOOP("Form", "show field options"));
  connect(m_checkBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  m_warningbox = checkBox("warningbox", QT_TRANSLATE_NOOP("Form", "fouten"), 768, 184, 73, 17,
                          QT_TRANSLATE_NOOP("Form", "show warnings"));
  setTextColour(m_warningbox, colour::black);
  connect(m_warningbox, &QCheckBox::clicked, this, [this] { warningboxClick(); });

  QPushButton* clearBtn =
      button("clearBtn", QT_TRANSLATE_NOOP("Form", "clear"), 768, 216, 73, 28, 19, false, colour::red, "");
  connect(clearBtn, &QPushButton::clicked, this, [this] { clearBtnClick(); });
  QPushButton* optreset =
      button("optresetBtn", QT_TRANSLATE_NOOP("Form", "reset opts."), 768, 256, 75, 28, 13, false,
             colour::olive, QT_TRANSLATE_NOOP("Form", "reset options in fields"));
  connect(optreset, &QPushButton::clicked, this, [this] { optresetBtnClick(); });

  m_lampBtn =
      image("lampBtn", lampPicture(), 768, 296, 36, 54, QT_TRANSLATE_NOOP("Form", "aanwijzing"), true);
  connect(m_lampBtn, &ImageControl::clicked, this, [this] { lampBtnClick(); });
  label("Label3", QT_TRANSLATE_NOOP("Form", "help"), 816, 320, 24, 16, 13, false, nullptr);
  label("Label4", QT_TRANSLATE_NOOP("Form", "backtracking"), 792, 368, 81, 16, 13, true, &colour::teal);
  QPushButton* btStore = button("btStoreBtn", "STORE", 768, 392, 65, 28, 13, true, colour::teal, "");
  connect(btStore, &QPushButton::clicked, this, [this] { btStoreBtnClick(); });
  QPushButton* btReload = button("btReloadBtn", "RELOAD", 840, 392, 65, 28, 13, true, colour::teal, "");
  connect(btReload, &QPushButton::clicked, this, [this] { btReloadBtnClick(); });

  m_msglabel = label("msglabel", "", 32, 808, 721, 25, 16, false, nullptr);
  setUpAccess();

  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == m_paintBox) continue;
    const auto* picture = qobject_cast<QLabel*>(w);
    m_bases.push_back({w, w->geometry(), w->font().pixelSize(),
                       picture != nullptr ? picture->pixmap() : QPixmap(),
                       w->property("captionColour").value<QColor>()});
  }
}

void TForm1::setLooks(const BoardPalette& board, Theme theme, const QPalette& desktop) {
  for (const ControlBase& base : m_bases) {
    if (base.caption.isValid()) setTextColour(base.widget, captionColour(theme, base.caption, desktop));
  }
  m_renderer.setPalette(board);
  m_paintBox->invalidate();
  update();
}

void TForm1::setZoom(qreal zoom) {
  if (zoom == m_zoom) return;
  m_zoom = zoom;
  auto scaled = [zoom](int v) { return int(std::lround(v * zoom)); };
  const bool whole = zoom == qreal(int(zoom));
  setFixedSize(scaled(912), scaled(846));
  for (const ControlBase& base : m_bases) {
    const QRect& g = base.geometry;
    base.widget->setGeometry(scaled(g.left()), scaled(g.top()), scaled(g.width()), scaled(g.height()));
    if (base.pixelSize > 0) {
      QFont font = base.widget->font();
      font.setPixelSize(scaled(base.pixelSize));
      base.widget->setFont(font);
    }
    if (auto* box = dynamic_cast<FormCheckBox*>(base.widget)) box->setZoom(zoom, base.pixelSize);
    // The sunken frames of the size read-outs grow with the zoom too.
    if (auto* frame = qobject_cast<QFrame*>(base.widget);
        frame != nullptr && frame->frameShape() == QFrame::Panel)
      frame->setLineWidth(std::max(1, int(std::lround(zoom))));
    if (!base.picture.isNull()) {
      static_cast<QLabel*>(base.widget)
          ->setPixmap(zoom == 1
                          ? base.picture
                          : base.picture.scaled(base.picture.size() * zoom, Qt::IgnoreAspectRatio,
                                                whole ? Qt::FastTransformation : Qt::SmoothTransformation));
    }
  }
  m_paintBox->setZoom(zoom);
  update();
}

void TForm1::FormCreate(const QStringList& arguments) {
  // A puzzle named on the command line is read before the start board is placed: placing that first
  // would build a board image only to replace it at once.
  const bool opening = arguments.size() == 1;
  const std::uint8_t result = opening ? openPuzzleFile(arguments.front()) : std::uint8_t(opLoaded);
  if (!opening || result != opLoaded) {
    m_game.start();
    if (opening) showMsg(openMessage(result));
  }
  clearActiveControl();
  if (opening) reportOpen(result);
  loadPatterns(m_game.patterns(), builtinPatternWords());
}

void TForm1::clearActiveControl() {
  // The board keeps the focus Tab gave it: the keys are its own. So does a control pressed from the
  // keyboard, so that Tab goes on from there.
  if (m_pressingByKey) return;
  if (QWidget* focused = focusWidget(); focused != nullptr && focused != this && focused != m_paintBox)
    focused->clearFocus();
}

void TForm1::pressControl(QWidget* control) {
  m_pressingByKey = true;
  const QVariant tag = control->property("tag");
  if (auto* image = qobject_cast<ImageControl*>(control)) {
    image->press();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control);
             button != nullptr && button->isEnabled()) {
    if (tag.isValid() && qobject_cast<SpeedButton*>(control) != nullptr) {
      // A size button: one step, as a short press gives.
      hplusBtnMouseDown(std::uint8_t(tag.toInt()));
      hplusBtnMouseUp();
    } else {
      button->click();
    }
  }
  m_pressingByKey = false;
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    const QString line = QString::fromStdString(lang::message(m_game.message()));
    if (line != m_msglabel->text()) m_msglabel->setText(line);
  }
  QWidget::changeEvent(event);
}

QString TForm1::message() const {
  return m_msglabel->text();
}

void TForm1::showMsg(const QString& text) {
  // Through the game, which keeps the line's text for undo.
  m_game.showMsg(text.toStdString());
}

void TForm1::showMsg(const std::string& text) {
  // The play layer keeps its messages in Dutch; the line shows them in the language in use.
  const QString line = QString::fromStdString(lang::message(text));
  if (line == m_msglabel->text()) return;
  m_msglabel->setText(line);
  announceMessage(*m_msglabel);
  emit messageChanged(line);
}

void TForm1::showExplanation(const std::string& text) {
  emit hintExplained(QString::fromStdString(text));
}

void TForm1::enableSizeButtons(bool on) {
  for (int tag = 1; tag <= 4; ++tag) m_sizeButtons[tag]->setEnabled(on);
}

bool TForm1::optionsShown() const {
  return m_checkBox1->isChecked();
}

void TForm1::setOptionsShown(bool on) {
  if (m_checkBox1->isChecked() == on) return;
  m_checkBox1->setChecked(on);
  m_game.optionsToggled();
}

bool TForm1::warningsShown() const {
  return m_warningbox->isChecked();
}

void TForm1::showPressed(Mode m) {
  if (m != mdLines && m != mdDigits && m != mdSearch) return;
  m_gridBtn->setChecked(m == mdLines);
  m_digitBtn->setChecked(m == mdDigits);
  m_playBtn->setChecked(m == mdSearch);
}

void TForm1::showModePressed() {
  // A click toggles the button it lands on; the mode decides which one stays pressed.
  const Mode m = mode();
  showPressed(m == mdSolved ? mdSearch : m);
}

void TForm1::setCaption(const std::string& text) {
  // The game names no file: a caption it sets belongs to a puzzle that is no longer the file's.
  if (!m_fileName.isEmpty()) {
    m_fileName.clear();
    if (fileLeft) fileLeft();
  }
  setWindowTitle(QString::fromStdString(text));
}

void TForm1::setMode(Mode m) {
  m_game.setMode(m);
}

void TForm1::modeCommand(std::uint8_t code) {
  m_game.modeCommand(code);
}

bool TForm1::formGroups() {
  return m_game.formGroups();
}

bool TForm1::reportErrors() {
  return m_game.reportErrors();
}

void TForm1::undo() {
  clearActiveControl();
  m_game.undo();
}

void TForm1::redo() {
  clearActiveControl();
  m_game.redo();
}

void TForm1::askedModeCommand(std::uint8_t code) {
  const bool removes = m_game.wouldRemoveDigits(code);
  if (removes && askRemoveDigits && !askRemoveDigits(code)) {
    showModePressed();
    return;
  }
  modeCommand(code);
  showModePressed();
  if (removes && digitsRemoved) digitsRemoved();
}

void TForm1::gridBtnClick() {
  askedModeCommand(cmGrid);
}

void TForm1::digitBtnClick() {
  askedModeCommand(cmDigits);
}

void TForm1::playBtnClick() {
  modeCommand(cmPlay);
  showModePressed();
}

void TForm1::clearBtnClick() {
  clearActiveControl();
  m_game.clearButton();
}

void TForm1::optresetBtnClick() {
  clearActiveControl();
  m_game.resetOptions();
}

void TForm1::CheckBox1Click() {
  clearActiveControl();
  m_game.optionsToggled();
}

void TForm1::showSwitches(bool options, bool warnings) {
  m_warningbox->setChecked(warnings);
  if (m_checkBox1->isChecked() == options) return;
  m_checkBox1->setChecked(options);
  m_game.optionsToggled();
}

void TForm1::warningboxClick() {
  clearActiveControl();
}

void TForm1::helpBtnClick() {
  clearActiveControl();
  openUrl(helpPageUrl());
}

void TForm1::Image1Click() {
  openUrl(homePageUrl());
}

void TForm1::openUrl(const QUrl& url) {
  if (urlOpener && !urlOpener(url)) noBrowser(url);
}

void TForm1::noBrowser(const QUrl& url) {
  const QString where = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  if (showNotice)
    showNotice(
        QCoreApplication::translate("Form", "Er is geen webbrowser gevonden om %1 te openen.").arg(where));
}

bool TForm1::openInBrowser(const QUrl& url) {
  // Qt reports success once the launcher has started, also when it then finds no browser: wait for its
  // answer so that a help page that cannot be shown says where it is instead of doing nothing.
  const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (launcher.isEmpty()) return QDesktopServices::openUrl(url);
  auto* process = new QProcess(this);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(process, &QProcess::finished, this, [this, process, url](int code, QProcess::ExitStatus status) {
    process->deleteLater();
    if (status == QProcess::NormalExit && code != 0) noBrowser(url);
  });
  connect(process, &QProcess::errorOccurred, this, [this, process, url](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    process->deleteLater();
    noBrowser(url);
  });
  process->start(launcher, {url.toString(QUrl::FullyEncoded)});
  return true;
}

void TForm1::lampBtnClick() {
  clearActiveControl();
  m_game.requestHint();
}

void TForm1::printerBtnClick() {
  // Only a damaged installation lacks it; the board is left as it is.
  if (printSupport() == nullptr) {
    if (showNotice)
      showNotice(QCoreApplication::translate(
          "Form", "Afdrukken is niet mogelijk: murvel-print ontbreekt of kan niet worden geladen."));
    return;
  }
  printWindow().openPrintWindow(model());
}

void TForm1::patviewImageClick() {
  patternViewer().showPatternViewer(this);
}

TSPForm& TForm1::patternViewer() {
  if (m_spForm == nullptr) m_spForm = new TSPForm(m_game.patterns(), this);
  return *m_spForm;
}

Tprintform& TForm1::printWindow() {
  if (m_printform == nullptr) {
    m_printform = new Tprintform(this);
    if (printWindowMade) printWindowMade(*m_printform);
  }
  return *m_printform;
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn in the form's own pixels, scaled as a whole.
  painter.scale(m_zoom, m_zoom);
  Canvas canvas(painter);
  FormPaint(canvas);
}

void TForm1::FormPaint(Canvas& canvas) {
  const QColor& frame = m_renderer.palette().frame;
  auto frameAround = [&](const QRect& g) {
    canvas.squareOutline(g.left() - 1, g.top() - 1, g.left() + g.width(), g.top() + g.height(), frame);
  };
  for (const ControlBase& base : m_bases) {
    if (base.widget == m_lampBtn || base.widget == m_printerBtn) frameAround(base.geometry);
  }
  if (m_paintBox->hasFocus()) {
    // Two pixels of the focus colour around the board's frame.
    const QRect g = m_paintBox->boxGeometry().adjusted(-2, -2, 2, 2);
    canvas.squareOutline(g.left() - 1, g.top() - 1, g.left() + g.width(), g.top() + g.height(),
                         palette().color(QPalette::Highlight));
    canvas.squareOutline(g.left(), g.top(), g.left() + g.width() - 1, g.top() + g.height() - 1,
                         palette().color(QPalette::Highlight));
  }
  frameAround(m_paintBox->boxGeometry());
  drawLabels(canvas);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched->isWidgetType() && watched->parent() == this) {
    // Only a control reached with Tab takes Space and Enter: the focus a window gives its first
    // control when it opens leaves them with the board.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    m_keyFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                     ? static_cast<QWidget*>(watched)
                     : nullptr;
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
    return QWidget::eventFilter(watched, event);
  auto* widget = static_cast<QWidget*>(watched);
  // Inside a window around the form, keys that reach that window itself are the form's too; its menu bar
  // keeps its own.
  if (widget != window() && widget != this && !isAncestorOf(widget))
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Undo and redo come first; without them Ctrl+Z would reach the board as a plain key.
  const Qt::KeyboardModifiers mods =
      key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key->key() == Qt::Key_Z && mods == Qt::ControlModifier) {
    undo();
    key->accept();
    return true;
  }
  if ((key->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (key->key() == Qt::Key_Y && mods == Qt::ControlModifier)) {
    redo();
    key->accept();
    return true;
  }
  // Tab and Shift+Tab move the focus through the controls, for the eye and for screen readers; every
  // other key stays the board's, whatever has the focus.
  if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
      (mods & ~Qt::ShiftModifier) == Qt::NoModifier)
    return QWidget::eventFilter(watched, event);
  // Space and Enter press the control that has the focus (reached with Tab); on the board they stay the
  // board's.
  const bool press =
      key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (press && (mods & ~Qt::KeypadModifier) == Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused == m_keyFocus && focused != m_paintBox &&
        focused->parentWidget() == this) {
      pressControl(focused);
      key->accept();
      return true;
    }
  }
  // Alt with a digit strikes that option of the selected cell, as a right click on it does.
  if (mods == Qt::AltModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_5) {
    m_game.strikeOption(std::uint8_t(key->key() - Qt::Key_0));
    key->accept();
    return true;
  }
  if (mods == Qt::ShiftModifier) {
    if (const std::uint8_t arrow = arrowKey(key->key()); arrow != 0) {
      if (m_game.lineKey(arrow)) {
        key->accept();
        return true;
      }
    }
  }
  FormKeyDown(key->key());
  FormKeyPress(key->text());
  key->accept();
  return true;
}

}  // namespace murvel

// The form for screen readers and the keyboard: accessible names, the board's cells, the Tab order.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

#include "windows/board_accessible.h"
#include "windows/main_window.h"
#include "windows/paint_box.h"

namespace murvel {

namespace {

// Gives the main window's controls their spoken names and makes the painted board readable cell by
// cell. Two tables map object names to texts; setUpAccess looks each object up among the window's
// children and applies them, chaining the first table into a Tab order. The board is handed over
// as a set of callbacks that read the window's state when asked, so the answers follow later
// changes of board size, selection and digits. The controls must exist and carry their object
// names before setUpAccess runs.
struct ControlText {
  const char* object;
  const char* name;
  const char* description;
};

// In the order Tab visits them; the rest are only named.
constexpr ControlText kTabbed[] = {
    {"openBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "openen"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een puzzel openen")},
    {"storeBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "opslaan"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de puzzel opslaan")},
    {"helpBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "help"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de handleiding openen")},
    {"gridBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "rooster"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "groepen tekenen; Shift met een pijltje zet of wist een lijn")},
    {"digitBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "cijfers"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "gegeven cijfers invullen")},
    {"playBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "zoeken"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de puzzel oplossen")},
    {"printerBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "printen"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de puzzel afdrukken")},
    {"patviewImage", QT_TRANSLATE_NOOP("murvel::TForm1", "groepspatronen"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de groepspatronen bekijken")},
    {"PaintBox1", QT_TRANSLATE_NOOP("murvel::TForm1", "speelbord"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "pijltjes kiezen een vak, cijfers 1 tot 5 vullen het in")},
    {"CheckBox1", QT_TRANSLATE_NOOP("murvel::TForm1", "opties"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de opties in de vakken tonen")},
    {"warningbox", QT_TRANSLATE_NOOP("murvel::TForm1", "fouten"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "fouten meteen tonen")},
    {"clearBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "wissen"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "het bord leegmaken")},
    {"optresetBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "opties herstellen"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de opties in de vakken opnieuw zetten")},
    {"lampBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "aanwijzing"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een aanwijzing vragen")},
    {"btStoreBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "STORE"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "de stand bewaren om later naar terug te gaan")},
    {"btReloadBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "RELOAD"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "terug naar de laatst bewaarde stand")},
};

// These controls get texts but keep their focus policy and stay out of the Tab chain built from
// kTabbed.
constexpr ControlText kNamed[] = {
    {"Image1", QT_TRANSLATE_NOOP("murvel::TForm1", "website"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "naar de website")},
    {"Label5", QT_TRANSLATE_NOOP("murvel::TForm1", "versie"), ""},
    {"hplusBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "breder"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een kolom erbij")},
    {"hminBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "smaller"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een kolom eraf")},
    {"vplusBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "hoger"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een rij erbij")},
    {"vminBtn", QT_TRANSLATE_NOOP("murvel::TForm1", "lager"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "een rij eraf")},
    {"StaticText1", QT_TRANSLATE_NOOP("murvel::TForm1", "breedte"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "aantal kolommen")},
    {"StaticText2", QT_TRANSLATE_NOOP("murvel::TForm1", "hoogte"),
     QT_TRANSLATE_NOOP("murvel::TForm1", "aantal rijen")},
    {"msglabel", "", QT_TRANSLATE_NOOP("murvel::TForm1", "meldingen")},
};

// The context has to match the one in the QT_TRANSLATE_NOOP entries, or the lookup falls back to
// the source text. Empty entries, such as the name of msglabel, skip the lookup.
QString translated(const char* text) {
  return *text == 0 ? QString() : QCoreApplication::translate("murvel::TForm1", text);
}

}  // namespace

void TForm1::setUpAccess() {
  // First: naming a control may already ask for its interface, which is then kept.
  AccessibleBoard board;
  // The callbacks capture this, so the window must outlive any use of them.
  board.cellCount = [this] { return cellCount(); };
  board.cellName = [this](int c) { return accessibleCellName(std::uint8_t(c)); };
  board.cellRect = [this](int c) {
    int x, y;
    cellOrigin(std::uint8_t(c), x, y);
    return QRect(x, y, kCellPixels + 1, kCellPixels + 1);
  };
  // Gives 0 when no cell is selected, since cells count from 1.
  board.focusCell = [this] { return int(state().selCell); };
  makeBoardAccessible(*m_paintBox, std::move(board));
  QWidget* previous = nullptr;
  for (const ControlText& t : kTabbed) {
    // Object names repeat between windows: the pattern viewer has its own PaintBox1, StaticText1
    // and StaticText2. A search below the direct children could find those instead.
    auto* w = findChild<QWidget*>(QString::fromLatin1(t.object), Qt::FindDirectChildrenOnly);
    if (w == nullptr) continue;
    w->setAccessibleName(translated(t.name));
    w->setAccessibleDescription(translated(t.description));
    // By Tab only: a click leaves the keys with the board.
    w->setFocusPolicy(Qt::TabFocus);
    // Links each control to the last one found, so a missing control is skipped without breaking
    // the chain. Reordering kTabbed therefore changes the Tab order.
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
  for (const ControlText& t : kNamed) {
    auto* w = findChild<QWidget*>(QString::fromLatin1(t.object), Qt::FindDirectChildrenOnly);
    if (w == nullptr) continue;
    w->setAccessibleName(translated(t.name));
    w->setAccessibleDescription(translated(t.description));
  }

}

// Builds the spoken text as parts joined by commas: place, group, digit or options, error. An
// empty cell in group 4 may read "B3, groep 4, leeg, opties 2 5", a given one "B3, 4, gegeven". A
// number off the board, 0 included, gives an empty string.
QString TForm1::accessibleCellName(std::uint8_t c) const {
  if (!onBoard(c)) return {};
  const Board& b = model();
  const TCell& cell = b.cells[c];
  // Rows and columns count from 0 here: row 1, column 2 becomes "B3".
  const QString place = QString(QChar(u'A' + rowOf(b, c))) + QString::number(columnOf(b, c) + 1);
  QStringList parts{place};
  // A given cell leaves out its group. One whose digit is still 0 falls through and is described
  // as an empty cell.
  if (cell.status == csGiven && cell.digit != 0) {
    parts << QString::number(cell.digit) << tr("gegeven");
  } else {
    if (cell.group != 0) parts << tr("groep %1").arg(cell.group);
    if (cell.digit != 0) {
      parts << QString::number(cell.digit);
    } else {
      QString text = tr("leeg");
      // Options are left out in line mode, and also when no option bit is set, so that no bare
      // "opties" is spoken.
      if (state().mode != mdLines && (cell.options & kAllOptions) != 0) {
        QStringList digits;
        for (int d = 1; d <= 5; ++d) {
          // Bit d stands for digit d and bit 0 is unused: a value of 36 has bits 2 and 5 set and
          // reads "2 5".
          if (cell.options & (1 << d)) digits << QString::number(d);
        }
        text += QStringLiteral(", ") + tr("opties %1").arg(digits.join(QLatin1Char(' ')));
      }
      parts << text;
    }
  }
  if (cell.mark != 0) parts << tr("fout");
  return parts.join(QStringLiteral(", "));
}

}  // namespace murvel

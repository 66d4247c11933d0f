// The form for screen readers and the keyboard: accessible names, the board's cells, the Tab order.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

#include "windows/board/board_accessible.h"
#include "windows/board/paint_box.h"
#include "windows/form/main_window.h"

namespace murvel {

namespace {

// Makes the form usable by screen reader and keyboard: it names the controls, chains them for Tab
// and describes the board cell by cell. The tables hold Dutch source texts keyed by object name,
// so setUpAccess can run only after the controls have been created and named. The board is handed
// over as callbacks instead of a copy, so each question is answered from the game's state at that
// moment, with accessibleCellName composing the text for a cell.
struct ControlText {
  const char* object;
  const char* name;
  const char* description;
};

// In the order Tab visits them; the rest are only named.
constexpr ControlText kTabbed[] = {
    {"openBtn", QT_TRANSLATE_NOOP("Form", "openen"), QT_TRANSLATE_NOOP("Form", "een puzzel openen")},
    {"storeBtn", QT_TRANSLATE_NOOP("Form", "opslaan"), QT_TRANSLATE_NOOP("Form", "de puzzel opslaan")},
    {"helpBtn", QT_TRANSLATE_NOOP("Form", "help"), QT_TRANSLATE_NOOP("Form", "de handleiding openen")},
    {"gridBtn", QT_TRANSLATE_NOOP("Form", "rooster"),
     QT_TRANSLATE_NOOP("Form", "groepen tekenen; Shift met een pijltje zet of wist een lijn")},
    {"digitBtn", QT_TRANSLATE_NOOP("Form", "cijfers"), QT_TRANSLATE_NOOP("Form", "gegeven cijfers invullen")},
    {"playBtn", QT_TRANSLATE_NOOP("Form", "zoeken"), QT_TRANSLATE_NOOP("Form", "de puzzel oplossen")},
    {"printerBtn", QT_TRANSLATE_NOOP("Form", "printen"), QT_TRANSLATE_NOOP("Form", "de puzzel afdrukken")},
    {"patviewImage", QT_TRANSLATE_NOOP("Form", "groepspatronen"),
     QT_TRANSLATE_NOOP("Form", "de groepspatronen bekijken")},
    {"PaintBox1", QT_TRANSLATE_NOOP("Form", "speelbord"),
     QT_TRANSLATE_NOOP("Form", "pijltjes kiezen een vak, cijfers 1 tot 5 vullen het in")},
    // The size buttons, reached while they are enabled (in line drawing); Space or Enter takes one step.
    {"hminBtn", QT_TRANSLATE_NOOP("Form", "smaller"), QT_TRANSLATE_NOOP("Form", "een kolom eraf")},
    {"hplusBtn", QT_TRANSLATE_NOOP("Form", "breder"), QT_TRANSLATE_NOOP("Form", "een kolom erbij")},
    {"vminBtn", QT_TRANSLATE_NOOP("Form", "lager"), QT_TRANSLATE_NOOP("Form", "een rij eraf")},
    {"vplusBtn", QT_TRANSLATE_NOOP("Form", "hoger"), QT_TRANSLATE_NOOP("Form", "een rij erbij")},
    {"CheckBox1", QT_TRANSLATE_NOOP("Form", "opties"),
     QT_TRANSLATE_NOOP("Form", "de opties in de vakken tonen")},
    {"warningbox", QT_TRANSLATE_NOOP("Form", "fouten"), QT_TRANSLATE_NOOP("Form", "fouten meteen tonen")},
    {"clearBtn", QT_TRANSLATE_NOOP("Form", "wissen"), QT_TRANSLATE_NOOP("Form", "het bord leegmaken")},
    {"optresetBtn", QT_TRANSLATE_NOOP("Form", "opties herstellen"),
     QT_TRANSLATE_NOOP("Form", "de opties in de vakken opnieuw zetten")},
    {"lampBtn", QT_TRANSLATE_NOOP("Form", "aanwijzing"), QT_TRANSLATE_NOOP("Form", "een aanwijzing vragen")},
    {"btStoreBtn", QT_TRANSLATE_NOOP("Form", "STORE"),
     QT_TRANSLATE_NOOP("Form", "de stand bewaren om later naar terug te gaan")},
    {"btReloadBtn", QT_TRANSLATE_NOOP("Form", "RELOAD"),
     QT_TRANSLATE_NOOP("Form", "terug naar de laatst bewaarde stand")},
};

// These get texts but no place in the Tab order. An empty string means that the control has no
// such text, as with the name of msglabel.
constexpr ControlText kNamed[] = {
    {"Image1", QT_TRANSLATE_NOOP("Form", "website"), QT_TRANSLATE_NOOP("Form", "naar de website")},
    {"Label5", QT_TRANSLATE_NOOP("Form", "versie"), ""},
    {"StaticText1", QT_TRANSLATE_NOOP("Form", "breedte"), QT_TRANSLATE_NOOP("Form", "aantal kolommen")},
    {"StaticText2", QT_TRANSLATE_NOOP("Form", "hoogte"), QT_TRANSLATE_NOOP("Form", "aantal rijen")},
    {"msglabel", "", QT_TRANSLATE_NOOP("Form", "meldingen")},
};

// Looks the text up in the context "Form", the same one the tables mark their texts with; another
// context would leave them in Dutch. An empty entry gives an empty string without a lookup.
QString translated(const char* text) {
  return *text == 0 ? QString() : QCoreApplication::translate("Form", text);
}

}  // namespace

void TForm1::setUpAccess() {
  // First: naming a control may already ask for its interface, which is then kept.
  AccessibleBoard board;
  board.cellCount = [this] { return cellCount(); };
  board.cellName = [this](int c) { return accessibleCellName(std::uint8_t(c)); };
  // The rectangle is in the board's unscaled pixels, as cellOrigin gives them; no zoom is applied
  // here.
  board.cellRect = [this](int c) {
    int x, y;
    cellOrigin(std::uint8_t(c), x, y);
    return QRect(x, y, kCellPixels + 1, kCellPixels + 1);
  };
  board.focusCell = [this] { return int(state().selCell); };
  // The callbacks are moved out, so board must not be used after this line.
  makeBoardAccessible(*m_paintBox, std::move(board));
  QWidget* previous = nullptr;
  for (const ControlText& t : kTabbed) {
    auto* w = findChild<QWidget*>(QString::fromLatin1(t.object), Qt::FindDirectChildrenOnly);
    // A name that is not found among the form's direct children is skipped without breaking the
    // chain: without helpBtn, storeBtn would be followed by gridBtn.
    if (w == nullptr) continue;
    w->setAccessibleName(translated(t.name));
    w->setAccessibleDescription(translated(t.description));
    // By Tab only: a click leaves the keys with the board.
    w->setFocusPolicy(Qt::TabFocus);
    // Links one pair at a time, from the front of the table to the back, so the table's order
    // becomes the Tab order. Moving an entry moves its stop.
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
  // No focus policy is set in this loop, so these controls keep the one they were created with.
  for (const ControlText& t : kNamed) {
    auto* w = findChild<QWidget*>(QString::fromLatin1(t.object), Qt::FindDirectChildrenOnly);
    if (w == nullptr) continue;
    w->setAccessibleName(translated(t.name));
    w->setAccessibleDescription(translated(t.description));
  }
}

// Builds the spoken text from place, contents and error mark, joined by commas. An empty cell in
// the second row and fourth column, in group 7 with options 2 and 4 left, reads in Dutch "B4,
// groep 7, leeg, opties 2 4"; a given 3 in the first cell that is marked wrong reads "A1, 3,
// gegeven, fout". A number off the board gives an empty string.
QString TForm1::accessibleCellName(std::uint8_t c) const {
  if (!onBoard(c)) return {};
  const Board& b = model();
  const TCell& cell = b.cells[c];
  // rowOf and columnOf count from 0: the letter is counted on from A, while the column needs 1
  // added.
  const QString place = QString(QChar(u'A' + rowOf(b, c))) + QString::number(columnOf(b, c) + 1);
  QStringList parts{place};
  // A given cell that has no digit yet takes the other branch and is read as empty. The group is
  // spoken only there, not for a given digit.
  if (cell.status == csGiven && cell.digit != 0) {
    parts << QString::number(cell.digit) << QCoreApplication::translate("Form", "gegeven");
  } else {
    if (cell.group != 0) parts << QCoreApplication::translate("Form", "groep %1").arg(cell.group);
    if (cell.digit != 0) {
      parts << QString::number(cell.digit);
    } else {
      QString text = QCoreApplication::translate("Form", "leeg");
      // Option d is bit d, so options 2 and 4 are 4 + 16 = 20. The mask keeps other bits from
      // producing an options text with no digits in it.
      if ((cell.options & kAllOptions) != 0) {
        QStringList digits;
        for (int d = 1; d <= 5; ++d) {
          if (cell.options & (1 << d)) digits << QString::number(d);
        }
        text += QStringLiteral(", ") +
                QCoreApplication::translate("Form", "opties %1").arg(digits.join(QLatin1Char(' ')));
      }
      parts << text;
    }
  }
  // Outside both branches, so given digits, filled-in digits and empty cells can all be reported
  // as wrong.
  if (cell.mark != 0) parts << QCoreApplication::translate("Form", "fout");
  return parts.join(QStringLiteral(", "));
}

}  // namespace murvel

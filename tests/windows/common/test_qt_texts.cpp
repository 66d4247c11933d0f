// Qt's own texts in Dutch: the buttons and menus Qt makes itself speak the window's language.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "windows/common/qt_texts.h"

using namespace murvel;

namespace {

QString cancelText() {
  QMessageBox box;
  return box.addButton(QMessageBox::Cancel)->text();
}

QStringList editMenuTexts() {
  QLineEdit edit(QStringLiteral("tekst"));
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator())
      texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  return texts;
}

}  // namespace

// Debian's qt6-translations-l10n is one of the program's packages, so the translation is there; without it
// Qt's texts stay English and nothing else changes.
TEST(QtTexts, QtsOwnButtonsAndEditMenusAreDutchWhileTheTranslationLives) {
  const QString englishCancel = cancelText();
  const QStringList englishMenu = editMenuTexts();
  {
    const std::unique_ptr<QTranslator> dutch = installDutchQtTexts();
    ASSERT_NE(dutch, nullptr) << "Qt's Dutch translation is missing (qt6-translations-l10n)";
    EXPECT_EQ(cancelText(), QStringLiteral("Annuleren"));
    EXPECT_TRUE(editMenuTexts().contains(QStringLiteral("Kopiëren")))
        << editMenuTexts().join(u',').toStdString();
  }
  EXPECT_EQ(cancelText(), englishCancel);
  EXPECT_EQ(editMenuTexts(), englishMenu);
}

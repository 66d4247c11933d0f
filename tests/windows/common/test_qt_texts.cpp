// Qt's own texts: the buttons and menus Qt makes itself speak the window's language.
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

// Debian's qt6-translations-l10n is one of the program's packages, so the translations are there; without
// them Qt's texts stay English and nothing else changes.
TEST(QtTexts, QtsOwnButtonsAndEditMenusSpeakTheLanguageWhileTheTranslationLives) {
  const QString englishCancel = cancelText();
  const QStringList englishMenu = editMenuTexts();
  const struct {
    lang::Language language;
    const char* cancel;
    const char* copy;
  } cases[] = {{lang::Language::dutch, "Annuleren", "Kopiëren"},
               {lang::Language::german, "Abbrechen", "Kopieren"},
               {lang::Language::french, "Annuler", "Copier"}};
  for (const auto& c : cases) {
    const std::unique_ptr<QTranslator> texts = installQtTexts(c.language);
    ASSERT_NE(texts, nullptr) << "Qt's translation is missing (qt6-translations-l10n): " << c.cancel;
    EXPECT_EQ(cancelText(), QString::fromUtf8(c.cancel));
    EXPECT_TRUE(editMenuTexts().contains(QString::fromUtf8(c.copy)))
        << editMenuTexts().join(u',').toStdString();
  }
  EXPECT_EQ(cancelText(), englishCancel);
  EXPECT_EQ(editMenuTexts(), englishMenu);
  EXPECT_EQ(installQtTexts(lang::Language::english), nullptr);  // Qt speaks English by itself
}

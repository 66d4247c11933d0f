// The window in English: every text it shows has its English, the play layer's messages included, and a
// translation that cannot be used leaves the program Dutch.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/lang.h"
#include "windows/form/main_window.h"
#include "windows/shell/languages.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

// Every text of the window: captions, tooltips, menus and their submenus.
void collectTexts(QMenu* menu, std::set<QString>& out) {
  out.insert(menu->title());
  for (QAction* a : menu->actions()) {
    if (!a->text().isEmpty()) out.insert(a->text());
    if (a->menu() != nullptr) collectTexts(a->menu(), out);
  }
}

std::set<QString> shownTexts(ShellWindow& window) {
  std::set<QString> out;
  for (QAction* a : window.menuBar()->actions()) {
    if (a->menu() != nullptr) collectTexts(a->menu(), out);
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) out.insert(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) out.insert(l->text());
    out.insert(w->toolTip());
  }
  out.erase(QString());
  return out;
}

class LanguageWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    m_translator.reset();
    lang::setLanguage(lang::Language::dutch);
  }
  QTemporaryDir m_dir;
  std::unique_ptr<QTranslator> m_translator;
};

struct LoadedCase {
  lang::Language language;
  const lang::CatalogEntry* catalog;
  std::size_t size;
  std::vector<const char*> shown;  // texts that must be on screen
  const char* message;             // the play layer's message after digits on the empty board
};

TEST_F(LanguageWindowTest, EachTranslationLoadedLeavesNoDutchTextOnScreen) {
  const LoadedCase cases[] = {
      {lang::Language::english,
       lang::englishCatalog,
       lang::englishCatalogSize,
       {"&File", "&Edit", "&Open…", "grid", "digits", "solve..", "options", "errors"},
       "error: group > 5"},
      {lang::Language::german,
       lang::germanCatalog,
       lang::germanCatalogSize,
       {"&Datei", "&Bearbeiten", "Ö&ffnen…", "Raster", "Ziffern", "lösen..", "Kand.", "Fehler"},
       "Fehler: Gruppe > 5"},
      {lang::Language::french,
       lang::frenchCatalog,
       lang::frenchCatalogSize,
       {"&Fichier", "É&dition", "&Ouvrir…", "grille", "chiffres", "jouer..", "cand.", "erreurs"},
       "erreur : groupe > 5"},
  };
  for (const LoadedCase& c : cases) {
    SCOPED_TRACE(lang::languageCode(c.language));
    m_translator = installLanguage(c.language);
    ASSERT_NE(m_translator, nullptr) << "no translation in " << translationsDir().toStdString();
    ASSERT_EQ(lang::language(), c.language);
    ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));

    // The Dutch texts that the translation says otherwise.
    std::set<QString> dutch;
    for (std::size_t i = 0; i < c.size; ++i) {
      const lang::CatalogEntry& e = c.catalog[i];
      if (std::string(e.source) != e.text) dutch.insert(QString::fromUtf8(e.source));
    }
    const std::set<QString> shown = shownTexts(window);
    for (const QString& text : shown)
      EXPECT_EQ(dutch.count(text), 0u) << "still Dutch: " << text.toStdString();
    for (const char* text : c.shown) EXPECT_EQ(shown.count(QString::fromUtf8(text)), 1u) << text;

    // The play layer's messages, kept in Dutch, are shown translated: digits on the empty board is one
    // group of 81.
    auto* digits = window.form().findChild<QAbstractButton*>(QStringLiteral("digitBtn"));
    ASSERT_NE(digits, nullptr);
    QTest::mouseClick(digits, Qt::LeftButton);
    EXPECT_EQ(window.form().message().toStdString(), c.message);
    m_translator.reset();
  }
}

// The guide names the button and the menu as the window shows them.
TEST_F(LanguageWindowTest, TheGuideNamesTheButtonAndMenuOfTheLanguageInUse) {
  for (const lang::Language language : {lang::Language::dutch, lang::Language::english}) {
    if (language == lang::Language::english) {
      m_translator = installLanguage(language);
      ASSERT_NE(m_translator, nullptr);
    }
    ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
    const QString button = window.form().findChild<QAbstractButton*>(QStringLiteral("playBtn"))->text();
    QString menu = window.menuBar()->actions().front()->text();
    menu.remove(QLatin1Char('&'));
    EXPECT_TRUE(ShellWindow::guideText(mdDigits).endsWith(button))
        << ShellWindow::guideText(mdDigits).toStdString();
    EXPECT_TRUE(ShellWindow::guideText(mdSolved).contains(menu))
        << ShellWindow::guideText(mdSolved).toStdString();
  }
  EXPECT_EQ(ShellWindow::guideText(mdDigits).toStdString(), "Type the given digits; then solve..");
}

TEST_F(LanguageWindowTest, ADamagedOrMissingTranslationLeavesTheProgramDutch) {
  ASSERT_TRUE(m_dir.isValid());
  EXPECT_EQ(installLanguage(lang::Language::english, m_dir.path()), nullptr);  // missing
  EXPECT_EQ(lang::language(), lang::Language::dutch);
  QFile damaged(m_dir.filePath(QStringLiteral("murvelmate_en.qm")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd garbage after the magic");
  damaged.close();
  EXPECT_EQ(installLanguage(lang::Language::english, m_dir.path()), nullptr);
  EXPECT_EQ(lang::language(), lang::Language::dutch);
  ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  EXPECT_EQ(window.menuBar()->actions().front()->text(), QStringLiteral("&Bestand"));
}

// Qt trusts what it loads, and one changed byte crashes its lookup: a copy of the real translation with
// a byte flipped anywhere is never installed, while the untouched copy is.
TEST_F(LanguageWindowTest, ATranslationWithAFlippedByteIsNeverHandedToQt) {
  QFile real(translationsDir() + QStringLiteral("/murvelmate_en.qm"));
  ASSERT_TRUE(real.open(QIODevice::ReadOnly)) << real.fileName().toStdString();
  const QByteArray bytes = real.readAll();
  ASSERT_GT(bytes.size(), 64);
  const QString copy = m_dir.filePath(QStringLiteral("murvelmate_en.qm"));
  auto write = [&copy](const QByteArray& b) {
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
  };
  write(bytes);
  m_translator = installLanguage(lang::Language::english, m_dir.path());
  EXPECT_NE(m_translator, nullptr);
  m_translator.reset();
  for (const qsizetype at :
       {qsizetype(0), qsizetype(17), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
    QByteArray damaged = bytes;
    damaged[at] = char(damaged[at] ^ 0x5a);
    write(damaged);
    EXPECT_EQ(installLanguage(lang::Language::english, m_dir.path()), nullptr) << "flipped at " << at;
    EXPECT_EQ(lang::language(), lang::Language::dutch);
  }
  write(bytes + QByteArray("\0", 1));  // one byte more
  EXPECT_EQ(installLanguage(lang::Language::english, m_dir.path()), nullptr);
}

}  // namespace
}  // namespace murvel::test

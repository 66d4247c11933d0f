// One language per run: every window, dialog, menu, tooltip, file filter and message box shows the words
// of the language loaded and none of another; and a language chosen under Help applies at once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lang/catalog.h"
#include "lang/lang.h"
#include "windows/form/main_window.h"
#include "windows/shell/booklet_maker.h"
#include "windows/shell/languages.h"
#include "windows/shell/library_window.h"
#include "windows/shell/progress_keeper.h"
#include "windows/shell/puzzle_codes.h"
#include "windows/shell/puzzle_exchange.h"
#include "windows/shell/puzzle_maker.h"
#include "windows/shell/shell_settings.h"
#include "windows/shell/shell_window.h"

namespace murvel::test {
namespace {

using lang::Language;

// Compares the texts on screen with the catalogues of all four languages. allTexts joins the
// catalogues by their Dutch source, foreignTexts draws from that the texts that would be wrong in
// one language, and windowTexts reads what a window holds; textsOfModal does the same for windows
// that block their caller. One test builds the windows anew in each language, another switches the
// language while windows are open. The language loaded is shared by the whole process, so it must
// be set before a window is built and put back after each test.
const Language kLanguages[] = {Language::dutch, Language::english, Language::german, Language::french};

// Dutch source -> its text in each language (the source itself in Dutch).
std::map<std::string, std::map<Language, std::string>> allTexts() {
  std::map<std::string, std::map<Language, std::string>> texts;
  const struct {
    Language language;
    const lang::CatalogEntry* entries;
    std::size_t size;
  } catalogues[] = {{Language::english, lang::englishCatalog, lang::englishCatalogSize},
                    {Language::german, lang::germanCatalog, lang::germanCatalogSize},
                    {Language::french, lang::frenchCatalog, lang::frenchCatalogSize}};
  for (const auto& c : catalogues) {
    for (std::size_t i = 0; i < c.size; ++i) {
      // The same source in several catalogues lands in one entry, which so gathers its English,
      // German and French texts beside the Dutch.
      auto& t = texts[c.entries[i].source];
      t[Language::dutch] = c.entries[i].source;
      t[c.language] = c.entries[i].text;
    }
  }
  return texts;
}

// The texts another language shows where this one says something else: none may be on screen.
std::map<QString, std::string> foreignTexts(Language in) {
  // Maps a text that must not appear to the code of a language it belongs to, for the failure
  // message.
  std::map<QString, std::string> foreign;
  // Collected over all entries and taken out at the end, since a text can be foreign under one
  // source and ours under a later one.
  std::set<QString> own;
  for (const auto& [source, byLanguage] : allTexts()) {
    // at() throws if this language's catalogue lacks the source, so a gap between the catalogues
    // ends the test instead of passing unnoticed.
    const std::string mine = byLanguage.at(in);
    own.insert(QString::fromStdString(mine));
    for (const auto& [language, text] : byLanguage) {
      // emplace keeps the first entry: a text that two other languages share is reported under one
      // of them only.
      if (text != mine) foreign.emplace(QString::fromStdString(text), lang::languageCode(language));
    }
  }
  // A word that is also one of ours ("help" in Dutch and English) is never foreign.
  for (const QString& text : own) foreign.erase(text);
  return foreign;
}

void collectMenu(QMenu* menu, std::vector<QString>& out) {
  out.push_back(menu->title());
  for (QAction* a : menu->actions()) {
    out.push_back(a->text());
    out.push_back(a->toolTip());
    // A submenu hangs on an action of its parent menu, so the recursion reaches menus at any
    // depth.
    if (a->menu() != nullptr) collectMenu(a->menu(), out);
  }
}

// Every text a window shows: title, captions, labels, tooltips, menus, lists, tables, file filters.
std::vector<QString> windowTexts(QWidget* window) {
  std::vector<QString> out;
  // findChildren goes down the whole tree, hidden widgets included, but leaves out the window
  // itself, which is therefore put in front.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  out.push_back(window->windowTitle());
  for (QWidget* w : widgets) {
    out.push_back(w->toolTip());
    out.push_back(w->accessibleName());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) out.push_back(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) out.push_back(l->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) out.push_back(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w)) {
      // Takes each entry of the list, not just the one selected.
      for (int i = 0; i < c->count(); ++i) out.push_back(c->itemText(i));
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
      for (int c = 0; c < t->columnCount(); ++c) {
        // A column without a header item of its own gives a null pointer here.
        if (t->horizontalHeaderItem(c) != nullptr) out.push_back(t->horizontalHeaderItem(c)->text());
      }
    }
    // Menu texts are read by way of the menu bar's actions, as the menus found among the children
    // match none of the casts above.
    if (auto* m = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : m->actions()) {
        if (a->menu() != nullptr) collectMenu(a->menu(), out);
      }
    }
  }
  // The filters are asked of the dialog itself, in full, so they do not depend on which widgets it
  // uses to show them.
  if (auto* f = qobject_cast<QFileDialog*>(window)) {
    for (const QString& filter : f->nameFilters()) out.push_back(filter);
  }
  return out;
}

class LanguageWalkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The language outlives a test, so Dutch is put back for the next one; Qt's own texts are
    // loaded after it, in the same order as in the walk.
    useLanguage(Language::dutch);
    useQtTexts();
  }

  // Runs a command that opens a modal window, and reads that window's texts before closing it.
  std::vector<QString> textsOfModal(const std::function<void()>& open) {
    std::vector<QString> texts;
    bool seen = false;
    // Queued before open() blocks: the timer fires inside the modal window's own event loop, the
    // one moment at which its texts can be read.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      // Without a modal window seen stays false, and the check after open() reports it.
      if (w == nullptr) return;
      seen = true;
      texts = windowTexts(w);
      // Ends the modal loop, so that open() returns; without it the test would hang here.
      w->close();
    });
    open();
    EXPECT_TRUE(seen) << "no modal window opened";
    return texts;
  }

  QTemporaryDir m_dir;
};

TEST_F(LanguageWalkTest, EveryWindowDialogAndMessageBoxSpeaksOnlyTheLanguageLoaded) {
  for (const Language language : kLanguages) {
    SCOPED_TRACE(lang::languageCode(language));
    // Loaded before the window is constructed, so that its captions are made in this language from
    // the start.
    useLanguage(language);
    useQtTexts();
    // Stops at once if the translation could not be loaded: the texts would then be held against
    // the wrong list of foreign ones.
    ASSERT_EQ(lang::language(), language) << "translation missing in " << translationsDir().toStdString();
    const std::map<QString, std::string> foreign = foreignTexts(language);

    // A new window for each language, so nothing depends here on captions changing in place.
    ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
    window.start({});
    PuzzleMaker maker(window);
    // Texts are copied while each window is open and judged together at the end, when most of the
    // windows are closed again.
    std::vector<std::pair<const char*, std::vector<QString>>> seen;
    seen.emplace_back("main window", windowTexts(&window));
    seen.emplace_back("save question", textsOfModal([&] { window.askSaveChanges(); }));
    seen.emplace_back("open dialog", textsOfModal([&] { window.chooseOpenPath(m_dir.path()); }));
    seen.emplace_back("save dialog", textsOfModal([&] { window.chooseSavePath(m_dir.filePath("a.murv")); }));
    seen.emplace_back("pdf dialog", textsOfModal([&] { window.choosePdfPath(m_dir.filePath("a.pdf")); }));
    seen.emplace_back("about box", textsOfModal([&] { window.showAbout(); }));
    // The file name and the date only fill the places in the question; no such file is needed.
    seen.emplace_back("recovery question", textsOfModal([&] {
                        window.askRecover(QStringLiteral("a.murv"), QStringLiteral("1-1-2027"));
                      }));
    seen.emplace_back("changed file",
                      textsOfModal([&] { window.askOverwriteChanged(m_dir.filePath("a.murv")); }));
    seen.emplace_back("import dialog",
                      textsOfModal([&] { window.exchange().chooseImportPath(m_dir.path()); }));
    seen.emplace_back("picture dialog",
                      textsOfModal([&] { window.exchange().choosePicturePath(m_dir.path()); }));
    seen.emplace_back("export dialog", textsOfModal([&] {
                        ExportFormat format{};
                        window.exchange().chooseExportPath(m_dir.path(), format);
                      }));
    seen.emplace_back("replace question",
                      textsOfModal([&] { window.exchange().askReplace(m_dir.filePath("a")); }));
    seen.emplace_back("new puzzle", textsOfModal([&] {
                        NewPuzzleRequest request;
                        maker.askRequest(request);
                      }));
    seen.emplace_back("statistics", textsOfModal([&] { window.statisticsCommand(); }));
    // The pattern viewer and the print window are opened by the form's own click handlers, which
    // return only when the window is closed.
    seen.emplace_back("pattern viewer", textsOfModal([&] { window.form().patviewImageClick(); }));
    seen.emplace_back("print window", textsOfModal([&] { window.form().printerBtnClick(); }));
    BookletMaker booklets(window);
    seen.emplace_back("booklet", textsOfModal([&] {
                        BookletRequest request;
                        booklets.askRequest(request);
                      }));
    PuzzleCodes codes(window);
    seen.emplace_back("code", textsOfModal([&] { codes.askCode(); }));
    seen.emplace_back("continue question",
                      textsOfModal([&] { window.progress().askContinue(QStringLiteral("a.murv"), 61000); }));
    window.show();
    seen.emplace_back("remove digits", textsOfModal([&] {
                        bool dontAsk = false;
                        window.askRemoveDigits(cmGrid, dontAsk);
                      }));
    // The library window is not modal, so it is read directly, without the timer, and closed by
    // hand.
    window.libraryCommand();
    ASSERT_NE(window.libraryWindow(), nullptr);
    seen.emplace_back("library", windowTexts(window.libraryWindow()));
    window.libraryWindow()->close();

    for (const auto& [where, texts] : seen) {
      EXPECT_FALSE(texts.empty()) << where;
      for (const QString& text : texts) {
        // Looked up as a whole text, any ampersand included, so windowTexts must hand over
        // captions just as the widgets hold them.
        const auto it = foreign.find(text);
        if (it != foreign.end())
          ADD_FAILURE() << where << ": \"" << text.toStdString() << "\" is " << it->second;
      }
    }
  }
}

// The specified Dutch texts stand as they are, English words among them.
TEST_F(LanguageWalkTest, DutchKeepsItsEnglishWords) {
  useLanguage(Language::dutch);
  ShellWindow window(std::make_unique<ShellSettings>(m_dir.filePath(QStringLiteral("settings.ini"))));
  auto* save = window.form().findChild<QAbstractButton*>(QStringLiteral("storeBtn"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->toolTip(), QStringLiteral("save game on disc"));
  EXPECT_EQ(window.form().findChild<QAbstractButton*>(QStringLiteral("playBtn"))->toolTip(),
            QStringLiteral("play game"));
  // Read through the modal helper, since the viewer keeps its caller waiting until it is closed.
  const std::vector<QString> viewer = textsOfModal([&] { window.form().patviewImageClick(); });
  EXPECT_NE(std::find(viewer.begin(), viewer.end(), QStringLiteral("groupSize")), viewer.end());
}

// Help → Taal applies at once: menus, the form's captions and tooltips, the message line from its Dutch,
// the status bar; and the choice is remembered.
TEST_F(LanguageWalkTest, ALanguageChosenUnderHelpAppliesAtOnceAndIsRemembered) {
  // Kept apart because the file is opened a second time below, to see what was stored.
  const QString settingsPath = m_dir.filePath(QStringLiteral("settings.ini"));
  useLanguage(Language::dutch);
  ShellWindow window(std::make_unique<ShellSettings>(settingsPath));
  window.start({});
  window.show();
  window.libraryCommand();  // a window open beside it follows the change too
  ASSERT_NE(window.libraryWindow(), nullptr);
  // A caption put together from a text of the catalogue, as the puzzle of the day's.
  window.showNewBoard(
      window.form().board(), mdLines,
      QStringLiteral("murvelmate: ") +
          QCoreApplication::translate("Maker", "Puzzel van de dag %1").arg(QStringLiteral("14-12-2026")));
  auto* digits = window.form().findChild<QAbstractButton*>(QStringLiteral("digitBtn"));
  QTest::mouseClick(digits, Qt::LeftButton);  // one group of 81: "fout: groep > 5"
  ASSERT_EQ(window.form().message(), QStringLiteral("fout: groep > 5"));

  // Each step starts from the language of the step before: Dutch to German, German to French,
  // French to English and back to Dutch. The message and the title were made once, in Dutch, so
  // they come out right only if each change goes back to their source and not to the words last
  // shown.
  const struct {
    const char* code;
    const char* file;
    const char* digits;
    const char* message;
    const char* caption;
  } steps[] = {{"de", "&Datei", "Ziffern", "Fehler: Gruppe > 5", "murvelmate: Rätsel des Tages"},
               {"fr", "&Fichier", "chiffres", "erreur : groupe > 5", "murvelmate: Grille du jour"},
               {"en", "&File", "digits", "error: group > 5", "murvelmate: Puzzle of the day"},
               {"nl", "&Bestand", "cijfers", "fout: groep > 5", "murvelmate: Puzzel van de dag"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.code);
    // Nothing waits after the trigger: all that is checked below must have changed by the time it
    // returns.
    window.findChild<QAction*>(QStringLiteral("actionLanguage_%1").arg(QLatin1String(s.code)))->trigger();
    EXPECT_EQ(QString::fromLatin1(lang::languageCode(lang::language())), QLatin1String(s.code));
    EXPECT_EQ(window.menuBar()->actions().front()->text(), QString::fromUtf8(s.file));
    EXPECT_EQ(digits->text(), QString::fromUtf8(s.digits));
    // Compares only the beginning, because the date filled in for %1 comes after it.
    EXPECT_TRUE(window.windowTitle().startsWith(QString::fromUtf8(s.caption)))
        << window.windowTitle().toStdString();
    EXPECT_EQ(window.form().message(), QString::fromUtf8(s.message));
    // A second settings object on the same path shows that the choice was stored and not just kept
    // by the window.
    EXPECT_EQ(ShellSettings(settingsPath).language(), QLatin1String(s.code));
    // The manual opened next is the page of the language.
    const QString page = QString::fromLatin1(s.code) == QLatin1String("nl")
                             ? QStringLiteral("/help.html")
                             : QStringLiteral("/help_%1.html").arg(QLatin1String(s.code));
    // Dutch has the page without a suffix: "nl" gives /help.html, while "de" gives /help_de.html.
    EXPECT_TRUE(helpPageUrl().toLocalFile().endsWith(page)) << helpPageUrl().toString().toStdString();
    // Nothing of the language before is left anywhere in the window.
    const std::map<QString, std::string> foreign = foreignTexts(lang::language());
    // Both windows were opened before the first step and are not reopened. Their texts are held
    // against all the other languages, so a word left over from two steps back is found as well.
    for (QWidget* open : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.libraryWindow())}) {
      for (const QString& text : windowTexts(open)) {
        const auto it = foreign.find(text);
        if (it != foreign.end()) ADD_FAILURE() << "\"" << text.toStdString() << "\" is " << it->second;
      }
    }
  }
}

}  // namespace
}  // namespace murvel::test

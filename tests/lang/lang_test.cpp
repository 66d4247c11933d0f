// The language chosen from the environment and the English of whole messages, without Qt.
#include "lang/lang.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "lang/catalog.h"

namespace murvel::lang {
namespace {

// Checks which language is picked from four environment variables or a stored setting, and what
// the Dutch source texts become in it. The first test sets the environment anew for each table row
// and asks for the language; the fixture's test fixes the language and passes whole messages
// through it; the last compares every catalogue entry with its source. Environment and language
// are process-wide state, so each test sets what it relies on. A null in a row means the variable
// is unset.
struct EnvCase {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  Language expected;
};

// Null removes the variable, so no value from the previous row or from the shell that runs the
// tests leaks into the next case.
void setOrUnset(const char* name, const char* value) {
  if (value == nullptr) {
    ::unsetenv(name);
  } else {
    ::setenv(name, value, 1);
  }
}

TEST(LanguageTest, FollowsTheDesktopsVariablesInTheirOrder) {
  // LC_ALL beats LC_MESSAGES, which beats LANG: with nl_BE, en_GB and en_US in that order the
  // answer is Dutch. LANGUAGE is a list that goes before them all, unless the locale is C.
  const EnvCase cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::dutch},  // nothing set: the source language
      {nullptr, nullptr, nullptr, "en_US.UTF-8", Language::english},
      {nullptr, nullptr, nullptr, "nl_NL.UTF-8", Language::dutch},
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::german},
      {nullptr, nullptr, nullptr, "fr_BE.UTF-8", Language::french},
      {nullptr, nullptr, nullptr, "it_IT.UTF-8", Language::dutch},  // no Italian: Dutch
      {nullptr, nullptr, nullptr, "C.UTF-8", Language::dutch},
      {nullptr, nullptr, "en_GB", "nl_NL.UTF-8", Language::english},
      {nullptr, "nl_BE.UTF-8", "en_GB", "en_US", Language::dutch},
      {"en", nullptr, nullptr, "nl_NL.UTF-8", Language::english},
      {"it:fr:en", nullptr, nullptr, "nl_NL.UTF-8", Language::french},  // the first one we have
      {"nl:en", nullptr, nullptr, "en_US.UTF-8", Language::dutch},
      {"it", nullptr, nullptr, "en_US.UTF-8", Language::english},  // none we have: the locale decides
      {"en", "C", nullptr, nullptr, Language::dutch},              // LANGUAGE is ignored for C
      {nullptr, nullptr, nullptr, "en", Language::english},
      {nullptr, nullptr, nullptr, "eng", Language::dutch},
  };
  for (const EnvCase& c : cases) {
    setOrUnset("LANGUAGE", c.language);
    setOrUnset("LC_ALL", c.lcAll);
    setOrUnset("LC_MESSAGES", c.lcMessages);
    setOrUnset("LANG", c.lang);
    // The dash stands in for null, which must not be streamed as a C string.
    EXPECT_EQ(languageFromEnvironment(), c.expected)
        << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
        << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
  }
  ::setenv("LANG", "en_US.UTF-8", 1);
  // The last row left the other three variables unset, so LANG alone makes the desktop English.
  // The nl, de and fr lines therefore show that a known setting wins over the environment.
  EXPECT_EQ(languageFromSetting("nl"), Language::dutch);
  EXPECT_EQ(languageFromSetting("en"), Language::english);
  EXPECT_EQ(languageFromSetting("de"), Language::german);
  EXPECT_EQ(languageFromSetting("fr"), Language::french);
  EXPECT_EQ(languageFromSetting("klingon"), Language::english);  // unknown: the desktop's
}

// Sets the language around each test, so a test may switch it halfway, and one that fails still
// leaves Dutch behind.
class MessageTest : public ::testing::Test {
 protected:
  void SetUp() override { setLanguage(Language::english); }
  void TearDown() override { setLanguage(Language::dutch); }
};

TEST_F(MessageTest, WholeMessagesAndTheirPartsAreTranslated) {
  // The whole result is compared, so a part left in Dutch fails the row. In the import row the
  // prefix, the place and the reason are all translated, while the numbers pass through unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"teken lijnen", "draw lines"},
      {"", ""},
      {"cel met 1 optie: 4  klik HINT of <enter> om cijfer in te vullen",
       "cell with 1 option: 4  click HINT or <enter> to fill in the digit"},
      {"optie 3 mist in groep 12", "option 3 missing in group 12"},
      {"3 ingevulde cijfers kloppen niet", "3 entered digits are wrong"},
      {"kan niet: meer dan één oplossing", "cannot: more than one solution"},
      // Arguments that are texts of their own, nested.
      {"plakken mislukt: regel 3, kolom 7: cijfer 7 buiten 1..5",
       "paste failed: line 3, column 7: digit 7 outside 1..5"},
      {"importeren mislukt: regel 2, kolom 1: cijfer 2 staat al in deze groep, op regel 1, kolom 4",
       "import failed: line 2, column 1: digit 2 is already in this group, at line 1, column 4"},
      {"moeilijkheid: 2 gemiddeld, 80 hints (per soort: 47 21 12 0 0)",
       "difficulty: 2 medium, 80 hints (per kind: 47 21 12 0 0)"},
      // Not in the catalogue: as it is.
      {"iets onbekends", "iets onbekends"},
      {"geëxporteerd naar", "geëxporteerd naar"},  // a template's argument is never empty
  };
  for (const auto& [dutch, english] : cases) EXPECT_EQ(message(dutch), english) << dutch;
  // Compares characters, not pointers. A text the catalogue lacks comes back as its source.
  EXPECT_STREQ(translate("Shell", "&Bestand"), "&File");
  EXPECT_STREQ(translate("Shell", "no such text"), "no such text");
  setLanguage(Language::dutch);
  EXPECT_EQ(message("teken lijnen"), "teken lijnen");
  EXPECT_STREQ(translate("Shell", "&Bestand"), "&Bestand");
}

// A translation that drops or invents a placeholder would show "%2" or lose a number on screen.
TEST(CatalogueTest, EveryTranslationKeepsThePlaceholdersOfItsSource) {
  // A multiset ignores order but keeps counts: "%2 %1" matches "%1 %2", while "%1 %1" does not
  // match "%1". At the last character p[1] is the closing zero, so the look ahead stays within the
  // string.
  auto placeholders = [](const char* s) {
    std::multiset<char> found;
    for (const char* p = s; *p != 0; ++p) {
      if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') found.insert(p[1]);
    }
    return found;
  };
  const struct {
    const char* name;
    const CatalogEntry* entries;
    std::size_t size;
  } catalogues[] = {{"English", englishCatalog, englishCatalogSize},
                    {"German", germanCatalog, germanCatalogSize},
                    {"French", frenchCatalog, frenchCatalogSize}};
  for (const auto& c : catalogues) {
    // An empty catalogue would otherwise pass, as the loop below would check nothing.
    ASSERT_GT(c.size, 0u) << c.name;
    for (std::size_t i = 0; i < c.size; ++i) {
      const CatalogEntry& e = c.entries[i];
      // Needed beside the placeholder check, which an empty translation passes when its source has
      // no placeholders.
      EXPECT_NE(e.text[0], 0) << "no " << c.name << " for " << e.context << ": " << e.source;
      EXPECT_EQ(placeholders(e.source), placeholders(e.text))
          << c.name << " " << e.context << ": " << e.source;
    }
  }
}

}  // namespace
}  // namespace murvel::lang

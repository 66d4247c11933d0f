// The language in use and the lookup in the English catalogue that the build makes from the .ts file.
#include "lang/lang.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "lang/catalog.h"

namespace murvel::lang {
namespace {

// Holds the language in use and turns Dutch texts into it. Fixed texts go through translate, an
// exact lookup by context and source; whole messages go through message, which tries an exact
// match and then the templates, and calls itself for each argument a template cuts out. Both read
// one catalogue, built from the generated table on first use and constant from then on. In Dutch
// neither touches it, and a text without a match comes back as it was.
Language g_language = Language::dutch;

// An unset variable and an empty one both give an empty view, so callers need one test for the
// two.
std::string_view env(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// "en_GB.UTF-8" and "en" are English; a locale names its language before '_', '.' or '@'.
bool isEnglish(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  return code == "en";
}
bool isDutch(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  return code == "nl";
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" + "c"
// and "a" + "bc".
std::string key(std::string_view context, std::string_view source) {
  std::string k(context);
  k += '\x04';
  k += source;
  return k;
}

// There is always one literal more than there are args: args[i] stands between literals[i] and
// literals[i + 1].
struct Template {
  std::vector<std::string> literals;  // literal, then after each placeholder the next literal
  std::vector<int> args;              // the placeholder numbers in order
  const char* english;
};

struct Catalogue {
  std::unordered_map<std::string, const char*> exact;  // context + source -> English
  std::unordered_map<std::string, const char*> messages;
  std::vector<Template> templates;
};

// Splits "optie %1 mist in groep %2" into its literals and placeholder numbers.
bool splitTemplate(std::string_view text, Template& t) {
  // The example gives the literals "optie ", " mist in groep " and "" with args 1 and 2. A
  // placeholder has one digit, so "%12" is %1 followed by the text "2"; a '%' before anything else
  // stays literal.
  std::string literal;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      t.literals.push_back(literal);
      literal.clear();
      t.args.push_back(text[i + 1] - '0');
      ++i;
    } else {
      literal += text[i];
    }
  }
  t.literals.push_back(literal);
  return !t.args.empty();
}

const Catalogue& catalogue() {
  static const Catalogue c = [] {
    Catalogue c;
    for (std::size_t i = 0; i < englishCatalogSize; ++i) {
      const CatalogEntry& e = englishCatalog[i];
      // An entry without English is left out, so its lookup fails and the Dutch source is shown
      // instead of an empty text.
      if (e.english[0] == 0) continue;
      // emplace keeps the first entry when a context and source occur twice.
      c.exact.emplace(key(e.context, e.source), e.english);
      if (std::string_view(e.context) != "Message") continue;
      Template t;
      if (splitTemplate(e.source, t)) {
        t.english = e.english;
        c.templates.push_back(std::move(t));
      } else {
        c.messages.emplace(e.source, e.english);
      }
    }
    // The longest literal text first, so "kan niet: %1" loses to a template that says more.
    std::stable_sort(c.templates.begin(), c.templates.end(), [](const Template& a, const Template& b) {
      // The literals of "optie %1 mist in groep %2" count 6 + 15 = 21 against 10 for "kan niet:
      // %1", so it is tried first. Equal lengths keep the catalogue's order.
      std::size_t la = 0, lb = 0;
      for (const auto& s : a.literals) la += s.size();
      for (const auto& s : b.literals) lb += s.size();
      return la > lb;
    });
    return c;
  }();
  return c;
}

// Matches text against the template's literals from literal k on, collecting the arguments; an
// argument is never empty.
bool matchFrom(const Template& t, std::string_view text, std::size_t k, std::vector<std::string_view>& out) {
  const std::string& lit = t.literals[k];
  // No argument precedes the first literal, so it must stand at the very start; it is empty when
  // the template opens with a placeholder.
  if (k == 0) {
    if (text.substr(0, lit.size()) != lit) return false;
    return t.literals.size() == 1 ? text.size() == lit.size() : matchFrom(t, text.substr(lit.size()), 1, out);
  }
  const bool last = k + 1 == t.literals.size();
  if (last) {
    // The last literal must end the text, and <= demands at least one byte before it for the
    // argument.
    if (text.size() <= lit.size() || text.substr(text.size() - lit.size()) != lit) return false;
    out.push_back(text.substr(0, text.size() - lit.size()));
    return true;
  }
  // Tries the shortest argument first and a longer one when the rest does not fit, taking back its
  // own entry in out each time. For "%1 in %2", the text "a in b in c" gives "a" and "b in c".
  for (std::size_t at = text.find(lit, 1); at != std::string_view::npos; at = text.find(lit, at + 1)) {
    out.push_back(text.substr(0, at));
    if (matchFrom(t, text.substr(at + lit.size()), k + 1, out)) return true;
    out.pop_back();
  }
  return false;
}

}  // namespace

namespace {

// Arguments are shorter than the message they come from, so this ends.
std::string argument(std::string_view arg) {
  return message(std::string(arg));
}

}  // namespace

Language languageFromEnvironment() {
  std::string_view locale = env("LC_ALL");
  if (locale.empty()) locale = env("LC_MESSAGES");
  if (locale.empty()) locale = env("LANG");
  const std::string_view list = env("LANGUAGE");
  // The first entry in a known language decides: "de:en_GB:nl" passes over "de" and gives English.
  // When none is known, the locale decides below.
  if (!list.empty() && locale != "C" && locale != "POSIX") {
    std::size_t from = 0;
    while (from <= list.size()) {
      // For the last entry find gives npos, which min cuts to the list's length; from then becomes
      // one more than that and the loop ends.
      const std::size_t to = std::min(list.find(':', from), list.size());
      const std::string_view entry = list.substr(from, to - from);
      if (isEnglish(entry)) return Language::english;
      if (isDutch(entry)) return Language::dutch;
      from = to + 1;
    }
  }
  return isEnglish(locale) ? Language::english : Language::dutch;
}

Language languageFromSetting(std::string_view setting) {
  if (setting == "nl") return Language::dutch;
  if (setting == "en") return Language::english;
  return languageFromEnvironment();
}

void setLanguage(Language l) {
  g_language = l;
}
Language language() {
  return g_language;
}

const char* translate(const char* context, const char* source) {
  if (g_language == Language::dutch) return source;
  const auto& exact = catalogue().exact;
  const auto it = exact.find(key(context, source));
  return it == exact.end() ? source : it->second;
}

std::string message(const std::string& dutch) {
  if (g_language == Language::dutch || dutch.empty()) return dutch;
  const Catalogue& c = catalogue();
  if (const auto it = c.messages.find(dutch); it != c.messages.end()) return it->second;
  std::vector<std::string_view> args;
  for (const Template& t : c.templates) {
    args.clear();
    if (!matchFrom(t, dutch, 0, args)) continue;
    std::string out;
    const std::string_view english = t.english;
    for (std::size_t i = 0; i < english.size(); ++i) {
      if (english[i] == '%' && i + 1 < english.size() && english[i + 1] >= '1' && english[i + 1] <= '9') {
        const int n = english[i + 1] - '0';
        // The number, not the position, picks the argument, so the English may reorder or repeat
        // placeholders. With args 1 and 2 matched as "3" and "5", "%2: %1" becomes "5: 3",
        // provided neither has a translation of its own. A number the Dutch template lacks adds
        // nothing.
        for (std::size_t a = 0; a < t.args.size(); ++a) {
          if (t.args[a] == n) {
            out += argument(args[a]);
            break;
          }
        }
        ++i;
      } else {
        out += english[i];
      }
    }
    return out;
  }
  return dutch;
}

}  // namespace murvel::lang

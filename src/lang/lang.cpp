// The language in use and the lookup in the catalogues that the build makes from the .ts files.
#include "lang/lang.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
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

// "en_GB.UTF-8" and "en" are English; a locale names its language before '_', '.' or '@'. False for a
// language without a translation.
bool languageOfLocale(std::string_view locale, Language& out) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (Language l : {Language::dutch, Language::english, Language::german, Language::french}) {
    if (code == languageCode(l)) {
      out = l;
      return true;
    }
  }
  return false;
}

// The separator keeps pairs apart that would otherwise join to the same text, such as "ab" + "c"
// and "a" + "bc".
std::string key(std::string_view context, std::string_view source) {
  std::string k(context);
  k += '\x04';
  k += source;
  return k;
}

struct Template {
  std::vector<std::string> literals;  // literal, then after each placeholder the next literal
  std::vector<int> args;              // the placeholder numbers in order
  const char* text;
};

struct Catalogue {
  std::unordered_map<std::string, const char*> exact;  // context + source -> translation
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

// The texts one way: source to translation (messages only, or every context), or translation back
// to source (every context), for a window that changes language with its texts on screen.
enum class Way { messages, everything, back };

Catalogue makeCatalogue(const CatalogEntry* entries, std::size_t size, Way way) {
  Catalogue c;
  for (std::size_t i = 0; i < size; ++i) {
    const CatalogEntry& e = entries[i];
    if (e.text[0] == 0) continue;
    if (way == Way::messages) c.exact.emplace(key(e.context, e.source), e.text);
    if (way == Way::messages && std::string_view(e.context) != "Message") continue;
    const char* from = way == Way::back ? e.text : e.source;
    const char* to = way == Way::back ? e.source : e.text;
    Template t;
    if (splitTemplate(from, t)) {
      std::size_t literal = 0;
      for (const auto& s : t.literals) literal += s.size();
      // "%1" alone, or "%1 %2", would match any text.
      if (literal < 2) continue;
      t.text = to;
      c.templates.push_back(std::move(t));
    } else {
      c.messages.emplace(from, to);
    }
  }
  // The longest literal text first, so "kan niet: %1" loses to a template that says more.
  std::stable_sort(c.templates.begin(), c.templates.end(), [](const Template& a, const Template& b) {
    std::size_t la = 0, lb = 0;
    for (const auto& s : a.literals) la += s.size();
    for (const auto& s : b.literals) lb += s.size();
    return la > lb;
  });
  return c;
}

const CatalogEntry* entriesOf(Language l, std::size_t& size) {
  switch (l) {
    case Language::german:
      size = germanCatalogSize;
      return germanCatalog;
    case Language::french:
      size = frenchCatalogSize;
      return frenchCatalog;
    default:
      size = englishCatalogSize;
      return englishCatalog;
  }
}

// Built on first use: murvel in Dutch never reads a table.
const Catalogue& catalogue(Language l, Way way = Way::messages) {
  // Messages may be put into words on a worker thread; a made table never moves.
  static std::mutex lock;
  static std::unordered_map<int, Catalogue> made;
  const std::lock_guard<std::mutex> hold(lock);
  const int k = int(l) * 4 + int(way);
  auto it = made.find(k);
  if (it == made.end()) {
    std::size_t size = 0;
    const CatalogEntry* entries = entriesOf(l, size);
    it = made.emplace(k, makeCatalogue(entries, size, way)).first;
  }
  return it->second;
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

// The text through the catalogue: a whole text, or a template whose arguments go through it too
// (they are shorter than the text they come from, so this ends). Unknown texts stay as they are.
std::string render(const Catalogue& c, const std::string& text) {
  if (text.empty()) return text;
  if (const auto it = c.messages.find(text); it != c.messages.end()) return it->second;
  std::vector<std::string_view> args;
  for (const Template& t : c.templates) {
    args.clear();
    if (!matchFrom(t, text, 0, args)) continue;
    std::string out;
    const std::string_view to = t.text;
    for (std::size_t i = 0; i < to.size(); ++i) {
      if (to[i] == '%' && i + 1 < to.size() && to[i + 1] >= '1' && to[i + 1] <= '9') {
        const int n = to[i + 1] - '0';
        for (std::size_t a = 0; a < t.args.size(); ++a) {
          if (t.args[a] == n) {
            out += render(c, std::string(args[a]));
            break;
          }
        }
        ++i;
      } else {
        out += to[i];
      }
    }
    return out;
  }
  return text;
}

}  // namespace

Language languageFromEnvironment() {
  std::string_view locale = env("LC_ALL");
  if (locale.empty()) locale = env("LC_MESSAGES");
  if (locale.empty()) locale = env("LANG");
  const std::string_view list = env("LANGUAGE");
  if (!list.empty() && locale != "C" && locale != "POSIX") {
    std::size_t from = 0;
    while (from <= list.size()) {
      const std::size_t to = std::min(list.find(':', from), list.size());
      Language l = Language::dutch;
      if (languageOfLocale(list.substr(from, to - from), l)) return l;
      from = to + 1;
    }
  }
  Language l = Language::dutch;
  return languageOfLocale(locale, l) ? l : Language::dutch;
}

Language languageFromSetting(std::string_view setting) {
  Language l = Language::dutch;
  if (setting.size() == 2 && languageOfLocale(setting, l)) return l;
  return languageFromEnvironment();
}

const char* languageCode(Language l) {
  switch (l) {
    case Language::english:
      return "en";
    case Language::german:
      return "de";
    case Language::french:
      return "fr";
    default:
      return "nl";
  }
}

void setLanguage(Language l) {
  g_language = l;
}
Language language() {
  return g_language;
}

const char* translate(const char* context, const char* source) {
  return translate(g_language, context, source);
}

namespace {

// The whole text's entry as the made table would find it first (the first entry of that text that is no
// template), without making the table: a short run of murvel looks up a few texts, and making a table
// costs more than all of its own work.
const char* exactEntry(Language l, Way way, const std::string& text) {
  std::size_t size = 0;
  const CatalogEntry* entries = entriesOf(l, size);
  for (std::size_t i = 0; i < size; ++i) {
    const CatalogEntry& e = entries[i];
    if (e.text[0] == 0) continue;
    if (way == Way::messages && std::string_view(e.context) != "Message") continue;
    const char* from = way == Way::back ? e.text : e.source;
    if (from[0] != text[0] || text != from) continue;
    Template t;
    if (splitTemplate(from, t)) continue;
    return way == Way::back ? e.source : e.text;
  }
  return nullptr;
}

// A run that looks up more than a few texts makes the table after all.
bool fewLookupsSoFar(Language l, Way way) {
  static std::atomic<int> lookups[4][4] = {};
  return lookups[int(l) & 3][int(way) & 3].fetch_add(1, std::memory_order_relaxed) < 32;
}

std::string through(Language l, Way way, const std::string& text) {
  if (text.empty()) return text;
  if (fewLookupsSoFar(l, way)) {
    if (const char* found = exactEntry(l, way, text)) return found;
  }
  return render(catalogue(l, way), text);
}

// translate()'s lookup by context and source, likewise without the table.
const char* exactText(Language l, const char* context, const char* source) {
  std::size_t size = 0;
  const CatalogEntry* entries = entriesOf(l, size);
  for (std::size_t i = 0; i < size; ++i) {
    const CatalogEntry& e = entries[i];
    if (e.text[0] != 0 && std::strcmp(e.source, source) == 0 && std::strcmp(e.context, context) == 0)
      return e.text;
  }
  return source;
}

}  // namespace

const char* translate(Language l, const char* context, const char* source) {
  if (l == Language::dutch) return source;
  if (fewLookupsSoFar(l, Way::messages)) return exactText(l, context, source);
  const auto& exact = catalogue(l).exact;
  const auto it = exact.find(key(context, source));
  return it == exact.end() ? source : it->second;
}

std::string message(const std::string& dutch) {
  return message(g_language, dutch);
}

std::string message(Language l, const std::string& dutch) {
  if (l == Language::dutch) return dutch;
  return through(l, Way::messages, dutch);
}

std::string retranslate(Language from, Language to, const std::string& text) {
  if (from == to) return text;
  const std::string dutch = from == Language::dutch ? text : through(from, Way::back, text);
  return to == Language::dutch ? dutch : through(to, Way::everything, dutch);
}

std::string fromEnglish(const std::string& english) {
  return retranslate(Language::english, g_language, english);
}

}  // namespace murvel::lang

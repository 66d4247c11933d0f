// The language in use and the lookup in the catalogues that the build makes from the .ts files.
#include "lang/lang.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "lang/catalog.h"

namespace murvel::lang {
namespace {

Language g_language = Language::dutch;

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

Catalogue makeCatalogue(const CatalogEntry* entries, std::size_t size) {
  Catalogue c;
  for (std::size_t i = 0; i < size; ++i) {
    const CatalogEntry& e = entries[i];
    if (e.text[0] == 0) continue;
    c.exact.emplace(key(e.context, e.source), e.text);
    if (std::string_view(e.context) != "Message") continue;
    Template t;
    if (splitTemplate(e.source, t)) {
      t.text = e.text;
      c.templates.push_back(std::move(t));
    } else {
      c.messages.emplace(e.source, e.text);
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

// Built on first use: murvel in Dutch never reads a table.
const Catalogue& catalogue(Language l) {
  static const Catalogue english = makeCatalogue(englishCatalog, englishCatalogSize);
  static const Catalogue german = makeCatalogue(germanCatalog, germanCatalogSize);
  static const Catalogue french = makeCatalogue(frenchCatalog, frenchCatalogSize);
  switch (l) {
    case Language::german:
      return german;
    case Language::french:
      return french;
    default:
      return english;
  }
}

// Matches text against the template's literals from literal k on, collecting the arguments; an
// argument is never empty.
bool matchFrom(const Template& t, std::string_view text, std::size_t k, std::vector<std::string_view>& out) {
  const std::string& lit = t.literals[k];
  if (k == 0) {
    if (text.substr(0, lit.size()) != lit) return false;
    return t.literals.size() == 1 ? text.size() == lit.size() : matchFrom(t, text.substr(lit.size()), 1, out);
  }
  const bool last = k + 1 == t.literals.size();
  if (last) {
    if (text.size() <= lit.size() || text.substr(text.size() - lit.size()) != lit) return false;
    out.push_back(text.substr(0, text.size() - lit.size()));
    return true;
  }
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
std::string argument(Language l, std::string_view arg) {
  return message(l, std::string(arg));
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

const char* translate(Language l, const char* context, const char* source) {
  if (l == Language::dutch) return source;
  const auto& exact = catalogue(l).exact;
  const auto it = exact.find(key(context, source));
  return it == exact.end() ? source : it->second;
}

std::string message(const std::string& dutch) {
  return message(g_language, dutch);
}

std::string message(Language l, const std::string& dutch) {
  if (l == Language::dutch || dutch.empty()) return dutch;
  const Catalogue& c = catalogue(l);
  if (const auto it = c.messages.find(dutch); it != c.messages.end()) return it->second;
  std::vector<std::string_view> args;
  for (const Template& t : c.templates) {
    args.clear();
    if (!matchFrom(t, dutch, 0, args)) continue;
    std::string out;
    const std::string_view text = t.text;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
        const int n = text[i + 1] - '0';
        for (std::size_t a = 0; a < t.args.size(); ++a) {
          if (t.args[a] == n) {
            out += argument(l, args[a]);
            break;
          }
        }
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }
  return dutch;
}

}  // namespace murvel::lang

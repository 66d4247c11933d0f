// murvel speaks one language per run: every command's help, a usage error and a normal run in Dutch,
// English, German and French, with no text of another language in them; exit codes stay the same.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "lang/catalog.h"

namespace murvel::test {
namespace {

struct Language {
  const char* code;
  const char* usage;  // the first word of a usage line
};
const Language kLanguages[] = {
    {"nl", "gebruik: "}, {"en", "usage: "}, {"de", "Aufruf: "}, {"fr", "usage : "}};

// Dutch source -> text per language code, of every text: murvel shows its own, the messages and the
// records' texts.
std::map<std::string, std::map<std::string, std::string>> texts() {
  std::map<std::string, std::map<std::string, std::string>> all;
  const struct {
    const char* code;
    const lang::CatalogEntry* entries;
    std::size_t size;
  } catalogues[] = {{"en", lang::englishCatalog, lang::englishCatalogSize},
                    {"de", lang::germanCatalog, lang::germanCatalogSize},
                    {"fr", lang::frenchCatalog, lang::frenchCatalogSize}};
  for (const auto& c : catalogues) {
    for (std::size_t i = 0; i < c.size; ++i) {
      all[c.entries[i].source]["nl"] = c.entries[i].source;
      all[c.entries[i].source][c.code] = c.entries[i].text;
    }
  }
  return all;
}

// The texts of other languages that this one words otherwise. Short ones ("level", "FILE") are part of
// the report format or of names, and placeholders are cut away: what is left is a sentence's body.
std::set<std::string> foreign(const std::string& code) {
  std::set<std::string> out;
  for (const auto& [source, byCode] : texts()) {
    const std::string mine = byCode.at(code);
    for (const auto& [other, text] : byCode) {
      if (other == code || text == mine) continue;
      std::string longest, part;
      for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool cut = i == text.size() || text[i] == '\n' || (text[i] == '%' && i + 1 < text.size());
        if (!cut) {
          part += text[i];
          continue;
        }
        if (part.size() > longest.size()) longest = part;
        part.clear();
        if (i < text.size() && text[i] == '%') ++i;
      }
      if (longest.size() >= 16 && mine.find(longest) == std::string::npos) out.insert(longest);
    }
  }
  return out;
}

TEST(CliLanguages, EveryCommandSpeaksOneLanguage) {
  const std::string puzzle = std::string(MURVEL_TEST_DATA) + "/solvable_6x6.murv";
  const std::string damaged =
      ::testing::TempDir() + "murvel_languages_" + std::to_string(::getpid()) + ".sqlite";
  std::ofstream(damaged) << std::string(4096, 'Z');
  const std::vector<std::string> commands = {"patterns", "show",     "hints",  "solve",  "rate",  "check",
                                             "minimize", "generate", "export", "import", "daily", "stats"};
  for (const Language& l : kLanguages) {
    SCOPED_TRACE(l.code);
    const std::set<std::string> others = foreign(l.code);
    ASSERT_FALSE(others.empty());
    std::vector<std::pair<std::string, Outcome>> runs;
    auto run = [&](const std::string& args) {
      runs.emplace_back(args,
                        runShell(std::string("LANGUAGE=") + l.code + " LC_ALL= LANG=C.UTF-8 timeout 60 " +
                                 MURVEL_CLI + " " + args + " 2>&1"));
    };
    run("--help");
    for (const std::string& c : commands) run(c + " --help");
    run("solve --frob " + puzzle);
    run("show");
    run("solve " + puzzle);
    run("rate " + puzzle);
    run("hints " + puzzle + " --explain");
    run("check " + puzzle);
    run("stats --db /nonexistent/records.sqlite");
    run("stats --db " + damaged);  // the records' own message, which comes from Qt's side in Dutch
    for (const auto& [args, r] : runs) {
      for (const std::string& text : others) {
        if (r.out.find(text) != std::string::npos)
          ADD_FAILURE() << args << ": \"" << text << "\" is another language's\n" << r.out;
      }
    }
    // The usage line in the language, and the exit codes whatever the language.
    EXPECT_EQ(runs[commands.size() + 1].second.status, 64);
    EXPECT_EQ(runs[commands.size() + 1].second.out.find(std::string("murvel: ")), 0u);
    EXPECT_NE(runs[commands.size() + 1].second.out.find(std::string(l.usage) + "murvel solve"),
              std::string::npos)
        << runs[commands.size() + 1].second.out;
    EXPECT_EQ(runs[commands.size() + 3].second.status, 0) << runs[commands.size() + 3].second.out;
    EXPECT_EQ(runs.back().second.status, 3) << runs.back().second.out;
  }
  std::remove(damaged.c_str());
}

#ifdef MURVEL_EXTRA_PROGRAM
// murvel-extra's own lines, which reach the user when it fails, speak the language in use too.
TEST(CliLanguages, TheHelperProgramSpeaksTheLanguageInUse) {
  const struct {
    const char* code;
    const char* line;
  } cases[] = {
      {"nl", "murvel-extra: frob: onbekende opdracht; murvel start dit programma\n"},
      {"en", "murvel-extra: frob: unknown command; murvel starts this program\n"},
      {"de", "murvel-extra: frob: unbekannter Befehl; murvel startet dieses Programm\n"},
      {"fr", "murvel-extra: frob : commande inconnue ; murvel lance ce programme\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = runShell(std::string("LANGUAGE=") + c.code + " " + MURVEL_EXTRA_PROGRAM + " frob 2>&1");
    EXPECT_EQ(r.status, 64) << c.code;
    EXPECT_EQ(r.out, c.line) << c.code;
  }
}
#endif

}  // namespace
}  // namespace murvel::test

// murvel-extra: runs one of the commands listed in commands.def; murvel starts it, people need not.
#include <cstdio>
#include <cstring>
#include <string>

#include "lang/lang.h"

#define MURVEL_EXTRA(name, summary) int extra_##name(int argc, char** argv);
#include "extra/commands.def"
#undef MURVEL_EXTRA

namespace {

struct Command {
  const char* name;
  int (*run)(int, char**);
};

constexpr Command kCommands[] = {
#define MURVEL_EXTRA(name, summary) {#name, extra_##name},
#include "extra/commands.def"
#undef MURVEL_EXTRA
};

}  // namespace

int main(int argc, char** argv) {
  // Its messages in the desktop's language, as murvel's.
  murvel::lang::setLanguage(murvel::lang::languageFromEnvironment());
  if (argc >= 2) {
    for (const Command& c : kCommands)
      if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
  }
  const std::string named = argc >= 2 ? argv[1] : "(none)";
  std::fprintf(stderr, "murvel-extra: %s\n",
               murvel::lang::fromEnglish(named + ": unknown command; murvel starts this program").c_str());
  return 64;
}

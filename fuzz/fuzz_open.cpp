// libFuzzer entry: arbitrary bytes opened as puzzle files of both kinds, then solved at.
#include <cstdio>
#include <cstdlib>

#include "open_exercise.h"

namespace {

const murvel::PatternTable& builtinPatterns() {
  static const murvel::PatternTable table = [] {
    murvel::PatternTable t;
    murvel::loadPatterns(t, murvel::builtinPatternWords());
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = murvel::exerciseOpen(std::span(data, size), builtinPatterns());
  if (!fault.empty()) {
    std::fprintf(stderr, "fuzz_open: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

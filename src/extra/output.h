// What murvel-extra's drawing commands share at their end: the drawn bytes handed to murvel, or why not.
#pragma once

#include <QByteArray>
#include <cstdio>
#include <string>

#include "lang/lang.h"

namespace murvel::extra {

// The drawn file on standard output: 0, or 4 when it did not all get there.
inline int handOver(const QByteArray& data) {
  const std::size_t size = std::size_t(data.size());
  const bool written = std::fwrite(data.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0;
  return written ? 0 : 4;
}

// "murvel-extra: WHY" in the language in use; 4, the status of output that could not be made.
inline int notMade(const std::string& englishWhy) {
  std::fprintf(stderr, "murvel-extra: %s\n", murvel::lang::fromEnglish(englishWhy).c_str());
  return 4;
}

}  // namespace murvel::extra

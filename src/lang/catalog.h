// The English catalogue, generated at build time from translations/murvelmate_en.ts.
#pragma once

#include <cstddef>

namespace murvel::lang {

struct CatalogEntry {
  const char* context;
  const char* source;
  const char* english;
};

extern const CatalogEntry englishCatalog[];
extern const std::size_t englishCatalogSize;

}  // namespace murvel::lang

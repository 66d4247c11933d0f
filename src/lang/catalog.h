// The catalogues of the translations, generated at build time from translations/murvelmate_*.ts.
#pragma once

#include <cstddef>

namespace murvel::lang {

struct CatalogEntry {
  const char* context;
  const char* source;
  const char* text;  // empty when the translation is unfinished
};

extern const CatalogEntry englishCatalog[];
extern const std::size_t englishCatalogSize;
extern const CatalogEntry germanCatalog[];
extern const std::size_t germanCatalogSize;
extern const CatalogEntry frenchCatalog[];
extern const std::size_t frenchCatalogSize;

}  // namespace murvel::lang

#pragma once
// Synthetic documents that look like a household's register: a category tree, a few
// currencies, Bulgarian descriptions and notes, and now and then an operation paid in several
// payments. The same options and seed always give the same bytes.

#include <cstdint>
#include <string>

#include "model/document_data.h"

namespace taliro {

struct GeneratorOptions {
  int32_t records = 1000;  // operation records, that is payments
  uint64_t seed = 1;
  int firstYear = 2024;  // the records spread evenly from 1 January of this year
  int days = 365;
  std::string password;  // plain text, Windows-1251; empty = not protected
};

DocumentData GenerateDocument(const GeneratorOptions& options);

}  // namespace taliro

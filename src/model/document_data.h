#pragma once
// Everything a document file holds, in file order. The reader fills one of these and the
// document takes it whole, so a failed read never leaves a half-filled document.

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace taliro {

struct DocumentData {
  std::string password;  // scrambled form; empty = no password
  int32_t lastCurrencyId = 0;
  int32_t lastCategoryId = 0;
  int32_t lastOperationId = 0;
  int32_t lastMasterOpId = 0;
  std::vector<Currency> currencies;
  std::vector<Category> categories;
  std::vector<Operation> operations;

  friend bool operator==(const DocumentData&, const DocumentData&) = default;
};

}  // namespace taliro

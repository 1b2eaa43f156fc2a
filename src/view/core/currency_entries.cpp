/*
 * Gathers the base entries, the document's currency names and the current choice, then sorts them
 * and drops repeats.
 */
#include "view/core/currency_entries.h"

#include <algorithm>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"

namespace taliro {

std::vector<std::string> CurrencyEntries(const CTaliroDoc& doc, const std::string& currentChoice) {
  std::vector<std::string> entries{AllCurrenciesEntry(), doc.GetBaseCurrencyName()};
  for (const Currency& currency : doc.Currencies())
    if (!currency.name.empty()) entries.push_back(currency.name);
  if (!currentChoice.empty()) entries.push_back(currentChoice);
  std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    const std::string la = LowerCp1251(a);
    const std::string lb = LowerCp1251(b);
    // Names that differ only in case are ordered by their bytes, so only identical strings compare
    // equal and stand side by side for std::unique: "EUR" and "Eur" both stay.
    return la != lb ? la < lb : a < b;
  });
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

}  // namespace taliro

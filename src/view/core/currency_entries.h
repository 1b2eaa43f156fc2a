#pragma once
// The entries of the filter panel's currency selector.

#include <string>
#include <vector>

namespace taliro {

class CTaliroDoc;

// The all-currencies entry, "BGL" and the code of every currency of the document, sorted as
// the selector keeps them (case-insensitively, in Windows-1251), each once. A current choice
// the document lacks (kept from the previous document) is among them, so it is still shown.
std::vector<std::string> CurrencyEntries(const CTaliroDoc& doc, const std::string& currentChoice);

}  // namespace taliro

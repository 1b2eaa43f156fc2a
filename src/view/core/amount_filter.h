#pragma once
// The filter by amount: which rows on display stay, read from their amount cells as shown
// (two decimals), both bounds included.

#include <optional>
#include <string>
#include <vector>

#include "model/prompter.h"

namespace taliro {

struct AmountFilter {
  double amount = 0.0;
  double tolerance = 0.0;
  bool withBGL = false;  // also the value in BGL
};

// sumText: the amount column's cell; sumBGLText: the BGL value's cell.
bool AmountRowStays(const AmountFilter& filter, const std::string& sumText,
                    const std::string& sumBGLText);
// The same for a record on display, from its figures (sumBGL in the list's unit) instead of its
// cells' texts.
bool AmountRowStays(const AmountFilter& filter, double sum, double sumBGL);
// sumsBGL is read only with the box ticked (and may be empty without it).
std::vector<bool> AmountRowsKept(const AmountFilter& filter, const std::vector<std::string>& sums,
                                 const std::vector<std::string>& sumsBGL);

// A number field's text as a number: a decimal number with a point and nothing after it but
// blanks. Nothing for any other text (one can only be pasted in).
std::optional<double> ReadNumberField(const std::string& text);
// What the dialog says to a field that does not hold a number; it stays open.
Message NotANumberMessage();

}  // namespace taliro

/*
 * Keeps the rows whose amount lies within a tolerance of a wanted figure, and reads numbers typed
 * into a field. One AmountRowStays works from cell texts and the other from a record's figures;
 * AmountRowsKept applies the first to whole columns. ReadNumberField returns nothing for text it
 * refuses, the case NotANumberMessage has words for.
 */
#include "view/core/amount_filter.h"

#include <cmath>
#include <limits>

#include "model/amounts.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// A NaN fails both comparisons, so an unshown amount falls outside every range.
bool Within(double value, double lo, double hi) { return lo <= value && value <= hi; }

double CellValue(const std::string& text) {
  // A figure shown as "—" matches no amount.
  if (text == UnshownAmountText()) return std::numeric_limits<double>::quiet_NaN();
  double value = 0.0;
  ParseDecimal(text, value);
  return value;
}

}  // namespace

bool AmountRowStays(const AmountFilter& filter, const std::string& sumText,
                    const std::string& sumBGLText) {
  // An amount of 100 with a tolerance of 0.5 keeps 99.50 up to 100.50; a tolerance of 0 keeps only
  // the exact figure.
  const double lo = filter.amount - filter.tolerance;
  const double hi = filter.amount + filter.tolerance;
  if (Within(CellValue(sumText), lo, hi)) return true;
  return filter.withBGL && Within(CellValue(sumBGLText), lo, hi);
}

bool AmountRowStays(const AmountFilter& filter, double sum, double sumBGL) {
  const double lo = filter.amount - filter.tolerance;
  const double hi = filter.amount + filter.tolerance;
  // The figures pass through AmountValueShown so that they are compared as displayed, like the
  // cell texts.
  if (Within(AmountValueShown(sum), lo, hi)) return true;
  return filter.withBGL && Within(AmountValueShown(sumBGL), lo, hi);
}

std::vector<bool> AmountRowsKept(const AmountFilter& filter, const std::vector<std::string>& sums,
                                 const std::vector<std::string>& sumsBGL) {
  static const std::string none;
  // A second column of a different length is never indexed; an empty text stands in for its cells.
  const bool withBGL = filter.withBGL && sumsBGL.size() == sums.size();
  std::vector<bool> kept(sums.size());
  for (size_t r = 0; r < sums.size(); ++r)
    kept[r] = AmountRowStays(filter, sums[r], withBGL ? sumsBGL[r] : none);
  return kept;
}

std::optional<double> ReadNumberField(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t");
  const std::string number = text.substr(first, last - first + 1);
  // Digits, at most one point and a sign in front: never "inf", "1e5", "0x10" or "1.2.3",
  // which strtod would read (in part).
  if (number.find_first_not_of("0123456789.+-") != std::string::npos) return std::nullopt;
  if (number.find('.') != number.rfind('.')) return std::nullopt;
  // The last sign must be the first character: "-5" passes, while "5-3" and "--5" have one at
  // position 1 or later and are refused.
  const size_t sign = number.find_last_of("+-");
  if (sign != std::string::npos && sign != 0) return std::nullopt;
  // Refuses "-", "." and "+.", which pass the checks above without holding a digit.
  if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  double value = 0.0;
  // A very long run of digits can overflow to infinity, which is refused as well.
  if (!ParseDecimal(number, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

Message NotANumberMessage() {
  return {Tr("AmountFilter", "Моля, въведете число."), "", MsgButtons::Ok, MsgIcon::Exclamation};
}

}  // namespace taliro

/*
 * Judges payment amounts and values against the program's bounds and turns figures into shown
 * text. Both payment checks pass through Bounded first and then settle the low end in their own
 * way. The display functions share IsShownAmount, so the text and the number read back from it
 * fall back on the same figures.
 */
#include "model/amounts.h"

#include <cmath>
#include <limits>

#include "model/cp1251.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

// Only the upper side is limited: -5 passes here, and the callers then name it Zero or Negative.
AmountFault Bounded(double value) {
  if (!std::isfinite(value)) return AmountFault::NotFinite;
  if (value > kLargestAmount) return AmountFault::TooLarge;
  return AmountFault::None;
}

}  // namespace

AmountFault CheckPaymentSum(double amount) {
  if (const AmountFault fault = Bounded(amount); fault != AmountFault::None) return fault;
  // What is kept is the two-decimal text: 0.004 would be stored as 0.00.
  double kept = 0.0;
  // kept starts at 0.0, so a text that yields no number above zero ends as Zero.
  ParseDecimal(FormatMoney(amount), kept);
  return kept > 0.0 ? AmountFault::None : AmountFault::Zero;
}

AmountFault CheckPaymentValue(double value) {
  if (const AmountFault fault = Bounded(value); fault != AmountFault::None) return fault;
  return value < 0.0 ? AmountFault::Negative : AmountFault::None;
}

bool IsShownAmount(double value) {
  return std::isfinite(value) && std::fabs(value) <= kLargestShownAmount;
}

std::string AmountText(double value) {
  return IsShownAmount(value) ? FormatMoney(value) : UnshownAmountText();
}

double AmountValueShown(double value) {
  return IsShownAmount(value) ? MoneyValueShown(value) : std::numeric_limits<double>::quiet_NaN();
}

const std::string& UnshownAmountText() {
  static const std::string dash = Cp("—");
  return dash;
}

}  // namespace taliro

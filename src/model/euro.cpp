/*
 * Multiplies an amount by a rate in whole decimal digits and rounds once, at the end. ValueAtRate
 * gets the cents from CentsOf and the rate's digits and exponent from DecimalOf, multiplies them
 * in 128 bits and scales the product by the power of ten. Input that these steps cannot take falls
 * back to a plain floating-point product.
 */
#include "model/euro.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/text_forms.h"

namespace taliro {

namespace {

__extension__ using Wide = __int128;

// The kept amount ("%.2f") in cents, or false past what 64 bits hold.
bool CentsOf(double amount, int64_t& cents) {
  if (!std::isfinite(amount) || std::fabs(amount) > 1e16) return false;
  const std::string text = FormatMoney(amount);
  int64_t whole = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  const bool negative = *begin == '-';
  if (negative) ++begin;
  const char* point = begin;
  while (point != end && *point != '.') ++point;
  // What follows the whole part must be the point and two digits.
  if (std::from_chars(begin, point, whole).ec != std::errc() || end - point != 3) return false;
  const int64_t part = (point[1] - '0') * 10 + (point[2] - '0');
  cents = whole * 100 + part;
  if (negative) cents = -cents;
  return true;
}

// The shortest decimal of a positive rate as digits × 10^exponent.
bool DecimalOf(double rate, int64_t& digits, int& exponent) {
  if (!std::isfinite(rate) || rate <= 0.0) return false;
  char buf[40];
  const auto r = std::to_chars(buf, buf + sizeof buf, rate, std::chars_format::scientific);
  if (r.ec != std::errc()) return false;
  digits = 0;
  int count = 0;
  const char* p = buf;
  for (; p != r.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    digits = digits * 10 + (*p - '0');
    ++count;
  }
  if (p == r.ptr) return false;
  ++p;
  if (*p == '+') ++p;
  int e = 0;
  if (std::from_chars(p, r.ptr, e).ec != std::errc()) return false;
  // The digits are read as one whole number, so the exponent drops by the digits after the point:
  // 1.95583 gives 195583 and 0 - 5 = -5.
  exponent = e - (count - 1);
  return true;
}

// numerator ÷ divisor, a half away from zero.
Wide RoundedQuotient(Wide numerator, Wide divisor) {
  const Wide q = numerator / divisor;
  const Wide rest = numerator % divisor;
  const Wide twice = rest < 0 ? -2 * rest : 2 * rest;
  // 9500 at 1.95583 is 950000 × 195583 = 185803850000; divided by 100000 it leaves 50000, twice
  // which reaches the divisor, so 1858038 becomes 1858039.
  if (twice >= divisor) return numerator < 0 ? q - 1 : q + 1;
  return q;
}

}  // namespace

double ValueAtRate(double amount, double rate) {
  int64_t cents = 0, digits = 0;
  int exponent = 0;
  if (!CentsOf(amount, cents) || !DecimalOf(rate, digits, exponent)) return amount * rate;
  // In stotinki: cents × digits × 10^exponent. cents < 10^18 and digits < 10^17 fit the product.
  Wide stotinki = static_cast<Wide>(cents) * digits;
  if (exponent < 0) {
    // Past 10^36 the quotient is 0 whatever the product.
    if (exponent < -36) return 0.0;
    Wide divisor = 1;
    for (int i = 0; i < -exponent; ++i) divisor *= 10;
    stotinki = RoundedQuotient(stotinki, divisor);
  } else {
    for (int i = 0; i < exponent; ++i) {
      // Tested before each step, so the multiplication by ten cannot overflow 128 bits.
      if (stotinki > static_cast<Wide>(INT64_MAX) || stotinki < -static_cast<Wide>(INT64_MAX))
        return amount * rate;
      stotinki *= 10;
    }
  }
  if (stotinki > static_cast<Wide>(INT64_MAX) || stotinki < -static_cast<Wide>(INT64_MAX))
    return amount * rate;
  return static_cast<double>(static_cast<int64_t>(stotinki)) / 100.0;
}

double EuroInLeva(double euro) { return ValueAtRate(euro, kLevaPerEuro); }

}  // namespace taliro

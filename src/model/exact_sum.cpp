/*
 * Reads the kept partials as one double and counts the values that are not finite. Those counts go
 * up and down with Add and Subtract, so removing the last infinity makes the finite sum readable
 * again.
 */
#include "model/exact_sum.h"

#include <cmath>
#include <limits>

namespace taliro {

void ExactSum::TakeSpecial(double value, int sign) {
  if (std::isnan(value))
    nans_ += sign;
  else
    (value > 0 ? plusInf_ : minusInf_) += sign;
}

double ExactSum::Value() const {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  if (overflowed_) return kNaN;
  if (nans_ != 0 || (plusInf_ != 0 && minusInf_ != 0)) return kNaN;
  if (plusInf_ != 0) return kInf;
  if (minusInf_ != 0) return -kInf;
  size_t n = partials_.size();
  if (n == 0) return 0.0;
  double hi = partials_[--n];
  double lo = 0.0;
  while (n > 0) {
    const double x = hi;
    const double y = partials_[--n];
    hi = x + y;
    lo = y - (hi - x);
    if (lo != 0.0) break;
  }
  // Round half to even in the last bit: the partials below decide the tie.
  if (n > 0 && ((lo < 0 && partials_[n - 1] < 0) || (lo > 0 && partials_[n - 1] > 0))) {
    // Doubling lo is added exactly only if lo was half a unit of hi's last place, which is a true
    // tie.
    const double y = lo * 2;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  return hi;
}

}  // namespace taliro

#include "model/exact_sum.h"

#include <cmath>
#include <limits>
#include <utility>

namespace taliro {

void ExactSum::Take(double value, int sign) {
  if (std::isnan(value)) {
    nans_ += sign;
    return;
  }
  if (std::isinf(value)) {
    (value > 0 ? plusInf_ : minusInf_) += sign;
    return;
  }
  double x = sign > 0 ? value : -value;
  size_t kept = 0;
  for (double y : partials_) {
    if (std::fabs(x) < std::fabs(y)) std::swap(x, y);
    const double hi = x + y;
    if (std::isinf(hi)) {
      overflowed_ = true;
      return;
    }
    const double lo = y - (hi - x);
    if (lo != 0.0) partials_[kept++] = lo;
    x = hi;
  }
  partials_.resize(kept);
  partials_.push_back(x);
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
    const double y = lo * 2;
    const double x = hi + y;
    if (y == x - hi) hi = x;
  }
  return hi;
}

}  // namespace taliro

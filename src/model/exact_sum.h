#pragma once
// A sum of doubles kept exact (as a few non-overlapping partials) and rounded once when read,
// so it does not depend on the order of the values: a value can be taken out again and the sum
// reads as if it had never been added. Infinities and NaNs are counted apart.

#include <cmath>
#include <cstddef>
#include <vector>

namespace taliro {

class ExactSum {
 public:
  void Add(double value) { Take(value, 1); }
  // Takes out a value that was added.
  void Subtract(double value) { Take(value, -1); }
  // The exact sum rounded to the nearest double (ties to even); NaN when a partial overflowed.
  double Value() const;
  // False once an intermediate sum overflowed: then the sum can no longer follow removals.
  bool Exact() const { return !overflowed_; }

 private:
  // Inline: a refresh adds every record's value.
  void Take(double value, int sign) {
    if (!std::isfinite(value)) return TakeSpecial(value, sign);
    double x = sign > 0 ? value : -value;
    size_t kept = 0;
    const size_t n = partials_.size();
    double* p = partials_.data();
    for (size_t i = 0; i < n; ++i) {
      // Knuth's two-sum: exact in either order, so no comparison to mispredict.
      const double y = p[i];
      const double hi = x + y;
      const double yy = hi - x;
      const double lo = (x - (hi - yy)) + (y - yy);
      p[kept] = lo;
      kept += lo != 0.0 ? 1 : 0;
      x = hi;
    }
    if (!std::isfinite(x)) {
      overflowed_ = true;
      return;
    }
    partials_.resize(kept);
    partials_.push_back(x);
  }
  void TakeSpecial(double value, int sign);

  std::vector<double> partials_;  // increasing magnitude, non-overlapping
  ptrdiff_t nans_ = 0;
  ptrdiff_t plusInf_ = 0;
  ptrdiff_t minusInf_ = 0;
  bool overflowed_ = false;
};

}  // namespace taliro

#pragma once
// A sum of doubles kept exact (as a few non-overlapping partials) and rounded once when read,
// so it does not depend on the order of the values: a value can be taken out again and the sum
// reads as if it had never been added. Infinities and NaNs are counted apart.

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
  void Take(double value, int sign);

  std::vector<double> partials_;  // increasing magnitude, non-overlapping
  ptrdiff_t nans_ = 0;
  ptrdiff_t plusInf_ = 0;
  ptrdiff_t minusInf_ = 0;
  bool overflowed_ = false;
};

}  // namespace taliro

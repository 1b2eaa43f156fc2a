/*
 * Tests ExactSum, which keeps a sum of doubles without rounding errors building up and lets a
 * value be taken out again. A table fixes results that plain addition would often miss, and a
 * random test compares a running sum with SumOf over the same values in another order and over the
 * values left after a removal.
 */
#include "model/exact_sum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace taliro {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double SumOf(const std::vector<double>& values) {
  ExactSum sum;
  for (const double v : values) sum.Add(v);
  return sum.Value();
}

// Bit for bit, NaN equal to NaN.
void ExpectSame(double expected, double actual, const char* name) {
  // NaN is unequal even to itself, so it needs its own check.
  if (std::isnan(expected))
    EXPECT_TRUE(std::isnan(actual)) << name << ": " << actual;
  else
    EXPECT_EQ(expected, actual) << name;
}

TEST(ExactSum, RoundsTheExactSumOnce) {
  // 0x1p-53 is half the step from 1.0 to the next double, a tie that goes to the even 1.0. Adding
  // 0x1p-106 lifts it past the half, and the result is 1.0 + 0x1p-52.
  const struct {
    const char* name;
    std::vector<double> values;
    double sum;
  } cases[] = {
      {"nothing", {}, 0.0},
      {"cancelled by a large value", {1e16, 1.0, -1e16}, 1.0},
      {"lost in a plain sum", {1.0, 1e100, 1.0, -1e100}, 2.0},
      {"cents", {0.1, 0.2, 0.3}, 0.6},  // added one by one they make 0.6000000000000001
      {"tie broken by a lower partial", {1.0, 0x1p-53, 0x1p-106}, 1.0 + 0x1p-52},
      {"tie to even", {1.0, 0x1p-53}, 1.0},
      {"infinity", {1.0, kInf, 2.0}, kInf},
      {"minus infinity", {-kInf, 1e308}, -kInf},
      {"both infinities", {kInf, -kInf}, kNaN},
      {"not a number", {1.0, kNaN}, kNaN},
      {"an overflowing partial", {1e308, 1e308, -1e308}, kNaN},
  };
  for (const auto& c : cases) ExpectSame(c.sum, SumOf(c.values), c.name);
}

// What the list relies on: the order of the values never shows, and a value taken out leaves
// exactly the sum of the others.
TEST(ExactSum, TakingOutLeavesTheSumOfTheRest) {
  // A fixed seed, so a failing round comes back on the next run.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> cents(-10'000'000, 10'000'000);
  for (int round = 0; round < 50; ++round) {
    std::vector<double> values;
    const int n = 1 + static_cast<int>(random() % 300);
    for (int i = 0; i < n; ++i)
      values.push_back(round % 2 == 0 ? cents(random) / 100.0 : cents(random) / 195.583);
    // Should the removed value be this infinity, the finite sum must return, although infinity
    // minus infinity is NaN in plain arithmetic. The same holds for NaN below.
    if (round % 10 == 3) values.push_back(kInf);
    if (round % 10 == 7) values.push_back(kNaN);
    ExactSum sum;
    for (const double v : values) sum.Add(v);
    std::vector<double> shuffled = values;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    ExpectSame(sum.Value(), SumOf(shuffled), "shuffled");
    const size_t gone = random() % values.size();
    sum.Subtract(values[gone]);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(gone));
    // Compared without tolerance; if the only value was removed, the sum must be 0.0 again.
    ExpectSame(SumOf(values), sum.Value(), "one taken out");
  }
}

}  // namespace
}  // namespace taliro

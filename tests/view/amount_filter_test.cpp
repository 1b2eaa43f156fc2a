/*
 * Checks the amount filter of the record list, which keeps a row when its amount lies within a
 * tolerance of the wanted one, both ends included. The filter can be asked with cell texts or with
 * raw figures, and the two ways are held to the same answers. Filtering a whole column gives one
 * flag per row, and a second filter works on what the first left. The reading of the number fields
 * is tested apart from the filter.
 */
#include "view/core/amount_filter.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/amounts.h"

namespace taliro {
namespace {

// The third member of the filter is the box that lets the second amount count as well. With 100 ±
// 3 the range is 97 to 103: 50.00 fails, 97.79 passes, so the row stays with the box ticked.
TEST(AmountFilterTest, BoundsAreInclusiveOnTheCellTexts) {
  const struct {
    const char* name;
    AmountFilter filter;
    const char* sum;
    const char* sumBGL;
    bool stays;
  } cases[] = {
      {"100 ± 0 keeps 100.00", {100, 0, false}, "100.00", "100.00", true},
      {"100 ± 0 drops 100.01", {100, 0, false}, "100.01", "100.01", false},
      {"100 ± 5 keeps 95.00", {100, 5, false}, "95.00", "95.00", true},
      {"100 ± 5 keeps 105.00", {100, 5, false}, "105.00", "105.00", true},
      {"100 ± 5 drops 94.99", {100, 5, false}, "94.99", "94.99", false},
      {"100 ± 5 drops 105.01", {100, 5, false}, "105.01", "105.01", false},
      {"50 foreign worth 97.79, without the box", {100, 3, false}, "50.00", "97.79", false},
      {"50 foreign worth 97.79, with the box", {100, 3, true}, "50.00", "97.79", true},
      {"with the box the amount still counts", {50, 0, true}, "50.00", "97.79", true},
      {"0 ± 0 keeps 0.00", {0, 0, false}, "0.00", "0.00", true},
      {"0 ± 0 drops 0.01", {0, 0, false}, "0.01", "0.00", false},
      {"a negative amount", {-12.5, 0, false}, "-12.50", "-12.50", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AmountRowStays(c.filter, c.sum, c.sumBGL), c.stays) << c.name;
}

// The window and taliro-cli test a record's figures, not its cells: the answer must be the
// one its cells would give, "—" and the half cents included.
TEST(AmountFilterTest, ARecordsFiguresStayWhereTheirCellsWould) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Figures near half a cent, where rounding decides the answer, along with both zeros, a NaN and
  // huge values. They are used in pairs, as the sum and as its second amount.
  const double figures[] = {100.0,  100.004, 100.005, 100.015, 99.995, 94.995,  105.005,
                            -0.001, 0.0,     -0.0,    2e15,    nan,    1e300,   0.004999,
                            1e10,   -12.5,   97.785,  97.795,  0.005,  -100.005};
  const AmountFilter filters[] = {{100, 0, false}, {100, 5, true},   {0, 0, false},
                                  {0, 0, true},    {97.79, 0, true}, {-12.5, 0.01, false}};
  for (const AmountFilter& filter : filters)
    for (const double sum : figures)
      for (const double sumBGL : figures)
        ASSERT_EQ(AmountRowStays(filter, sum, sumBGL),
                  AmountRowStays(filter, AmountText(sum), AmountText(sumBGL)))
            << filter.amount << " ± " << filter.tolerance << " " << sum << " " << sumBGL;
}

// 100 ± 5 leaves 95, 100 and 103; then 101 ± 2 means 99 to 103, which drops 95.
TEST(AmountFilterTest, TwiceNarrowsAgain) {
  std::vector<std::string> sums = {"90.00", "95.00", "100.00", "103.00", "110.00"};
  const std::vector<bool> first = AmountRowsKept({100, 5, false}, sums, sums);
  EXPECT_EQ(first, (std::vector<bool>{false, true, true, true, false}));
  const std::vector<std::string> left = {"95.00", "100.00", "103.00"};
  EXPECT_EQ(AmountRowsKept({101, 2, false}, left, left), (std::vector<bool>{false, true, true}));
}

// The whole text must be a plain decimal number, with spaces allowed around it. An empty field
// gives no value, which differs from 0. Exponents, "inf" and hexadecimal are refused although the
// C library's parser would take them.
TEST(AmountFilterTest, NumberFields) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"0", 0.0},
      {"12.5", 12.5},
      {" 7 ", 7.0},
      {"5.", 5.0},
      {".25", 0.25},
      {"-3", -3.0},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {".", std::nullopt},
      {"1.2.3", std::nullopt},
      {"abc", std::nullopt},
      {"1e5", std::nullopt},
      {"inf", std::nullopt},
      {"12a", std::nullopt},
      {"1-2", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumberField(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace taliro

/*
 * Tests the yearly diagram's logic without a window: building the chart from a year's figures,
 * cutting figures to whole numbers, refusing figures that cannot be shown, stepping the year, and
 * reading the command line for a picture file. Most tests run a table whose row name appears in
 * the failure message. The command line table is also read by position after its loop, so its rows
 * cannot be reordered freely.
 */
#include "output/core/year_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/cp1251.h"
#include "model/settings_store.h"

namespace taliro {
namespace {

TEST(YearDiagram, TheChartOfAYear) {
  YearStats stats;
  stats.monthIncome[2] = 1234.99;
  stats.monthExpense[2] = 0.5;
  // Filled in by hand, as nothing here derives it from the months; the axis is expected to end at
  // this figure without its fraction.
  stats.largest = 1234.99;
  const CChartCtrl chart = BuildYearChart(2004, stats, ValueUnit());
  EXPECT_EQ(chart.Title(), Cp("СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ПРЕЗ 2004 ГОДИНА"));
  ASSERT_EQ(chart.Groups().size(), 12u);
  const char* labels[12] = {"януари", "феврурари", "март",      "април",    "май",     "юни",
                            "юли",    "август",    "септември", "октомври", "ноември", "декември"};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(chart.Groups()[m].Label(), Cp(labels[m]));
  EXPECT_EQ(chart.Groups()[2].Value(0), 1234);
  EXPECT_EQ(chart.Groups()[2].Value(1), 0);
  EXPECT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(chart.YMin(), 0);
  EXPECT_EQ(chart.YMax(), 1234);
  EXPECT_EQ(chart.ValueStep(), 50);
}

// Casting a double outside the range of int32_t, or a NaN, is undefined in C++, so those values
// need an answer of their own: the nearest limit, or 0 for NaN. The fraction is cut towards zero,
// so -7.9 becomes -7 and not -8.
TEST(YearDiagram, WholeValuesDropTheFractionAndSaturate) {
  struct Row {
    const char* name;
    double value;
    int32_t want;
  } rows[] = {
      {"fraction", 1234.99, 1234},     {"below one", 0.5, 0},
      {"negative", -7.9, -7},          {"too large", 1e12, INT32_MAX},
      {"too small", -1e12, INT32_MIN}, {"not a number", std::nan(""), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(WholeChartValue(r.value), r.want) << r.name;
}

TEST(YearDiagram, AYearWithFiguresThatCannotBeShownIsRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  // The bound itself, 10^15, still passes. Doubles of that size lie 0.125 apart, so adding 0.25
  // gives a value that is really larger and not rounded back.
  struct Row {
    const char* name;
    double income, expense;  // of March, also the year's
    bool refused;
  } rows[] = {
      {"ordinary", 1234.99, 0.5, false},
      {"10^15", 1e15, 1e15, false},
      {"just beyond 10^15", 1e15 + 0.25, 0, true},
      {"two 1e308 make inf", inf, 0, true},
      {"nan", 0, std::nan(""), true},
      {"minus a huge one", 0, -1e300, true},
  };
  for (const Row& r : rows) {
    YearStats stats;
    stats.monthIncome[2] = stats.income = r.income;
    stats.monthExpense[2] = stats.expense = r.expense;
    // std::max(0, NaN) and std::max(0, -1e300) both give 0, so in those rows the largest figure
    // looks harmless. The refusal has to come from the income and expense figures themselves.
    stats.largest = std::max(r.income, r.expense);
    const auto refusal = YearChartRefusal(2024, stats);
    EXPECT_EQ(refusal.has_value(), r.refused) << r.name;
    if (refusal) {
      EXPECT_NE(refusal->find("2024"), std::string::npos) << *refusal;
    }
  }
  // A month beyond the bound whose year's figures alone would pass.
  YearStats stats;
  // The year's sums and the largest figure stay 0 here, so only a check of each month can find
  // this one; its sign must not matter either.
  stats.monthExpense[11] = -1e16;
  EXPECT_TRUE(YearChartRefusal(2024, stats));
}

TEST(YearDiagram, Steps) {
  // Steps stop at 2000 and 2020 only when they start inside that range: 2020 + 1 stays 2020. From
  // outside they move freely, so 2026 - 1 is 2025, and 2021 - 1 enters the range at 2020. 9999 is
  // the last year of all.
  struct Row {
    const char* name;
    int year, delta, want;
  } rows[] = {
      {"up inside", 2004, +1, 2005},          {"down inside", 2004, -1, 2003},
      {"up at the top end", 2020, +1, 2020},  {"down at the bottom end", 2000, -1, 2000},
      {"down from today", 2026, -1, 2025},    {"up from today", 2026, +1, 2027},
      {"into the range", 2021, -1, 2020},     {"below the range", 1999, -1, 1998},
      {"the calendar's end", 9999, +1, 9999},
  };
  for (const Row& r : rows) EXPECT_EQ(StepDiagramYear(r.year, r.delta), r.want) << r.name;
}

TEST(YearDiagram, PictureCommandLines) {
  using Args = std::vector<std::string>;
  // Pairs of rows mark the limits: year 100 passes and 99 does not, 300x160 passes while 299 wide
  // or 159 high does not. Flags such as --force and --in-eur take no value, so giving them one is
  // an error.
  struct Row {
    const char* name;
    Args args;
    bool ok;
  } rows[] = {
      {"the least", {"--chart-png", "o.png", "--year", "2024", "d.tlr"}, true},
      {"with a size and =",
       {"--chart-png=o.png", "--year=2024", "--size", "800x600", "d.tlr"},
       true},
      {"password", {"--password-stdin", "--chart-png", "o.png", "--year", "100", "d.tlr"}, true},
      {"no year", {"--chart-png", "o.png", "d.tlr"}, false},
      {"no document", {"--chart-png", "o.png", "--year", "2024"}, false},
      {"two documents", {"--chart-png", "o.png", "--year", "2024", "a", "b"}, false},
      {"year too small", {"--chart-png", "o.png", "--year", "99", "d"}, false},
      {"year not a number", {"--chart-png", "o.png", "--year", "20x4", "d"}, false},
      {"size too small",
       {"--chart-png", "o.png", "--year", "2024", "--size", "99x400", "d"},
       false},
      {"the smallest size",
       {"--chart-png", "o.png", "--year", "2024", "--size=300x160", "d"},
       true},
      {"narrower", {"--chart-png", "o.png", "--year", "2024", "--size=299x400", "d"}, false},
      {"lower", {"--chart-png", "o.png", "--year", "2024", "--size=700x159", "d"}, false},
      {"size too large", {"--chart-png", "o", "--year", "2024", "--size", "700x10001", "d"}, false},
      {"size without x", {"--chart-png", "o.png", "--year", "2024", "--size", "700", "d"}, false},
      {"with a PDF",
       {"--chart-png", "o.png", "--year", "2024", "--print-pdf", "x.pdf", "d"},
       false},
      {"unknown option", {"--chart-png", "o.png", "--year", "2024", "--landscape", "d"}, false},
      {"no value", {"d", "--chart-png"}, false},
      {"force", {"--chart-png", "o.png", "--force", "--year", "2024", "d.tlr"}, true},
      {"force with a value", {"--chart-png", "o.png", "--force=1", "--year", "2024", "d"}, false},
      {"in euro", {"--chart-png", "o.png", "--in-eur", "--year", "2024", "d.tlr"}, true},
      {"in euro with a value",
       {"--chart-png", "o.png", "--in-eur=1", "--year", "2024", "d"},
       false},
  };
  for (const Row& r : rows) {
    // Holds for the faulty rows too: asking for a picture is recognised first, so that a mistake
    // in the other arguments is reported by the parser of this mode.
    EXPECT_TRUE(WantsChartPicture(r.args)) << r.name;
    const auto parsed = ParseChartPictureArgs(r.args);
    EXPECT_EQ(std::holds_alternative<ChartPictureRequest>(parsed), r.ok) << r.name;
  }
  // The row numbers here and below are positions in the table: 1 is the one with a size, 17 the
  // one with --force, 19 the one in euro, 10 the one too narrow. A row inserted before them shifts
  // them, and std::get throws if the result is of the other kind.
  const auto sized = std::get<ChartPictureRequest>(ParseChartPictureArgs(rows[1].args));
  EXPECT_EQ(sized.output, "o.png");
  EXPECT_EQ(sized.year, 2024);
  EXPECT_EQ(sized.width, 800);
  EXPECT_EQ(sized.height, 600);
  EXPECT_EQ(sized.document, "d.tlr");
  const auto least = std::get<ChartPictureRequest>(ParseChartPictureArgs(rows[0].args));
  // Without --size the picture is 700 x 400.
  EXPECT_EQ(least.width, 700);
  EXPECT_EQ(least.height, 400);
  EXPECT_FALSE(least.force);
  EXPECT_TRUE(std::get<ChartPictureRequest>(ParseChartPictureArgs(rows[17].args)).force);
  EXPECT_FALSE(least.inEuro);
  EXPECT_TRUE(std::get<ChartPictureRequest>(ParseChartPictureArgs(rows[19].args)).inEuro);
  // Too small a picture names the smallest one.
  EXPECT_EQ(std::get<std::string>(ParseChartPictureArgs(rows[10].args)),
            "картината трябва да е поне 300x160, за да се поберат легендата, месеците и числата: "
            "299x400");
  EXPECT_FALSE(WantsChartPicture({"--print-pdf", "x.pdf", "d.tlr"}));
}

}  // namespace
}  // namespace taliro

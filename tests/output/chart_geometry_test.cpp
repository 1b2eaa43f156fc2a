#include "output/core/chart_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/euro.h"
#include "model/settings_store.h"
#include "output/core/year_diagram.h"

namespace taliro {
namespace {

// Half the font height, whatever the font.
class HalfHeightMetrics final : public ChartTextMetrics {
 public:
  // Integer division: height 12 gives 6 pixels, 16 gives 8 and 9 gives 4, the character widths
  // used in the sums below.
  int AverageCharWidth(int fontHeight) const override { return fontHeight / 2; }
};

// Copies the items of one kind in the order of the layout, so an index into the result follows the
// drawing order.
template <typename T>
std::vector<T> ItemsOf(const ChartLayout& layout) {
  std::vector<T> out;
  for (const ChartItem& item : layout.items)
    if (const T* t = std::get_if<T>(&item)) out.push_back(*t);
  return out;
}

// Returns the first match or null. The pointer leads into the layout's own items, so the layout
// must be a named object that outlives it.
const ChartText* FindText(const ChartLayout& layout, const std::string& text) {
  for (const ChartItem& item : layout.items)
    if (const auto* t = std::get_if<ChartText>(&item); t && t->text == text) return t;
  return nullptr;
}

// Bars are the boxes of the series colours.
std::vector<ChartBox> Bars(const ChartLayout& layout, ChartColour colour) {
  std::vector<ChartBox> bars;
  // Asking for the border as well leaves out boxes that only share the fill colour.
  for (const ChartBox& b : ItemsOf<ChartBox>(layout))
    if (b.fill == colour && b.border == colour) bars.push_back(b);
  return bars;
}

constexpr ChartColour kGreen{0, 255, 0}, kRed{255, 0, 0};

// The example: twelve groups of two series, legend texts of 7 characters, scale (0, 1234, 50).
CChartCtrl Example() {
  YearStats stats;
  stats.monthIncome[0] = 1234;
  stats.monthExpense[0] = 617;
  stats.largest = 1234;
  return BuildYearChart(2024, stats, ValueUnit());
}

TEST(ChartGeometry, TheExampleOnSevenHundredByFourHundred) {
  const ChartLayout l = Example().Layout(700, 400, HalfHeightMetrics());
  struct Row {
    const char* name;
    int actual, expected;
  } rows[] = {
      {"UH", l.usableHeight, 380},
      {"UW", l.usableWidth, 695},
      {"X0", l.x0, 74},
      {"Y0", l.y0, 330},
      {"YL", l.yl, 290},
      {"XL", l.xl, 532},
      {"legend left", l.legend.left, 616},
      {"legend right", l.legend.right, 690},
      {"legend top", l.legend.top, 159},
      {"legend bottom", l.legend.bottom, 221},
      {"GW", l.groupWidth, 44},
      {"BW", l.barWidth, 13},
  };
  for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
  EXPECT_TRUE(l.hasLegend);

  const auto green = Bars(l, kGreen), red = Bars(l, kRed);
  ASSERT_EQ(green.size(), 12u);
  ASSERT_EQ(red.size(), 12u);
  // January: centre 74 + 44 - 22 = 96, block 26: green 83-96, red 96-109.
  EXPECT_EQ(green[0], (ChartBox{83, 330 - 280, 96, 330, kGreen, kGreen}));
  EXPECT_EQ(red[0], (ChartBox{96, 330 - 140, 109, 330, kRed, kRed}));
  EXPECT_EQ(green[1].top, 330);  // 0: a bar of no height

  // 24 ticks, numbered 50 to 1200, each where a bar of its value ends (k x 50 x 280 / 1234
  // pixels up, 11 or 12 apart), then the origin's 0; none above the largest month.
  std::vector<ChartLine> ticks;
  for (const ChartLine& line : ItemsOf<ChartLine>(l))
    if (line.x1 == 74 - 4 && line.x2 == 74 + 3) ticks.push_back(line);
  ASSERT_EQ(ticks.size(), 24u);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(ticks[k - 1].y1, 330 - k * 50 * 280 / 1234) << k;
  EXPECT_EQ(ticks[0].y1, 330 - 11);
  EXPECT_EQ(ticks[1].y1, 330 - 22);
  EXPECT_EQ(ticks[2].y1, 330 - 34);
  const ChartText* top = FindText(l, "1200");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->x, 74 - 10 - 4 * 6);
  EXPECT_EQ(top->y, 330 - 272 - 6);
  EXPECT_EQ(FindText(l, "1250"), nullptr);
  ASSERT_NE(FindText(l, "0"), nullptr);
  EXPECT_EQ(FindText(l, "0")->y, 324);

  // Labels by their Windows-1251 length, centred: "септември" is 54 pixels wide at 12 and
  // "октомври" 48, more than 44 between their centres, so every label is drawn at 9, where
  // they are 36 and 32 wide; "януари" is 6 characters.
  EXPECT_EQ(l.groupLabelFontHeight, 9);
  EXPECT_EQ(l.labelStride, 1);
  const ChartText* january = FindText(l, Cp("януари"));
  ASSERT_NE(january, nullptr);
  EXPECT_EQ(january->x, 96 - 6 * 4 / 2);
  EXPECT_EQ(january->y, 338);
  EXPECT_EQ(january->fontHeight, 9);

  const ChartText* legendTitle = FindText(l, Cp("Легенда"));
  ASSERT_NE(legendTitle, nullptr);
  EXPECT_EQ(legendTitle->x, 616 + 74 / 2 - 3 * 8);
  EXPECT_EQ(legendTitle->y, 162);
  const ChartText* expense = FindText(l, Cp("разходи"));
  ASSERT_NE(expense, nullptr);
  EXPECT_EQ(expense->x, 621);
  EXPECT_EQ(expense->y, 159 + 25 + 18);

  // Axis titles: the vertical one rotated, upward from x 10.
  EXPECT_EQ(l.axisTitleFontHeight, 16);
  const ChartText* sum = FindText(l, Cp("сума BGL"));
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->placement, TextPlacement::Upward);
  EXPECT_EQ(sum->x, 10);
  EXPECT_EQ(sum->y, 330 - 145 + (8 * 8) / 2);
  const ChartText* months = FindText(l, Cp("месеци"));
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->x, 74 + 266 - 3 * 8);
  EXPECT_EQ(months->y, 369);

  // The same data on the same surface, the same picture.
  const ChartLayout again = Example().Layout(700, 400, HalfHeightMetrics());
  EXPECT_EQ(again.items, l.items);
}

TEST(ChartGeometry, Scales) {
  struct Row {
    const char* name;
    int32_t yMin, yMax, step;
    int32_t wantMax;
    int64_t wantStep, wantTicks;
  } rows[] = {
      {"several steps, the last above the range", 0, 1234, 50, 1234, 50, 25},
      {"a step larger than the range", 0, 30, 50, 30, 30, 1},
      {"an empty range becomes one", 0, 0, 50, 1, 1, 1},
      {"a maximum below the minimum", 10, 5, 50, 11, 1, 1},
      {"an exact multiple", 0, 100, 50, 100, 50, 2},
      {"a zero step counts as too large", 0, 100, 0, 100, 100, 1},
      {"the widest 32-bit range", INT32_MIN, INT32_MAX, 1, INT32_MAX, 1, 4294967295LL},
  };
  for (const Row& r : rows) {
    CChartCtrl chart;
    chart.SetVerticalScale(r.yMin, r.yMax, r.step);
    EXPECT_EQ(chart.YMax(), r.wantMax) << r.name;
    EXPECT_EQ(chart.ValueStep(), r.wantStep) << r.name;
    EXPECT_EQ(chart.TickCount(), r.wantTicks) << r.name;
  }
}

TEST(ChartGeometry, AnEmptyScaleHasOneTickLabelledOneAndFlatBars) {
  const ChartLayout l =
      BuildYearChart(2024, YearStats(), ValueUnit()).Layout(700, 400, HalfHeightMetrics());
  ASSERT_NE(FindText(l, "1"), nullptr);
  EXPECT_EQ(FindText(l, "1")->y, 330 - 280 - 6);
  for (const ChartBox& bar : Bars(l, kGreen)) EXPECT_EQ(bar.top, bar.bottom);
  EXPECT_EQ(Bars(l, kRed).size(), 12u);
}

TEST(ChartGeometry, TheTitleShrinksToTheLargestEvenHeightThatFits) {
  struct Row {
    const char* name;
    int width;
    size_t length;
    int want;
  } rows[] = {
      {"fits at 24", 700, 57, 24},          // 57 x 12 = 684 <= 695
      {"one character more", 700, 58, 22},  // 58 x 12 = 696; 58 x 11 = 638
      {"much too long", 300, 100, 4},       // 100 x 2 = 200 <= 295, 100 x 3 = 300 > 295
      {"nothing fits", 100, 1000, 2},
  };
  for (const Row& r : rows) {
    CChartCtrl chart;
    chart.SetTitle(std::string(r.length, 'W'));
    ChartGroup g;
    g.AddValue(0, 1);
    chart.AddGroup(g);
    EXPECT_EQ(chart.Layout(r.width, 400, HalfHeightMetrics()).titleFontHeight, r.want) << r.name;
  }
}

TEST(ChartGeometry, BarsAboveTheAxisAreClippedAndNegativeValuesHaveNone) {
  CChartCtrl chart;
  chart.SetSeriesColour(0, kGreen);
  ChartGroup g;
  g.AddValue(0, 5000);
  g.AddValue(1, -3);
  chart.AddGroup(g);
  chart.SetVerticalScale(0, 1000, 100);
  const ChartLayout l = chart.Layout(700, 400, HalfHeightMetrics());
  const auto bars = Bars(l, kGreen);
  ASSERT_EQ(bars.size(), 1u);
  // The bar of 5000 on a scale to 1000 ends at the top of the axis, which lies 10 pixels above the
  // place of the maximum itself.
  EXPECT_EQ(bars[0].top, l.y0 - l.yl);
  EXPECT_TRUE(Bars(l, kChartBlack).empty());  // series 1 has no colour: black, but no bar
}

TEST(ChartGeometry, BarsStandOnTheBaseOfTheRange) {
  struct Row {
    const char* name;
    int32_t yMin, yMax, value;
    int wantHeight;
  } rows[] = {
      {"from zero", 0, 280, 140, 140},
      {"above a positive minimum", 100, 380, 240, 140},
  };
  for (const Row& r : rows) {
    CChartCtrl chart;
    chart.SetSeriesColour(0, kGreen);
    ChartGroup g;
    g.AddValue(0, r.value);
    chart.AddGroup(g);
    chart.SetVerticalScale(r.yMin, r.yMax, 1000);
    const ChartLayout l = chart.Layout(700, 400, HalfHeightMetrics());
    ASSERT_EQ(Bars(l, kGreen).size(), 1u) << r.name;
    EXPECT_EQ(l.y0 - Bars(l, kGreen)[0].top, r.wantHeight) << r.name;
  }
}

TEST(ChartGeometry, TheValueOfASeriesIsItsFirstPair) {
  ChartGroup g;
  g.AddValue(1, 7);
  g.AddValue(1, 9);
  // A second value for the same series does not replace the first, and a series without one reads
  // as 0.
  EXPECT_EQ(g.Value(1), 7);
  EXPECT_EQ(g.Value(0), 0);
}

TEST(ChartGeometry, NoGroupsOrNoSeriesDrawTheFrameOnly) {
  CChartCtrl empty;
  const ChartLayout l = empty.Layout(700, 400, HalfHeightMetrics());
  EXPECT_EQ(l.groupWidth, 0);
  EXPECT_FALSE(l.items.empty());

  CChartCtrl labelsOnly;
  ChartGroup g;
  g.SetLabel("a");
  labelsOnly.AddGroup(g);
  const ChartLayout m = labelsOnly.Layout(700, 400, HalfHeightMetrics());
  // A group's label does not depend on bars: it is drawn although no series exists and the bar
  // width is 0.
  EXPECT_NE(FindText(m, "a"), nullptr);
  EXPECT_EQ(m.barWidth, 0);
}

// The numbers of the value axis, the origin's included, from the top down.
std::vector<ChartText> TickNumbers(const ChartLayout& l) {
  std::vector<ChartText> numbers;
  // Picks the numbers by their right-aligned position: 6 pixels a character, 10 left of the axis.
  // This holds only for layouts made with HalfHeightMetrics.
  for (const ChartText& t : ItemsOf<ChartText>(l))
    if (t.x == l.x0 - 10 - static_cast<int>(t.text.size()) * 6) numbers.push_back(t);
  std::sort(numbers.begin(), numbers.end(),
            [](const ChartText& a, const ChartText& b) { return a.y < b.y; });
  return numbers;
}

// The scale's step stays while its ticks are 11 pixels apart on the bars' scale; otherwise
// the step grows through 50 x 1, 2, 5, 10, 20, 50, ... until they are. Numbered up to the
// largest value, never beyond.
TEST(ChartGeometry, TheValueAxisKeepsItsNumbersApart) {
  struct Row {
    const char* name;
    int32_t yMax;
    int height;
    int64_t wantStep, wantTicks;
  } rows[] = {
      {"the example keeps 50", 1234, 400, 50, 24},
      {"25 ticks of 50 on 280 pixels", 1250, 400, 50, 25},
      {"50 stays 11 pixels apart up to 1272", 1272, 400, 50, 25},
      {"50 would crowd", 1273, 400, 100, 12},
      {"3000 on a 400 pixel chart", 3000, 400, 250, 12},
      {"a month of 14000", 14000, 400, 1000, 14},
      {"14000 on a taller chart", 14000, 800, 250, 56},
      {"two thousand million", 2000000000, 400, 100000000, 20},
      {"the largest month", INT32_MAX, 400, 100000000, 21},
      {"nothing: one tick of 1", 0, 400, 1, 1},
      {"a step above the range", 30, 400, 30, 1},
  };
  for (const Row& r : rows) {
    CChartCtrl chart;
    for (int m = 0; m < 12; ++m) {
      ChartGroup g;
      g.AddValue(0, r.yMax);
      chart.AddGroup(g);
    }
    chart.SetVerticalScale(0, r.yMax, 50);
    const ChartLayout l = chart.Layout(700, r.height, HalfHeightMetrics());
    EXPECT_EQ(l.valueStep, r.wantStep) << r.name;
    EXPECT_EQ(l.tickCount, r.wantTicks) << r.name;
    const std::vector<ChartText> numbers = TickNumbers(l);
    ASSERT_EQ(numbers.size(), static_cast<size_t>(r.wantTicks + 1)) << r.name;
    EXPECT_LE(std::stoll(numbers.front().text), chart.YMax()) << r.name;  // the top one
    EXPECT_GT(std::stoll(numbers.front().text) + l.valueStep, chart.YMax()) << r.name;
    EXPECT_EQ(numbers.back().text, "0") << r.name;
    for (size_t i = 1; i < numbers.size(); ++i)
      EXPECT_GE(numbers[i].y - numbers[i - 1].y, CChartCtrl::kMinTickSpacing) << r.name << i;
  }
}

TEST(ChartGeometry, APlotTooLowForTwoNumbersShowsTheTopOneOnly) {
  CChartCtrl chart;
  chart.SetVerticalScale(0, 14000, 50);
  // 10 of the 15 pixels lie above the maximum, which leaves 5, less than two numbers need. The
  // origin's 0 is the one given up.
  const ChartLayout l = chart.Layout(700, 125, HalfHeightMetrics());  // YL 15
  EXPECT_EQ(l.tickCount, 1);
  const std::vector<ChartText> numbers = TickNumbers(l);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].text, "14000");
}

// Eight pixels a character at 12, as wide Cyrillic capitals are.
class WideMetrics final : public ChartTextMetrics {
 public:
  int AverageCharWidth(int fontHeight) const override { return fontHeight * 2 / 3; }
};

// Labels that do not fit their group are drawn smaller, down to 8, and then every second
// (third, ...) from January at the largest size that fits; never over each other.
TEST(ChartGeometry, MonthLabelsNeverOverlap) {
  struct Row {
    const char* name;
    int width;
    const ChartTextMetrics& metrics;
    int wantFont, wantStride;  // 0: only checked to be apart
  } rows[] = {
      {"wide enough for all at 12", 1400, HalfHeightMetrics(), 12, 1},
      {"the example: all, smaller", 700, HalfHeightMetrics(), 9, 1},
      {"narrower: every second", 500, HalfHeightMetrics(), 0, 2},
      {"wide letters", 700, WideMetrics(), 0, 0},
      {"very narrow", 250, WideMetrics(), 0, 0},
      {"no room at all", 60, WideMetrics(), 0, 0},
  };
  YearStats stats;
  stats.monthIncome[5] = 14000;
  stats.largest = 14000;
  const CChartCtrl chart = BuildYearChart(2024, stats, ValueUnit());
  for (const Row& r : rows) {
    const ChartLayout l = chart.Layout(r.width, 400, r.metrics);
    if (r.wantFont) {
      EXPECT_EQ(l.groupLabelFontHeight, r.wantFont) << r.name;
    }
    if (r.wantStride) {
      EXPECT_EQ(l.labelStride, r.wantStride) << r.name;
    }
    EXPECT_GE(l.groupLabelFontHeight, CChartCtrl::kSmallestLabelFont) << r.name;
    std::vector<ChartText> labels;
    for (const ChartText& t : ItemsOf<ChartText>(l))
      if (t.y == l.y0 + 8) labels.push_back(t);
    ASSERT_FALSE(labels.empty()) << r.name;
    ASSERT_EQ(labels.size(), (12 + l.labelStride - 1) / static_cast<size_t>(l.labelStride))
        << r.name;
    for (size_t i = 0; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i].text, chart.Groups()[i * l.labelStride].Label()) << r.name << i;
      EXPECT_EQ(labels[i].fontHeight, l.groupLabelFontHeight) << r.name;
      if (i == 0) continue;
      const int previousRight =
          labels[i - 1].x + r.metrics.TextWidth(labels[i - 1].text, labels[i - 1].fontHeight);
      EXPECT_GE(labels[i].x, previousRight + CChartCtrl::kLabelGap) << r.name << i;
    }
  }
}

// Every bar's top read on the value axis as a ruler is read, between the two numbered ticks
// around it (above the top one, from the origin through it), gives the bar's value within a
// pixel: the
// picture's default size and the diagram's chart area maximized on 1366 x 768 and 800 x 600
// screens, the figures in leva and in euro, the largest month 1234, 3,000, 14,000 or 19,992.
TEST(ChartGeometry, EveryBarReadsItsValueOnTheAxis) {
  FixedClock clock(DateTime::FromCivil(2026, 1, 1));
  const struct Size {
    const char* name;
    int width, height;
  } sizes[] = {{"--chart-png", 700, 400}, {"1366x768", 1340, 688}, {"800x600", 774, 520}};
  for (const bool euro : {false, true}) {
    for (const int largest : {1234, 3000, 14000, 19992}) {
      // The largest month and eleven others below it, paid in the unit shown.
      CTaliroDoc doc(clock);
      ASSERT_TRUE(doc.AddCurrency(EuroName()));
      const int32_t currency = euro ? doc.GetCurrencyId(EuroName()) : 0;
      const auto pay = [&](int month, int type, double amount) {
        doc.AddOperation(DateTime::FromCivil(2026, month, 3), "x", type, 0, amount, currency,
                         euro ? amount * kLevaPerEuro : amount, "", 1, 0);
      };
      for (int m = 1; m <= 12; ++m) {
        pay(m, 1, largest * m / 12.0 + 0.75);
        pay(m, 2, largest * (13 - m) / 17.0);
      }
      const ValueUnit unit = euro ? ValueUnit::Euro(doc) : ValueUnit();
      YearStats stats;
      doc.GetYearStats(2026, stats, unit);
      const CChartCtrl chart = BuildYearChart(2026, stats, unit);
      ASSERT_EQ(chart.YMax(), largest);
      for (const Size& size : sizes) {
        const std::string name =
            std::string(size.name) + (euro ? " EUR " : " BGL ") + std::to_string(largest);
        const ChartLayout l = chart.Layout(size.width, size.height, HalfHeightMetrics());
        EXPECT_NE(FindText(l, Cp(euro ? "сума EUR" : "сума BGL")), nullptr) << name;
        // The ruler: (value, y) of each number's tick, from the origin up.
        std::vector<std::pair<int64_t, int>> ruler;
        for (const ChartText& t : TickNumbers(l))
          ruler.emplace(ruler.begin(), std::stoll(t.text), t.y + 6);
        ASSERT_GE(ruler.size(), 3u) << name;
        EXPECT_LE(ruler.back().first, largest) << name;
        EXPECT_GT(ruler.back().first + l.valueStep, largest) << name;
        const auto bars = Bars(l, kGreen), expenses = Bars(l, kRed);
        ASSERT_EQ(bars.size(), 12u);
        ASSERT_EQ(expenses.size(), 12u);
        for (int g = 0; g < 12; ++g) {
          for (const auto& [series, bar] : {std::pair{0, bars[g]}, std::pair{1, expenses[g]}}) {
            const int32_t value = chart.Groups()[g].Value(series);
            size_t above = 1;
            while (above + 1 < ruler.size() && ruler[above].first < value) ++above;
            const auto [v0, y0] = ruler[value > ruler[above].first ? 0 : above - 1];
            const auto [v1, y1] = ruler[above];
            const double reads = y0 + double(value - v0) * (y1 - y0) / double(v1 - v0);
            // In whole pixels, as the picture has them.
            EXPECT_LE(std::abs(bar.top - std::lround(reads)), 1)
                << name << " month " << g + 1 << " value " << value;
          }
        }
      }
    }
  }
}

TEST(ChartGeometry, AnUnknownTypeShowsItsMessageOnly) {
  CChartCtrl chart(7);
  chart.SetTitle("T");
  const ChartLayout l = chart.Layout(700, 400, HalfHeightMetrics());
  // A normal layout has far more than two items, so the count shows that the plot was left out for
  // type 7.
  ASSERT_EQ(l.items.size(), 2u);
  EXPECT_NE(FindText(l, "No graph type to display"), nullptr);
}

}  // namespace
}  // namespace taliro

/*
 * Draws up the chart of one year's income and expense by month, and reads the command line that
 * asks for such a chart as a picture. YearChartRefusal has to be asked before BuildYearChart,
 * which quietly turns figures it cannot hold into 0 or the 32-bit limits. The command line goes
 * first through WantsChartPicture and then through ParseChartPictureArgs, which gives a complete
 * request or a single reason. Nothing here keeps state between calls.
 */
#include "output/core/year_diagram.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {

const char* const kDiagramRefreshHint =
    QT_TRANSLATE_NOOP("YearDiagram", "кликнете бутона \"обнови\" за опресняване на графиката...");

namespace {

constexpr const char* kMonthLabels[12] = {
    QT_TRANSLATE_NOOP("YearDiagram", "януари"),    QT_TRANSLATE_NOOP("YearDiagram", "феврурари"),
    QT_TRANSLATE_NOOP("YearDiagram", "март"),      QT_TRANSLATE_NOOP("YearDiagram", "април"),
    QT_TRANSLATE_NOOP("YearDiagram", "май"),       QT_TRANSLATE_NOOP("YearDiagram", "юни"),
    QT_TRANSLATE_NOOP("YearDiagram", "юли"),       QT_TRANSLATE_NOOP("YearDiagram", "август"),
    QT_TRANSLATE_NOOP("YearDiagram", "септември"), QT_TRANSLATE_NOOP("YearDiagram", "октомври"),
    QT_TRANSLATE_NOOP("YearDiagram", "ноември"),   QT_TRANSLATE_NOOP("YearDiagram", "декември")};

// The whole text must be one number that fits an int: "" and "12x" fail. A leading minus is
// accepted, so callers check the range. On "12x" value has already been set to 12, so it counts
// just when the result is true.
bool ParseWhole(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return r.ec == std::errc() && r.ptr == end && !text.empty();
}

}  // namespace

// 12.9 becomes 12 and -12.9 becomes -12; 3000000000 and infinity become 2147483647, and NaN
// becomes 0. The limits are tested before the cast because converting a double outside the range
// of int32_t is undefined behaviour.
int32_t WholeChartValue(double value) {
  if (std::isnan(value)) return 0;
  const double whole = std::trunc(value);
  if (whole >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (whole <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(whole);
}

CChartCtrl BuildYearChart(int year, const YearStats& stats, const ValueUnit& unit) {
  CChartCtrl chart(CChartCtrl::kVerticalBar);
  chart.Clear();
  chart.SetXLabelAngle(0);
  chart.SetXAxisTitle(Cp(Tr("YearDiagram", "месеци")));
  chart.SetYAxisTitle(Cp(WithArgs(Tr("YearDiagram", "сума %1"), {unit.Name()})));
  // Series 0 is income, in green, and series 1 is expense, in red. The colours, the legend and the
  // values added for the months below must keep the same numbers.
  chart.SetSeriesColour(0, ChartColour{0, 255, 0});
  chart.SetSeriesColour(1, ChartColour{255, 0, 0});
  chart.SetLegendText(Cp(Tr("YearDiagram", "приходи")), 0);
  chart.SetLegendText(Cp(Tr("YearDiagram", "разходи")), 1);

  chart.SetTitle(Cp(WithArgs(Tr("YearDiagram", "СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ПРЕЗ %1 ГОДИНА"),
                             {std::to_string(year)})));
  for (int m = 0; m < 12; ++m) {
    ChartGroup group;
    group.SetLabel(Cp(Translated("YearDiagram", kMonthLabels[m])));
    group.AddValue(0, WholeChartValue(stats.monthIncome[m]));
    group.AddValue(1, WholeChartValue(stats.monthExpense[m]));
    chart.AddGroup(std::move(group));
  }
  // The top of the scale goes through the same truncation as the bars, so a largest month of 99.9
  // gives a bar and a scale end of 99 alike.
  chart.SetVerticalScale(0, WholeChartValue(stats.largest), 50);
  return chart;
}

// The year's largest figure and both totals are tested as well as the 24 monthly ones: months that
// can each be shown may still add up to a total that cannot.
std::optional<std::string> YearChartRefusal(int year, const YearStats& stats) {
  bool shown =
      IsShownAmount(stats.largest) && IsShownAmount(stats.income) && IsShownAmount(stats.expense);
  for (int m = 0; m < 12; ++m)
    shown = shown && IsShownAmount(stats.monthIncome[m]) && IsShownAmount(stats.monthExpense[m]);
  if (shown) return std::nullopt;
  return WithArgs(Tr("YearDiagram",
                     "Диаграмата за %1 г. не може да бъде начертана: сумите в BGL на годината не "
                     "са крайни числа или надхвърлят 1000000000000000 по абсолютна стойност."),
                  {std::to_string(year)});
}

// From 2020 a step up stays at 2020, while 2025 steps down to 2024 and 2021 to 2020, where the
// inner limits begin to hold. The size of delta does not matter; a delta that is not positive
// steps back.
int StepDiagramYear(int year, int delta) {
  const int next = year + (delta > 0 ? 1 : -1);
  const bool inside = year >= kDiagramFirstYear && year <= kDiagramLastYear;
  if (inside && (next < kDiagramFirstYear || next > kDiagramLastYear)) return year;
  // The calendar of the document's dates ends somewhere; so does the field.
  if (next < 1 || next > 9999) return year;
  return next;
}

std::string SmallestChartSize() {
  return std::to_string(kSmallestChartWidth) + "x" + std::to_string(kSmallestChartHeight);
}

// Matches the bare option and the form with "=", so a longer name such as "--chart-pngs" does not
// count.
bool WantsChartPicture(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == kChartPictureOption || a.rfind(std::string(kChartPictureOption) + "=", 0) == 0)
      return true;
  return false;
}

// Stops at the first wrong argument with its reason; the missing output, year or document is
// reported after the loop. When an option is repeated, the last value holds.
std::variant<ChartPictureRequest, std::string> ParseChartPictureArgs(
    const std::vector<std::string>& args) {
  ChartPictureRequest request;
  bool haveOutput = false, haveYear = false;
  std::vector<std::string> operands;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    // "--year=2015" is split into name and value here. Text without the two dashes, and a bare
    // "--", counts as an operand, that is, a document.
    if (name.size() > 2 && name.rfind("--", 0) == 0) {
      if (const size_t eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name.resize(eq);
      }
    } else {
      operands.push_back(name);
      continue;
    }
    if (name == "--print" || name == "--print-to" || name == "--print-pdf")
      return WithArgs(Tr("YearDiagram", "--chart-png не може да се съчетава с %1"), {name});
    // Flags are settled before the step that fetches a value, so they do not swallow the next
    // argument; "--force=1" is refused.
    if (name == "--password-stdin" || name == "--force" || name == "--in-eur") {
      if (value) return WithArgs(Tr("YearDiagram", "%1 не приема стойност"), {name});
      (name == "--force"    ? request.force
       : name == "--in-eur" ? request.inEuro
                            : request.passwordStdin) = true;
      continue;
    }
    if (name != kChartPictureOption && name != "--year" && name != "--size")
      return WithArgs(Tr("YearDiagram", "непозната опция %1"), {name});
    if (!value) {
      if (i + 1 >= args.size()) return WithArgs(Tr("YearDiagram", "%1 изисква стойност"), {name});
      // The next argument is consumed whatever it looks like: in "--year --force" the text
      // "--force" becomes the year and is refused as no number.
      value = args[++i];
    }
    if (name == kChartPictureOption) {
      if (value->empty()) return Tr("YearDiagram", "--chart-png изисква име на файл");
      request.output = *value;
      haveOutput = true;
    } else if (name == "--year") {
      if (!ParseWhole(*value, request.year) || request.year < 100 || request.year > 9999)
        return WithArgs(Tr("YearDiagram", "годината трябва да е цяло число от 100 до 9999: %1"),
                        {*value});
      haveYear = true;
    } else {
      // "700x400" splits at position 3 into 700 and 400, and a capital X works too. "700x" fails
      // because its height is empty. Negative sizes pass this test and are caught by the
      // smallest-size test below.
      const size_t x = value->find_first_of("xX");
      if (x == std::string::npos || !ParseWhole(value->substr(0, x), request.width) ||
          !ParseWhole(value->substr(x + 1), request.height) || request.width > 10000 ||
          request.height > 10000)
        return WithArgs(
            Tr("YearDiagram", "размерът трябва да е ШИРОЧИНАxВИСОЧИНА, най-много 10000x10000: %1"),
            {*value});
      if (request.width < kSmallestChartWidth || request.height < kSmallestChartHeight)
        return WithArgs(Tr("YearDiagram",
                           "картината трябва да е поне %1, за да се поберат легендата, месеците "
                           "и числата: %2"),
                        {SmallestChartSize(), *value});
    }
  }
  if (!haveOutput) return Tr("YearDiagram", "--chart-png изисква име на файл");
  if (!haveYear) return Tr("YearDiagram", "липсва --year ГОДИНА");
  if (operands.size() != 1) return Tr("YearDiagram", "посочете точно един документ");
  request.document = operands.front();
  return request;
}

}  // namespace taliro

/*
 * Turns a category report into boxes, lines and texts in pixels for one of two charts.
 * LayoutReportChart picks the layout, and both layouts start from the same sorted list of
 * top-level rows and append to one picture. Each first finds the range of its figures, with zero
 * included, and then maps values to pixels through a small local function. The trend also folds
 * the rows past the eighth into one series and rounds its range out to whole grid steps before
 * anything is placed.
 */
#include "output/core/report_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {
namespace {

constexpr int kMargin = 8;
// Eight colours a reader tells apart, and grey for "други".
constexpr uint32_t kPalette[kTrendSeries + 1] = {0x4E79A7, 0xF28E2B, 0xE15759, 0x76B7B2, 0x59A14F,
                                                 0xEDC948, 0xB07AA1, 0xFF9DA7, 0xA0A0A0};
constexpr uint32_t kAxis = 0x000000;
constexpr uint32_t kGrid = 0xC8C8C8;

// A NaN would break the ordering that the sort needs, and an infinity would flatten the scale, so
// both count as zero.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

struct Series {
  std::string name;  // UTF-8
  std::vector<double> values;
  double total = 0.0;
  std::optional<double> share;
  bool overspent = false;  // the row's budget over the whole period
};

// The top-level rows, largest first by the size of their totals.
std::vector<Series> TopRows(const CategoryReport& report) {
  std::vector<Series> rows;
  for (const ReportRow& row : report.rows) {
    if (row.level != 0 || row.kind == ReportRowKind::Total) continue;
    // The total is made finite here but the cells are copied as they are, so code that adds up
    // values passes them through Finite itself.
    rows.push_back({Cp1251ToUtf8(row.name), row.cells, Finite(row.total), row.share,
                    !row.budgetCells.empty() && row.budgetCells.back().overspent});
  }
  // Sorted by size without the sign, so -300 comes before 200. Rows of equal size keep the
  // report's order.
  std::stable_sort(rows.begin(), rows.end(), [](const Series& a, const Series& b) {
    return std::fabs(a.total) > std::fabs(b.total);
  });
  return rows;
}

// Counts the bytes that do not continue a UTF-8 character, so a Cyrillic letter of two bytes
// counts once. The result is an estimate from the average width.
int TextWidth(const std::string& utf8, const ReportChartMetrics& m) {
  size_t chars = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
  return static_cast<int>(chars) * m.charWidth;
}

// The step decides the decimals, so all numbers of one scale look alike: a step of 0.5 gives
// "1.50", a step of 20 gives "40".
std::string FigureText(double value, double step) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, step < 1.0 ? "%.2f" : "%.0f", value);
  return buffer;
}

void Nothing(ReportChartPicture& p, int width, int height, const ReportChartMetrics& m) {
  p.texts.push_back({0, height / 2 - m.lineHeight / 2, width, m.lineHeight, EmptyReportNote(),
                     ReportChartAlign::Centre});
}

void LayoutShares(const CategoryReport& report, int width, int height, const ReportChartMetrics& m,
                  ReportChartPicture& p) {
  const std::vector<Series> rows = TopRows(report);
  if (rows.empty()) return Nothing(p, width, height, m);
  // The rows share the height, within limits: at least a text line, at most 28 pixels or two
  // lines. With a height of 200, four rows and a line of 14, 184 / 4 = 46 is cut to 28.
  const int rowHeight = std::clamp((height - 2 * kMargin) / static_cast<int>(rows.size()),
                                   m.lineHeight, std::max(28, 2 * m.lineHeight));
  int longest = 0;
  for (const Series& s : rows) longest = std::max(longest, TextWidth(s.name, m));
  const int labelWidth = std::min(width / 3, longest + 8);
  const int valueWidth = 20 * m.charWidth;
  const int x0 = kMargin + labelWidth;
  // At least one pixel is left for the bars, however narrow the area, so the scale never turns
  // round.
  const int x1 = std::max(x0 + 1, width - kMargin - valueWidth);
  double lo = 0.0, hi = 0.0;
  for (const Series& s : rows) {
    lo = std::min(lo, s.total);
    hi = std::max(hi, s.total);
  }
  // When all totals are zero the range is empty, and xOf would divide by zero.
  if (hi - lo <= 0.0) hi = lo + 1.0;
  // With lo -100, hi 300, x0 100 and x1 500, zero lands at 200 and a total of -100 at 100.
  const auto xOf = [&](double v) {
    return x0 + static_cast<int>(std::lround((v - lo) / (hi - lo) * (x1 - x0)));
  };
  const int zero = xOf(0.0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = kMargin + static_cast<int>(i) * rowHeight;
    if (y + rowHeight > height) break;  // the smallest ones, when the area is low
    const Series& s = rows[i];
    p.texts.push_back({kMargin, y, labelWidth - 4, rowHeight, s.name, ReportChartAlign::Right});
    const int end = xOf(s.total);
    const int barHeight = std::max(2, rowHeight * 2 / 3);
    // A negative total ends left of the zero line, so the box starts at the smaller x and its
    // width stays positive. Rows from the ninth on share the last colour.
    p.boxes.push_back({std::min(zero, end), y + (rowHeight - barHeight) / 2, std::abs(end - zero),
                       barHeight, kPalette[std::min(i, kTrendSeries)]});
    std::string value = Cp1251ToUtf8(AmountText(s.total));
    if (const std::string share = ShareText(s.share); !share.empty()) value += " (" + share + " %)";
    if (s.overspent) value += std::string(" ") + kOverspentMark;
    p.texts.push_back({x1 + 4, y, width - kMargin - x1 - 4, rowHeight, value,
                       ReportChartAlign::Left, s.overspent ? 0xC00000u : 0u});
  }
  p.lines.push_back(
      {zero, kMargin, zero,
       kMargin + std::min(height - 2 * kMargin, static_cast<int>(rows.size()) * rowHeight), kAxis});
}

void LayoutTrend(const CategoryReport& report, int width, int height, const ReportChartMetrics& m,
                 ReportChartPicture& p) {
  std::vector<Series> rows = TopRows(report);
  if (rows.empty()) return Nothing(p, width, height, m);
  const size_t columns = report.columns.size();
  if (rows.size() > kTrendSeries) {
    Series rest{Tr("ReportChart", "други"), std::vector<double>(columns, 0.0), 0.0, std::nullopt,
                false};
    // The rest must be summed before the resize below drops those rows. Cells are read by column
    // index, so a row needs one for each report column.
    for (size_t i = kTrendSeries; i < rows.size(); ++i)
      for (size_t c = 0; c < columns; ++c) rest.values[c] += Finite(rows[i].values[c]);
    rows.resize(kTrendSeries);
    rows.push_back(std::move(rest));
  }

  // The legend on the right.
  int longest = 0;
  for (const Series& s : rows) longest = std::max(longest, TextWidth(s.name, m));
  // The 22 pixels cover the 14 before the name, taken by the colour box and its gap, and 8 to
  // spare.
  const int legendWidth = std::min(width / 4, longest + 22);
  const int legendLeft = width - kMargin - legendWidth;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int y = kMargin + static_cast<int>(i) * (m.lineHeight + 2);
    const size_t colour = i < kTrendSeries ? i : kTrendSeries;
    p.boxes.push_back({legendLeft, y + (m.lineHeight - 10) / 2, 10, 10, kPalette[colour]});
    p.texts.push_back(
        {legendLeft + 14, y, legendWidth - 14, m.lineHeight, rows[i].name, ReportChartAlign::Left});
  }

  // The range comes from whole stacks, not single values: 30, 20 and -10 in one column reach up to
  // 50 and down to -10.
  double lo = 0.0, hi = 0.0;
  for (size_t c = 0; c < columns; ++c) {
    double up = 0.0, down = 0.0;
    for (const Series& s : rows) (s.values[c] >= 0 ? up : down) += Finite(s.values[c]);
    hi = std::max(hi, up);
    lo = std::min(lo, down);
  }
  if (hi - lo <= 0.0) hi = lo + 1.0;
  // Rounding outward puts both ends on a grid line. A range from -10 to 50 gets a step of 20 and
  // becomes -20 to 60.
  const double step = NiceChartStep(hi - lo, 5);
  lo = std::floor(lo / step) * step;
  hi = std::ceil(hi / step) * step;

  const int left = kMargin + 10 * m.charWidth;
  const int right = std::max(left + 1, legendLeft - kMargin);
  const int top = kMargin + m.lineHeight / 2;
  const int bottom = std::max(top + 1, height - kMargin - m.lineHeight - 4);
  // Pixels grow downward, so a larger value is taken further up from the bottom.
  const auto yOf = [&](double v) {
    return bottom - static_cast<int>(std::lround((v - lo) / (hi - lo) * (bottom - top)));
  };
  // The half step of slack keeps the top grid line when repeated addition overshoots hi slightly.
  for (double v = lo; v <= hi + step / 2; v += step) {
    const int y = yOf(v);
    p.lines.push_back({left, y, right, y, kGrid});
    // A sum of steps may miss zero by a hair, which could print as "-0", so anything within half a
    // step is shown as zero.
    p.texts.push_back({kMargin, y - m.lineHeight / 2, left - kMargin - 4, m.lineHeight,
                       FigureText(std::fabs(v) < step / 2 ? 0.0 : v, step),
                       ReportChartAlign::Right});
  }
  const int groupWidth =
      std::max(1, (right - left) / static_cast<int>(std::max<size_t>(columns, 1)));
  const int barWidth = std::max(1, groupWidth * 7 / 10);
  int titleWidth = 0;
  for (size_t c = 0; c < columns; ++c)
    titleWidth =
        std::max(titleWidth, TextWidth(Cp1251ToUtf8(ReportColumnTitle(report, c)), m) * 5 / 4 +
                                 2 * m.charWidth);
  // Rounded up, so titles do not overlap: a title of 70 pixels over groups of 30 is drawn at every
  // third column.
  const size_t labelEvery =
      static_cast<size_t>(std::max(1, (titleWidth + groupWidth - 1) / groupWidth));
  for (size_t c = 0; c < columns; ++c) {
    const int centre = left + static_cast<int>(c) * groupWidth + groupWidth / 2;
    double up = 0.0, down = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
      const double v = Finite(rows[i].values[c]);
      if (v == 0.0) continue;
      // Each side keeps its own running end. Values 30, -10 and 20 give boxes from 0 to 30, 0 to
      // -10 and 30 to 50.
      double& base = v > 0 ? up : down;
      const int y1 = yOf(base), y2 = yOf(base + v);
      base += v;
      p.boxes.push_back({centre - barWidth / 2, std::min(y1, y2), barWidth, std::abs(y2 - y1),
                         kPalette[i < kTrendSeries ? i : kTrendSeries]});
    }
    if (c % labelEvery == 0)
      p.texts.push_back({centre - titleWidth / 2, bottom + 4, titleWidth, m.lineHeight,
                         Cp1251ToUtf8(ReportColumnTitle(report, c)), ReportChartAlign::Centre});
  }
  p.lines.push_back({left, top, left, bottom, kAxis});
  p.lines.push_back({left, yOf(0.0), right, yOf(0.0), kAxis});
}

}  // namespace

double NiceChartStep(double range, int ticks) {
  // Written as a negation so that NaN is refused too.
  if (!(range > 0.0) || !std::isfinite(range) || ticks < 1) return 1.0;
  const double rough = range / ticks;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // For a range of 60 and 5 ticks, rough is 12 and power 10; 10 is too small, so the step is 20.
  for (const double f : {1.0, 2.0, 5.0, 10.0})
    if (f * power >= rough) return f * power;
  return 10.0 * power;
}

ReportChartPicture LayoutReportChart(const CategoryReport& report, ReportChartKind kind, int width,
                                     int height, const ReportChartMetrics& metrics) {
  ReportChartPicture picture;
  // An area no larger than its margins, or a locked report, gives an empty picture without even
  // the note.
  if (width <= 2 * kMargin || height <= 2 * kMargin || report.locked) return picture;
  if (kind == ReportChartKind::Shares)
    LayoutShares(report, width, height, metrics, picture);
  else
    LayoutTrend(report, width, height, metrics, picture);
  return picture;
}

}  // namespace taliro

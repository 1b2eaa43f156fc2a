/*
 * Pins down how a category report becomes a drawable picture of texts, boxes and lines, with no
 * painting involved. Report() turns bare monthly figures into a two-month report,
 * LayoutReportChart lays it out at a given size, and Texts() strips the picture to its strings.
 * The tests lean on the order inside the picture: the trend's legend comes first among both texts
 * and boxes, and its last line is the zero line.
 */
#include "output/core/report_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/cp1251.h"
#include "model/date_time.h"

namespace taliro {
namespace {

// Top-level rows with the given figures in each of two months, then the ОБЩО row.
CategoryReport Report(const std::vector<std::vector<double>>& rows) {
  CategoryReport report;
  report.request.from = DateTime::FromCivil(2024, 1, 1);
  report.request.to = DateTime::FromCivil(2024, 2, 29);
  report.columns = {{DateTime::FromCivil(2024, 1, 1), DateTime::FromCivil(2024, 1, 31)},
                    {DateTime::FromCivil(2024, 2, 1), DateTime::FromCivil(2024, 2, 29)}};
  report.months = 2;
  double grand = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    ReportRow row;
    row.categoryId = static_cast<int32_t>(i + 1);
    row.name = Cp("к") + std::to_string(i + 1);
    row.cells = rows[i];
    row.total = rows[i][0] + rows[i][1];
    grand += row.total;
    report.rows.push_back(row);
  }
  // Shares need the finished grand total, hence the second pass. The rows of a test must not add
  // up to zero, or this divides by zero.
  for (ReportRow& row : report.rows) row.share = row.total / grand * 100.0;
  ReportRow total;
  total.kind = ReportRowKind::Total;
  total.name = Cp("ОБЩО");
  total.total = grand;
  total.cells = {0, 0};
  report.rows.push_back(total);
  return report;
}

std::vector<std::string> Texts(const ReportChartPicture& p) {
  std::vector<std::string> texts;
  for (const ReportChartText& t : p.texts) texts.push_back(t.text);
  return texts;
}

TEST(ReportChart, SharesAreBarsLargestFirstWithTheirPercent) {
  // The totals are 20, -5 and 85, which add up to 100, so each percentage equals its row's total.
  const CategoryReport report = Report({{10, 10}, {-5, 0}, {60, 25}});
  const ReportChartPicture p = LayoutReportChart(report, ReportChartKind::Shares, 600, 200);
  EXPECT_EQ(Texts(p), (std::vector<std::string>{"к3", "85.00 (85.0 %)", "к1", "20.00 (20.0 %)",
                                                "к2", "-5.00 (-5.0 %)"}));
  ASSERT_EQ(p.boxes.size(), 3u);
  ASSERT_EQ(p.lines.size(), 1u);
  const int zero = p.lines[0].x1;
  // Bars run from the zero line, the negative one to its left, lengths by the figures.
  EXPECT_EQ(p.boxes[0].x, zero);
  EXPECT_EQ(p.boxes[2].x + p.boxes[2].width, zero);
  EXPECT_NEAR(p.boxes[1].width, p.boxes[0].width * 20.0 / 85.0, 1.0);
  EXPECT_NEAR(p.boxes[2].width, p.boxes[0].width * 5.0 / 85.0, 1.0);
}

TEST(ReportChart, TheTrendStacksTheEightLargestAndTheRest) {
  std::vector<std::vector<double>> rows;
  // Row totals run from 2 to 20, and the eleventh row adds -20. The legend expected below ranks it
  // second, by size without sign; к1 to к3 fall into "други".
  for (int i = 1; i <= 10; ++i) rows.push_back({double(i), double(i)});
  rows.push_back({-20, 0});
  const CategoryReport report = Report(rows);
  const ReportChartPicture p = LayoutReportChart(report, ReportChartKind::Trend, 700, 300);
  const std::vector<std::string> texts = Texts(p);
  const std::vector<std::string> legend(texts.begin(), texts.begin() + 9);
  EXPECT_EQ(legend,
            (std::vector<std::string>{"к10", "к11", "к9", "к8", "к7", "к6", "к5", "к4", "други"}));
  EXPECT_NE(std::find(texts.begin(), texts.end(), "01-2024"), texts.end());
  // January: 55 up, 20 down from the zero line; the boxes after the legend's nine are the bars.
  const int zero = p.lines.back().y1;
  int up = 0, down = 0;
  for (size_t i = 9; i < p.boxes.size(); ++i) {
    const ReportChartBox& b = p.boxes[i];
    // The middle of the 700 wide picture parts the two months.
    if (b.x > 350) continue;  // February's
    (b.y < zero ? up : down) += b.height;
  }
  EXPECT_NEAR(static_cast<double>(up) / down, 55.0 / 20.0, 0.1);
}

TEST(ReportChart, NiceSteps) {
  struct Case {
    double range;
    // The step is the first of 1, 2 or 5 times a power of ten that is not below range / 5: 1234 /
    // 5 = 246.8 gives 500, and 7 / 5 = 1.4 gives 2. An empty range gives 1.
    double step;
  } cases[] = {{1234, 500}, {100, 20}, {0.3, 0.1}, {7, 2}, {0, 1}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(NiceChartStep(c.range, 5), c.step) << c.range;
}

}  // namespace
}  // namespace taliro

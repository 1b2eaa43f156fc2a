#pragma once
// The report's two charts as boxes, lines and texts in pixels, drawn by whoever has a surface:
// the shares (a horizontal bar for each top-level row, largest first, with its %) and the trend
// (a bar for each column, stacked by the eight largest top-level rows and "други", with a
// legend). Both take negative figures (income − expense): bars then run from a zero line the
// other way.

#include <cstdint>
#include <string>
#include <vector>

#include "output/core/category_report.h"

namespace taliro {

enum class ReportChartKind { Shares, Trend };

// What the layout needs of the font: a character's average width and a line's height.
struct ReportChartMetrics {
  int charWidth = 7;
  int lineHeight = 14;
};

struct ReportChartBox {
  int x = 0, y = 0, width = 0, height = 0;
  uint32_t rgb = 0;  // 0xRRGGBB
};
struct ReportChartLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  uint32_t rgb = 0;
};
enum class ReportChartAlign { Left, Right, Centre };
struct ReportChartText {
  int x = 0, y = 0, width = 0, height = 0;  // the text is cut at the box's edges
  std::string text;                         // UTF-8
  ReportChartAlign align = ReportChartAlign::Left;
  uint32_t rgb = 0;  // an overspent budget's figure is red (and marked in its text)
};

struct ReportChartPicture {
  std::vector<ReportChartBox> boxes;
  std::vector<ReportChartLine> lines;
  std::vector<ReportChartText> texts;
};

// The series of the trend: the eight largest top-level rows, then the rest together.
inline constexpr size_t kTrendSeries = 8;

ReportChartPicture LayoutReportChart(const CategoryReport& report, ReportChartKind kind, int width,
                                     int height, const ReportChartMetrics& metrics = {});

// A step of 1, 2 or 5 times a power of ten that divides the range into at most `ticks` parts.
double NiceChartStep(double range, int ticks);

}  // namespace taliro

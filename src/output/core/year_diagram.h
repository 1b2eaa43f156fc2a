#pragma once
// The yearly diagram's rules without a window: the chart of one year's monthly figures, the
// year the up-down control steps to, and the picture file's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/taliro_doc.h"
#include "model/value_unit.h"
#include "output/core/chart_geometry.h"

namespace taliro {

inline constexpr int kDiagramFirstYear = 2000;
inline constexpr int kDiagramLastYear = 2020;
// "кликнете бутона "обнови" ...", shown where a chart no longer fits its area.
extern const char* const kDiagramRefreshHint;

// A fresh chart set up for the year: titles (the value axis's names the unit the figures are
// in), colours, legend, the twelve months with their values in whole numbers (fraction
// dropped) and the scale from 0 to the largest month.
CChartCtrl BuildYearChart(int year, const YearStats& stats, const ValueUnit& unit);

// Why the year cannot be drawn (UTF-8): a month's figure, or the year's, is not finite or
// beyond ±kLargestShownAmount (a file written elsewhere may hold anything). Nothing when it can.
std::optional<std::string> YearChartRefusal(int year, const YearStats& stats);

// The year after one step of the up-down control (delta +1 or -1). Inside 2000-2020 the
// control stops at the ends; a year outside (today's, for instance) moves one year on, so the
// shown year and the computed one never part.
int StepDiagramYear(int year, int delta);

// A double's whole part as the chart's 32-bit value, saturated instead of overflowing.
int32_t WholeChartValue(double value);

// The smallest picture in which the legend, the twelve months' bars and labels and the value
// axis's numbers (ten digits wide) each keep a place of their own; found by drawing.
inline constexpr int kSmallestChartWidth = 300;
inline constexpr int kSmallestChartHeight = 160;
// "300x160".
std::string SmallestChartSize();

// taliro --chart-png OUT.png --year YEAR [--size WxH] [--in-eur] [--force] [--password-stdin]
// FILE
struct ChartPictureRequest {
  std::string output;
  int year = 0;
  int width = 700;
  int height = 400;
  bool passwordStdin = false;
  bool force = false;   // OUT.png may replace a file holding a Taliro document
  bool inEuro = false;  // the values in euro; never the desktop's display setting
  std::string document;
};
inline constexpr const char* kChartPictureOption = "--chart-png";
// Whether the command line asks for a chart picture at all.
bool WantsChartPicture(const std::vector<std::string>& args);
// The request, or the reason the command line is wrong (UTF-8).
std::variant<ChartPictureRequest, std::string> ParseChartPictureArgs(
    const std::vector<std::string>& args);

}  // namespace taliro

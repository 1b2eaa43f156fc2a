#include "output/core/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "model/cp1251.h"

namespace taliro {
namespace {

int Length(const std::string& text) { return static_cast<int>(text.size()); }

std::string DecimalText(int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

// Fonts shrink in steps of two; a surface too small for any text still ends at 2.
int ShrinkToFit(int height, int length, int room) {
  while (height > 2 && static_cast<int64_t>(length) * (height / 2) > room) height -= 2;
  return height;
}

}  // namespace

int32_t ChartGroup::Value(int32_t series) const {
  for (const auto& [s, v] : values_)
    if (s == series) return v;
  return 0;
}

void CChartCtrl::Clear() {
  groups_.clear();
  seriesCount_ = 0;
  colours_.clear();
  legendTexts_.clear();
  longestLegend_ = 0;
  legendShown_ = false;
}

void CChartCtrl::SetSeriesColour(int32_t series, ChartColour colour) {
  colours_.emplace_back(series, colour);
}

void CChartCtrl::SetLegendText(std::string text, int32_t series) {
  longestLegend_ = std::max(longestLegend_, Length(text));
  legendTexts_.emplace_back(series, std::move(text));
  legendShown_ = true;
}

void CChartCtrl::AddGroup(ChartGroup group) {
  seriesCount_ = std::max(seriesCount_, static_cast<int>(group.PairCount()));
  groups_.push_back(std::move(group));
}

void CChartCtrl::SetVerticalScale(int32_t yMin, int32_t yMax, int32_t step) {
  // yMin + 1 must still be a 32-bit value.
  if (yMin == std::numeric_limits<int32_t>::max()) --yMin;
  if (yMax <= yMin) yMax = yMin + 1;
  yMin_ = yMin;
  yMax_ = yMax;
  const int64_t range = int64_t{yMax} - yMin;
  if (step > 0 && step <= range) {
    valueStep_ = step;
    tickCount_ = range / step;
    if (tickCount_ * step < range) ++tickCount_;
  } else {
    valueStep_ = range;
    tickCount_ = 1;
  }
}

ChartColour CChartCtrl::Colour(int series) const {
  return series < static_cast<int>(colours_.size()) ? colours_[series].second : kChartBlack;
}

ChartLayout CChartCtrl::Layout(int width, int height, const ChartTextMetrics& metrics) const {
  ChartLayout out;
  auto& items = out.items;
  items.push_back(ChartBox{0, 0, width, height, kChartWhite, kChartBlack});
  if (type_ != kVerticalBar) {
    items.push_back(ChartText{kUnknownTypeMessage, 10, 10, 0, 0, 16, TextPlacement::TopLeft});
    return out;
  }

  const int uh = height - 20;
  const int uw = width - 5;
  out.usableHeight = uh;
  out.usableWidth = uw;

  out.titleFontHeight = ShrinkToFit(24, Length(title_), uw);
  items.push_back(
      ChartText{title_, 0, 10, width, height, out.titleFontHeight, TextPlacement::CentredWrapped});

  out.axisTitleFontHeight =
      uw > uh ? ShrinkToFit(16, Length(yAxisTitle_), uh) : ShrinkToFit(16, Length(xAxisTitle_), uw);

  out.x0 = Length(DecimalText(yMax_)) * (tickLabelFont_ / 2) + 50;
  // Rotated group labels would need more room under the axis; the program writes them
  // horizontally only.
  out.y0 = uh - 50;
  out.yl = out.y0 - 40;
  out.xl = uw - 5 - out.x0;

  if (legendShown_) LayOutLegend(out, metrics);

  const int x0 = out.x0, y0 = out.y0, xl = out.xl, yl = out.yl;
  items.push_back(ChartLine{x0 - 1, y0 + 1, x0 - 1, y0 - yl + 1, kChartBlack, 2});
  items.push_back(ChartLine{x0 - 1, y0 + 1, x0 + xl - 1, y0 + 1, kChartBlack, 2});

  const int axisWidth = metrics.AverageCharWidth(out.axisTitleFontHeight);
  items.push_back(ChartText{yAxisTitle_, 10, y0 - yl / 2 + (Length(yAxisTitle_) * axisWidth) / 2, 0,
                            0, out.axisTitleFontHeight, TextPlacement::Upward});
  items.push_back(ChartText{xAxisTitle_, x0 + xl / 2 - (Length(xAxisTitle_) / 2) * axisWidth,
                            uh - 11, 0, 0, out.axisTitleFontHeight, TextPlacement::TopLeft});

  LayOutTicks(out);
  LayOutGroupsAndBars(out);
  return out;
}

void CChartCtrl::LayOutLegend(ChartLayout& out, const ChartTextMetrics& metrics) const {
  const int boxHeight = seriesCount_ * 18 + 26;
  const int top = out.usableHeight / 2 - boxHeight / 2;
  const int right = out.usableWidth - 5;
  const int boxWidth = longestLegend_ * static_cast<int>(legendFont_ * 0.66) + 25;
  const int left = right - boxWidth;
  out.hasLegend = true;
  out.legend = ChartBox{left, top, right, top + boxHeight, kChartWhite, kChartBlack};
  out.items.push_back(out.legend);
  out.items.push_back(ChartText{Cp("Легенда"),
                                left + boxWidth / 2 - 3 * metrics.AverageCharWidth(16), top + 3, 0,
                                0, 16, TextPlacement::TopLeft});
  for (int s = 0; s < seriesCount_; ++s) {
    const int y = top + 25 + 18 * s;
    if (s < static_cast<int>(legendTexts_.size()))
      out.items.push_back(ChartText{legendTexts_[s].second, left + 5, y, 0, 0, legendFont_,
                                    TextPlacement::TopLeft});
    out.items.push_back(
        ChartBox{left + 10 + longestLegend_ * 6, y, right - 5, y + 12, Colour(s), kChartBlack});
  }
  out.xl = left - 10 - out.x0;
}

void CChartCtrl::LayOutTicks(ChartLayout& out) const {
  const int x0 = out.x0, y0 = out.y0;
  out.tickSpacing = static_cast<int>((out.yl - 10) / tickCount_);
  // With more ticks than pixels every tick falls on the origin's line: only the top one is
  // drawn, instead of millions on one spot.
  const int64_t first = out.tickSpacing == 0 ? tickCount_ : 1;
  for (int64_t i = first; i <= tickCount_; ++i) {
    const int y = static_cast<int>(y0 - i * out.tickSpacing);
    out.items.push_back(ChartLine{x0 - 4, y, x0 + 3, y, kChartBlack, 1});
    if (gridLines_) out.items.push_back(ChartLine{x0, y, x0 + out.xl, y, kChartGrey, 1});
    const std::string number = DecimalText(yMin_ + i * valueStep_);
    out.items.push_back(ChartText{number, x0 - 10 - Length(number) * 6, y - 6, 0, 0, tickLabelFont_,
                                  TextPlacement::TopLeft});
  }
  const std::string origin = yMin_ > 0 ? DecimalText(yMin_) : "0";
  out.items.push_back(ChartText{origin, x0 - 10 - Length(origin) * 6, y0 - 6, 0, 0, tickLabelFont_,
                                TextPlacement::TopLeft});
}

void CChartCtrl::LayOutGroupsAndBars(ChartLayout& out) const {
  // Without groups there is nothing to place along the axis (and nothing to divide by).
  if (groups_.empty()) return;
  const int x0 = out.x0, y0 = out.y0, yl = out.yl;
  const int groupCount = static_cast<int>(groups_.size());
  out.groupWidth = out.xl / groupCount;
  const int gw = out.groupWidth;
  for (int g = 1; g <= groupCount; ++g) {
    const int c = x0 + g * gw - gw / 2;
    out.items.push_back(ChartLine{c, y0 - 3, c, y0 + 4, kChartBlack, 1});
    const std::string& label = groups_[g - 1].Label();
    out.items.push_back(ChartText{label, c - (Length(label) * 8) / 2, y0 + 8, 0, 0, groupLabelFont_,
                                  TextPlacement::TopLeft});
  }

  // Groups without values have no bars.
  if (seriesCount_ == 0) return;
  out.barWidth = static_cast<int>(gw * 0.6 / seriesCount_);
  const int bw = out.barWidth;
  const int block = seriesCount_ * bw;
  const double scale = static_cast<double>(yl - 10) / (double{1} * yMax_ - yMin_);
  const int32_t base = yMin_ >= 1 ? yMin_ : (yMax_ < 0 ? yMax_ : 0);
  for (int g = 1; g <= groupCount; ++g) {
    const int c = x0 + g * gw - gw / 2;
    for (int s = 0; s < seriesCount_; ++s) {
      const int32_t v = groups_[g - 1].Value(s);
      if (v < 0) continue;
      // Clamped so that a value far below the base stays a number of this surface's order.
      const double exact = std::trunc((double{1} * v - base) * scale);
      const int h = static_cast<int>(std::clamp(exact, -1e6, 1e6));
      const int left = c - block / 2 + s * bw;
      const int top = h > yl ? y0 - yl : y0 - h;
      const ChartColour colour = Colour(s);
      out.items.push_back(ChartBox{left, top, left + bw, y0, colour, colour});
    }
  }
}

}  // namespace taliro

#include "output/core/chart_geometry.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "model/cp1251.h"
#include "model/translate.h"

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
  // Half the height stands for one character's width: 100 characters in 600 pixels go from 24 down
  // to 12, where 100 * 6 just fits.
  return height;
}

}  // namespace

int ChartTextMetrics::TextWidth(const std::string& text, int fontHeight) const {
  return Length(text) * AverageCharWidth(fontHeight);
}

int32_t ChartGroup::Value(int32_t series) const {
  for (const auto& [s, v] : values_)
    if (s == series) return v;
  return 0;
}

// Drops the data and the legend but keeps the titles, the scale and the grid setting, so a
// refilled chart needs a new scale only if its range changes.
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
  // Measured before the text is moved away on the next line.
  longestLegend_ = std::max(longestLegend_, Length(text));
  legendTexts_.emplace_back(series, std::move(text));
  legendShown_ = true;
}

void CChartCtrl::AddGroup(ChartGroup group) {
  // The group with the most pairs sets the series count for the whole chart; it is read before the
  // group is moved from.
  seriesCount_ = std::max(seriesCount_, static_cast<int>(group.PairCount()));
  groups_.push_back(std::move(group));
}

void CChartCtrl::SetVerticalScale(int32_t yMin, int32_t yMax, int32_t step) {
  // yMin + 1 must still be a 32-bit value.
  if (yMin == std::numeric_limits<int32_t>::max()) --yMin;
  // Keeps the range at least 1, which the bar scale later divides by.
  if (yMax <= yMin) yMax = yMin + 1;
  yMin_ = yMin;
  yMax_ = yMax;
  // The distance between two 32-bit values may not fit in 32 bits, so it is taken in 64.
  const int64_t range = int64_t{yMax} - yMin;
  if (step > 0 && step <= range) {
    valueStep_ = step;
    tickCount_ = range / step;
    if (tickCount_ * step < range) ++tickCount_;
  } else {
    // A zero, negative or oversized step becomes a single tick at yMax.
    valueStep_ = range;
    tickCount_ = 1;
  }
}

ChartColour CChartCtrl::Colour(int series) const {
  // Looks up by position in the list, not by the stored index; series beyond the colours given are
  // black.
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
  // Bold capitals are wider than the length rule counts: a title wrapped onto a second line
  // would run into the top of the plot.
  while (out.titleFontHeight > 2 && metrics.TextWidth(title_, out.titleFontHeight) > uw)
    out.titleFontHeight -= 2;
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
  LayOutGroupsAndBars(out, metrics);
  return out;
}

void CChartCtrl::LayOutLegend(ChartLayout& out, const ChartTextMetrics& metrics) const {
  // Each series takes an 18-pixel row, plus 26 for the heading and edges: three series make a box
  // 80 high.
  const int boxHeight = seriesCount_ * 18 + 26;
  const int top = out.usableHeight / 2 - boxHeight / 2;
  const int right = out.usableWidth - 5;
  // The factor is cut to a whole number first: font 12 gives 7 pixels a character, so ten
  // characters need 95.
  const int boxWidth = longestLegend_ * static_cast<int>(legendFont_ * 0.66) + 25;
  const int left = right - boxWidth;
  out.hasLegend = true;
  out.legend = ChartBox{left, top, right, top + boxHeight, kChartWhite, kChartBlack};
  out.items.push_back(out.legend);
  out.items.push_back(ChartText{Cp(Tr("ChartGeometry", "Легенда")),
                                left + boxWidth / 2 - 3 * metrics.AverageCharWidth(16), top + 3, 0,
                                0, 16, TextPlacement::TopLeft});
  for (int s = 0; s < seriesCount_; ++s) {
    const int y = top + 25 + 18 * s;
    if (s < static_cast<int>(legendTexts_.size()))
      out.items.push_back(ChartText{legendTexts_[s].second, left + 5, y, 0, 0, legendFont_,
                                    TextPlacement::TopLeft});
    // Drawn even for a series without a legend text; the offset past the longest text lines the
    // colour boxes up in one column.
    out.items.push_back(
        ChartBox{left + 10 + longestLegend_ * 6, y, right - 5, y + 12, Colour(s), kChartBlack});
  }
  // The plot now ends 10 pixels left of the legend instead of at the surface's edge.
  out.xl = left - 10 - out.x0;
}

int64_t CChartCtrl::HeightOf(int64_t value, int room) const {
  // The exact fraction of the plot's room, truncated as whole numbers are: a tick and a bar of
  // the same value always stand at the same height.
  const int64_t base = yMin_ >= 1 ? yMin_ : (yMax_ < 0 ? yMax_ : 0);
  const int64_t range = int64_t{yMax_} - yMin_;
  return (value - base) * room / range;
}

void CChartCtrl::LayOutTicks(ChartLayout& out) const {
  const int x0 = out.x0, y0 = out.y0;
  const int room = out.yl - 10;
  // The scale's step while its numbers stay apart on the bars' scale; otherwise the smallest
  // of step x 2, 5, 10, 20, 50, ... that keeps them so, up to the one tick of the whole range.
  const int64_t range = int64_t{yMax_} - yMin_;
  const auto crowded = [&](int64_t step) {
    return step < range && step * room < kMinTickSpacing * range;
  };
  int64_t step = valueStep_;
  for (int64_t decade = 1; crowded(step); decade *= 10) {
    for (const int factor : {2, 5, 10}) {
      step = valueStep_ * decade * factor;
      if (!crowded(step)) break;
    }
  }
  out.valueStep = std::min(step, range);
  // Numbered up to the largest value, never beyond it.
  out.tickCount = range / out.valueStep;
  int64_t lowest = -1;
  for (int64_t i = 1; i <= out.tickCount; ++i) {
    const int64_t value = yMin_ + i * out.valueStep;
    const int64_t h = HeightOf(value, room);
    // Below the origin stand no bars.
    if (h < 0) continue;
    if (lowest < 0) lowest = h;
    const int y = static_cast<int>(y0 - h);
    out.items.push_back(ChartLine{x0 - 4, y, x0 + 3, y, kChartBlack, 1});
    if (gridLines_) out.items.push_back(ChartLine{x0, y, x0 + out.xl, y, kChartGrey, 1});
    const std::string number = DecimalText(value);
    out.items.push_back(ChartText{number, x0 - 10 - Length(number) * 6, y - 6, 0, 0, tickLabelFont_,
                                  TextPlacement::TopLeft});
  }
  // On a plot too low even for one tick apart from the origin, the top number is the one kept.
  if (lowest >= 0 && lowest < kMinTickSpacing) return;
  const std::string origin = yMin_ > 0 ? DecimalText(yMin_) : "0";
  out.items.push_back(ChartText{origin, x0 - 10 - Length(origin) * 6, y0 - 6, 0, 0, tickLabelFont_,
                                TextPlacement::TopLeft});
}

void CChartCtrl::LayOutGroupLabels(ChartLayout& out, const ChartTextMetrics& metrics) const {
  const int groupCount = static_cast<int>(groups_.size());
  const int gw = out.groupWidth;
  // Here g counts from 0, while the tick marks and bars count from 1; both give the same centre.
  // With x0 74 and width 50 the first is at 99.
  const auto centre = [&](int g) { return out.x0 + (g + 1) * gw - gw / 2; };
  // Whether every stride-th label, at this height, ends at least the gap before the next.
  const auto apart = [&](int stride, int height) {
    int64_t previousRight = 0;
    for (int g = 0; g < groupCount; g += stride) {
      const int width = metrics.TextWidth(groups_[g].Label(), height);
      const int64_t left = centre(g) - width / 2;
      if (g > 0 && left < previousRight + kLabelGap) return false;
      previousRight = left + width;
    }
    return true;
  };
  // Smaller first, then every second, third, ... label at the largest height that fits; one
  // label alone always does.
  out.labelStride = 1;
  out.groupLabelFontHeight = groupLabelFont_;
  for (int stride = 1; stride <= groupCount; ++stride) {
    int height = groupLabelFont_;
    while (height > kSmallestLabelFont && !apart(stride, height)) --height;
    // Checked again because the shrinking may have stopped at the smallest font with labels still
    // too close. A stride of groupCount draws only the first label, so some stride is always
    // accepted.
    if (stride == groupCount || apart(stride, height)) {
      out.labelStride = stride;
      out.groupLabelFontHeight = height;
      break;
    }
  }
  for (int g = 0; g < groupCount; g += out.labelStride) {
    const std::string& label = groups_[g].Label();
    const int width = metrics.TextWidth(label, out.groupLabelFontHeight);
    out.items.push_back(ChartText{label, centre(g) - width / 2, out.y0 + 8, 0, 0,
                                  out.groupLabelFontHeight, TextPlacement::TopLeft});
  }
}

void CChartCtrl::LayOutGroupsAndBars(ChartLayout& out, const ChartTextMetrics& metrics) const {
  // Without groups there is nothing to place along the axis (and nothing to divide by).
  if (groups_.empty()) return;
  const int x0 = out.x0, y0 = out.y0, yl = out.yl;
  const int groupCount = static_cast<int>(groups_.size());
  out.groupWidth = out.xl / groupCount;
  const int gw = out.groupWidth;
  for (int g = 1; g <= groupCount; ++g) {
    const int c = x0 + g * gw - gw / 2;
    out.items.push_back(ChartLine{c, y0 - 3, c, y0 + 4, kChartBlack, 1});
  }
  LayOutGroupLabels(out, metrics);

  // Groups without values have no bars.
  if (seriesCount_ == 0) return;
  out.barWidth = static_cast<int>(gw * 0.6 / seriesCount_);
  const int bw = out.barWidth;
  const int block = seriesCount_ * bw;
  for (int g = 1; g <= groupCount; ++g) {
    const int c = x0 + g * gw - gw / 2;
    for (int s = 0; s < seriesCount_; ++s) {
      const int32_t v = groups_[g - 1].Value(s);
      if (v < 0) continue;
      // Clamped so that a value far below the base stays a number of this surface's order.
      const int h = static_cast<int>(std::clamp<int64_t>(HeightOf(v, yl - 10), -1000000, 1000000));
      const int left = c - block / 2 + s * bw;
      const int top = h > yl ? y0 - yl : y0 - h;
      const ChartColour colour = Colour(s);
      out.items.push_back(ChartBox{left, top, left + bw, y0, colour, colour});
    }
  }
}

}  // namespace taliro

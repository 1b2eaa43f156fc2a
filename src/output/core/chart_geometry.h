#pragma once
// The bar chart: its data (CChartCtrl, ChartGroup) and where every box, line and text of a
// drawing goes on a surface of W x H pixels. The layout needs only one thing of the fonts,
// the average character width of a font of a given height, which the widgets answer from the
// real font and tests answer with fixed numbers. Texts are Windows-1251 bytes, so a length is
// a number of characters.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace taliro {

struct ChartColour {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ChartColour&) const = default;
};
inline constexpr ChartColour kChartBlack{0, 0, 0};
inline constexpr ChartColour kChartWhite{255, 255, 255};
inline constexpr ChartColour kChartGrey{128, 128, 128};

class ChartTextMetrics {
 public:
  virtual ~ChartTextMetrics() = default;
  // Of the chart's bold font whose cell is fontHeight pixels high.
  virtual int AverageCharWidth(int fontHeight) const = 0;
  // The width the text takes in that font; by default its length times the average width.
  virtual int TextWidth(const std::string& text, int fontHeight) const;
};

// A filled box with a one-pixel border, right and bottom edges excluded.
struct ChartBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  ChartColour fill, border;
  bool operator==(const ChartBox&) const = default;
};
struct ChartLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ChartColour colour;
  int width = 1;
  bool operator==(const ChartLine&) const = default;
};
enum class TextPlacement {
  TopLeft,         // (x, y) is the top-left corner of the text's cell
  CentredWrapped,  // centred and word-wrapped in (x, y)-(right, bottom)
  Upward,          // rotated by 90 degrees, running upward from (x, y)
};
struct ChartText {
  std::string text;
  int x = 0, y = 0, right = 0, bottom = 0;
  int fontHeight = 12;
  TextPlacement placement = TextPlacement::TopLeft;
  bool operator==(const ChartText&) const = default;
};
using ChartItem = std::variant<ChartBox, ChartLine, ChartText>;

// One drawing: the plot frame and what is drawn, in drawing order.
struct ChartLayout {
  int usableWidth = 0, usableHeight = 0;
  int x0 = 0, y0 = 0, xl = 0, yl = 0;
  int titleFontHeight = 0, axisTitleFontHeight = 0;
  bool hasLegend = false;
  ChartBox legend;
  // The ticks drawn, each at the height of a bar of its value: the scale's step, or a larger
  // one when its numbers would crowd, up to the scale's maximum.
  int64_t valueStep = 0, tickCount = 0;
  int groupWidth = 0, barWidth = 0;
  // The group labels: their font, and every labelStride-th drawn, from the first.
  int groupLabelFontHeight = 0, labelStride = 1;
  std::vector<ChartItem> items;
};

class ChartGroup {
 public:
  void SetLabel(std::string label) { label_ = std::move(label); }
  void AddValue(int32_t series, int32_t value) { values_.emplace_back(series, value); }
  const std::string& Label() const { return label_; }
  size_t PairCount() const { return values_.size(); }
  // The first pair's value for the series, 0 without one.
  int32_t Value(int32_t series) const;

 private:
  std::string label_;
  std::vector<std::pair<int32_t, int32_t>> values_;
};

class CChartCtrl {
 public:
  static constexpr int kVerticalBar = 0;
  inline static const char* const kUnknownTypeMessage = "No graph type to display";
  // Tick numbers closer than this run into each other.
  static constexpr int kMinTickSpacing = 11;
  // Group labels shrink down to this font height, and keep this many pixels between them.
  static constexpr int kSmallestLabelFont = 8;
  static constexpr int kLabelGap = 3;

  explicit CChartCtrl(int type = kVerticalBar) : type_(type) {}

  void Clear();
  void SetXLabelAngle(int degrees) { xLabelAngle_ = degrees; }
  void SetTitle(std::string text) { title_ = std::move(text); }
  void SetXAxisTitle(std::string text) { xAxisTitle_ = std::move(text); }
  void SetYAxisTitle(std::string text) { yAxisTitle_ = std::move(text); }
  // The colour and the legend text of series s are the s-th entries added, whatever index
  // they were given.
  void SetSeriesColour(int32_t series, ChartColour colour);
  void SetLegendText(std::string text, int32_t series);
  void AddGroup(ChartGroup group);
  void SetVerticalScale(int32_t yMin, int32_t yMax, int32_t step);
  void SetGridLines(bool on) { gridLines_ = on; }

  int Type() const { return type_; }
  const std::vector<ChartGroup>& Groups() const { return groups_; }
  int SeriesCount() const { return seriesCount_; }
  const std::string& Title() const { return title_; }
  int32_t YMin() const { return yMin_; }
  int32_t YMax() const { return yMax_; }
  int64_t ValueStep() const { return valueStep_; }
  int64_t TickCount() const { return tickCount_; }

  ChartLayout Layout(int width, int height, const ChartTextMetrics& metrics) const;

 private:
  ChartColour Colour(int series) const;
  void LayOutLegend(ChartLayout& out, const ChartTextMetrics& metrics) const;
  // How high a bar of the value stands on a plot of room pixels, the scale's fraction dropped.
  int64_t HeightOf(int64_t value, int room) const;
  void LayOutTicks(ChartLayout& out) const;
  void LayOutGroupsAndBars(ChartLayout& out, const ChartTextMetrics& metrics) const;
  void LayOutGroupLabels(ChartLayout& out, const ChartTextMetrics& metrics) const;

  int type_;
  std::vector<ChartGroup> groups_;
  int seriesCount_ = 0;
  std::vector<std::pair<int32_t, ChartColour>> colours_;
  std::vector<std::pair<int32_t, std::string>> legendTexts_;
  int longestLegend_ = 0;
  bool legendShown_ = false;
  std::string title_, xAxisTitle_, yAxisTitle_;
  int xLabelAngle_ = 0;
  int32_t yMin_ = 0, yMax_ = 100;
  int64_t valueStep_ = 10, tickCount_ = 10;
  int tickLabelFont_ = 12, groupLabelFont_ = 12, legendFont_ = 12;
  bool gridLines_ = false;
};

}  // namespace taliro

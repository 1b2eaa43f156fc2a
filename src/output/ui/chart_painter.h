#pragma once
// Draws a chart's layout with QPainter on any paint device: the screen, an image, a printer.
// The fonts are "Arial" bold, or the metric-compatible face the system has in its place.

#include <QFont>
#include <QImage>
#include <QSize>
#include <string>

#include "output/core/chart_geometry.h"

class QPainter;

namespace taliro {

// The chart's font whose cell (ascent plus descent) is cellHeight pixels, as the chart's
// heights are meant.
QFont ChartFont(int cellHeight);

class QtChartMetrics final : public ChartTextMetrics {
 public:
  int AverageCharWidth(int fontHeight) const override;
  int TextWidth(const std::string& text, int fontHeight) const override;
};

void PaintChartLayout(QPainter& painter, const ChartLayout& layout);
// The component's draw: lays the chart out on size and paints it from the painter's origin.
void DrawChart(const CChartCtrl& chart, QPainter& painter, QSize size);
QImage RenderChart(const CChartCtrl& chart, QSize size);

}  // namespace taliro

namespace taliro {

// Writes the chart drawn at size as a PNG file, safely (a failure leaves no half file); false
// with the reason in error (UTF-8).
bool SaveChartPng(const CChartCtrl& chart, QSize size, const std::string& path, std::string& error);

}  // namespace taliro

#pragma once
// The report's charts on a QPainter: the boxes, lines and texts of LayoutReportChart.

#include <QFrame>
#include <QImage>
#include <string>

#include "output/core/report_chart.h"

namespace taliro {

// The layout of the chart for a surface of that size, in the painter's font.
void PaintReportChart(QPainter& painter, const CategoryReport& report, ReportChartKind kind,
                      const QSize& size);
// On white, for a picture file.
QImage RenderReportChart(const CategoryReport& report, ReportChartKind kind, const QSize& size);
// Safely, as every file the program writes; the reason (UTF-8) when it cannot.
bool SaveReportChartPng(const CategoryReport& report, ReportChartKind kind, const QSize& size,
                        const std::string& path, std::string& error);

// The window's chart area: draws the report it is shown at its own size.
class ReportChartArea final : public QFrame {
 public:
  explicit ReportChartArea(QWidget* parent);
  void SetReport(const CategoryReport* report);
  void SetKind(ReportChartKind kind);
  ReportChartKind Kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const CategoryReport* report_ = nullptr;
  ReportChartKind kind_ = ReportChartKind::Shares;
};

}  // namespace taliro

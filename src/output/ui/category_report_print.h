#pragma once
// The report by category on a paged device: the grid's pages, then the chart on its own page.

#include <QByteArray>
#include <QString>

#include "output/core/category_report_pages.h"
#include "output/core/report_chart.h"

class QPagedPaintDevice;

namespace taliro {

// Every page, the chart of that kind on the last. False, with the reason, when the device
// cannot be painted on.
bool PaintCategoryReport(QPagedPaintDevice& device, bool landscape, const CategoryReport& report,
                         ReportChartKind kind, const CategoryReportHeading& heading,
                         QString& error);

// A PDF on A4, landscape when the columns need it, made whole in memory.
bool CategoryReportPdf(const CategoryReport& report, ReportChartKind kind,
                       const CategoryReportHeading& heading, QByteArray& bytes, QString& error);

}  // namespace taliro

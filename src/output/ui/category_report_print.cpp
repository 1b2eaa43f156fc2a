/*
 * Paints a category report onto a paged Qt device, and builds a PDF by running the same painting
 * on a writer over memory. Layout comes first, from the device's own measurements, so resolution,
 * page size and orientation must be set before PaintCategoryReport is called.
 */
#include "output/ui/category_report_print.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "output/ui/report_chart_painter.h"
#include "output/ui/report_painter.h"
#include "widgets/qt_text.h"

namespace taliro {

bool PaintCategoryReport(QPagedPaintDevice& device, bool landscape, const CategoryReport& report,
                         ReportChartKind kind, const CategoryReportHeading& heading,
                         QString& error) {
  const ReportFrame frame = MeasureReportFrame(device, landscape);
  const CategoryReportPages layout = LayoutCategoryReportPages(report, heading, frame);
  QPainter painter;
  if (!painter.begin(&device)) {
    error = QCoreApplication::translate("CategoryReportPrint",
                                        "устройството за печат не може да бъде използвано");
    return false;
  }
  ReportPagePainter pages(device);
  for (size_t i = 0; i < layout.pages.size(); ++i) {
    // The painter's begin already opened the first page, so a new one is started from the second
    // on. None is started after the loop, which leaves the chart on the last laid-out page.
    if (i > 0 && !device.newPage()) {
      error = QCoreApplication::translate("CategoryReportPrint",
                                          "нова страница не може да бъде започната");
      return false;
    }
    pages.Paint(painter, layout.pages[i]);
  }
  // The chart in the table's font, on the page's units.
  const ReportRect& area = layout.chartArea;
  // The font and the shifted origin belong to the chart alone; restore takes both back.
  painter.save();
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(ReportFontHeight(ReportFont::Table) * device.logicalDpiY() / kReportResolution);
  painter.setFont(font);
  // Layout units become device pixels: on a device with twice kReportResolution, a left edge of 50
  // lands at pixel 100. For the PDF the factor is 1, as its writer is set to that resolution.
  const double scale = static_cast<double>(device.logicalDpiX()) / kReportResolution;
  painter.translate(area.left * scale, area.top * scale);
  PaintReportChart(
      painter, report, kind,
      QSize(static_cast<int>(area.width * scale), static_cast<int>(area.height * scale)));
  painter.restore();
  // Ending the painter completes the output, so success is reported just after it has worked.
  if (!painter.end()) {
    error = QCoreApplication::translate("CategoryReportPrint", "отпечатването не завърши");
    return false;
  }
  return true;
}

bool CategoryReportPdf(const CategoryReport& report, ReportChartKind kind,
                       const CategoryReportHeading& heading, QByteArray& bytes, QString& error) {
  // Decided once and handed to both the writer and the layout, so that the page and the boxes on
  // it have the same orientation.
  const bool landscape = CategoryReportNeedsLandscape(report);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The writer is declared after the buffer it writes to and is therefore destroyed before it. Use
  // bytes when the function returns true; after a failure they may hold part of a document.
  QPdfWriter writer(&buffer);
  writer.setResolution(kReportResolution);
  writer.setCreator(QStringLiteral("Taliro"));
  writer.setTitle(QStringFromUtf8(CategoryReportTitle(report)));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return PaintCategoryReport(writer, landscape, report, kind, heading, error);
}

}  // namespace taliro

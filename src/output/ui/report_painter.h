#pragma once
// Draws the report's pages with QPainter on any paged device: a printer, the preview, a PDF.
// One unit is a tenth of a millimetre; at 254 dots per inch one unit is one dot.

#include <QString>
#include <functional>

#include "output/core/report_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace taliro {

inline constexpr int kReportResolution = 254;

// Read anew for every page: the panel, the clock and the width settings may change while a
// preview stays open.
struct ReportSource {
  std::function<ReportHeading()> heading;
  std::function<ReportWidths()> widths;
  const ReportRows& rows;
};

// W and H of the printable area and LH from the device's default font, in units.
ReportFrame MeasureReportFrame(QPaintDevice& device, bool landscape);

// The painter works in units (scaled to the device when its resolution is not 254).
void PaintReportPage(QPainter& painter, QPaintDevice& device, const ReportPage& page);

// Pages fromPage..toPage (1-based; 0 for "to the last") of a run prepared now: the rows are
// counted once and the rows per page follow the orientation. False, with the reason, when the
// device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, bool landscape, const ReportSource& source,
                 int fromPage, int toPage, QString& error);

// The printer's own page range and orientation.
bool PrintReport(QPrinter& printer, const ReportSource& source, QString& error);

}  // namespace taliro

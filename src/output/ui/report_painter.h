#pragma once
// Draws the report's pages with QPainter on any paged device: a printer, the preview, a PDF.
// One unit is a tenth of a millimetre; at 254 dots per inch one unit is one dot.

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "output/core/report_layout.h"

class QPagedPaintDevice;
class QPaintDevice;
class QGlyphRun;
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

// Draws the pages of one run on one device; its fonts live as long as the run.
class ReportPagePainter {
 public:
  explicit ReportPagePainter(QPaintDevice& device);
  ~ReportPagePainter();
  ReportPagePainter(const ReportPagePainter&) = delete;
  ReportPagePainter& operator=(const ReportPagePainter&) = delete;

  // The painter works in units (scaled to the device when its resolution is not 254).
  void Paint(QPainter& painter, const ReportPage& page);

 private:
  struct Glyph {
    quint32 index = 0;  // 0: the font lacks the character
    qreal advance = 0;
  };
  struct Face {
    QFont font;
    QRawFont raw;
    bool usable = false;
    qreal ascent = 0;
    qreal descent = 0;
    std::unordered_map<char16_t, Glyph> glyphs;
  };
  Face& FaceOf(ReportFont role);
  bool Glyphs(Face& face, const QString& text, qreal& width);
  QGlyphRun Run(const Face& face, qreal x, qreal left, qreal right) const;

  QPaintDevice& device_;
  std::array<std::unique_ptr<Face>, 6> faces_;
  // The glyphs of the text being drawn.
  std::vector<quint32> indexes_;
  std::vector<qreal> advances_;
};

// One page on its own.
void PaintReportPage(QPainter& painter, QPaintDevice& device, const ReportPage& page);

// Pages fromPage..toPage (1-based; 0 for "to the last") of a run prepared now: the rows are
// counted once and the rows per page follow the orientation. False, with the reason, when the
// device cannot be painted on.
bool PaintReport(QPagedPaintDevice& device, bool landscape, const ReportSource& source,
                 int fromPage, int toPage, QString& error);

// The printer's own page range and orientation.
bool PrintReport(QPrinter& printer, const ReportSource& source, QString& error);

}  // namespace taliro

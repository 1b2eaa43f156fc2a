#include "output/ui/report_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "widgets/qt_text.h"

namespace taliro {
namespace {

double ScaleX(const QPaintDevice& device) {
  return device.logicalDpiX() / double(kReportResolution);
}
double ScaleY(const QPaintDevice& device) {
  return device.logicalDpiY() / double(kReportResolution);
}

// The device's default font in units: its size in points means dots of this device.
QFont DeviceDefaultFont(const QPaintDevice& device) {
  QFont font;
  const double pixels =
      font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * device.logicalDpiY() / 72.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels / ScaleY(device)))));
  return font;
}

QFont ReportQFont(ReportFont role, const QPaintDevice& device) {
  if (role == ReportFont::DeviceDefault) return DeviceDefaultFont(device);
  QFont font;
  // Arial where the system has it; Liberation Sans has the same metrics.
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(ReportFontHeight(role));
  font.setWeight(role == ReportFont::Title ? QFont::Bold : QFont::Normal);
  font.setItalic(role == ReportFont::Footer);
  return font;
}

Qt::Alignment AlignmentOf(const ReportText& text) {
  Qt::Alignment a = text.centredVertically ? Qt::AlignVCenter : Qt::AlignTop;
  switch (text.align) {
    case ReportAlign::Left: a |= Qt::AlignLeft; break;
    case ReportAlign::Centre: a |= Qt::AlignHCenter; break;
    case ReportAlign::Right: a |= Qt::AlignRight; break;
  }
  return a;
}

QRect ToQRect(const ReportRect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace

ReportFrame MeasureReportFrame(QPaintDevice& device, bool landscape) {
  ReportFrame frame;
  frame.width = static_cast<int>(device.width() / ScaleX(device));
  frame.height = static_cast<int>(device.height() / ScaleY(device));
  // Character height plus leading of the default font, taken before any report font is chosen.
  const QFontMetrics metrics(QFont(), &device);
  frame.lineHeight =
      std::max(1, static_cast<int>(std::lround(metrics.lineSpacing() / ScaleY(device))));
  frame.landscape = landscape;
  return frame;
}

void PaintReportPage(QPainter& painter, QPaintDevice& device, const ReportPage& page) {
  painter.save();
  painter.scale(ScaleX(device), ScaleY(device));
  painter.setBackgroundMode(Qt::TransparentMode);

  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  const QColor grey(kReportGrey[0], kReportGrey[1], kReportGrey[2]);
  for (const ReportBox& box : page.boxes) {
    const QRect r = ToQRect(box.rect);
    painter.drawRect(r);
    if (box.grey)
      painter.fillRect(
          r.adjusted(kReportGreyInset, kReportGreyInset, -kReportGreyInset, -kReportGreyInset),
          grey);
  }

  // Fonts are made for this page and dropped at its end.
  QFont fonts[5];
  bool made[5] = {};
  int current = -1;
  for (const ReportText& text : page.texts) {
    const int role = static_cast<int>(text.font);
    if (!made[role]) {
      fonts[role] = ReportQFont(text.font, device);
      made[role] = true;
    }
    if (role != current) {
      painter.setFont(fonts[role]);
      current = role;
    }
    const int flags = static_cast<int>(AlignmentOf(text)) | Qt::TextSingleLine |
                      (text.clipped ? 0 : Qt::TextDontClip);
    painter.drawText(ToQRect(text.rect), flags, QStringFromUtf8(text.text));
  }
  painter.restore();
}

bool PaintReport(QPagedPaintDevice& device, bool landscape, const ReportSource& source,
                 int fromPage, int toPage, QString& error) {
  const size_t rowCount = source.rows.Count();
  const int rowsPerPage = RowsPerPage(landscape);
  const int pageCount = PageCount(rowCount, rowsPerPage);
  const int first = std::clamp(fromPage < 1 ? 1 : fromPage, 1, pageCount);
  const int last = std::clamp(toPage < 1 ? pageCount : toPage, first, pageCount);

  QPainter painter;
  if (!painter.begin(&device)) {
    error = QString::fromUtf8("устройството за печат не може да бъде използвано");
    return false;
  }
  for (int page = first; page <= last; ++page) {
    if (page > first && !device.newPage()) {
      error = QString::fromUtf8("нова страница не може да бъде започната");
      return false;
    }
    const ReportFrame frame = MeasureReportFrame(device, landscape);
    const ReportPage layout =
        LayoutReportPage(source.heading(), source.rows, rowCount, source.widths(), frame,
                         rowsPerPage, page, pageCount);
    PaintReportPage(painter, device, layout);
  }
  if (!painter.end()) {
    error = QString::fromUtf8("отпечатването не завърши");
    return false;
  }
  return true;
}

bool PrintReport(QPrinter& printer, const ReportSource& source, QString& error) {
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return PaintReport(printer, landscape, source, printer.fromPage(), printer.toPage(), error);
}

}  // namespace taliro

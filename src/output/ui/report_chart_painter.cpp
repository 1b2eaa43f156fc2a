/*
 * Draws the layout computed by LayoutReportChart with QPainter, both in the window and for a PNG
 * file. PaintReportChart does the drawing for either: RenderReportChart runs it on a white image,
 * which SaveReportChartPng encodes, and ReportChartArea runs it inside its frame. The area holds
 * only a pointer to the report, so that report must outlive its use there or be replaced through
 * SetReport.
 */
#include "output/ui/report_chart_painter.h"

#include <QBuffer>
#include <QPainter>

#include "model/translate.h"
#include "storage/safe_file.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Takes 0xRRGGBB and ignores the top byte: 0x3366CC gives red 51, green 102, blue 204, opaque.
QColor ColourOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void PaintReportChart(QPainter& painter, const CategoryReport& report, ReportChartKind kind,
                      const QSize& size) {
  // The same metrics size the layout and shorten the texts below, so both agree on the painter's
  // current font.
  const QFontMetrics metrics = painter.fontMetrics();
  const ReportChartPicture picture =
      LayoutReportChart(report, kind, size.width(), size.height(),
                        {std::max(1, metrics.averageCharWidth()), metrics.height()});
  painter.save();
  for (const ReportChartLine& l : picture.lines) {
    painter.setPen(ColourOf(l.rgb));
    painter.drawLine(l.x1, l.y1, l.x2, l.y2);
  }
  // Filled after the lines, so a box covers a line beneath it; texts come last and stay on top.
  for (const ReportChartBox& b : picture.boxes)
    painter.fillRect(QRect(b.x, b.y, b.width, b.height), ColourOf(b.rgb));
  for (const ReportChartText& t : picture.texts) {
    painter.setPen(ColourOf(t.rgb));
    const Qt::Alignment align = t.align == ReportChartAlign::Left    ? Qt::AlignLeft
                                : t.align == ReportChartAlign::Right ? Qt::AlignRight
                                                                     : Qt::AlignHCenter;
    const QRect box(t.x, t.y, t.width, t.height);
    painter.drawText(box, static_cast<int>(align | Qt::AlignVCenter),
                     metrics.elidedText(QStringFromUtf8(t.text), Qt::ElideRight, t.width));
  }
  painter.restore();
}

QImage RenderReportChart(const CategoryReport& report, ReportChartKind kind, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, and the chart does not paint its own background.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReportChart(painter, report, kind, size);
  return image;
}

bool SaveReportChartPng(const CategoryReport& report, ReportChartKind kind, const QSize& size,
                        const std::string& path, std::string& error) {
  const QImage image = RenderReportChart(report, kind, size);
  // Encoding to memory first means a failed encoding returns before the target path is touched.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) {
    error = Tr("ReportChart", "картината не може да бъде кодирана като PNG");
    return false;
  }
  return WriteFileSafely(path, std::string_view(bytes.constData(), bytes.size()), error);
}

ReportChartArea::ReportChartArea(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
}

void ReportChartArea::SetReport(const CategoryReport* report) {
  // Null is allowed and leaves just the empty frame.
  report_ = report;
  update();
}

void ReportChartArea::SetKind(ReportChartKind kind) {
  kind_ = kind;
  update();
}

void ReportChartArea::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (report_ == nullptr) return;
  QPainter painter(this);
  const QRect inside = contentsRect();
  // The layout starts at 0,0, so the origin moves inside the frame's border.
  painter.translate(inside.topLeft());
  PaintReportChart(painter, *report_, kind_, inside.size());
}

}  // namespace taliro

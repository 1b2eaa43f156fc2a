/*
 * Paints a computed chart layout and supplies the text measurements that the layout is computed
 * from. Measuring and painting both take their font from ChartFont, so a text takes the room that
 * was reckoned for it. DrawChart lays out and paints, RenderChart does so on a new image, and
 * SaveChartPng encodes that image and writes it.
 */
#include "output/ui/chart_painter.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "model/translate.h"
#include "storage/safe_file.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

QColor ToQColor(ChartColour c) { return QColor(c.r, c.g, c.b); }

QFont BaseFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setWeight(QFont::Bold);
  font.setPixelSize(pixelSize);
  return font;
}

// Cell height per pixel of em size, measured once.
double CellRatio() {
  // Taken at 100 pixels to keep the rounding small. The fallback also keeps ChartFont from
  // dividing by zero.
  static const double ratio = [] {
    const QFontMetricsF metrics(BaseFont(100));
    return metrics.height() > 0 ? metrics.height() / 100.0 : 1.15;
  }();
  return ratio;
}

// Visitor for the layout's items: each kind needs an overload here, or std::visit does not
// compile.
struct Painter {
  QPainter& p;

  void operator()(const ChartBox& box) const {
    // The layout's right and bottom lie just outside the box, while QRect's corners are inside: 10
    // to 20 covers pixels 10 to 19.
    const QRect area = QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
    if (area.width() <= 0 || area.height() <= 0) return;
    p.fillRect(area, ToQColor(box.fill));
    p.setPen(QPen(ToQColor(box.border), 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is shrunk
    // to keep the border inside the area.
    p.drawRect(area.adjusted(0, 0, -1, -1));
  }
  void operator()(const ChartLine& line) const {
    QPen pen(ToQColor(line.colour), line.width);
    // The default cap would lengthen the line by half its width at both ends.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(line.x1, line.y1, line.x2, line.y2);
  }
  void operator()(const ChartText& text) const {
    const QFont font = ChartFont(text.fontHeight);
    const QFontMetrics metrics(font);
    const QString shown = QStringFromCp1251(text.text);
    p.setFont(font);
    p.setPen(Qt::black);
    switch (text.placement) {
      case TextPlacement::TopLeft:
        // Qt places this text by its baseline; adding the ascent makes y the top.
        p.drawText(QPoint(text.x, text.y + metrics.ascent()), shown);
        break;
      case TextPlacement::CentredWrapped:
        p.drawText(QRect(QPoint(text.x, text.y), QPoint(text.right - 1, text.bottom - 1)),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, shown);
        break;
      case TextPlacement::Upward:
        p.save();
        // Turned about its own start, the text runs up from y and its height extends to the right
        // of x.
        p.translate(text.x, text.y);
        p.rotate(-90);
        p.drawText(QPoint(0, metrics.ascent()), shown);
        p.restore();
        break;
    }
  }
};

}  // namespace

QFont ChartFont(int cellHeight) {
  // With a ratio of 1.15 a cell of 23 pixels needs a font of 20. Qt does not accept a pixel size
  // of 0.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(cellHeight / CellRatio())));
  return BaseFont(pixelSize);
}

int QtChartMetrics::AverageCharWidth(int fontHeight) const {
  return QFontMetrics(ChartFont(fontHeight)).averageCharWidth();
}

int QtChartMetrics::TextWidth(const std::string& text, int fontHeight) const {
  return QFontMetrics(ChartFont(fontHeight)).horizontalAdvance(QStringFromCp1251(text));
}

void PaintChartLayout(QPainter& painter, const ChartLayout& layout) {
  painter.save();
  // Boxes and lines sit on whole pixels, as the layout counts them.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const Painter draw{painter};
  for (const ChartItem& item : layout.items) std::visit(draw, item);
  painter.restore();
}

void DrawChart(const CChartCtrl& chart, QPainter& painter, QSize size) {
  const QtChartMetrics metrics;
  PaintChartLayout(painter, chart.Layout(size.width(), size.height(), metrics));
}

QImage RenderChart(const CChartCtrl& chart, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // The image is null when the size is empty or the memory is not to be had; a painter cannot
  // start on it.
  if (image.isNull()) return image;
  // A new QImage holds undefined pixels.
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawChart(chart, painter, size);
  return image;
}

bool SaveChartPng(const CChartCtrl& chart, QSize size, const std::string& path,
                  std::string& error) {
  const QImage image = RenderChart(chart, size);
  if (image.isNull()) {
    error = Tr("ChartPainter", "няма достатъчно памет за картина с този размер");
    return false;
  }
  // Encoded in memory first, so a failed encoding never touches the file at path.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    error = Tr("ChartPainter", "картината не може да бъде кодирана като PNG");
    return false;
  }
  return WriteFileSafely(path, std::string_view(bytes.constData(), bytes.size()), error);
}

}  // namespace taliro

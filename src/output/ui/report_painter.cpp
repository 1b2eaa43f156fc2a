/*
 * Paints a laid-out report on a paged device, working in units of kReportResolution per inch and
 * leaving the painter's scale to turn them into device dots. PaintReport limits the page range,
 * then measures, lays out and paints page after page with a single ReportPagePainter. That painter
 * keeps a face for a font role once it is used, and the glyphs already looked up in it, so later
 * texts and pages reuse them. For a text, Glyphs fills indexes_ and advances_ and Run reads them,
 * so Run is valid only straight after a Glyphs call that returned true.
 */
#include "output/ui/report_painter.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <limits>

#include "widgets/qt_text.h"

namespace taliro {
namespace {

// Device dots in one unit: 600 dots per inch give 600 / 254, about 2.36. Without the conversion to
// double the division would give 2.
double ScaleX(const QPaintDevice& device) {
  return device.logicalDpiX() / double(kReportResolution);
}
double ScaleY(const QPaintDevice& device) {
  return device.logicalDpiY() / double(kReportResolution);
}

// The device's default font in units: its size in points means dots of this device.
QFont DeviceDefaultFont(const QPaintDevice& device) {
  QFont font;
  // Qt gives a font's size either in pixels or in points and -1 for the other, so the known one is
  // used. 10 points at 600 dots per inch make 10 * 600 / 72, about 83 dots.
  const double pixels =
      font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * device.logicalDpiY() / 72.0;
  // The painter scales by ScaleY again, so dots go back to units here: 83.3 / 2.36 gives 35. Qt
  // refuses a pixel size below 1.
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
  font.setItalic(role == ReportFont::Footer || role == ReportFont::TableItalic);
  return font;
}

// Serves Qt's text drawing only. Paint works out the same placing itself for glyph runs, so a
// change of alignment belongs in both.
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
  // The cast cuts the fraction off, so the frame does not reach past the device: 4960 dots at 600
  // per inch are 2099.7 units and give 2099.
  frame.width = static_cast<int>(device.width() / ScaleX(device));
  frame.height = static_cast<int>(device.height() / ScaleY(device));
  // Character height plus leading of the default font, taken before any report font is chosen.
  const QFontMetrics metrics(QFont(), &device);
  frame.lineHeight =
      std::max(1, static_cast<int>(std::lround(metrics.lineSpacing() / ScaleY(device))));
  frame.landscape = landscape;
  return frame;
}

ReportPagePainter::ReportPagePainter(QPaintDevice& device) : device_(device) {}
ReportPagePainter::~ReportPagePainter() = default;

// Makes the face at its first use. The role's value is the index into faces_, which has six
// places, so a further role needs a larger array.
ReportPagePainter::Face& ReportPagePainter::FaceOf(ReportFont role) {
  std::unique_ptr<Face>& face = faces_[static_cast<size_t>(role)];
  if (!face) {
    face = std::make_unique<Face>();
    face->font = ReportQFont(role, device_);
    // The device default font keeps Qt's own fallbacks; the report's fonts go glyph by glyph.
    if (role != ReportFont::DeviceDefault) {
      // The font's pixel size is in units, so the ascent, descent and advances read from the raw
      // font are in units too.
      face->raw = QRawFont::fromFont(face->font);
      face->usable = face->raw.isValid();
      if (face->usable) {
        face->ascent = face->raw.ascent();
        face->descent = face->raw.descent();
      }
    }
  }
  return *face;
}

// The glyphs of a text and its width, without a text layout: a report of 2,000 pages draws
// 700,000 cell texts, and laying out each as a paragraph costs most of the time. False when
// the font lacks a character; Qt's text drawing then finds a font that has it.
bool ReportPagePainter::Glyphs(Face& face, const QString& text, qreal& width) {
  indexes_.clear();
  advances_.clear();
  width = 0;
  // One UTF-16 unit at a time: the advances are simply added up, without kerning or ligatures.
  for (const QChar c : text) {
    auto it = face.glyphs.find(c.unicode());
    if (it == face.glyphs.end()) {
      Glyph glyph;
      const QList<quint32> found = face.raw.glyphIndexesForString(QString(c));
      // A character without a glyph is stored too, with index 0, so the font is asked about it
      // only once.
      if (found.size() == 1 && found[0] != 0) {
        glyph.index = found[0];
        const QList<QPointF> advances =
            face.raw.advancesForGlyphIndexes(found, QRawFont::UseDesignMetrics);
        glyph.advance = advances.value(0).x();
      }
      it = face.glyphs.emplace(c.unicode(), glyph).first;
    }
    // The vectors and width are left half filled here; the caller must turn to drawText and not
    // call Run.
    if (it->second.index == 0) return false;
    indexes_.push_back(it->second.index);
    advances_.push_back(it->second.advance);
    width += it->second.advance;
  }
  return true;
}

// The glyphs that show between left and right when the text starts at x; the others would
// only fill the file with what the clipping hides.
QGlyphRun ReportPagePainter::Run(const Face& face, qreal x, qreal left, qreal right) const {
  QList<quint32> indexes;
  QList<QPointF> positions;
  indexes.reserve(static_cast<qsizetype>(indexes_.size()));
  positions.reserve(static_cast<qsizetype>(indexes_.size()));
  qreal at = 0;
  for (size_t i = 0; i < indexes_.size(); ++i) {
    // A glyph stays when any part of its advance lies inside. With x = -20, left = 0 and advances
    // of 15, the first glyph spans -20 to -5 and goes, the second spans -5 to 10 and stays, at
    // position 15. Positions count from the text's start, so dropping glyphs does not move the
    // others.
    if (x + at < right && x + at + advances_[i] > left) {
      indexes.push_back(indexes_[i]);
      positions.push_back(QPointF(at, 0));
    }
    at += advances_[i];
  }
  QGlyphRun run;
  run.setRawFont(face.raw);
  run.setGlyphIndexes(indexes);
  run.setPositions(positions);
  return run;
}

void ReportPagePainter::Paint(QPainter& painter, const ReportPage& page) {
  painter.save();
  painter.scale(ScaleX(device_), ScaleY(device_));
  painter.setBackgroundMode(Qt::TransparentMode);

  // A pen of width 0 is cosmetic in Qt: one device dot wide whatever the scale.
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::white);
  const QColor grey(kReportGrey[0], kReportGrey[1], kReportGrey[2]);
  for (const ReportBox& box : page.boxes) {
    const QRect r = ToQRect(box.rect);
    painter.drawRect(r);
    // The grey goes over the white that drawRect has just filled, inset so that the frame is not
    // painted over.
    if (box.grey)
      painter.fillRect(
          r.adjusted(kReportGreyInset, kReportGreyInset, -kReportGreyInset, -kReportGreyInset),
          grey);
  }

  const QColor red(192, 0, 0);
  for (const ReportText& text : page.texts) {
    painter.setPen(QPen(text.red ? red : QColor(Qt::black), 0));
    Face& face = FaceOf(text.font);
    const QString string = QStringFromUtf8(text.text);
    const QRect rect = ToQRect(text.rect);
    qreal width = 0;
    if (!face.usable || !Glyphs(face, string, width)) {
      painter.setFont(face.font);
      const int flags = static_cast<int>(AlignmentOf(text)) | Qt::TextSingleLine |
                        (text.clipped ? 0 : Qt::TextDontClip);
      painter.drawText(rect, flags, string);
      continue;
    }
    // For a cell at 50 that is 100 wide, a text of 40 starts at 80 when centred and at 110 when
    // right-aligned. A centred text of 140 starts at 30 and sticks out equally on both sides.
    qreal x = rect.left();
    if (text.align == ReportAlign::Centre) x += (rect.width() - width) / 2;
    if (text.align == ReportAlign::Right) x += rect.width() - width;
    const qreal lineHeight = face.ascent + face.descent;
    // drawGlyphRun wants the baseline, not the top. With top 100, height 50, ascent 30 and descent
    // 10, a centred text gets 100 + 30 + 5 = 135.
    const qreal baseline =
        rect.top() + face.ascent + (text.centredVertically ? (rect.height() - lineHeight) / 2 : 0);
    // Cut at the cell's edges only when it does not fit, as Qt's text drawing does.
    const bool cut = text.clipped && width > rect.width();
    // Saved and restored around this one text, or the clip would also cut the texts after it.
    if (cut) {
      painter.save();
      painter.setClipRect(rect, Qt::IntersectClip);
    }
    const qreal unbounded = std::numeric_limits<qreal>::max();
    painter.drawGlyphRun(QPointF(x, baseline),
                         cut ? Run(face, x, rect.left(), rect.left() + rect.width())
                             : Run(face, x, -unbounded, unbounded));
    if (cut) painter.restore();
  }
  painter.restore();
}

// The faces and glyphs go with the temporary painter, so a run of several pages should keep one
// ReportPagePainter instead.
void PaintReportPage(QPainter& painter, QPaintDevice& device, const ReportPage& page) {
  ReportPagePainter(device).Paint(painter, page);
}

bool PaintReport(QPagedPaintDevice& device, bool landscape, const ReportSource& source,
                 int fromPage, int toPage, QString& error) {
  const size_t rowCount = source.rows.Count();
  const int rowsPerPage = RowsPerPage(landscape);
  const int pageCount = PageCount(rowCount, rowsPerPage);
  // Of 10 pages, 0 and 0 mean 1 to 10, 8 and 3 mean page 8 alone, and 50 as the first means page
  // 10. std::clamp needs a pageCount of at least 1.
  const int first = std::clamp(fromPage < 1 ? 1 : fromPage, 1, pageCount);
  const int last = std::clamp(toPage < 1 ? pageCount : toPage, first, pageCount);

  QPainter painter;
  if (!painter.begin(&device)) {
    error = QCoreApplication::translate("ReportPainter",
                                        "устройството за печат не може да бъде използвано");
    return false;
  }
  ReportPagePainter pagePainter(device);
  for (int page = first; page <= last; ++page) {
    // begin() has already opened the first page, so a new one is asked for only between pages;
    // otherwise a blank sheet would come out.
    if (page > first && !device.newPage()) {
      error =
          QCoreApplication::translate("ReportPainter", "нова страница не може да бъде започната");
      return false;
    }
    const ReportFrame frame = MeasureReportFrame(device, landscape);
    const ReportPage layout =
        LayoutReportPage(source.heading(), source.rows, rowCount, source.widths(), frame,
                         rowsPerPage, page, pageCount);
    pagePainter.Paint(painter, layout);
  }
  if (!painter.end()) {
    error = QCoreApplication::translate("ReportPainter", "отпечатването не завърши");
    return false;
  }
  return true;
}

// Qt gives 0 for both ends when no range is set, which PaintReport takes as the whole report.
bool PrintReport(QPrinter& printer, const ReportSource& source, QString& error) {
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return PaintReport(printer, landscape, source, printer.fromPage(), printer.toPage(), error);
}

}  // namespace taliro

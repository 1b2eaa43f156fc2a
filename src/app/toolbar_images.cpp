/*
 * Draws the toolbar's pictures with QPainter and cuts them into icons. ToolbarStrip walks a table
 * of drawing functions and moves the painter on by one square for each, so every function works in
 * its own 20 x 20 coordinates with the colours of one Palette. DisabledToolbarStrip recolours the
 * normal strip pixel by pixel, and ToolbarIcon copies the same square out of all three strips. A
 * function's place in the table is its image index, so moving an entry changes the picture that an
 * index gives.
 */
#include "app/toolbar_images.h"

#include <QPainter>

#include "widgets/icon_drawing.h"

namespace taliro {
namespace {

// The normal pictures keep to plain, muted colours; the hot ones are brighter.
struct Palette {
  QColor paper, paperEdge, folder, folderDark, disk, diskLabel, metal, ink, gold, goldDark, green,
      greenDark, red, blue, glass, pencil, pencilTip;
};

// The colours reach the Palette members by position alone, seventeen in each list. A member added
// or moved in the struct needs the same change in both lists, or later colours shift to the wrong
// member.
Palette MakePalette(bool hot) {
  if (hot)
    return {QColor(255, 255, 255), QColor(70, 90, 120),  QColor(255, 206, 60),
            QColor(205, 145, 20),  QColor(40, 100, 220), QColor(235, 240, 255),
            QColor(200, 205, 215), QColor(40, 45, 60),   QColor(255, 210, 40),
            QColor(200, 140, 0),   QColor(40, 190, 70),  QColor(10, 130, 40),
            QColor(235, 40, 40),   QColor(30, 110, 240), QColor(170, 225, 255),
            QColor(255, 170, 30),  QColor(60, 60, 60)};
  return {QColor(250, 250, 250), QColor(96, 96, 96),    QColor(220, 190, 90),  QColor(160, 130, 40),
          QColor(40, 70, 150),   QColor(220, 220, 220), QColor(190, 190, 190), QColor(50, 50, 50),
          QColor(215, 185, 60),  QColor(150, 115, 20),  QColor(50, 150, 70),   QColor(20, 100, 40),
          QColor(190, 40, 40),   QColor(40, 80, 170),   QColor(190, 220, 235), QColor(220, 160, 60),
          QColor(70, 70, 70)};
}

// The outline cuts the top right corner off and the two lines close the folded triangle. For
// DrawNew's rectangle the right edge is 15.5, so the cut runs from (10.5, 1.5) to (15.5, 6.5). The
// pen and brush stay changed for the caller.
void Page(QPainter& p, const Palette& c, QRectF r) {
  const double fold = 5;
  p.setPen(QPen(c.paperEdge, 1));
  p.setBrush(c.paper);
  p.drawPath(ClosedPath({{r.left(), r.top()},
                         {r.right() - fold, r.top()},
                         {r.right(), r.top() + fold},
                         {r.right(), r.bottom()},
                         {r.left(), r.bottom()}}));
  p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
  p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void DrawNew(QPainter& p, const Palette& c) {
  Page(p, c, QRectF(4.5, 1.5, 11, 17));
  p.setPen(QPen(c.metal, 1));
  // Gives three text lines, at 8.5, 11 and 13.5; the next value, 16, fails the test.
  for (double y = 8.5; y < 16; y += 2.5) p.drawLine(QPointF(7, y), QPointF(13, y));
}

void DrawOpen(QPainter& p, const Palette& c) {
  p.setPen(QPen(c.folderDark, 1));
  p.setBrush(c.folderDark);
  p.drawPath(
      ClosedPath({{1.5, 4.5}, {7, 4.5}, {8.5, 6.5}, {16.5, 6.5}, {16.5, 16.5}, {1.5, 16.5}}));
  // The front flap comes second because it must cover the lower part of the darker back.
  p.setBrush(c.folder);
  p.drawPath(ClosedPath({{4.5, 9.5}, {19.0, 9.5}, {16.5, 16.5}, {1.5, 16.5}}));
}

void DrawSave(QPainter& p, const Palette& c) {
  p.setPen(QPen(c.ink, 1));
  p.setBrush(c.disk);
  p.drawPath(ClosedPath({{2.5, 2.5}, {15.5, 2.5}, {17.5, 4.5}, {17.5, 17.5}, {2.5, 17.5}}));
  p.setBrush(c.diskLabel);
  p.drawRect(QRectF(5.5, 2.5, 9, 6));
  p.setBrush(c.metal);
  p.drawRect(QRectF(5.5, 11.5, 9, 6));
  p.setPen(QPen(c.disk, 2));
  p.drawLine(QPointF(12, 3.5), QPointF(12, 7.5));
}

void DrawPrint(QPainter& p, const Palette& c) {
  Page(p, c, QRectF(5.5, 1.5, 9, 8));
  p.setPen(QPen(c.ink, 1));
  p.setBrush(c.metal);
  p.drawRoundedRect(QRectF(1.5, 8.5, 17, 7), 1.5, 1.5);
  p.setBrush(c.paper);
  p.drawRect(QRectF(5.5, 13.5, 9, 5));
  p.setPen(QPen(c.green, 1.5));
  p.drawPoint(QPointF(15.5, 11));
}

void DrawCurrencies(QPainter& p, const Palette& c) {
  p.setPen(QPen(c.greenDark, 1));
  p.setBrush(c.green.lighter(140));
  p.drawRect(QRectF(1.5, 3.5, 15, 8));
  p.setBrush(c.paper);
  p.drawEllipse(QPointF(9, 7.5), 2.5, 2.5);
  p.setPen(QPen(c.goldDark, 1));
  p.setBrush(c.gold);
  // The coins are stacked from the bottom up, with tops at 14, 11.5 and 9, so each covers the
  // upper part of the one beneath it.
  for (int i = 0; i < 3; ++i) {
    const double y = 16.0 - i * 2.5;
    p.drawEllipse(QRectF(9.5, y - 2, 9, 4));
  }
}

void DrawCategories(QPainter& p, const Palette& c) {
  // The connecting lines go first: the upright starts at y 6, inside the folder box, which then
  // hides its end.
  p.setPen(QPen(c.ink, 1));
  p.drawLine(QPointF(5, 6), QPointF(5, 15.5));
  p.drawLine(QPointF(5, 10.5), QPointF(11, 10.5));
  p.drawLine(QPointF(5, 15.5), QPointF(11, 15.5));
  p.setBrush(c.folder);
  p.setPen(QPen(c.folderDark, 1));
  p.drawRect(QRectF(1.5, 1.5, 7, 5));
  p.setBrush(c.blue.lighter(150));
  p.setPen(QPen(c.blue, 1));
  p.drawRect(QRectF(11.5, 8.5, 7, 4));
  p.drawRect(QRectF(11.5, 13.5, 7, 4));
}

void DrawSearch(QPainter& p, const Palette& c) {
  // The handle goes before the lens, which covers the round cap at the handle's inner end.
  p.setPen(QPen(c.ink, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12.5, 12.5), QPointF(17.5, 17.5));
  p.setPen(QPen(c.ink, 1.5));
  p.setBrush(c.glass);
  p.drawEllipse(QPointF(8.5, 8.5), 5.5, 5.5);
}

void DrawRefresh(QPainter& p, const Palette& c) {
  p.setPen(QPen(c.greenDark, 2.2, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring(3.5, 3.5, 13, 13);
  // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arcs
  // cover 30 to 180 and 210 to 360 degrees, and the arrowheads sit at the two gaps.
  p.drawArc(ring, 30 * 16, 150 * 16);
  p.drawArc(ring, 210 * 16, 150 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(c.greenDark);
  p.drawPolygon(QPolygonF({QPointF(17.5, 4.0), QPointF(18.5, 10.0), QPointF(12.5, 8.5)}));
  p.drawPolygon(QPolygonF({QPointF(2.5, 16.0), QPointF(1.5, 10.0), QPointF(7.5, 11.5)}));
}

void DrawAdd(QPainter& p, const Palette& c) {
  p.setPen(QPen(c.greenDark, 1));
  p.setBrush(c.green);
  p.drawEllipse(QPointF(10, 10), 8, 8);
  p.setPen(QPen(c.paper, 2.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(10, 5), QPointF(10, 15));
  p.drawLine(QPointF(5, 10), QPointF(15, 10));
}

void DrawChange(QPainter& p, const Palette& c) {
  Page(p, c, QRectF(2.5, 1.5, 11, 16));
  // The pencil is drawn upright around a local origin and turned 45 degrees clockwise. Its tip at
  // (0, 7) lands near (8, 15), on the page. The restore keeps the turn from affecting later
  // drawing.
  p.save();
  p.translate(13, 10);
  p.rotate(45);
  p.setPen(QPen(c.ink, 1));
  p.setBrush(c.pencil);
  p.drawRect(QRectF(-2, -9, 4, 12));
  p.setBrush(c.paper);
  p.drawPolygon(QPolygonF({QPointF(-2, 3), QPointF(2, 3), QPointF(0, 7)}));
  p.setBrush(c.pencilTip);
  p.drawPolygon(QPolygonF({QPointF(-0.8, 5.4), QPointF(0.8, 5.4), QPointF(0, 7)}));
  p.restore();
}

void DrawDelete(QPainter& p, const Palette& c) {
  // The wider dark strokes must go first: 5 wide under 3 wide leaves a rim of one pixel on each
  // side.
  p.setPen(QPen(c.red.darker(140), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
  p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
  p.setPen(QPen(c.red, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
  p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
}

using Drawer = void (*)(QPainter&, const Palette&);
// Images 11 and 12 stay empty.
constexpr Drawer kDrawers[] = {DrawNew,        DrawOpen,       DrawSave,   DrawPrint,
                               DrawCurrencies, DrawCategories, DrawSearch, DrawRefresh,
                               DrawAdd,        DrawChange,     DrawDelete};

}  // namespace

QImage ToolbarStrip(bool hot) {
  QImage strip(kToolbarImageSize * kToolbarImageCount, kToolbarImageSize,
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the squares without a drawing would otherwise show
  // garbage.
  strip.fill(Qt::transparent);
  const Palette palette = MakePalette(hot);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  int index = 0;
  for (const Drawer draw : kDrawers) {
    // Shift and clip would add up from one picture to the next without save and restore. The clip
    // is set after the shift, so it is relative to the square: image 3 may touch only x 60 to 79.
    p.save();
    p.translate(index * kToolbarImageSize, 0);
    p.setClipRect(0, 0, kToolbarImageSize, kToolbarImageSize);
    draw(p, palette);
    p.restore();
    ++index;
  }
  return strip;
}

// The conversion to plain ARGB32 matters: in the premultiplied format the colours of
// half-transparent edge pixels are already scaled by alpha, and the grey computed from them would
// be too dark.
QImage DisabledToolbarStrip() {
  // Grey from the picture's own light and dark, lifted towards white and half transparent,
  // so a disabled button reads as unavailable on any band colour, as its caption does.
  QImage strip = ToolbarStrip(false).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < strip.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
    for (int x = 0; x < strip.width(); ++x) {
      const QRgb pixel = line[x];
      const int alpha = qAlpha(pixel);
      if (alpha == 0) continue;
      // Maps grey 0..255 onto 150..255: 0 gives 150, 100 gives 191 and 255 stays 255. Full alpha
      // 255 becomes 153.
      const int grey = 150 + qGray(pixel) * 105 / 255;
      line[x] = qRgba(grey, grey, grey, alpha * 3 / 5);
    }
  }
  return strip;
}

// The strips are built at the first call and kept. An index outside 0..12 yields blank pictures,
// since QImage::copy fills the area beyond the image with transparent pixels.
QIcon ToolbarIcon(int index) {
  // Built once; every button takes its square from the same strips.
  static const QImage normal = ToolbarStrip(false);
  static const QImage hot = ToolbarStrip(true);
  static const QImage disabled = DisabledToolbarStrip();
  const QRect square(index * kToolbarImageSize, 0, kToolbarImageSize, kToolbarImageSize);
  QIcon icon;
  // QPixmap needs a running QGuiApplication, so this cannot be called from static initialisation.
  icon.addPixmap(QPixmap::fromImage(normal.copy(square)), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(hot.copy(square)), QIcon::Active);
  icon.addPixmap(QPixmap::fromImage(disabled.copy(square)), QIcon::Disabled);
  return icon;
}

}  // namespace taliro

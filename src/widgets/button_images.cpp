/*
 * Paints the button pictures in code, without image files. Each public function passes a painting
 * lambda to Draw, which runs it once per pixmap size and gathers the results in one QIcon. Funnel
 * and Cross are shared shapes that leave their own pen on the painter, so whatever is drawn after
 * them has to set its own.
 */
#include "widgets/button_images.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

#include "widgets/icon_drawing.h"

namespace taliro {
namespace {

// Drawn on a 16 x 16 grid at each size a button may ask for.
QIcon Draw(const std::function<void(QPainter&)>& paint) {
  QIcon icon;
  for (const int size : {16, 24, 32}) {
    QPixmap pixmap(size, size);
    // A new QPixmap starts with undefined pixels, so it is cleared before anything is painted.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Painting code keeps to 0..16 coordinates at each size: at 24 pixels the factor is 1.5, and a
    // pen of 1.0 comes out 1.5 pixels wide.
    p.scale(size / 16.0, size / 16.0);
    paint(p);
    // The painter has to release the pixmap before the icon takes it.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void Funnel(QPainter& p) {
  p.setPen(QPen(QColor(20, 50, 110), 1.0));
  p.setBrush(QColor(70, 130, 210));
  p.drawPath(
      ClosedPath({{1.5, 2.5}, {13.5, 2.5}, {8.5, 8.0}, {8.5, 13.5}, {6.5, 12.0}, {6.5, 8.0}}));
}

void Cross(QPainter& p, QRectF box) {
  p.setPen(QPen(QColor(200, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
}

}  // namespace

QIcon RemoveChosenIcon() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1.4));
    p.drawLine(QPointF(2, 4), QPointF(10, 4));
    p.drawLine(QPointF(2, 8), QPointF(7, 8));
    p.drawLine(QPointF(2, 12), QPointF(10, 12));
    // The cross covers x from 9.5 to 14.5, clear of the middle line, which stops at 7 to leave it
    // room.
    Cross(p, QRectF(9.5, 6.5, 5, 5));
  });
}

QIcon ClearChosenIcon() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(90, 90, 90), 1.4));
    for (const double y : {3.0, 6.5, 10.0, 13.5}) p.drawLine(QPointF(2, y), QPointF(14, y));
    Cross(p, QRectF(3.5, 3.5, 9, 9));
  });
}

QIcon SaveFilterIcon() {
  return Draw([](QPainter& p) {
    Funnel(p);
    p.setPen(QPen(QColor(30, 30, 30), 0.8));
    p.setBrush(QColor(40, 40, 40));
    // Starts at x 9.5, right of the funnel's stem, which ends at 8.5.
    p.drawRect(QRectF(9.5, 9.5, 6, 6));
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(QRectF(11, 9.5, 3, 2));
  });
}

QIcon LoadFilterIcon() {
  return Draw([](QPainter& p) {
    Funnel(p);
    p.setPen(QPen(QColor(120, 90, 10), 0.8));
    p.setBrush(QColor(240, 200, 80));
    p.drawPath(ClosedPath({{8.5, 10}, {11, 10}, {12, 11}, {15.5, 11}, {15.5, 15.5}, {8.5, 15.5}}));
  });
}

QIcon NoFilterIcon() {
  return Draw([](QPainter& p) {
    Funnel(p);
    Cross(p, QRectF(9.5, 9.5, 5, 5));
  });
}

QIcon ApplyGreenIcon() {
  return Draw([](QPainter& p) {
    p.setPen(QPen(QColor(20, 110, 30), 1.0));
    p.setBrush(QColor(60, 170, 70));
    p.drawPath(ClosedPath({{6, 1.5},
                           {10, 1.5},
                           {10, 6},
                           {14.5, 6},
                           {14.5, 10},
                           {10, 10},
                           {10, 14.5},
                           {6, 14.5},
                           {6, 10},
                           {1.5, 10},
                           {1.5, 6},
                           {6, 6}}));
  });
}

}  // namespace taliro

#pragma once
// Shared by the program's hand-drawn pictures, which are mostly outlines given by their corners.

#include <QPainterPath>
#include <QPointF>
#include <initializer_list>

namespace taliro {

// Straight edges from corner to corner and back to the first one.
inline QPainterPath ClosedPath(std::initializer_list<QPointF> corners) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& corner : corners) {
    if (first)
      path.moveTo(corner);
    else
      path.lineTo(corner);
    first = false;
  }
  path.closeSubpath();
  return path;
}

}  // namespace taliro

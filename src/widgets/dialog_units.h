#pragma once
// Dialog-template units: a quarter of the average character width and an eighth of the line
// height of a window's font. The dialogs give their sizes, margins and gaps in them, so they
// grow with the font; Qt layouts place the controls.

#include <QMargins>
#include <QSize>

class QWidget;

namespace taliro {

// A layout's margins inside a group box for controls placed at the given distances from the
// group's outer edge: what the group's own frame and title take is left out.
QMargins MarginsInside(const QWidget& group, QMargins fromEdge);

class DialogUnits {
 public:
  explicit DialogUnits(const QWidget& window);
  int X(int units) const { return units * baseX_ / 4; }
  int Y(int units) const { return units * baseY_ / 8; }
  QSize Size(int width, int height) const { return QSize(X(width), Y(height)); }
  QMargins Margins(int left, int top, int right, int bottom) const {
    return QMargins(X(left), Y(top), X(right), Y(bottom));
  }
  // The same, in template units.
  QMargins InGroup(const QWidget& group, int left, int top, int right, int bottom) const {
    return MarginsInside(group, Margins(left, top, right, bottom));
  }
  // Gives a control the fixed size of its template rectangle.
  void Fix(QWidget* control, int width, int height) const;

 private:
  int baseX_ = 1;
  int baseY_ = 1;
};

}  // namespace taliro

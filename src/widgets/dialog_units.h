#pragma once
// Dialog-template units: a quarter of the average character width and an eighth of the line
// height of a window's font. The dialogs are laid out in them, so they grow with the font.

#include <QRect>

class QWidget;

namespace taliro {

class DialogUnits {
 public:
  explicit DialogUnits(const QWidget& window);
  QRect Rect(int x, int y, int width, int height) const;
  QSize Size(int width, int height) const;

 private:
  int baseX_ = 1;
  int baseY_ = 1;
};

}  // namespace taliro

/*
 * Measures a window's font once, at construction, and derives pixel sizes from it.
 */
#include "widgets/dialog_units.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace taliro {

DialogUnits::DialogUnits(const QWidget& window) {
  const QFontMetrics metrics(window.font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The alphabet has 52 letters, so dividing by 26 gives twice the average width, and adding 1
  // before halving rounds it: 390 gives 15, then 8.
  baseX_ = std::max(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2);
  baseY_ = std::max(1, metrics.height());
}

QMargins MarginsInside(const QWidget& group, QMargins fromEdge) {
  const QMargins frame = group.contentsMargins();
  // A distance of 10 with a frame of 4 leaves 6; a frame wider than the distance leaves 0.
  return QMargins(std::max(0, fromEdge.left() - frame.left()),
                  std::max(0, fromEdge.top() - frame.top()),
                  std::max(0, fromEdge.right() - frame.right()),
                  std::max(0, fromEdge.bottom() - frame.bottom()));
}

void DialogUnits::Fix(QWidget* control, int width, int height) const {
  control->setFixedSize(Size(width, height));
}

}  // namespace taliro

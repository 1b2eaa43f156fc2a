#include "widgets/dialog_units.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace taliro {

DialogUnits::DialogUnits(const QWidget& window) {
  const QFontMetrics metrics(window.font());
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  baseX_ = std::max(1, (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2);
  baseY_ = std::max(1, metrics.height());
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  return QRect(x * baseX_ / 4, y * baseY_ / 8, width * baseX_ / 4, height * baseY_ / 8);
}

QSize DialogUnits::Size(int width, int height) const {
  return QSize(width * baseX_ / 4, height * baseY_ / 8);
}

}  // namespace taliro

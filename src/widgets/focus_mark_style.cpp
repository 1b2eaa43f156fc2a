/*
 * Paints a dotted rectangle over a focused push button once the base style has drawn it, and
 * installs that behaviour as a proxy around the application's current style.
 */
#include "widgets/focus_mark_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace taliro {

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  const QRect frame = subElementRect(SE_PushButtonFocusRect, option, widget)
                          .intersected(option->rect.adjusted(3, 3, -3, -3));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  // drawRect with a one-pixel pen covers one pixel more than the given width and height, so a 20
  // by 10 frame is passed as 19 by 9.
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  painter->restore();
}

void UseFocusMarks() {
  // The application owns the style; the style owns its base, the platform's style.
  QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

}  // namespace taliro

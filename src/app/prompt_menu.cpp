#include "app/prompt_menu.h"

#include <QEvent>

namespace taliro {

int MenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
  if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

PromptMenu::PromptMenu(const QString& title, QStyle* style, QWidget* parent)
    : QMenu(title, parent) {
  setStyle(style);
}

bool PromptMenu::event(QEvent* event) {
  const bool handled = QMenu::event(event);
  // Mouse moves, keys, leaving and hiding all may move the highlight; asking after each event
  // is cheaper than knowing which ones do.
  QAction* now = activeAction();
  if (now != highlighted_) {
    highlighted_ = now;
    if (isVisible()) emit Highlighted(now);
  }
  return handled;
}

}  // namespace taliro

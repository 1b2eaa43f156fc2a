#include "app/toolbar_band.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>

#include "app/toolbar_images.h"
#include "widgets/flow_layout.h"

namespace taliro {

ToolbarBand::ToolbarBand(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AFX_IDW_TOOLBAR"));
  flow_ = new FlowLayout(this, 1);
  flow_->setContentsMargins(kGripperWidth + 2, 2, 2, 2);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QToolButton* ToolbarBand::AddButton(QAction* action) {
  auto* button = new QToolButton(this);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(kToolbarImageSize, kToolbarImageSize));
  // A button whose command has no tooltip part shows none (not its caption).
  button->installEventFilter(this);
  flow_->addWidget(button);
  buttons_.push_back(button);
  return button;
}

void ToolbarBand::EqualizeButtons() {
  QSize size;
  for (QToolButton* button : buttons_) size = size.expandedTo(button->sizeHint());
  size.setWidth(std::clamp(size.width(), kMinButtonWidth, kMaxButtonWidth));
  for (QToolButton* button : buttons_) button->setFixedSize(size);
  flow_->invalidate();
}

void ToolbarBand::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The window's own minimum knows nothing of wrapped rows: without this the rows would take
  // their height from the view below when the window is made both narrow and low.
  const int height = heightForWidth(width());
  if (height > 0 && minimumHeight() != height) setMinimumHeight(height);
}

int ToolbarBand::RowCount() const { return flow_->RowCount(width()); }

bool ToolbarBand::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button && button->defaultAction() &&
        button->defaultAction()->property("taliroTooltip").toString().isEmpty())
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolbarBand::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  // Band borders: an etched line above and below.
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, height() - 2, width() - 1, height() - 2);
  p.setPen(pal.color(QPalette::Light));
  p.drawLine(0, 1, width() - 1, 1);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
  // The gripper: two raised vertical bars.
  for (int x : {3, 6}) {
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(x, 4, x, height() - 5);
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(x + 1, 4, x + 1, height() - 5);
  }
}

}  // namespace taliro

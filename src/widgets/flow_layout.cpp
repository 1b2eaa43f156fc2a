/*
 * Places items from left to right and wraps them into rows. Arrange does the work for both
 * purposes: setGeometry runs it to move the items, while heightForWidth and RowCount run it only
 * to measure, so measured and real rows agree. The layout owns the items in items_ until takeAt
 * hands one out.
 */
#include "widgets/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace taliro {

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent) {
  setSpacing(spacing);
  setContentsMargins(0, 0, 0, 0);
}

// takeAt returns null once the list is empty, which ends the loop. Deleting an item leaves its
// widget alone.
FlowLayout::~FlowLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }

QLayoutItem* FlowLayout::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // Narrow enough for the widest single item, so the window can shrink and the rows grow.
  QSize size;
  for (const QLayoutItem* item : items_) size = size.expandedTo(item->minimumSize());
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  // All items in one row.
  int width = 0;
  int height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    // Spacing goes only between items: widths 50 and 30 with spacing 6 make 86.
    width += hint.width() + (width > 0 ? spacing() : 0);
    height = std::max(height, hint.height());
  }
  const QMargins m = contentsMargins();
  return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  Arrange(rect, true);
}

int FlowLayout::RowCount(int width) const {
  int rows = 0;
  Arrange(QRect(0, 0, width, 0), false, &rows);
  return rows;
}

// Returns the height used, margins included. With width 100, no margins, spacing 5 and three 40 x
// 20 items, the second ends at 85 and fits; the third would run from 90 to 130, so it starts a row
// at y 25, giving two rows and a height of 45.
int FlowLayout::Arrange(const QRect& rect, bool apply, int* rows) const {
  const QMargins m = contentsMargins();
  const QRect area = rect.marginsRemoved(m);
  int x = area.x();
  int y = area.y();
  int rowHeight = 0;
  int rowCount = 0;
  for (QLayoutItem* item : items_) {
    // Items of hidden widgets count as empty and take neither room nor spacing; if all are empty,
    // the row count stays 0.
    if (item->isEmpty()) continue;
    const QSize hint = item->sizeHint();
    if (rowCount == 0) rowCount = 1;
    // A new row when the item would cross the right edge, unless it is the row's first.
    if (x > area.x() && x + hint.width() > area.right() + 1) {
      x = area.x();
      y += rowHeight + spacing();
      rowHeight = 0;
      ++rowCount;
    }
    if (apply) item->setGeometry(QRect(QPoint(x, y), hint));
    x += hint.width() + spacing();
    rowHeight = std::max(rowHeight, hint.height());
  }
  if (rows) *rows = rowCount;
  // y began below the top margin, so subtracting rect.y() keeps that margin in the result and only
  // the bottom one is added.
  return y + rowHeight - rect.y() + m.bottom();
}

}  // namespace taliro

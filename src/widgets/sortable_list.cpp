/*
 * Sorts a table's rows on a header click, paints its sort mark and shows cut-off cell texts as
 * tool tips. A click goes through OnHeaderClicked, which takes the direction from a click state
 * and picks a typed or a byte-wise sort. Both compute an order, a list of old row numbers, and
 * hand it to the model's ReorderRows, which moves the rows and tells the view where its indexes
 * went. The style class only changes drawing and measuring. SetSortableModel must come before
 * sorting, as without a model the sorts do nothing.
 */
#include "widgets/sortable_list.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolTip>
#include <numeric>

#include "widgets/dialog_kit.h"

namespace taliro {
namespace {

constexpr int kArrowWidth = 9;
constexpr int kArrowHeight = 5;
constexpr int kArrowGap = 4;

// Draws what the list looks like beyond the platform's style: a right-aligned text keeps a
// few pixels from the column border, in the header and in the cells, and the sort mark is
// drawn by the list itself, pointing up for ascending (Qt's styles point it down).
class SortableListStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The cast gives null for an option of another type, so everything but a complete header
    // section goes to the platform's style untouched.
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_Header || header == nullptr) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    // The section is painted first because the label and the mark lie on top of it.
    QProxyStyle::drawControl(CE_HeaderSection, header, painter, widget);
    const int margin = pixelMetric(PM_HeaderMargin, header, widget);
    const int right = margin + CSortableList::kTextPadding;
    QStyleOptionHeader label = *header;
    label.rect = header->rect.adjusted(margin, 0, -right, 0);
    const bool marked = header->sortIndicator != QStyleOptionHeader::None;
    // Ends the text 9 + 4 = 13 pixels earlier, so that it cannot run under the mark.
    if (marked) label.rect.setRight(label.rect.right() - kArrowWidth - kArrowGap);
    // The copied option carries no sort mark, so the base style is not asked to allow for one in
    // the label.
    label.sortIndicator = QStyleOptionHeader::None;
    QProxyStyle::drawControl(CE_HeaderLabel, &label, painter, widget);
    if (!marked) return;
    // Qt calls an ascending sort SortDown.
    const bool ascending = header->sortIndicator == QStyleOptionHeader::SortDown;
    // With a header whose right edge is 99 and a margin of 4, right is 8 and the mark covers
    // pixels 83 to 91. The label then ends at 78, which leaves the 4 pixels of kArrowGap between
    // them.
    const QRect r(header->rect.right() - right - kArrowWidth + 1,
                  header->rect.center().y() - kArrowHeight / 2, kArrowWidth, kArrowHeight);
    const QPolygon arrow =
        ascending
            ? QPolygon({QPoint(r.left(), r.bottom() + 1), QPoint(r.right() + 1, r.bottom() + 1),
                        QPoint(r.left() + kArrowWidth / 2, r.top()),
                        QPoint(r.left() + kArrowWidth / 2 + 1, r.top())})
            : QPolygon({QPoint(r.left(), r.top()), QPoint(r.right() + 1, r.top()),
                        QPoint(r.left() + kArrowWidth / 2 + 1, r.bottom() + 1),
                        QPoint(r.left() + kArrowWidth / 2, r.bottom() + 1)});
    // The painter is shared with whatever is drawn next, so the pen, brush and antialiasing set
    // here must not stay behind.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(header->palette.color(QPalette::ButtonText));
    painter->drawPolygon(arrow);
    painter->restore();
  }

  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    // Only the text rectangle of right-aligned cells is narrowed, by the same padding the header
    // label uses, so a number column lines up with its caption.
    QRect r = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_ItemViewItemText)
      if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
        if (item->displayAlignment & Qt::AlignRight)
          r.setRight(r.right() - CSortableList::kTextPadding);
    return r;
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Widens the size hint by 4 + 4 = 8 pixels to make up for the padding and gap that drawControl
    // takes from the label.
    if (type == CT_HeaderSection) s.rwidth() += CSortableList::kTextPadding + kArrowGap;
    return s;
  }
};

}  // namespace

std::vector<std::string> SortableTableModel::ColumnTexts(int column) const {
  std::vector<std::string> texts;
  const int rows = rowCount();
  texts.reserve(static_cast<size_t>(rows));
  for (int r = 0; r < rows; ++r) texts.push_back(CellText(r, column));
  return texts;
}

std::vector<size_t> SortableTableModel::TypedOrder(int column, SortColumnType type,
                                                   bool ascending) const {
  return TypedSortOrder(ColumnTexts(column), type, ascending);
}

// An order of the wrong length is ignored. Beyond that the caller must pass each old row number
// exactly once, since the entries are used directly as positions.
void SortableTableModel::ReorderRows(const std::vector<size_t>& order) {
  if (order.size() != static_cast<size_t>(rowCount())) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Taken after the announcement, when views have stored their selection as persistent indexes,
  // and before the rows move, while the row numbers are still the old ones.
  const QModelIndexList before = persistentIndexList();
  PermuteRows(order);
  // Turns the order round, from "which old row is here" to "where did the old row go". For order
  // {2, 0, 1}, newRowOf is {1, 2, 0}: a current row 2 becomes row 0.
  std::vector<int> newRowOf(order.size());
  for (size_t i = 0; i < order.size(); ++i) newRowOf[order[i]] = static_cast<int>(i);
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before)
    after.push_back(this->index(newRowOf[static_cast<size_t>(index.row())], index.column()));
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

CSortableList::CSortableList(QWidget* parent) : ShownColumnsOnly<QTableView>(parent) {
  // setStyle() does not take ownership, so the list is made the style's parent. The header needs
  // its own call because a widget's style is not passed on to its children.
  auto* style = new SortableListStyle;
  style->setParent(this);
  setStyle(style);
  horizontalHeader()->setStyle(style);
  horizontalHeader()->setSectionsClickable(true);
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CSortableList::OnHeaderClicked);
  OneTabStop(*this);
}

// model_ is for sorting and the view's own pointer for display, so a model set through setModel()
// alone would not be sorted. Neither pointer owns the model.
void CSortableList::SetSortableModel(SortableTableModel* model) {
  model_ = model;
  setModel(model);
}

void CSortableList::SetTypedMode(std::vector<SortColumnType> columnTypes,
                                 SortClickState& sharedClicks) {
  columnTypes_ = std::move(columnTypes);
  // Only the address is kept, so the shared state must outlive this list's use of it.
  sharedClicks_ = &sharedClicks;
}

void CSortableList::SortTyped(int column, bool ascending) {
  if (model_ == nullptr || column < 0 || static_cast<size_t>(column) >= columnTypes_.size()) return;
  model_->ReorderRows(
      model_->TypedOrder(column, columnTypes_[static_cast<size_t>(column)], ascending));
}

bool CSortableList::SortRows(int column, bool ascending, int firstRow, int lastRow) {
  if (model_ == nullptr || column < 0 || column >= model_->columnCount()) return false;
  // This pass comes before the texts are read, so firstRow and lastRow count rows in the typed
  // order. It also runs before the range check: a false return can still leave the rows
  // rearranged.
  if (IsTypedMode()) SortTyped(column, ownState_.ascending);
  const int rows = model_->rowCount();
  if (lastRow == -1) lastRow = rows - 1;
  // An empty table gives lastRow -1 and a single row gives 0, so both stop here.
  if (firstRow < 0 || lastRow <= firstRow || lastRow >= rows) return false;

  const std::vector<std::string> all = model_->ColumnTexts(column);
  const std::vector<std::string> range(all.begin() + firstRow, all.begin() + lastRow + 1);
  const std::vector<size_t> rangeOrder = ByteSortOrder(range, ascending);
  // Rows outside the range keep their places, and the range's order is shifted by firstRow. With
  // five rows, range 1 to 3 and rangeOrder {2, 0, 1}, order becomes {0, 3, 1, 2, 4}.
  std::vector<size_t> order(all.size());
  std::iota(order.begin(), order.end(), size_t{0});
  for (size_t i = 0; i < rangeOrder.size(); ++i)
    order[static_cast<size_t>(firstRow) + i] = static_cast<size_t>(firstRow) + rangeOrder[i];
  model_->ReorderRows(order);
  return true;
}

void CSortableList::OnHeaderClicked(int column) {
  // SetTypedMode sets the types and sharedClicks_ together, so the pointer is valid in this
  // branch. The typed click calls SortTyped directly, because SortRows would follow it with a
  // byte-wise sort.
  if (IsTypedMode()) {
    const bool ascending = sharedClicks_->Click(column);
    SortTyped(column, ascending);
    horizontalHeader()->setSortIndicator(column,
                                         ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  } else {
    const bool ascending = ownState_.Click(column);
    SortRows(column, ascending, 0, -1);
    horizontalHeader()->setSortIndicator(column,
                                         ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
  }
  horizontalHeader()->setSortIndicatorShown(true);
  // The user's place: the current row, wherever the sort took it.
  if (currentIndex().isValid()) ScrollToRow(currentIndex().row());
}

void CSortableList::ScrollToRow(int row) {
  if (model() == nullptr || row < 0 || row >= model()->rowCount()) return;
  // Looks for the first visible column to aim at, since a hidden cell cannot be scrolled to; with
  // every column hidden there is nothing to do.
  int column = 0;
  while (column < model()->columnCount() && isColumnHidden(column)) ++column;
  if (column == model()->columnCount()) return;
  // The scroll bars learn the new row count only at the next layout, which may not have run.
  executeDelayedItemsLayout();
  updateGeometries();
  // scrollTo() may also move sideways to show the chosen column, so the horizontal position is
  // saved and put back.
  const int x = horizontalScrollBar()->value();
  scrollTo(model()->index(row, column));
  horizontalScrollBar()->setValue(x);
}

bool CSortableList::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  // The whole text of a cell too narrow for it; elsewhere the list's own tip.
  const auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  if (index.isValid()) {
    const QString text = index.data(Qt::DisplayRole).toString();
    // Estimates the room the text needs. With a frame margin of 2 that is 2 * (2 + 1) + 4 = 10
    // pixels extra, so a text of 95 in a cell of 100 gets a tip and one of 90 does not.
    const QRect cell = visualRect(index);
    const int margins =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + kTextPadding;
    if (fontMetrics().horizontalAdvance(text) + margins > cell.width()) {
      // Passing the cell's rectangle makes Qt hide the tip once the mouse leaves that cell.
      QToolTip::showText(help->globalPos(), text, viewport(), cell);
      return true;
    }
  }
  // With no tip of the list's own, hiding clears one still showing from another cell.
  if (!toolTip().isEmpty())
    QToolTip::showText(help->globalPos(), toolTip(), viewport());
  else
    QToolTip::hideText();
  return true;
}

}  // namespace taliro

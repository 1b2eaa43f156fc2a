/*
 * Shows a category tree built from a flat node list, marks the item under the mouse and reports
 * one chosen by Enter or Space. Each item carries its id and its undecoded name in data roles, and
 * lookups and selection work from the id, not the shown text. Mouse events set the hot index, and
 * the delegate compares each painted index with it. Expanding an item, by hand or through code
 * that scrolls to a hidden one, collapses its open siblings.
 */
#include "widgets/category_tree_widget.h"

#include <QByteArray>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

#include "widgets/dialog_kit.h"
#include "widgets/qt_text.h"

namespace taliro {

namespace {

constexpr int kIdRole = Qt::UserRole;
// The name's bytes as they came, so ItemName needs no conversion back from the shown text.
constexpr int kNameRole = Qt::UserRole + 1;

// Draws the item under the mouse underlined in blue, as a hot-tracking tree does.
class HotItemDelegate final : public QStyledItemDelegate {
 public:
  explicit HotItemDelegate(CCategoryTreeWidget& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index != tree_.HotIndex()) return;
    option->font.setUnderline(true);
    option->palette.setColor(QPalette::Text, QColor(0, 0, 255));
  }

 private:
  CCategoryTreeWidget& tree_;
};

}  // namespace

CCategoryTreeWidget::CCategoryTreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setExpandsOnDoubleClick(false);  // a double click chooses
  // Without tracking, Qt sends moves only while a button is held, and the hot item would not
  // follow the mouse.
  setMouseTracking(true);
  // The view does not own its delegate; the delegate is freed as the tree's child.
  setItemDelegate(new HotItemDelegate(*this));
  connect(this, &QTreeWidget::itemExpanded, this, &CCategoryTreeWidget::OnItemExpanded);
  OneTabStop(*this);
}

void AddCategoryItems(QTreeWidget& tree, const std::vector<CategoryTreeNode>& nodes) {
  std::vector<QTreeWidgetItem*> items;
  items.reserve(nodes.size());
  QList<QTreeWidgetItem*> topLevel;
  for (const CategoryTreeNode& node : nodes) {
    // A parent is an index into nodes and must come before its children. With parents -1, 0, 0, 1
    // the last node goes under items[1], itself a child of items[0].
    auto* item = node.parent < 0 ? new QTreeWidgetItem
                                 : new QTreeWidgetItem(items[static_cast<size_t>(node.parent)]);
    item->setText(0, QStringFromCp1251(node.name));
    item->setData(0, kIdRole, node.id);
    item->setData(0, kNameRole,
                  QByteArray(node.name.data(), static_cast<qsizetype>(node.name.size())));
    if (node.parent < 0) topLevel.push_back(item);
    items.push_back(item);
  }
  tree.addTopLevelItems(topLevel);
}

void CCategoryTreeWidget::Fill(const std::vector<CategoryTreeNode>& nodes) {
  clear();
  hot_ = QPersistentModelIndex();
  AddCategoryItems(*this, nodes);
}

// Null gives 0, so a caller that must tell "none" from id 0 needs SelectedId.
int32_t CCategoryTreeWidget::ItemId(const QTreeWidgetItem* item) {
  return item ? item->data(0, kIdRole).toInt() : 0;
}

std::string CCategoryTreeWidget::ItemName(const QTreeWidgetItem* item) {
  if (!item) return {};
  const QByteArray bytes = item->data(0, kNameRole).toByteArray();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QTreeWidgetItem* CCategoryTreeWidget::FindItem(int32_t id) const {
  // The iterator takes only a non-const tree. Collapsed branches are searched too, and the first
  // of duplicate ids wins.
  for (QTreeWidgetItemIterator it(const_cast<CCategoryTreeWidget*>(this)); *it; ++it)
    if (ItemId(*it) == id) return *it;
  return nullptr;
}

std::optional<int32_t> CCategoryTreeWidget::SelectedId() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return ItemId(selected.front());
}

void CCategoryTreeWidget::SelectId(int32_t id) {
  QTreeWidgetItem* item = FindItem(id);
  if (!item) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(item);
  item->setSelected(true);
  // Also expands collapsed ancestors, which runs OnItemExpanded and closes their siblings.
  scrollToItem(item);
}

void CCategoryTreeWidget::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  QTreeWidgetItem* item = currentItem();
  // Enter on the keypad carries KeypadModifier, so that one is ignored; with Shift, Ctrl or Alt
  // the key goes to the base class.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if ((enter || key == Qt::Key_Space) && plain && item) {
    setCurrentItem(item);  // selected too, as a click before a double click selects it
    event->accept();
    emit ItemChosenByKey(item, enter);
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void CCategoryTreeWidget::mouseMoveEvent(QMouseEvent* event) {
  // Over empty space the index is invalid, which clears the hot item.
  SetHot(indexAt(event->position().toPoint()));
  QTreeWidget::mouseMoveEvent(event);
}

void CCategoryTreeWidget::leaveEvent(QEvent* event) {
  SetHot(QModelIndex());
  QTreeWidget::leaveEvent(event);
}

void CCategoryTreeWidget::SetHot(const QModelIndex& index) {
  if (index == hot_) return;
  // Kept so that the row losing the underline is repainted as well.
  const QModelIndex old = hot_;
  hot_ = index;
  if (old.isValid()) viewport()->update(visualRect(old));
  if (index.isValid()) viewport()->update(visualRect(index));
}

void CCategoryTreeWidget::OnItemExpanded(QTreeWidgetItem* item) {
  QTreeWidgetItem* parent = item->parent();
  const int count = parent ? parent->childCount() : topLevelItemCount();
  for (int i = 0; i < count; ++i) {
    QTreeWidgetItem* sibling = parent ? parent->child(i) : topLevelItem(i);
    // Collapsing does not emit itemExpanded, so this slot is not entered again.
    if (sibling != item && sibling->isExpanded()) sibling->setExpanded(false);
  }
}

}  // namespace taliro

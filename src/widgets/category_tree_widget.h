#pragma once
// The category tree of the category dialogs: each item carries its category's id and name
// bytes, the item under the mouse is highlighted, and one branch of a level is expanded at a
// time.

#include <QPersistentModelIndex>
#include <QTreeWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lists/category_tree.h"

namespace taliro {

// Inserts the nodes (in their order) into any tree; each item carries its category's id, read
// back with CCategoryTreeWidget::ItemId, and its name bytes.
void AddCategoryItems(QTreeWidget& tree, const std::vector<CategoryTreeNode>& nodes);

class CCategoryTreeWidget final : public QTreeWidget {
  Q_OBJECT
 public:
  explicit CCategoryTreeWidget(QWidget* parent = nullptr);

  // Removes every item and inserts the nodes (in their order).
  void Fill(const std::vector<CategoryTreeNode>& nodes);

  static int32_t ItemId(const QTreeWidgetItem* item);
  // Windows-1251, as the document holds it.
  static std::string ItemName(const QTreeWidgetItem* item);
  // The first item of the id, depth first; null when the tree has none.
  QTreeWidgetItem* FindItem(int32_t id) const;
  std::optional<int32_t> SelectedId() const;
  // Selects the item of the id and brings it into view; clears the selection when none.
  void SelectId(int32_t id);

  // The item under the mouse (invalid when none).
  QPersistentModelIndex HotIndex() const { return hot_; }

 signals:
  // Enter or Space on the highlighted item: what a double click on it does, by the keys. The
  // key stays with the tree, so it never presses the dialog's default button.
  void ItemChosenByKey(QTreeWidgetItem* item, bool enter);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void SetHot(const QModelIndex& index);
  void OnItemExpanded(QTreeWidgetItem* item);

  QPersistentModelIndex hot_;
};

}  // namespace taliro

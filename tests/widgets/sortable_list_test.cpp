#include "widgets/sortable_list.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "view/core/sort_click_state.h"

namespace taliro {
namespace {

// Rows of plain texts, as the category editor and the currency desk will hold them.
class TextRows final : public SortableTableModel {
 public:
  explicit TextRows(std::vector<std::vector<std::string>> rows) : rows_(std::move(rows)) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : 2;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return QString::fromStdString(CellText(index.row(), index.column()));
  }
  std::string CellText(int row, int column) const override {
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(column)];
  }
  std::vector<std::string> Column(int column) const { return ColumnTexts(column); }

 protected:
  void PermuteRows(const std::vector<size_t>& order) override {
    std::vector<std::vector<std::string>> sorted;
    for (const size_t i : order) sorted.push_back(rows_[i]);
    rows_ = std::move(sorted);
  }

 private:
  std::vector<std::vector<std::string>> rows_;
};

using Texts = std::vector<std::string>;

TEST(SortableList, TextModeSortsBytewiseWithItsOwnClickState) {
  TextRows rows({{"b", "2"}, {"B", "10"}, {"a", "9"}});
  CSortableList list;
  list.SetSortableModel(&rows);
  list.OnHeaderClicked(0);
  EXPECT_EQ(rows.Column(0), (Texts{"B", "a", "b"}));
  list.OnHeaderClicked(0);
  EXPECT_EQ(rows.Column(0), (Texts{"b", "a", "B"}));
  EXPECT_FALSE(list.Ascending());
  list.OnHeaderClicked(1);  // texts, so "10" before "2"
  EXPECT_EQ(rows.Column(1), (Texts{"10", "2", "9"}));

  // A range: only rows 1..2 move.
  ASSERT_EQ(rows.Column(0), (Texts{"B", "b", "a"}));
  EXPECT_TRUE(list.SortRows(0, true, 1, -1));
  EXPECT_EQ(rows.Column(0), (Texts{"B", "a", "b"}));
  EXPECT_FALSE(list.SortRows(0, true, 2, 2));
  EXPECT_FALSE(list.SortRows(5, true, 0, -1));
}

TEST(SortableList, TypedListsShareOneClickState) {
  SortClickState shared;
  TextRows first({{"x", "10"}, {"y", "9"}});
  TextRows second({{"p", "1.5"}, {"q", "20"}});
  CSortableList a;
  CSortableList b;
  a.SetSortableModel(&first);
  b.SetSortableModel(&second);
  a.SetTypedMode({SortColumnType::Text, SortColumnType::WholeNumber}, shared);
  b.SetTypedMode({SortColumnType::Text, SortColumnType::Decimal}, shared);
  a.OnHeaderClicked(1);
  EXPECT_EQ(first.Column(1), (Texts{"9", "10"}));
  // The same column clicked next in another list sorts it descending.
  b.OnHeaderClicked(1);
  EXPECT_EQ(second.Column(1), (Texts{"20", "1.5"}));
  EXPECT_TRUE(a.Ascending());
  EXPECT_TRUE(b.Ascending());
}

}  // namespace
}  // namespace taliro

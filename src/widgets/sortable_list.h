#pragma once
// A table that sorts on a header click: in text mode byte-wise with this list's own click
// state, in typed mode by one type per column (whole number, decimal, text, date) with the
// click state that every typed list of the program shares (handed in with the typed mode).

#include <QAbstractTableModel>
#include <QTableView>
#include <string>
#include <vector>

#include "lists/sort_click_state.h"
#include "lists/sort_keys.h"
#include "widgets/accessible_table.h"

namespace taliro {

// What a sortable list needs of its model: the cell texts as shown, and a way to move rows.
class SortableTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Windows-1251, exactly as the cell shows it.
  virtual std::string CellText(int row, int column) const = 0;
  // The texts of one column for every row, for one sort.
  virtual std::vector<std::string> ColumnTexts(int column) const;
  // The rows in a column's typed order (TypedSortOrder of its texts). A model whose texts live
  // elsewhere may order them without making a copy of the column.
  virtual std::vector<size_t> TypedOrder(int column, SortColumnType type, bool ascending) const;
  // Row i becomes the old row order[i]; marks and the current row move with their rows.
  void ReorderRows(const std::vector<size_t>& order);

 protected:
  virtual void PermuteRows(const std::vector<size_t>& order) = 0;
};

class CSortableList : public ShownColumnsOnly<QTableView> {
  Q_OBJECT
 public:
  explicit CSortableList(QWidget* parent = nullptr);

  // What a right-aligned text keeps from its column's border beyond the style's own margin.
  static constexpr int kTextPadding = 4;

  void SetSortableModel(SortableTableModel* model);
  SortableTableModel* SortableModel() const { return model_; }

  // One type per column, and the click state the typed lists share; an empty list means text
  // mode.
  void SetTypedMode(std::vector<SortColumnType> columnTypes, SortClickState& sharedClicks);
  bool IsTypedMode() const { return !columnTypes_.empty(); }
  // The list's own direction. In typed mode it stays ascending: clicks use the shared state.
  bool Ascending() const { return ownState_.ascending; }

  // In typed mode every row is first sorted by the column's type in the list's own direction.
  // Then rows firstRow..lastRow (-1 = the last row) are sorted byte-wise in the given
  // direction. False when the column does not exist or that range is not at least two rows.
  bool SortRows(int column, bool ascending, int firstRow, int lastRow);

  // A left click on a header section.
  void OnHeaderClicked(int column);

  // Brings a row into view at once, also right after the rows were replaced; the horizontal
  // scroll position stays where the user left it.
  void ScrollToRow(int row);

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  void SortTyped(int column, bool ascending);

  SortableTableModel* model_ = nullptr;
  std::vector<SortColumnType> columnTypes_;
  SortClickState ownState_;
  SortClickState* sharedClicks_ = nullptr;  // set with the typed mode
};

}  // namespace taliro

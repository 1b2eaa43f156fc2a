#pragma once
// What a screen reader learns of a table: the columns the user sees, never those a list hides
// (an id, a width of 0). Qt's own accessible table counts every column of the model, and the
// events its table view sends number the cells by them too; a view made with ShownColumnsOnly
// gets a table of the shown columns and sends its events in that table's numbering.
//
// The table's children are the column headers (while the header shows) and then the cells,
// row by row: child (row + 1) * columns + column, columns and column counted among the shown
// ones. Cells are made when asked for; nothing walks the rows.

#include <QAbstractItemView>
#include <QItemSelection>
#include <QModelIndex>
#include <QTableView>
#include <utility>
#include <vector>

namespace taliro {

// Marks a view whose accessible table is made of its shown columns.
class ShownColumnsTag {
 public:
  ShownColumnsTag();  // installs the accessible face of such views, once

 protected:
  ~ShownColumnsTag() = default;
};

// With a reader active Qt makes a view's accessible face while the view is being built (its
// parent is set), before the view is one of ours: that face of every model column gives way
// to the table of the shown columns.
void ClaimAccessibleFace(QTableView& view);

// The model columns a reader is told of, in the order they are shown.
std::vector<int> ShownColumns(const QTableView& view);

// The table's child index of a cell (-1 for a cell of a hidden column or an invalid index).
int ShownChildIndex(const QTableView& view, const QModelIndex& index);

// The children a view tells a reader of: its current cell (a current cell of a hidden column
// is read as its row's first shown cell) and the first shown cell of a selection change; -1
// for none.
int CurrentCellChild(const QTableView& view, const QModelIndex& current);
int FirstSelectedChild(const QTableView& view, const QItemSelection& selection);

// What QTableView tells a reader of a new current cell or of a changed selection, numbered as
// the table of shown columns numbers its children.
void TellCurrentCell(QTableView& view, const QModelIndex& current);
void TellSelection(QTableView& view, const QItemSelection& selected,
                   const QItemSelection& deselected);

template <class Table>
class ShownColumnsOnly : public ShownColumnsTag, public Table {
 public:
  template <typename... Args>
  explicit ShownColumnsOnly(Args&&... args) : Table(std::forward<Args>(args)...) {
    ClaimAccessibleFace(*this);
  }
  Q_DISABLE_COPY_MOVE(ShownColumnsOnly)

 protected:
  // QTableView's own would number the cell by every column of the model.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    QAbstractItemView::currentChanged(current, previous);
    TellCurrentCell(*this, current);
  }
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    QAbstractItemView::selectionChanged(selected, deselected);
    TellSelection(*this, selected, deselected);
  }
};

}  // namespace taliro

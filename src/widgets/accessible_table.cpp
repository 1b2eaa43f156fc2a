/*
 * Gives a table view an accessibility tree that holds just the columns on display, in the order
 * the user sees them, with the column headers as an extra first row while they are shown. A
 * factory hands this tree to Qt for views that carry the tag class; the table object then makes
 * cell and header objects on demand and finds them again by model row and column. Positions told
 * to a reader count shown columns, while the cache and the selection model work with model
 * columns, so nearly every call translates through ShownColumns. The free functions at the end
 * announce focus and selection changes with the same child numbering.
 */
#include "widgets/accessible_table.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <map>

namespace taliro {
namespace {

using Spans = std::vector<std::pair<int, int>>;  // first and last row, sorted, apart

// isHidden is true for a header that was itself hidden, not for one whose window is merely not on
// screen yet, so the child numbering does not depend on whether the window is showing.
QHeaderView* ShownHeader(const QTableView& view) {
  QHeaderView* header = view.horizontalHeader();
  return header != nullptr && !header->isHidden() ? header : nullptr;
}

// The number of rows the header takes in the child numbering. child, childCount, indexOfChild and
// ShownChildIndex must all add or subtract it alike, or events would name the wrong cell.
int HeaderRows(const QTableView& view) { return ShownHeader(view) != nullptr ? 1 : 0; }

// Turns a model column into its place among the shown ones, or -1 when it is not shown. With shown
// = {2, 0, 3}, column 3 gives 2 and column 1 gives -1.
int Position(const std::vector<int>& shown, int column) {
  const auto at = std::find(shown.begin(), shown.end(), column);
  return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
}

// A current cell in a hidden column (a row made current by its id) is read as its row's first
// shown cell.
QModelIndex ShownIndexFor(const QTableView& view, const QModelIndex& index) {
  if (!index.isValid()) return {};
  const std::vector<int> shown = ShownColumns(view);
  if (shown.empty()) return {};
  if (Position(shown, index.column()) >= 0) return index;
  return index.sibling(index.row(), shown.front());
}

// The rows of the selection in one column, merged.
Spans SelectedSpans(const QItemSelection& selection, const QModelIndex& root, int column) {
  Spans spans;
  for (const QItemSelectionRange& range : selection)
    if (range.parent() == root && range.left() <= column && column <= range.right())
      spans.emplace_back(range.top(), range.bottom());
  // Ranges come in the order they were selected and may overlap. Sorting by first row lets one
  // pass join those that overlap or touch: 4-6 and 0-3 become 0-6, because 4 <= 3 + 1. Length and
  // Covers rely on the result being sorted and apart, otherwise rows would be counted twice or
  // missed.
  std::sort(spans.begin(), spans.end());
  Spans merged;
  for (const auto& span : spans)
    if (!merged.empty() && span.first <= merged.back().second + 1)
      merged.back().second = std::max(merged.back().second, span.second);
    else
      merged.push_back(span);
  return merged;
}

// Walks both lists side by side, so the cost follows the number of spans and not of rows. {0-5,
// 8-9} with {3-8} gives 3-5 and then 8-8. Both inputs must be sorted and apart, and the result is
// so too.
Spans Intersect(const Spans& a, const Spans& b) {
  Spans both;
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const int first = std::max(a[i].first, b[j].first);
    const int last = std::min(a[i].second, b[j].second);
    // The span that ends first can meet nothing further in the other list, so that one is left
    // behind; the longer one may still overlap the next span.
    if (first <= last) both.emplace_back(first, last);
    (a[i].second < b[j].second ? i : j)++;
  }
  return both;
}

// A binary search for the last span starting at or before the row. The largest int as second value
// puts a span that starts exactly at the row before the search point. In {0-2, 4-6}, row 4 finds
// 4-6 and is covered, while row 3 finds 0-2, which ends too early.
bool Covers(const Spans& spans, int row) {
  const auto after = std::upper_bound(spans.begin(), spans.end(),
                                      std::make_pair(row, std::numeric_limits<int>::max()));
  return after != spans.begin() && std::prev(after)->second >= row;
}

int Length(const Spans& spans) {
  int rows = 0;
  for (const auto& [first, last] : spans) rows += last - first + 1;
  return rows;
}

// A null rectangle stays null instead of being moved to the widget's corner, so "nowhere on
// screen" remains recognisable to the caller.
QRect GlobalRect(const QWidget& widget, const QRect& local) {
  return local.isNull() ? QRect() : local.translated(widget.mapToGlobal(QPoint(0, 0)));
}

// One column header, known by its model column. A plain number does not follow inserted or removed
// columns, which is why ShownTable::modelChange drops these objects when columns change. The view
// is held weakly, so an object outliving it reports itself invalid.
class ShownHeaderCell final : public QAccessibleInterface {
 public:
  ShownHeaderCell(QTableView* view, int column) : view_(view), column_(column) {}
  int Column() const { return column_; }

  bool isValid() const override {
    return view_ && view_->model() != nullptr &&
           column_ < view_->model()->columnCount(view_->rootIndex());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const QAbstractItemModel& model = *view_->model();
    if (t == QAccessible::Description)
      return model.headerData(column_, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
    if (t != QAccessible::Name) return {};
    // A text the model supplies for readers wins over the visible caption, which is the fallback.
    const QString name =
        model.headerData(column_, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    return !name.isEmpty() ? name : model.headerData(column_, Qt::Horizontal).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const QHeaderView& header = *view_->horizontalHeader();
    // Section positions are relative to the header's viewport and already include horizontal
    // scrolling, so the viewport is the widget to map from.
    return GlobalRect(*header.viewport(), QRect(header.sectionViewportPosition(column_), 0,
                                                header.sectionSize(column_), header.height()));
  }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (view_) {
      state.invisible = ShownHeader(*view_) == nullptr || !view_->isVisible();
      state.disabled = !view_->isEnabled();
    }
    return state;
  }

 private:
  QPointer<QTableView> view_;
  int column_;
};

// One cell of the table. The persistent index follows the cell when rows are inserted, removed or
// sorted, so the object keeps naming the same record; the table's cache key is what has to be
// brought up to date. Texts and states are read from the model and the view at each call, so
// nothing here goes stale when data changes.
class ShownCell final : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
 public:
  ShownCell(QTableView* view, const QModelIndex& index) : view_(view), index_(index) {}
  const QPersistentModelIndex& Index() const { return index_; }

  bool isValid() const override { return view_ && view_->model() != nullptr && index_.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(view_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
    if (t != QAccessible::Name) return {};
    const QString name = index_.data(Qt::AccessibleTextRole).toString();
    return !name.isEmpty() ? name : index_.data(Qt::DisplayRole).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    return GlobalRect(*view_->viewport(), view_->visualRect(index_));
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    // A cell scrolled out of view, or with no rectangle at all, meets no part of the view and is
    // reported invisible; it still exists and can be read.
    if (!GlobalRect(*view_, view_->rect()).intersects(rect())) state.invisible = true;
    state.selected = isSelected();
    state.focused = view_->selectionModel() != nullptr &&
                    index_ == ShownIndexFor(*view_, view_->selectionModel()->currentIndex());
    if (index_.flags() & Qt::ItemIsSelectable) {
      state.selectable = true;
      state.focusable = true;
      state.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
      state.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    return state;
  }
  // The casts must be made before the pointer becomes void*: with several base classes each
  // interface sits at its own address, and Qt casts the result straight back to the type it asked
  // for.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override {
    return isValid() && view_->selectionModel() != nullptr &&
           view_->selectionModel()->isSelected(index_);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // The place on display, not the model column: with columns shown as {2, 0, 3}, a cell of model
  // column 0 answers 1. It is -1 while the column is hidden, although the cell itself is still
  // valid.
  int columnIndex() const override {
    return isValid() ? Position(ShownColumns(*view_), index_.column()) : -1;
  }
  int rowIndex() const override { return isValid() ? index_.row() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override { return {toggleAction()}; }
  // Toggles the selection as the view's own settings would allow it. The selection model knows
  // nothing of the view's selection mode or behaviour, so both are applied here by hand.
  void doAction(const QString& action) override {
    if (action != toggleAction() || !isValid() || view_->selectionModel() == nullptr ||
        view_->selectionMode() == QAbstractItemView::NoSelection)
      return;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Deselect;
    // In single-selection mode the old selection has to be cleared along with the new choice,
    // since a plain Select would add a second one.
    if (!isSelected())
      flags = view_->selectionMode() == QAbstractItemView::SingleSelection
                  ? QItemSelectionModel::ClearAndSelect
                  : QItemSelectionModel::Select;
    // Widens the change to the whole row or column where the view selects that way, for
    // deselecting as well, so no partly selected row is left.
    if (view_->selectionBehavior() == QAbstractItemView::SelectRows)
      flags |= QItemSelectionModel::Rows;
    else if (view_->selectionBehavior() == QAbstractItemView::SelectColumns)
      flags |= QItemSelectionModel::Columns;
    view_->selectionModel()->select(index_, flags);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QTableView> view_;
  QPersistentModelIndex index_;
};

// The table of the shown columns. Its cells and headers are made when first asked for and kept
// by their model row and column (a header's row is -1) until they go with their rows.
class ShownTable final : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  explicit ShownTable(QTableView* view) : QAccessibleObject(view) {}
  // The cells and headers are registered with Qt's accessibility cache and would stay there after
  // the table is gone, so the table releases them itself.
  ~ShownTable() override {
    Forget([](const QAccessibleInterface*) { return true; });
  }

  QTableView* View() const { return qobject_cast<QTableView*>(object()); }
  const QAbstractItemModel* Model() const { return View() != nullptr ? View()->model() : nullptr; }

  // Finds or makes the object for a model row and model column; row -1 means the column's header.
  // Callers check their ranges and translate shown positions first. A cached cell counts only if
  // its index still stands at the place asked for. The result is null when there is no model or no
  // such cell.
  QAccessibleInterface* Cell(int row, int column) const {
    QTableView* view = View();
    if (view == nullptr || view->model() == nullptr) return nullptr;
    const auto known = children_.find({row, column});
    if (known != children_.end()) {
      QAccessibleInterface* child = QAccessible::accessibleInterface(known->second);
      const auto* cell = dynamic_cast<const ShownCell*>(child);
      // Without a reader Qt tells no model changes: a cell moved with its row is found anew.
      if (child != nullptr &&
          (cell == nullptr || (cell->Index().row() == row && cell->Index().column() == column)))
        return child;
      const QAccessible::Id id = known->second;
      children_.erase(known);
      // The cell found under this key now belongs elsewhere. It is filed under its present place
      // so that a reader holding it keeps a live object, and is deleted only when its row is gone
      // or that place already has an object.
      if (cell != nullptr) {
        const auto at = std::make_pair(cell->Index().row(), cell->Index().column());
        if (!cell->isValid() || !children_.emplace(at, id).second)
          QAccessible::deleteAccessibleInterface(id);
      }
    }
    QAccessibleInterface* made = nullptr;
    if (row < 0) {
      made = new ShownHeaderCell(view, column);
    } else {
      const QModelIndex index = view->model()->index(row, column, view->rootIndex());
      if (!index.isValid()) return nullptr;
      made = new ShownCell(view, index);
    }
    // Registering hands the object to Qt's cache, which deletes it on request; the table keeps
    // just the id. If Qt has dropped the object meanwhile, the id looks up as null instead of
    // leaving a dangling pointer.
    const QAccessible::Id id = QAccessible::registerAccessibleInterface(made);
    children_.emplace(std::make_pair(row, column), id);
    return made;
  }

  // QAccessibleInterface
  bool isValid() const override { return View() != nullptr; }
  QWindow* window() const override {
    return View() != nullptr ? View()->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (View() == nullptr || View()->selectionModel() == nullptr) return nullptr;
    const QModelIndex current = ShownIndexFor(*View(), View()->selectionModel()->currentIndex());
    return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QTableView* view = View();
    if (view == nullptr) return nullptr;
    const QPoint global(x, y);
    // The header is tried first because it lies outside the viewport that indexAt works on. A
    // point past the last section gives logical index -1, which is no shown column, and so no
    // child.
    if (QHeaderView* header = ShownHeader(*view)) {
      const QPoint at = header->mapFromGlobal(global);
      if (header->rect().contains(at)) {
        const int column = header->logicalIndexAt(at);
        return Position(ShownColumns(*view), column) >= 0 ? Cell(-1, column) : nullptr;
      }
    }
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(global));
    if (!index.isValid() || Position(ShownColumns(*view), index.column()) < 0) return nullptr;
    return Cell(index.row(), index.column());
  }
  QAccessibleInterface* parent() const override {
    if (View() != nullptr && View()->parentWidget() != nullptr)
      return QAccessible::queryAccessibleInterface(View()->parentWidget());
    return QAccessible::queryAccessibleInterface(qApp);
  }
  // Children are numbered row by row across the shown columns, headers first. With 3 shown columns
  // and a header, child 7 is row 7 / 3 - 1 = 1 at position 7 % 3 = 1, and child 2 gives row -1,
  // the header of the third shown column.
  QAccessibleInterface* child(int index) const override {
    if (View() == nullptr || index < 0) return nullptr;
    const std::vector<int> shown = ShownColumns(*View());
    if (shown.empty()) return nullptr;
    const int columns = static_cast<int>(shown.size());
    const int row = index / columns - HeaderRows(*View());
    if (row >= rowCount()) return nullptr;
    return Cell(row, shown[static_cast<size_t>(index % columns)]);
  }
  int childCount() const override {
    if (View() == nullptr) return 0;
    return (rowCount() + HeaderRows(*View())) * columnCount();
  }
  // The inverse of child: row 1 at position 1 of 3 columns under a header gives (1 + 1) * 3 + 1 =
  // 7. A child of another table, a cell whose row is gone and a column no longer shown all give
  // -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (View() == nullptr || child == nullptr) return -1;
    const std::vector<int> shown = ShownColumns(*View());
    const int columns = static_cast<int>(shown.size());
    if (const auto* header = dynamic_cast<const ShownHeaderCell*>(child)) {
      if (HeaderRows(*View()) == 0 || header->parent() != this) return -1;
      return Position(shown, header->Column());
    }
    if (const auto* cell = dynamic_cast<const ShownCell*>(child)) {
      if (!cell->isValid() || cell->parent() != this) return -1;
      const int position = Position(shown, cell->Index().column());
      if (position < 0) return -1;
      return (cell->Index().row() + HeaderRows(*View())) * columns + position;
    }
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (View() == nullptr) return {};
    if (t == QAccessible::Description) return View()->accessibleDescription();
    return t == QAccessible::Name ? View()->accessibleName() : QString();
  }
  QRect rect() const override {
    if (View() == nullptr || !View()->isVisible()) return {};
    return GlobalRect(*View(), View()->rect());
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (const QTableView* view = View()) {
      state.invisible = !view->isVisible();
      state.focusable = view->focusPolicy() != Qt::NoFocus;
      state.focused = view->hasFocus();
      state.disabled = !view->isEnabled();
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Negative rows are refused here because Cell would take row -1 for a header; row 0 is the first
  // data row, not counting the header.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (View() == nullptr || row < 0 || row >= rowCount()) return nullptr;
    const std::vector<int> shown = ShownColumns(*View());
    if (column < 0 || column >= static_cast<int>(shown.size())) return nullptr;
    return Cell(row, shown[static_cast<size_t>(column)]);
  }
  QString columnDescription(int column) const override {
    if (View() == nullptr) return {};
    const std::vector<int> shown = ShownColumns(*View());
    // A view without a model has no shown columns, so this range check also keeps the Model() call
    // below from meeting null.
    if (column < 0 || column >= static_cast<int>(shown.size())) return {};
    return Model()->headerData(shown[static_cast<size_t>(column)], Qt::Horizontal).toString();
  }
  QString rowDescription(int row) const override {
    return Model() != nullptr ? Model()->headerData(row, Qt::Vertical).toString() : QString();
  }
  int columnCount() const override {
    return View() != nullptr ? static_cast<int>(ShownColumns(*View()).size()) : 0;
  }
  int rowCount() const override {
    return Model() != nullptr ? Model()->rowCount(View()->rootIndex()) : 0;
  }

  // Selections are read from their ranges: a million marked rows are one range.
  int selectedCellCount() const override {
    // Counts in shown columns only: a selected row of a table with 10 columns, 3 of them hidden,
    // counts 7 cells.
    int cells = 0;
    for (const Spans& spans : ColumnSpans()) cells += Length(spans);
    return cells;
  }
  QList<QAccessibleInterface*> selectedCells() const override {
    // A reader lists them to read them out: a screenful, not the million of a whole register.
    constexpr int kMostCells = 1000;
    QList<QAccessibleInterface*> cells;
    const std::vector<Spans> columns = ColumnSpans();
    if (columns.empty()) return cells;
    Spans rows;
    // The spans of all columns are pooled to visit only rows with something selected. They may
    // overlap between columns, so lastDone keeps a row from being visited twice: after 0-4, the
    // span 2-6 continues at row 5.
    for (const Spans& spans : columns) rows.insert(rows.end(), spans.begin(), spans.end());
    std::sort(rows.begin(), rows.end());
    const std::vector<int> shown = ShownColumns(*View());
    int lastDone = -1;
    for (const auto& [first, last] : rows)
      for (int row = std::max(first, lastDone + 1); row <= last; lastDone = row++)
        for (size_t c = 0; c < shown.size(); ++c) {
          if (cells.size() >= kMostCells) return cells;
          // columns and shown are in the same display order, so c picks the selected rows and the
          // model column of the same shown column.
          if (Covers(columns[c], row)) cells.push_back(Cell(row, shown[c]));
        }
    return cells;
  }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return Length(RowSpans()); }
  QList<int> selectedColumns() const override {
    QList<int> columns;
    const std::vector<Spans> spans = ColumnSpans();
    // The spans are merged, so a total equal to the row count means that every row is selected.
    // Without the test for rows, an empty table would report all its columns as selected, 0 being
    // equal to 0.
    for (size_t c = 0; c < spans.size(); ++c)
      if (rowCount() > 0 && Length(spans[c]) == rowCount()) columns.push_back(static_cast<int>(c));
    return columns;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (const auto& [first, last] : RowSpans())
      for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  }
  bool isColumnSelected(int column) const override {
    const std::vector<Spans> spans = ColumnSpans();
    return column >= 0 && column < static_cast<int>(spans.size()) && rowCount() > 0 &&
           Length(spans[static_cast<size_t>(column)]) == rowCount();
  }
  bool isRowSelected(int row) const override { return Covers(RowSpans(), row); }
  // The 0 is a shown position, so the row is addressed through its first visible cell. Refused
  // when the view selects whole columns, as a row could not be selected alone there.
  bool selectRow(int row) override {
    return Select(row, 0, QAbstractItemView::SelectColumns, QItemSelectionModel::Rows, true);
  }
  // Works through row 0, so it returns false for a table without rows.
  bool selectColumn(int column) override {
    return Select(0, column, QAbstractItemView::SelectRows, QItemSelectionModel::Columns, true);
  }
  bool unselectRow(int row) override {
    return Select(row, 0, QAbstractItemView::SelectColumns, QItemSelectionModel::Rows, false);
  }
  bool unselectColumn(int column) override {
    return Select(0, column, QAbstractItemView::SelectRows, QItemSelectionModel::Columns, false);
  }

  // Qt calls this when the model changes while accessibility is active. It keeps the cached
  // objects in step with their rows, so a reader's cell goes on meaning the same record.
  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    switch (event->modelChangeType()) {
      // Nothing to do, as cells hold no copy of their text or state.
      case QAccessibleTableModelChangeEvent::DataChanged: return;
      case QAccessibleTableModelChangeEvent::ModelReset:
        Forget([](const QAccessibleInterface*) { return true; });
        return;
      default: break;
    }
    // Rows or columns came or went: a cell follows its row, a header goes when columns move.
    const bool columnsMoved =
        event->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsInserted ||
        event->modelChangeType() == QAccessibleTableModelChangeEvent::ColumnsRemoved;
    // Cells whose row or column was removed go first, since their index no longer gives a place to
    // file them under. Headers survive row changes, but not column changes, after which their
    // plain column number may mean another column.
    Forget([columnsMoved](const QAccessibleInterface* child) {
      const auto* cell = dynamic_cast<const ShownCell*>(child);
      return cell != nullptr ? !cell->isValid() : columnsMoved;
    });
    // The keys are rebuilt in a new map because old and new places overlap: after a row is
    // inserted at the top, the cell of row 0 moves to row 1 while the old cell of row 1 is still
    // filed there.
    std::map<std::pair<int, int>, QAccessible::Id> moved;
    for (const auto& [key, id] : children_) {
      const auto* cell = dynamic_cast<const ShownCell*>(QAccessible::accessibleInterface(id));
      const auto at =
          cell != nullptr ? std::make_pair(cell->Index().row(), cell->Index().column()) : key;
      if (!moved.emplace(at, id).second) QAccessible::deleteAccessibleInterface(id);
    }
    children_ = std::move(moved);
  }

 private:
  template <typename Drop>
  void Forget(Drop drop) {
    // An entry whose object Qt has already deleted is simply removed; the others are deleted
    // through Qt's cache when drop says so.
    for (auto it = children_.begin(); it != children_.end();) {
      QAccessibleInterface* child = QAccessible::accessibleInterface(it->second);
      if (child == nullptr || drop(child)) {
        if (child != nullptr) QAccessible::deleteAccessibleInterface(it->second);
        it = children_.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Per shown column the rows selected in it.
  std::vector<Spans> ColumnSpans() const {
    std::vector<Spans> columns;
    const QTableView* view = View();
    if (view == nullptr || view->selectionModel() == nullptr) return columns;
    // Taken once and used for all columns. The result has one entry per shown column, empty where
    // nothing is selected, so its indexes are shown positions.
    const QItemSelection selection = view->selectionModel()->selection();
    for (const int column : ShownColumns(*view))
      columns.push_back(SelectedSpans(selection, view->rootIndex(), column));
    return columns;
  }

  // The rows selected in every shown column.
  Spans RowSpans() const {
    const std::vector<Spans> columns = ColumnSpans();
    if (columns.empty()) return {};
    // Narrows the first column's rows by each further column. Hidden columns do not count, so a
    // row is selected when all its visible cells are.
    Spans rows = columns.front();
    for (size_t c = 1; c < columns.size(); ++c) rows = Intersect(rows, columns[c]);
    return rows;
  }

  // Common to selecting and unselecting. Column is a shown position, refused is the selection
  // behaviour that rules out this kind of selection, and whole widens the one cell to its row or
  // column. False means nothing was changed. Unselecting is not held back by the behaviour, only
  // by a view that allows no selection at all.
  bool Select(int row, int column, QAbstractItemView::SelectionBehavior refused,
              QItemSelectionModel::SelectionFlag whole, bool select) {
    QTableView* view = View();
    if (view == nullptr || view->selectionModel() == nullptr || row < 0 || row >= rowCount())
      return false;
    const std::vector<int> shown = ShownColumns(*view);
    if (column < 0 || column >= static_cast<int>(shown.size())) return false;
    if (view->selectionMode() == QAbstractItemView::NoSelection ||
        (select && view->selectionBehavior() == refused))
      return false;
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::Deselect;
    if (select)
      flags = view->selectionMode() == QAbstractItemView::SingleSelection
                  ? QItemSelectionModel::ClearAndSelect
                  : QItemSelectionModel::Select;
    view->selectionModel()->select(
        view->model()->index(row, shown[static_cast<size_t>(column)], view->rootIndex()),
        flags | whole);
    return true;
  }

  // Keyed by model row and column. Mutable because the const queries of Qt's interface create the
  // children they return.
  mutable std::map<std::pair<int, int>, QAccessible::Id> children_;
};

// Defined after ShownTable because it needs its Cell. The header comes from the table's cache, so
// a reader gets the same object here as through child or childAt.
QList<QAccessibleInterface*> ShownCell::columnHeaderCells() const {
  if (!isValid() || ShownHeader(*view_) == nullptr) return {};
  auto* table = dynamic_cast<ShownTable*>(QAccessible::queryAccessibleInterface(view_.data()));
  QAccessibleInterface* header = table != nullptr ? table->Cell(-1, index_.column()) : nullptr;
  return header != nullptr ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* ShownColumnsFactory(const QString&, QObject* object) {
  auto* view = qobject_cast<QTableView*>(object);
  // Returning null leaves the object to Qt's other factories, so untagged table views keep their
  // usual accessibility. The cast goes sideways from QObject to the tag and succeeds only once the
  // tag part of the object is constructed.
  if (view == nullptr || dynamic_cast<ShownColumnsTag*>(object) == nullptr) return nullptr;
  return new ShownTable(view);
}

// The first cell of a selection change that a reader can see.
QModelIndex FirstShown(const QTableView& view, const QItemSelection& selection) {
  // Within a range the leftmost shown column on display is taken, together with the range's first
  // row. Ranges lying entirely in hidden columns are passed over.
  const std::vector<int> shown = ShownColumns(view);
  for (const QItemSelectionRange& range : selection)
    for (const int column : shown)
      if (range.left() <= column && column <= range.right())
        return range.model()->index(range.top(), column, range.parent());
  return {};
}

void Tell(QTableView& view, QAccessible::Event type, int child) {
  // In a Qt accessibility event child -1 stands for the widget itself, so sending it would
  // announce the whole table instead of no cell.
  if (child < 0) return;
  QAccessibleEvent event(&view, type);
  event.setChild(child);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

ShownColumnsTag::ShownColumnsTag() {
  // A static local, so the factory is installed once, when the first tagged view is constructed,
  // however many follow.
  static const bool installed = (QAccessible::installFactory(&ShownColumnsFactory), true);
  (void)installed;
}

// Qt keeps the first interface made for an object. If one was asked for before the tag could be
// recognised, the standard table face is in the cache; deleting it makes the next query go through
// the factory again. A ShownTable already in place is kept with its children.
void ClaimAccessibleFace(QTableView& view) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
  if (face != nullptr && dynamic_cast<ShownTable*>(face) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

// The model columns on display, from left to right as the user has arranged them; hidden and
// zero-width columns are left out. If columns 0 to 3 are arranged as 2, 0, 1, 3 and 0 is hidden,
// the result is {2, 1, 3}. All positions and child numbers are built on this order, so it must be
// read afresh after columns are moved or hidden.
std::vector<int> ShownColumns(const QTableView& view) {
  std::vector<int> shown;
  const QHeaderView* header = view.horizontalHeader();
  if (view.model() == nullptr || header == nullptr) return shown;
  const int columns = view.model()->columnCount(view.rootIndex());
  for (int visual = 0; visual < header->count(); ++visual) {
    const int column = header->logicalIndex(visual);
    if (column >= 0 && column < columns && !header->isSectionHidden(column) &&
        header->sectionSize(column) > 0)
      shown.push_back(column);
  }
  return shown;
}

// The same number as ShownTable::indexOfChild, worked out without creating a cell object. The two
// formulas must stay alike. An index of another model, such as a source model behind a proxy,
// gives -1.
int ShownChildIndex(const QTableView& view, const QModelIndex& index) {
  if (!index.isValid() || index.model() != view.model()) return -1;
  const std::vector<int> shown = ShownColumns(view);
  const int position = Position(shown, index.column());
  if (position < 0) return -1;
  return (index.row() + HeaderRows(view)) * static_cast<int>(shown.size()) + position;
}

int CurrentCellChild(const QTableView& view, const QModelIndex& current) {
  return ShownChildIndex(view, ShownIndexFor(view, current));
}

int FirstSelectedChild(const QTableView& view, const QItemSelection& selection) {
  return ShownChildIndex(view, FirstShown(view, selection));
}

void TellCurrentCell(QTableView& view, const QModelIndex& current) {
  // The check for an active reader comes first, so that moving about the table costs no column
  // lookup when nobody listens.
  if (QAccessible::isActive()) Tell(view, QAccessible::Focus, CurrentCellChild(view, current));
}

void TellSelection(QTableView& view, const QItemSelection& selected,
                   const QItemSelection& deselected) {
  if (!QAccessible::isActive()) return;
  // One event for each direction, naming the first visible cell, however many cells changed; a
  // reader can ask the table for the rest. A side with nothing visible gives -1 and sends no
  // event.
  Tell(view, QAccessible::SelectionAdd, FirstSelectedChild(view, selected));
  Tell(view, QAccessible::SelectionRemove, FirstSelectedChild(view, deselected));
}

}  // namespace taliro

/*
 * Feeds the operation list to Qt's views and keeps two orders of rows: the one on display and the
 * one the last refresh gave. While they agree, inRefreshOrder_ is true and rows_ serves as both;
 * the first sort or search copies the refresh order into refreshRows_ before it touches rows_.
 * Single changes then go to the refresh order alone, and Settle puts it back on display. Changes
 * to displayed rows are announced as a reset, a row insertion or removal, or one layout change
 * that carries the persistent indexes along.
 */
#include "view/ui/operation_list_model.h"

#include <algorithm>
#include <array>

#include "model/taliro_doc.h"
#include "view/core/filter.h"
#include "view/core/list_csv.h"
#include "view/core/record_actions.h"
#include "widgets/qt_text.h"

namespace taliro {
namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// In column order (OpColumn).
const std::array<OperationColumnInfo, kOpColumnCount> kColumns = {{
    {0, kLeft, SortColumnType::Decimal},    // kColId
    {0, kLeft, SortColumnType::Decimal},    // kColMasterId
    {75, kLeft, SortColumnType::Date},      // kColDate
    {250, kLeft, SortColumnType::Text},     // kColDescr
    {40, kCentre, SortColumnType::Text},    // kColType
    {150, kLeft, SortColumnType::Text},     // kColCategory
    {80, kRight, SortColumnType::Decimal},  // kColSum
    {50, kCentre, SortColumnType::Text},    // kColCurrency
    {80, kRight, SortColumnType::Decimal},  // kColSumBGL
    {250, kLeft, SortColumnType::Text},     // kColNotes
    {150, kLeft, SortColumnType::Date},     // kColLastModified
    {80, kCentre, SortColumnType::Text},    // kColPaid
}};

}  // namespace

// The column is not checked: it must lie between 0 and kOpColumnCount - 1.
const OperationColumnInfo& OperationColumn(int column) {
  return kColumns[static_cast<size_t>(column)];
}

OperationListModel::OperationListModel(const CTaliroDoc& doc, QObject* parent)
    : SortableTableModel(parent), rows_(doc) {}

void OperationListModel::SetRows(const FilterResult& result) {
  beginResetModel();
  rows_.Assign(result);
  known_ = inRefreshOrder_ = true;
  refreshRows_ = {};
  endResetModel();
  // This header's text is made from the unit held by rows_, which the new result may have changed.
  emit headerDataChanged(Qt::Horizontal, kColSumBGL, kColSumBGL);
}

void OperationListModel::Clear() {
  beginResetModel();
  rows_.Clear();
  known_ = inRefreshOrder_ = false;
  refreshRows_ = {};
  endResetModel();
}

const std::vector<OperationRows::Row>* OperationListModel::RefreshRows() const {
  if (!known_) return nullptr;
  return inRefreshOrder_ ? &rows_.Rows() : &refreshRows_;
}

// Must run before rows_ is changed. A second sort or search returns at the first line, so the
// saved order is not overwritten with one already sorted or thinned out.
void OperationListModel::LeaveRefreshOrder() {
  if (!inRefreshOrder_) return;
  if (known_) refreshRows_ = rows_.Rows();
  inRefreshOrder_ = false;
}

// Does nothing once a sort or search has changed the display, since row changes then reach only
// refreshRows_. A repeated call is ignored as well, so the indexes noted at the first one stay in
// use.
void OperationListModel::BeginRowChanges() {
  if (inRefreshOrder_ && !changingRows_) BeginLayoutChange();
}

void OperationListModel::BeginLayoutChange() {
  changingRows_ = true;
  rowsBefore_ = rowCount();
  emit layoutAboutToBeChanged({}, QAbstractItemModel::HorizontalSortHint);
  // Read after the signal, because a view may create persistent indexes in answer to it, and those
  // must be moved too.
  persistent_ = persistentIndexList();
  persistentRows_.clear();
  for (const QModelIndex& index : persistent_) persistentRows_.push_back(index.row());
}

// Persistent indexes are moved before layoutChanged goes out, so views that answer the signal find
// them at their new rows. A noted row of -1 stands for a removed row and gives an invalid index.
// Without a matching begin, only the present row count is returned.
int OperationListModel::EndRowChanges() {
  if (!changingRows_) return rowCount();
  changingRows_ = false;
  QModelIndexList moved;
  moved.reserve(persistent_.size());
  for (qsizetype i = 0; i < persistent_.size(); ++i) {
    const int row = persistentRows_[static_cast<size_t>(i)];
    moved.push_back(row >= 0 ? index(row, persistent_[i].column()) : QModelIndex());
  }
  changePersistentIndexList(persistent_, moved);
  persistent_ = {};
  persistentRows_.clear();
  emit layoutChanged({}, QAbstractItemModel::HorizontalSortHint);
  return rowsBefore_;
}

// The row is a position in the refresh order. It goes from the saved order alone, from the display
// with its own removal signals, or from the display silently while a layout change is open.
void OperationListModel::RemoveRow(size_t row) {
  if (!inRefreshOrder_) {
    refreshRows_.erase(refreshRows_.begin() + static_cast<std::ptrdiff_t>(row));
    return;
  }
  if (!changingRows_) {
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    rows_.RemoveAt(row);
    endRemoveRows();
    return;
  }
  rows_.RemoveAt(row);
  // Noted rows follow the removal: taking out row 2 turns 1, 2, 5 into 1, -1, 4. A -1 from an
  // earlier removal stays as it is.
  for (int& r : persistentRows_)
    if (r > static_cast<int>(row))
      --r;
    else if (r == static_cast<int>(row))
      r = -1;
}

void OperationListModel::InsertRow(size_t row, OperationRows::Row value) {
  if (!inRefreshOrder_) {
    GrowByAnEighth(refreshRows_);
    refreshRows_.insert(refreshRows_.begin() + static_cast<std::ptrdiff_t>(row), value);
    return;
  }
  if (!changingRows_) {
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row));
    rows_.InsertAt(row, value);
    endInsertRows();
    return;
  }
  rows_.InsertAt(row, value);
  // Inserting at row 2 turns noted rows 1, 2, 5 into 1, 3, 6; a -1 is below every row and stays.
  for (int& r : persistentRows_)
    if (r >= static_cast<int>(row)) ++r;
}

// Outside the refresh order the number does not name a displayed row, so nothing is emitted;
// Settle later announces the whole layout.
void OperationListModel::RowChanged(size_t row) {
  if (!inRefreshOrder_) return;
  const int r = static_cast<int>(row);
  emit dataChanged(index(r, 0), index(r, kOpColumnCount - 1));
}

void OperationListModel::TextsChanged() {
  if (rowCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, kOpColumnCount - 1), {Qt::DisplayRole});
}

int OperationListModel::Settle() {
  if (!inRefreshOrder_) {
    // Every row may move: the persistent indexes keep their rows while there are as many.
    BeginLayoutChange();
    rows_.Reassign(std::move(refreshRows_));
    refreshRows_ = {};
    inRefreshOrder_ = true;
    // Indexes keep their row numbers, not their records. If ten rows become seven, those on rows 7
    // to 9 become invalid.
    for (int& r : persistentRows_)
      if (r >= rowCount()) r = -1;
    return EndRowChanges();
  }
  // Settle stands first in the condition because it must run even for an empty list. If it let go
  // of held texts, the columns from last modification to paid are repainted.
  if (rows_.Settle() && rowCount() > 0)
    emit dataChanged(index(0, kColLastModified), index(rowCount() - 1, kColPaid));
  return rowCount();
}

std::vector<int> OperationListModel::MarkRowsPaid(CTaliroDoc& doc, const std::vector<int>& marked) {
  // The qualified name is needed: inside the class, the plain one would find this method instead
  // of the free function.
  const std::vector<int> changed = taliro::MarkRowsPaid(doc, rows_, marked);
  for (const int row : changed)
    emit dataChanged(index(row, kColLastModified), index(row, kColPaid));
  return changed;
}

// Flags are by displayed row; a list of another length is ignored. The refresh order is saved
// first, so the dropped rows are missing only from the display and return at Settle.
void OperationListModel::KeepRows(const std::vector<bool>& keep) {
  if (keep.size() != rows_.Count()) return;
  LeaveRefreshOrder();
  beginResetModel();
  rows_.Keep(keep);
  endResetModel();
}

int OperationListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.Count());
}

int OperationListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kOpColumnCount;
}

// An index past the last row, such as one kept from a longer list, gives an empty value instead of
// reading beyond rows_.
QVariant OperationListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole)
    return QStringFromCp1251(ShownCellText(index.column(), CellText(index.row(), index.column())));
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(OperationColumn(index.column()).alignment);
  return {};
}

QVariant OperationListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kOpColumnCount) return {};
  if (role == Qt::DisplayRole) return QStringFromUtf8(OperationColumnHeader(section, rows_.Unit()));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(OperationColumn(section).alignment);
  return {};
}

std::string OperationListModel::CellText(int row, int column) const {
  // One cell at a time: a record's text is at hand, and a repaint after a change of the
  // document must never show a text kept from before it.
  return rows_.CellText(static_cast<size_t>(row), column);
}

std::vector<size_t> OperationListModel::TypedOrder(int column, SortColumnType type,
                                                   bool ascending) const {
  return rows_.SortOrder(column, type, ascending);
}

// With order 2, 0, 1 the rows A, B, C become C, A, B. The refresh order is saved beforehand, so
// RefreshRows still answers A, B, C.
void OperationListModel::PermuteRows(const std::vector<size_t>& order) {
  LeaveRefreshOrder();
  rows_.Permute(order);
}

}  // namespace taliro

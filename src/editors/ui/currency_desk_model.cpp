/*
 * Holds the currency desk's rows for the list and tells the view of changes to them. Cell texts
 * are stored ready-made in code page 1251 and become QString only in data(), while header texts
 * come as UTF-8 and depend on the unit set. References handed out by Row() do not outlive a change
 * to the set or order of rows.
 */
#include "editors/ui/currency_desk_model.h"

#include "widgets/qt_text.h"

namespace taliro {
namespace {

Qt::Alignment AlignmentOf(int column) {
  return (DeskColumnAt(column).rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

void CurrencyDeskModel::SetRows(std::vector<CurrencyDeskRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void CurrencyDeskModel::InsertAtTop(CurrencyDeskRow row) {
  beginInsertRows({}, 0, 0);
  rows_.insert(rows_.begin(), std::move(row));
  endInsertRows();
}

// The range check comes before beginRemoveRows, because once a removal is announced it has to take
// place.
void CurrencyDeskModel::RemoveRowAt(int row) {
  if (row < 0 || row >= rowCount()) return;
  beginRemoveRows({}, row, row);
  rows_.erase(rows_.begin() + row);
  endRemoveRows();
}

void CurrencyDeskModel::SetCode(int row, const std::string& code) {
  if (row < 0 || row >= rowCount()) return;
  rows_[static_cast<size_t>(row)].texts[kDeskColCode] = code;
  emit dataChanged(index(row, kDeskColCode), index(row, kDeskColCode));
}

int CurrencyDeskModel::rowCount(const QModelIndex& parent) const {
  // The table is flat: a valid parent is a cell, and cells have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CurrencyDeskModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kDeskColumnCount;
}

QVariant CurrencyDeskModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return QStringFromCp1251(CellText(index.row(), index.column()));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(index.column()));
  return {};
}

QVariant CurrencyDeskModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kDeskColumnCount) return {};
  if (role == Qt::DisplayRole) return QStringFromUtf8(DeskColumnHeader(section, unit_));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(section));
  return {};
}

// Unchecked: row and column must be in range.
std::string CurrencyDeskModel::CellText(int row, int column) const {
  return rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)];
}

// order[n] is the old index of the row that moves to place n: rows A, B, C with order 2, 0, 1
// become C, A, B. Every old index must occur exactly once, since rows are moved out and those left
// out are lost. No model signal is sent from here.
void CurrencyDeskModel::PermuteRows(const std::vector<size_t>& order) {
  std::vector<CurrencyDeskRow> sorted;
  sorted.reserve(rows_.size());
  for (const size_t i : order) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
}

}  // namespace taliro

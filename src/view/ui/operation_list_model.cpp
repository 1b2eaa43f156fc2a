#include "view/ui/operation_list_model.h"

#include <array>

#include "model/taliro_doc.h"
#include "view/core/column_texts.h"
#include "view/core/list_csv.h"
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

const OperationColumnInfo& OperationColumn(int column) {
  return kColumns[static_cast<size_t>(column)];
}

OperationListModel::OperationListModel(const CTaliroDoc& doc, QObject* parent)
    : SortableTableModel(parent), doc_(doc) {}

void OperationListModel::SetRows(std::vector<Operation> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  cachedRow_ = -1;
  endResetModel();
}

void OperationListModel::UpdateRow(int row, const Operation& op) {
  if (row < 0 || row >= rowCount()) return;
  rows_[static_cast<size_t>(row)] = op;
  if (cachedRow_ == row) cachedRow_ = -1;
  emit dataChanged(index(row, 0), index(row, kOpColumnCount - 1));
}

void OperationListModel::KeepRows(const std::vector<bool>& keep) {
  if (keep.size() != rows_.size()) return;
  beginResetModel();
  size_t kept = 0;
  for (size_t r = 0; r < rows_.size(); ++r)
    if (keep[r]) {
      if (kept != r) rows_[kept] = std::move(rows_[r]);
      ++kept;
    }
  rows_.resize(kept);
  cachedRow_ = -1;
  endResetModel();
}

RowTexts OperationListModel::Texts(int row) const { return CachedTexts(row); }

const RowTexts& OperationListModel::CachedTexts(int row) const {
  if (row != cachedRow_) {
    cachedTexts_ = MakeRowTexts(doc_, rows_[static_cast<size_t>(row)]);
    cachedRow_ = row;
  }
  return cachedTexts_;
}

int OperationListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OperationListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kOpColumnCount;
}

QVariant OperationListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole)
    return QStringFromCp1251(CachedTexts(index.row())[static_cast<size_t>(index.column())]);
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(OperationColumn(index.column()).alignment);
  return {};
}

QVariant OperationListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kOpColumnCount) return {};
  if (role == Qt::DisplayRole) return QStringFromUtf8(OperationColumnHeader(section));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(OperationColumn(section).alignment);
  return {};
}

std::string OperationListModel::CellText(int row, int column) const {
  return CachedTexts(row)[static_cast<size_t>(column)];
}

std::vector<std::string> OperationListModel::ColumnTexts(int column) const {
  return OperationColumnTexts(doc_, rows_, column);
}

void OperationListModel::PermuteRows(const std::vector<size_t>& order) {
  std::vector<Operation> sorted;
  sorted.reserve(rows_.size());
  for (const size_t i : order) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
  cachedRow_ = -1;
}

}  // namespace taliro

#pragma once
// The rows of the operation list: copies of the records of the last refresh. Cell texts are
// made when a cell is shown or a column sorted, never stored for every cell.

#include <vector>

#include "model/records.h"
#include "view/core/row_texts.h"
#include "view/core/sort_keys.h"
#include "widgets/sortable_list.h"

namespace taliro {

class CTaliroDoc;

// The header texts are OperationColumnHeader's (view/core/list_csv.h).
struct OperationColumnInfo {
  int width;  // pixels while shown
  Qt::Alignment alignment;
  SortColumnType type;
};
const OperationColumnInfo& OperationColumn(int column);

class OperationListModel final : public SortableTableModel {
  Q_OBJECT
 public:
  explicit OperationListModel(const CTaliroDoc& doc, QObject* parent = nullptr);

  void SetRows(std::vector<Operation> rows);
  void Clear() { SetRows({}); }
  const std::vector<Operation>& Rows() const { return rows_; }
  const Operation& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  // A row's record changed on display only (marking paid); the list is not refreshed.
  void UpdateRow(int row, const Operation& op);
  RowTexts Texts(int row) const;
  // Keeps the rows whose flag is set, in their order, in one pass (a search over a long list
  // removes thousands of rows; one removal each would move the rest each time).
  void KeepRows(const std::vector<bool>& keep);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  std::string CellText(int row, int column) const override;
  std::vector<std::string> ColumnTexts(int column) const override;

 protected:
  void PermuteRows(const std::vector<size_t>& order) override;

 private:
  const RowTexts& CachedTexts(int row) const;

  const CTaliroDoc& doc_;
  std::vector<Operation> rows_;
  // A table paints a row's cells one after another: one row of texts saves eleven rebuilds.
  mutable int cachedRow_ = -1;
  mutable RowTexts cachedTexts_;
};

}  // namespace taliro

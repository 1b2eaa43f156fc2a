#pragma once
// The rows of the currency desk's list: the eight texts of each row, as the core made them.

#include <vector>

#include "editors/core/currency_desk.h"
#include "widgets/sortable_list.h"

namespace taliro {

class CurrencyDeskModel final : public SortableTableModel {
  Q_OBJECT
 public:
  using SortableTableModel::SortableTableModel;

  void SetRows(std::vector<CurrencyDeskRow> rows);
  void InsertAtTop(CurrencyDeskRow row);
  void RemoveRowAt(int row);
  void SetCode(int row, const std::string& code);
  const CurrencyDeskRow& Row(int row) const { return rows_[static_cast<size_t>(row)]; }
  // The unit the average values are shown in, for the header.
  void SetUnit(const ValueUnit& unit) { unit_ = unit; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  std::string CellText(int row, int column) const override;

 protected:
  void PermuteRows(const std::vector<size_t>& order) override;

 private:
  std::vector<CurrencyDeskRow> rows_;
  ValueUnit unit_;
};

}  // namespace taliro

#pragma once
// The operation list's table model over OperationRows: per row the place and id of its record,
// not a copy of it. Cell texts are made when a cell is shown or a column sorted.

#include <vector>

#include "lists/row_texts.h"
#include "lists/sort_keys.h"
#include "model/records.h"
#include "view/core/operation_rows.h"
#include "widgets/sortable_list.h"

namespace taliro {

class CTaliroDoc;
struct FilterResult;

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

  // The rows of a result of ApplyFilter with FilterRows::Places.
  void SetRows(const FilterResult& result);
  void Clear();
  // The rows as the last SetRows gave them, kept up by the single changes since (see
  // CTaliroView::RefreshList), even once a sort or a search has moved or dropped rows on display;
  // null after Clear.
  const std::vector<OperationRows::Row>* RefreshRows() const;
  // A refresh that follows single changes: a row of the refresh order goes or comes (on
  // display too while no sort or search has changed it), then Settle puts that order on display.
  // On display the rows go and come between BeginRowChanges and EndRowChanges, told as one
  // change of the layout: Qt's row header walks every one of its sections for each row
  // inserted or removed, a million of them on a large register. The header is therefore left
  // out of it (the hint says only columns moved) and counts its sections again after it, from
  // the row count EndRowChanges answers. A removed row's persistent indexes become invalid, so
  // the first row must not go this way: the column header keeps its sections' widths and
  // hiding on indexes of that row.
  void BeginRowChanges();
  int EndRowChanges();
  void RemoveRow(size_t row);
  void InsertRow(size_t row, OperationRows::Row value);
  // The record of the row changed in place.
  void RowChanged(size_t row);
  // A category's name or a currency's code may read otherwise in any row.
  void TextsChanged();
  // The document's places moved (its holes closed): each row takes the place given.
  template <typename NewPlace>
  void Renumber(NewPlace newPlace) {
    for (OperationRows::Row& row : inRefreshOrder_ ? rows_.MutableRows() : refreshRows_)
      row.place = static_cast<uint32_t>(newPlace(row.place));
  }
  // Answers the row count before, as EndRowChanges.
  int Settle();

  // What the commands act on (hidden columns 0 and 1 as the commands read them back).
  int32_t RecordId(int row) const { return rows_.RecordId(static_cast<size_t>(row)); }
  int32_t MasterOpId(int row) const { return rows_.MasterOpId(static_cast<size_t>(row)); }
  struct RowIds {
    int32_t id;
    int32_t masterOpId;
  };
  RowIds Row(int row) const { return {RecordId(row), MasterOpId(row)}; }
  // The record a row shows; null once it was deleted. Valid until the next change.
  const Operation* Record(int row) const { return rows_.Record(static_cast<size_t>(row)); }
  // The paid cell reads "да".
  bool PaidShown(int row) const { return rows_.PaidShown(static_cast<size_t>(row)); }
  // The mark-paid command on these rows (MarkRowsPaid of view/core): marks paid the records
  // of the marked rows that read "не"; each such row reads "да" and keeps its present
  // last-modification text until the next refresh, held before the record changes so that a
  // repaint during the auto-save already shows the row as it stays. Answers the rows that
  // changed. Run through CTaliroView::MarkRowsPaid, which starts no refresh for it.
  std::vector<int> MarkRowsPaid(CTaliroDoc& doc, const std::vector<int>& marked);

  RowTexts Texts(int row) const { return rows_.Texts(static_cast<size_t>(row)); }
  // The unit of the value column and of the totals, as the last refresh gave it.
  const ValueUnit& Unit() const { return rows_.Unit(); }
  // Keeps the rows whose flag is set, in their order, in one pass (a search over a long list
  // removes thousands of rows; one removal each would move the rest each time).
  void KeepRows(const std::vector<bool>& keep);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  std::string CellText(int row, int column) const override;
  std::vector<size_t> TypedOrder(int column, SortColumnType type, bool ascending) const override;

 protected:
  void PermuteRows(const std::vector<size_t>& order) override;

 private:
  // A sort or a search is about to change the rows on display: the refresh order is kept.
  void LeaveRefreshOrder();
  void BeginLayoutChange();

  OperationRows rows_;
  bool known_ = false;                           // rows came from SetRows
  bool inRefreshOrder_ = false;                  // and no sort or search has changed them since
  std::vector<OperationRows::Row> refreshRows_;  // when not in refresh order
  // Between BeginRowChanges and EndRowChanges: the persistent indexes and the rows they follow.
  bool changingRows_ = false;
  int rowsBefore_ = 0;
  QModelIndexList persistent_;
  std::vector<int> persistentRows_;
};

}  // namespace taliro

#pragma once
// The rows of the operation list without copies of their records: per row the record's place
// in the document's list and its id, so a row costs eight bytes however long its texts are.
// Cell texts are made from the record when asked.
//
// Between a change of the document and the refresh that follows it (a modal dialog such as
// the auto-save's file dialog may repaint the list then), a row finds its record again by id
// once the places have moved, and a row whose record is gone reads empty in every column; it
// never shows another record's texts.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "lists/row_texts.h"
#include "lists/sort_keys.h"
#include "model/records.h"
#include "model/value_unit.h"

namespace taliro {

class CTaliroDoc;
struct FilterResult;

// Room for one more in a long list: grown by an eighth, not doubled, so that one row more does
// not hold the room of as many again.
template <typename T>
void GrowByAnEighth(std::vector<T>& list) {
  if (list.size() == list.capacity())
    list.reserve(list.size() + std::max<size_t>(1024, list.size() / 8));
}

class OperationRows {
 public:
  struct Row {
    uint32_t place;  // doc.OperationAt's, at the refresh; also names the row for holdings
    int32_t id;
  };

  explicit OperationRows(const CTaliroDoc& doc) : doc_(doc) {}

  // The rows of a result of ApplyFilter with FilterRows::Places; everything held is let go.
  void Assign(const FilterResult& result);
  // Rows of the document as it is now, in the unit held.
  void Reassign(std::vector<Row> rows);
  const std::vector<Row>& Rows() const { return rows_; }
  // For a change of every row's place; Settle after it.
  std::vector<Row>& MutableRows() { return rows_; }
  void Clear();

  // A refresh that follows single changes: rows go and come one at a time, then Settle takes
  // the document's present places and lets go of the held texts (true when there were any).
  void RemoveAt(size_t row);
  void InsertAt(size_t row, Row value);
  bool Settle();

  size_t Count() const { return rows_.size(); }
  // What the commands act on; it stays the id shown at the refresh even once the record is
  // gone.
  int32_t RecordId(size_t row) const { return rows_[row].id; }
  // The record a row shows, or null when it was deleted since the refresh. Valid until the next
  // change of the document.
  const Operation* Record(size_t row) const;
  // 0 when the record is gone.
  int32_t MasterOpId(size_t row) const;

  // Windows-1251, exactly as the cell shows it; empty for a row whose record is gone.
  std::string CellText(size_t row, int column) const;
  RowTexts Texts(size_t row) const;
  // The unit of the value column, as the refresh gave it.
  const ValueUnit& Unit() const { return unit_; }
  // "да" in the paid cell (column 11) of a row.
  bool PaidShown(size_t row) const;

  // Mark paid without a refresh: the row reads "да" and keeps the last-modification text it
  // shows now until the next Assign. Call it before the record is changed, so that what is
  // kept is the old text.
  void HoldPaidShown(size_t row);

  // Keeps the rows whose flag is set, in their order.
  void Keep(const std::vector<bool>& keep);
  // Row i becomes the old row order[i].
  void Permute(const std::vector<size_t>& order);
  // The rows in the typed order of a column; equal texts keep their order. Texts of the
  // document are compared where they are, never copied.
  std::vector<size_t> SortOrder(int column, SortColumnType type, bool ascending) const;

 private:
  void Assign(const std::vector<uint32_t>& places, uint64_t placesCount, const ValueUnit& unit);
  const std::string* HeldLastModified(const Row& row) const;

  const CTaliroDoc& doc_;
  std::vector<Row> rows_;
  uint64_t placesCount_ = 0;
  ValueUnit unit_;
  // The few rows marked paid since the refresh, by their place at the refresh: the
  // last-modification text they keep.
  std::unordered_map<uint32_t, std::string> heldPaid_;
};

}  // namespace taliro

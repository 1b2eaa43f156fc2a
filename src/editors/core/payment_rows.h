#pragma once
// Which payment rows of the operation editor are new, kept or deleted, so that saving knows
// which records to add, rewrite or delete. One entry per row shown since the editor opened;
// entries are never removed, only their state changes.

#include <cstdint>
#include <vector>

namespace taliro {

enum PaymentRowState : int {
  RowNew = 0,            // added since the editor opened
  RowStoredDeleted = 3,  // a stored payment deleted in the editor
  RowNewDropped = 4,     // added and deleted again
  RowStored = 5,         // loaded from a stored record
  RowEmpty = 6,          // constructed, not yet filled
};

struct CPaymentRowInfo {
  int32_t rowNumber = 0;  // the row's inner_id: 1, 2, 3 … in order of creation
  int state = RowEmpty;
  int32_t recordId = 0;  // 0 for a row added since the editor opened
};

class CPaymentRowList {
 public:
  void Append(int32_t rowNumber, int state, int32_t recordId);
  // Nothing when no entry has the row number.
  const CPaymentRowInfo* Find(int32_t rowNumber) const;
  // The row was deleted: RowNew becomes RowNewDropped, RowStored RowStoredDeleted.
  void MarkDeleted(int32_t rowNumber);
  void MarkAllDeleted();
  // In order of creation.
  const std::vector<CPaymentRowInfo>& Entries() const { return entries_; }

 private:
  std::vector<CPaymentRowInfo> entries_;
};

}  // namespace taliro

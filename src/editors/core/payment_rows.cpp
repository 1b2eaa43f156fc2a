/*
 * Keeps one state per payment row in a vector searched by row number; deleting rewrites the state
 * in place, so entry order and record ids stay as they were for saving.
 */
#include "editors/core/payment_rows.h"

namespace taliro {

namespace {

// Other states pass through unchanged, so deleting a row twice has no further effect.
void Delete(CPaymentRowInfo& e) {
  if (e.state == RowNew) e.state = RowNewDropped;
  if (e.state == RowStored) e.state = RowStoredDeleted;
}

}  // namespace

void CPaymentRowList::Append(int32_t rowNumber, int state, int32_t recordId) {
  entries_.push_back({rowNumber, state, recordId});
}

const CPaymentRowInfo* CPaymentRowList::Find(int32_t rowNumber) const {
  for (const CPaymentRowInfo& e : entries_)
    if (e.rowNumber == rowNumber) return &e;
  return nullptr;
}

void CPaymentRowList::MarkDeleted(int32_t rowNumber) {
  for (CPaymentRowInfo& e : entries_)
    if (e.rowNumber == rowNumber) {
      Delete(e);
      return;
    }
}

void CPaymentRowList::MarkAllDeleted() {
  for (CPaymentRowInfo& e : entries_) Delete(e);
}

}  // namespace taliro

/*
 * Deletes records or marks them paid in bulk, with one ChangeBatch opened before the first change
 * and committed after the last.
 */
#include "view/core/record_actions.h"

#include "model/taliro_doc.h"
#include "view/core/operation_rows.h"

namespace taliro {

void DeleteRecords(CTaliroDoc& doc, const std::vector<int32_t>& ids) {
  ChangeBatch batch(doc, UndoKind::Delete);
  for (const int32_t id : ids) doc.DeleteOperation(id);
  batch.Commit();
}

std::vector<int> MarkRowsPaid(CTaliroDoc& doc, OperationRows& rows,
                              const std::vector<int>& marked) {
  const std::string& unpaid = PaidText(false);
  std::vector<int> changed;
  ChangeBatch batch(doc, UndoKind::MarkPaid);
  for (const int row : marked) {
    if (row < 0 || static_cast<size_t>(row) >= rows.Count()) continue;
    const auto r = static_cast<size_t>(row);
    // A row listed twice is changed once, since after the hold it reads as paid. A row whose
    // record is gone reads empty and is passed over too.
    if (rows.CellText(r, kColPaid) != unpaid) continue;
    rows.HoldPaidShown(r);
    doc.MarkPaid(rows.RecordId(r));
    changed.push_back(row);
  }
  batch.Commit();
  return changed;
}

}  // namespace taliro

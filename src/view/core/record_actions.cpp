#include "view/core/record_actions.h"

#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/operation_rows.h"

namespace taliro {

void DeleteRecords(CTaliroDoc& doc, const std::vector<int32_t>& ids) {
  ChangeBatch batch(doc, UndoKind::Delete);
  for (const int32_t id : ids) doc.DeleteOperation(id);
}

std::vector<int> MarkRowsPaid(CTaliroDoc& doc, const std::vector<Operation>& rows,
                              const std::vector<int>& marked) {
  const std::string& unpaid = PaidText(false);
  std::vector<int> changed;
  ChangeBatch batch(doc, UndoKind::MarkPaid);
  for (const int row : marked) {
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) continue;
    const Operation& op = rows[static_cast<size_t>(row)];
    if (MakeCellText(doc, op, kColPaid) != unpaid) continue;
    doc.MarkPaid(op.id);
    changed.push_back(row);
  }
  return changed;
}

std::vector<int> MarkRowsPaid(CTaliroDoc& doc, OperationRows& rows,
                              const std::vector<int>& marked) {
  const std::string& unpaid = PaidText(false);
  std::vector<int> changed;
  ChangeBatch batch(doc);
  for (const int row : marked) {
    if (row < 0 || static_cast<size_t>(row) >= rows.Count()) continue;
    const auto r = static_cast<size_t>(row);
    if (rows.CellText(r, kColPaid) != unpaid) continue;
    rows.HoldPaidShown(r);
    doc.MarkPaid(rows.RecordId(r));
    changed.push_back(row);
  }
  return changed;
}

}  // namespace taliro

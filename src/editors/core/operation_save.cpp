#include "editors/core/operation_save.h"

#include "model/records.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {

int InitialTypeChoice(const Settings& settings) {
  const int opType = settings.OpType();
  if (opType < 2) return opType == 1 ? 1 : 0;
  return settings.LastOpType() == 1 ? 1 : 0;
}

OpenedOperation OpenOperation(const CTaliroDoc& doc, int32_t masterOpId, int32_t recordId,
                              int32_t& rowCounter, CPaymentRowList& tracker) {
  OpenedOperation out;
  bool first = true;
  auto take = [&](const Operation& op) {
    if (first) {
      out.input = {op.date, op.descr.str(), op.type == kIncome ? 0 : 1, op.categoryId,
                   op.notes.str()};
      first = false;
    }
    ++rowCounter;
    out.rows.push_back(StoredRowCells(op, doc, rowCounter));
    tracker.Append(rowCounter, RowStored, op.id);
  };
  if (masterOpId == 0) {
    take(doc.GetOperation(recordId));
  } else {
    for (const Operation& op : doc.Operations())
      if (op.masterOpId == masterOpId) take(op);
  }
  return out;
}

std::optional<Message> CheckOperation(const OperationInput& input, size_t rowCount) {
  const auto missing = [](const char* text) {
    return Message{text, Tr("OperationSave", "Липсват данни"), MsgButtons::Ok, MsgIcon::Stop};
  };
  if (input.descr.empty())
    return missing(TrC("OperationSave", "Моля, въведете описание на операцията."));
  if (input.categoryId < 1) return missing(TrC("OperationSave", "Моля, изберете категория!"));
  // The "e" of "eдно" is a Latin letter in the program's own text.
  if (rowCount == 0)
    return missing(TrC("OperationSave", "Моля, въведете поне eдно плащане по операцията!"));
  return std::nullopt;
}

std::optional<Message> ChangeModeQuestion(int32_t rowUnderEdit) {
  if (rowUnderEdit < 1) return std::nullopt;
  return Message{
      Tr("OperationSave",
         "Имате 1 плащане в режим на промяна, което не е било съхранено.\nЖелаете ли да продължите "
         "въпреки това?"),
      Tr("OperationSave", "Потвърдете"), MsgButtons::YesNo, MsgIcon::Exclamation};
}

int32_t ResolveMasterOpId(int32_t masterOpId, size_t rowCount, CTaliroDoc& doc) {
  if (masterOpId >= 1 && rowCount == 1) return 0;
  if (masterOpId == 0 && rowCount > 1) return doc.NewMasterOpId();
  return masterOpId;
}

std::vector<int32_t> SaveOperation(CTaliroDoc& doc, const OperationInput& input, int32_t masterOpId,
                                   const CPaymentRowList& tracker,
                                   const std::vector<PaymentCells>& rows) {
  std::vector<int32_t> added;
  const int32_t master = ResolveMasterOpId(masterOpId, rows.size(), doc);
  const int32_t type = input.typeChoice + 1;
  const auto row = [&](int32_t rowNumber) -> const PaymentCells* {
    const std::string key = std::to_string(rowNumber);
    for (const PaymentCells& r : rows)
      if (r.rowNumber == key) return &r;
    return nullptr;
  };
  // The payments of one operation share its texts.
  const Text descr(input.descr);
  const Text notes(input.notes);
  ChangeBatch batch(doc);
  for (const CPaymentRowInfo& e : tracker.Entries()) {
    if (e.state == RowStoredDeleted) {
      doc.DeleteOperation(e.recordId);
    } else if (e.state == RowNew || e.state == RowStored) {
      const PaymentCells* cells = row(e.rowNumber);
      if (!cells) continue;
      const StoredPayment p = PaymentFromCells(*cells, doc);
      if (e.state == RowNew) {
        doc.AddOperation(input.date, descr, type, input.categoryId, p.sum, p.currencyId, p.sumBGL,
                         notes, p.paid, master);
        added.push_back(doc.LastOperationId());
      } else {
        doc.UpdateOperation(e.recordId, input.date, descr, type, input.categoryId, p.sum,
                            p.currencyId, p.sumBGL, notes, p.paid, master);
      }
    }
  }
  batch.Commit();
  return added;
}

}  // namespace taliro

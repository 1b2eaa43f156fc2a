/*
 * Carries an operation between the document's records and the editor's payment list. An operation
 * with several payments is several records tied by one masterOpId. Opening turns them into stored
 * rows; saving settles the masterOpId first, then walks the tracker instead of the visible rows,
 * because deleted rows survive only there. The checks return a message for the caller to show and
 * write nothing.
 */
#include "editors/core/operation_save.h"

#include "model/operation_checks.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/translate.h"

namespace taliro {
namespace {

// The record of one payment, with the texts all the payments of the operation share (id 0 for
// a new one).
Operation PaymentRecord(int32_t id, const OperationInput& input, const Text& descr,
                        const Text& notes, const Payment& payment, int32_t currencyId,
                        int32_t masterOpId) {
  // The choice counts from 0 and the stored type from 1: choice 1, expense, is written as type 2.
  return Operation(id, input.date, descr, input.typeChoice + 1, input.categoryId, payment.amount,
                   currencyId, payment.value, notes, payment.paid ? kPaid : 0, masterOpId);
}

}  // namespace

int InitialTypeChoice(const Settings& settings) {
  const int opType = settings.Get(kOpTypeSetting);
  // A negative setting also ends up as 0, income.
  if (opType < 2) return opType == 1 ? 1 : 0;
  return settings.Get(kLastOpTypeSetting) == 1 ? 1 : 0;
}

OperationInput OpenOperation(const CTaliroDoc& doc, int32_t masterOpId, int32_t recordId,
                             PaymentList& payments) {
  OperationInput out;
  bool first = true;
  auto take = [&](const Operation& op) {
    if (first) {
      out = {op.date, op.descr.str(), op.type == kIncome ? 0 : 1, op.categoryId, op.notes.str()};
      first = false;
    }
    payments.AddStored(op, doc);
  };
  // With masterOpId 0 the operation is the single record recordId; otherwise recordId is not used
  // and the group is collected by scanning the document.
  if (masterOpId == 0) {
    take(doc.GetOperation(recordId));
  } else {
    for (const Operation& op : doc.Operations())
      if (op.masterOpId == masterOpId) take(op);
  }
  return out;
}

std::optional<Message> CheckOperation(const OperationInput& input, size_t rowCount) {
  return CheckOperationFields(input.descr, input.categoryId, rowCount);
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
  // A group 7 cut down to one row gets 0, three rows that had 0 get a new id, and group 7 with two
  // rows keeps 7. With no rows the id comes back unchanged.
  if (masterOpId >= 1 && rowCount == 1) return 0;
  if (masterOpId == 0 && rowCount > 1) return doc.NewMasterOpId();
  return masterOpId;
}

std::vector<int32_t> SaveOperation(CTaliroDoc& doc, const OperationInput& input, int32_t masterOpId,
                                   const PaymentList& payments) {
  std::vector<int32_t> added;
  const int32_t master = ResolveMasterOpId(masterOpId, payments.Count(), doc);
  // The payments of one operation share its texts.
  const Text descr(input.descr);
  const Text notes(input.notes);
  // Groups the writes below so that the document auto-saves once, on Commit, and not after each
  // record.
  ChangeBatch batch(doc);
  for (const CPaymentRowInfo& e : payments.Tracker().Entries()) {
    // Handled before the row lookup, since a deleted row is no longer in the list and only its
    // tracker entry still knows the record id.
    if (e.state == RowStoredDeleted) {
      doc.DeleteOperation(e.recordId);
      continue;
    }
    // A row added and dropped again never reached the document, so there is nothing to undo.
    if (e.state != RowNew && e.state != RowStored) continue;
    const PaymentRow* row = payments.Find(e.rowNumber);
    if (!row) continue;
    const Payment& p = row->payment;
    // The euro of new payments in euro has its id once the document has it.
    const int32_t currency =
        p.currencyId != kUnknownCurrencyId ? p.currencyId : doc.GetCurrencyId(p.currency);
    if (e.state == RowNew) {
      doc.AddOperation(PaymentRecord(0, input, descr, notes, p, currency, master));
      // Has to be read right after the add, before the next one replaces the last id.
      added.push_back(doc.LastOperationId());
    } else {
      doc.UpdateOperation(PaymentRecord(e.recordId, input, descr, notes, p, currency, master));
    }
  }
  batch.Commit();
  return added;
}

}  // namespace taliro

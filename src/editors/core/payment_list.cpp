/*
 * Keeps the rows being edited and the tracker of their fate in step. Adding and deleting update
 * both; a deleted row leaves the list, but its tracker entry stays under the same row number. That
 * is why the counter only goes up, even after DeleteAll: a reused number would match two entries.
 * Typed and stored payments are rounded by formatting and reading back, so totals and saving work
 * with the figures the user sees.
 */
#include "editors/core/payment_list.h"

#include <algorithm>

#include "model/taliro_doc.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

// A number as its cell reads back.
double AsMoney(double value) { return NumberOf(FormatMoney(value)); }
// One third becomes 0.333333, the six decimals of the rate cell.
double AsRate(double value) { return NumberOf(FormatRate(value)); }

}  // namespace

Payment TypedPayment(double amount, const std::string& currency, double value, double rate,
                     bool paid, const CTaliroDoc& doc) {
  return {
      AsMoney(amount), doc.GetCurrencyId(currency), currency, AsMoney(value), AsRate(rate), paid};
}

// The rate comes from the record's own figures and is rounded last: 5.00 leva for an amount of
// 3.00 gives 1.666667.
Payment StoredPayment(const Operation& op, const CTaliroDoc& doc) {
  // Such records are not made by the editor; a 0 reads better than "inf".
  const double rate = op.sum != 0.0 ? op.sumBGL / op.sum : 0.0;
  return {AsMoney(op.sum),    op.currencyId, doc.GetCurrencyName(op.currencyId),
          AsMoney(op.sumBGL), AsRate(rate),  op.paid == kPaid};
}

// The pointer leads into the row vector, so do not keep it across an add or a delete.
const PaymentRow* PaymentList::Find(int32_t rowNumber) const {
  const int i = IndexOf(rowNumber);
  return i >= 0 ? &rows_[static_cast<size_t>(i)] : nullptr;
}

int PaymentList::IndexOf(int32_t rowNumber) const {
  const auto it = std::find_if(rows_.begin(), rows_.end(), [rowNumber](const PaymentRow& r) {
    return r.rowNumber == rowNumber;
  });
  return it != rows_.end() ? static_cast<int>(it - rows_.begin()) : -1;
}

int32_t PaymentList::Add(const Payment& payment) {
  // The counter rises inside this statement; the tracker entry and the return value below reuse
  // the new number, so this must come first.
  rows_.insert(rows_.begin(), {++rowCounter_, 0, payment});
  tracker_.Append(rowCounter_, RowNew, 0);
  return rowCounter_;
}

int32_t PaymentList::AddStored(const Operation& op, const CTaliroDoc& doc) {
  rows_.insert(rows_.begin(), {++rowCounter_, op.id, StoredPayment(op, doc)});
  tracker_.Append(rowCounter_, RowStored, op.id);
  return rowCounter_;
}

bool PaymentList::Change(int32_t rowNumber, const Payment& payment) {
  const int i = IndexOf(rowNumber);
  if (i < 0) return false;
  // The tracker needs no word of this: saving writes a new or stored row with whatever payment it
  // holds by then.
  rows_[static_cast<size_t>(i)].payment = payment;
  return true;
}

void PaymentList::Delete(int32_t rowNumber) {
  const int i = IndexOf(rowNumber);
  if (i < 0) return;
  rows_.erase(rows_.begin() + i);
  // The entry keeps its record id, which is how SaveOperation finds the record to delete.
  tracker_.MarkDeleted(rowNumber);
}

void PaymentList::DeleteAll() {
  rows_.clear();
  tracker_.MarkAllDeleted();
}

PaymentCells CellsOf(const PaymentRow& row) {
  const Payment& p = row.payment;
  return {row.recordId > 0 ? std::to_string(row.recordId) : std::string(),
          FormatMoney(p.amount),
          p.currency,
          FormatMoney(p.value),
          FormatRate(p.rate),
          p.paid ? PaidText() : UnpaidText(),
          std::to_string(row.rowNumber)};
}

std::string PaymentTotal(const PaymentList& payments) {
  double total = 0.0;
  for (const PaymentRow& r : payments.Rows()) total += r.payment.value;
  return FormatMoney(total) + " ";
}

}  // namespace taliro

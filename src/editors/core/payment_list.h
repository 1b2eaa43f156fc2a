#pragma once
// The payments of the operation in the editor: the list's rows as numbers, with the tracker
// that tells saving which records to add, rewrite or delete. The editor's table only shows
// these rows; saving reads them, never the table.

#include <cstdint>
#include <string>
#include <vector>

#include "editors/core/payment_rows.h"
#include "editors/core/payment_rules.h"
#include "model/records.h"

namespace taliro {

class CTaliroDoc;

// One payment as the list shows and saving keeps it: the amount and the value in BGL to two
// decimals and the rate to six, as their cells read.
struct Payment {
  double amount = 0.0;
  // The document's id of the currency; kUnknownCurrencyId for the euro of new payments in
  // euro before the document has it (saving adds it first, see AddEuroIfUsed).
  int32_t currencyId = kBaseCurrencyId;
  std::string currency;  // its code, Windows-1251
  double value = 0.0;
  double rate = 0.0;
  bool paid = true;
  bool operator==(const Payment&) const = default;
};

// The payment the add/change button lists from the fields' numbers.
Payment TypedPayment(double amount, const std::string& currency, double value, double rate,
                     bool paid, const CTaliroDoc& doc);
// A stored record's payment; its rate is sumBGL ÷ sum (0 for an amount of 0).
Payment StoredPayment(const Operation& op, const CTaliroDoc& doc);

struct PaymentRow {
  int32_t rowNumber = 0;  // 1, 2, 3 … in order of creation
  int32_t recordId = 0;   // 0 for a payment added in the editor
  Payment payment;
};

class PaymentList {
 public:
  // As the list shows them: the newest row first.
  const std::vector<PaymentRow>& Rows() const { return rows_; }
  size_t Count() const { return rows_.size(); }
  // Null, or the row with the number.
  const PaymentRow* Find(int32_t rowNumber) const;
  // Its place in Rows(), or -1.
  int IndexOf(int32_t rowNumber) const;

  // A row added in the editor, or one for a stored record; each answers its row number.
  int32_t Add(const Payment& payment);
  int32_t AddStored(const Operation& op, const CTaliroDoc& doc);
  // The row keeps its number and record; false when there is no such row.
  bool Change(int32_t rowNumber, const Payment& payment);
  void Delete(int32_t rowNumber);
  void DeleteAll();

  // One entry per row since the list began, in order of creation.
  const CPaymentRowList& Tracker() const { return tracker_; }

 private:
  std::vector<PaymentRow> rows_;
  CPaymentRowList tracker_;
  int32_t rowCounter_ = 0;
};

// The seven cells of a row (the paid cell "ДА" / "НЕ", before translation).
PaymentCells CellsOf(const PaymentRow& row);
// The sum of the values in BGL, "%.2f " (with the trailing blank).
std::string PaymentTotal(const PaymentList& payments);

}  // namespace taliro

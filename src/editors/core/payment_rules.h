#pragma once
// The payment panel's arithmetic: amount, rate and value in BGL follow each other as the user
// types; and the texts of the payment list's cells (the payments themselves are numbers, see
// payment_list.h).
//
// Field and cell texts are UTF-8 except the currency code, which is document text
// (Windows-1251).

#include <cstdint>
#include <optional>
#include <string>

#include "model/operation_checks.h"
#include "model/prompter.h"
#include "model/records.h"

namespace taliro {

// The payment field the user entered last.
enum class PaymentField { None, Amount, Rate, Value };

// The C library's reading of a typed number: 0 when no number starts the text (".", "").
double NumberOf(const std::string& text);
// A member shown in its field: up to 15 significant digits, no trailing zeros ("10", "1.5").
std::string MemberText(double value);

struct PaymentTexts {
  std::string amount;
  std::string rate;
  std::string value;
  bool operator==(const PaymentTexts&) const = default;
};

// The texts after the user changed the entered field: only the other fields change.
// currentRecordId is the stored record whose payment is in the fields (0: not a stored one).
// euro: the currency is the euro, whose new payments keep the rate in the field (the fixed one
// unless the user typed another) instead of starting again from 1, and whose value is rounded
// as the law rounds the fixed rate (ValueAtRate), whatever the rate.
PaymentTexts AfterTyping(PaymentField entered, const PaymentTexts& texts, bool baseCurrency,
                         int32_t currentRecordId, bool euro = false);

// Whether a currency code (Windows-1251) is the euro's, entered at the fixed rate.
bool IsEuroCode(const std::string& code);
// The rate and value a payment not yet stored gets when the euro is chosen: kLevaPerEuro and
// EuroInLeva of the amount, as the fields show them. Never asked, whatever the rate suggestion
// says.
struct FixedRatePayment {
  double rate = 0.0;
  double value = 0.0;
};
FixedRatePayment EuroPayment(double amount);

// The "изплатено" cell.
const std::string& PaidText();    // "ДА"
const std::string& UnpaidText();  // "НЕ"

// The seven columns of a payment row.
struct PaymentCells {
  std::string recordId;   // "%d" of the stored record; empty for a row added in the editor
  std::string amount;     // "%.2f"
  std::string currency;   // the code, Windows-1251
  std::string value;      // "%.2f"
  std::string rate;       // "%.6f"
  std::string paid;       // "ДА" / "НЕ"
  std::string rowNumber;  // "%d"
  bool operator==(const PaymentCells&) const = default;
};

}  // namespace taliro

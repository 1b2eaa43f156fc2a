/*
 * Keeps the amount, rate and value texts of a payment consistent while the user types. AfterTyping
 * reads the texts as numbers, derives the other fields from the one entered last and never
 * rewrites that one, so typing is not disturbed. The euro takes its value from ValueAtRate, other
 * currencies from a plain product.
 */
#include "editors/core/payment_rules.h"

#include <charconv>

#include "model/euro.h"
#include "model/text_forms.h"

namespace taliro {

double NumberOf(const std::string& text) {
  double v = 0.0;
  // The result is not checked: text that holds no number leaves the answer at 0.
  ParseDecimal(text, v);
  return v;
}

std::string MemberText(double value) {
  char buf[64];
  // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3.
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  if (r.ec != std::errc()) return "0";
  return std::string(buf, r.ptr);
}

PaymentTexts AfterTyping(PaymentField entered, const PaymentTexts& texts, bool baseCurrency,
                         int32_t currentRecordId, bool euro) {
  PaymentTexts out = texts;
  const double amount = NumberOf(texts.amount);
  switch (entered) {
    case PaymentField::Amount:
      if (euro && !baseCurrency && currentRecordId < 1) {
        // A rate the user typed stays (a payment from before the euro had a market rate).
        const double typed = NumberOf(texts.rate);
        const double rate = typed > 0.0 ? typed : kLevaPerEuro;
        out.rate = FormatRate(rate);
        out.value = FormatMoney(ValueAtRate(amount, rate));
      } else if (baseCurrency || currentRecordId < 1) {
        // A payment not yet stored starts again from rate 1 (a proposed rate is dropped).
        out.rate = FormatRate(1.0);
        out.value = FormatMoney(amount);
      } else {
        // A stored foreign payment keeps its rate: amount 20 at rate 1.5 gives the value 30.00.
        const double rate = NumberOf(texts.rate);
        out.value = FormatMoney(euro ? ValueAtRate(amount, rate) : amount * rate);
      }
      break;
    case PaymentField::Rate: {
      const double rate = NumberOf(texts.rate);
      out.value = FormatMoney(euro && !baseCurrency ? ValueAtRate(amount, rate) : amount * rate);
      break;
    }
    case PaymentField::Value:
      // A value of 30 for an amount of 20 gives the rate 1.500000. With amount 0 there is nothing
      // to divide by, so the rate text stays.
      if (amount != 0.0) out.rate = FormatRate(NumberOf(texts.value) / amount);
      break;
    case PaymentField::None: break;
  }
  return out;
}

bool IsEuroCode(const std::string& code) { return code == kEuroCode; }

FixedRatePayment EuroPayment(double amount) {
  // Read back from its text, so the number equals what the rate field shows.
  return {NumberOf(FormatRate(kLevaPerEuro)), EuroInLeva(amount)};
}

const std::string& PaidText() {
  static const std::string t = "ДА";
  return t;
}
const std::string& UnpaidText() {
  static const std::string t = "НЕ";
  return t;
}

}  // namespace taliro

/*
 * Applies the setting for euro entry: it picks the currency a new payment starts in and the unit
 * of the editor's total. A payment can therefore name the euro before the document has it, so
 * AddEuroIfUsed has to run before the payments are saved. The offer and its answer work as a pair,
 * the first reading the two flags that the second writes.
 */
#include "editors/core/euro_entry.h"

#include "model/euro.h"
#include "model/settings.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"
#include "model/value_unit.h"

namespace taliro {

std::string NewPaymentCurrency(const Settings& settings) {
  return settings.Get(kNewPaymentsInEuroSetting) != 0 ? EuroName() : BaseCurrencyName();
}

bool TotalsInEuro(const Settings& settings) { return settings.Get(kNewPaymentsInEuroSetting) != 0; }

std::string EditorTotal(const PaymentList& payments, bool inEuro) {
  if (!inEuro) return PaymentTotal(payments);
  double total = 0.0;
  for (const PaymentRow& r : payments.Rows()) {
    const Payment& p = r.payment;
    // The amount is already in euro; going through the leva value would bring in that value's
    // rounding to two decimals.
    total += IsEuroCode(p.currency) ? p.amount : p.value / kLevaPerEuro;
  }
  return FormatMoney(total) + " ";
}

bool AddEuroIfUsed(CTaliroDoc& doc, const PaymentList& payments) {
  // An id above the base currency's means the document has the euro, so calling again adds
  // nothing.
  if (doc.GetCurrencyId(EuroName()) > kBaseCurrencyId) return false;
  for (const PaymentRow& r : payments.Rows())
    if (IsEuroCode(r.payment.currency)) return doc.AddCurrency(EuroName());
  return false;
}

std::string EuroAddedNote() {
  return Tr("EuroEntry", "Валутата EUR е добавена в документа за плащанията в евро.");
}

std::optional<Message> NewPaymentsInEuroOffer(const Settings& settings) {
  if (settings.Get(kShowInEuroSetting) == 0 || settings.Get(kNewPaymentsInEuroSetting) != 0 ||
      settings.Get(kNewPaymentsInEuroOfferedSetting) != 0)
    return std::nullopt;
  return Message{Tr("EuroEntry",
                    "Желаете ли и новите плащания да се въвеждат в евро?\n\nТова може да "
                    "промените по всяко време от „Настройки“ > „Въвеждай новите плащания в "
                    "евро“."),
                 Tr("EuroEntry", "Плащания в евро"), MsgButtons::YesNo, MsgIcon::Question};
}

void TakeNewPaymentsInEuroAnswer(Settings& settings, MsgResult answer) {
  // Written before the answer is looked at, so No ends the offers as well.
  settings.Set(kNewPaymentsInEuroOfferedSetting, 1);
  if (answer == MsgResult::Yes) settings.Set(kNewPaymentsInEuroSetting, 1);
}

}  // namespace taliro

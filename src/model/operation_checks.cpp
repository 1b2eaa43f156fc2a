/*
 * Turns the first rule that an operation or a payment breaks into a message ready to show, or
 * returns nothing when all of them hold. The tests run in a fixed order and stop at the first
 * failure, so the user gets one message at a time.
 */
#include "model/operation_checks.h"

#include "model/amounts.h"
#include "model/translate.h"

namespace taliro {

std::optional<Message> CheckOperationFields(const std::string& descr, int32_t categoryId,
                                            size_t paymentCount) {
  const auto missing = [](const char* text) {
    return Message{text, Tr("OperationSave", "Липсват данни"), MsgButtons::Ok, MsgIcon::Stop};
  };
  if (descr.empty()) return missing(TrC("OperationSave", "Моля, въведете описание на операцията."));
  if (categoryId < 1) return missing(TrC("OperationSave", "Моля, изберете категория!"));
  // The "e" of "eдно" is a Latin letter in the program's own text.
  if (paymentCount == 0)
    return missing(TrC("OperationSave", "Моля, въведете поне eдно плащане по операцията!"));
  return std::nullopt;
}

std::optional<Message> CheckPaymentAmount(double amount, double value) {
  // The amount goes first: if it and its value are both wrong, the message is about the amount.
  const AmountFault sum = CheckPaymentSum(amount);
  if (sum == AmountFault::Zero)
    return Message{Tr("PaymentRules", "Не сте указали сума."), Tr("PaymentRules", "Липсват данни"),
                   MsgButtons::Ok, MsgIcon::Stop};
  if (sum != AmountFault::None)
    return Message{Tr("PaymentRules", "Сумата е твърде голяма (най-много 1000000000000)."),
                   Tr("PaymentRules", "Грешни данни"), MsgButtons::Ok, MsgIcon::Stop};
  const AmountFault worth = CheckPaymentValue(value);
  // Only these two faults refuse the value; a verdict of Zero here lets the payment through.
  if (worth == AmountFault::NotFinite || worth == AmountFault::TooLarge)
    return Message{Tr("PaymentRules", "Сумата в BGL е твърде голяма (най-много 1000000000000)."),
                   Tr("PaymentRules", "Грешни данни"), MsgButtons::Ok, MsgIcon::Stop};
  return std::nullopt;
}

}  // namespace taliro

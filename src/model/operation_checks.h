#pragma once
// The operation editor's refusals, here so that every way an operation is made (the editor, a
// plan's template) refuses the same things in the same words. Texts are UTF-8, translated.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "model/prompter.h"

namespace taliro {

// The three refusals of "съхрани", in order (no description, no category, no payment); nothing
// when the operation may be saved. descr is Windows-1251.
std::optional<Message> CheckOperationFields(const std::string& descr, int32_t categoryId,
                                            size_t paymentCount);

// The add/change button's refusal of an amount that would be kept as 0.00 or less, and of an
// amount or value that is not finite or above kLargestAmount.
std::optional<Message> CheckPaymentAmount(double amount, double value);

}  // namespace taliro

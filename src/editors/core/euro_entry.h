#pragma once
// Entering a household's payments in euro: with the setting "NewPaymentsInEuro" on, a new
// payment in the operation editor starts in EUR and the editor totals in euro. The file keeps
// its values in leva; the command line's add reads no desktop setting.

#include <optional>
#include <string>

#include "editors/core/payment_list.h"
#include "model/prompter.h"
#include "model/settings.h"

namespace taliro {

// Not 0: a new payment in the operation editor starts in euro and the editor totals in euro.
inline constexpr IntSetting kNewPaymentsInEuroSetting{kSettingsSection, "NewPaymentsInEuro", 0};
// Not 0 once the user was offered kNewPaymentsInEuroSetting on turning ShowInEuro on.
inline constexpr IntSetting kNewPaymentsInEuroOfferedSetting{kSettingsSection,
                                                             "NewPaymentsInEuroOffered", 0};

class CTaliroDoc;

// The currency a new payment starts in (Windows-1251): "EUR" while the setting is on, else BGL.
// The document need not have the euro yet; saving adds it (AddEuroIfUsed).
std::string NewPaymentCurrency(const Settings& settings);
// Whether the editor totals in euro.
bool TotalsInEuro(const Settings& settings);

// The sum of the payments' values, "%.2f " (with the trailing blank): in leva the value column;
// in euro a payment in euro counts its own amount and any other its value in leva at the fixed
// rate, the sum rounded once.
std::string EditorTotal(const PaymentList& payments, bool inEuro);

// Adds the euro to a document that has none when one of the payments is in euro, before they
// are saved. True when it was added.
bool AddEuroIfUsed(CTaliroDoc& doc, const PaymentList& payments);
// The status bar's note after AddEuroIfUsed added the euro (UTF-8).
std::string EuroAddedNote();

// Asked once, when the user turns "ShowInEuro" on while new payments are still entered in leva
// and the question was never asked; nothing otherwise.
std::optional<Message> NewPaymentsInEuroOffer(const Settings& settings);
// Yes turns the setting on; any answer means the offer is not made again.
void TakeNewPaymentsInEuroAnswer(Settings& settings, MsgResult answer);

}  // namespace taliro

#pragma once
// The rate proposed when the user picks a foreign currency for a payment not yet stored: the
// rate last used for the currency (kept in the settings, shared by all documents) or the
// average rate of its paid payments in the document, applied with or without asking.

#include <optional>
#include <string>

#include "model/prompter.h"
#include "model/settings.h"

namespace taliro {

// 0 proposes no rate, 1 the last one used, 2 the average; anything else reads as 0.
inline constexpr IntSetting kFixingSuggestModeSetting{kSettingsSection, "FixingSuggestMode", 0, 0,
                                                      2};
// Exactly 1: the proposed rate is offered with a question; anything else applies it at once.
inline constexpr IntSetting kAskForFixingSuggestionSetting{kSettingsSection,
                                                           "AskForFixingSuggestion", 1};

class CTaliroDoc;

struct RateProposal {
  double rate = 0.0;
  bool ask = true;
  Message question;  // Yes / No / Cancel
};

// Nothing when no proposal is made: mode 0, the base currency, or a proposed rate that is not
// above 0 (no stored rate readable as a number, no paid payment to average). currency is the
// document's code (Windows-1251).
std::optional<RateProposal> ProposeRate(const CTaliroDoc& doc, const Settings& settings,
                                        const std::string& currency);

struct RateAndValue {
  double rate = 0.0;
  double value = 0.0;
  bool operator==(const RateAndValue&) const = default;
};

// Yes: the proposed rate and amount × rate, rounded as the fields show them ("%.6f", "%.2f");
// No: rate 1 and the amount; Cancel: nothing (the fields keep what they hold).
std::optional<RateAndValue> AnswerProposal(MsgResult answer, double proposedRate, double amount);

// The whole rule: propose, ask if the settings say so, answer.
std::optional<RateAndValue> SuggestRate(const CTaliroDoc& doc, const Settings& settings,
                                        Prompter& prompter, const std::string& currency,
                                        double amount);

// What the rate and value of a payment not yet stored become the moment its currency changes
// from `from` to `to` (codes, Windows-1251), by the list, the keys or the wheel, before the
// choice settles: 1 and the amount for BGL, the fixed rate for the euro. Another currency keeps
// the rate in the field, unless the euro left it there: the fixed rate belongs to the euro
// alone, so it gives way to 1 and the amount. Nothing when the fields stay as they are.
std::optional<RateAndValue> RateOnCurrencyChange(const std::string& from, const std::string& to,
                                                 double amount);
// Whether the rate suggestion runs once the choice settles on the currency: never for BGL and
// the euro, whose rates are fixed.
bool SuggestsRate(const std::string& currency);

}  // namespace taliro

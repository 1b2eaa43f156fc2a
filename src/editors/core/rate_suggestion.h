#pragma once
// The rate proposed when the user picks a foreign currency for a payment not yet stored: the
// rate last used for the currency (kept in the settings, shared by all documents) or the
// average rate of its paid payments in the document, applied with or without asking.

#include <optional>
#include <string>

#include "model/prompter.h"

namespace taliro {

class CTaliroDoc;

struct RateProposal {
  double rate = 0.0;
  bool ask = true;
  Message question;  // Yes / No / Cancel
};

// Nothing when no proposal is made: mode 0, the base currency, or a proposed rate that is not
// above 0 (no stored rate readable as a number, no paid payment to average). currency is the
// document's code (Windows-1251).
std::optional<RateProposal> ProposeRate(const CTaliroDoc& doc, const std::string& currency);

struct RateAndValue {
  double rate = 0.0;
  double value = 0.0;
  bool operator==(const RateAndValue&) const = default;
};

// Yes: the proposed rate and amount × rate, rounded as the fields show them ("%.6f", "%.2f");
// No: rate 1 and the amount; Cancel: nothing (the fields keep what they hold).
std::optional<RateAndValue> AnswerProposal(MsgResult answer, double proposedRate, double amount);

// The whole rule: propose, ask if the settings say so, answer.
std::optional<RateAndValue> SuggestRate(const CTaliroDoc& doc, Prompter& prompter,
                                        const std::string& currency, double amount);

}  // namespace taliro

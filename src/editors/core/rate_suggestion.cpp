/*
 * Decides what rate and value a payment gets when its currency changes, in two steps.
 * RateOnCurrencyChange answers at once from the two codes alone; SuggestRate then looks for a rate
 * in the settings or the document, asks if required and turns the answer into figures.
 * SuggestsRate tells for which currencies the second step is meant. In both steps an empty result
 * means the fields stay as they are.
 */
#include "editors/core/rate_suggestion.h"

#include "editors/core/payment_rules.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {

std::optional<RateProposal> ProposeRate(const CTaliroDoc& doc, const Settings& settings,
                                        const std::string& currency) {
  const int mode = settings.Get(kFixingSuggestModeSetting);
  if (mode != 1 && mode != 2) return std::nullopt;
  if (currency == doc.GetBaseCurrencyName()) return std::nullopt;
  RateProposal p;
  // The last used rate comes from the settings and so may stem from another document; the average
  // below belongs to this document alone.
  if (mode == 1) {
    // The rate the editor last stored for the currency; not a number reads as 0.
    ParseDecimal(settings.LastFixing(currency), p.rate);
  } else {
    p.rate = doc.GetCurrencyStats(doc.GetCurrencyId(currency)).averageRate;
  }
  // Also refuses the NaN of an average over no paid payment.
  if (!(p.rate > 0.0)) return std::nullopt;
  p.ask = settings.Get(kAskForFixingSuggestionSetting) == 1;
  // The code is document text in Windows-1251, while the question is put together in UTF-8.
  const std::string code = Cp1251ToUtf8(currency);
  const char* which =
      mode == 1 ? TrC("RateSuggestion", "последния използван") : TrC("RateSuggestion", "усреднен");
  // Built even when ask is false; SuggestRate then leaves it unshown.
  p.question =
      Message{std::string(Tr("RateSuggestion", "Желаете ли да приложите ")) + which +
                  Tr("RateSuggestion", " курс за валутата ") + code +
                  Tr("RateSuggestion", "?\n\n(Yes) да, приложи ") + which +
                  Tr("RateSuggestion",
                     " курс\n(No) не, аз ще въведа нов курс\n(Cancel) запази текущата "
                     "стойност"),
              Tr("RateSuggestion", "Указване на курс"), MsgButtons::YesNoCancel, MsgIcon::Question};
  return p;
}

std::optional<RateAndValue> AnswerProposal(MsgResult answer, double proposedRate, double amount) {
  switch (answer) {
    case MsgResult::Yes:
    case MsgResult::Ok:
      // The value is worked out from the unrounded rate: 100000 at 1.23456789 gives 123456.79,
      // though the rate shown, 1.234568, would give 123456.80.
      return RateAndValue{NumberOf(FormatRate(proposedRate)),
                          NumberOf(FormatMoney(amount * proposedRate))};
    case MsgResult::No: return RateAndValue{1.0, amount};
    case MsgResult::Cancel: break;
  }
  return std::nullopt;
}

std::optional<RateAndValue> SuggestRate(const CTaliroDoc& doc, const Settings& settings,
                                        Prompter& prompter, const std::string& currency,
                                        double amount) {
  const auto proposal = ProposeRate(doc, settings, currency);
  if (!proposal) return std::nullopt;
  // Without asking, the proposal is treated as a Yes and the prompter is not called.
  const MsgResult answer = proposal->ask ? prompter.Show(proposal->question) : MsgResult::Yes;
  return AnswerProposal(answer, proposal->rate, amount);
}

std::optional<RateAndValue> RateOnCurrencyChange(const std::string& from, const std::string& to,
                                                 double amount) {
  if (to == BaseCurrencyName()) return RateAndValue{1.0, amount};
  if (IsEuroCode(to)) {
    const FixedRatePayment euro = EuroPayment(amount);
    return RateAndValue{euro.rate, euro.value};
  }
  // The target is neither leva nor euro here. Going from EUR to USD resets the rate to 1; going
  // from USD to GBP falls through and keeps the rate in the field.
  if (IsEuroCode(from)) return RateAndValue{1.0, amount};
  return std::nullopt;
}

bool SuggestsRate(const std::string& currency) {
  return currency != BaseCurrencyName() && !IsEuroCode(currency);
}

}  // namespace taliro

/*
 * Checks when a rate is proposed for a payment in a foreign currency, what the user is asked and
 * what each answer gives. A test sets the mode in the settings store, fills the document if an
 * average is wanted, queues the expected question with its answer, and only then asks for the
 * suggestion. An empty result means the payment's fields stay as they are. The last test covers
 * the separate rule that applies as soon as the currency changes.
 */
#include "editors/core/rate_suggestion.h"

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "support/scripted_prompter.h"

namespace taliro {
namespace {

const char* kLastQuestion =
    "Желаете ли да приложите последния използван курс за валутата USD?\n\n(Yes) да, приложи "
    "последния използван курс\n(No) не, аз ще въведа нов курс\n(Cancel) запази текущата стойност";
const char* kAverageQuestion =
    "Желаете ли да приложите усреднен курс за валутата USD?\n\n(Yes) да, приложи усреднен "
    "курс\n(No) не, аз ще въведа нов курс\n(Cancel) запази текущата стойност";

// The document is built from the clock, so the clock must stay declared before it. USD is the only
// currency added, and the first one, which is why the operations below refer to it as 1.
class RateSuggestion : public testing::Test {
 protected:
  RateSuggestion() : clock(DateTime::FromCivil(2024, 6, 15)), doc(clock) { doc.AddCurrency("USD"); }
  // Call it before Suggest, once for each question the test awaits. Caption, buttons and icon are
  // the same for both modes; only the text and the answer vary.
  void Expect(const char* text, MsgResult answer) {
    prompter.ExpectMessage(text, "Указване на курс", MsgButtons::YesNoCancel, MsgIcon::Question,
                           answer);
  }
  // Settings is made anew over the same store for each call, so whatever a test has written before
  // is what the suggestion reads.
  std::optional<RateAndValue> Suggest(double amount) {
    return SuggestRate(doc, Settings(store), prompter, "USD", amount);
  }
  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
  ScriptedPrompter prompter;
};

// The first call runs with nothing stored, so a missing mode behaves like mode 0.
TEST_F(RateSuggestion, ModeZeroAndTheBaseCurrencyAskNothing) {
  EXPECT_FALSE(Suggest(10));
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  EXPECT_FALSE(SuggestRate(doc, Settings(store), prompter, "BGL", 10));
  Settings(store).Set(kFixingSuggestModeSetting, 7);  // outside 0..2 counts as 0
  EXPECT_FALSE(Suggest(10));
}

// With no last rate kept, the question still comes and Yes gives rate 1, so the value equals the
// amount.
TEST_F(RateSuggestion, LastRateWithoutAStoredOneAsksAndGivesOne) {
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  Expect(kLastQuestion, MsgResult::Yes);
  EXPECT_EQ(Suggest(12.5), (RateAndValue{1.0, 12.5}));
}

// An unreadable stored rate differs from a missing one: it brings neither a question nor a result.
// Once a number replaces it, 100 × 1.95583 = 195.583 gives 195.58.
TEST_F(RateSuggestion, LastRateStoredAsAWordIsNoProposal) {
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  store.SetString("Settings", "LastFixingUSD", "abc");
  EXPECT_FALSE(Suggest(10));
  Settings(store).SetLastFixing("USD", 1.95583);
  Expect(kLastQuestion, MsgResult::Yes);
  EXPECT_EQ(Suggest(100), (RateAndValue{1.95583, 195.58}));
}

TEST_F(RateSuggestion, AverageOverOnlyUnpaidPaymentsIsNoProposal) {
  Settings(store).Set(kFixingSuggestModeSetting, 2);
  doc.AddOperation(clock.Now(), "d", 1, 1, 100, 1, 180, "", 0, 0);
  EXPECT_FALSE(Suggest(10));
}

// The average is total value over total amount, (180 + 95) ÷ (100 + 50) = 1.833333, and not the
// mean of the rates 1.8 and 1.9, which would be 1.85. The value for 10 is then 18.33.
TEST_F(RateSuggestion, AverageOfPaidIncomeAndExpenseIsRounded) {
  Settings(store).Set(kFixingSuggestModeSetting, 2);
  doc.AddOperation(clock.Now(), "d", 1, 1, 100, 1, 180, "", 1, 0);
  doc.AddOperation(clock.Now(), "d", 2, 1, 50, 1, 95, "", 1, 0);
  doc.AddOperation(clock.Now(), "d", 2, 1, 1000, 1, 1, "", 0, 0);  // unpaid: no part
  Expect(kAverageQuestion, MsgResult::Yes);
  EXPECT_EQ(Suggest(10), (RateAndValue{1.833333, 18.33}));
}

// No resets the rate to 1 and so still returns fields, whereas Cancel returns nothing and leaves
// the current ones. With asking switched off the kept rate is applied at once: 10 × 2.5 = 25.
TEST_F(RateSuggestion, AnswersNoAndCancelAndApplyingWithoutAsking) {
  Settings(store).Set(kFixingSuggestModeSetting, 1);
  Settings(store).SetLastFixing("USD", 2.5);
  Expect(kLastQuestion, MsgResult::No);
  EXPECT_EQ(Suggest(10), (RateAndValue{1.0, 10.0}));
  Expect(kLastQuestion, MsgResult::Cancel);
  EXPECT_FALSE(Suggest(10));
  Settings(store).Set(kAskForFixingSuggestionSetting, 0);
  EXPECT_EQ(Suggest(10), (RateAndValue{2.5, 25.0}));  // no question
}

// The rate a payment not yet stored gets the moment its currency changes, before any question:
// the fixed rate never stays with another currency.
TEST(RateOnCurrencyChange, EachCurrencysOwnRule) {
  // An empty result leaves rate and value untouched. Into the euro the amount 30 gives 30 ×
  // 1.95583 = 58.6749, shown as 58.67; leaving the euro, or going to BGL, starts again at rate 1.
  const struct {
    const char* from;
    const char* to;
    std::optional<RateAndValue> fields;
  } cases[] = {
      {"BGL", "EUR", RateAndValue{1.95583, 58.67}},
      {"USD", "EUR", RateAndValue{1.95583, 58.67}},
      {"EUR", "USD", RateAndValue{1.0, 30.0}},
      {"EUR", "BGL", RateAndValue{1.0, 30.0}},
      {"USD", "BGL", RateAndValue{1.0, 30.0}},
      {"USD", "GBP", std::nullopt},  // the rate typed for USD stays, as it always did
      {"BGL", "USD", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    EXPECT_EQ(RateOnCurrencyChange(c.from, c.to, 30.0), c.fields);
  }
  // The euro and the base currency have a settled rate, so there is nothing to suggest for them.
  EXPECT_FALSE(SuggestsRate("EUR"));
  EXPECT_FALSE(SuggestsRate("BGL"));
  EXPECT_TRUE(SuggestsRate("USD"));
}

}  // namespace
}  // namespace taliro

/*
 * Checks how the amount, rate and value texts of a payment follow one another while one of them is
 * typed, which amounts are refused, and how the row tracker records deletions. The typing rules
 * are a table: each case goes through one parameterized test that calls AfterTyping and compares
 * all three resulting texts. The other tests call their function or build their own list directly,
 * so no state passes between tests and their order does not matter.
 */
#include "editors/core/payment_rules.h"

#include <gtest/gtest.h>

#include "editors/core/payment_rows.h"

namespace taliro {
namespace {

struct TypingCase {
  const char* name;
  PaymentField entered;
  PaymentTexts before;
  // True for a payment in the base currency, where the rate becomes 1.000000 and the value repeats
  // the amount: 12.5 gives 12.50.
  bool base;
  // Zero means the payment is not stored yet. A stored one keeps its rate when the amount is
  // typed, while a new foreign one goes back to 1.
  int32_t recordId;
  PaymentTexts after;
  // Last and defaulted, so that cases outside the euro can leave it off.
  bool euro = false;
};

class PaymentTyping : public testing::TestWithParam<TypingCase> {};

// The texts are compared as strings, not as numbers, so form counts too: the entered field must
// come back exactly as typed, and a rate that the rule leaves alone must stay "1.5" and not turn
// into "1.500000".
TEST_P(PaymentTyping, OtherFieldsFollow) {
  const TypingCase& c = GetParam();
  EXPECT_EQ(AfterTyping(c.entered, c.before, c.base, c.recordId, c.euro), c.after);
}

// The entered field decides what is worked out. A typed value gives the rate, 200 ÷ 100 =
// 2.000000, but an amount of 0 cannot divide and leaves the rate alone. A typed amount or rate
// gives the value: record 7 with 20 at 1.5 shows 30.00. A new euro payment keeps the rate already
// there, such as 1.9, and takes 1.955830 only when the rate is empty. Euro halves go up: 9500 ×
// 1.95583 = 18580.385 shows 18580.39, and 0.15 × 1.9 = 0.285 shows 0.29.
INSTANTIATE_TEST_SUITE_P(Cases, PaymentTyping,
                         testing::Values(TypingCase{"BaseAmount",
                                                    PaymentField::Amount,
                                                    {"12.5", "1", "0"},
                                                    true,
                                                    0,
                                                    {"12.5", "1.000000", "12.50"}},
                                         TypingCase{"ForeignAmountOfANewPaymentResetsTheRate",
                                                    PaymentField::Amount,
                                                    {"100", "1.833333", "0"},
                                                    false,
                                                    0,
                                                    {"100", "1.000000", "100.00"}},
                                         TypingCase{"ForeignRate",
                                                    PaymentField::Rate,
                                                    {"100", "1.95583", "100.00"},
                                                    false,
                                                    0,
                                                    {"100", "1.95583", "195.58"}},
                                         TypingCase{"ForeignValue",
                                                    PaymentField::Value,
                                                    {"100", "1.95583", "200"},
                                                    false,
                                                    0,
                                                    {"100", "2.000000", "200"}},
                                         TypingCase{"ValueWithAmountZeroLeavesTheRate",
                                                    PaymentField::Value,
                                                    {"0", "1.5", "200"},
                                                    false,
                                                    0,
                                                    {"0", "1.5", "200"}},
                                         TypingCase{"AmountOfAStoredPaymentKeepsItsRate",
                                                    PaymentField::Amount,
                                                    {"20", "1.5", "15.00"},
                                                    false,
                                                    7,
                                                    {"20", "1.5", "30.00"}},
                                         TypingCase{"APointCountsAsZero",
                                                    PaymentField::Rate,
                                                    {".", "2", "5"},
                                                    false,
                                                    0,
                                                    {".", "2", "0.00"}},
                                         TypingCase{"EuroAmountOfANewPaymentKeepsTheFixedRate",
                                                    PaymentField::Amount,
                                                    {"50", "1.95583", "195.58"},
                                                    false,
                                                    0,
                                                    {"50", "1.955830", "97.79"},
                                                    true},
                                         TypingCase{"EuroAmountAfterATypedRateKeepsThatRate",
                                                    PaymentField::Amount,
                                                    {"60", "1.9", "95.00"},
                                                    false,
                                                    0,
                                                    {"60", "1.900000", "114.00"},
                                                    true},
                                         TypingCase{"EuroAmountWithoutARateTakesTheFixedOne",
                                                    PaymentField::Amount,
                                                    {"100", "", "0"},
                                                    false,
                                                    0,
                                                    {"100", "1.955830", "195.58"},
                                                    true},
                                         TypingCase{"AmountOfAStoredEuroPaymentKeepsItsRate",
                                                    PaymentField::Amount,
                                                    {"20", "2", "20.00"},
                                                    false,
                                                    7,
                                                    {"20", "2", "40.00"},
                                                    true},
                                         TypingCase{"EuroAtTheFixedRateRoundsAHalfUp",
                                                    PaymentField::Amount,
                                                    {"9500", "1.95583", "0"},
                                                    false,
                                                    0,
                                                    {"9500", "1.955830", "18580.39"},
                                                    true},
                                         TypingCase{"EuroAtATypedRateRoundsAHalfUp",
                                                    PaymentField::Rate,
                                                    {"0.15", "1.9", "0"},
                                                    false,
                                                    0,
                                                    {"0.15", "1.9", "0.29"},
                                                    true},
                                         TypingCase{"StoredEuroPaymentRoundsAHalfUp",
                                                    PaymentField::Amount,
                                                    {"1500", "1.955830", "0"},
                                                    false,
                                                    7,
                                                    {"1500", "1.955830", "2933.75"},
                                                    true},
                                         TypingCase{"NoEnteredFieldChangesNothing",
                                                    PaymentField::None,
                                                    {"1", "2", "3"},
                                                    false,
                                                    0,
                                                    {"1", "2", "3"}}),
                         [](const testing::TestParamInfo<TypingCase>& p) {
                           // GoogleTest takes only letters, digits and underscores in a parameter
                           // name and needs each one to be unique, so a new case must be named in
                           // that form.
                           return std::string(p.param.name);
                         });

// Unlike the two decimals of a worked out value, this form drops what carries nothing: 10.0 shows
// as "10" and not "10.00". 195.58 has no exact binary form, so it also checks that no stray digits
// appear.
TEST(PaymentRules, MembersShowWithoutTrailingZeros) {
  EXPECT_EQ(MemberText(10.0), "10");
  EXPECT_EQ(MemberText(1.5), "1.5");
  EXPECT_EQ(MemberText(195.58), "195.58");
  // Dropping zeros must stop before the text becomes empty.
  EXPECT_EQ(MemberText(0.0), "0");
}

// The check gives back a message only when it refuses; an empty result means the amount is
// accepted.
TEST(PaymentRules, AmountNotAboveZeroIsRefused) {
  const auto m = CheckPaymentAmount(0.0, 0.0);
  // Must be an ASSERT: the lines below dereference the result, which is not allowed when it is
  // empty.
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text, "Не сте указали сума.");
  EXPECT_EQ(m->caption, "Липсват данни");
  EXPECT_EQ(m->icon, MsgIcon::Stop);
  EXPECT_TRUE(CheckPaymentAmount(-3.0, -3.0));
  // One hundredth, the smallest amount that two decimals can show, already passes.
  EXPECT_FALSE(CheckPaymentAmount(0.01, 0.01));
}

// A deletion never removes an entry, it only moves its state: RowStored becomes RowStoredDeleted
// and RowNew becomes RowNewDropped. The two outcomes differ because only a stored row has a record
// behind it.
TEST(PaymentRowList, DeletionsChangeStatesAndKeepEntries) {
  CPaymentRowList list;
  // The arguments are the row number, the state and the record id, which is 0 for a row that has
  // no record yet.
  list.Append(1, RowStored, 11);
  list.Append(2, RowNew, 0);
  list.Append(3, RowNew, 0);
  list.MarkDeleted(2);
  list.MarkDeleted(99);  // no such row
  EXPECT_EQ(list.Find(2)->state, RowNewDropped);
  // Row 2 is already dropped here and must stay so, while rows 1 and 3 change according to the
  // state each had.
  list.MarkAllDeleted();
  // Stops the test before the indexing below could run past the end, and shows that all three
  // entries outlived the deletions.
  ASSERT_EQ(list.Entries().size(), 3u);
  EXPECT_EQ(list.Entries()[0].state, RowStoredDeleted);
  // The record id has to survive the deletion, since it is what ties the entry to its stored
  // operation.
  EXPECT_EQ(list.Entries()[0].recordId, 11);
  EXPECT_EQ(list.Entries()[1].state, RowNewDropped);
  EXPECT_EQ(list.Entries()[2].state, RowNewDropped);
  // Null is for a number never appended; a dropped row, such as 2 above, is still found.
  EXPECT_EQ(list.Find(4), nullptr);
}

}  // namespace
}  // namespace taliro

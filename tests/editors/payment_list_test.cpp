#include "editors/core/payment_list.h"

#include <gtest/gtest.h>

#include "editors/core/euro_entry.h"
#include "editors/core/operation_save.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

// A payment as the add/change button takes it from the fields, and what the list shows, the
// document keeps and the editor reopened lists of it. The rows are those of the editor's own
// tests.
struct TypedCase {
  const char* name;
  double amount;
  const char* currency;
  double value;
  double rate;
  bool paid;
  PaymentCells cells;  // the row number is 1, the record id empty
  double sum;          // as saved
  double sumBGL;
  const char* reopenedRate = nullptr;  // sumBGL ÷ sum, when it reads otherwise than typed
};

class PaymentListTable : public testing::TestWithParam<TypedCase> {
 protected:
  PaymentListTable() : clock(DateTime::FromCivil(2024, 6, 15, 10, 30, 0)), doc(clock) {
    doc.AddCategory(Cp("Жилище"), 0);
    doc.AddCurrency("USD");
  }
  FixedClock clock;
  CTaliroDoc doc;
};

TEST_P(PaymentListTable, ListedSavedAndReopenedAsTyped) {
  const TypedCase& c = GetParam();
  PaymentList payments;
  const Payment typed = TypedPayment(c.amount, c.currency, c.value, c.rate, c.paid, doc);
  ASSERT_EQ(payments.Add(typed), 1);
  EXPECT_EQ(CellsOf(payments.Rows()[0]), c.cells);
  EXPECT_EQ(payments.Tracker().Find(1)->state, RowNew);

  // Saved from the numbers: the euro of new payments in euro joins the document first.
  const OperationInput input{clock.Now(), Cp("Наем"), 1, 1, ""};
  AddEuroIfUsed(doc, payments);
  ASSERT_EQ(SaveOperation(doc, input, 0, payments), std::vector<int32_t>{1});
  const Operation op = doc.GetOperation(1);
  EXPECT_EQ(op.sum, c.sum);
  EXPECT_EQ(op.sumBGL, c.sumBGL);
  EXPECT_EQ(doc.GetCurrencyName(op.currencyId), c.currency);
  EXPECT_EQ(op.paid, c.paid ? kPaid : 0);
  EXPECT_EQ(op.masterOpId, 0);

  // Reopened, the stored row reads as the typed one did, its rate worked out of the record.
  PaymentList reopened;
  OpenOperation(doc, 0, 1, reopened);
  ASSERT_EQ(reopened.Count(), 1u);
  PaymentCells stored = c.cells;
  stored.recordId = "1";
  if (c.reopenedRate) stored.rate = c.reopenedRate;
  EXPECT_EQ(CellsOf(reopened.Rows()[0]), stored);
  EXPECT_EQ(reopened.Tracker().Find(1)->state, RowStored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaymentListTable,
    testing::Values(TypedCase{"BaseCurrency",
                              12.5,
                              "BGL",
                              12.5,
                              1,
                              true,
                              {"", "12.50", "BGL", "12.50", "1.000000", "ДА", "1"},
                              12.5,
                              12.5},
                    TypedCase{"ForeignAtATypedRate",
                              10,
                              "USD",
                              15,
                              1.5,
                              true,
                              {"", "10.00", "USD", "15.00", "1.500000", "ДА", "1"},
                              10,
                              15},
                    TypedCase{"ForeignFromAValue",
                              100,
                              "USD",
                              200,
                              2,
                              true,
                              {"", "100.00", "USD", "200.00", "2.000000", "ДА", "1"},
                              100,
                              200},
                    TypedCase{"EuroBeforeTheDocumentHasIt",
                              30,
                              "EUR",
                              58.67,
                              1.95583,
                              true,
                              {"", "30.00", "EUR", "58.67", "1.955830", "ДА", "1"},
                              30,
                              58.67,
                              "1.955667"},
                    TypedCase{"UnpaidKeptToTwoDecimals",
                              10.006,
                              "BGL",
                              10.006,
                              1,
                              false,
                              {"", "10.01", "BGL", "10.01", "1.000000", "НЕ", "1"},
                              10.01,
                              10.01},
                    TypedCase{"HalfACentRoundsUp",
                              0.005,
                              "BGL",
                              0.005,
                              1,
                              true,
                              {"", "0.01", "BGL", "0.01", "1.000000", "ДА", "1"},
                              0.01,
                              0.01}),
    [](const testing::TestParamInfo<TypedCase>& p) { return std::string(p.param.name); });

// The list shows the newest row first; a change keeps the row's place, number and record, and
// deleting keeps the tracker's entry, as saving needs it.
TEST(PaymentList, RowsComeNewestFirstAndKeepTheirNumbers) {
  FixedClock clock(DateTime::FromCivil(2024, 6, 15));
  CTaliroDoc doc(clock);
  doc.AddOperation(clock.Now(), "d", kExpense, 1, 4, 0, 4, "", kPaid, 0);
  PaymentList payments;
  payments.AddStored(doc.GetOperation(1), doc);
  payments.Add(TypedPayment(1.25, "BGL", 1.25, 1, true, doc));
  payments.Add(TypedPayment(2, "BGL", 3.5, 1.75, false, doc));
  ASSERT_EQ(payments.Count(), 3u);
  EXPECT_EQ(payments.Rows()[0].rowNumber, 3);
  EXPECT_EQ(payments.Rows()[2].recordId, 1);
  EXPECT_EQ(PaymentTotal(payments), "8.75 ");
  EXPECT_EQ(EditorTotal(payments, false), "8.75 ");

  EXPECT_TRUE(payments.Change(1, TypedPayment(5, "BGL", 5, 1, false, doc)));
  EXPECT_EQ(payments.IndexOf(1), 2);
  EXPECT_EQ(payments.Rows()[2].recordId, 1);
  EXPECT_FALSE(payments.Rows()[2].payment.paid);
  EXPECT_FALSE(payments.Change(9, Payment()));

  payments.Delete(1);
  payments.Delete(2);
  EXPECT_EQ(payments.Count(), 1u);
  EXPECT_EQ(PaymentTotal(payments), "3.50 ");
  EXPECT_EQ(payments.Find(1), nullptr);
  EXPECT_EQ(payments.Tracker().Find(1)->state, RowStoredDeleted);
  EXPECT_EQ(payments.Tracker().Find(2)->state, RowNewDropped);
  payments.DeleteAll();
  EXPECT_EQ(PaymentTotal(payments), "0.00 ");
  EXPECT_EQ(payments.Tracker().Find(3)->state, RowNewDropped);
}

}  // namespace
}  // namespace taliro

/*
 * Checks the rules behind the currency desk without a window: the rows counted from the document's
 * records, their order, and what is refused for a new, renamed or deleted currency. Records go in
 * through the fixture, and the rows are compared as finished texts, so rounding is part of what is
 * expected. BGL has a row with id 0 although it isn't among the document's own currencies. A
 * refusal comes back as a Message, and an empty result means that the request may go on or has
 * been carried out.
 */
#include "editors/core/currency_desk.h"

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

using Texts = std::array<std::string, kDeskColumnCount>;

class CurrencyDeskTest : public testing::Test {
 protected:
  CurrencyDeskTest() : clock_(DateTime::FromCivil(2024, 5, 1)), doc_(clock_) {}

  // type 1 income, 2 expense.
  void Add(int type, double sum, int32_t currency, double sumBGL, int paid) {
    // The sum and its worth in BGL are given separately, so the average rates come out of these
    // pairs. Category, date and description play no part and stay fixed.
    doc_.AddOperation(DateTime::FromCivil(2024, 4, 2), "x", type, 0, sum, currency, sumBGL, "",
                      paid, 0);
  }
  std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    // Column 1 holds the code.
    for (const CurrencyDeskRow& row : SortedDeskRows(doc_)) codes.push_back(row.texts[1]);
    return codes;
  }

  FixedClock clock_;
  CTaliroDoc doc_;
};

TEST_F(CurrencyDeskTest, RowsFromTheStatistics) {
  doc_.AddCurrency("USD");  // 1: paid income 100 worth 195, paid expense 40 worth 80
  doc_.AddCurrency("EUR");  // 2: only unpaid records
  doc_.AddCurrency("GBP");  // 3: no records
  Add(1, 100, 1, 195, 1);
  Add(2, 40, 1, 80, 1);
  Add(1, 7, 1, 14, 0);
  Add(1, 5, 2, 9.75, 0);
  Add(2, 3, 2, 5.85, 0);
  Add(1, 20, 0, 20, 1);
  Add(2, 5.5, 0, 5.5, 1);
  Add(2, 1, 0, 1, 0);

  // For USD the rate takes in paid income and expense together: (195 + 80) / (100 + 40) =
  // 1.964286. The balance is 100 - 40 = 60, worth 60 * 1.964286 = 117.86. Unpaid records add to
  // the count, here 3, and to nothing else, so EUR has two records and still no rate.
  const struct {
    const char* name;
    int32_t id;
    Texts texts;
  } cases[] = {
      {"base currency", 0, {"0", "BGL", "14.50", "14.50", "1.000000", "3", "20.00", "5.50"}},
      {"paid income and expense",
       1,
       {"1", "USD", "60.00", "117.86", "1.964286", "3", "100.00", "40.00"}},
      {"only unpaid records", 2, {"2", "EUR", "0.00", "0.00", "n/a", "2", "0.00", "0.00"}},
      {"no records", 3, {"3", "GBP", "0.00", "0.00", "n/a", "0", "0.00", "0.00"}},
  };
  for (const auto& c : cases) {
    const CurrencyDeskRow row = MakeDeskRow(doc_, c.id);
    EXPECT_EQ(row.id, c.id) << c.name;
    EXPECT_EQ(row.texts, c.texts) << c.name;
  }
}

// BGL has the rate 1.000000 even without a record, where another currency shows "n/a".
TEST_F(CurrencyDeskTest, ADocumentWithoutCurrenciesShowsOnlyTheBaseCurrency) {
  const std::vector<CurrencyDeskRow> rows = SortedDeskRows(doc_);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].texts, (Texts{"0", "BGL", "0.00", "0.00", "1.000000", "0", "0.00", "0.00"}));
}

// The paid records alone would give 39.5 / 20 = 1.975, but with 10 - 10 = 0 left there is nothing
// to value, and the rate is "n/a".
TEST_F(CurrencyDeskTest, ABalanceOfZeroWithPaidRecordsHasNoRate) {
  doc_.AddCurrency("USD");
  Add(1, 10, 1, 19.5, 1);
  Add(2, 10, 1, 20, 1);
  const CurrencyDeskRow row = MakeDeskRow(doc_, 1);
  EXPECT_EQ(row.texts[kDeskColBalance], "0.00");
  EXPECT_EQ(row.texts[kDeskColAverageValue], "0.00");
  EXPECT_EQ(row.texts[kDeskColAverageRate], "n/a");
}

// BGL goes in first and each later currency above it, so the fill order is the reverse of
// creation. This is the order before sorting.
TEST_F(CurrencyDeskTest, FillOrderPutsEachCurrencyAtTheTop) {
  doc_.AddCurrency("USD");
  doc_.AddCurrency("EUR");
  std::vector<std::string> codes;
  for (const CurrencyDeskRow& row : DeskRowsInFillOrder(doc_)) codes.push_back(row.texts[1]);
  EXPECT_EQ(codes, (std::vector<std::string>{"EUR", "USD", "BGL"}));
}

TEST_F(CurrencyDeskTest, CodesDifferingInCaseEndInByteOrder) {
  for (const char* code : {"usd", "EUR", "USD", "Eur", "bgn", "CHF"}) doc_.AddCurrency(code);
  doc_.AddCurrency(Cp("лв"));
  doc_.AddCurrency(Cp("ЛВ"));
  // Capitals come before small letters, so "EUR" precedes "Eur" and "USD" precedes "bgn". The
  // Cyrillic codes follow, since their cp1251 bytes are above the Latin ones.
  EXPECT_EQ(Codes(), (std::vector<std::string>{"BGL", "CHF", "EUR", "Eur", "USD", "bgn", "usd",
                                               Cp("ЛВ"), Cp("лв")}));
}

TEST_F(CurrencyDeskTest, NewRenameAndDeleteRefusals) {
  doc_.AddCurrency("USD");
  doc_.AddCurrency("EUR");
  // Gives USD a record, so that deleting it is refused while EUR stays free.
  Add(1, 1, 1, 2, 1);
  const Message exists{"Тази валута вече съществува в този документ!", "Грешка", MsgButtons::Ok,
                       MsgIcon::Stop};
  const Message newBase{
      "Не можете да създавате валута с това име!\nТова означение е основно за програмата,\nи по "
      "тази причина се създава автоматично.",
      "Грешка", MsgButtons::Ok, MsgIcon::Stop};
  const Message renameBase{
      "Не можете да променяте наименованието на тази валута.\nТя е основната за програмата,\nи по "
      "тази причина се създава автоматично.",
      "Грешка", MsgButtons::Ok, MsgIcon::Stop};
  const Message deleteBase{
      "Не можете да изтриете тази валута.\nТя е основната валута в програмата.", "Отказ",
      MsgButtons::Ok, MsgIcon::Stop};
  const Message inUse{
      "Валутата не може да бъде изтрита.\nВероятната причина е наличието\nна записи асоциирани с "
      "нея.",
      "Отказ", MsgButtons::Ok, MsgIcon::Stop};
  const std::optional<Message> none;

  EXPECT_EQ(AddDeskCurrency(doc_, "BGL"), newBase);
  EXPECT_EQ(AddDeskCurrency(doc_, "USD"), exists);
  EXPECT_EQ(RefuseRenameOf("BGL"), renameBase);
  EXPECT_EQ(RefuseRenameOf("USD"), none);
  // Another currency's code is refused here, while a currency may be given its own code again, as
  // the second rename to CHF below shows.
  EXPECT_EQ(RenameDeskCurrency(doc_, 2, "USD"), exists);
  EXPECT_EQ(RenameDeskCurrency(doc_, 2, "BGL"), exists);
  EXPECT_EQ(DeleteDeskCurrency(doc_, 0, "BGL"), deleteBase);
  EXPECT_EQ(DeleteDeskCurrency(doc_, 1, "USD"), inUse);
  // The refusals above must have left both currencies and the name of EUR alone.
  EXPECT_EQ(doc_.Currencies().size(), 2u);
  EXPECT_EQ(doc_.GetCurrencyName(2), "EUR");
  EXPECT_EQ(DeleteCurrencyQuestion(),
            (Message{"Сигурни ли сте, че желаете да премахнете тази валута?", "Потвърдете!",
                     MsgButtons::YesNo, MsgIcon::Question}));

  // Building the document has modified it too. The flag is cleared so that the check below sees
  // the effect of the new currency alone.
  doc_.SetModifiedFlag(false);
  EXPECT_EQ(AddDeskCurrency(doc_, "GBP"), none);
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(doc_.LastCurrencyId(), 3);
  EXPECT_EQ(RenameDeskCurrency(doc_, 3, "CHF"), none);
  EXPECT_EQ(RenameDeskCurrency(doc_, 3, "CHF"), none);  // its own code again
  EXPECT_EQ(doc_.GetCurrencyName(3), "CHF");
  EXPECT_EQ(DeleteDeskCurrency(doc_, 2, "EUR"), none);
  EXPECT_EQ(doc_.FindCurrency(2), nullptr);
}

TEST(CurrencyDeskRowTest, ANewCurrencyShowsZerosAndNoRate) {
  // A row made from the id and code alone, without looking at records: its zeros have no decimals.
  EXPECT_EQ(NewCurrencyRow(7, "CHF").texts, (Texts{"7", "CHF", "0", "0", "n/a", "0", "0", "0"}));
}

}  // namespace
}  // namespace taliro

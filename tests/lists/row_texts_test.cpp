/*
 * Checks the cell texts that a list row gets from an operation and the document holding its
 * categories and currencies. The fixture loads a small document, Make builds an operation that
 * differs only in the tested fields, and MakeRowTexts turns the two into one text per column.
 */
#include "lists/row_texts.h"

#include <gtest/gtest.h>

#include <clocale>

#include "model/cp1251.h"
#include "model/taliro_doc.h"

namespace taliro {
namespace {

class RowTextsTest : public testing::Test {
 protected:
  RowTextsTest() : clock(DateTime(45000.0, 0)), doc(clock) {
    DocumentData data;
    data.currencies = {{1, "USD"}};
    // Храна > Месо > Свинско, and Стар under a parent that is gone.
    data.categories = {
        {1, Cp("Храна"), 0}, {2, Cp("Месо"), 1}, {3, Cp("Свинско"), 2}, {4, Cp("Стар"), 77}};
    doc.Load(data);
  }

  // The operation is never added to the document, so it can carry category or currency ids that
  // the document does not know.
  Operation Make(int32_t type, int32_t category, int32_t currency, int32_t paid) const {
    Operation op(12, DateTime::FromCivil(2004, 3, 5, 14), Cp("Обяд"), type, category, 1234.5,
                 currency, 2414.66535, Cp("бележка"), paid, 7);
    op.lastModified = DateTime::FromCivil(2005, 1, 1, 9, 5, 7);
    return op;
  }

  FixedClock clock;
  CTaliroDoc doc;
};

// The two date columns differ in form: the operation's date is padded with zeros and drops its
// hour, while the last change is unpadded and keeps the time. 2414.66535 rounds to 2414.67.
TEST_F(RowTextsTest, EveryColumnOfAKnownRecord) {
  const RowTexts t = MakeRowTexts(doc, Make(1, 2, 1, 1));
  const RowTexts expected = {
      "12",      "7",   "05-03-2004", Cp("Обяд"),    Cp("П"),          Cp("Храна :: Месо"),
      "1234.50", "USD", "2414.67",    Cp("бележка"), "1-1-2005 9:5:7", Cp("да")};
  EXPECT_EQ(t, expected);
}

TEST_F(RowTextsTest, TypeCategoryCurrencyAndPaidCells) {
  struct Case {
    int32_t type, category, currency, paid;
    std::string typeText, categoryText, currencyText, paidText;
  };
  // Only paid = 1 reads as yes, so 2 gives no. Currencies 0 and -1 both show BGL, but the unknown
  // 9 shows nothing.
  const Case cases[] = {
      {2, 1, 0, 0, Cp("Р"), Cp("Храна"), "BGL", Cp("не")},
      {3, 3, 1, 2, "", Cp("Месо :: Свинско"), "USD", Cp("не")},  // one level up only
      {0, 99, 9, 1, "", "", "", Cp("да")},                       // unknown category, currency
      {1, 4, -1, 1, Cp("П"), Cp("Стар"), "BGL", Cp("да")},       // its parent is gone
  };
  for (const Case& c : cases) {
    const RowTexts t = MakeRowTexts(doc, Make(c.type, c.category, c.currency, c.paid));
    EXPECT_EQ(t[kColType], c.typeText) << c.type;
    EXPECT_EQ(t[kColCategory], c.categoryText) << c.category;
    EXPECT_EQ(t[kColCurrency], c.currencyText) << c.currency;
    EXPECT_EQ(t[kColPaid], c.paidText) << c.paid;
  }
}

TEST_F(RowTextsTest, BulgarianNumericLocaleKeepsThePoint) {
  // This locale writes a decimal comma, which would show in the sums if they followed it. The test
  // fails here when the system lacks the locale.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "bg_BG.UTF-8"), nullptr);
  const RowTexts t = MakeRowTexts(doc, Make(1, 1, 0, 1));
  // The locale belongs to the whole process, so it is put back before the checks and does not
  // reach later tests.
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(t[kColSum], "1234.50");
  EXPECT_EQ(t[kColSumBGL], "2414.67");
}

}  // namespace
}  // namespace taliro

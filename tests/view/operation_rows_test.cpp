#include "view/core/operation_rows.h"

#include <gtest/gtest.h>

#include <limits>

#include "lists/row_texts.h"
#include "lists/sort_keys.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

constexpr SortColumnType kTypes[kOpColumnCount] = {
    SortColumnType::Decimal, SortColumnType::Decimal, SortColumnType::Date,
    SortColumnType::Text,    SortColumnType::Text,    SortColumnType::Text,
    SortColumnType::Decimal, SortColumnType::Text,    SortColumnType::Decimal,
    SortColumnType::Text,    SortColumnType::Date,    SortColumnType::Text};

Operation Op(int32_t id, int day, const char* descr, int32_t category, double sum, int32_t currency,
             const char* notes, int32_t paid) {
  Operation op(id, DateTime::FromCivil(2024, 3, day), Cp(descr), id % 3 == 0 ? kIncome : kExpense,
               category, sum, currency, sum * 2, Cp(notes), paid, 0);
  op.lastModified = DateTime::FromCivil(2024, 3, day, 9, 5, 7);
  return op;
}

// Equal texts that differ only in case, equal sums and days, categories with the same name
// under different parents, and a record whose category and currency are unknown.
DocumentData Register() {
  DocumentData data;
  data.currencies = {{1, "EUR"}, {2, "usd"}};
  data.categories = {{1, Cp("Храна"), 0},
                     {2, Cp("Месо"), 1},
                     {3, Cp("Дом"), 0},
                     {4, Cp("Месо"), 3},
                     {5, Cp("храна"), 0}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  data.operations = {
      Op(1, 3, "Хляб", 1, 2.5, 0, "", 1),             // the same day as 3 and 7
      Op(2, 1, "хляб", 2, 10, 1, "за неделя", 0),     // the same text but for case
      Op(3, 3, "Заплата", 4, 2.5, 2, "", 1),          // "Дом :: Месо"
      Op(4, 2, "ХЛЯБ", 5, 2.504, 0, "За неделя", 0),  // 2.50 as shown
      Op(5, 2, "Пържоли", 9, 10.001, 7, "", 0),       // no such category or currency
      Op(6, 1, "Хляб", 1, 9, 0, "", 1),               // after 2 on the first day
      Op(7, 3, "", 2, 2.5, 1, "", 0),                 // empty texts
      Op(8, 4, "Дълг", 1, -0.001, 0, "", 0),          // -0.00
      Op(9, 4, "Грешка", 1, nan, 0, "", 0),           // nan, and inf in BGL
  };
  data.operations[8].sumBGL = std::numeric_limits<double>::infinity();
  data.lastCurrencyId = 2;
  data.lastCategoryId = 5;
  data.lastOperationId = 9;
  return data;
}

class OperationRowsTest : public testing::Test {
 protected:
  OperationRowsTest() : doc(clock), rows(doc) { doc.Load(Register()); }

  void Refresh() {
    FilterState state;
    ResetFilter(state, doc);
    rows.Assign(ApplyFilter(doc, state, false, FilterRows::Places));
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (size_t r = 0; r < rows.Count(); ++r) ids.push_back(rows.RecordId(r));
    return ids;
  }
  std::vector<std::string> Column(int column) const {
    std::vector<std::string> texts;
    for (size_t r = 0; r < rows.Count(); ++r) texts.push_back(rows.CellText(r, column));
    return texts;
  }
  size_t RowOf(int32_t id) const {
    for (size_t r = 0; r < rows.Count(); ++r)
      if (rows.RecordId(r) == id) return r;
    ADD_FAILURE() << "no row for " << id;
    return 0;
  }

  FixedClock clock{DateTime::FromCivil(2024, 3, 15, 12)};
  CTaliroDoc doc;
  OperationRows rows;
};

TEST_F(OperationRowsTest, RowsShowTheirRecordsTextsInTheFiltersOrder) {
  Refresh();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 6, 4, 5, 1, 3, 7, 8, 9}));
  for (size_t r = 0; r < rows.Count(); ++r) {
    EXPECT_EQ(rows.Texts(r), MakeRowTexts(doc, doc.GetOperation(rows.RecordId(r)))) << r;
    EXPECT_EQ(rows.Record(r), doc.FindOperation(rows.RecordId(r)));
  }
}

// Every column in both directions gives the order its texts give, so equal texts keep their
// rows' order: texts equal but for case, equal sums as shown, one day, one category name.
TEST_F(OperationRowsTest, EachColumnSortsAsItsTextsAndEqualTextsKeepTheirOrder) {
  Refresh();
  rows.Permute({6, 8, 5, 4, 3, 7, 2, 1, 0});  // not the document's order
  for (int column = 0; column < kOpColumnCount; ++column)
    for (const bool ascending : {true, false}) {
      SCOPED_TRACE(testing::Message() << "column " << column << (ascending ? " up" : " down"));
      EXPECT_EQ(rows.SortOrder(column, kTypes[column], ascending),
                TypedSortOrder(Column(column), kTypes[column], ascending));
    }
}

TEST_F(OperationRowsTest, ADescriptionSortKeepsEqualTextsInTheirOrder) {
  Refresh();
  rows.Permute(rows.SortOrder(kColDescr, SortColumnType::Text, true));
  // "" first; the four breads in the order they had (2, 6, 4, 1), whatever their case.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{7, 9, 8, 3, 5, 2, 6, 4, 1}));
  rows.Permute(rows.SortOrder(kColDescr, SortColumnType::Text, false));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 6, 4, 1, 5, 3, 8, 9, 7}));
}

TEST_F(OperationRowsTest, MarkPaidShowsYesAndTheOldLastModificationUntilTheNextRefresh) {
  Refresh();
  const size_t row = RowOf(4);
  const std::string before = rows.CellText(row, kColLastModified);
  clock.Set(DateTime::FromCivil(2024, 3, 20, 18, 30, 0));
  rows.HoldPaidShown(row);
  doc.MarkPaid(4);
  EXPECT_EQ(rows.CellText(row, kColPaid), Cp("да"));
  EXPECT_TRUE(rows.PaidShown(row));
  EXPECT_EQ(rows.CellText(row, kColLastModified), before);
  // Held through a sort and a narrowing, by the row and not by its index.
  rows.Permute(rows.SortOrder(kColPaid, SortColumnType::Text, true));
  rows.Keep(std::vector<bool>(rows.Count(), true));
  EXPECT_EQ(rows.CellText(RowOf(4), kColLastModified), before);
  Refresh();
  EXPECT_EQ(rows.CellText(RowOf(4), kColLastModified), "20-3-2024 18:30:0");
}

TEST_F(OperationRowsTest, ARowWhoseRecordWasDeletedReadsEmptyAndNeverAnotherRecord) {
  Refresh();
  const size_t gone = RowOf(4);
  const size_t kept = RowOf(5);
  const RowTexts keptTexts = rows.Texts(kept);
  doc.DeleteOperation(4);
  EXPECT_EQ(rows.Record(gone), nullptr);
  EXPECT_EQ(rows.Texts(gone), RowTexts());
  EXPECT_EQ(rows.RecordId(gone), 4);
  EXPECT_EQ(rows.Texts(kept), keptTexts);
  // Reading the document closes the hole: every later record moves to another place.
  ASSERT_EQ(doc.Operations().size(), 8u);
  EXPECT_EQ(rows.Texts(gone), RowTexts());
  EXPECT_EQ(rows.Texts(kept), keptTexts);
  // A new record takes the place the last record had, and a row of a deleted record stays
  // empty.
  doc.DeleteOperation(7);
  ASSERT_EQ(doc.Operations().size(), 7u);
  doc.AddOperation(Op(0, 4, "Нов запис", 1, 1, 0, "", 0));
  EXPECT_EQ(rows.Texts(RowOf(7)), RowTexts());
  EXPECT_EQ(rows.Texts(kept), keptTexts);
  // Sorting while a row is empty puts it with the empty texts.
  rows.Permute(rows.SortOrder(kColDescr, SortColumnType::Text, true));
  EXPECT_EQ(rows.CellText(0, kColDescr), "");
  EXPECT_EQ(rows.CellText(1, kColDescr), "");
  Refresh();
  EXPECT_EQ(rows.Count(), 8u);
}

TEST_F(OperationRowsTest, AnotherDocumentLoadedLeavesTheOldRowsEmpty) {
  Refresh();
  DocumentData other = Register();
  for (Operation& op : other.operations) op.id += 100;
  doc.DeleteContents();
  doc.Load(std::move(other));
  for (size_t r = 0; r < rows.Count(); ++r) EXPECT_EQ(rows.Texts(r), RowTexts()) << r;
}

// Mostly different texts take the other way through the sort; both give one order.
TEST(TextSortOrder, ManyDifferentTextsSortAsFewDo) {
  std::vector<std::string> texts;
  for (int i = 0; i < 5000; ++i)
    texts.push_back(Cp(i % 2 ? "Покупка в магазина номер " : "покупка В МАГАЗИНА номер ") +
                    std::to_string(i % 2500) + (i % 7 ? "" : std::string(1, '\0')));
  for (const bool ascending : {true, false}) {
    const std::vector<size_t> order = TypedSortOrder(texts, SortColumnType::Text, ascending);
    std::vector<std::pair<std::string, size_t>> expected;
    for (size_t i = 0; i < texts.size(); ++i) expected.emplace_back(LowerCp1251(texts[i]), i);
    std::stable_sort(expected.begin(), expected.end(), [ascending](const auto& a, const auto& b) {
      return ascending ? a.first < b.first : b.first < a.first;
    });
    for (size_t k = 0; k < order.size(); ++k) ASSERT_EQ(order[k], expected[k].second) << k;
  }
}

}  // namespace
}  // namespace taliro

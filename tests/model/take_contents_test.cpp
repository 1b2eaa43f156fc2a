// The document taking a merged copy of itself: record by record, one step to undo, values kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "support/document_builder.h"

namespace taliro {
namespace {

// What the lists and the password hold; the counters are never set back by an undo.
void ExpectSameContents(const DocumentData& actual, const DocumentData& expected) {
  // Vectors compare element by element, so the order of records, categories and currencies counts
  // as well as their values.
  EXPECT_EQ(actual.operations, expected.operations);
  EXPECT_EQ(actual.categories, expected.categories);
  EXPECT_EQ(actual.currencies, expected.currencies);
  EXPECT_EQ(actual.password, expected.password);
}

DocumentData Ours() {
  return DocumentBuilder()
      .Currency("USD")
      .Category("Храна")
      .Category("Дом")
      .Record(Day(2024, 3, 1), "хляб", kExpense, "Храна", 2)
      .Record(Day(2024, 3, 2), "ток", kExpense, "Дом", 80)
      .Record(Day(2024, 3, 3), "заплата", kIncome, "", 1500)
      .Build();
}

// The constructor leaves lastModified at its default, so it is set afterwards; the cases need a
// known time to see that taking the contents keeps it.
Operation Record(int32_t id, const char* descr, double sum, DateTime modified) {
  Operation op(id, Day(2024, 3, 10), Cp(descr), kExpense, 1, sum, 0, sum, Text(), kPaid, 0);
  op.lastModified = modified;
  return op;
}

// name also becomes the test's name in gtest, so it must be unique in the table and hold no
// spaces.
struct TakeCase {
  const char* name;
  std::function<void(DocumentData&)> change;  // ours into the target
};

class TakeContentsTest : public testing::TestWithParam<TakeCase> {};

TEST_P(TakeContentsTest, BecomesTheTargetAsOneStepThatUndoesExactly) {
  const FixedClock clock(DateTime::FromCivil(2024, 6, 1, 9));
  CTaliroDoc doc(clock);
  doc.Load(Ours());
  // An earlier step, and a hole in the list that it left.
  doc.DeleteOperation(2);
  // Taken after the deletion, so the cases change a list that holds records 1 and 3: operations[1]
  // is record 3.
  const DocumentData before = doc.Data();
  DocumentData target = before;
  GetParam().change(target);

  std::vector<DocumentChange> told;
  const DocumentSubscription listening =
      doc.Listen([&told](const DocumentChange& change) { told.push_back(change); });
  {
    // The batch joins all that TakeContents changes into one undo step and one notice to
    // listeners; the checks below count both.
    ChangeBatch batch(doc, UndoKind::Merge);
    doc.TakeContents(target);
    batch.Commit();
  }
  ExpectSameContents(doc.Data(), target);
  // At least, not equal, since the counters never go back: removing a record lowers no counter.
  // They must cover every id taken, or a later new record could get an id already in use.
  EXPECT_GE(doc.LastOperationId(), target.lastOperationId);
  for (const Operation& op : target.operations) EXPECT_GE(doc.LastOperationId(), op.id);
  for (const Category& c : target.categories) EXPECT_GE(doc.LastCategoryId(), c.id);
  // A merge that changes nothing must leave no empty step, so only the earlier deletion is
  // counted.
  if (target == before) {
    EXPECT_EQ(doc.History().UndoCount(), 1u);  // nothing to undo of it
    return;
  }
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::Merge);
  EXPECT_EQ(doc.History().UndoCount(), 2u);

  ASSERT_TRUE(doc.Undo());
  ExpectSameContents(doc.Data(), before);
  ASSERT_TRUE(doc.Redo());
  ExpectSameContents(doc.Data(), target);
  ASSERT_TRUE(doc.Undo());
  // This step puts record 2 back in its old place. It would land elsewhere if undoing the merge
  // had left the records in other positions than before.
  ASSERT_TRUE(doc.Undo());  // the earlier step still fits
  ExpectSameContents(doc.Data(), Ours());
}

INSTANTIATE_TEST_SUITE_P(
    Doc, TakeContentsTest,
    testing::Values(TakeCase{"RecordsAddedKeepTheirIdsAndTimes",
                             [](DocumentData& d) {
                               // Not in the order of their ids: they stay in the target's order.
                               d.operations.push_back(Record(9, "мляко", 3, Day(2024, 5, 5)));
                               d.operations.push_back(Record(5, "сирене", 12, Day(2024, 5, 6)));
                               d.lastOperationId = 9;
                             }},
                    TakeCase{"RecordsRewrittenWithTheirOwnTimeOfChange",
                             [](DocumentData& d) {
                               d.operations[0].sum = 2.5;
                               // A time well before the clock's 2024 date shows that the record
                               // keeps the target's time and is not stamped as changed now.
                               d.operations[0].lastModified = Day(2023, 1, 1);
                             }},
                    TakeCase{"RecordsRenumbered",
                             [](DocumentData& d) {
                               // Copied before the erase, which would leave a reference to it
                               // invalid. Id 3 then goes to a different record while the old one
                               // lives on as 7, so matching by id alone must still end in the
                               // target's contents.
                               Operation moved = d.operations[1];
                               moved.id = 7;
                               d.operations.erase(d.operations.begin() + 1);
                               d.operations.push_back(
                                   Record(3, "от другото копие", 4, Day(2024, 5, 1)));
                               d.operations.push_back(moved);
                               d.lastOperationId = 7;
                             }},
                    TakeCase{"RecordRemoved",
                             [](DocumentData& d) { d.operations.erase(d.operations.begin()); }},
                    TakeCase{"CategoriesRenamedAddedWithTheirIdsAndRemoved",
                             [](DocumentData& d) {
                               d.categories[0].name = Cp("Храни");
                               // The only record in this category was the one deleted before the
                               // snapshot, so no record is left pointing to a missing category.
                               d.categories.erase(d.categories.begin() + 1);
                               d.categories.emplace_back(5, Cp("Кола"), 0);
                               // Its parent is the category added just above, so the parent link
                               // depends on id 5 being kept as given.
                               d.categories.emplace_back(6, Cp("Гориво"), 5);
                               d.lastCategoryId = 6;
                             }},
                    TakeCase{"CategoriesInAnotherOrderAndNamesSwapped",
                             [](DocumentData& d) {
                               // Each step alone would break the rule of one name per parent.
                               std::swap(d.categories[0], d.categories[1]);
                               // The first swap changes the order and the second puts the names
                               // back by position: 1 Храна, 2 Дом becomes 2 Храна, 1 Дом.
                               std::swap(d.categories[0].name, d.categories[1].name);
                             }},
                    TakeCase{"CurrenciesAddedAndRemoved",
                             [](DocumentData& d) {
                               d.currencies.clear();
                               // Id 4 does not follow on from the currency removed, so it must be
                               // taken as it is and not issued anew.
                               d.currencies.emplace_back(4, "EUR");
                             }},
                    TakeCase{"PasswordSet",
                             [](DocumentData& d) { d.password = ScramblePassword("x"); }},
                    TakeCase{"NothingAtAll", [](DocumentData&) {}}),
    [](const testing::TestParamInfo<TakeCase>& row) { return std::string(row.param.name); });

TEST(TakeContents, APasswordTakenLocksNoDocumentThatWasOpenAndClearingTheHistoryForgetsAll) {
  const FixedClock clock(DateTime::FromCivil(2024, 6, 1, 9));
  CTaliroDoc doc(clock);
  doc.Load(Ours());
  DocumentData target = Ours();
  target.password = ScramblePassword("тайна");
  // Called without a batch around it, and the change can still be undone, as CanUndo shows below.
  doc.TakeContents(target);
  EXPECT_EQ(doc.Password(), target.password);
  EXPECT_FALSE(doc.IsLocked());
  EXPECT_TRUE(doc.CanUndo());
  doc.ClearUndoHistory();
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());

  // Locked, it stays locked whatever password it takes.
  doc.Load(target);
  // Loading data that has a password locks the document, unlike taking the same data into an open
  // one.
  ASSERT_TRUE(doc.IsLocked());
  DocumentData other = target;
  other.password = ScramblePassword("друга");
  // Taking contents changes the password but not the lock, in either direction; otherwise a merge
  // could open a locked document.
  doc.TakeContents(other);
  EXPECT_EQ(doc.Password(), other.password);
  EXPECT_TRUE(doc.IsLocked());
}

}  // namespace
}  // namespace taliro

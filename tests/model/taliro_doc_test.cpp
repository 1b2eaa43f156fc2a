/*
 * Checks how a CTaliroDoc keeps categories, currencies and operations consistent, when it asks its
 * host to save, and what it reports from its records. Tests on the fixture get a fresh document
 * wired to a settable clock and to a host that counts requests, so time stamps and saves can be
 * compared exactly. Many of them name categories, currencies and records by the ids the document
 * issues, counting from 1 in order of adding, so an extra add early in a test shifts the numbers
 * used after it. Contents that the add calls would not produce, such as repeated ids or parent
 * loops, come in through Load.
 */
#include "model/taliro_doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "model/cp1251.h"
#include "support/document_builder.h"

namespace taliro {
namespace {

// Answers the document's requests without any dialog and counts them, so a test can tell a silent
// save (saves) from a question to the user (questions).
class RecordingHost : public DocumentHost {
 public:
  bool AutoSaves() const override { return autoSave; }
  void SaveWithoutAsking() override { ++saves; }
  bool SaveModified() override {
    // Answering true lets the caller go on: DeleteAllOperations asks here and then empties the
    // list.
    ++questions;
    return true;
  }
  // Off by default, so a test that counts saves must switch it on first, and usually resets saves
  // after preparing its records.
  bool autoSave = false;
  int saves = 0;
  int questions = 0;
};

class DocTest : public testing::Test {
 protected:
  DocTest() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) { doc.SetHost(&host); }

  // Adds a record with empty notes and 0 as its last argument. The id is not returned: the first
  // record added to an empty document gets 1, the next 2.
  void AddOp(DateTime date, int type, int category, double sum, int currency, double sumBGL,
             int paid, const std::string& descr = "d") {
    doc.AddOperation(date, descr, type, category, sum, currency, sumBGL, "", paid, 0);
  }

  // The order of these members matters: clock must exist before doc takes it in its constructor,
  // and doc is destroyed first, while the clock and the host it was given are still alive.
  FixedClock clock;
  RecordingHost host;
  CTaliroDoc doc;
};

// A refused add uses up no id: the two roots and the child that succeed get 1, 3 and 2, which the
// calls below rely on.
TEST_F(DocTest, CategoryRefusals) {
  EXPECT_TRUE(doc.AddCategory("A", 0));
  EXPECT_FALSE(doc.AddCategory("A", 0));  // same name, same parent
  EXPECT_TRUE(doc.AddCategory("A", 1));   // same name under another parent
  EXPECT_TRUE(doc.AddCategory("B", 0));
  EXPECT_TRUE(doc.ChangeCategory(3, "B", 0));   // its own name and parent
  EXPECT_FALSE(doc.ChangeCategory(3, "A", 0));  // another category's
  EXPECT_FALSE(doc.ChangeCategory(99, "Z", 0));
  EXPECT_FALSE(doc.DeleteCategory(1));  // has a child
  AddOp(DateTime(1.0, 0), 2, 3, 1.0, 0, 1.0, 0);
  EXPECT_FALSE(doc.DeleteCategory(3));  // used by an unpaid record
  EXPECT_FALSE(doc.DeleteCategory(99));
  // Category 2 has neither children nor records, so nothing holds it back.
  EXPECT_TRUE(doc.DeleteCategory(2));
  EXPECT_EQ(doc.GetCategoryName(2), "");
  EXPECT_EQ(doc.GetCategoryName(3), "B");
  // An unknown id gives 0, the same answer as for a top-level category, so this call alone cannot
  // show that a category exists.
  EXPECT_EQ(doc.GetCategoryParent(99), 0);
  EXPECT_EQ(doc.LastCategoryId(), 3);
  EXPECT_TRUE(doc.AddCategory("C", 0));
  EXPECT_EQ(doc.Categories().back().id, 4);  // ids are never reused
}

// Id 0 is the built-in BGL, which is never added here; added currencies start at 1. The lookups
// are not symmetrical: a negative id also reads as BGL, while an unknown name gives -1, so a
// failed GetCurrencyId passed on to GetCurrencyName comes back as BGL.
TEST_F(DocTest, CurrencyLookupsAndRefusals) {
  EXPECT_TRUE(doc.AddCurrency("USD"));
  EXPECT_TRUE(doc.AddCurrency("EUR"));
  EXPECT_FALSE(doc.AddCurrency("USD"));
  EXPECT_FALSE(doc.RenameCurrency(2, "USD"));
  EXPECT_TRUE(doc.RenameCurrency(2, "EUR"));
  EXPECT_FALSE(doc.RenameCurrency(7, "GBP"));
  EXPECT_EQ(doc.GetCurrencyName(0), "BGL");
  EXPECT_EQ(doc.GetCurrencyName(-1), "BGL");
  EXPECT_EQ(doc.GetCurrencyName(2), "EUR");
  EXPECT_EQ(doc.GetCurrencyName(9), "");
  EXPECT_EQ(doc.GetCurrencyId("BGL"), 0);
  EXPECT_EQ(doc.GetCurrencyId("EUR"), 2);
  EXPECT_EQ(doc.GetCurrencyId("GBP"), -1);
  // The third argument from the end puts this record in currency 1, which is enough to refuse its
  // deletion; currency 2 has no records and goes.
  AddOp(DateTime(1.0, 0), 1, 0, 1.0, 1, 2.0, 1);
  EXPECT_FALSE(doc.DeleteCurrency(1));
  EXPECT_TRUE(doc.DeleteCurrency(2));
  EXPECT_FALSE(doc.DeleteCurrency(2));
}

TEST_F(DocTest, EveryChangeMarksAndAutoSavesOnlyWhenSwitchedOn) {
  doc.AddCategory("A", 0);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(host.saves, 0);
  host.autoSave = true;
  doc.AddCurrency("USD");
  AddOp(DateTime(1.0, 0), 1, 1, 1, 0, 1, 1);
  doc.MarkPaid(1);
  doc.DeleteOperation(42);  // no such record: nothing at all
  // One save each for the currency, the record and the payment mark. The category was added while
  // auto-save was off and is not made up for.
  EXPECT_EQ(host.saves, 3);
  doc.NewMasterOpId();  // issues a number, changes nothing
  EXPECT_EQ(host.saves, 3);
  doc.DeleteAllOperations();
  // Deleting everything asks the user even with auto-save on, and saves nothing silently.
  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(host.saves, 3);
  EXPECT_EQ(doc.GetOperationCount(), 0);
}

// A batch left without Commit (an exception, an early return) saves nothing, so no dialog of
// the save can open while it unwinds; what it changed stays, modified and undoable.
TEST_F(DocTest, ABatchEndedWithoutCommitSavesNothingButKeepsItsStep) {
  host.autoSave = true;
  // Three records are just enough: each case ends with its deletion redone, so the cases start
  // with 3, 2 and 1 records, and front() needs at least one.
  for (int i = 0; i < 3; ++i) AddOp(DateTime(i, 0), 1, 0, i, 0, i, 0);
  const struct {
    const char* name;
    bool innerCommits;
    bool outerCommits;
    int saves;
  } cases[] = {
      {"neither commits", false, false, 0},
      {"only the inner one commits", true, false, 0},
      {"only the outer one commits", false, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Adding the records, or the case before, left the document modified; cleared here so that
    // IsModified below speaks of this case's deletion alone.
    doc.SetModifiedFlag(false);
    host.saves = 0;
    const int32_t before = doc.GetOperationCount();
    try {
      ChangeBatch outer(doc, UndoKind::Delete);
      {
        ChangeBatch inner(doc);
        doc.DeleteOperation(doc.Operations().front().id);
        if (c.innerCommits) inner.Commit();
      }
      if (c.outerCommits) outer.Commit();
      // Thrown after the inner batch has ended, so only the outer one is unwound by the exception.
      // In the last case it has already been committed, and the exception does not cancel its
      // save.
      throw std::runtime_error("the command gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(host.saves, c.saves);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetOperationCount(), before - 1);
    // The step carries the kind given to the outer batch; the inner one names none.
    EXPECT_EQ(doc.NextUndoKind(), UndoKind::Delete);
    EXPECT_TRUE(doc.Undo());
    EXPECT_EQ(doc.GetOperationCount(), before);
    EXPECT_TRUE(doc.Redo());
  }
}

// Reading the list never closes the holes deletions leave: the places stay and every read
// skips the holes.
TEST_F(DocTest, ReadingTheListSkipsHolesWithoutMovingARecord) {
  const struct {
    const char* name;
    std::vector<int32_t> deleted;
    std::vector<int32_t> left;
  } cases[] = {
      {"the first", {1}, {2, 3, 4, 5}},   {"two in the middle", {2, 4}, {1, 3, 5}},
      {"the last", {5}, {1, 2, 3, 4}},    {"all but one", {1, 2, 4, 5}, {3}},
      {"every one", {1, 2, 3, 4, 5}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Also starts the ids again from 1, which the lists of deleted and left ids count on in every
    // case.
    doc.DeleteContents();
    for (int i = 1; i <= 5; ++i) AddOp(DateTime(i, 0), 1, 0, i, 0, i, 0);
    for (const int32_t id : c.deleted) doc.DeleteOperation(id);
    // Counts the holes too, unlike GetOperationCount. It must be read before Data(), which closes
    // them.
    const uint64_t places = doc.OperationPlacesCount();
    const OperationRange ops = doc.Operations();
    std::vector<int32_t> ids;
    for (const Operation& op : ops) ids.push_back(op.id);
    EXPECT_EQ(ids, c.left);
    ASSERT_EQ(ops.size(), c.left.size());
    // The index counts living records, not places: with 2 and 4 deleted, ops[1] is record 3.
    for (size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(ops[i].id, c.left[i]);
    if (!c.left.empty()) {
      EXPECT_EQ(ops.front().id, c.left.front());
      EXPECT_EQ(ops.back().id, c.left.back());
    }
    // Compares addresses, not values: the iterator's slot must lead back to the very same stored
    // record, even past holes.
    for (auto it = ops.begin(); it != ops.end(); ++it) EXPECT_EQ(doc.OperationAt(it.Slot()), &*it);
    YearStats stats;
    (void)doc.GetYearStats(1899, stats);
    (void)doc.IsDuplicate(Operation());
    EXPECT_EQ(doc.OperationPlacesCount(), places);           // no read moved a record
    EXPECT_EQ(doc.Data().operations.size(), c.left.size());  // a save closes them
    // Holds because every case deletes at least one record; a case without deletions would fail
    // here.
    EXPECT_NE(doc.OperationPlacesCount(), places);
  }
}

// Batches nest: a commit of an inner one only hands its changes to the outer one, and a committed
// batch in which nothing changed asks for no save.
TEST_F(DocTest, ChangeBatchSavesOnceAtTheEndAndOnlyAfterAChange) {
  host.autoSave = true;
  for (int i = 0; i < 4; ++i) AddOp(DateTime(i, 0), 1, 0, i, 0, i, 0);
  host.saves = 0;
  {
    ChangeBatch outer(doc);
    {
      ChangeBatch inner(doc);
      doc.DeleteOperation(1);
      doc.MarkPaid(2);
      inner.Commit();
    }
    EXPECT_EQ(host.saves, 0);  // only the outermost batch saves
    doc.DeleteOperation(3);
    EXPECT_TRUE(doc.IsModified());
    outer.Commit();
  }
  EXPECT_EQ(host.saves, 1);
  {
    ChangeBatch nothing(doc);
    doc.DeleteOperation(42);
    nothing.Commit();
  }
  EXPECT_EQ(host.saves, 1);
  host.autoSave = false;
  {
    ChangeBatch off(doc);
    doc.DeleteOperation(4);
    off.Commit();
  }
  EXPECT_EQ(host.saves, 1);
  host.autoSave = true;
  // Record 2 is the only one left, and it was already marked inside the batch; marking it again
  // still counts as a change.
  doc.MarkPaid(2);  // outside any batch: saved at once again
  EXPECT_EQ(host.saves, 2);
}

TEST_F(DocTest, OperationsKeepOrderAndFirstMatch) {
  for (int i = 0; i < 5; ++i) AddOp(DateTime(i, 0), 1, 0, i, 0, i, 0);
  EXPECT_EQ(doc.Operations()[0].lastModified, clock.Now());
  // Moved on a day so that the stamp of the update can be told from the stamp of the add.
  clock.Set(DateTime::FromCivil(2024, 6, 16));
  doc.UpdateOperation(3, DateTime(9.0, 0), "u", 2, 0, 9, 0, 9, "n", 1, 0);
  EXPECT_EQ(doc.GetOperation(3).descr, "u");
  EXPECT_EQ(doc.GetOperation(3).lastModified, clock.Now());
  doc.DeleteOperation(2);
  doc.DeleteOperation(4);
  // A missing id is no error: the caller gets a record whose own id is 0 and must check for that.
  EXPECT_EQ(doc.GetOperation(2).id, 0);  // a default record
  EXPECT_EQ(doc.GetOperationCount(), 3);
  std::vector<int> ids;
  for (const auto& op : doc.Operations()) ids.push_back(op.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 5}));
  // The new id follows the last one issued and does not fill the gaps at 2 and 4, so an old id
  // cannot come to mean another record.
  AddOp(DateTime(1.0, 0), 1, 0, 1, 0, 1, 0);
  EXPECT_EQ(doc.Operations().back().id, 6);
}

// With ids in the order 5, 3, 5, a lookup takes the first match in list order, and a deletion
// removes that one alone, after which the second 5 is found. Searching must therefore not assume
// sorted or unique ids.
TEST_F(DocTest, LookupsInAFileWithRepeatedAndUnorderedIds) {
  DocumentData data;
  data.operations = {Operation(5, {}, "first5", 1, 0, 0, 0, 0, "", 0, 0),
                     Operation(3, {}, "three", 1, 0, 0, 0, 0, "", 0, 0),
                     Operation(5, {}, "second5", 1, 0, 0, 0, 0, "", 0, 0)};
  doc.Load(data);
  EXPECT_EQ(doc.GetOperation(5).descr, "first5");
  doc.DeleteOperation(5);
  EXPECT_EQ(doc.GetOperation(5).descr, "second5");
  doc.MarkPaid(3);
  EXPECT_EQ(doc.GetOperation(3).paid, 1);
  doc.DeleteOperation(5);
  EXPECT_EQ(doc.GetOperationCount(), 1);
}

TEST_F(DocTest, CurrencyStats) {
  doc.AddCurrency("USD");
  AddOp(DateTime(1.0, 0), 1, 0, 100, 1, 195.5, 0);
  AddOp(DateTime(1.0, 0), 2, 0, 10, 1, 20, 0);
  // The count takes in unpaid records but the sums do not. With nothing paid there is no amount to
  // divide by, so the rate is not finite and a caller must test it before showing it.
  CurrencyStats unpaid = doc.GetCurrencyStats(1);
  EXPECT_EQ(unpaid.count, 2);
  EXPECT_EQ(unpaid.paidSum, 0.0);
  EXPECT_EQ(unpaid.balance, 0.0);
  EXPECT_FALSE(std::isfinite(unpaid.averageRate));

  doc.MarkPaid(1);
  doc.MarkPaid(2);
  const CurrencyStats s = doc.GetCurrencyStats(1);
  EXPECT_EQ(s.incomeSum, 100);
  EXPECT_EQ(s.expenseSum, 10);
  EXPECT_EQ(s.balance, 90);
  EXPECT_EQ(s.balanceBGL, 175.5);
  // Income and expense are added, not netted: (195.5 + 20) / (100 + 10), about 1.959 leva for one
  // unit.
  EXPECT_DOUBLE_EQ(s.averageRate, 215.5 / 110);
  const CurrencyStats base = doc.GetCurrencyStats(0);
  EXPECT_EQ(base.count, 0);
  // The base currency has no records here, yet its rate is 1 and not the non-finite value an added
  // currency gives.
  EXPECT_EQ(base.averageRate, 1.0);
}

TEST_F(DocTest, YearStats) {
  YearStats s;
  s.largest = 42;
  EXPECT_FALSE(doc.GetYearStats(2024, s));  // empty document: untouched
  EXPECT_EQ(s.largest, 42);
  // Months are counted from 0, so March is index 2. Unpaid records count here, unlike in the
  // currency figures, and type 7 falls under expense: 150 + 30 = 180. The 2023 record stays out.
  AddOp(DateTime::FromCivil(2024, 3, 2), 1, 0, 1, 0, 100, 0);
  AddOp(DateTime::FromCivil(2024, 3, 9), 2, 0, 1, 0, 150, 1);
  AddOp(DateTime::FromCivil(2024, 12, 31, 23, 59, 59), 7, 0, 1, 0, 30, 1);
  AddOp(DateTime::FromCivil(2023, 12, 31), 1, 0, 1, 0, 1000, 1);
  ASSERT_TRUE(doc.GetYearStats(2024, s));
  EXPECT_EQ(s.monthIncome[2], 100);
  EXPECT_EQ(s.monthExpense[2], 150);
  EXPECT_EQ(s.monthExpense[11], 30);
  EXPECT_EQ(s.largest, 150);
  EXPECT_EQ(s.income, 100);
  EXPECT_EQ(s.expense, 180);
  // A year without records also returns false, but in a document that has some the figures are
  // cleared first; only the empty document leaves them as they were.
  EXPECT_FALSE(doc.GetYearStats(2022, s));
  EXPECT_EQ(s.largest, 0);
  EXPECT_EQ(s.income, 0);
  // In euro: leva at the fixed rate, a payment in euro at its own amount.
  doc.AddCurrency("EUR");
  // The 25 leva differ on purpose from 10 euro at the fixed rate, about 19.56, so the sums show
  // which amount was used: 10 is added in euro, 25 in leva.
  doc.AddOperation(DateTime::FromCivil(2024, 3, 3), "e", 1, 0, 10, 1, 25, "", 1, 0);
  ASSERT_TRUE(doc.GetYearStats(2024, s, ValueUnit::Euro(doc)));
  EXPECT_DOUBLE_EQ(s.monthIncome[2], 100 / 1.95583 + 10);
  EXPECT_DOUBLE_EQ(s.monthExpense[2], 150 / 1.95583);
  ASSERT_TRUE(doc.GetYearStats(2024, s));
  EXPECT_EQ(s.monthIncome[2], 125);
}

// The one-record forms: the document issues the id and stamps the time whatever the value says.
TEST_F(DocTest, AddAndUpdateFromOneRecord) {
  DocumentBuilder()
      .Currency("USD")
      .Category("Храна")
      .Record(Day(2024, 1, 2), "a", kIncome, "", 1)
      .LoadInto(doc);
  // The id 77 and the 1999 stamp below are there to be ignored; the record loaded above has id 1,
  // so this one gets 2.
  Operation op(77, Day(2024, 5, 1), Cp("Хляб"), kExpense, 1, 2.5, 1, 4.9, Cp("н"), kUnpaid, 0);
  op.lastModified = Day(1999, 1, 1);
  doc.AddOperation(op);
  const Operation added = doc.Operations().back();
  EXPECT_EQ(added.id, 2);
  EXPECT_EQ(doc.LastOperationId(), 2);
  EXPECT_EQ(added.lastModified, clock.Now());
  // From here op is turned into the expected record, so one comparison covers all its fields.
  op.id = 2;
  op.lastModified = clock.Now();
  EXPECT_EQ(added, op);
  EXPECT_EQ(host.saves, 0);  // auto-save is off
  EXPECT_TRUE(doc.IsModified());

  clock.Set(clock.Now().AddDays(1));
  op.descr = Cp("Мляко");
  op.paid = kPaid;
  op.lastModified = Day(1999, 1, 1);
  doc.UpdateOperation(op);
  op.lastModified = clock.Now();
  EXPECT_EQ(doc.GetOperation(2), op);
  EXPECT_EQ(doc.GetOperation(1).descr, "a");

  op.id = 99;  // no such record: nothing changes
  doc.UpdateOperation(op);
  EXPECT_EQ(doc.GetOperationCount(), 2);
}

TEST_F(DocTest, EarliestAndLatestNeverPassNow) {
  // With only a future record the earliest date stays at the clock's time, while the latest
  // follows the record.
  AddOp(DateTime::FromCivil(2030, 1, 1), 1, 0, 1, 0, 1, 0);
  EXPECT_EQ(doc.GetEarliestDate(), clock.Now());
  EXPECT_EQ(doc.GetLatestDate(), DateTime::FromCivil(2030, 1, 1));
  AddOp(DateTime::FromCivil(1890, 5, 5, 12), 1, 0, 1, 0, 1, 0);
  EXPECT_EQ(doc.GetEarliestDate(), DateTime::FromCivil(1890, 5, 5, 12));
}

TEST_F(DocTest, DuplicateTestComparesTheDayAndTheValues) {
  doc.AddOperation(DateTime::FromCivil(2024, 1, 5, 8), "x", 2, 1, 1.5, 0, 1.5, "n", 0, 0);
  Operation probe(99, DateTime::FromCivil(2024, 1, 5, 20), "x", 2, 7, 1.5, 0, 1.5, "n", 1, 3);
  EXPECT_TRUE(doc.IsDuplicate(probe));  // other time, category, paid, master: still the same
  struct Change {
    const char* what;
    void (*apply)(Operation&);
  };
  const Change changes[] = {
      {"day", [](Operation& o) { o.date = DateTime::FromCivil(2024, 1, 6); }},
      {"descr", [](Operation& o) { o.descr = "X"; }},
      {"type", [](Operation& o) { o.type = 1; }},
      {"sum", [](Operation& o) { o.sum = 1.5000001; }},
      {"currency", [](Operation& o) { o.currencyId = 1; }},
      {"sumBGL", [](Operation& o) { o.sumBGL = 2; }},
      {"notes", [](Operation& o) { o.notes = ""; }},
  };
  for (const auto& c : changes) {
    // A fresh copy each time, so exactly one field differs from the stored record. The sum is
    // compared without rounding to hundredths: 1.5000001 is another sum.
    Operation o = probe;
    c.apply(o);
    EXPECT_FALSE(doc.IsDuplicate(o)) << c.what;
  }
  // The index follows later changes.
  doc.AddOperation(DateTime::FromCivil(2024, 1, 6), "x", 2, 1, 1.5, 0, 1.5, "n", 0, 0);
  probe.date = DateTime::FromCivil(2024, 1, 6);
  EXPECT_TRUE(doc.IsDuplicate(probe));
  // Record 2 was the only match on 6 January; record 1 has the same values but lies a day earlier.
  doc.DeleteOperation(2);
  EXPECT_FALSE(doc.IsDuplicate(probe));
}

TEST_F(DocTest, PasswordModesAndDeleteContents) {
  EXPECT_EQ(ScramblePassword(""), "00");
  EXPECT_FALSE(doc.IsLocked());
  doc.SetPassword("secret");
  EXPECT_EQ(doc.Password(), ScramblePassword("secret"));
  EXPECT_TRUE(doc.IsLocked());
  EXPECT_FALSE(doc.CheckPassword("wrong", CTaliroDoc::PasswordCheck::Unlock));
  EXPECT_TRUE(doc.IsLocked());
  // Cleared so that the checks below show the difference: unlocking leaves the document unmodified
  // and keeps the password, while removing the password is a change to be saved.
  doc.SetModifiedFlag(false);
  EXPECT_TRUE(doc.CheckPassword("secret", CTaliroDoc::PasswordCheck::Unlock));  // unlock for now
  EXPECT_FALSE(doc.IsLocked());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.Password(), ScramblePassword("secret"));
  doc.Lock();
  EXPECT_TRUE(doc.CheckPassword("secret", CTaliroDoc::PasswordCheck::RemovePassword));  // remove it
  EXPECT_EQ(doc.Password(), "");
  EXPECT_TRUE(doc.IsModified());

  doc.SetPassword("p");
  doc.CheckPassword("p", CTaliroDoc::PasswordCheck::Unlock);
  doc.AddCategory("A", 0);
  doc.DeleteContents();
  EXPECT_TRUE(doc.Categories().empty());
  EXPECT_EQ(doc.LastCategoryId(), 0);
  EXPECT_EQ(doc.Password(), "");
  // DeleteContents also forgets that the document had been unlocked, along with the password and
  // the last ids.
  EXPECT_EQ(doc.Unlocked(), 0);
}

// The result is s1 and s2 written one after the other in decimal: for "a", 583358 and then 12769.
TEST(Scramble, KnownValuesTieTheFileFormat) {
  // Changing the multipliers would lock users out of their files.
  // 'a' = 97: s1 = 31 * 97^2 * 2; (97 * 17) mod 256 = 113, s2 = 113^2.
  EXPECT_EQ(ScramblePassword("a"), "58335812769");
  // Bytes above 127 count as negative: 0xFF is -1.
  EXPECT_EQ(ScramblePassword("\xFF"), "62" + std::to_string(239 - 256 == -17 ? 17 * 17 : 0));
  // In cp1251 this letter is the byte 0xFF, taken as -1: s1 is 31 * 1 * 2 = 62 and s2 is 17 * 17 =
  // 289, giving "62289".
  EXPECT_EQ(ScramblePassword(Cp("я")), ScramblePassword(std::string(1, '\xFF')));
}

// The walk climbs from the category's parent, so a category is not under itself unless a loop
// leads back to it: 1 is not under 1, but 4 is under 4 by way of 5. Asking for 4 under 1 must end
// with false instead of circling.
TEST_F(DocTest, SubcategoryWalkEndsOnLoops) {
  DocumentData data;
  // 1 <- 2 <- 3, a loop 4 <-> 5, 6 its own parent, 7 under the missing 99.
  data.categories = {{1, "P", 0},  {2, "C", 1}, {3, "G", 2}, {4, "L1", 5},
                     {5, "L2", 4}, {6, "S", 6}, {7, "O", 99}};
  doc.Load(data);
  struct Case {
    int id, ancestor;
    bool expected;
  };
  // Ancestor 0 stands for the top level: 3 is under it, but the unknown 99 is not. A parent id
  // counts even when no such category exists, so 7 is under 99.
  const Case cases[] = {
      {3, 1, true},   {3, 2, true},  {2, 3, false}, {1, 1, false}, {3, 0, true},
      {99, 0, false}, {4, 5, true},  {4, 4, true},  {4, 1, false}, {6, 6, true},
      {6, 1, false},  {7, 99, true}, {7, 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(doc.IsSubcategoryOf(c.id, c.ancestor), c.expected) << c.id << " under " << c.ancestor;
}

}  // namespace
}  // namespace taliro

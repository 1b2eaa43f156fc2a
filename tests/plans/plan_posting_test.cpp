/*
 * Checks how due occurrences of plan templates become operations in the document, once each.
 * PostOccurrences hands the updated plan to a writer first and adds the operations only if that
 * succeeds, so a posting lives in two places: the plan's records and the document's operations. A
 * record counts as handled while its operations exist or when it is a skip, which lets undo, redo
 * and an interrupted save be settled by comparing the two. The tests use a writer that remembers
 * its calls, one that fails and one that writes to disk.
 */
#include "plans/core/plan_posting.h"

#include <gtest/gtest.h>

#include "model/clock.h"
#include "model/cp1251.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/document_builder.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// Rent, salary and a trip: BGL, the euro, a currency of the document's own.
class PlanPostingTest : public ::testing::Test {
 protected:
  PlanPostingTest() : clock(DateTime::FromCivil(2026, 2, 10, 8, 30, 0)), doc(clock) {
    builder.Currency("USD")
        .Currency("EUR")
        .Currency("GBP")
        .Category("Жилище")
        .Category("Заплата")
        // 10 USD for 17.00 and 30 USD for 54.00 paid: 1.775 on average; an unpaid one does not
        // count.
        .Record(Day(2025, 11, 2), "Книги", kExpense, "Жилище", 10, "USD", 17.0)
        .Record(Day(2025, 11, 3), "Книги", kExpense, "Жилище", 30, "USD", 54.0)
        .Record(Day(2025, 11, 4), "Книги", kExpense, "Жилище", 50, "USD", 1.0)
        .Unpaid();
    builder.LoadInto(doc);
    PlanTemplate rent;
    rent.id = 1;
    rent.descr = Cp("Наем");
    rent.type = kExpense;
    rent.categoryId = builder.CategoryId("Жилище");
    rent.notes = Cp("за месеца");
    rent.payments = {{400.0, kBaseCurrencyId, Cp("BGL"), 0.0, true},
                     {100.0, builder.CurrencyId("EUR"), "EUR", 0.0, false}};
    rent.rule.first = D(2026, 1, 5);
    rent.rule.day = 5;
    PlanTemplate salary;
    salary.id = 2;
    salary.descr = Cp("Заплата");
    salary.type = kIncome;
    salary.categoryId = builder.CategoryId("Заплата");
    salary.payments = {{1000.0, builder.CurrencyId("USD"), "USD", 0.0, true}};
    salary.rule.first = D(2026, 1, 25);
    salary.rule.day = 25;
    plan.templates = {rent, salary};
    plan.lastTemplateId = 2;
    plan.documentName = "home.tlr";
  }

  // Gives a writer that succeeds and keeps a copy of the plan it was handed. It captures this, so
  // it must not outlive the fixture.
  CompanionWriter Keep() {
    return [this](const Plan& p, std::string&) {
      written.push_back(p);
      // The records come first: none of their operations is in the document yet.
      for (const PlanOccurrenceRecord& r : p.records)
        for (const int32_t id : r.operationIds)
          if (id > doc.LastOperationId()) ++aheadOfDocument;
      return true;
    };
  }

  FixedClock clock;
  CTaliroDoc doc;
  DocumentBuilder builder;
  Plan plan;
  std::vector<Plan> written;
  int aheadOfDocument = 0;
};

TEST_F(PlanPostingTest, AnOccurrenceBecomesTheEditorsRecords) {
  const std::vector<Operation> rent =
      OperationsForOccurrence(plan.templates[0], D(2026, 2, 5), doc);
  ASSERT_EQ(rent.size(), 2u);
  EXPECT_EQ(rent[0].date, DateTime::FromCivil(2026, 2, 5));
  EXPECT_EQ(rent[0].descr, Cp("Наем"));
  EXPECT_EQ(rent[0].notes, Cp("за месеца"));
  EXPECT_EQ(rent[0].type, kExpense);
  EXPECT_EQ(rent[0].currencyId, kBaseCurrencyId);
  EXPECT_EQ(rent[0].sumBGL, 400.0);
  EXPECT_TRUE(rent[0].IsPaid());
  EXPECT_EQ(rent[1].currencyId, builder.CurrencyId("EUR"));
  EXPECT_EQ(rent[1].sumBGL, 195.58);  // at the fixed rate, to the stotinka
  EXPECT_FALSE(rent[1].IsPaid());

  // A rate of 0.0 in the payment means that the rate is looked up: fixed for the euro, averaged
  // from paid operations for the USD. Another rate takes precedence, even for the euro: 9500 *
  // 1.9558 = 18580.10, against 9500 * 1.95583 = 18580.385, which rounds up to 18580.39. Likewise 3
  // * 1.715 = 5.145 becomes 5.15.
  struct Case {
    const char* name;
    PlannedPayment payment;
    double value;
  } cases[] = {
      {"the document's averaged rate",
       {1000.0, builder.CurrencyId("USD"), "USD", 0.0, true},
       1775.0},
      {"the template's own rate", {3.0, builder.CurrencyId("USD"), "USD", 1.715, true}, 5.15},
      {"the euro at a rate of its own",
       {9500.0, builder.CurrencyId("EUR"), "EUR", 1.9558, true},
       18580.1},
      {"the euro's half stotinka", {9500.0, builder.CurrencyId("EUR"), "EUR", 0.0, true}, 18580.39},
      {"an id gone, its code still there", {1.0, 99, "USD", 2.0, true}, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlanTemplate t = plan.templates[1];
    t.payments = {c.payment};
    const std::vector<Operation> ops = OperationsForOccurrence(t, D(2026, 2, 5), doc);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].sumBGL, c.value);
    // Id 99 is not in the document, so the payment's code decides and the operation must carry the
    // document's own USD id, not 99.
    EXPECT_EQ(ops[0].currencyId,
              builder.CurrencyId("USD") == c.payment.currencyId || c.payment.currencyId == 99
                  ? builder.CurrencyId("USD")
                  : builder.CurrencyId("EUR"));
  }
}

TEST_F(PlanPostingTest, WhatKeepsATemplateFromBeingPosted) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Each one spoils the
    // salary template, which is sound otherwise.
    void (*mend)(PlanTemplate&);
    const char* problem;
  } cases[] = {
      {"a category the document lacks", [](PlanTemplate& t) { t.categoryId = 77; },
       "категорията 77 липсва в документа"},
      {"a currency the document lacks",
       [](PlanTemplate& t) {
         // Neither the id 99 nor the code CHF is found. The rate of 1.8 does not help, since an
         // operation needs a currency of the document.
         t.payments[0] = {5.0, 99, "CHF", 1.8, true};
       },
       "документът няма валута CHF"},
      {"nothing to average",
       [](PlanTemplate& t) {
         // GBP exists in the document but no operation uses it, so with a rate of 0.0 there is
         // nothing to derive one from.
         t.payments[0] = {5.0, 3, "GBP", 0.0, true};
       },
       "няма курс на GBP към BGL"},
      {"a value the editor refuses",
       [](PlanTemplate& t) {
         // The amount itself is below the limit of 1e12; its value of 9e11 * 3 = 2.7e12 BGL is
         // not.
         t.payments[0] = {9e11, 1, "USD", 3.0, true};
       },
       "сумата 900000000000.00 USD е извън допустимото"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Works on a copy, so one case's damage does not reach the next and the fixture's template can
    // be checked after the loop.
    Plan p = plan;
    c.mend(p.templates[1]);
    EXPECT_EQ(PostingProblem(p.templates[1], doc), c.problem);
    EXPECT_TRUE(OperationsForOccurrence(p.templates[1], D(2026, 2, 5), doc).empty());
    const PostOutcome outcome = PostOccurrences(p, doc, {{2, D(2026, 1, 25)}}, Keep());
    EXPECT_EQ(outcome.posted, 0);
    // A template that cannot be posted is dropped before the writer is called, so the companion is
    // not rewritten for nothing.
    EXPECT_TRUE(written.empty());
  }
  EXPECT_EQ(PostingProblem(plan.templates[1], doc), "");
}

TEST_F(PlanPostingTest, OncePostedAcrossUndoAndRedo) {
  // Two payments of rent, one of salary and two of rent again: three occurrences that make five
  // operations.
  const std::vector<DueOccurrence> due = {
      {1, D(2026, 1, 5)}, {2, D(2026, 1, 25)}, {1, D(2026, 2, 5)}};
  const int32_t last = doc.LastOperationId();
  const int32_t lastMaster = doc.LastMasterOpId();
  PostOutcome outcome = PostOccurrences(plan, doc, due, Keep());
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.posted, 3);
  // The whole batch goes to the companion in one write, not one for each occurrence.
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(aheadOfDocument, 5);
  // The writer saw the plan in its final form, with the operation ids already assigned, although
  // the operations came later.
  EXPECT_EQ(written[0], plan);
  ASSERT_EQ(plan.records.size(), 3u);
  EXPECT_EQ(plan.records[0], (PlanOccurrenceRecord{1, D(2026, 1, 5), false, {last + 1, last + 2}}));
  EXPECT_EQ(plan.records[1], (PlanOccurrenceRecord{2, D(2026, 1, 25), false, {last + 3}}));
  EXPECT_EQ(outcome.operationIds,
            (std::vector<int32_t>{last + 1, last + 2, last + 3, last + 4, last + 5}));
  // A group shares one new masterOpId, a lone payment has none.
  EXPECT_EQ(doc.FindOperation(last + 1)->masterOpId, lastMaster + 1);
  EXPECT_EQ(doc.FindOperation(last + 2)->masterOpId, lastMaster + 1);
  EXPECT_EQ(doc.FindOperation(last + 3)->masterOpId, 0);
  EXPECT_EQ(doc.FindOperation(last + 4)->masterOpId, lastMaster + 2);
  EXPECT_EQ(doc.FindOperation(last + 1)->lastModified, clock.Now());
  for (const PlanOccurrenceRecord& r : plan.records) EXPECT_TRUE(IsHandled(r, doc));

  // Posting the same again adds nothing and writes nothing.
  EXPECT_EQ(PostOccurrences(plan, doc, due, Keep()).posted, 0);
  EXPECT_EQ(written.size(), 1u);

  // One undo step takes all of it back; its records then count as not posted.
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::PlanPosting);
  ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.GetOperationCount(), 3);
  for (const PlanOccurrenceRecord& r : plan.records) EXPECT_FALSE(IsHandled(r, doc));
  ASSERT_TRUE(doc.Redo());
  for (const PlanOccurrenceRecord& r : plan.records) EXPECT_TRUE(IsHandled(r, doc));
  // Leaves the records in the plan while their operations are gone, which is the state the next
  // posting has to cope with.
  ASSERT_TRUE(doc.Undo());

  // Posted again after the undo: new ids, the records replaced, still one of each.
  outcome = PostOccurrences(plan, doc, {due[1]}, Keep());
  EXPECT_EQ(outcome.posted, 1);
  EXPECT_EQ(plan.records.size(), 3u);
  // Undo does not give ids back: the five undone operations used last + 1 to last + 5, so the new
  // one is last + 6. The old record can therefore not be mistaken for the new operation.
  EXPECT_EQ(plan.records[1].operationIds, (std::vector<int32_t>{last + 6}));
  // The three records of the fixture and the salary. The two rents stay undone, though their
  // records are still in the plan.
  EXPECT_EQ(doc.GetOperationCount(), 4);
}

TEST_F(PlanPostingTest, NothingIsAddedWhenTheCompanionCannotBeWritten) {
  const Plan before = plan;
  // Clears the flag left from building the document, so that IsModified below speaks only of the
  // failed posting.
  doc.SetModifiedFlag(false);
  const PostOutcome outcome =
      PostOccurrences(plan, doc, {{1, D(2026, 1, 5)}}, [](const Plan&, std::string& error) {
        error = "диск";
        return false;
      });
  EXPECT_EQ(outcome.posted, 0);
  EXPECT_EQ(outcome.error, "диск");
  // The caller's plan must not keep records for operations that were never added, or a later write
  // would put them on disk.
  EXPECT_EQ(plan, before);
  EXPECT_EQ(doc.GetOperationCount(), 3);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(doc.CanUndo());
}

// The companion reached the disk, the document did not: at the next opening the occurrence is
// due again and is posted once.
TEST_F(PlanPostingTest, ACrashBetweenTheTwoWritesNeitherPostsTwiceNorLosesAPosting) {
  TempDir dir;
  const std::string path = dir.File("home.tlr");
  // The document goes to disk before the posting, with its three records only; the companion
  // written by toDisk then runs ahead of it.
  WriteFileBytes(path, SerializeDocument(doc.Data()));
  const CompanionWriter toDisk = [&](const Plan& p, std::string& error) {
    return WritePlanFile(path, p, error);
  };
  const PostOutcome first = PostOccurrences(plan, doc, {{1, D(2026, 1, 5)}}, toDisk);
  ASSERT_EQ(first.posted, 1) << first.error;
  // ... and the program ends here: the document on disk has none of the operations.

  CTaliroDoc reopened(clock);
  FixedAnswer answers(true);
  ReadResult read = ReadDocumentFile(path, answers);
  ASSERT_EQ(read.status, ReadStatus::Ok);
  reopened.Load(std::move(read.data));
  PlanReadResult companion = ReadPlanFile(path);
  ASSERT_EQ(companion.status, PlanReadResult::Status::Ok) << companion.reason;
  ASSERT_EQ(companion.plan.records.size(), 1u);
  // This has to happen before the reopened document issues new ids. Its last id is the old one, so
  // the next operations would take the very ids that the stale record names and make it look
  // posted.
  EXPECT_EQ(ForgetRecordsWithoutOperations(companion.plan, reopened), 1u);
  EXPECT_TRUE(companion.plan.records.empty());

  // The same ids are issued again; the posting is made once.
  const PostOutcome again = PostOccurrences(companion.plan, reopened, {{1, D(2026, 1, 5)}}, toDisk);
  ASSERT_EQ(again.posted, 1) << again.error;
  EXPECT_EQ(again.operationIds, first.operationIds);
  // Three operations from the file and the two payments of the rent.
  EXPECT_EQ(reopened.GetOperationCount(), 5);
  // Now the document reaches the disk as well, after its companion, which is the order of a save
  // that was not interrupted.
  WriteFileBytes(path, SerializeDocument(reopened.Data()));
  companion = ReadPlanFile(path);
  CTaliroDoc third(clock);
  read = ReadDocumentFile(path, answers);
  third.Load(std::move(read.data));
  // Both files agree this time, so the record stays and keeps the occurrence from being posted
  // again.
  EXPECT_EQ(ForgetRecordsWithoutOperations(companion.plan, third), 0u);
  EXPECT_EQ(PostOccurrences(companion.plan, third, {{1, D(2026, 1, 5)}}, toDisk).posted, 0);
}

TEST_F(PlanPostingTest, DueAreTheOccurrencesNeitherPostedNorSkipped) {
  const PlanDay today = D(2026, 2, 10);
  const std::vector<DueOccurrence> all = {
      {1, D(2026, 1, 5)}, {2, D(2026, 1, 25)}, {1, D(2026, 2, 5)}};
  // The occurrences of the two templates are merged by date, unlike the lines of a forecast.
  // February's salary falls on the 25th, after today, and is not due yet.
  EXPECT_EQ(DueOccurrences(plan, doc, today), all);
  EXPECT_EQ(DueOccurrences(plan, doc, D(2026, 1, 24)), (std::vector<DueOccurrence>{all[0]}));

  ASSERT_EQ(PostOccurrences(plan, doc, {all[0]}, Keep()).posted, 1);
  SkipOccurrences(plan, {all[1]});
  EXPECT_EQ(DueOccurrences(plan, doc, today), (std::vector<DueOccurrence>{all[2]}));
  // An undone posting is due again; a skip stays.
  ASSERT_TRUE(doc.Undo());
  // The undo takes back the posting although the skip came after it: a skip changes only the plan
  // and is no step in the document's undo history.
  EXPECT_EQ(DueOccurrences(plan, doc, today), (std::vector<DueOccurrence>{all[0], all[2]}));

  // A template with a category the document lacks is not due until it is mended.
  plan.templates[0].categoryId = 77;
  // Both rents drop out with their category, and January's salary was skipped above, so nothing is
  // left.
  EXPECT_TRUE(DueOccurrences(plan, doc, today).empty());
}

TEST_F(PlanPostingTest, ASkipCountsAsHandled) {
  SkipOccurrences(plan, {{2, D(2026, 1, 25)}});
  ASSERT_EQ(plan.records.size(), 1u);
  // The flag alone marks a skip, since its list of operation ids is empty. IsHandled must not
  // treat that empty list as a posting whose operations are missing.
  EXPECT_EQ(plan.records[0], (PlanOccurrenceRecord{2, D(2026, 1, 25), true, {}}));
  EXPECT_TRUE(IsHandled(plan.records[0], doc));
  EXPECT_EQ(PostOccurrences(plan, doc, {{2, D(2026, 1, 25)}}, Keep()).posted, 0);
}

}  // namespace
}  // namespace taliro

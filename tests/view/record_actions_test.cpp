/*
 * Checks that deleting records and marking rows paid change the document and cause at most one
 * save per call. The fixture fills a document with five operations under a clock the tests can
 * move, and attaches a host that counts saves. The mark-paid tests also compare the rows on
 * display with the document behind them.
 */
#include "view/core/record_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "lists/row_texts.h"
#include "model/clock.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "view/core/filter.h"
#include "view/core/operation_rows.h"

namespace taliro {
namespace {

class CountingHost : public DocumentHost {
 public:
  bool AutoSaves() const override { return true; }
  void SaveWithoutAsking() override {
    ++saves;
    // An empty std::function throws when called, and only one test sets this one.
    if (duringSave) duringSave();
  }
  bool SaveModified() override { return true; }
  int saves = 0;
  std::function<void()> duringSave;  // what a repaint under the save's dialog would read
};

class RecordActions : public testing::Test {
 protected:
  RecordActions() : clock(DateTime::FromCivil(2024, 6, 1, 12)), doc(clock) {
    doc.SetHost(&host);
    for (int i = 1; i <= 5; ++i)
      doc.AddOperation(DateTime::FromCivil(2024, 5, i), "d", 2, 1, i, 0, i, "", i % 2, 0);
    // Drops whatever saves the setup caused, so each test counts from zero.
    host.saves = 0;
  }
  // Members are built in declaration order, and doc takes the clock in its constructor, so the
  // clock must stay above it.
  FixedClock clock;
  CountingHost host;
  CTaliroDoc doc;
};

TEST_F(RecordActions, ManyDeletionsAreOneSave) {
  DeleteRecords(doc, {1, 3, 5, 42});
  EXPECT_EQ(doc.GetOperationCount(), 2);
  EXPECT_EQ(host.saves, 1);
  DeleteRecords(doc, {42});  // nothing deleted: no save
  EXPECT_EQ(host.saves, 1);
}

TEST_F(RecordActions, MarkPaidTakesOnlyTheUnpaidMarkedRows) {
  OperationRows rows(doc);  // ids 1..5, odd ones paid
  FilterState everything;
  ResetFilter(everything, doc);
  rows.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
  clock.Set(DateTime::FromCivil(2024, 6, 2, 9));
  // Takes and returns row indexes, not ids: rows 1 and 3 hold ids 2 and 4. Row 9 does not exist
  // and is skipped.
  EXPECT_EQ(MarkRowsPaid(doc, rows, {0, 1, 3, 4, 9}), (std::vector<int>{1, 3}));
  EXPECT_EQ(host.saves, 1);
  for (const Operation& op : doc.Operations()) EXPECT_EQ(op.paid, 1) << op.id;
  EXPECT_EQ(doc.GetOperation(1).lastModified.Day(), 1);  // already paid: untouched
  EXPECT_EQ(doc.GetOperation(2).lastModified.Day(), 2);
  rows.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
  EXPECT_TRUE(MarkRowsPaid(doc, rows, {0, 1}).empty());
  EXPECT_EQ(host.saves, 1);
}

TEST_F(RecordActions, MarkPaidOnTheListsRowsHoldsTheOldLastChangeAlsoDuringTheSave) {
  OperationRows rows(doc);
  FilterState everything;
  ResetFilter(everything, doc);
  rows.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
  const std::string before = rows.CellText(1, kColLastModified);  // id 2, unpaid
  std::vector<std::string> seen;
  // Runs inside MarkRowsPaid, so it reads the rows before that call returns.
  host.duringSave = [&] {
    seen = {rows.CellText(1, kColPaid), rows.CellText(1, kColLastModified)};
  };
  clock.Set(DateTime::FromCivil(2024, 6, 2, 9));
  EXPECT_EQ(MarkRowsPaid(doc, rows, {0, 1, 3, 4, 9}), (std::vector<int>{1, 3}));
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{PaidText(true), before}));
  EXPECT_EQ(rows.CellText(1, kColLastModified), before);
  // The document already has the new day while the row still shows the old text.
  EXPECT_EQ(doc.GetOperation(2).lastModified.Day(), 2);
  EXPECT_TRUE(MarkRowsPaid(doc, rows, {1, 3}).empty());
}

}  // namespace
}  // namespace taliro

// Undo and redo of whole commands, with auto-save writing the file after each: the document
// and the file go back to exactly what they were, record by record and place by place, except
// the four counters, which never go back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <stdexcept>

#include "editors/core/operation_save.h"
#include "model/cp1251.h"
#include "storage/document_manager.h"
#include "storage/document_settings.h"
#include "storage/file_format.h"
#include "storage/import_document.h"
#include "storage/memory_settings.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"
#include "view/core/document_lock.h"
#include "view/core/filter.h"
#include "view/core/operation_rows.h"
#include "view/core/record_actions.h"

namespace taliro {
namespace {

const char kSaveQuestion[] =
    "Текущия документ е бил модифициран. Желаете ли да съхраните промените?";

// Works on its own copy, so the caller's data keeps its counters. With the four at zero, two
// states compare equal whenever everything else in them is equal, even if ids were handed out
// between them.
DocumentData WithoutCounters(DocumentData data) {
  data.lastCurrencyId = data.lastCategoryId = data.lastOperationId = data.lastMasterOpId = 0;
  return data;
}

// The before with the counters of now: what undo must leave.
DocumentData WithCountersOf(DocumentData data, const DocumentData& counters) {
  // Undo gives back records but not ids: once one record has been added to Register and undone,
  // lastOperationId is 9 while the earlier snapshot says 8. Without these four copies that
  // comparison would fail.
  data.lastCurrencyId = counters.lastCurrencyId;
  data.lastCategoryId = counters.lastCategoryId;
  data.lastOperationId = counters.lastOperationId;
  data.lastMasterOpId = counters.lastMasterOpId;
  return data;
}

// Builds a record whose second amount is sum times 1.8 when it has a currency and the plain sum
// when currency is 0: 50 in currency 1 gives 90. An id of 0 lets the document number the record
// when it is added.
Operation Op(int32_t id, int day, const char* descr, int32_t category, double sum, int32_t currency,
             int32_t paid, int32_t master) {
  Operation op(id, DateTime::FromCivil(2024, 5, day, 8, 0, 0), Cp(descr), 2, category, sum,
               currency, sum * (currency ? 1.8 : 1.0), Cp("бележка"), paid, master);
  op.lastModified = DateTime::FromCivil(2024, 5, day, 9, 0, 0);
  return op;
}

// Two levels of categories (not in id order), three currencies of which the middle one is
// unused, eight records; ids 3 and 4 are one operation.
DocumentData Register() {
  DocumentData d;
  d.currencies = {{1, "USD"}, {2, "EUR"}, {3, "GBP"}};
  // Category 4 stands second and no record uses it, so it can be deleted from the middle of the
  // list and undo must return it to that place, not to the end.
  d.categories = {
      {1, Cp("Жилище"), 0}, {4, Cp("Празна"), 0}, {2, Cp("Наем"), 1}, {3, Cp("Храна"), 0}};
  d.operations = {Op(1, 1, "Заплата", 3, 100, 0, 1, 0), Op(2, 2, "Хляб", 3, 2.5, 0, 0, 0),
                  Op(3, 3, "Наем", 2, 300, 0, 1, 1),    Op(4, 3, "Наем", 2, 50, 1, 0, 1),
                  Op(5, 4, "Мляко", 3, 1.2, 0, 0, 0),   Op(6, 5, "Ток", 1, 80, 3, 0, 0),
                  Op(7, 6, "Вода", 1, 20, 0, 1, 0),     Op(8, 7, "Сирене", 3, 9, 0, 0, 0)};
  d.lastCurrencyId = 3;
  d.lastCategoryId = 4;
  d.lastOperationId = 8;
  d.lastMasterOpId = 1;
  return d;
}

class UndoTest : public testing::Test {
 public:
  UndoTest() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) {
    manager.emplace(doc, store, prompter, poster);
    doc.Load(Register());
    path = dir.File("home.tlr");
    prompter.ExpectSaveFile(path, kDocumentFilter);
    EXPECT_TRUE(manager->SaveAs());
    Settings(store).Set(kAutoSaveSetting, 1);
    clock.Set(DateTime::FromCivil(2024, 6, 15, 11, 0, 0));  // later changes get a later time
  }
  ~UndoTest() override { manager->WaitForBackups(); }

  // Reads the file again rather than asking the document, so a match with Data() shows that
  // auto-save really wrote it. The reader's questions are answered no, and a failed read is
  // reported with its error text.
  DocumentData OnDisk() {
    FixedAnswer no(false);
    ReadResult read = ReadDocumentFile(path, no);
    EXPECT_EQ(read.status, ReadStatus::Ok) << read.error;
    return read.data;
  }

  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
  TempDir dir;
  ScriptedPrompter prompter;
  PendingUiPoster poster;
  std::optional<DocumentManager> manager;
  std::string path;
};

// The operation list's rows after a refresh, every record shown.
OperationRows ShownRows(const CTaliroDoc& doc) {
  OperationRows rows(doc);
  FilterState everything;
  ResetFilter(everything, doc);
  rows.Assign(ApplyFilter(doc, everything, false, FilterRows::Places));
  return rows;
}

// The editor's save of a new operation with these payments (amount, currency code).
void SaveNewOperation(CTaliroDoc& doc, std::vector<std::pair<double, const char*>> payments) {
  OperationInput input{DateTime::FromCivil(2024, 5, 3), Cp("Ремонт"), 1, 1, Cp("баня")};
  PaymentList list;
  for (const auto& [amount, code] : payments)
    list.Add(TypedPayment(amount, code, amount * 2, 2, true, doc));
  SaveOperation(doc, input, 0, list);
}

// The editor opening operation 3/4, dropping payment 3, changing 4 and adding one.
void ChangeGroupedOperation(CTaliroDoc& doc) {
  PaymentList payments;
  OperationInput input = OpenOperation(doc, 1, 3, payments);
  input.descr = Cp("Наем и такса");
  // The list shows the newest first: payment 4, then 3.
  payments.Delete(payments.Rows()[1].rowNumber);
  Payment kept = payments.Rows()[0].payment;
  kept.paid = true;
  payments.Change(payments.Rows()[0].rowNumber, kept);
  payments.Add(TypedPayment(7, "EUR", 14, 2, false, doc));
  SaveOperation(doc, input, 1, payments);
}

// Its ids clash with Register's: currency 1 is CHF here but USD there, and USD is 2 here. Category
// 1 also has another name, so imported records cannot simply keep their currency and category
// numbers.
DocumentData OtherTree() {
  DocumentData d;
  d.currencies = {{1, "CHF"}, {2, "USD"}};
  d.categories = {{1, Cp("Друго"), 0}};
  d.operations = {Op(1, 9, "Внос", 1, 10, 1, 1, 0), Op(2, 9, "Внос 2", 1, 11, 2, 0, 0)};
  return d;
}

TEST_F(UndoTest, EveryCommandIsUndoneAndRedoneWholeInTheDocumentAndOnDisk) {
  struct Case {
    const char* name;
    std::function<void(UndoTest&)> before;  // brings the document to where the command starts
    std::function<void(UndoTest&)> command;
    UndoKind kind;
  } cases[] = {
      {"add a grouped operation",
       {},
       [](UndoTest& t) {
         SaveNewOperation(t.doc, {{10, "BGL"}, {20, "USD"}});
       },
       UndoKind::Add},
      {"change a grouped operation",
       {},
       [](UndoTest& t) { ChangeGroupedOperation(t.doc); },
       UndoKind::Change},
      {"delete marked rows, in list order not file order",
       {},
       [](UndoTest& t) {
         DeleteRecords(t.doc, {6, 2, 8, 3});
       },
       UndoKind::Delete},
      {"delete all with auto-save on",
       {},
       [](UndoTest& t) {
         t.prompter.ExpectMessage(kSaveQuestion, "", MsgButtons::YesNoCancel, MsgIcon::Question,
                                  MsgResult::Yes);
         t.doc.DeleteAllOperations();
       },
       UndoKind::Delete},
      {"mark paid",
       {},
       [](UndoTest& t) {
         OperationRows rows = ShownRows(t.doc);
         MarkRowsPaid(t.doc, rows, {7, 1, 4, 0});  // 0 is paid already
       },
       UndoKind::MarkPaid},
      {"import from a document with another tree",
       {},
       [](UndoTest& t) { MergeImportedRecords(t.doc, OtherTree(), false, nullptr); },
       UndoKind::Import},
      {"a category rename",
       {},
       [](UndoTest& t) { t.doc.ChangeCategory(2, Cp("Наем и ток"), 3); },
       UndoKind::Categories},
      {"a category deleted from the middle",
       {},
       [](UndoTest& t) { t.doc.DeleteCategory(4); },
       UndoKind::Categories},
      {"a currency deleted from the middle",
       {},
       [](UndoTest& t) { t.doc.DeleteCurrency(2); },
       UndoKind::Currencies},
      {"set the protection",
       {},
       [](UndoTest& t) {
         std::string password = Cp("тайна");
         SetProtection(t.doc, password);
       },
       UndoKind::SetProtection},
      {"remove the protection",
       [](UndoTest& t) {
         std::string password = Cp("тайна");
         SetProtection(t.doc, password);
       },
       [](UndoTest& t) {
         std::string password = Cp("тайна");
         EXPECT_TRUE(RemoveProtection(t.doc, password).changed);
       },
       UndoKind::RemoveProtection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UndoTest& t = *this;
    t.doc.Load(Register());
    if (c.before) c.before(t);
    const DocumentData before = t.doc.Data();
    c.command(t);
    const DocumentData after = t.doc.Data();
    ASSERT_NE(WithoutCounters(after), WithoutCounters(before));
    ASSERT_EQ(t.OnDisk(), after);
    ASSERT_TRUE(t.doc.CanUndo());
    EXPECT_EQ(t.doc.NextUndoKind(), c.kind);

    ASSERT_TRUE(t.doc.Undo());
    EXPECT_EQ(t.doc.Data(), WithCountersOf(before, after));
    EXPECT_EQ(t.OnDisk(), t.doc.Data());
    EXPECT_FALSE(t.doc.IsLocked());  // a password that comes back leaves it readable
    EXPECT_EQ(t.doc.NextRedoKind(), c.kind);

    ASSERT_TRUE(t.doc.Redo());
    EXPECT_EQ(t.doc.Data(), after);
    EXPECT_EQ(t.OnDisk(), after);

    // Undone again, the next record gets an id never seen.
    ASSERT_TRUE(t.doc.Undo());
    t.doc.AddOperation(Op(0, 1, "Нов", 1, 1, 0, 1, 0));
    EXPECT_EQ(t.doc.Operations().back().id, after.lastOperationId + 1);
    EXPECT_FALSE(t.doc.CanRedo());  // a new change ends what could be redone
    t.manager->WaitForBackups();
  }
}

TEST_F(UndoTest, OpenAndNewEmptyTheHistoryASaveKeepsIt) {
  doc.AddCurrency("CHF");
  EXPECT_TRUE(doc.CanUndo());
  EXPECT_TRUE(manager->Save());
  EXPECT_TRUE(doc.CanUndo());
  ASSERT_TRUE(manager->Open(path));
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
  doc.AddCurrency("JPY");
  doc.Undo();
  EXPECT_TRUE(doc.CanRedo());
  ASSERT_TRUE(manager->New());
  EXPECT_FALSE(doc.CanUndo());
  EXPECT_FALSE(doc.CanRedo());
}

// An untitled document with auto-save on: its save asks for a file name. Only a committed
// batch saves; one that unwinds opens no dialog.
TEST(BatchSaving, OnlyACommittedBatchOpensTheSaveDialog) {
  MemorySettingsStore store;
  FixedClock clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0));
  CTaliroDoc doc(clock);
  ScriptedPrompter prompter;
  PendingUiPoster poster;
  DocumentManager manager(doc, store, prompter, poster);
  doc.Load(Register());
  Settings(store).Set(kAutoSaveSetting, 1);
  try {
    ChangeBatch batch(doc, UndoKind::Delete);
    doc.DeleteOperation(2);
    throw std::runtime_error("the command gave up");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(prompter.History().empty());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::Delete);

  prompter.ExpectSaveFile(std::nullopt, kDocumentFilter);
  {
    ChangeBatch batch(doc, UndoKind::Delete);
    doc.DeleteOperation(3);
    batch.Commit();
  }
  prompter.VerifyDone();
  manager.WaitForBackups();
}

// ---------------------------------------------------------------- without a file

class UndoWalk : public testing::Test {
 protected:
  UndoWalk() : clock(DateTime::FromCivil(2024, 6, 15, 10, 0, 0)), doc(clock) {}
  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
};

// Random commands of random changes, the holes closed (as a save does) at random moments, and
// single changes outside any batch between them: undoing every step walks back through every
// state the document passed, redoing walks forward again.
TEST_F(UndoWalk, RandomCommandsWalkBackAndForwardThroughEveryState) {
  for (const bool sortedIds : {true, false}) {
    SCOPED_TRACE(sortedIds ? "ids rising" : "ids in another order");
    DocumentData start = Register();
    if (!sortedIds) std::swap(start.operations[1], start.operations[6]);
    doc.Load(start);
    std::mt19937 random(sortedIds ? 7 : 11);
    const auto pick = [&random](size_t n) {
      return std::uniform_int_distribution<size_t>(0, n - 1)(random);
    };
    const auto someId = [&]() { return static_cast<int32_t>(1 + pick(doc.LastOperationId() + 1)); };
    std::vector<DocumentData> states{WithoutCounters(doc.Data())};
    int day = 0;
    for (int command = 0; command < 60; ++command) {
      const bool batch = pick(4) != 0;
      std::optional<ChangeBatch> scope;
      if (batch) scope.emplace(doc);
      const size_t changes = batch ? 1 + pick(6) : 1;
      for (size_t i = 0; i < changes; ++i) {
        clock.Set(DateTime::FromCivil(2024, 7, 1 + (++day % 28), 0, 0, 0));
        switch (pick(batch ? 11 : 10)) {
          case 0:
          case 1: doc.AddOperation(Op(0, 1 + int(pick(28)), "доб", 3, 5, 0, 0, 0)); break;
          case 2:
          case 3: doc.DeleteOperation(someId()); break;
          case 4: doc.MarkPaid(someId()); break;
          case 5: {
            Operation op = doc.GetOperation(someId());
            op.descr = op.descr.str() + "!";
            doc.UpdateOperation(op);
            break;
          }
          case 6: doc.AddCategory("c" + std::to_string(command * 10 + i), 0); break;
          case 7:
            if (!doc.Currencies().empty())
              doc.RenameCurrency(doc.Currencies()[pick(doc.Currencies().size())].id,
                                 "K" + std::to_string(command * 10 + i));
            break;
          case 8: doc.DeleteCategory(4); break;
          case 9:
            if (pick(8) == 0) doc.DeleteAllOperations();
            break;
          case 10: (void)doc.Data(); break;  // a save inside the command closes holes
        }
        if (!batch) break;
      }
      if (pick(2) == 0) (void)doc.Data();
      scope.reset();
      if (WithoutCounters(doc.Data()) != states.back())
        states.push_back(WithoutCounters(doc.Data()));
    }
    ASSERT_GT(states.size(), 30u);
    // Each recorded step changed something, so the steps are exactly the states' changes.
    ASSERT_EQ(doc.History().UndoCount(), states.size() - 1);
    for (size_t i = states.size() - 1; i-- > 0;) {
      ASSERT_TRUE(doc.Undo());
      ASSERT_EQ(WithoutCounters(doc.Data()), states[i]) << "after undoing to state " << i;
      if (i % 3 == 0) (void)doc.Data();
    }
    EXPECT_FALSE(doc.CanUndo());
    for (size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(doc.Redo());
      ASSERT_EQ(WithoutCounters(doc.Data()), states[i]) << "after redoing to state " << i;
    }
    EXPECT_FALSE(doc.CanRedo());
  }
}

TEST_F(UndoWalk, RecordsDeletedOneByOneWithTheHolesStillOpenComeBackInPlace) {
  doc.Load(Register());
  const DocumentData start = doc.Data();
  for (const int32_t id : {7, 2, 5, 3}) doc.DeleteOperation(id);  // four steps, no read between
  doc.UpdateOperation(Op(8, 7, "Сирене", 3, 10, 0, 0, 0));
  EXPECT_EQ(doc.History().UndoCount(), 5u);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(doc.Undo());
  EXPECT_EQ(doc.Data(), start);
}

// "Изтрий всички" hands the whole list to its step; whatever comes before or after it in the
// same command, and holes left open before it, the list comes back and goes again exactly.
TEST_F(UndoWalk, DeleteAllWithOtherChangesAroundItIsUndoneAndRedoneExactly) {
  const struct {
    const char* name;
    std::function<void(CTaliroDoc&)> command;
  } cases[] = {
      {"alone", [](CTaliroDoc& d) { d.DeleteAllOperations(); }},
      {"after holes left open",
       [](CTaliroDoc& d) {
         d.DeleteOperation(3);
         d.DeleteOperation(5);
         d.DeleteAllOperations();
       }},
      {"then records added, changed, paid and deleted",
       [](CTaliroDoc& d) {
         ChangeBatch batch(d);
         d.DeleteAllOperations();
         for (int day = 1; day <= 3; ++day) d.AddOperation(Op(0, day, "нов", 3, 5, 0, 0, 0));
         Operation op = d.Operations()[1];
         op.descr = Cp("сменен");
         d.UpdateOperation(op);
         d.MarkPaid(d.Operations()[0].id);
         d.DeleteOperation(d.Operations()[2].id);
         batch.Commit();
       }},
      {"after a change in the same command",
       [](CTaliroDoc& d) {
         ChangeBatch batch(d);
         d.MarkPaid(2);
         d.DeleteOperation(4);
         d.DeleteAllOperations();
         d.AddOperation(Op(0, 9, "след", 3, 1, 0, 0, 0));
         batch.Commit();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    doc.Load(Register());
    std::vector<DocumentData> states{WithoutCounters(doc.Data())};
    const size_t before = doc.History().UndoCount();
    c.command(doc);
    states.push_back(WithoutCounters(doc.Data()));
    const size_t steps = doc.History().UndoCount() - before;
    // The second round shows that redo leaves the step able to undo again, although the list is
    // handed to and fro.
    for (int round = 0; round < 2; ++round) {
      for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(doc.Undo());
      EXPECT_EQ(WithoutCounters(doc.Data()), states.front());
      for (size_t i = 0; i < steps; ++i) ASSERT_TRUE(doc.Redo());
      EXPECT_EQ(WithoutCounters(doc.Data()), states.back());
    }
    doc.AddOperation(Op(0, 20, "пак", 3, 2, 0, 0, 0));  // the list grows again from nothing
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(WithoutCounters(doc.Data()), states.back());
  }
}

TEST_F(UndoWalk, TheHistoryKeepsAHundredStepsAndDropsTheOldestFirst) {
  // 105 additions against a limit of 100 steps drop the first five, C0 to C4. Undoing all that is
  // left therefore cannot remove those currencies.
  for (int i = 0; i < 105; ++i) doc.AddCurrency("C" + std::to_string(i));
  EXPECT_EQ(doc.History().UndoCount(), UndoHistory::kMaxSteps);
  while (doc.CanUndo()) doc.Undo();
  ASSERT_EQ(doc.Currencies().size(), 5u);
  EXPECT_EQ(doc.Currencies().back().name, "C4");
}

TEST_F(UndoWalk, TheMemoryBoundDropsOldStepsButKeepsTheNewestHoweverLarge) {
  const std::string big(size_t{6} << 20, 'x');
  const auto setNotes = [this](size_t i, const std::string& notes) {
    Operation op = doc.Operations()[i];
    op.notes = notes;
    doc.UpdateOperation(op);
  };
  for (int i = 0; i < 12; ++i) doc.AddOperation(Op(0, 1, "", 1, 1, 0, 1, 0));
  for (size_t i = 0; i < 12; ++i) setNotes(i, big);  // each step keeps the short value
  EXPECT_EQ(doc.History().UndoCount(), 24u);
  doc.DeleteAllOperations();  // 72 MiB of notes in one step
  // That step alone passes the bound, so the older 24 are dropped, yet the newest is kept.
  EXPECT_EQ(doc.History().UndoCount(), 1u);
  EXPECT_GT(doc.History().Bytes(), UndoHistory::kMaxBytes);
  ASSERT_TRUE(doc.Undo());
  ASSERT_EQ(doc.Operations().size(), 12u);
  EXPECT_EQ(doc.Operations()[11].notes, big);

  for (size_t i = 0; i < 12; ++i) setNotes(i, "");  // each step keeps 6 MiB
  EXPECT_LE(doc.History().Bytes(), UndoHistory::kMaxBytes);
  // Ten steps of 6 MiB make 60 MiB and fit; an eleventh would not. Undoing them restores the notes
  // at places 2 to 11 and leaves those at places 0 and 1 empty.
  EXPECT_EQ(doc.History().UndoCount(), 10u);
  while (doc.CanUndo()) doc.Undo();
  EXPECT_EQ(doc.Operations()[1].notes, "");
  EXPECT_EQ(doc.Operations()[2].notes, big);
}

// A deletion's records wait in their holes and weigh nothing in the history until the holes
// close (as a save closes them); from then on they count, and the bound drops the oldest steps.
TEST_F(UndoWalk, DeletedRecordsCountInTheBoundOnceTheHolesClose) {
  const std::string big(size_t{6} << 20, 'x');
  DocumentData data;
  for (int32_t id = 1; id <= 12; ++id)
    data.operations.emplace_back(id, clock.Now(), "", 1, 0, 1.0, 0, 1.0, big, 1, 0);
  data.lastOperationId = 12;
  doc.Load(std::move(data));
  for (int32_t id = 1; id <= 12; ++id) doc.DeleteOperation(id);
  EXPECT_EQ(doc.History().UndoCount(), 12u);
  EXPECT_LT(doc.History().Bytes(), size_t{1} << 20);

  EXPECT_TRUE(doc.Data().operations.empty());
  EXPECT_LE(doc.History().Bytes(), UndoHistory::kMaxBytes);
  EXPECT_EQ(doc.History().UndoCount(), 10u);
  while (doc.CanUndo()) ASSERT_TRUE(doc.Undo());
  ASSERT_EQ(doc.Operations().size(), 10u);
  EXPECT_EQ(doc.Operations().front().id, 3);
  EXPECT_EQ(doc.Operations().back().notes, big);
}

TEST_F(UndoWalk, ACommandOfNoChangeLeavesNoStepAndADocumentOperationRefusedNeither) {
  {
    ChangeBatch batch(doc, UndoKind::Delete);
    doc.DeleteOperation(99);
  }
  EXPECT_TRUE(doc.AddCategory("x", 0));
  EXPECT_FALSE(doc.AddCategory("x", 0));
  EXPECT_EQ(doc.History().UndoCount(), 1u);  // the one category added
  EXPECT_EQ(doc.NextUndoKind(), UndoKind::Categories);
  doc.NewMasterOpId();  // a counter only
  EXPECT_EQ(doc.History().UndoCount(), 1u);
}

TEST_F(UndoWalk, UndoWaitsForTheOpenBatch) {
  doc.AddCurrency("USD");
  ChangeBatch batch(doc);
  // Refused while the batch is open, and the currency stays.
  EXPECT_FALSE(doc.Undo());
  EXPECT_EQ(doc.Currencies().size(), 1u);
}

}  // namespace
}  // namespace taliro

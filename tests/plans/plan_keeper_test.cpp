/*
 * Checks how the plan in memory and its companion file follow the document through Open, Save,
 * SaveAs and New. The fixture writes a document to a temporary directory and attaches a PlanKeeper
 * to a DocumentManager; the tests then drive the manager and look at the keeper's current plan,
 * the notices it gave and the bytes on disk. Dialog answers are scripted in advance, so an
 * expected file name has to be queued before SaveAs is called.
 */
#include "plans/core/plan_keeper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "model/cp1251.h"
#include "storage/document_messages.h"
#include "storage/file_format.h"
#include "storage/memory_settings.h"
#include "support/document_builder.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// A document on disk with two records (ids 1 and 2) and a plan of one template and a budget.
class PlanKeeperTest : public ::testing::Test {
 protected:
  PlanKeeperTest() : clock(DateTime::FromCivil(2026, 2, 10, 8, 0, 0)), doc(clock) {
    manager.emplace(doc, store, prompter, poster);
    keeper.emplace(*manager, [this](const std::string& text) { notices.push_back(text); });
    // This goes to disk only. doc stays empty until a test opens path, which is why the test of
    // the untitled document can use the same fixture.
    const DocumentData data = DocumentBuilder()
                                  .Category("Жилище")
                                  .Record(Day(2026, 1, 5), "Наем", kExpense, "Жилище", 400)
                                  .Record(Day(2026, 1, 6), "Ток", kExpense, "Жилище", 80)
                                  .Build();
    WriteFileBytes(path, SerializeDocument(data));
    PlanTemplate rent;
    rent.id = 1;
    rent.descr = Cp("Наем");
    rent.type = kExpense;
    rent.categoryId = 1;
    rent.payments = {{400.0, 0, Cp("BGL"), 0.0, true}};
    rent.rule.first = D(2026, 1, 5);
    rent.rule.day = 5;
    plan.lastTemplateId = 1;
    plan.templates = {rent};
    plan.budgets = {{1, false, BudgetPeriod::Month, 500.0}};
    plan.records = {{1, D(2026, 1, 5), false, {1}}};
  }

  // Returns void because ASSERT_TRUE leaves the function with a plain return. The plan passed in
  // has no documentName; it is filled in by the time the plan has been opened from the file.
  void WriteCompanion(const Plan& p) {
    std::string error;
    ASSERT_TRUE(WritePlanFile(path, p, error)) << error;
  }

  TempDir dir;
  const std::string path = dir.File("home.tlr");
  MemorySettingsStore store;
  FixedClock clock;
  CTaliroDoc doc;
  ScriptedPrompter prompter;
  PendingUiPoster poster;
  // Optional so that the constructor body can build them in order. keeper is declared after
  // manager and so is destroyed before the manager it was built on.
  std::optional<DocumentManager> manager;
  std::optional<PlanKeeper> keeper;
  std::vector<std::string> notices;
  Plan plan;
};

TEST_F(PlanKeeperTest, OpeningReadsThePlanAndForgetsPostingsTheDocumentLacks) {
  Plan onDisk = plan;
  // Written to the companion, then the program ended before the document was saved.
  onDisk.records.push_back({1, D(2026, 2, 5), false, {3}});
  // A skip names no operations, so the check for missing operations must not remove it.
  onDisk.records.push_back({1, D(2026, 3, 5), true, {}});
  WriteCompanion(onDisk);
  int told = 0;
  keeper->Listen([&] { ++told; });
  ASSERT_TRUE(manager->Open(path));
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(keeper->ReadOnly());
  Plan expected = onDisk;
  expected.documentName = "home.tlr";
  // The document holds ids 1 and 2, so only the middle record, which names operation 3, is
  // forgotten. The first one still finds its operation and the last one is a skip.
  expected.records.erase(expected.records.begin() + 1);
  EXPECT_EQ(keeper->Current(), expected);
  EXPECT_EQ(told, 1);
  // The file keeps it until the document is next written (a recovery copy may bring the
  // operations back); then it loses it first, so that the operation saved as id 3 is not
  // taken for it.
  EXPECT_EQ(ReadPlanFile(path).plan.records, onDisk.records);
  // The document's last id is 2, so this unrelated expense gets id 3, the very id the forgotten
  // record names on disk. Were the record still there after the save, the expense would pass for
  // February's rent.
  doc.AddOperation(Operation(0, DateTime::FromCivil(2026, 2, 5), Cp("хляб"), kExpense, 1, 2.0, 0,
                             2.0, Cp(""), kPaid, 0));
  ASSERT_EQ(doc.LastOperationId(), 3);
  ASSERT_TRUE(manager->Save());
  EXPECT_EQ(ReadPlanFile(path).plan.records, expected.records);

  // New leaves the companion alone and the plan empty.
  const std::string bytes = ReadFileBytes(PlanPathFor(path));
  ASSERT_TRUE(manager->New());
  EXPECT_TRUE(keeper->Current().Empty());
  EXPECT_EQ(ReadFileBytes(PlanPathFor(path)), bytes);
  // One call came from Open and one from New; the Save between them told the listener nothing.
  EXPECT_EQ(told, 2);
}

TEST_F(PlanKeeperTest, ACompanionThatCannotBeReadNeverStopsTheDocument) {
  // A companion without its document name counts as damaged and may be replaced. One from a newer
  // format or of another document is left as it is, and the plan becomes read-only.
  struct Case {
    const char* name;
    std::string text;
    bool readOnly;
    const char* notice;
  } cases[] = {
      {"damaged", "{\"taliroPlan\": 1}", false,
       "не може да бъде прочетен: „document“ липсва. Документът е отворен с празен план"},
      {"newer", "{\"taliroPlan\": 9}", true,
       "не е приложен: записан е от по-нова версия на програмата (формат 9). Файлът не се "
       "променя."},
      {"another document's", PlanFileText(plan, "other.tlr"), true,
       "не е приложен: принадлежи на документа „other.tlr“. Файлът не се променя."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    notices.clear();
    WriteFileBytes(PlanPathFor(path), c.text);
    ASSERT_TRUE(manager->Open(path));
    EXPECT_EQ(doc.GetOperationCount(), 2);
    ASSERT_EQ(notices.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // notice begins with the companion's path.
    EXPECT_EQ(notices[0].rfind("Планът „" + PlanPathFor(path) + "“ ", 0), 0u) << notices[0];
    EXPECT_NE(notices[0].find(c.notice), std::string::npos) << notices[0];
    EXPECT_TRUE(keeper->Current().Empty());
    EXPECT_EQ(keeper->ReadOnly(), c.readOnly);

    // The plan is empty after a failed reading; the budget gives Write something that can be
    // recognised when the file is read back.
    keeper->Current().budgets = plan.budgets;
    std::string error;
    EXPECT_EQ(keeper->Write(error), !c.readOnly) << error;
    if (c.readOnly) {
      // A refused Write must leave the file byte for byte as it was, not merely return false.
      EXPECT_EQ(ReadFileBytes(PlanPathFor(path)), c.text);
    } else {
      // The unreadable text is kept under a name that carries the fixed clock's date before the
      // new plan takes its place.
      EXPECT_EQ(ReadFileBytes(PlanPathFor(path) + ".damaged-2026-02-10"), c.text);
      EXPECT_EQ(ReadPlanFile(path).plan.budgets, plan.budgets);
      fs::remove(PlanPathFor(path) + ".damaged-2026-02-10");
    }
    // Returns to an untitled document, so the next case starts with an opening from scratch.
    ASSERT_TRUE(manager->New());
  }
}

TEST_F(PlanKeeperTest, SaveAsTakesThePlanAlongAndTheOldDocumentKeepsItsOwn) {
  WriteCompanion(plan);
  const std::string old = ReadFileBytes(PlanPathFor(path));
  ASSERT_TRUE(manager->Open(path));
  // Changed in memory only: the old companion keeps 500.0, and the 650.0 can reach the copy only
  // from the keeper's current plan.
  keeper->Current().budgets[0].amountBGL = 650.0;
  const std::string copy = dir.File("copy.tlr");
  prompter.ExpectSaveFile(copy, kDocumentFilter);
  ASSERT_TRUE(manager->SaveAs());
  EXPECT_EQ(ReadFileBytes(PlanPathFor(path)), old);
  const PlanReadResult moved = ReadPlanFile(copy);
  ASSERT_EQ(moved.status, PlanReadResult::Status::Ok) << moved.reason;
  // The name inside the file has to change with the file, since a companion that names another
  // document is not attached at opening.
  EXPECT_EQ(moved.plan.documentName, "copy.tlr");
  EXPECT_EQ(moved.plan.budgets[0].amountBGL, 650.0);
  EXPECT_TRUE(fs::exists(PlanPathFor(copy) + ".bak"));

  // From now on the plan is written beside the new name.
  keeper->Current().budgets.clear();
  std::string error;
  ASSERT_TRUE(keeper->Write(error)) << error;
  EXPECT_TRUE(ReadPlanFile(copy).plan.budgets.empty());
  EXPECT_EQ(ReadFileBytes(PlanPathFor(path)), old);
}

TEST_F(PlanKeeperTest, TheUntitledDocumentsPlanWaitsForItsFirstSave) {
  keeper->Current() = plan;
  // The fixture's record names operation 1, which the untitled document does not have.
  keeper->Current().records.clear();
  std::string error;
  // With no path yet, Write reports success and the plan stays in memory until SaveAs gives it a
  // place.
  ASSERT_TRUE(keeper->Write(error)) << error;
  const std::string first = dir.File("first.tlr");
  EXPECT_FALSE(fs::exists(PlanPathFor(first)));
  prompter.ExpectSaveFile(first, kDocumentFilter);
  ASSERT_TRUE(manager->SaveAs());
  const PlanReadResult read = ReadPlanFile(first);
  ASSERT_EQ(read.status, PlanReadResult::Status::Ok) << read.reason;
  EXPECT_EQ(read.plan.templates, plan.templates);
}

TEST_F(PlanKeeperTest, AnEmptyPlanLeavesNoCompanion) {
  ASSERT_TRUE(manager->Open(path));
  std::string error;
  // Writing an empty plan succeeds without creating a file, both here and in the SaveAs below.
  ASSERT_TRUE(keeper->Write(error)) << error;
  prompter.ExpectSaveFile(dir.File("copy.tlr"), kDocumentFilter);
  ASSERT_TRUE(manager->SaveAs());
  EXPECT_FALSE(fs::exists(PlanPathFor(path)));
  EXPECT_FALSE(fs::exists(PlanPathFor(dir.File("copy.tlr"))));
}

}  // namespace
}  // namespace taliro

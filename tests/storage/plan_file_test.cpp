/*
 * Checks the plan kept in a companion file beside a document: its JSON text, its reading back, and
 * the conditions under which it may be replaced. A Plan goes through WritePlanFile to disk and
 * returns through ReadPlanFile, or through PlanFileText and ParsePlanText without a file. Writing
 * depends on what is already at the companion's path: a damaged file is moved aside first, while a
 * newer format, another document's plan or a symbolic link makes the write fail and stays
 * untouched. Every test works in a temporary folder of its own.
 */
#include "storage/plan_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "model/cp1251.h"
#include "model/records.h"
#include "storage/safe_file.h"
#include "support/temp_dir.h"

namespace taliro {
namespace {

namespace fs = std::filesystem;

// Plan dates are whole day numbers, without a time of day.
PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// Every kind of value the file holds, with texts the code page has and the JSON must escape.
Plan FullPlan() {
  Plan plan;
  plan.documentName = "home.tlr";
  // Must not be lower than any template id. The templates below are 3 and 7, and the damage test
  // shows that 5 here is refused.
  plan.lastTemplateId = 7;
  PlanTemplate rent;
  rent.id = 3;
  rent.descr = Cp("Наем \"Люлин\" \\ №5");
  rent.type = kExpense;
  rent.categoryId = 4;
  rent.notes = Cp("ред\nдруг ред");
  rent.payments = {{450.25, 0, Cp("BGL"), 0.0, true}, {100.0, 2, "EUR", 0.0, false}};
  rent.rule.every = PlanEvery::Month;
  rent.rule.monthDay = PlanMonthDay::NthWeekday;
  rent.rule.nth = -1;
  rent.rule.weekday = 5;
  rent.rule.weekend = PlanWeekend::Before;
  rent.rule.first = D(2026, 1, 30);
  rent.rule.end = PlanEnd::OnDate;
  // Must not come before the first date above; the reader refuses a rule that ends before it
  // begins.
  rent.rule.until = D(2027, 12, 31);
  rent.autoPost = true;
  rent.lastModified = DateTime::FromCivil(2026, 1, 4, 17, 20, 5);
  PlanTemplate salary;
  salary.id = 7;
  salary.descr = Cp("Заплата");
  salary.type = kIncome;
  salary.categoryId = 9;
  salary.payments = {{1234.5, 3, "USD", 1.712345, true}};
  salary.rule.every = PlanEvery::Week;
  salary.rule.interval = 2;
  salary.rule.first = D(2025, 12, 1);
  salary.rule.end = PlanEnd::AfterTimes;
  salary.rule.times = 26;
  plan.templates = {rent, salary};
  plan.budgets = {{4, false, BudgetPeriod::Month, 400.0}, {9, true, BudgetPeriod::Year, 24000.5}};
  // The skipped record has no operation ids, and the reader holds the two to that: a skip that
  // lists operations counts as damage.
  plan.records = {{3, D(2026, 1, 30), false, {101, 102}}, {7, D(2025, 12, 1), true, {}}};
  return plan;
}

class PlanFileTest : public ::testing::Test {
 protected:
  // Only a path. Most tests never create the document itself, as the companion can be written and
  // read without it.
  std::string Document() const { return dir_.File("home.tlr"); }
  std::string Companion() const { return PlanPathFor(Document()); }
  TempDir dir_;
};

TEST_F(PlanFileTest, WhatIsWrittenReadsBackTheSame) {
  const Plan plan = FullPlan();
  std::string error;
  ASSERT_TRUE(WritePlanFile(Document(), plan, error)) << error;
  EXPECT_EQ(Companion(), dir_.File("home.tlr.plan"));
  const std::string text = ReadFileBytes(Companion());
  // rfind with position 0 tests a prefix. The version and the document's name come first in the
  // text, so a reader of the file sees at once whose plan it is.
  EXPECT_EQ(text.rfind("{\n\t\"taliroPlan\": 1,\n\t\"document\": \"home.tlr\",", 0), 0u) << text;
  // Quotes and backslashes are escaped, but Cyrillic letters and № stand in the file as plain
  // UTF-8, though the plan holds them in the code page.
  EXPECT_NE(text.find("\"descr\": \"Наем \\\"Люлин\\\" \\\\ №5\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"first\": \"2026-01-30\""), std::string::npos);

  const PlanReadResult read = ReadPlanFile(Document());
  ASSERT_EQ(read.status, PlanReadResult::Status::Ok) << read.reason;
  EXPECT_EQ(read.plan, plan);
  // Beside the document's own .bak.
  EXPECT_EQ(ReadFileBytes(dir_.File("home.tlr.plan.bak")), text);
}

TEST_F(PlanFileTest, AnEmptyPlanLeavesNoFileUntilOneExists) {
  EXPECT_EQ(ReadPlanFile(Document()).status, PlanReadResult::Status::Missing);
  std::string error;
  // Writing an empty plan where there is no companion succeeds without creating one.
  ASSERT_TRUE(WritePlanFile(Document(), Plan(), error)) << error;
  EXPECT_FALSE(fs::exists(Companion()));

  ASSERT_TRUE(WritePlanFile(Document(), FullPlan(), error)) << error;
  // Once a companion exists, an empty plan has to be written over it. If this write were left out
  // as well, the next read would bring the old templates back.
  ASSERT_TRUE(WritePlanFile(Document(), Plan(), error)) << error;
  const PlanReadResult read = ReadPlanFile(Document());
  ASSERT_EQ(read.status, PlanReadResult::Status::Ok) << read.reason;
  EXPECT_TRUE(read.plan.Empty());
}

TEST_F(PlanFileTest, TakesTheDocumentsModeAndItsBackupFolder) {
  WriteFileBytes(Document(), "x");
  // The companion holds the same kind of private data as the document, so it must not be readable
  // by more users. 0600 differs from the usual default mode and makes the copying visible.
  ASSERT_EQ(::chmod(Document().c_str(), 0600), 0);
  const std::string backups = dir_.File("copies");
  fs::create_directory(backups);
  PlanWriting how;
  // The folder is given with a slash at its end and the backup must still land directly inside it,
  // instead of beside the document.
  how.backupDir = backups + "/";
  const PlanWriteResult result = WritePlanFile(Document(), FullPlan(), how);
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.backupError, "");
  EXPECT_EQ(fs::status(Companion()).permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_TRUE(fs::exists(backups + "/home.tlr.plan.bak"));
  EXPECT_FALSE(fs::exists(dir_.File("home.tlr.plan.bak")));
}

// Each text is damaged in one place; the reason names that place.
TEST_F(PlanFileTest, ADamagedFileSaysWhereItIsDamaged) {
  const std::string good = PlanFileText(FullPlan(), "home.tlr");
  // Replaces the first match only, so the sum 450.25 is changed in templates[0] and the id 7 in
  // templates[1]. The patterns rely on the writer's exact spacing, tabs and key order. If one is
  // not found the expectation fails, and the text is returned undamaged instead of calling replace
  // with npos.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  // The unfinished JSON is 17 bytes long, and its error is reported at byte 18, just past the end.
  // The case without payments renames the real list to "x", so the text remains valid JSON and
  // only the empty list is wrong.
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"taliroPlan\": 1,", "не е JSON (байт 18)"},
      {"not a plan", "[1, 2]", "не е план на Taliro"},
      {"no version", "{\"document\": \"home.tlr\"}", "не е план на Taliro"},
      {"version zero", with("\"taliroPlan\": 1", "\"taliroPlan\": 0"),
       "„taliroPlan“ е извън допустимото"},
      {"no document", with("\"document\": \"home.tlr\",", ""), "„document“ липсва"},
      {"negative sum", with("\"sum\": 450.25", "\"sum\": -450.25"),
       "„templates[0].payments[0].sum“ е извън допустимото"},
      {"sum as text", with("\"sum\": 450.25", "\"sum\": \"450.25\""),
       "„templates[0].payments[0].sum“ не е число"},
      {"no payments", with("\"payments\": [", "\"payments\": [], \"x\": ["),
       "„templates[0].payments“ е празен"},
      {"unknown type", with("\"type\": \"expense\"", "\"type\": \"transfer\""),
       "„templates[0].type“ е „transfer“, а трябва да е едно от: income, expense"},
      {"31 February", with("\"first\": \"2026-01-30\"", "\"first\": \"2026-02-31\""),
       "„templates[0].rule.first“ не е дата ГГГГ-ММ-ДД"},
      {"end before first", with("\"until\": \"2027-12-31\"", "\"until\": \"2025-12-31\""),
       "„templates[0].rule.until“ е извън допустимото"},
      {"interval 0", with("\"interval\": 2", "\"interval\": 0"),
       "„templates[1].rule.interval“ е извън допустимото"},
      {"id as a fraction", with("\"id\": 7", "\"id\": 7.5"), "„templates[1].id“ не е цяло число"},
      {"id twice", with("\"id\": 7", "\"id\": 3"), "„templates[1].id“ повтаря по-ранен запис"},
      {"id above the last", with("\"lastTemplateId\": 7", "\"lastTemplateId\": 5"),
       "„lastTemplateId“ е извън допустимото"},
      {"a character the document cannot hold", with("Заплата", "工资"),
       "„templates[1].descr“ съдържа знак, който документът не може да съхрани"},
      {"a skip with operations",
       with("\"skipped\": true,\n\t\t\t\"operationIds\": []",
            "\"skipped\": true,\n\t\t\t\"operationIds\": [5]"),
       "„records[1].operationIds“ е извън допустимото"},
      {"a budget twice",
       with("\"categoryId\": 9,\n\t\t\t\"income\": true",
            "\"categoryId\": 4,\n\t\t\t\"income\": false"),
       "„budgets[1]“ повтаря по-ранен запис"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanReadResult read = ParsePlanText(c.text, "home.tlr");
    EXPECT_EQ(read.status, PlanReadResult::Status::Damaged);
    // Compares the beginning only, so a reason may go on after the part given here.
    EXPECT_EQ(read.reason.rfind(c.reason, 0), 0u) << read.reason;
    // No part of a damaged plan is handed over, even if the fault is in templates[1] and
    // templates[0] was read without trouble.
    EXPECT_TRUE(read.plan.Empty());
  }
}

TEST_F(PlanFileTest, ADamagedFileIsMovedAsideBeforeANewOneIsWritten) {
  WriteFileBytes(Companion(), "{ not a plan");
  const PlanReadResult read = ReadPlanFile(Document());
  EXPECT_EQ(read.status, PlanReadResult::Status::Damaged);
  PlanWriting how;
  // The day goes into the name of the file moved aside, so it is fixed here.
  how.now = DateTime::FromCivil(2026, 1, 4, 9, 0, 0);
  PlanWriteResult result = WritePlanFile(Document(), FullPlan(), how);
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.movedAside, dir_.File("home.tlr.plan.damaged-2026-01-04"));
  // The damaged bytes are kept unchanged for the user, and the path to them is in the result.
  EXPECT_EQ(ReadFileBytes(result.movedAside), "{ not a plan");
  EXPECT_EQ(ReadPlanFile(Document()).status, PlanReadResult::Status::Ok);

  // A second one that day keeps the first.
  WriteFileBytes(Companion(), "[]");
  // The companion now holds "[]", which is valid JSON but no plan, and is moved aside in the same
  // way. The day's name is taken, so this one gets "-2" at its end.
  result = WritePlanFile(Document(), FullPlan(), how);
  ASSERT_TRUE(result.written) << result.error;
  EXPECT_EQ(result.movedAside, dir_.File("home.tlr.plan.damaged-2026-01-04-2"));
  EXPECT_EQ(ReadFileBytes(dir_.File("home.tlr.plan.damaged-2026-01-04")), "{ not a plan");
}

TEST_F(PlanFileTest, NeitherANewerNorAnotherDocumentsFileIsWrittenOver) {
  Plan other = FullPlan();
  const struct Case {
    const char* name;
    std::string text;
    PlanReadResult::Status status;
    const char* reason;
  } cases[] = {
      {"newer", "{\"taliroPlan\": 2, \"whatever\": []}", PlanReadResult::Status::Newer,
       "записан е от по-нова версия на програмата (формат 2)"},
      {"another document", PlanFileText(other, Cp("стар.tlr")),
       PlanReadResult::Status::OtherDocument, "принадлежи на документа „стар.tlr“"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(Companion(), c.text);
    const PlanReadResult read = ReadPlanFile(Document());
    EXPECT_EQ(read.status, c.status);
    // The newer file has a key this format does not know, yet the reason speaks of the version:
    // the version is judged before the contents.
    EXPECT_EQ(read.reason, c.reason);
    std::string error;
    // Even an empty plan is refused here, and the error passes on the reason the read gave.
    EXPECT_FALSE(WritePlanFile(Document(), Plan(), error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ReadFileBytes(Companion()), c.text);
  }
  // What another document's file says is read, though not applied.
  EXPECT_EQ(ReadPlanFile(Document()).plan.templates, other.templates);
}

TEST_F(PlanFileTest, ALinkAtItsNameIsLeftAlone) {
  const std::string elsewhere = dir_.File("elsewhere.plan");
  // The link leads to a valid plan of this very document, so nothing but the link itself can cause
  // the refusal.
  WriteFileBytes(elsewhere, PlanFileText(Plan(), "home.tlr"));
  fs::create_symlink(elsewhere, Companion());
  std::string error;
  EXPECT_FALSE(WritePlanFile(Document(), FullPlan(), error));
  EXPECT_NE(error.find("символна връзка"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(Companion()));
  // The write must neither replace the link nor go through it to the file behind it.
  EXPECT_EQ(ReadFileBytes(elsewhere), PlanFileText(Plan(), "home.tlr"));
}

// The disk fills while the companion is written.
class FullDisk final : public FileCalls {
 public:
  // Fails at the first call, before a single byte is written. The other calls are inherited, so
  // creating and removing files works as usual.
  long Write(int, const char*, size_t) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(PlanFileTest, AFullDiskLeavesTheOldFileWhole) {
  std::string error;
  Plan before = FullPlan();
  // Makes the old plan differ from the new one; otherwise an overwritten file would look the same
  // as one left alone.
  before.templates.pop_back();
  ASSERT_TRUE(WritePlanFile(Document(), before, error)) << error;
  const std::string old = ReadFileBytes(Companion());
  FullDisk full;
  PlanWriting how;
  how.calls = &full;
  const PlanWriteResult result = WritePlanFile(Document(), FullPlan(), how);
  EXPECT_FALSE(result.written);
  // The error number ENOSPC reaches the user as a message in words.
  EXPECT_NE(result.error.find("няма място на диска"), std::string::npos) << result.error;
  EXPECT_EQ(ReadFileBytes(Companion()), old);
  size_t files = 0;
  // Counts the folder's entries, as a leftover temporary file would have a name this test does not
  // know.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_.Path())) ++files;
  EXPECT_EQ(files, 2u);  // the companion and its .bak, no temporary file
}

}  // namespace
}  // namespace taliro

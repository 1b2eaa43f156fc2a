/*
 * Runs the merge command through Cli on real files in a temporary directory and checks exit codes,
 * printed counts and what is left on disk. A typical test derives two copies from Base(), writes
 * them to dest and other, runs merge and reads dest back. The common ancestor is either a version
 * kept by an earlier command that wrote dest, or a file named with --base; without one the merge
 * is two-way. Plans live in companion files beside the documents, so the plan tests write those
 * with WritePlanFile and expect them to be merged along with the document.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>

#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/document_bases.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/other_program.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

DateTime At(int day) { return DateTime::FromCivil(2026, 1, day, 12); }

// The one day serves as both the operation's date and its modification time, so a record made with
// a later day also counts as edited later. Everything else is fixed: category 1, 10.00 in currency
// 0, which the merge output prints as BGL.
Operation Record(int32_t id, const char* descr, int day) {
  Operation op(id, At(day), Cp(descr), kExpense, 1, 10.0, 0, 10.0, "", kPaid, 0);
  op.lastModified = At(day);
  return op;
}

// What both copies come from: records 1 "хляб", 2 "мляко", 3 "сирене".
DocumentData Base() {
  DocumentData d;
  // Record() puts its operations in category 1, so the document has to have it.
  d.categories = {Category(1, Cp("Храна"), 0)};
  d.lastCategoryId = 1;
  d.operations = {Record(1, "хляб", 1), Record(2, "мляко", 1), Record(3, "сирене", 1)};
  // This must match the highest id used. A copy that adds a record takes 4 and raises its own
  // counter, and two copies can do that independently.
  d.lastOperationId = 3;
  return d;
}

// Only the data is returned and the read status is dropped, so a failed read shows up as
// unexpected contents in the caller's comparison.
DocumentData Read(const std::string& path) {
  FixedAnswer yes(true);
  return ReadDocumentFile(path, yes).data;
}

// Flattens the operations, in document order, to "id:description " items, so one string comparison
// covers ids, order and texts. Each item ends in a space, the last one too, and the expected
// strings must end the same way. Descriptions are stored in CP1251 and converted here to match the
// UTF-8 literals.
std::string Descriptions(const DocumentData& d) {
  std::string s;
  for (const Operation& op : d.operations)
    s += std::to_string(op.id) + ":" + Cp1251ToUtf8(op.descr) + " ";
  return s;
}

class MergeCommand : public testing::Test {
 protected:
  // Puts the bytes on disk directly, without going through a command, so no base is kept for the
  // path. That lets a test change a copy behind the program's back, as a user on another machine
  // would.
  void Write(const std::string& path, const DocumentData& d) {
    WriteFileBytes(path, SerializeDocument(d));
  }
  // Must be declared before dest and other: members are initialised in declaration order, and both
  // call dir.File().
  TempDir dir;
  const std::string dest = dir.File("home.tlr");
  const std::string other = dir.File("home.sync-conflict-20260105-101500-ABCDEF1.tlr");
};

// Each record is touched on one side at most: 1 is changed in dest; 2 is changed, 3 deleted and 4
// added in the other copy. With the base known, all four edits combine without a conflict.
TEST_F(MergeCommand, MergesAgainstTheKeptBaseAndKeepsTheResultAsTheNext) {
  Write(dir.File("old.tlr"), Base());
  // Convert writes dest as a command, which keeps those bytes as a base. The Write of ours below
  // then replaces the file but not the kept version, leaving the three-way starting point intact.
  ASSERT_EQ(Cli({"convert", dir.File("old.tlr"), dest}).code, 0);  // kept as dest's base
  DocumentData ours = Base();
  ours.operations[0] = Record(1, "хляб бял", 2);
  Write(dest, ours);
  DocumentData theirs = Base();
  theirs.operations[1] = Record(2, "мляко прясно", 3);
  // The last element is record 3, so this is the deletion; it has to come before record 4 is
  // appended.
  theirs.operations.pop_back();
  theirs.operations.push_back(Record(4, "кафе", 3));
  theirs.lastOperationId = 4;
  Write(other, theirs);

  const Outcome r = Cli({"merge", dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  // The counts tell what the merge did to dest: 4 came in, 2 was changed and 3 removed. The edit
  // of record 1 was already in dest and is not counted.
  EXPECT_EQ(r.out, "нови: 1\nпроменени: 1\nизтрити: 1\nконфликти: 0\n");
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб бял 2:мляко прясно 4:кафе ");
  // The backup holds the merged bytes too, not the contents from before the merge.
  EXPECT_EQ(ReadFileBytes(dest + ".bak"), ReadFileBytes(dest));
  // Index 0 holds the merged result even though convert had kept a version earlier, so the next
  // merge of dest can start from this one.
  EXPECT_EQ(DocumentBases().Versions(dest).at(0), ReadFileBytes(dest));
  EXPECT_EQ(Descriptions(Read(other)), "1:хляб 2:мляко прясно 4:кафе ");  // left as it was
}

// The same two copies go through four runs: a dry run, --prefer ours, the default choice and an
// unreadable base. Records 1 and 3 conflict, one as change against change, the other as deletion
// against change.
TEST_F(MergeCommand, ConflictsAreSettledByPreferAndADryRunWritesNothing) {
  const std::string base = dir.File("base.tlr");
  Write(base, Base());
  DocumentData ours = Base();
  ours.operations[0] = Record(1, "хляб бял", 2);
  ours.operations.erase(ours.operations.begin() + 2);  // deleted here, changed there
  Write(dest, ours);
  DocumentData theirs = Base();
  theirs.operations[0] = Record(1, "хляб черен", 3);
  theirs.operations[2] = Record(3, "сирене краве", 2);
  Write(other, theirs);
  const std::string before = ReadFileBytes(dest);

  // Counts include what the conflicts would bring: record 3 returns to dest as new and record 1
  // becomes changed. The base is named explicitly because none was kept for dest.
  Outcome r = Cli({"merge", "--dry-run", "--base", base, dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out,
            "нови: 1\nпроменени: 1\nизтрити: 0\nконфликти: 2\n"
            "операция 1: 02-01-2026 „хляб бял“ 10.00 BGL | 03-01-2026 „хляб черен“ 10.00 BGL → от "
            "ДРУГО\n"
            "операция 3: изтрита | 02-01-2026 „сирене краве“ 10.00 BGL → от ДРУГО\n");
  EXPECT_EQ(ReadFileBytes(dest), before);
  EXPECT_FALSE(std::filesystem::exists(dest + ".bak"));

  r = Cli({"merge", "--prefer", "ours", "--base", base, dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  // The conflict lines start at the first "операция", so cutting there leaves the four counts.
  // With dest winning, nothing in it changes, yet both conflicts are still counted and listed.
  EXPECT_EQ(r.out.substr(0, r.out.find("операция")),
            "нови: 0\nпроменени: 0\nизтрити: 0\nконфликти: 2\n");
  EXPECT_NE(r.out.find("→ от ЦЕЛ\n"), std::string::npos) << r.out;
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб бял 2:мляко ");

  // The run before this one wrote dest, so ours is put back to let the next run start from the
  // same two copies.
  Write(dest, ours);
  r = Cli({"merge", "--base", base, dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  // Without --prefer both conflicts go to the other copy here: its record 1 was edited on day 3
  // against day 2, and its changed record 3 outlives the deletion.
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб черен 2:мляко 3:сирене краве ");

  // A base that cannot be read: said, and two-way (3, in one copy only, is simply kept).
  Write(dest, ours);
  WriteFileBytes(dir.File("damaged.tlr"), "not a register");
  r = Cli({"merge", "--dry-run", "--base", dir.File("damaged.tlr"), dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("основата не може да бъде прочетена"), std::string::npos) << r.err;
  // Without a base the deletion of 3 cannot be known, so 3 counts as new and not as a conflict.
  // Record 1 still differs between the copies, which leaves one conflict instead of two.
  EXPECT_EQ(r.out.substr(0, r.out.find("операция")),
            "нови: 1\nпроменени: 1\nизтрити: 0\nконфликти: 1\n");
}

// All the refusals share one dest and compare it with the same saved bytes. The successful merge
// of two protected copies comes last because it rewrites the file.
TEST_F(MergeCommand, RefusalsLeaveTheDestinationAsItWas) {
  Write(dest, Base());
  DocumentData unrelated;
  unrelated.operations = {Record(1, "друго", 1)};
  unrelated.lastOperationId = 1;
  const std::string stranger = dir.File("stranger.tlr");
  Write(stranger, unrelated);
  const std::string text = dir.File("notes.txt");
  WriteFileBytes(text, "not a register at all");
  DocumentData locked = Base();
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string lockedPath = dir.File("locked.tlr");
  Write(lockedPath, locked);
  std::string newerBytes = SerializeDocument(Base());
  const auto version = std::bit_cast<uint64_t>(2.0);
  // The first eight bytes of the file are the version as a little-endian double. 2.0 has the bit
  // pattern 0x4000000000000000, so bytes 0 to 6 become zero and byte 7 becomes 0x40; the rest
  // stays a valid document.
  for (int i = 0; i < 8; ++i)
    newerBytes[static_cast<size_t>(i)] = static_cast<char>(version >> (8 * i));
  const std::string newer = dir.File("newer.tlr");
  WriteFileBytes(newer, newerBytes);
  const std::string before = ReadFileBytes(dest);
  // One refused run: its arguments, its standard input, the exit code, and a fragment that must
  // appear in the error text. The bad --prefer case names the protected copy on purpose: it must
  // end with usage code 2, not with 4 for the password.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
    const char* says;
  } cases[] = {
      {"unrelated copies", {"merge", dest, stranger}, "", 1, "не са копия на един документ"},
      {"not a document", {"merge", dest, text}, "", 1, "notes.txt"},
      {"missing copy", {"merge", dest, dir.File("none.tlr")}, "", 1, "none.tlr"},
      {"a newer version", {"merge", dest, newer}, "", 3, "по-нова версия"},
      {"protected copy without password", {"merge", dest, lockedPath}, "", 4, "--password-stdin"},
      {"protected copy, wrong password",
       {"merge", "--password-stdin", dest, lockedPath},
       "грешна\n",
       4,
       "грешна парола"},
      {"a wrong preference", {"merge", "--prefer", "mine", dest, lockedPath}, "", 2, "--prefer"},
      {"the document itself", {"merge", dest, dest}, "", 2, "самият документ"},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(ReadFileBytes(dest), before) << c.name;
  }
  {
    // The enclosing block ends this object's life before dest is written again below. Finding its
    // process id in the message tells this refusal from the one for unrelated copies, which also
    // exits with 1.
    const OtherProgram program(dest);
    ASSERT_TRUE(program.Taken());
    const Outcome r = Cli({"merge", dest, stranger});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(std::to_string(program.Pid())), std::string::npos) << r.err;
  }
  // Both protected: DEST's password on the first line, the copy's on the second.
  Write(dest, locked);
  DocumentData lockedOther = locked;
  lockedOther.password = ScramblePassword(Cp("друга"));
  lockedOther.operations[0] = Record(1, "хляб бял", 2);
  Write(lockedPath, lockedOther);
  const Outcome ok = Cli({"merge", "--password-stdin", dest, lockedPath}, "тайна\nдруга\n");
  ASSERT_EQ(ok.code, 0) << ok.err;
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб бял 2:мляко 3:сирене ");
  // The passwords differ, and the line reports only that each side has one.
  EXPECT_NE(ok.out.find("паролата: с парола | с парола"), std::string::npos) << ok.out;
}

// Builds an expense of 400 BGL due on the 5th, in the category Base() has. The first day is 5
// January 2026, the same day number the occurrence records in these tests use.
PlanTemplate Template(int32_t id, const char* descr) {
  PlanTemplate t;
  t.id = id;
  t.descr = Cp(descr);
  t.type = kExpense;
  t.categoryId = 1;
  t.payments = {PlannedPayment{400, 0, "BGL", 0.0, true}};
  t.rule.day = 5;
  t.rule.first = At(5).DayNumber();
  t.lastModified = At(1);
  return t;
}

// Each side changes a different part of the plan: dest drops template 2, while the other copy
// records a posting of template 1. Both changes have to survive.
TEST_F(MergeCommand, ThePlansBesideTheCopiesAreMergedAgainstThePlanKeptWithTheBase) {
  Write(dest, Base());
  Plan plan;
  plan.templates = {Template(1, "наем"), Template(2, "телефон")};
  plan.lastTemplateId = 2;
  std::string error;
  ASSERT_TRUE(WritePlanFile(dest, plan, error)) << error;
  ASSERT_EQ(Cli({"convert", dest, dest}).code, 0);  // kept, with the plan beside it

  Plan ours = plan;  // the phone given up here
  ours.templates.pop_back();
  ASSERT_TRUE(WritePlanFile(dest, ours, error)) << error;
  DocumentData theirs = Base();  // the rent posted there
  theirs.operations.push_back(Record(4, "наем", 5));
  theirs.lastOperationId = 4;
  Write(other, theirs);
  // The plan variable, still holding both templates, now becomes the other copy's companion. Its
  // new record ties the 5 January rent to operation 4, which only that copy's document contains.
  plan.records = {PlanOccurrenceRecord{1, At(5).DayNumber(), false, {4}}};
  ASSERT_TRUE(WritePlanFile(other, plan, error)) << error;

  const Outcome r = Cli({"merge", dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб 2:мляко 3:сирене 4:наем ");
  const PlanReadResult merged = ReadPlanFile(dest);
  ASSERT_EQ(merged.status, PlanReadResult::Status::Ok) << merged.reason;
  // The record stays valid because operation 4 reached dest under the same id.
  EXPECT_EQ(merged.plan.records, plan.records);
  ASSERT_EQ(merged.plan.templates.size(), 1u);  // not back: the base had it, theirs left it
  EXPECT_EQ(merged.plan.templates[0].descr, Cp("наем"));
}

// A missing companion must not be read as every template having been deleted, even though the kept
// base has a plan.
TEST_F(MergeCommand, ACopyWithoutACompanionLeavesThePlanAsItIs) {
  Write(dest, Base());
  Plan plan;
  plan.templates = {Template(1, "наем"), Template(2, "телефон")};
  plan.lastTemplateId = 2;
  std::string error;
  ASSERT_TRUE(WritePlanFile(dest, plan, error)) << error;
  ASSERT_EQ(Cli({"convert", dest, dest}).code, 0);  // kept, with the plan beside it
  plan.templates[0].descr = Cp("наем и ток");       // changed here since
  ASSERT_TRUE(WritePlanFile(dest, plan, error)) << error;
  DocumentData theirs = Base();
  theirs.operations.push_back(Record(4, "кафе", 3));
  theirs.lastOperationId = 4;
  Write(other, theirs);  // and no plan beside it: the sync program did not carry one

  const Outcome r = Cli({"merge", dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб 2:мляко 3:сирене 4:кафе ");
  const PlanReadResult merged = ReadPlanFile(dest);
  ASSERT_EQ(merged.status, PlanReadResult::Status::Ok) << merged.reason;
  // The local rename made after the base was kept has to survive as well, so whole templates are
  // compared and not just their number.
  EXPECT_EQ(merged.plan.templates, plan.templates);
}

// A posting whose record reached the companion but whose operation never reached the
// document (a crash between the two writes) names an id the other copy gave to another record.
TEST_F(MergeCommand, APostingTheDocumentNeverReceivedIsNotTakenForTheOtherCopysRecord) {
  Write(dest, Base());
  Plan plan;
  plan.templates = {Template(1, "наем")};
  plan.lastTemplateId = 1;
  // The last operation in dest is 3, so id 4 refers to nothing until the merge brings in the other
  // copy's record 4.
  plan.records = {PlanOccurrenceRecord{1, At(5).DayNumber(), false, {4}}};
  std::string error;
  ASSERT_TRUE(WritePlanFile(dest, plan, error)) << error;
  DocumentData theirs = Base();
  theirs.operations.push_back(Record(4, "кафе", 3));
  theirs.lastOperationId = 4;
  Write(other, theirs);

  const Outcome r = Cli({"merge", dest, other});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(Descriptions(Read(dest)), "1:хляб 2:мляко 3:сирене 4:кафе ");
  const PlanReadResult merged = ReadPlanFile(dest);
  ASSERT_EQ(merged.status, PlanReadResult::Status::Ok) << merged.reason;
  EXPECT_TRUE(merged.plan.records.empty());  // the rent is due again, not "posted" as кафе
}

// Reading commands must leave the kept versions alone; otherwise merely looking at a locally
// edited file would turn it into the base and hide those edits from the next merge.
TEST_F(MergeCommand, OnlyTheCommandsThatWriteKeepABase) {
  Write(dest, Base());
  for (const char* command : {"check", "dump", "totals", "report", "currencies"})
    EXPECT_EQ(Cli({command, dest}).code, 0) << command;
  EXPECT_TRUE(DocumentBases().Versions(dest).empty());
  const Outcome add = Cli({"add", "--date", "06-01-2026", "--descr", "кафе", "--type", "expense",
                           "--category", "1", "--payment", "2.50,BGL", dest});
  ASSERT_EQ(add.code, 0) << add.err;
  // Exactly one version is expected, equal to the file as add left it.
  EXPECT_EQ(DocumentBases().Versions(dest), std::vector<std::string>{ReadFileBytes(dest)});
}

}  // namespace
}  // namespace taliro::cli

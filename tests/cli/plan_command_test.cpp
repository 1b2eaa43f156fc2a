/*
 * Runs the plan subcommands through Cli on a document in a temporary directory and checks exit
 * codes, printed lines, the document and its companion plan file. The fixture starts each test
 * with a register that has no operations and no companion; Add() stores a standard monthly rent,
 * and later calls list it, compute what is due or post it. Adding a template writes only the
 * companion, while posting writes operations to the document and occurrence records to the
 * companion. The records decide what is still due, and several tests edit them directly to stage
 * states the commands would not produce. The clock is fixed, so written files can be compared byte
 * for byte.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/run_cli.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "plans/core/plan_posting.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/other_program.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

namespace fs = std::filesystem;

// The last ids run ahead of the empty operation list on purpose: the first posted operation must
// get id 5 and the first group of payments master id 4. That shows the counters are used and not
// the number of records.
DocumentData Register() {
  DocumentData d;
  d.lastCurrencyId = 2;
  d.lastCategoryId = 2;
  d.lastOperationId = 4;
  d.lastMasterOpId = 3;
  d.currencies.emplace_back(1, "USD");
  d.currencies.emplace_back(2, "EUR");
  d.categories.emplace_back(1, Cp("Жилище"), 0);
  d.categories.emplace_back(2, Cp("Заплата"), 0);
  return d;
}

// A bad status is reported as a test failure but does not stop the caller, which then goes on with
// whatever data came back.
DocumentData Read(const std::string& path) {
  FixedAnswer convert(false);
  ReadResult r = ReadDocumentFile(path, convert);
  EXPECT_EQ(r.status, ReadStatus::Ok) << r.error;
  // r.data is a member, so the return would copy it without the explicit move.
  return std::move(r.data);
}

// Plans count days by number; this gives the number for a calendar date, for use in records and
// due limits.
PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// The standard template: 400 BGL paid and 50 EUR unpaid on the 5th of each month from 5 January
// 2026. Its two payments make one occurrence produce two operations.
const std::vector<std::string> kRent = {
    "--descr",   "Наем",    "--type",    "expense",       "--category", "1",
    "--payment", "400,BGL", "--payment", "50,EUR,unpaid", "--every",    "month",
    "--day",     "5",       "--from",    "05-01-2026"};

class PlanCommand : public testing::Test {
 protected:
  // The initialiser calls dir.File(), so dir has to stay declared before path.
  PlanCommand() : path(dir.File("home.tlr")) {
    WriteFileBytes(path, SerializeDocument(Register()));
  }
  // Wraps the arguments as "plan ... path" and passes the fixture's clock. Inside the fixture this
  // method hides the type of the same name, which is why the tests write taliro::Plan.
  Outcome Plan(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "plan");
    args.push_back(path);
    return Cli(args, input, uint64_t{1} << 30, &clock);
  }
  // Extra options go after those of kRent, and the order matters: a second --every takes the place
  // of month, whereas a second --payment is one more payment. kRent is copied, so it stays
  // unchanged between calls.
  Outcome Add(std::vector<std::string> more = {}) {
    std::vector<std::string> args = kRent;
    args.insert(args.begin(), "add");
    args.insert(args.end(), more.begin(), more.end());
    return Plan(args);
  }
  TempDir dir;
  std::string path;
  // The commands' time, so that a posting can be compared byte for byte.
  FixedClock clock{DateTime::FromCivil(2027, 1, 4, 9, 30)};
};

// Follows two templates from add through list, due, dry run and post, then repeats the post to
// show that an occurrence is booked once. The steps depend on each other: each expected text
// assumes the files left by the one before.
TEST_F(PlanCommand, AddListDueAndPostOnce) {
  Outcome r = Add();
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "1\n");
  r = Plan({"add",      "--descr",   "Заплата",          "--type",  "income",     "--category",
            "2",        "--payment", "1000,USD,1712.34", "--every", "month",      "--weekday",
            "last,fri", "--weekend", "before",           "--from",  "01-01-2026", "--times",
            "12",       "--auto"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "2\n");
  const PlanReadResult read = ReadPlanFile(path);
  ASSERT_EQ(read.status, PlanReadResult::Status::Ok) << read.reason;
  ASSERT_EQ(read.plan.templates.size(), 2u);
  const PlanTemplate& salary = read.plan.templates[1];
  EXPECT_EQ(salary.rule.monthDay, PlanMonthDay::NthWeekday);
  // -1 stands for the last such weekday in the month, and weekday 5 below is Friday, as "last,fri"
  // asked.
  EXPECT_EQ(salary.rule.nth, -1);
  EXPECT_EQ(salary.rule.weekday, 5);
  EXPECT_EQ(salary.rule.end, PlanEnd::AfterTimes);
  EXPECT_TRUE(salary.autoPost);
  // USD was resolved to its id in the document, not stored by name alone.
  EXPECT_EQ(salary.payments[0].currencyId, 1);
  EXPECT_EQ(read.plan.templates[0].payments[1].rate, 0.0);  // the fixed rate, when posted
  // Only the plan was written: the document is as it was.
  EXPECT_EQ(Read(path).operations.size(), 0u);

  r = Plan({"list"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The second column is the next date. For the salary that is the last Friday of January 2026,
  // the 30th.
  EXPECT_EQ(r.out,
            "1\t05-01-2026\tвсеки месец на 5-о число\tНаем\t400.00+50.00\tBGL+EUR\n"
            "2\t30-01-2026\tвсеки месец в последния петък; ако е почивен ден — петъкът преди; 12 "
            "пъти\tЗаплата\t1000.00\tUSD\n");

  r = Plan({"due", "--until", "28-02-2026"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Occurrences of both templates are interleaved by date, not grouped by template. The last
  // Friday of February 2026 is the 27th, just inside the limit.
  EXPECT_EQ(r.out,
            "05-01-2026\t1\tНаем\t400.00+50.00\tBGL+EUR\t1\n"
            "30-01-2026\t2\tЗаплата\t1000.00\tUSD\t2\n"
            "05-02-2026\t1\tНаем\t400.00+50.00\tBGL+EUR\t1\n"
            "27-02-2026\t2\tЗаплата\t1000.00\tUSD\t2\n");

  const std::string before = ReadFileBytes(path);
  r = Plan({"post", "--until", "31-01-2026", "--dry-run"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // A dry run prints the same lines as due would, plus the number of occurrences to be posted.
  EXPECT_EQ(r.out,
            "05-01-2026\t1\tНаем\t400.00+50.00\tBGL+EUR\t1\n"
            "30-01-2026\t2\tЗаплата\t1000.00\tUSD\t2\nза записване: 2\n");
  EXPECT_EQ(ReadFileBytes(path), before);

  r = Plan({"post", "--until", "31-01-2026"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Takes the last line only. Searching from size - 2 skips the final newline and finds the one
  // before it; if there is none, npos + 1 wraps to 0 and the whole text is compared.
  EXPECT_EQ(r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1), "записани: 2\n");
  const DocumentData d = Read(path);
  // Two occurrences give three operations: two payments for the rent and one for the salary.
  ASSERT_EQ(d.operations.size(), 3u);
  EXPECT_EQ(d.operations[0].id, 5);
  // The rent's two payments share a new master id, 4, one past the register's 3. The salary has a
  // single payment and so keeps 0.
  EXPECT_EQ(d.operations[0].masterOpId, 4);
  EXPECT_EQ(d.operations[1].masterOpId, 4);
  // No rate was given for the euro payment, so the fixed one applies: 50 × 1.95583 = 97.7915,
  // rounded to 97.79.
  EXPECT_EQ(d.operations[1].sumBGL, 97.79);
  EXPECT_EQ(d.operations[1].paid, 0);
  EXPECT_EQ(d.operations[2].masterOpId, 0);
  // The third value of the salary's --payment becomes the BGL amount for the 1000 USD.
  EXPECT_EQ(d.operations[2].sumBGL, 1712.34);
  // The operation carries the occurrence's day, not the clock's 4 January 2027.
  EXPECT_EQ(d.operations[2].date.Value(), DateTime::FromCivil(2026, 1, 30).Value());
  EXPECT_EQ(ReadFileBytes(dir.File("home.tlr.bak")), ReadFileBytes(path));
  // Records are kept per occurrence, not per operation, hence two for three operations.
  EXPECT_EQ(ReadPlanFile(path).plan.records.size(), 2u);
  EXPECT_TRUE(fs::exists(dir.File("home.tlr.plan.bak")));

  // Again: nothing is due up to that day, nothing is written.
  const std::string posted = ReadFileBytes(path);
  r = Plan({"post", "--until", "31-01-2026"});
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "записани: 0\n");
  EXPECT_EQ(ReadFileBytes(path), posted);
  r = Plan({"due", "--until", "05-02-2026"});
  EXPECT_EQ(r.out, "05-02-2026\t1\tНаем\t400.00+50.00\tBGL+EUR\t1\n");

  // The same posting through the core, at the same time, gives the same bytes.
  CTaliroDoc doc(clock);
  doc.Load(Register());
  // This plan was read before the post, so it has both templates but none of the records the
  // command added. The document likewise starts from a fresh Register(), with the same clock for
  // its timestamps.
  taliro::Plan plan = read.plan;
  const PostOutcome outcome =
      PostOccurrences(plan, doc, DueOccurrences(plan, doc, D(2026, 1, 31)),
                      [](const taliro::Plan&, std::string&) { return true; });
  ASSERT_EQ(outcome.posted, 2);
  EXPECT_EQ(SerializeDocument(doc.Data()), posted);
}

TEST_F(PlanCommand, ListAndDueAsJson) {
  ASSERT_EQ(Add().code, kExitOk);
  Outcome r = Plan({"list", "--json"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const nlohmann::json list = nlohmann::json::parse(r.out);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], 1);
  EXPECT_EQ(list[0]["rule"], "всеки месец на 5-о число");
  EXPECT_EQ(list[0]["payments"][1]["currency"], "EUR");
  EXPECT_TRUE(list[0]["problem"].is_null());
  // The limit is inclusive: the occurrence falls on the very day given.
  r = Plan({"due", "--until", "05-01-2026", "--json"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const nlohmann::json due = nlohmann::json::parse(r.out);
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due[0]["day"], "05-01-2026");
  // The BGL amount is already worked out for an occurrence that has not been posted.
  EXPECT_EQ(due[0]["operations"][1]["sumBGL"], 97.79);
}

// Each case appends options to the valid rent template, so the appended part is what makes it
// wrong. kRent already has --day, which is why any --weekday clashes with it; the misspelt weekday
// must still be reported as misspelt and not as a clash.
TEST_F(PlanCommand, WrongTemplatesAreRefusedAndNothingIsWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> more;
    const char* complaint;
  } cases[] = {
      {"no rule",
       {"--every", "fortnight"},
       "--every fortnight (очаква се day, week, month или year)"},
      {"both ends",
       {"--times", "3", "--until", "01-01-2027"},
       "--times и --until не вървят заедно"},
      {"an end before the first day", {"--until", "01-01-2025"}, ""},
      {"a day and a weekday", {"--weekday", "2,mon"}, "--day и --weekday не вървят заедно"},
      {"a weekday misspelt", {"--weekday", "2,tues"}, "--weekday 2,tues (очаква се N,ДЕН"},
      {"a day for a weekly rule", {"--every", "week"}, "--day и --weekday са за --every month"},
      {"a category the document lacks", {"--category", "9"}, "--category 9: няма такава категория"},
      {"a currency the document lacks",
       {"--payment", "5,CHF"},
       "--payment: документът няма валута CHF"},
      {"a sum of nothing", {"--payment", "0.001,BGL"}, "сумата трябва да е поне 0.01"},
      {"more times than the editor shows",
       {"--times", "10000"},
       "--times 10000 (очаква се цяло число от 1 до 9999)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome r = Add(c.more);
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
    // The fixture starts without a companion, so its absence proves that nothing was written.
    EXPECT_FALSE(fs::exists(PlanPathFor(path)));
  }
}

// Two identical templates get ids 1 and 2 and are both posted, so removing 1 must leave exactly
// the template and the record of 2.
TEST_F(PlanCommand, RemoveTakesTheTemplateAndItsRecords) {
  ASSERT_EQ(Add().code, kExitOk);
  ASSERT_EQ(Add().code, kExitOk);
  ASSERT_EQ(Plan({"post", "--until", "05-01-2026"}).code, kExitOk);
  EXPECT_EQ(Plan({"remove", "1"}).code, kExitOk);
  const taliro::Plan plan = ReadPlanFile(path).plan;
  ASSERT_EQ(plan.templates.size(), 1u);
  EXPECT_EQ(plan.templates[0].id, 2);
  ASSERT_EQ(plan.records.size(), 1u);
  EXPECT_EQ(plan.records[0].templateId, 2);
  const Outcome r = Plan({"remove", "1"});
  // A well-formed number that no template has ends with a different code from an argument that is
  // not a number at all.
  EXPECT_EQ(r.code, kExitUnreadable);
  EXPECT_NE(r.err.find("няма повтаряща се операция 1"), std::string::npos) << r.err;
  EXPECT_EQ(Plan({"remove", "x"}).code, kExitUsage);
  // The next template does not take the removed one's number.
  EXPECT_EQ(Add().out, "3\n");
}

TEST_F(PlanCommand, ACompanionThatCannotBeUsedIsNamed) {
  const std::string companion = PlanPathFor(path);
  // The content is valid JSON with a format number higher than this program handles, so it counts
  // as newer and not as damaged.
  WriteFileBytes(companion, "{\"taliroPlan\": 7}");
  Outcome r = Plan({"due"});
  EXPECT_EQ(r.code, kExitUnreadable);
  EXPECT_EQ(r.err, "taliro-cli: " + companion +
                       ": записан е от по-нова версия на програмата (формат 7); планът не се "
                       "използва\n");
  // Even add must refuse here, because writing would destroy a plan that a newer program can still
  // read.
  EXPECT_EQ(Add().code, kExitUnreadable);
  EXPECT_EQ(ReadFileBytes(companion), "{\"taliroPlan\": 7}");

  // A damaged one stops the commands that read it; add starts anew and keeps it aside.
  WriteFileBytes(companion, "[");
  EXPECT_EQ(Plan({"list"}).code, kExitUnreadable);
  r = Add();
  EXPECT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.err.find("повреденият план е преименуван на " + companion + ".damaged-"),
            std::string::npos)
      << r.err;
  // Only the new template is in the plan; nothing is salvaged from the renamed file.
  EXPECT_EQ(ReadPlanFile(path).plan.templates.size(), 1u);
}

TEST_F(PlanCommand, ATemplateWhoseCategoryIsGoneIsNotDueAndKeepsItsMissedDays) {
  ASSERT_EQ(Add().code, kExitOk);
  taliro::Plan plan = ReadPlanFile(path).plan;
  // The plan is edited directly because add refuses a category the document lacks.
  plan.templates[0].categoryId = 9;
  // A record with the flag set and no operation ids marks 5 January as dealt with without a
  // posting, which makes 5 February the next date.
  plan.records.push_back({1, D(2026, 1, 5), true, {}});
  std::string error;
  ASSERT_TRUE(WritePlanFile(path, plan, error)) << error;
  EXPECT_EQ(Plan({"due"}).out, "");
  EXPECT_EQ(Plan({"post"}).out, "записани: 0\n");
  // Once mended, 05-02-2026 comes due: it is the next date.
  const Outcome r = Plan({"list"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The clock stands at 4 January 2027, but the months that went by while the template was
  // unusable are not skipped.
  EXPECT_EQ(r.out, "1\t05-02-2026\tвсеки месец на 5-о число\tНаем\t400.00+50.00\tBGL+EUR\n");
}

TEST_F(PlanCommand, ADocumentAnotherProgramHasOpenIsNotPosted) {
  ASSERT_EQ(Add().code, kExitOk);
  const std::string document = ReadFileBytes(path);
  const std::string companion = ReadFileBytes(PlanPathFor(path));
  const OtherProgram other(path);
  ASSERT_TRUE(other.Taken());
  const Outcome r = Plan({"post", "--until", "05-01-2026"});
  EXPECT_EQ(r.code, kExitUnreadable);
  EXPECT_NE(r.err.find(std::to_string(other.Pid())), std::string::npos) << r.err;
  EXPECT_EQ(ReadFileBytes(path), document);
  // Both files are checked, because a record written without its operations would make the rent
  // look posted.
  EXPECT_EQ(ReadFileBytes(PlanPathFor(path)), companion);
  // Reading is not refused.
  EXPECT_EQ(Plan({"due", "--until", "05-01-2026"}).code, kExitOk);
}

TEST_F(PlanCommand, APostingWhoseDocumentWasNeverWrittenIsNotTakenByTheNextAdd) {
  ASSERT_EQ(Add().code, kExitOk);
  // The records of a posting written, then the program ended before the document was.
  taliro::Plan plan = ReadPlanFile(path).plan;
  // Ids 5 and 6 do not exist yet, as the register's last is 4. They are exactly what the next two
  // operations will be numbered.
  plan.records.push_back({1, D(2026, 1, 5), false, {5, 6}});
  std::string error;
  ASSERT_TRUE(WritePlanFile(path, plan, error)) << error;

  // Two payments: the operations get ids 5 and 6, those the record names.
  const Outcome r = Cli({"add", "--date", "06-01-2026", "--descr", "Ток", "--type", "expense",
                         "--category", "1", "--payment", "80,BGL", "--payment", "5,EUR", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out, "5\n6\n");
  // The stale record has to be dropped by this add. If it stayed, the two electricity payments
  // would pass for the rent and the rent would never come due again.
  EXPECT_TRUE(ReadPlanFile(path).plan.records.empty());
  EXPECT_EQ(Plan({"due", "--until", "05-01-2026"}).out,
            "05-01-2026\t1\tНаем\t400.00+50.00\tBGL+EUR\t1\n");
}

TEST_F(PlanCommand, AProtectedDocumentIsPostedWithItsPassword) {
  ASSERT_EQ(Add().code, kExitOk);
  DocumentData locked = Register();
  locked.password = ScramblePassword(Cp("таен"));
  // Only the document is replaced; the template added above stays in the companion file.
  WriteFileBytes(path, SerializeDocument(locked));
  EXPECT_EQ(Plan({"post", "--until", "05-01-2026"}).code, kExitLocked);
  // A refused post must not leave records behind either.
  EXPECT_TRUE(ReadPlanFile(path).plan.records.empty());
  // The password option goes before the subcommand, and the password itself is read from standard
  // input.
  const Outcome r = Plan({"--password-stdin", "post", "--until", "05-01-2026"}, "таен\n");
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(Read(path).operations.size(), 2u);
  // Posting rewrites the whole document, so it also has to carry the protection over.
  EXPECT_EQ(Read(path).password, locked.password);
}

TEST_F(PlanCommand, PlanAloneNamesItsCommands) {
  // No subcommand is given, only the document's path; the answer is a usage error that lists the
  // choices.
  const Outcome r = Cli({"plan", path});
  EXPECT_EQ(r.code, kExitUsage);
  EXPECT_NE(r.err.find("plan иска една от командите add, remove, list, due, post"),
            std::string::npos)
      << r.err;
  const Outcome help = Cli({"help", "plan", "post"});
  EXPECT_EQ(help.code, kExitOk);
  EXPECT_NE(help.out.find("--dry-run"), std::string::npos);
}

}  // namespace
}  // namespace taliro::cli

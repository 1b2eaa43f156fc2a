/*
 * Runs the budget commands, and the budget and forecast parts of the report command, through Cli,
 * checking exit codes, both output streams and the files left behind. Each test starts from a
 * home.tlr freshly written from Register. Budgets are kept outside that document, in a companion
 * file at PlanPathFor(path). Commands within a test build on one another, since one writes the
 * companion that the next reads, so their order matters. The sums in Register are the source of
 * most figures in the expected tables, so changing an operation there changes several of them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "cli/command.h"
#include "cli/run_cli.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "storage/file_format.h"
#include "storage/plan_file.h"
#include "support/other_program.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// Храна > Месо; Bus (income); USD. March and April 2024.
DocumentData Register() {
  // The last argument of add is the amount the tables sum. Spending under category 1 in March is
  // 1.2 + 30 = 31.20, because category 2 has 1 as its parent. The balance of all four operations
  // is 195.5 - 1.2 - 30 - 19 = 145.30, which the forecast test expects.
  DocumentData d;
  d.currencies = {{1, "USD"}};
  d.categories = {{1, Cp("Храна"), 0}, {2, Cp("Месо"), 1}, {4, "Bus", 0}};
  const auto add = [&d](DateTime date, int type, int category, double sum, int currency,
                        double sumBGL) {
    // The id is the size before insertion plus one, giving 1 to 4. lastOperationId below has to be
    // raised along with any operation added.
    d.operations.emplace_back(static_cast<int32_t>(d.operations.size()) + 1, date, "x", type,
                              category, sum, currency, sumBGL, "", 1, 0);
  };
  add(DateTime::FromCivil(2024, 3, 1, 9), 1, 4, 100.0, 1, 195.5);
  add(DateTime::FromCivil(2024, 3, 5), 2, 1, 1.2, 0, 1.2);
  add(DateTime::FromCivil(2024, 3, 20), 2, 2, 30.0, 0, 30.0);
  add(DateTime::FromCivil(2024, 4, 2), 2, 2, 10.0, 1, 19.0);
  d.lastCurrencyId = 1;
  d.lastCategoryId = 4;
  d.lastOperationId = 4;
  return d;
}

// googletest builds a new fixture for each test, so no test sees the companion or the document
// another one left.
class BudgetCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("home.tlr");
    WriteFileBytes(path, SerializeDocument(Register()));
  }
  // The list is taken by value, so appending the document path leaves the caller's arguments as
  // they were. Cases therefore leave the path out.
  Outcome Run(std::vector<std::string> args) {
    args.push_back(path);
    return Cli(args);
  }
  // A companion that does not exist reads as an empty string, so comparing two results also
  // notices a file that appears or disappears.
  std::string Companion() const {
    return std::filesystem::exists(PlanPathFor(path)) ? ReadFileBytes(PlanPathFor(path)) : "";
  }

  TempDir dir;
  std::string path;
};

TEST_F(BudgetCommandTest, SetShowAndRemove) {
  // The second command must replace the 50 of the first and not add a second entry. Success prints
  // nothing on either stream.
  for (const std::vector<std::string>& set :
       {std::vector<std::string>{"budget", "set", "--category", "1", "--monthly", "50"},
        {"budget", "set", "--category", "1", "--monthly", "40"},  // replaces it
        {"budget", "set", "--category", "4", "--yearly", "100", "--income"}}) {
    const Outcome r = Run(set);
    ASSERT_EQ(r.code, kExitOk) << r.err;
    EXPECT_EQ(r.out + r.err, "");
  }
  const PlanReadResult read = ReadPlanFile(path);
  ASSERT_EQ(read.status, PlanReadResult::Status::Ok) << read.reason;
  EXPECT_EQ(read.plan.documentName, "home.tlr");
  // A budget is told apart by category and by the income flag, and the entry for category 1 holds
  // 40, the last value set.
  EXPECT_EQ(read.plan.budgets, (std::vector<Budget>{{1, false, BudgetPeriod::Month, 40.0},
                                                    {4, true, BudgetPeriod::Year, 100.0}}));

  // The expense budget over whole months; the income one over the year so far, never overspent.
  const Outcome show = Run({"budget", "show", "--from", "01-03-2024", "--to", "30-04-2024"});
  ASSERT_EQ(show.code, kExitOk) << show.err;
  // The April expense is 19, so 19 / 40 gives 47.5 %, and the total row is 50.20 of 80, or 62.75 %
  // rounded to 62.8. The yearly income budget counts from the start of the year, so April repeats
  // March's 195.50 of 100 though it has no income of its own.
  EXPECT_EQ(show.out,
            "категория\tвид\tбюджет за\tколона\tбюджет\tизпълнение\tостатък\t% изп.\n"
            "Храна\tразход\tмесец\t03-2024\t40.00\t31.20\t8.80\t78.0\n"
            "Храна\tразход\tмесец\t04-2024\t40.00\t19.00\t21.00\t47.5\n"
            "Храна\tразход\tмесец\tобщо\t80.00\t50.20\t29.80\t62.8\n"
            "Bus\tприход\tгодина\t03-2024\t100.00\t195.50\t-95.50\t195.5\n"
            "Bus\tприход\tгодина\t04-2024\t100.00\t195.50\t-95.50\t195.5\n"
            "Bus\tприход\tгодина\tобщо\t100.00\t195.50\t-95.50\t195.5\n");
  // The report's cells beside the budget's figures, overspent marked.
  const Outcome report = Run(
      {"report", "--from", "01-03-2024", "--to", "31-03-2024", "--by", "period", "--depth", "1"});
  ASSERT_EQ(report.code, kExitOk) << report.err;
  // With one period the total columns repeat it. The bottom row leaves its budget cells empty and
  // carries only the spending.
  EXPECT_EQ(report.out,
            "категория\t01-03-2024 – 31-03-2024\t01-03-2024 – 31-03-2024 бюджет\t01-03-2024 – "
            "31-03-2024 остатък\t01-03-2024 – 31-03-2024 % изп.\tобщо\tобщо бюджет\tобщо "
            "остатък\tобщо % изп.\tсредно на месец\tдял %\n"
            "Храна\t31.20\t40.00\t8.80\t78.0\t31.20\t40.00\t8.80\t78.0\t31.20\t100.0\n"
            "ОБЩО\t31.20\t\t\t\t31.20\t\t\t\t31.20\t100.0\n");
  // In euro the same March figures are divided by 1.95583: 40 becomes 20.45 and 31.20 becomes
  // 15.95. The column is a year cut to March, so the monthly budget counts once.
  const Outcome over = Run({"budget", "show", "--by", "year", "--in-eur", "--csv", "--from",
                            "01-03-2024", "--to", "31-03-2024"});
  ASSERT_EQ(over.code, kExitOk) << over.err;
  EXPECT_NE(over.out.find("\r\nХрана,Храна,разход,месец,2024,01-03-2024,31-03-2024,20.45,15.95,"
                          "4.50,78.0,\r\n"),
            std::string::npos)
      << over.out;

  // A budget of a category the document no longer has is said, not shown.
  {
    // Dropping the last category also means dropping the first operation, the only one that uses
    // category 4. The companion is not rewritten and still holds that category's budget.
    DocumentData lost = Register();
    lost.categories.pop_back();
    lost.operations.erase(lost.operations.begin());
    WriteFileBytes(path, SerializeDocument(lost));
    const Outcome r = Run({"budget", "show", "--from", "01-03-2024", "--to", "31-03-2024"});
    EXPECT_EQ(r.code, kExitOk);
    EXPECT_EQ(
        r.err,
        "taliro-cli: бюджетът на категория 4 не е показан: документът няма такава категория\n");
    EXPECT_EQ(r.out.find("Bus"), std::string::npos);
  }
  ASSERT_EQ(Run({"budget", "remove", "--category", "1"}).code, kExitOk);
  EXPECT_EQ(ReadPlanFile(path).plan.budgets,
            (std::vector<Budget>{{4, true, BudgetPeriod::Year, 100.0}}));
  // The document still lacks category 4 here, so this also pins that a budget can be removed after
  // its category is gone.
  ASSERT_EQ(Run({"budget", "remove", "--category", "4", "--income"}).code, kExitOk);
  const Outcome none = Run({"budget", "show"});
  EXPECT_EQ(none.out,
            "категория\tвид\tбюджет за\tколона\tбюджет\tизпълнение\tостатък\t% изп.\n"
            "документът няма бюджети\n");
}

TEST_F(BudgetCommandTest, RefusalsChangeNothing) {
  ASSERT_EQ(Run({"budget", "set", "--category", "1", "--monthly", "40"}).code, kExitOk);
  // The bytes are compared, not the parsed plan, so even a rewrite with the same meaning but a
  // different layout would fail.
  const std::string before = Companion();
  // Most cases pair one wrong argument with a fragment of its message. The amount 1e400 is beyond
  // the range of a double, and 1.234 has more than two decimals. The removal with --income fails
  // because category 1 has only an expense budget.
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {{"budget", "set", "--monthly", "40"}, kExitUsage, "budget set иска --category"},
      {{"budget", "set", "--category", "1"}, kExitUsage, "иска --monthly или --yearly"},
      {{"budget", "set", "--category", "1", "--monthly", "4", "--yearly", "9"},
       kExitUsage,
       "не вървят заедно"},
      {{"budget", "set", "--category", "1", "--monthly", "0"}, kExitUsage, "над 0, до стотинка"},
      {{"budget", "set", "--category", "1", "--monthly", "1.234"}, kExitUsage, "до стотинка"},
      {{"budget", "set", "--category", "1", "--monthly", "1e400"}, kExitUsage, "до стотинка"},
      {{"budget", "set", "--category", "7", "--monthly", "5"},
       kExitUsage,
       "документът няма категория с номер 7"},
      {{"budget", "set", "--category", "1", "--monthly", "5", "--json"},
       kExitUsage,
       "непозната опция --json"},
      {{"budget", "show", "--monthly", "5"}, kExitUsage, "непозната опция --monthly"},
      {{"budget", "show", "--by", "quarter"}, kExitUsage, "(month или year)"},
      {{"budget", "remove", "--category", "1", "--income"},
       kExitUsage,
       "планът няма бюджет на приходите за категория 1"},
      {{"budget", "list"}, kExitUsage, "budget иска една от командите set, remove, show"},
  };
  for (const Case& c : cases) {
    const Outcome r = Run(c.args);
    EXPECT_EQ(r.code, c.code) << c.says;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(Companion(), before) << c.says;
  }

  // Another program has the document open; a companion that cannot be read is kept as it is.
  {
    // The block ends the life of other before the commands below, one of which has to write
    // successfully.
    const OtherProgram other(path);
    ASSERT_TRUE(other.Taken());
    const Outcome r = Run({"budget", "set", "--category", "2", "--monthly", "5"});
    EXPECT_EQ(r.code, kExitUnreadable);
    EXPECT_NE(r.err.find(std::to_string(other.Pid())), std::string::npos) << r.err;
    EXPECT_EQ(Companion(), before);
  }
  // JSON cut off after its first member, so the plan cannot be parsed. Removing has nothing to
  // work on and must leave these bytes alone.
  WriteFileBytes(PlanPathFor(path), "{\"taliroPlan\": 1,");
  const Outcome damaged = Run({"budget", "remove", "--category", "1"});
  EXPECT_EQ(damaged.code, kExitUnreadable);
  // Position 0 means the message begins with the program name and the companion's path, not the
  // document's.
  EXPECT_EQ(damaged.err.find("taliro-cli: " + PlanPathFor(path) + ": "), 0u) << damaged.err;
  EXPECT_EQ(Companion(), "{\"taliroPlan\": 1,");
  // A report reads the document all the same, and says why it has no budgets.
  const Outcome report = Run({"report", "--from", "01-03-2024", "--to", "31-03-2024"});
  EXPECT_EQ(report.code, kExitOk);
  EXPECT_NE(report.err.find("home.tlr.plan: "), std::string::npos) << report.err;
  EXPECT_EQ(report.out.find("бюджет"), std::string::npos);
  // A new budget starts the plan afresh, as the window does, the damaged file moved aside.
  const Outcome fresh = Run({"budget", "set", "--category", "2", "--yearly", "12.5"});
  EXPECT_EQ(fresh.code, kExitOk) << fresh.err;
  EXPECT_NE(fresh.err.find("започва се празен план"), std::string::npos) << fresh.err;
  EXPECT_NE(fresh.err.find("повреденият план е преименуван на "), std::string::npos) << fresh.err;
  // Only the new budget is there: nothing of the earlier plan, such as the 40 for category 1, is
  // carried over.
  EXPECT_EQ(ReadPlanFile(path).plan.budgets,
            (std::vector<Budget>{{2, false, BudgetPeriod::Year, 12.5}}));
}

// With --to after today the columns after today hold a template's occurrences; without
// --forecast they stay empty. Today is the system's: the template falls on every 1st.
TEST_F(BudgetCommandTest, AForecastFromTheCompanionsTemplates) {
  const CivilTime today = SystemClock().Now().Civil();
  // The remainder makes December roll over: 12 % 12 + 1 = 1, with the year raised by one on the
  // next line.
  const int month = today.month % 12 + 1;
  const int year = today.year + (today.month == 12 ? 1 : 0);
  char next[16], to[16], first[16];
  std::snprintf(next, sizeof next, "%02d-%04d", month, year);
  // Day 28 exists in every month, so the end date is valid even when next month is February.
  std::snprintf(to, sizeof to, "28-%02d-%04d", month, year);
  std::snprintf(first, sizeof first, "01-%02d-%04d", today.month, today.year);
  // This month is a forecast's too while it has days after today.
  const bool lastDay =
      SystemClock().Now().DayNumber() + 1 == DateTime::FromCivil(year, month, 1).DayNumber();
  // Skipping three characters drops the "01-" of the first date and leaves month and year, the
  // form the column headings use.
  const std::string thisMonth = std::string(first + 3) + (lastDay ? "" : " прогноза");
  Plan plan;
  plan.documentName = "home.tlr";
  PlanTemplate t;
  t.id = 1;
  t.descr = "x";
  t.type = kExpense;
  t.categoryId = 2;
  t.payments = {{12.5, 0, "BGL", 0.0, true}};
  // The rule starts on the first of next month, so the current month gets no occurrence and the
  // next gets exactly one before day 28.
  t.rule.first = DateTime::FromCivil(year, month, 1).DayNumber();
  plan.templates = {t};
  plan.lastTemplateId = 1;
  std::string error;
  ASSERT_TRUE(WritePlanFile(path, plan, error)) << error;

  const Outcome with = Run({"report", "--forecast", "--from", first, "--to", to, "--depth", "1"});
  ASSERT_EQ(with.code, kExitOk) << with.err;
  // The template's category 2 is shown under its parent at depth 1. One payment of 12.50 over two
  // months averages 6.25, and the balance goes from 145.30 to 145.30 - 12.50 = 132.80.
  EXPECT_EQ(with.out, "категория\t" + thisMonth + "\t" + next +
                          " прогноза\tобщо\tсредно на месец\tдял %\n"
                          "Храна\t0.00\t12.50\t12.50\t6.25\t100.0\n"
                          "ОБЩО\t0.00\t12.50\t12.50\t6.25\t100.0\n"
                          "очакван баланс\t145.30\t132.80\t\t\t\n");
  const Outcome without = Run({"report", "--from", first, "--to", to, "--depth", "1"});
  ASSERT_EQ(without.code, kExitOk) << without.err;
  EXPECT_EQ(without.out, std::string("категория\t") + (first + 3) + "\t" + next +
                             "\tобщо\tсредно на месец\tдял %\nняма операции за периода\n");
  const Outcome far = Run({"report", "--forecast", "--to", "01-01-2100"});
  EXPECT_EQ(far.code, kExitUsage);
  EXPECT_NE(far.err.find("прогнозата стига най-много 12 месеца напред"), std::string::npos);
}

}  // namespace
}  // namespace taliro::cli

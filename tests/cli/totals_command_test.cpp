/*
 * Runs the totals command on small documents written to a temporary directory and compares its
 * exit code, standard output and standard error with expected text. The fixture serializes the
 * same four-record register before each of its tests; a test that needs other data edits a copy
 * and writes it over that file or beside it. Calls go through Cli in the test's own process,
 * except for the pipe and device cases, which start the real program. The tables of options go
 * through Totals, which reduces the output to the listed descriptions and the balance, so one
 * short string checks both selection and arithmetic.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli/command.h"
#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "support/python_csv.h"
#include "support/temp_dir.h"
#include "view/core/filter_file.h"
#include "view/core/filter_options.h"

namespace taliro::cli {
namespace {

// Храна > Месо > Свинско; USD. Entered out of date order; records lie in the past, so the
// whole document is always inside the default period.
DocumentData Register() {
  // The expected texts below are worked out from these records: income 195.50, expense 12.50 +
  // 1.20 + 30.00 = 43.70, balance 151.80 BGL. Changing an amount, date, category or paid flag here
  // means recomputing those tables.
  DocumentData d;
  d.currencies = {{1, "USD"}};
  // The last figure is the parent's id, with 0 for a top-level category. The chain 3, 2, 1 is
  // three levels deep, so the tests can tell direct children from deeper descendants, and can see
  // that a row prints just the last two levels ("Месо :: Свинско").
  d.categories = {{1, Cp("Храна"), 0}, {2, Cp("Месо"), 1}, {3, Cp("Свинско"), 2}, {4, "Bus", 0}};
  const auto add = [&d](DateTime date, const char* descr, int type, int category, double sum,
                        int currency, double sumBGL, int paid) {
    // The id is the count before the push plus one, so ids run from 1 to 4 in order of entry and
    // end at lastOperationId.
    Operation op(static_cast<int32_t>(d.operations.size()) + 1, date, Cp(descr), type, category,
                 sum, currency, sumBGL, "", paid, 0);
    // A fixed stamp keeps the last-modified column the same on every run; its single-digit parts
    // show that this column is printed without leading zeros, as "9-3-2024 8:5:0".
    op.lastModified = DateTime::FromCivil(2024, 3, 9, 8, 5, 0);
    d.operations.push_back(op);
  };
  // This record of 5 March is at 18:00 and хляб, entered later, is at 07:00. The expected listing
  // still puts вечеря first, so the time of day does not reorder rows within one day.
  add(DateTime::FromCivil(2024, 3, 5, 18), "вечеря", 2, 3, 12.5, 0, 12.5, 1);
  add(DateTime::FromCivil(2024, 3, 1, 9), "заплата", 1, 4, 100.0, 1, 195.5, 1);
  add(DateTime::FromCivil(2024, 3, 5, 7), "хляб", 2, 1, 1.2, 0, 1.2, 0);
  add(DateTime::FromCivil(2024, 3, 20), "месо", 2, 2, 30.0, 0, 30.0, 1);
  d.lastCurrencyId = 1;
  d.lastCategoryId = 4;
  d.lastOperationId = 4;
  return d;
}

class TotalsCommandTest : public testing::Test {
 protected:
  // Runs before each test of the fixture, so a test may overwrite the file at path without
  // affecting the next one.
  void SetUp() override {
    path = dir.File("register.tlr");
    WriteFileBytes(path, SerializeDocument(Register()));
  }

  // The descriptions of the listed rows, then the balance line.
  Outcome Totals(std::vector<std::string> options) {
    // The command goes in front and the file at the end, so a table row holds nothing but the
    // options under test.
    options.insert(options.begin(), "totals");
    options.push_back(path);
    Outcome r = Cli(options);
    std::istringstream lines(r.out);
    std::string summary, row;
    // A row contributes its second cell and a comma, the balance line its second cell alone. The
    // balance is printed last, so it closes the summary: "хляб, -1.20 BGL" for one row, "0.00 BGL"
    // when no row is listed.
    while (std::getline(lines, row)) {
      std::istringstream cells(row);
      std::string date, descr;
      std::getline(cells, date, '\t');
      std::getline(cells, descr, '\t');
      // Totals lines are told from rows by their first cell, which in a row is the date. The
      // income and expense lines are dropped because the balance already reflects both.
      if (date == "баланс:")
        summary += descr;
      else if (date != "приходи:" && date != "разходи:")
        summary += descr + ", ";
    }
    // Only the output is replaced; code and err stay as the command gave them. A command that
    // printed nothing yields an empty string, which the refusal tests compare against.
    r.out = summary;
    return r;
  }

  TempDir dir;
  std::string path;
};

TEST_F(TotalsCommandTest, PrintsTheRowsInDisplayOrderAndTheTotals) {
  const Outcome r = Cli({"totals", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Compared whole, so column order, separators and the final line break are all part of the
  // check. The USD row adds its BGL value of 195.50 to the income, not its own 100.00.
  EXPECT_EQ(r.out,
            "01-03-2024\tзаплата\tП\tBus\t100.00\tUSD\t195.50\t\t9-3-2024 8:5:0\tда\n"
            "05-03-2024\tвечеря\tР\tМесо :: Свинско\t12.50\tBGL\t12.50\t\t9-3-2024 8:5:0\tда\n"
            "05-03-2024\tхляб\tР\tХрана\t1.20\tBGL\t1.20\t\t9-3-2024 8:5:0\tне\n"
            "20-03-2024\tмесо\tР\tХрана :: Месо\t30.00\tBGL\t30.00\t\t9-3-2024 8:5:0\tда\n"
            "приходи:\t195.50 BGL\n"
            "разходи:\t43.70 BGL\n"
            "баланс:\t151.80 BGL\n");
  EXPECT_EQ(r.err, "");
}

// The same rows and totals as numbers, ISO dates and ids for a script; a figure the list shows
// as "—" is null with its text beside it.
TEST_F(TotalsCommandTest, JsonGivesTheRowsAndTotalsAsNumbers) {
  const Outcome r = Cli({"totals", "--json", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["unit"], "BGL");
  ASSERT_EQ(j["rows"].size(), 4u);
  const nlohmann::json& pay = j["rows"][0];
  EXPECT_EQ(pay["description"], "заплата");
  EXPECT_EQ(pay["type"], "income");
  EXPECT_EQ(pay["currency"], "USD");
  // Figures are compared as doubles with a few units of rounding allowed, since a sum such as 12.5
  // + 1.2 + 30.0 need not be the very double that 43.7 is.
  EXPECT_DOUBLE_EQ(pay["sum"].get<double>(), 100.0);
  EXPECT_DOUBLE_EQ(pay["value"].get<double>(), 195.5);
  EXPECT_EQ(pay["paid"], true);
  // The first 11 characters cover the ISO date and the "T" after it; the time that follows is left
  // unchecked.
  EXPECT_EQ(pay["date"].get<std::string>().substr(0, 11), "2024-03-01T");
  EXPECT_EQ(j["rows"][2]["paid"], false);
  EXPECT_EQ(j["totals"]["currency"], "BGL");
  EXPECT_DOUBLE_EQ(j["totals"]["income"].get<double>(), 195.5);
  EXPECT_DOUBLE_EQ(j["totals"]["expense"].get<double>(), 43.7);
  EXPECT_DOUBLE_EQ(j["totals"]["balance"].get<double>(), 151.8);

  // The two output forms exclude each other, and asking for both is wrong usage.
  EXPECT_EQ(Cli({"totals", "--json", "--csv", path}).code, kExitUsage);

  // Keeps вечеря and adds a nan expense a day later, which makes it row 1. The nan also spoils the
  // expense total, so both figures must be null; the row's text is "nan" while the total's is "—".
  DocumentData d = Register();
  d.operations.resize(1);
  d.operations.emplace_back(2, DateTime::FromCivil(2024, 3, 6), "c", 2, 1,
                            std::numeric_limits<double>::quiet_NaN(), 0,
                            std::numeric_limits<double>::quiet_NaN(), "", 1, 0);
  WriteFileBytes(path, SerializeDocument(d));
  const Outcome odd = Cli({"totals", "--json", path});
  ASSERT_EQ(odd.code, kExitOk) << odd.err;
  const nlohmann::json o = nlohmann::json::parse(odd.out);
  EXPECT_TRUE(o["rows"][1]["sum"].is_null());
  EXPECT_EQ(o["rows"][1]["sumText"], "nan");
  EXPECT_TRUE(o["totals"]["expense"].is_null());
  EXPECT_EQ(o["totals"]["expenseText"], "—");
}

TEST_F(TotalsCommandTest, OptionsSetTheFilter) {
  struct Case {
    std::vector<std::string> options;
    std::string listed;
  };
  // The first case lists вечеря although it is at 18:00, so the --to date takes in its whole day.
  // Reversed dates and an unknown category id are accepted and list nothing. A category named
  // twice does not repeat its rows: 195.50 - 12.50 - 30.00 = 153.00. Choosing USD turns the total
  // into the rows' own amounts, 100.00 USD instead of 195.50 BGL.
  const Case cases[] = {
      {{"--from", "05-03-2024", "--to", "05-03-2024"}, "вечеря, хляб, -13.70 BGL"},
      {{"--from=02-03-2024"}, "вечеря, хляб, месо, -43.70 BGL"},
      {{"--to", "04-03-2024"}, "заплата, 195.50 BGL"},
      {{"--from", "06-03-2024", "--to", "05-03-2024"}, "0.00 BGL"},
      {{"--type", "income"}, "заплата, 195.50 BGL"},
      {{"--type", "expense"}, "вечеря, хляб, месо, -43.70 BGL"},
      {{"--type", "both", "--paid", "unpaid"}, "хляб, -1.20 BGL"},
      {{"--paid", "paid"}, "заплата, вечеря, месо, 153.00 BGL"},
      {{"--category", "1"}, "хляб, -1.20 BGL"},
      {{"--category", "1", "--subcategories"}, "вечеря, хляб, месо, -43.70 BGL"},
      {{"--subcategories", "--category", "2", "--category", "4", "--category", "2"},
       "заплата, вечеря, месо, 153.00 BGL"},
      {{"--category", "-7"}, "0.00 BGL"},
      {{"--currency", "USD"}, "заплата, 100.00 USD"},
      {{"--currency", "BGL", "--paid", "paid"}, "вечеря, месо, -42.50 BGL"},
  };
  for (const Case& c : cases) {
    const Outcome r = Totals(c.options);
    // Only the first option labels a failure, because "--from=02-03-2024" is a case with a single
    // element.
    EXPECT_EQ(r.code, kExitOk) << c.options[0] << ": " << r.err;
    EXPECT_EQ(r.out, c.listed) << c.options[0];
  }
}

TEST_F(TotalsCommandTest, ListToolsNarrowTheRowsAfterTheFilter) {
  struct Case {
    std::vector<std::string> options;
    std::string listed;
  };
  // With "not", rows holding either word drop out: 195.50 - 12.50 = 183.00. A text of spaces lists
  // everything in the default mode but nothing with "or". Searching for "usd" in the currency
  // field leaves the balance in BGL, unlike --currency. The tolerance includes its limit: 12.50
  // lies exactly 0.5 from 12. With both tools, the balance is that of the rows the search left,
  // -42.50, although the amount then keeps месо alone.
  const Case cases[] = {
      {{"--search", "хляб"}, "хляб, -1.20 BGL"},
      {{"--search", "ХЛЯБ"}, "хляб, -1.20 BGL"},
      {{"--search", "ХЛЯБ", "--case-sensitive"}, "0.00 BGL"},
      {{"--search", "хляб месо", "--search-mode", "or"}, "хляб, месо, -31.20 BGL"},
      {{"--search", "хляб месо", "--search-mode", "and"}, "0.00 BGL"},
      {{"--search", "хляб месо", "--search-mode", "not"}, "заплата, вечеря, 183.00 BGL"},
      {{"--search", "usd", "--in", "currency"}, "заплата, 195.50 BGL"},
      {{"--search", "usd", "--in", "description,notes"}, "0.00 BGL"},
      {{"--search", "е", "--phrase"}, "вечеря, месо, -42.50 BGL"},
      {{"--search", "   "}, "заплата, вечеря, хляб, месо, 151.80 BGL"},
      {{"--search", "   ", "--search-mode", "or"}, "0.00 BGL"},
      {{"--type", "expense", "--search", "е"}, "вечеря, месо, -42.50 BGL"},
      // The amount filter keeps the totals of the rows before it.
      {{"--amount", "30"}, "месо, 151.80 BGL"},
      {{"--amount", "12", "--tolerance", "0.5"}, "вечеря, 151.80 BGL"},
      {{"--amount", "195.5"}, "151.80 BGL"},
      {{"--amount", "195.5", "--with-bgl"}, "заплата, 151.80 BGL"},
      {{"--amount", "30", "--search", "е"}, "месо, -42.50 BGL"},
  };
  for (const Case& c : cases) {
    const Outcome r = Totals(c.options);
    // The label reads options[1], so every case in this table must have at least two elements.
    EXPECT_EQ(r.code, kExitOk) << c.options[0] << " " << c.options[1] << ": " << r.err;
    EXPECT_EQ(r.out, c.listed) << c.options[0] << " " << c.options[1];
  }
}

TEST_F(TotalsCommandTest, ListToolsRefuseWhatTheirDialogsRefuse) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Three kinds of refusal: a value that cannot be used, options that contradict each other, and
  // an option that means nothing without its partner (--search or --amount). "1e3" is refused
  // although it is a number in C notation.
  const Case cases[] = {
      {{"--search", ""}, "празен текст за --search"},
      {{"--search=", "--in", "notes"}, "празен текст за --search"},
      {{"--search", "a", "--search-mode", "or", "--phrase"}, "--phrase не се съчетава"},
      {{"--search", "a", "--in", ","}, "--in не назовава"},
      {{"--search", "a", "--in", "descr"}, "неправилно поле за --in: \"descr\""},
      {{"--search", "a", "--search-mode", "xor"}, "--search-mode: \"xor\""},
      {{"--search", "日本"}, "знак, който документът не може да съхрани"},
      {{"--phrase"}, "--phrase иска --search"},
      {{"--search-mode", "or"}, "--search-mode иска --search"},
      {{"--in", "notes"}, "--in иска --search"},
      {{"--case-sensitive"}, "--case-sensitive иска --search"},
      {{"--tolerance", "1"}, "--tolerance иска --amount"},
      {{"--with-bgl"}, "--with-bgl иска --amount"},
      {{"--amount", "1", "--tolerance", "-1"}, "--tolerance: \"-1\""},
      {{"--amount", "x"}, "--amount: \"x\""},
      {{"--amount", "1e3"}, "--amount"},
  };
  for (const Case& c : cases) {
    const Outcome r = Totals(c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.args[0] << " " << c.args.back();
    // The reason is looked for as a fragment, so the wording around it may change without touching
    // the table.
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(TotalsCommandTest, BadDatesAndOptionsAreWrongUsage) {
  struct Case {
    std::vector<std::string> args;
    std::string reason;
  };
  // Dates must exist in the calendar and have two-digit days and months: 29-02-2023 fails because
  // 2023 is not a leap year, 1-3-2024 because of its form. 99999999999 is all digits but does not
  // fit in 32 bits. A currency the document lacks is an error here, whereas an unknown category id
  // just lists nothing.
  const Case cases[] = {
      {{"--from", "32-01-2024"}, "неправилна стойност за --from: \"32-01-2024\""},
      {{"--from", "29-02-2023"}, "--from: \"29-02-2023\""},
      {{"--to", "31-04-2024"}, "--to: \"31-04-2024\""},
      {{"--to", "1-3-2024"}, "(очаква се дата ДД-ММ-ГГГГ)"},
      {{"--from", "2024-03-01"}, "--from"},
      {{"--from", "01-03-0099"}, "--from"},
      {{"--from", ""}, "--from"},
      {{"--type", "incomes"}, "(both, income или expense)"},
      {{"--paid", "yes"}, "(all, paid или unpaid)"},
      {{"--category", "x1"}, "--category: \"x1\""},
      {{"--category", "99999999999"}, "--category"},
      {{"--subcategories=1"}, "опцията --subcategories не приема стойност"},
      {{"--currency", "GBP"}, "документът няма валута \"GBP\""},
      {{"--frm", "01-01-2024"}, "непозната опция --frm"},
  };
  for (const Case& c : cases) {
    const Outcome r = Totals(c.args);
    EXPECT_EQ(r.code, kExitUsage) << c.args[0] << " " << c.args.back();
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Вижте „taliro-cli --help“."), std::string::npos);
    EXPECT_EQ(r.out, "");
  }
  // A missing value, and an option given before the command it belongs to.
  EXPECT_EQ(Cli({"totals", path, "--to"}).code, kExitUsage);
  // The message names the form of the value that --to expects, so the user can correct the command
  // without opening the help.
  EXPECT_NE(Cli({"totals", path, "--to"}).err.find("опцията --to иска ДД-ММ-ГГГГ"),
            std::string::npos);
  EXPECT_EQ(Cli({"--type", "income", "totals", path}).code, kExitUsage);
  // The option is known to totals but not to check: each command accepts its own set.
  EXPECT_EQ(Cli({"check", "--type", "income", path}).code, kExitUsage);
  EXPECT_EQ(Cli({"totals"}).code, kExitUsage);
  // Wrong usage is found before the file is read.
  EXPECT_EQ(Cli({"totals", "--paid", "x", dir.File("missing.tlr")}).code, kExitUsage);
}

TEST_F(TotalsCommandTest, TheFileAndThePasswordRules) {
  DocumentData locked = Register();
  // The stored password is the scrambled CP1251 text, while the one given on standard input is
  // UTF-8 followed by a line break, so opening the file also depends on that conversion.
  locked.password = ScramblePassword(Cp("тайна"));
  const std::string lockedPath = dir.File("locked.tlr");
  const std::string damaged = dir.File("damaged.tlr");
  WriteFileBytes(lockedPath, SerializeDocument(locked));
  // The first 60 bytes leave a file that begins properly and breaks off, which must give the same
  // exit code as a file that does not exist.
  WriteFileBytes(damaged, SerializeDocument(Register()).substr(0, 60));
  EXPECT_EQ(Cli({"totals", dir.File("missing.tlr")}).code, kExitUnreadable);
  EXPECT_EQ(Cli({"totals", damaged}).code, kExitUnreadable);
  const Outcome refused = Cli({"totals", lockedPath});
  EXPECT_EQ(refused.code, kExitLocked);
  EXPECT_EQ(refused.out, "");
  // One letter short of the password, so a comparison that accepted a prefix would fail here.
  EXPECT_EQ(Cli({"totals", "--password-stdin", lockedPath}, "тайн\n").code, kExitLocked);
  // The password option comes after the file name here, so options are accepted on both sides of
  // it.
  const Outcome opened =
      Cli({"totals", "--type", "income", lockedPath, "--password-stdin"}, "тайна\n");
  EXPECT_EQ(opened.code, kExitOk) << opened.err;
  // Taking everything from the last "баланс:" to the end also proves that no output follows the
  // balance line.
  EXPECT_EQ(opened.out.substr(opened.out.rfind("баланс:")), "баланс:\t195.50 BGL\n");
}

TEST_F(TotalsCommandTest, CellsKeepOneRowPerLine) {
  DocumentData d = Register();
  d.operations.resize(1);
  // A raw tab would start a new cell and a raw line break a new row, so both are written as
  // escapes. The backslash is doubled, otherwise a text that really contains a backslash and a "t"
  // would look the same as an escaped tab.
  d.operations[0].descr = "a\tb\\c";
  d.operations[0].notes = "line 1\r\nline 2";
  WriteFileBytes(dir.File("cells.tlr"), SerializeDocument(d));
  const Outcome r = Cli({"totals", dir.File("cells.tlr")});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
            "05-03-2024\ta\\tb\\\\c\tР\tМесо :: Свинско\t12.50\tBGL\t12.50\tline 1\\r\\nline "
            "2\t9-3-2024 8:5:0\tда");
}

TEST_F(TotalsCommandTest, CsvWritesEveryColumnAndNoTotals) {
  DocumentData d = Register();
  // The comma, the quotes and the line break each force CSV quoting. Unlike the tab form, the line
  // break stays a real one inside its quoted cell.
  d.operations[0].descr = Cp("вечеря, \"За двама\"\nс вино");
  // A spreadsheet may take a cell beginning with "-" for a formula, so the expected cell carries
  // an apostrophe in front: "'-5 лв отстъпка".
  d.operations[0].notes = Cp("-5 лв отстъпка");
  WriteFileBytes(dir.File("csv.tlr"), SerializeDocument(d));
  const Outcome r = Cli({"totals", "--csv", "--type", "expense", dir.File("csv.tlr")});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The output begins with the UTF-8 byte order mark, by which spreadsheet programs recognize the
  // encoding.
  ASSERT_EQ(r.out.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(r.out.find("баланс"), std::string::npos);
  const std::string csv = dir.File("out.csv");
  WriteFileBytes(csv, r.out);
  // Read back by Python's csv module, an independent parser, so the quoting is checked by its
  // meaning and not by its exact characters.
  const auto rows = ReadCsvWithPython(csv);
  ASSERT_TRUE(rows);
  const std::vector<std::vector<std::string>> expected = {
      {"дата", "описание", "тип", "категория", "сума", "валута", "сума в BGL", "забележки",
       "последна модификация", "изплатено"},
      {"05-03-2024", "вечеря, \"За двама\"\nс вино", "Р", "Месо :: Свинско", "12.50", "BGL",
       "12.50", "'-5 лв отстъпка", "9-3-2024 8:5:0", "да"},
      {"05-03-2024", "хляб", "Р", "Храна", "1.20", "BGL", "1.20", "", "9-3-2024 8:5:0", "не"},
      {"20-03-2024", "месо", "Р", "Храна :: Месо", "30.00", "BGL", "30.00", "", "9-3-2024 8:5:0",
       "да"},
  };
  EXPECT_EQ(*rows, expected);
}

}  // namespace
}  // namespace taliro::cli

namespace taliro::cli {
namespace {

// The desktop program's --print-pdf takes the same filter options from the same table.
// Figures a file written elsewhere may hold: two payments whose sum overflows, a nan, an amount
// far beyond what "%.2f" shows exactly, beside an ordinary one.
TEST_F(TotalsCommandTest, FiguresThatCannotBeShownAreADashAndStderrSaysWhy) {
  DocumentData d = Register();
  d.operations.resize(1);  // вечеря, 12.50 BGL
  const auto add = [&d](const char* descr, int type, double sum, int currency, double sumBGL) {
    d.operations.emplace_back(static_cast<int32_t>(d.operations.size()) + 1,
                              DateTime::FromCivil(2024, 3, 6), descr, type, 1, sum, currency,
                              sumBGL, "", 1, 0);
  };
  // Each figure is finite, but 1e308 + 1e308 exceeds the largest double, about 1.8e308, and
  // becomes infinite. The rows show dashes too, because figures this large are not printed.
  add("a", 1, 1e308, 0, 1e308);
  add("b", 1, 1e308, 0, 1e308);
  add("c", 2, std::numeric_limits<double>::quiet_NaN(), 0,
      std::numeric_limits<double>::quiet_NaN());
  // Only the amount in USD is out of range; the BGL value is an ordinary 5.00, so a single row can
  // hold both a dash and a figure.
  add("d", 2, -1e300, 1, 5.0);
  WriteFileBytes(path, SerializeDocument(d));

  const Outcome r = Cli({"totals", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // Income overflows and expense contains a nan, so the balance is a dash as well. These records
  // never had lastModified set, hence 30-12-1899, the zero of the date type.
  EXPECT_EQ(r.out,
            "05-03-2024\tвечеря\tР\tМесо :: Свинско\t12.50\tBGL\t12.50\t\t9-3-2024 8:5:0\tда\n"
            "06-03-2024\ta\tП\tХрана\t—\tBGL\t—\t\t30-12-1899 0:0:0\tда\n"
            "06-03-2024\tb\tП\tХрана\t—\tBGL\t—\t\t30-12-1899 0:0:0\tда\n"
            "06-03-2024\tc\tР\tХрана\t—\tBGL\t—\t\t30-12-1899 0:0:0\tда\n"
            "06-03-2024\td\tР\tХрана\t—\tUSD\t5.00\t\t30-12-1899 0:0:0\tда\n"
            "приходи:\t— BGL\n"
            "разходи:\t— BGL\n"
            "баланс:\t— BGL\n");
  EXPECT_NE(r.err.find("„—“"), std::string::npos) << r.err;

  // The sum of the USD amounts alone is still a figure; the note comes from the rows.
  const Outcome usd = Cli({"totals", "--currency", "USD", path});
  EXPECT_NE(usd.out.find("разходи:\t— USD\n"), std::string::npos) << usd.out;

  const Outcome csv = Cli({"totals", "--csv", path});
  ASSERT_EQ(csv.code, kExitOk) << csv.err;
  // Neither word may appear anywhere in the file: a figure that cannot be shown has to be the dash
  // in CSV too.
  EXPECT_EQ(csv.out.find("inf"), std::string::npos) << csv.out;
  EXPECT_EQ(csv.out.find("nan"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find(",—,BGL,—,"), std::string::npos) << csv.out;
  EXPECT_NE(csv.err.find("„—“"), std::string::npos) << csv.err;

  // An ordinary document has nothing to say on stderr.
  d.operations.resize(1);
  WriteFileBytes(path, SerializeDocument(d));
  EXPECT_EQ(Cli({"totals", "--csv", path}).err, "");
}

TEST(TotalsOptionsTest, EveryFilterOptionIsAnOptionOfTotals) {
  for (const FilterOptionSpec& filter : FilterOptionSpecs()) {
    SCOPED_TRACE(std::string(filter.name));
    bool found = false;
    // Looks each filter option up by name in the command's own table and also compares its value
    // text, so an option added to one table alone, or described differently there, fails.
    for (const OptionSpec& o : TotalsOptions())
      if (o.name == filter.name) {
        found = true;
        EXPECT_EQ(o.value, filter.value);
      }
    EXPECT_TRUE(found);
  }
}

}  // namespace
}  // namespace taliro::cli

namespace taliro::cli {
namespace {

TEST_F(TotalsCommandTest, AFilterFileGivesItsFieldsAndTheOptionsReplaceThem) {
  StoredFilter stored;
  stored.state.dateFrom = DateTime::FromCivil(2024, 3, 1);
  stored.state.dateTo = DateTime::FromCivil(2024, 3, 31);
  // The file chooses Храна alone, and includeSubcategories brings in Месо and Свинско below it.
  // With paidChoice 0 the unpaid хляб is listed beside the paid rows.
  stored.state.chosenCategories = {1};
  stored.state.currencyChoice = AllCurrenciesEntry();
  stored.state.paidChoice = 0;
  stored.includeSubcategories = 1;
  std::string error;
  const std::string file = dir.File("мой.tfl");
  ASSERT_TRUE(WriteFilterFile(file, stored, error)) << error;
  // The same filter is reused with one field changed, so the two files differ in nothing but the
  // currency.
  stored.state.currencyChoice = "EUR";
  const std::string euro = dir.File("euro.tfl");
  ASSERT_TRUE(WriteFilterFile(euro, stored, error)) << error;
  const std::string cut = dir.File("cut.tfl");
  // Cut after 25 bytes, the file exists and can be opened but not understood, which must not pass
  // for an empty filter.
  WriteFileBytes(cut, ReadFileBytes(file).substr(0, 25));

  // An option replaces its own field and leaves the others: --category 4 lists заплата alone
  // instead of adding it to Храна's rows. In contrast to --currency, an unknown currency that
  // comes from the file is accepted and gives 0.00 EUR.
  struct Case {
    std::vector<std::string> options;
    int code;
    std::string listed;
  } cases[] = {
      // Its categories with their subcategories, as the file's box says.
      {{"--filter-file", file}, kExitOk, "вечеря, хляб, месо, -43.70 BGL"},
      {{"--filter-file", file, "--category", "4"}, kExitOk, "заплата, 195.50 BGL"},
      {{"--filter-file", file, "--paid", "unpaid"}, kExitOk, "хляб, -1.20 BGL"},
      {{"--filter-file", file, "--to", "05-03-2024", "--search", "хляб"},
       kExitOk,
       "хляб, -1.20 BGL"},
      // A currency the document lacks shows nothing, as the panel would.
      {{"--filter-file", euro}, kExitOk, "0.00 EUR"},
      {{"--filter-file", cut}, kExitUnreadable, ""},
      {{"--filter-file", dir.File("none.tfl")}, kExitUnreadable, ""},
  };
  for (const Case& c : cases) {
    const Outcome r = Totals(c.options);
    EXPECT_EQ(r.code, c.code) << c.options[1] << ": " << r.err;
    // Listings are compared for successful runs alone; for the unreadable files the exit code is
    // the whole check.
    if (c.code == kExitOk) {
      EXPECT_EQ(r.out, c.listed) << c.options.back();
    }
  }
}

// Run as a program under timeout(1): a filter file that made it wait would fail the test
// rather than hold up the suite.
// The filter file is named on the command line, so a pipe with a writer would be read; one
// nobody writes into, or a device, is refused at once.
TEST_F(TotalsCommandTest, AFilterFileThatIsAWriterlessPipeOrADeviceIsRefusedAtOnce) {
  // No process opens this pipe for writing, so a plain blocking open for reading would wait
  // without end.
  const std::string pipe = dir.File("pipe.tfl");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct Case {
    std::string file;
    const char* reason;
  } cases[] = {{pipe, "това е канал, от който не постъпиха данни"},
               {"/dev/zero", "това е устройство, а не обикновен файл"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string err = dir.File("err.txt");
    const std::string command = "timeout 20 " + std::string(TALIRO_CLI_PATH) +
                                " totals --filter-file " + c.file + " " + path + " >/dev/null 2>" +
                                err;
    // The result of system is a wait status, so WIFEXITED has to hold before WEXITSTATUS means
    // anything. timeout passes on the program's own exit code, or gives 124 if it had to stop it.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitUnreadable);
    EXPECT_EQ(ReadFileBytes(err), "taliro-cli: Филтърът не може да бъде зареден от \"" + c.file +
                                      "\": файлът не може да бъде отворен: " + c.reason + ".\n");
  }
}

}  // namespace
}  // namespace taliro::cli

namespace taliro::cli {
namespace {

// Splits output into lines and cells. Empty cells in the middle are kept, which holds the column
// numbers steady, but getline yields no cell after a final tab, so a trailing empty cell would be
// lost.
std::vector<std::vector<std::string>> TabLines(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
    lines.push_back(cells);
  }
  return lines;
}

// strtod stops at the first character that is not part of a number, and text without a number
// gives 0.
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

std::string Cents(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", value);
  return buf;
}

// The same document with and without --in-eur: each row's value is the BGL one divided by
// 1.95583, or its own amount when paid in EUR, and each total those values added and rounded
// once. Everything else is the same text.
TEST(TotalsInEuro, TheValuesAndTotalsAreTheBglOnesAtTheFixedRate) {
  DocumentData d;
  d.currencies = {{1, "USD"}, {2, "EUR"}};
  d.lastCurrencyId = 2;
  const auto add = [&d](int day, int type, double sum, int currency, double sumBGL) {
    d.operations.emplace_back(static_cast<int32_t>(d.operations.size()) + 1,
                              DateTime::FromCivil(2024, 3, day), "x", type, 0, sum, currency,
                              sumBGL, "", 1, 0);
  };
  // The days ascend, so output line r belongs to the record added r-th, counting from 0.
  add(1, 1, 100.0, 0, 100.0);
  add(2, 1, 50.0, 1, 91.7);
  add(3, 2, 10.0, 2, 20.0);  // at a rate of its own: shown as 10.00, not 10.23
  add(4, 2, 1.01, 0, 1.01);
  add(5, 2, 1.01, 0, 1.01);  // 0.52 and 0.52 as rows, 1.03 together
  d.lastOperationId = 5;
  TempDir dir;
  const std::string path = dir.File("euro.tlr");
  WriteFileBytes(path, SerializeDocument(d));

  const Outcome leva = Cli({"totals", path});
  const Outcome euro = Cli({"totals", "--in-eur", path});
  ASSERT_EQ(leva.code, kExitOk) << leva.err;
  ASSERT_EQ(euro.code, kExitOk) << euro.err;
  const auto bgl = TabLines(leva.out);
  const auto eur = TabLines(euro.out);
  // Five rows followed by the income, expense and balance lines, at indexes 5, 6 and 7.
  ASSERT_EQ(bgl.size(), 8u);
  ASSERT_EQ(eur.size(), bgl.size());
  double income = 0, expense = 0;
  for (size_t r = 0; r < 5; ++r) {
    const bool inEuro = bgl[r][5] == "EUR";
    // Cell 4 is the row's own amount, 5 its currency and 6 its value in the chosen unit. The value
    // is kept unrounded for the totals; rounding happens in Cents alone.
    const double value = inEuro ? Number(bgl[r][4]) : Number(bgl[r][6]) / 1.95583;
    (bgl[r][2] == "П" ? income : expense) += value;
    // Starting from the BGL row and replacing a single cell proves that the option alters nothing
    // else in the row.
    std::vector<std::string> expected = bgl[r];
    expected[6] = Cents(value);
    EXPECT_EQ(eur[r], expected) << r;
  }
  EXPECT_EQ(eur[2][6], "10.00");
  EXPECT_EQ(eur[5][1], Cents(income) + " EUR");
  EXPECT_EQ(eur[6][1], Cents(expense) + " EUR");
  // 10 + 2 × 0.5164 = 11.0328, shown as 11.03; adding the rounded rows would give 11.04.
  EXPECT_EQ(eur[6][1], "11.03 EUR");
  EXPECT_EQ(eur[7][1], Cents(income - expense) + " EUR");
  EXPECT_EQ(bgl[7][1], "169.68 BGL");  // without the option, as ever

  // The CSV names the unit in its header and holds the same values.
  const Outcome csv = Cli({"totals", "--csv", "--in-eur", path});
  ASSERT_EQ(csv.code, kExitOk) << csv.err;
  EXPECT_NE(csv.out.find(",сума в EUR,"), std::string::npos);
  EXPECT_NE(csv.out.find(",10.00,EUR,10.00,"), std::string::npos);
  EXPECT_NE(csv.out.find(",1.01,BGL,0.52,"), std::string::npos);
  EXPECT_NE(Cli({"totals", "--csv", path}).out.find(",сума в BGL,"), std::string::npos);

  // A currency chosen keeps its own amounts.
  const auto usd = TabLines(Cli({"totals", "--in-eur", "--currency", "USD", path}).out);
  // One row and three totals lines. The expense and BGL rows are gone, and the income is the 50.00
  // USD itself, not 91.70 BGL converted to euro.
  ASSERT_EQ(usd.size(), 4u);
  EXPECT_EQ(usd[1][1], "50.00 USD");
}

}  // namespace
}  // namespace taliro::cli

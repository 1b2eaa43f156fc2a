/*
 * Runs the report command through Cli on one small register and checks its output as tab-separated
 * text, CSV and JSON. The register is built so that few records cover many cases: a parent and
 * child category, an income, a foreign currency and a category that does not exist. The expected
 * figures are all worked out from its five records, so changing one means recomputing them in
 * several tests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/command.h"
#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "storage/file_format.h"
#include "support/python_csv.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// Храна > Месо; Bus; USD. March and April 2024, and a record in a category the file lacks.
DocumentData Register() {
  DocumentData d;
  d.currencies = {{1, "USD"}};
  // The third value is the parent, which puts Месо under Храна. Id 3 is left out so that a request
  // for it can be refused, and "=Bus" begins like a spreadsheet formula for the CSV test.
  d.categories = {{1, Cp("Храна"), 0}, {2, Cp("Месо"), 1}, {4, "=Bus", 0}};
  // Numbers the records 1 to 5 by position. Type 1 is income and 2 is expense; sum is in the given
  // currency and sumBGL is its value in BGL, so a report in USD and one in BGL read different
  // fields.
  const auto add = [&d](DateTime date, int type, int category, double sum, int currency,
                        double sumBGL) {
    d.operations.emplace_back(static_cast<int32_t>(d.operations.size()) + 1, date, "x", type,
                              category, sum, currency, sumBGL, "", 1, 0);
  };
  add(DateTime::FromCivil(2024, 3, 1, 9), 1, 4, 100.0, 1, 195.5);
  add(DateTime::FromCivil(2024, 3, 5), 2, 1, 1.2, 0, 1.2);
  add(DateTime::FromCivil(2024, 3, 20), 2, 2, 30.0, 0, 30.0);
  add(DateTime::FromCivil(2024, 4, 2), 2, 2, 10.0, 1, 19.0);
  // Category 9 is in no list, so this amount must appear under "без категория" and still count in
  // the total.
  add(DateTime::FromCivil(2024, 4, 3), 2, 9, 2.0, 0, 2.0);
  d.lastCurrencyId = 1;
  d.lastCategoryId = 4;
  d.lastOperationId = 5;
  return d;
}

class ReportCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("register.tlr");
    WriteFileBytes(path, SerializeDocument(Register()));
  }
  // The document goes last, after the options, as the command line expects.
  Outcome Report(std::vector<std::string> options) {
    options.insert(options.begin(), "report");
    options.push_back(path);
    return Cli(options);
  }

  TempDir dir;
  std::string path;
};

TEST_F(ReportCommandTest, TabsGiveThePathColumnsTotalAverageAndShare) {
  const Outcome r = Report({"--from", "01-03-2024", "--to", "30-04-2024"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // March for Храна is its own 1.20 plus 30.00 from Месо, and April is 19.00, giving 50.20 in all.
  // Over two months that averages 25.10, and its share is 50.20 / 52.20 = 96.2%. The "само" row
  // shows the parent's own part, so it and Месо add up to the Храна row.
  EXPECT_EQ(r.out,
            "категория\t03-2024\t04-2024\tобщо\tсредно на месец\tдял %\n"
            "Храна\t31.20\t19.00\t50.20\t25.10\t96.2\n"
            "Храна / (само „Храна“)\t1.20\t0.00\t1.20\t0.60\t2.3\n"
            "Храна / Месо\t30.00\t19.00\t49.00\t24.50\t93.9\n"
            "без категория\t0.00\t2.00\t2.00\t1.00\t3.8\n"
            "ОБЩО\t31.20\t21.00\t52.20\t26.10\t100.0\n");

  // In one currency its own amounts; both is income − expense.
  const Outcome usd = Report({"--currency", "USD", "--by", "period", "--type", "both", "--from",
                              "01-03-2024", "--to", "30-04-2024"});
  ASSERT_EQ(usd.code, kExitOk) << usd.err;
  // Only the USD records count: 100.00 income and 10.00 expense, so the total is 90.00. Shares are
  // taken from that net sum and can pass 100 or be negative: 100 / 90 = 111.1% and -10 / 90 =
  // -11.1%. The average still divides by two months, although there is one column.
  EXPECT_EQ(usd.out,
            "категория\t01-03-2024 – 30-04-2024\tобщо\tсредно на месец\tдял %\n"
            "=Bus\t100.00\t100.00\t50.00\t111.1\n"
            "Храна\t-10.00\t-10.00\t-5.00\t-11.1\n"
            "Храна / Месо\t-10.00\t-10.00\t-5.00\t-11.1\n"
            "ОБЩО\t90.00\t90.00\t45.00\t100.0\n");

  const Outcome empty = Report({"--from", "01-01-2020", "--to", "31-01-2020"});
  ASSERT_EQ(empty.code, kExitOk) << empty.err;
  // An empty period is not an error: the header is printed, then a note in place of rows.
  EXPECT_EQ(empty.out,
            "категория\t01-2020\tобщо\tсредно на месец\tдял %\nняма операции за периода\n");
}

TEST_F(ReportCommandTest, BadRequestsAreWrongUsage) {
  struct Case {
    std::vector<std::string> options;
    std::string complaint;
  } cases[] = {
      {{"--from", "02-03-2024", "--to", "01-03-2024"},
       "началото на периода (02-03-2024) е след края му (01-03-2024)"},
      {{"--category", "3"}, "документът няма категория с номер 3"},
      {{"--depth", "0"}, "дълбочината трябва да е поне 1"},
      {{"--depth", "two"}, "неправилна стойност за --depth: \"two\""},
      {{"--by", "week"}, "неправилна стойност за --by: \"week\""},
      {{"--currency", "EUR"}, "документът няма валута \"EUR\""},
      {{"--csv", "--json"}, "--csv и --json не вървят заедно"},
  };
  for (const Case& c : cases) {
    const Outcome r = Report(c.options);
    EXPECT_EQ(r.code, kExitUsage) << c.complaint;
    EXPECT_NE(r.err.find(c.complaint), std::string::npos) << r.err;
    // Each request must be rejected before any output, so that a script never receives half a
    // report.
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(ReportCommandTest, CsvIndentsTheTreeAndGuardsFormulas) {
  // No expense category has income here; --empty is what brings Храна and Месо into the output
  // with nothing in them.
  const Outcome r = Report({"--csv", "--type", "income", "--by", "quarter", "--empty", "--from",
                            "01-01-2024", "--to", "30-06-2024"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const std::string file = dir.File("report.csv");
  WriteFileBytes(file, r.out);
  // Python's csv module reads the file back, so quoting and separators are checked by an
  // independent parser.
  const auto rows = ReadCsvWithPython(file);
  ASSERT_TRUE(rows);
  using Row = std::vector<std::string>;
  ASSERT_EQ(rows->size(), 5u);
  EXPECT_EQ((*rows)[0],
            (Row{"категория", "път", "Т1-2024", "Т2-2024", "общо", "средно на месец", "дял %"}));
  // The leading apostrophe keeps a spreadsheet from evaluating the name as a formula.
  EXPECT_EQ((*rows)[1][0], "'=Bus");
  EXPECT_EQ((*rows)[1][2], "195.50");
  EXPECT_EQ((*rows)[2][0], "Храна");
  // Two spaces mark one level of depth in the name column; the path column beside it gives the
  // full position without indentation.
  EXPECT_EQ((*rows)[3][0], "  Месо");
  EXPECT_EQ((*rows)[3][1], "Храна / Месо");
  EXPECT_EQ((*rows)[4][0], "ОБЩО");
}

TEST_F(ReportCommandTest, JsonGivesTheRequestColumnsAndRowsAsNumbers) {
  const Outcome r =
      Report({"--json", "--from", "01-03-2024", "--to", "30-04-2024", "--depth", "1", "--in-eur"});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  const nlohmann::json j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["request"]["from"], "2024-03-01");
  EXPECT_EQ(j["request"]["by"], "month");
  EXPECT_EQ(j["request"]["type"], "expense");
  EXPECT_EQ(j["request"]["depth"], 1);
  EXPECT_EQ(j["request"]["unit"], "EUR");
  EXPECT_EQ(j["currency"], "EUR");
  EXPECT_EQ(j["months"], 2);
  ASSERT_EQ(j["columns"].size(), 2u);
  EXPECT_EQ(j["columns"][1]["from"], "2024-04-01");
  EXPECT_EQ(j["columns"][1]["to"], "2024-04-30");
  // Depth 1 folds Месо into Храна, leaving Храна, the missing category and the total.
  ASSERT_EQ(j["rows"].size(), 3u);
  const nlohmann::json& food = j["rows"][0];
  EXPECT_EQ(food["kind"], "category");
  EXPECT_EQ(food["categoryId"], 1);
  EXPECT_EQ(food["path"], "Храна");
  EXPECT_DOUBLE_EQ(food["cells"][0].get<double>(), 15.95);  // 31.20 / 1.95583
  // Both March expenses are counted here, the one booked on Храна itself and the one on Месо.
  EXPECT_EQ(food["counts"][0], 2);
  EXPECT_EQ(j["rows"][1]["kind"], "missing");
  // The missing category is marked by its kind and a null id, so the unknown number 9 is not
  // passed on.
  EXPECT_TRUE(j["rows"][1]["categoryId"].is_null());
  EXPECT_EQ(j["rows"][2]["kind"], "total");
  EXPECT_DOUBLE_EQ(j["rows"][2]["share"].get<double>(), 100.0);
  EXPECT_TRUE(j["note"].is_null());
}

}  // namespace
}  // namespace taliro::cli

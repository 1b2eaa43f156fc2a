/*
 * Runs the currencies command on small registers written to a temporary folder and checks its
 * table, error text and exit codes. Register() builds the plain data, SerializeDocument and
 * WriteFileBytes put it on disk, and Cli runs the command on that path. Tests that need other
 * currencies, operations or a password change their own copy before it is written.
 */
#include <gtest/gtest.h>

#include "cli/run_cli.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "storage/file_format.h"
#include "support/temp_dir.h"

namespace taliro::cli {
namespace {

// USD with paid income and expense, a code with a tab in it, and one in lower case.
DocumentData Register() {
  DocumentData d;
  d.currencies = {{1, "USD"}, {2, "a\tb"}, {3, "usd"}};
  // Ids come from the count before the insertion, so the three calls give 1, 2 and 3. The last ids
  // further down are set by hand and must be kept in step with the lists.
  const auto add = [&d](int type, double sum, int currency, double sumBGL) {
    d.operations.emplace_back(static_cast<int32_t>(d.operations.size()) + 1,
                              DateTime::FromCivil(2024, 3, 5), "x", type, 0, sum, currency, sumBGL,
                              "", 1, 0);
  };
  add(1, 100.0, 1, 195.0);
  add(2, 40.0, 1, 80.0);
  add(1, 12.5, 0, 12.5);
  d.lastCurrencyId = 3;
  d.lastOperationId = 3;
  return d;
}

TEST(CurrenciesCommandTest, PrintsTheDeskRowsInItsOrder) {
  TempDir dir;
  const std::string path = dir.File("register.tlr");
  WriteFileBytes(path, SerializeDocument(Register()));
  const Outcome r = Cli({"currencies", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // The USD rate is the BGL turnover over the dollar turnover, (195 + 80) / (100 + 40) = 1.964286,
  // and the balance of 60 at that rate is 117.86. A currency without operations has no rate, hence
  // n/a. The tab inside a code is printed escaped, so it cannot pass for a column break.
  EXPECT_EQ(r.out,
            "BGL\t12.50\t12.50\t1.000000\t1\t12.50\t0.00\n"
            "USD\t60.00\t117.86\t1.964286\t2\t100.00\t40.00\n"
            "a\\tb\t0.00\t0.00\tn/a\t0\t0.00\t0.00\n"
            "usd\t0.00\t0.00\tn/a\t0\t0.00\t0.00\n");
}

// In euro the average values are converted at the fixed rate, the euro's being its own balance;
// BGL's balance and the rates stay in BGL.
TEST(CurrenciesCommandTest, InEuroTheAverageValuesAreInEuro) {
  TempDir dir;
  const std::string path = dir.File("register.tlr");
  DocumentData d = Register();
  d.currencies.push_back({4, "EUR"});
  d.lastCurrencyId = 4;
  d.operations.emplace_back(4, DateTime::FromCivil(2024, 3, 6), "x", 1, 0, 10.0, 4, 20.0, "", 1, 0);
  d.lastOperationId = 4;
  WriteFileBytes(path, SerializeDocument(d));
  const Outcome r = Cli({"currencies", "--in-eur", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  // EUR has id 4 and still comes second, so the rows do not follow the ids. Converting its 20.00
  // BGL would have given 10.23 instead of 10.00. USD is 117.86 / 1.95583 = 60.26.
  EXPECT_EQ(r.out,
            "BGL\t12.50\t6.39\t1.000000\t1\t12.50\t0.00\n"  // 12.50 / 1.95583
            "EUR\t10.00\t10.00\t2.000000\t1\t10.00\t0.00\n"
            "USD\t60.00\t60.26\t1.964286\t2\t100.00\t40.00\n"
            "a\\tb\t0.00\t0.00\tn/a\t0\t0.00\t0.00\n"
            "usd\t0.00\t0.00\tn/a\t0\t0.00\t0.00\n");
  EXPECT_NE(Cli({"currencies", path}).out.find("EUR\t10.00\t20.00\t"), std::string::npos);
}

TEST(CurrenciesCommandTest, FiguresThatCannotBeShownAreADash) {
  TempDir dir;
  const std::string path = dir.File("register.tlr");
  DocumentData d = Register();
  // Each sum is finite, but two of them added pass the largest double, about 1.8e308, so the USD
  // totals overflow to infinity.
  d.operations.emplace_back(4, DateTime::FromCivil(2024, 3, 6), "y", 1, 0, 1e308, 1, 1e308, "", 1,
                            0);
  d.operations.emplace_back(5, DateTime::FromCivil(2024, 3, 6), "z", 1, 0, 1e308, 1, 1e308, "", 1,
                            0);
  d.lastOperationId = 5;
  WriteFileBytes(path, SerializeDocument(d));
  const Outcome r = Cli({"currencies", path});
  ASSERT_EQ(r.code, kExitOk) << r.err;
  EXPECT_NE(r.out.find("USD\t—\t"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("„—“"), std::string::npos) << r.err;
}

TEST(CurrenciesCommandTest, ExitCodes) {
  TempDir dir;
  const std::string plain = dir.File("plain.tlr");
  const std::string locked = dir.File("locked.tlr");
  WriteFileBytes(plain, SerializeDocument(Register()));
  DocumentData protectedData = Register();
  protectedData.password = ScramblePassword(Cp("тайна"));
  WriteFileBytes(locked, SerializeDocument(protectedData));
  WriteFileBytes(dir.File("bad.tlr"), "not a document");

  // The wrong password is the right one without its last letter, so a comparison that stopped at
  // the shorter text would show up here.
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int code;
  } cases[] = {
      {"protected without the password", {"currencies", locked}, "", kExitLocked},
      {"protected, wrong password",
       {"currencies", "--password-stdin", locked},
       "тайн\n",
       kExitLocked},
      {"protected, right password", {"currencies", "--password-stdin", locked}, "тайна\n", kExitOk},
      {"damaged file", {"currencies", dir.File("bad.tlr")}, "", kExitUnreadable},
      {"missing file", {"currencies", dir.File("none.tlr")}, "", kExitUnreadable},
      {"no file", {"currencies"}, "", kExitUsage},
      {"two files", {"currencies", plain, plain}, "", kExitUsage},
      {"an option it lacks", {"currencies", "--search", "x", plain}, "", kExitUsage},
  };
  for (const auto& c : cases) EXPECT_EQ(Cli(c.args, c.input).code, c.code) << c.name;
}

}  // namespace
}  // namespace taliro::cli

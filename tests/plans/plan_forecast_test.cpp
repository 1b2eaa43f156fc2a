/*
 * Checks how plan templates turn into future payment lines and how those lines fill the forecast
 * months of a category report. The fixture loads a small document under a fixed clock, then builds
 * a plan whose records refer to operation ids of that document. One test calls PlannedOperations
 * directly with a date range; the other passes the result of ForecastOperations into
 * BuildCategoryReport, so both rest on the same plan and their figures can be compared.
 */
#include "plans/core/plan_forecast.h"

#include <gtest/gtest.h>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "output/core/category_report.h"
#include "support/document_builder.h"

namespace taliro {
namespace {

PlanDay D(int y, int m, int d) { return DateTime::FromCivil(y, m, d).DayNumber(); }

// Today is 10 February 2026. Rent on the 5th (400 BGL and 100 EUR unpaid), groceries every
// Monday from 2 February six times (50 BGL), and a template whose category the document lacks.
// March's rent is posted (its record in the register), 23 February's groceries skipped, April's
// rent recorded as posted with operations the document lacks (an undone posting).
class PlanForecastTest : public ::testing::Test {
 protected:
  PlanForecastTest() : clock(DateTime::FromCivil(2026, 2, 10, 8, 30, 0)), doc(clock) {
    builder.Currency("EUR").Category("Жилище").Category("Храна");
    builder.Record(Day(2026, 3, 5), "Наем", kExpense, "Жилище", 400);
    // Loading must come before the plan is built: the records below take their ids from
    // doc.LastOperationId(), which has to be that of the March rent by then.
    builder.LoadInto(doc);
    PlanTemplate rent;
    rent.id = 1;
    rent.descr = Cp("Наем");
    rent.type = kExpense;
    rent.categoryId = builder.CategoryId("Жилище");
    rent.payments = {{400.0, kBaseCurrencyId, Cp("BGL"), 0.0, true},
                     {100.0, builder.CurrencyId("EUR"), "EUR", 0.0, false}};
    rent.rule.first = D(2026, 1, 5);
    rent.rule.day = 5;
    PlanTemplate food = rent;
    food.id = 2;
    food.descr = Cp("Пазар");
    food.categoryId = builder.CategoryId("Храна");
    food.payments = {{50.0, kBaseCurrencyId, Cp("BGL"), 0.0, true}};
    food.rule = PlanRule();
    food.rule.every = PlanEvery::Week;
    food.rule.first = D(2026, 2, 2);
    food.rule.end = PlanEnd::AfterTimes;
    // Six Mondays counted from rule.first: 2, 9, 16 and 23 February, 2 and 9 March. The rule
    // therefore ends before April.
    food.rule.times = 6;
    PlanTemplate lost = food;
    lost.id = 3;
    lost.categoryId = 99;
    plan.templates = {rent, food, lost};
    plan.lastTemplateId = 3;
    plan.records = {{1, D(2026, 3, 5), false, {doc.LastOperationId()}},
                    {2, D(2026, 2, 23), true, {}},
                    {1, D(2026, 4, 5), false, {doc.LastOperationId() + 7}}};
  }

  FixedClock clock;
  CTaliroDoc doc;
  DocumentBuilder builder;
  Plan plan;
};

TEST_F(PlanForecastTest, TheOccurrencesToComeAreTheirPaymentLines) {
  const std::vector<Operation> lines = PlannedOperations(plan, doc, D(2026, 2, 11), D(2026, 4, 30));
  std::vector<std::string> seen;
  for (const Operation& op : lines)
    seen.push_back(Cp1251ToUtf8(FormatDate(op.date)) + " " + Cp1251ToUtf8(std::string(op.descr)) +
                   " " + AmountText(op.sumBGL) + (op.paid == kPaid ? "" : " unpaid"));
  // The lines come template by template and not by date, so April's rent stands before February's
  // groceries. Each payment is a line of its own; 100 EUR is 100 * 1.95583 = 195.583, rounded to
  // 195.58.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"05-04-2026 Наем 400.00", "05-04-2026 Наем 195.58 unpaid",
                                      "16-02-2026 Пазар 50.00", "02-03-2026 Пазар 50.00",
                                      "09-03-2026 Пазар 50.00"}));
  // A range whose end lies before its start gives no lines.
  EXPECT_TRUE(PlannedOperations(plan, doc, D(2026, 5, 1), D(2026, 4, 30)).empty());
}

// The report's forecast from these lines: by month from February to April.
TEST_F(PlanForecastTest, TheReportsForecastColumnsHoldThem) {
  ReportRequest request;
  request.from = DateTime::FromCivil(2026, 2, 1);
  request.to = DateTime::FromCivil(2026, 4, 30);
  request.forecast = true;
  ReportPlanInputs inputs;
  inputs.planned = ForecastOperations(plan, doc, request.to);
  std::string reason;
  const std::optional<CategoryReport> report =
      BuildCategoryReport(doc, request, false, inputs, reason);
  ASSERT_TRUE(report) << reason;
  std::vector<std::string> lines;
  for (const ReportRow& row : report->rows) {
    std::string line = Cp1251ToUtf8(row.name) + ":";
    for (const double cell : row.cells) line += " " + AmountText(cell);
    lines.push_back(line);
  }
  // March's 400.00 is the record in the document, not a planned line. The groceries of 2 and 9
  // February are past and have no operations, so February holds only the 50.00 of the 16th. Unpaid
  // lines count too: April is 400.00 + 195.58.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Жилище: 0.00 400.00 595.58", "Храна: 50.00 100.00 0.00",
                                      "ОБЩО: 50.00 500.00 595.58"}));
  ASSERT_EQ(report->balance.size(), 3u);
  // The balance runs on across the months: 0 - 50.00 - 500.00 - 595.58 = -1145.58.
  EXPECT_EQ(AmountText(report->balance[2]), "-1145.58");
}

}  // namespace
}  // namespace taliro

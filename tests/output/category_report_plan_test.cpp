// The report by category with a plan's budgets and planned operations (plain inputs here; the
// plan's own glue is tested in tests/plans).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "output/core/category_report.h"
#include "output/core/category_report_pages.h"
#include "output/core/report_chart.h"
#include "output/core/report_csv.h"
#include "support/document_builder.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

// The main view's figure for these records, as the panel writes it.
std::string TotalsFigure(const CTaliroDoc& doc, ReportType type, DateTime from, DateTime to,
                         int32_t category, const ValueUnit& unit) {
  FilterState state;
  state.dateFrom = from;
  state.dateTo = to;
  state.chosenCategories = {category};
  state.typeChoice = type == ReportType::Expense ? kExpenseOnly : kIncomeOnly;
  state.currencyChoice = AllCurrenciesEntry();
  const FilterResult r = ApplyFilter(doc, state, true, FilterRows::Places, unit);
  return type == ReportType::Expense ? r.expenseText : r.incomeText;
}

Operation Planned(DateTime date, int32_t type, int32_t category, double sum) {
  Operation op;
  op.date = date;
  op.type = type;
  op.categoryId = category;
  op.sum = sum;
  op.sumBGL = sum;
  op.paid = kPaid;
  return op;
}

class ReportPlanTest : public testing::Test {
 protected:
  ReportPlanTest() : clock(DateTime::FromCivil(2024, 6, 15, 10)), doc(clock) {}

  CategoryReport Report(const ReportRequest& request, const ReportPlanInputs& plan) {
    std::string reason;
    const std::optional<CategoryReport> report =
        BuildCategoryReport(doc, request, false, plan, reason);
    EXPECT_TRUE(report) << reason;
    return report.value_or(CategoryReport{});
  }
  const ReportRow& Row(const CategoryReport& report, std::string_view name) {
    for (const ReportRow& row : report.rows)
      if (Cp1251ToUtf8(row.name) == name) return row;
    ADD_FAILURE() << "no row " << name;
    return report.rows.front();
  }

  FixedClock clock;
  CTaliroDoc doc;
};

// Every budget's actual, for monthly and yearly budgets on parents and leaves, in month, quarter
// and year columns, BGL and EUR, expense and income, is what the totals show for the category
// with its subcategories from the budget's first day (the 1st of the month, 1 January) to the
// column's last; and the budget is its amount times the months or years the column touches.
TEST_F(ReportPlanTest, EveryBudgetsActualIsWhatTheTotalsShow) {
  DocumentBuilder b;
  b.Currency("USD").Currency("EUR");
  b.Category("А").Category("А1", "А").Category("А11", "А1").Category("Б");
  const char* categories[] = {"А", "А1", "А11", "Б", ""};
  const char* currencies[] = {"BGL", "USD", "EUR"};
  std::mt19937 random(42);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  for (int i = 0; i < 400; ++i) {
    const char* currency = currencies[pick(3)];
    const double sum = (1 + pick(100000)) / 100.0;
    b.Record(DateTime::FromCivil(2023, 1, 1 + pick(560), pick(24)), "о", 1 + pick(2),
             categories[pick(5)], sum, currency,
             currency == std::string("BGL") ? sum : (1 + pick(200000)) / 100.0);
  }
  b.LoadInto(doc);
  ReportPlanInputs plan;
  for (const char* name : {"А", "А1", "А11", "Б"})
    for (const bool income : {false, true})
      plan.budgets.push_back({b.CategoryId(name), income,
                              pick(2) ? BudgetPeriod::Month : BudgetPeriod::Year,
                              (1 + pick(50000)) / 100.0});

  for (const ValueUnit& unit : {ValueUnit(), ValueUnit::Euro(doc)})
    for (const ReportColumns columns :
         {ReportColumns::Month, ReportColumns::Quarter, ReportColumns::Year})
      for (const ReportType type : {ReportType::Expense, ReportType::Income}) {
        ReportRequest request;
        request.from = DateTime::FromCivil(2023, 3, 10);
        request.to = DateTime::FromCivil(2024, 5, 20);
        request.columns = columns;
        request.type = type;
        request.unit = unit;
        const CategoryReport report = Report(request, plan);
        ASSERT_TRUE(report.budgets);
        int budgeted = 0;
        for (const ReportRow& row : report.rows) {
          if (!row.budget) continue;
          ++budgeted;
          ASSERT_EQ(row.budget->income, type == ReportType::Income);
          ASSERT_EQ(row.budgetCells.size(), report.columns.size() + 1);
          for (size_t c = 0; c <= report.columns.size(); ++c) {
            const ReportBudgetCell& cell = row.budgetCells[c];
            const DateTime first =
                c < report.columns.size() ? report.columns[c].first : request.from;
            const DateTime last = c < report.columns.size() ? report.columns[c].last : request.to;
            const std::string where = Cp1251ToUtf8(row.path) + " column " + std::to_string(c);
            ASSERT_EQ(AmountText(cell.actual) + " " + report.label,
                      TotalsFigure(doc, type, cell.actualFrom, last, row.categoryId, unit))
                << where;
            const bool monthly = row.budget->period == BudgetPeriod::Month;
            const int periods =
                monthly ? (last.Year() - first.Year()) * 12 + last.Month() - first.Month() + 1
                        : last.Year() - first.Year() + 1;
            EXPECT_EQ(AmountText(cell.budget),
                      AmountText(unit.FromLeva(row.budget->amountBGL) * periods))
                << where;
            EXPECT_EQ(cell.actualFrom, monthly ? DateTime::FromCivil(first.Year(), first.Month(), 1)
                                               : DateTime::FromCivil(first.Year(), 1, 1))
                << where;
            // Columns of whole months: a monthly budget's actual is the cell itself.
            if (monthly && c > 0 && c < report.columns.size()) {
              EXPECT_EQ(AmountText(cell.actual), AmountText(row.cells[c])) << where;
            }
          }
        }
        EXPECT_EQ(budgeted, 4);
      }
}

// Храна > Месо; Кола. 2024: Храна 100 in January, Месо 350 in February; Кола 1200 in March.
class ReportBudgetFixture : public ReportPlanTest {
 protected:
  void SetUp() override {
    b.Category("Храна").Category("Месо", "Храна").Category("Кола").Category("Заплата");
    b.Record(DateTime::FromCivil(2024, 1, 10), "хляб", kExpense, "Храна", 100);
    b.Record(DateTime::FromCivil(2024, 2, 3), "кайма", kExpense, "Месо", 350);
    b.Record(DateTime::FromCivil(2024, 3, 1), "гуми", kExpense, "Кола", 1200);
    b.Record(DateTime::FromCivil(2024, 3, 25), "заплата", kIncome, "Заплата", 2000);
    b.LoadInto(doc);
    request.from = DateTime::FromCivil(2024, 1, 1);
    request.to = DateTime::FromCivil(2024, 3, 31);
    plan.budgets = {{b.CategoryId("Храна"), false, BudgetPeriod::Month, 300},
                    {b.CategoryId("Кола"), false, BudgetPeriod::Year, 1000},
                    {b.CategoryId("Заплата"), true, BudgetPeriod::Month, 1500}};
  }
  // budget/actual/remaining/used per column, then the whole period's.
  static std::string Cells(const ReportRow& row) {
    std::string out;
    for (const ReportBudgetCell& c : row.budgetCells)
      out += (out.empty() ? "" : " | ") + AmountText(c.budget) + " " + AmountText(c.actual) + " " +
             AmountText(c.Remaining()) + " " + BudgetUsedText(c);
    return out;
  }

  DocumentBuilder b;
  ReportRequest request;
  ReportPlanInputs plan;
};

TEST_F(ReportBudgetFixture, OverspentCellsAreMarkedInEveryOutput) {
  const CategoryReport report = Report(request, plan);
  EXPECT_EQ(Cells(Row(report, "Храна")),
            "300.00 100.00 200.00 33.3 | 300.00 350.00 -50.00 116.7 ! | 300.00 0.00 300.00 0.0 | "
            "900.00 450.00 450.00 50.0");
  // A yearly budget in months: the year so far against the year's.
  EXPECT_EQ(
      Cells(Row(report, "Кола")),
      "1000.00 0.00 1000.00 0.0 | 1000.00 0.00 1000.00 0.0 | 1000.00 1200.00 -200.00 120.0 ! | "
      "1000.00 1200.00 -200.00 120.0 !");
  EXPECT_FALSE(Row(report, "Месо").budget);
  EXPECT_FALSE(Row(report, "ОБЩО").budget);

  // The figures' columns, with the mark in the text and the overspent flag for the colour.
  const ReportRow& food = Row(report, "Храна");
  const std::vector<ReportFigureColumn> figures = ReportFigureColumns(report);
  ASSERT_EQ(figures.size(), 16u);
  EXPECT_EQ(ReportFigureHead(report, figures[5], " "), "02-2024 бюджет");
  EXPECT_EQ(ReportFigureHead(report, figures[7], " "), "02-2024 % изп.");
  EXPECT_EQ(ReportFigureText(food, figures[7]), "116.7 !");
  EXPECT_TRUE(ReportFigureOverspent(food, figures[4]));
  EXPECT_FALSE(ReportFigureOverspent(food, figures[0]));
  EXPECT_EQ(ReportFigureText(Row(report, "Месо"), figures[5]), "");

  const std::string csv =
      ReportCsv(report, [](std::string_view text, bool) { return std::string(text); });
  EXPECT_NE(csv.find("\r\nХрана,Храна,100.00,300.00,200.00,33.3,350.00,300.00,-50.00,116.7 !,"),
            std::string::npos)
      << csv;

  // On paper: red and marked, the headings beside the column's title.
  CategoryReportHeading heading;
  const ReportFrame frame{2870, 1900, 45, true};
  const CategoryReportPages pages = LayoutCategoryReportPages(report, heading, frame);
  bool red = false, marked = false, head = false;
  for (const ReportText& t : pages.pages.front().texts) {
    if (t.text == "116.7 !") marked = red = t.red;
    if (t.text == "бюджет") head = true;
    if (t.text == "100.00") {
      EXPECT_FALSE(t.red);
    }
  }
  EXPECT_TRUE(marked && red && head);

  // The shares chart (and its picture): the period's overspent category.
  const ReportChartPicture chart = LayoutReportChart(report, ReportChartKind::Shares, 700, 400);
  std::vector<std::string> values;
  for (const ReportChartText& t : chart.texts)
    if (t.align == ReportChartAlign::Left) values.push_back(t.text + (t.rgb ? " red" : ""));
  EXPECT_EQ(values, (std::vector<std::string>{"1200.00 (72.7 %) ! red", "450.00 (27.3 %)"}));
}

TEST_F(ReportBudgetFixture, WhereABudgetDoesNotApply) {
  // Income budgets are never overspent; a budgeted row with nothing in it still shows.
  request.type = ReportType::Income;
  CategoryReport report = Report(request, plan);
  ASSERT_EQ(report.rows.size(), 2u);
  EXPECT_EQ(Cells(Row(report, "Заплата")),
            "1500.00 0.00 1500.00 0.0 | 1500.00 0.00 1500.00 0.0 | 1500.00 2000.00 -500.00 133.3 | "
            "4500.00 2000.00 2500.00 44.4");
  request.from = DateTime::FromCivil(2024, 5, 1);
  request.to = DateTime::FromCivil(2024, 5, 31);
  report = Report(request, plan);
  ASSERT_EQ(report.rows.size(), 2u);
  EXPECT_EQ(Cells(report.rows[0]), "1500.00 0.00 1500.00 0.0 | 1500.00 0.00 1500.00 0.0");

  // No budgets for income − expense, for one currency, or for a parent's own records alone.
  request = ReportRequest();
  request.from = DateTime::FromCivil(2024, 1, 1);
  request.to = DateTime::FromCivil(2024, 3, 31);
  request.type = ReportType::Both;
  EXPECT_FALSE(Report(request, plan).budgets);
  request.type = ReportType::Expense;
  request.currencyId = kBaseCurrencyId;
  EXPECT_FALSE(Report(request, plan).budgets);
  request.currencyId.reset();
  request.categories = {b.CategoryId("Храна"), b.CategoryId("Кола")};
  report = Report(request, plan);
  EXPECT_FALSE(Row(report, "Храна").budget);
  EXPECT_TRUE(Row(report, "Кола").budget);

  // In EUR, as the figures are.
  request = ReportRequest();
  request.from = DateTime::FromCivil(2024, 1, 1);
  request.to = DateTime::FromCivil(2024, 1, 31);
  request.unit = ValueUnit::Euro(doc);
  report = Report(request, plan);
  EXPECT_EQ(Cells(Row(report, "Храна")), "153.39 51.13 102.26 33.3 | 153.39 51.13 102.26 33.3");
}

// Today is 15 June 2024. Planned: rent 500 on the 5th of June, July and August, a salary 2000 on
// 30 June, one in a category the document lacks; a register's record dated 20 July.
TEST_F(ReportBudgetFixture, AForecastHoldsThePlannedOperationsAfterToday) {
  const int32_t car = b.CategoryId("Кола");
  b.Record(DateTime::FromCivil(2024, 6, 10), "бензин", kExpense, "Кола", 80);
  b.Record(DateTime::FromCivil(2024, 7, 20), "по-рано записано", kExpense, "Кола", 40);
  b.LoadInto(doc);
  plan.planned = {Planned(DateTime::FromCivil(2024, 6, 5), kExpense, car, 500),
                  Planned(DateTime::FromCivil(2024, 7, 5), kExpense, car, 500),
                  Planned(DateTime::FromCivil(2024, 8, 5), kExpense, car, 500),
                  Planned(DateTime::FromCivil(2024, 6, 30), kIncome, b.CategoryId("Заплата"), 2000),
                  Planned(DateTime::FromCivil(2024, 7, 1), kExpense, 99, 7),
                  Planned(DateTime::FromCivil(2024, 8, 9), kExpense, b.CategoryId("Храна"), 30),
                  Planned(DateTime::FromCivil(2024, 8, 9), kExpense, b.CategoryId("Месо"), 20)};
  request.from = DateTime::FromCivil(2024, 5, 1);
  request.to = DateTime::FromCivil(2024, 8, 31);
  request.forecast = true;
  CategoryReport report = Report(request, plan);
  ASSERT_EQ(report.columns.size(), 4u);
  EXPECT_FALSE(report.columns[0].forecast);
  EXPECT_TRUE(report.columns[1].forecast);  // June has days after today
  EXPECT_TRUE(report.columns[3].forecast);
  const ReportRow& carRow = Row(report, "Кола");
  // June's rent is past: not in the forecast (it is due, not planned); July's is beside the
  // register's record.
  EXPECT_EQ(AmountText(carRow.cells[1]), "80.00");
  EXPECT_EQ(AmountText(carRow.cells[2]), "540.00");
  EXPECT_EQ(AmountText(carRow.cells[3]), "500.00");
  EXPECT_EQ(AmountText(carRow.planned[2]), "500.00");
  EXPECT_EQ(carRow.plannedCounts[2], 1u);
  EXPECT_EQ(carRow.counts[2], 1u);  // the register's record alone
  // A parent's own planned lines make its "(само …)" row, as its records would.
  EXPECT_EQ(AmountText(Row(report, "Храна").cells[3]), "50.00");
  EXPECT_EQ(AmountText(Row(report, "(само „Храна“)").cells[3]), "30.00");
  EXPECT_EQ(Row(report, "(само „Храна“)").count, 0u);
  EXPECT_EQ(AmountText(carRow.total), "1120.00");
  EXPECT_EQ(AmountText(Row(report, "без категория").cells[2]), "7.00");
  // The yearly budget counts the forecast in: 1200 + 80 + 540 by July.
  EXPECT_EQ(AmountText(carRow.budgetCells[2].actual), "1820.00");
  // The register's balance (2000 − 1650 before May), then the planned salary and payments.
  ASSERT_EQ(report.balance.size(), 4u);
  EXPECT_EQ(AmountText(report.balance[0]), "350.00");
  EXPECT_EQ(AmountText(report.balance[1]), "2270.00");
  EXPECT_EQ(AmountText(report.balance[2]), "1723.00");
  EXPECT_EQ(AmountText(report.balance[3]), "1173.00");
  EXPECT_EQ(ReportFigureHead(report, {ReportFigure::Cell, 2}, " "), "07-2024 прогноза");

  // A forecast's figures lead to no list; the months before do.
  const size_t row = static_cast<size_t>(&carRow - report.rows.data());
  EXPECT_TRUE(DrillOf(report, row, 0));
  EXPECT_FALSE(DrillOf(report, row, 2));
  EXPECT_FALSE(DrillOf(report, row, std::nullopt));
  EXPECT_NE(CellTooltip(report, row, 2).find("операции: 1\nпрогноза: и 1 планирани"),
            std::string::npos);
  EXPECT_NE(CellTooltip(report, row, std::nullopt).find("операции: 2\nпрогноза: и 2 планирани"),
            std::string::npos);

  // Without the forecast the planned operations count nowhere.
  request.forecast = false;
  report = Report(request, plan);
  EXPECT_EQ(AmountText(Row(report, "Кола").cells[3]), "0.00");
  EXPECT_TRUE(report.balance.empty());
  EXPECT_FALSE(report.columns[3].forecast);

  // Twelve months ahead at most: to the end of June 2025.
  EXPECT_EQ(FormatDate(ForecastLimit(clock.Now())), "30-06-2025");
  request.forecast = true;
  request.to = DateTime::FromCivil(2025, 7, 1);
  std::string reason;
  EXPECT_FALSE(BuildCategoryReport(doc, request, false, plan, reason));
  EXPECT_EQ(reason, "прогнозата стига най-много 12 месеца напред: до 30-06-2025");
}

}  // namespace
}  // namespace taliro

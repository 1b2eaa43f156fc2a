/*
 * Checks reports by category against two registers: a generated one, whose figures must match the
 * text the main view's filter produces, and a small hand-made one with expected lines written out.
 * Both fill a DocumentBuilder, load it into the fixture's document and build reports from a
 * ReportRequest through Report(). That helper treats a refusal as a failure, so the test of
 * refused requests calls BuildCategoryReport itself. Model text is Windows-1251 and is converted
 * to UTF-8 before it is compared with the literals here. Dates relative to today rest on the fixed
 * clock, 15 June 2024.
 */
#include "output/core/category_report.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/amounts.h"
#include "model/clock.h"
#include "model/cp1251.h"
#include "model/settings_store.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "support/document_builder.h"
#include "view/core/filter.h"

namespace taliro {
namespace {

class CategoryReportTest : public testing::Test {
 protected:
  // The document is built from the clock, and members are initialised in declaration order, so
  // clock has to stay declared above doc.
  CategoryReportTest() : clock(DateTime::FromCivil(2024, 6, 15, 10)), doc(clock) {}

  // A refusal fails the test with its reason but does not stop it: the caller gets a default
  // report. Tests that index into rows or columns therefore depend on the request being accepted.
  CategoryReport Report(const ReportRequest& request, bool showEmpty = false) {
    std::string reason;
    const std::optional<CategoryReport> report =
        BuildCategoryReport(doc, request, showEmpty, reason);
    EXPECT_TRUE(report) << reason;
    return report.value_or(CategoryReport{});
  }

  FixedClock clock;
  CTaliroDoc doc;
};

// What the main view's filter shows for the same records: the figure of the total the type
// names, as the panel writes it.
std::string TotalsFigure(const CTaliroDoc& doc, const ReportRequest& request, DateTime from,
                         DateTime to, std::vector<int32_t> categories, bool subcategories) {
  FilterState state;
  state.dateFrom = from;
  state.dateTo = to;
  state.chosenCategories = std::move(categories);
  state.typeChoice = request.type == ReportType::Expense  ? kExpenseOnly
                     : request.type == ReportType::Income ? kIncomeOnly
                                                          : kBothTypes;
  state.paidChoice = request.paidChoice;
  // The filter takes a currency by its displayed name, while the request holds an id, so the id is
  // translated here. An id other than the base one must exist in the document, because the result
  // of FindCurrency is dereferenced unchecked.
  if (!request.currencyId)
    state.currencyChoice = AllCurrenciesEntry();
  else if (*request.currencyId == kBaseCurrencyId)
    state.currencyChoice = BaseCurrencyName();
  else
    state.currencyChoice = doc.FindCurrency(*request.currencyId)->name;
  const FilterResult r = ApplyFilter(doc, state, subcategories, FilterRows::Places, request.unit);
  // The reference points into the local result; returning by value copies the text before that
  // result is destroyed.
  const std::string& text = request.type == ReportType::Expense  ? r.expenseText
                            : request.type == ReportType::Income ? r.incomeText
                                                                 : r.balanceText;
  return text;
}

// Every cell, every row total and every parent row of reports over a generated register equals
// what the totals show for that category, those days and the same choices.
TEST_F(CategoryReportTest, EveryCellIsWhatTheTotalsShow) {
  DocumentBuilder b;
  b.Currency("USD").Currency("EUR");
  // Three levels deep, А > А1 > А11, so that a parent's figure has to gather records from more
  // than its direct children.
  b.Category("А").Category("А1", "А").Category("А11", "А1").Category("А2", "А");
  b.Category("Б").Category("Б1", "Б").Category("В");
  const char* categories[] = {"", "А", "А1", "А11", "А2", "Б", "Б1", "В"};
  const char* currencies[] = {"BGL", "USD", "EUR"};
  // The fixed seed makes a failing variant come back on the next run of the same build.
  std::mt19937 random(41);
  const auto pick = [&random](int n) {
    return static_cast<int>(random() % static_cast<unsigned>(n));
  };
  for (int i = 0; i < 700; ++i) {
    // Days are counted on from 1 November 2023 as far as day 470, which carried into later months
    // is 12 February 2025. Records thus fall on both sides of the requested period, 20 November
    // 2023 to 31 January 2025, and a report that ignored its limits would differ from the totals.
    const DateTime date = DateTime::FromCivil(2023, 11, 1 + pick(470), pick(24), pick(60));
    const int32_t type = pick(10) == 0 ? 3 : 1 + pick(2);
    const double sum = (1 + pick(200000)) / 100.0;
    const char* currency = currencies[pick(3)];
    // A BGL record has equal sum and value; for the others the value is drawn separately, so a
    // report that mixed up the two would show a different figure.
    const double value = currency == std::string("BGL") ? sum : (1 + pick(400000)) / 100.0;
    b.Record(date, "о", type, categories[pick(8)], sum, currency, value);
    // Unpaid() takes no record, so it has to follow directly the Record() call it belongs to.
    // About a third of the records get it.
    if (pick(3) == 0) b.Unpaid();
  }
  b.LoadInto(doc);

  const ValueUnit units[] = {ValueUnit(), ValueUnit::Euro(doc)};
  const std::optional<int32_t> currencyChoices[] = {std::nullopt, kBaseCurrencyId,
                                                    b.CurrencyId("USD"), b.CurrencyId("EUR")};
  int variant = 0;
  for (const ValueUnit& unit : units)
    for (const ReportColumns columns :
         {ReportColumns::Month, ReportColumns::Quarter, ReportColumns::Year})
      for (const ReportType type : {ReportType::Expense, ReportType::Income, ReportType::Both}) {
        ReportRequest request;
        request.from = DateTime::FromCivil(2023, 11, 20);
        request.to = DateTime::FromCivil(2025, 1, 31);
        request.columns = columns;
        request.type = type;
        request.unit = unit;
        // Currency, paid choice and depth follow the variant number instead of having loops of
        // their own, which keeps the test at 2 x 3 x 3 = 18 reports. Depth 2 is set for numbers 4,
        // 9 and 14.
        request.currencyId = currencyChoices[variant % 4];
        request.paidChoice = variant % 3;
        if (variant % 5 == 4) request.depth = 2;
        // Counted up before the checks, so a failure message shows one more than the number that
        // chose the options: "variant 5" ran with 4, which means all currencies, paid choice 1 and
        // depth 2.
        ++variant;
        const CategoryReport report = Report(request);
        // Without rows the loops below would compare nothing and the test would pass.
        ASSERT_FALSE(report.rows.empty());
        const std::string label = " " + report.label;
        for (const ReportRow& row : report.rows) {
          // The filter has no way to choose categories missing from the document, so there is no
          // figure to compare this row with.
          if (row.kind == ReportRowKind::Missing) continue;
          std::vector<int32_t> chosen;
          // For the total row the list stays empty, which puts no limit on the category.
          if (row.kind != ReportRowKind::Total) chosen = {row.categoryId};
          // A parent row and the row of its own records carry the same category, and only the
          // parent includes the subcategories. The kind has to be tested too, or the two would be
          // compared with the same figure.
          const bool subcategories = row.kind == ReportRowKind::Category && row.parentRow;
          const std::string where = Cp1251ToUtf8(row.path) + " variant " + std::to_string(variant);
          for (size_t c = 0; c < report.columns.size(); ++c)
            ASSERT_EQ(AmountText(row.cells[c]) + label,
                      TotalsFigure(doc, request, report.columns[c].first, report.columns[c].last,
                                   chosen, subcategories))
                << where << " column " << c;
          // The row total is compared with a filter over the whole period, not with the sum of the
          // cells, so a record lost between two columns would show up here.
          ASSERT_EQ(AmountText(row.total) + label,
                    TotalsFigure(doc, request, request.from, request.to, chosen, subcategories))
              << where;
        }
      }
}

// Храна > Месо, Плодове; Кола; Заплата. From 15 January to 10 March: three months, two of them
// partial, each counted whole.
class CategoryReportFixture : public CategoryReportTest {
 protected:
  CategoryReportFixture() {
    b.Category("Храна").Category("Месо", "Храна").Category("Плодове", "Храна");
    b.Category("Кола").Category("Заплата");
    // Five days before the period: its 99 must not appear in any row. It is also the earliest
    // record, which the quick period "from the start" depends on.
    b.Record(DateTime::FromCivil(2024, 1, 10), "преди", kExpense, "Кола", 99);
    b.Record(DateTime::FromCivil(2024, 1, 20), "хляб", kExpense, "Храна", 10);
    b.Record(DateTime::FromCivil(2024, 1, 25, 23, 59), "пържоли", kExpense, "Месо", 30);
    b.Record(DateTime::FromCivil(2024, 2, 3), "кайма", kExpense, "Месо", 20);
    b.Record(DateTime::FromCivil(2024, 2, 10), "бензин", kExpense, "Кола", 40);
    // The empty category name produces the "без категория" row.
    b.Record(DateTime::FromCivil(2024, 2, 11), "без", kExpense, "", 5);
    b.Record(DateTime::FromCivil(2024, 2, 15), "заплата", kIncome, "Заплата", 1000);
    b.LoadInto(doc);
    request.from = DateTime::FromCivil(2024, 1, 15);
    request.to = DateTime::FromCivil(2024, 3, 10);
  }

  // path: cells | total | average | share
  static std::vector<std::string> Lines(const CategoryReport& report) {
    std::vector<std::string> lines;
    for (const ReportRow& row : report.rows) {
      // Two spaces for each level, so the expected lines check the nesting as well as the figures.
      std::string line =
          std::string(static_cast<size_t>(row.level) * 2, ' ') + Cp1251ToUtf8(row.name) + ":";
      for (const double cell : row.cells) line += " " + AmountText(cell);
      line += " | " + AmountText(row.total) + " | " + AmountText(row.average) + " | " +
              ShareText(row.share);
      lines.push_back(line);
    }
    return lines;
  }

  DocumentBuilder b;
  ReportRequest request;
};

TEST_F(CategoryReportFixture, RowsTotalsAverageAndShare) {
  // The average divides by three months and the share by the grand total: Храна has 60 / 3 = 20.00
  // and 60 / 105 = 57.1%. With income minus expense the total is 1000 - 105 = 895, so a share can
  // pass 100 (1000 / 895 = 111.7%) or be negative. Depth 1 folds the children into their parent
  // without changing its 60. Плодове has no records and appears only when empty rows are asked
  // for.
  struct Case {
    const char* name;
    ReportType type;
    std::optional<int> depth;
    bool showEmpty;
    std::vector<std::string> lines;
  } cases[] = {
      {"expense",
       ReportType::Expense,
       std::nullopt,
       false,
       {"Кола: 0.00 40.00 0.00 | 40.00 | 13.33 | 38.1",
        "Храна: 40.00 20.00 0.00 | 60.00 | 20.00 | 57.1",
        "  (само „Храна“): 10.00 0.00 0.00 | 10.00 | 3.33 | 9.5",
        "  Месо: 30.00 20.00 0.00 | 50.00 | 16.67 | 47.6",
        "без категория: 0.00 5.00 0.00 | 5.00 | 1.67 | 4.8",
        "ОБЩО: 40.00 65.00 0.00 | 105.00 | 35.00 | 100.0"}},
      {"income minus expense",
       ReportType::Both,
       std::nullopt,
       false,
       {"Заплата: 0.00 1000.00 0.00 | 1000.00 | 333.33 | 111.7",
        "Кола: 0.00 -40.00 0.00 | -40.00 | -13.33 | -4.5",
        "Храна: -40.00 -20.00 0.00 | -60.00 | -20.00 | -6.7",
        "  (само „Храна“): -10.00 0.00 0.00 | -10.00 | -3.33 | -1.1",
        "  Месо: -30.00 -20.00 0.00 | -50.00 | -16.67 | -5.6",
        "без категория: 0.00 -5.00 0.00 | -5.00 | -1.67 | -0.6",
        "ОБЩО: -40.00 935.00 0.00 | 895.00 | 298.33 | 100.0"}},
      {"top level only",
       ReportType::Expense,
       1,
       false,
       {"Кола: 0.00 40.00 0.00 | 40.00 | 13.33 | 38.1",
        "Храна: 40.00 20.00 0.00 | 60.00 | 20.00 | 57.1",
        "без категория: 0.00 5.00 0.00 | 5.00 | 1.67 | 4.8",
        "ОБЩО: 40.00 65.00 0.00 | 105.00 | 35.00 | 100.0"}},
      {"empty rows asked for",
       ReportType::Income,
       std::nullopt,
       true,
       {"Заплата: 0.00 1000.00 0.00 | 1000.00 | 333.33 | 100.0",
        "Кола: 0.00 0.00 0.00 | 0.00 | 0.00 | 0.0", "Храна: 0.00 0.00 0.00 | 0.00 | 0.00 | 0.0",
        "  Месо: 0.00 0.00 0.00 | 0.00 | 0.00 | 0.0",
        "  Плодове: 0.00 0.00 0.00 | 0.00 | 0.00 | 0.0",
        "ОБЩО: 0.00 1000.00 0.00 | 1000.00 | 333.33 | 100.0"}},
  };
  for (const Case& c : cases) {
    // The request is shared by the cases, so each one sets both type and depth and inherits
    // nothing from the case before.
    request.type = c.type;
    request.depth = c.depth;
    const CategoryReport report = Report(request, c.showEmpty);
    EXPECT_EQ(report.months, 3) << c.name;
    EXPECT_EQ(Lines(report), c.lines) << c.name;
  }
}

// Columns are cut to the period: the January, quarter and year columns begin on 15 January, and
// the last column ends on 10 March whatever the division.
TEST_F(CategoryReportFixture, ColumnsAndTheirDays) {
  struct Case {
    ReportColumns columns;
    std::vector<std::string> titles;
    std::string firstDays;
  } cases[] = {
      {ReportColumns::Month, {"01-2024", "02-2024", "03-2024"}, "15-01-2024 01-02-2024 01-03-2024"},
      {ReportColumns::Quarter, {"Т1-2024"}, "15-01-2024"},
      {ReportColumns::Year, {"2024"}, "15-01-2024"},
      {ReportColumns::Period, {"15-01-2024 – 10-03-2024"}, "15-01-2024"},
  };
  for (const Case& c : cases) {
    request.columns = c.columns;
    const CategoryReport report = Report(request);
    std::vector<std::string> titles;
    std::string firstDays;
    for (size_t i = 0; i < report.columns.size(); ++i) {
      titles.push_back(Cp1251ToUtf8(ReportColumnTitle(report, i)));
      firstDays += (i ? " " : "") + Cp1251ToUtf8(FormatDate(report.columns[i].first));
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(firstDays, c.firstDays);
    EXPECT_EQ(Cp1251ToUtf8(FormatDate(report.columns.back().last)), "10-03-2024");
  }
}

TEST_F(CategoryReportFixture, ChosenCategoriesAreTheRows) {
  // Without subcategories only the record filed directly under Храна counts, 10 of its 60. The
  // total covers the chosen rows alone, so the share is 100.
  request.categories = {b.CategoryId("Храна")};
  EXPECT_EQ(Lines(Report(request)),
            (std::vector<std::string>{"Храна: 10.00 0.00 0.00 | 10.00 | 3.33 | 100.0",
                                      "ОБЩО: 10.00 0.00 0.00 | 10.00 | 3.33 | 100.0"}));
  // The same choice now takes in Месо, and shares are measured against the new total: 10 / 60 =
  // 16.7% and 50 / 60 = 83.3%.
  request.subcategories = true;
  EXPECT_EQ(Lines(Report(request)),
            (std::vector<std::string>{"Храна: 40.00 20.00 0.00 | 60.00 | 20.00 | 100.0",
                                      "  (само „Храна“): 10.00 0.00 0.00 | 10.00 | 3.33 | 16.7",
                                      "  Месо: 30.00 20.00 0.00 | 50.00 | 16.67 | 83.3",
                                      "ОБЩО: 40.00 20.00 0.00 | 60.00 | 20.00 | 100.0"}));
}

TEST_F(CategoryReportFixture, BadRequestsAreRefusedAndAnEmptyPeriodIsNot) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*edit)(ReportRequest&);
    std::string reason;
  } cases[] = {
      {"from after to", [](ReportRequest& r) { r.from = DateTime::FromCivil(2024, 3, 11); },
       "началото на периода (11-03-2024) е след края му (10-03-2024)"},
      {"unknown category", [](ReportRequest& r) { r.categories = {77}; },
       "документът няма категория с номер 77"},
      {"depth 0", [](ReportRequest& r) { r.depth = 0; }, "дълбочината трябва да е поне 1"},
      {"centuries by month",
       [](ReportRequest& r) {
         // Years 100 to 9999 make 9900 x 12 = 118800 months; the 950408 in the message is 8 x
         // 118801.
         r.from = DateTime::FromCivil(100, 1, 1);
         r.to = DateTime::FromCivil(9999, 12, 31);
       },
       "справката би имала 950408 клетки, повече от 250000: изберете по-кратък период, по-големи "
       "колони или по-малка дълбочина"},
  };
  for (const Case& c : cases) {
    // Each case edits its own copy, so one bad value cannot cause the refusal expected from
    // another.
    ReportRequest r = request;
    c.edit(r);
    std::string reason;
    EXPECT_FALSE(BuildCategoryReport(doc, r, false, reason)) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
  // A period of a single day is valid, while a start one day after the end is refused above. With
  // no records on that day even the total row is left out, but the column remains.
  request.from = request.to = DateTime::FromCivil(2024, 3, 10);
  const CategoryReport empty = Report(request);
  EXPECT_TRUE(empty.rows.empty());
  EXPECT_EQ(empty.columns.size(), 1u);
  EXPECT_EQ(EmptyReportNote(), "няма операции за периода");
}

// A locked document is not a refusal: a report still comes back, marked as locked and without
// rows, which is why Report() can be used here.
TEST_F(CategoryReportFixture, ALockedDocumentRevealsNothing) {
  doc.SetPassword("x");
  const CategoryReport report = Report(request);
  EXPECT_TRUE(report.locked);
  EXPECT_TRUE(report.rows.empty());
}

TEST_F(CategoryReportFixture, ACellDrillsToItsCategoryDaysAndType) {
  const CategoryReport report = Report(request);
  struct Case {
    const char* name;
    // An index into the expense report's rows: 0 Кола, 1 Храна, 2 its own records, 3 Месо, 4 no
    // category, 5 the total. Adding a record or category to the fixture can shift these.
    size_t row;
    // No column means the row's total, which leads to the whole period.
    std::optional<size_t> column;
    // A "+" after the name means subcategories are included, and "*" stands for no category limit.
    // The February cell of Храна counts one operation, and that one is filed under Месо.
    std::string want;  // category, subcategories, days; or "none"
    std::string tooltip;
  } cases[] = {
      {"a parent in February", 1, 1, "Храна+ 01-02-2024 29-02-2024",
       "Храна\n01-02-2024 – 29-02-2024\nоперации: 1"},
      {"its own records", 2, std::nullopt, "Храна 15-01-2024 10-03-2024",
       "Храна / (само „Храна“)\n15-01-2024 – 10-03-2024\nоперации: 1"},
      {"a child in January", 3, 0, "Месо 15-01-2024 31-01-2024",
       "Храна / Месо\n15-01-2024 – 31-01-2024\nоперации: 1"},
      {"the missing categories", 4, 1, "none",
       "Категориите на тези записи липсват в документа и филтърът не може да ги избере: редът не "
       "води до списъка."},
      {"the total row", 5, 2, "* 01-03-2024 10-03-2024",
       "ОБЩО\n01-03-2024 – 10-03-2024\nоперации: 0"},
  };
  for (const Case& c : cases) {
    const std::optional<ReportDrill> drill = DrillOf(report, c.row, c.column);
    std::string got = "none";
    // Only the row without a category has no drill. A total cell with no operations still leads to
    // its days.
    if (drill) {
      got = drill->categoryId ? Cp1251ToUtf8(doc.FindCategory(*drill->categoryId)->name) : "*";
      if (drill->subcategories) got += "+";
      got +=
          " " + Cp1251ToUtf8(FormatDate(drill->from)) + " " + Cp1251ToUtf8(FormatDate(drill->to));
      EXPECT_EQ(drill->type, ReportType::Expense);
    }
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_EQ(CellTooltip(report, c.row, c.column), c.tooltip) << c.name;
  }
}

TEST_F(CategoryReportFixture, QuickPeriods) {
  // Months and years are taken whole even where they run past today, 15 June: this month ends on
  // the 30th, and the last twelve months are July 2023 to June 2024. Only "from the start" ends
  // today, and it begins at the earliest record, 10 January.
  struct Case {
    QuickPeriod choice;
    std::string days;
  } cases[] = {
      {QuickPeriod::ThisMonth, "01-06-2024 30-06-2024"},
      {QuickPeriod::LastMonth, "01-05-2024 31-05-2024"},
      {QuickPeriod::ThisYear, "01-01-2024 31-12-2024"},
      {QuickPeriod::LastYear, "01-01-2023 31-12-2023"},
      {QuickPeriod::Last12Months, "01-07-2023 30-06-2024"},
      {QuickPeriod::FromTheStart, "10-01-2024 15-06-2024"},
  };
  for (const Case& c : cases) {
    DateTime from, to;
    QuickPeriodDays(c.choice, doc, from, to);
    EXPECT_EQ(Cp1251ToUtf8(FormatDate(from)) + " " + Cp1251ToUtf8(FormatDate(to)), c.days);
  }
}

}  // namespace
}  // namespace taliro

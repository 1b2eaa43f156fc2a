#pragma once
// Where the money goes: the figures of the category tree by month, quarter, year or the whole
// period. A cell is what the main view's totals show for that category (its subcategories
// summed in for a parent row), that column's days and the same choices: the same records, the
// same exact sum, rounded once when shown. One pass over the records; the memory is the grid's.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/date_time.h"
#include "model/plan.h"
#include "model/records.h"
#include "model/value_unit.h"

namespace taliro {

class CTaliroDoc;

enum class ReportColumns { Month, Quarter, Year, Period };
// The words of the totals: expense, income, or both as income − expense.
enum class ReportType { Expense, Income, Both };

// A grid larger than this is refused: a period of centuries by month is a mistake, not a report.
inline constexpr uint64_t kLargestReportCells = 250'000;

struct ReportRequest {
  DateTime from;  // whole days, both inclusive
  DateTime to;
  ReportColumns columns = ReportColumns::Month;
  ReportType type = ReportType::Expense;
  std::optional<int> depth;  // the levels of rows shown, 1 = the top rows alone; none: all
  // Empty: every category. Otherwise the rows are these categories, as the filter chooses them:
  // each alone, or with its subcategories beneath it when subcategories is set.
  std::vector<int32_t> categories;
  bool subcategories = false;
  // Nothing: all currencies, each payment's value in the unit. Otherwise one currency (0 = BGL):
  // its payments' amounts, in the unit only when it is BGL.
  std::optional<int32_t> currencyId;
  int paidChoice = 0;  // 0 all, 1 paid only, 2 unpaid only, as the filter numbers them
  ValueUnit unit;
  // The columns after today hold the planned operations too, shown apart, and a row gives the
  // expected balance at each column's end. The period may reach kForecastMonths ahead.
  bool forecast = false;
};

// What the plan adds to a report, read from it by the caller: the budgets, shown beside the
// figures of the expense or income report of all currencies, and the planned payment lines
// (as records: day, type, category, currency, amount, value in BGL, paid), which count only in a
// forecast and only after today.
struct ReportPlanInputs {
  std::vector<Budget> budgets;
  std::vector<Operation> planned;
};

// A forecast reaches to the end of the twelfth month after today's.
inline constexpr int kForecastMonths = 12;
DateTime ForecastLimit(DateTime today);

enum class ReportRowKind {
  Category,  // a category, with its subcategories summed in
  Own,       // a parent's records of its own: "(само „Храна“)"
  Missing,   // records whose category the document lacks: "без категория"
  Total,     // "ОБЩО"
};

struct ReportPeriodColumn {
  DateTime first;         // midnight of its first day
  DateTime last;          // midnight of its last day
  bool forecast = false;  // it has days after today, which hold the planned operations too
};

// A budget against what was spent (or earned) in a column. A budget is compared over whole
// periods of its own: a monthly one counts once for each calendar month the column touches, and
// its actual runs from the first of the column's first month; a yearly one counts once for each
// calendar year the column touches, and its actual runs from 1 January of the column's first
// year, so a month's column shows the year so far against the year's budget. For columns of
// whole months (or years) the actual of a monthly (yearly) budget is the cell itself.
struct ReportBudgetCell {
  double budget = 0.0;  // in the report's unit, unrounded
  double actual = 0.0;
  std::optional<double> used;  // % of the budget; nothing when it is 0
  bool overspent = false;      // an expense budget whose actual is above it, as shown
  DateTime actualFrom;         // the first day the actual counts
  double Remaining() const { return budget - actual; }
};

struct ReportRow {
  ReportRowKind kind = ReportRowKind::Category;
  int32_t categoryId = 0;        // Category and Own; 0 otherwise
  int level = 0;                 // 0 at the top
  int parent = -1;               // index of the parent row among the rows shown; -1 at the top
  bool parentRow = false;        // has rows beneath it: a drill-down takes its subcategories
  std::string name;              // Windows-1251
  std::string path;              // names from the top, " / " between them (Windows-1251)
  std::vector<double> cells;     // one a column, unrounded
  std::vector<uint32_t> counts;  // the records in each cell
  double total = 0.0;
  uint32_t count = 0;
  double average = 0.0;         // total per month of the period
  std::optional<double> share;  // % of the ОБЩО row's total; nothing when that is 0
  // The planned part of each cell (in cells and total too; not in counts and count, which are
  // the register's records), and the planned lines of each cell and of the whole period; empty
  // without a forecast.
  std::vector<double> planned;
  std::vector<uint32_t> plannedCounts;
  // The row's budget as stored, and its figures: one a column, then the whole period's. Only a
  // category row that sums the category with its subcategories, as a budget counts, has one.
  std::optional<Budget> budget;
  std::vector<ReportBudgetCell> budgetCells;
};

struct CategoryReport {
  ReportRequest request;
  std::vector<ReportPeriodColumn> columns;
  int months = 0;     // the calendar months the period touches, partial ones counted whole
  std::string label;  // the currency of the figures (Windows-1251)
  // Pre-order: a row comes after its parent. Then "без категория" and "ОБЩО" last. Empty when
  // no record passes.
  std::vector<ReportRow> rows;
  bool locked = false;   // a locked document reveals nothing
  bool budgets = false;  // some row has a budget
  // With a forecast: the expected balance (income − expense of the whole register in the
  // report's currency and paid choices, the planned operations after today included) at each
  // column's last day.
  std::vector<double> balance;
};

// Nothing, with the reason (UTF-8), for a period from after to, a category id the document
// lacks, a depth below 1, a grid beyond kLargestReportCells or a forecast beyond its limit.
// showEmpty keeps the rows whose every figure is 0.00; a budgeted row shows even then.
std::optional<CategoryReport> BuildCategoryReport(const CTaliroDoc& doc,
                                                  const ReportRequest& request, bool showEmpty,
                                                  std::string& reason);
std::optional<CategoryReport> BuildCategoryReport(const CTaliroDoc& doc,
                                                  const ReportRequest& request, bool showEmpty,
                                                  const ReportPlanInputs& plan,
                                                  std::string& reason);

// The period "от началото": the first and the last day of the records and today, passing over
// dates outside the calendar (a file written elsewhere), which no column could hold.
void WholeReportPeriod(const CTaliroDoc& doc, DateTime& from, DateTime& to);

// What a double click on a cell sets the main filter to, so that its list shows the cell's
// records and its total (expense, income or balance by the type) is the cell.
struct ReportDrill {
  DateTime from;
  DateTime to;
  std::optional<int32_t> categoryId;  // nothing: every category (the ОБЩО row)
  bool subcategories = false;
  ReportType type = ReportType::Expense;
  std::optional<int32_t> currencyId;
  int paidChoice = 0;
};
// column: a column of the report, or nothing for the row's total, average and share (the whole
// period). Nothing for the "без категория" row, whose categories no filter can choose, and for
// a forecast's figures, whose planned operations the list does not hold.
std::optional<ReportDrill> DrillOf(const CategoryReport& report, size_t row,
                                   std::optional<size_t> column);
// A cell's tooltip (UTF-8): the category's path, the days and the number of operations; for the
// "без категория" row why it cannot be drilled.
std::string CellTooltip(const CategoryReport& report, size_t row, std::optional<size_t> column);

// The window's quick choices of the period.
enum class QuickPeriod { ThisMonth, LastMonth, ThisYear, LastYear, Last12Months, FromTheStart };
void QuickPeriodDays(QuickPeriod choice, const CTaliroDoc& doc, DateTime& from, DateTime& to);

// "няма операции за периода", for a report without rows (UTF-8).
std::string EmptyReportNote();
// The heading over a forecast's columns, "прогноза" (UTF-8).
std::string ForecastHeading();
// The expected balance row's name, "очакван баланс" (UTF-8).
std::string BalanceRowName();
// What marks an overspent budget beside its colour, in every output: "!".
inline constexpr const char* kOverspentMark = "!";
// The % used as shown: "103.1 !" when overspent, "" for none.
std::string BudgetUsedText(const ReportBudgetCell& cell);
// The figure columns every output shows after the name, in order: each column of the report
// (with its budget, remaining and % used beside it when the report has budgets), then the
// whole period's total (with its budget figures). Each output adds the average and the share.
enum class ReportFigure { Cell, Budget, Remaining, Used };
struct ReportFigureColumn {
  ReportFigure figure = ReportFigure::Cell;
  std::optional<size_t> column;  // nothing: the whole period
};
std::vector<ReportFigureColumn> ReportFigureColumns(const CategoryReport& report);
// Its heading (UTF-8): "03-2024", "03-2024<sep>бюджет", "03-2024<sep>прогноза", "общо", ...
std::string ReportFigureHead(const CategoryReport& report, const ReportFigureColumn& figure,
                             const std::string& separator);
// A row's figure as shown (UTF-8): the amount, "" where the row has no budget, the % used with
// the overspent mark.
std::string ReportFigureText(const ReportRow& row, const ReportFigureColumn& figure);
// The expected balance row's figure (UTF-8): the balance in a column, "" elsewhere.
std::string ReportBalanceText(const CategoryReport& report, const ReportFigureColumn& figure);
bool ReportFigureOverspent(const ReportRow& row, const ReportFigureColumn& figure);
bool ReportFigureForecast(const CategoryReport& report, const ReportFigureColumn& figure);
// A budget cell's tooltip (UTF-8): the budget, its period and the days its actual counts.
std::string BudgetTooltip(const CategoryReport& report, size_t row, std::optional<size_t> column);
// A column's heading: "03-2024", "Т1-2024", "2024", or the period "01-01-2024 – 31-03-2024"
// (Windows-1251).
std::string ReportColumnTitle(const CategoryReport& report, size_t column);
// The share as shown: "12.5", or "" for none.
std::string ShareText(const std::optional<double>& share);

}  // namespace taliro

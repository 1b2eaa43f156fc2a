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
};

enum class ReportRowKind {
  Category,  // a category, with its subcategories summed in
  Own,       // a parent's records of its own: "(само „Храна“)"
  Missing,   // records whose category the document lacks: "без категория"
  Total,     // "ОБЩО"
};

struct ReportPeriodColumn {
  DateTime first;  // midnight of its first day
  DateTime last;   // midnight of its last day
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
};

struct CategoryReport {
  ReportRequest request;
  std::vector<ReportPeriodColumn> columns;
  int months = 0;     // the calendar months the period touches, partial ones counted whole
  std::string label;  // the currency of the figures (Windows-1251)
  // Pre-order: a row comes after its parent. Then "без категория" and "ОБЩО" last. Empty when
  // no record passes.
  std::vector<ReportRow> rows;
  bool locked = false;  // a locked document reveals nothing
};

// Nothing, with the reason (UTF-8), for a period from after to, a category id the document
// lacks, a depth below 1 or a grid beyond kLargestReportCells.
// showEmpty keeps the rows whose every figure is 0.00.
std::optional<CategoryReport> BuildCategoryReport(const CTaliroDoc& doc,
                                                  const ReportRequest& request, bool showEmpty,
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
// period). Nothing for the "без категория" row, whose categories no filter can choose.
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
// A column's heading: "03-2024", "Т1-2024", "2024", or the period "01-01-2024 – 31-03-2024"
// (Windows-1251).
std::string ReportColumnTitle(const CategoryReport& report, size_t column);
// The share as shown: "12.5", or "" for none.
std::string ShareText(const std::optional<double>& share);

}  // namespace taliro

/*
 * Sums a document's operations into a table of categories by calendar columns, then turns its
 * figures into texts, headings, tooltips and the filter behind a cell. BuildCategoryReport checks
 * the request, lays the category tree out as slots, sizes the columns, and runs one pass that adds
 * a record to the chain of slots its category belongs to; slots worth showing then become rows.
 * Arrays with a figure for the whole period keep it after the last column, and the text functions
 * rely on that layout. Budgets and the forecast join the same pass, fed by the plan inputs.
 */
#include "output/core/category_report.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "lists/category_tree.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/exact_sum.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Returned by ChainIndex::Find for a category without a chain. The pass then skips the record if
// categories were chosen, or else sends it to the Missing row.
constexpr uint32_t kNoChain = UINT32_MAX;

// A row before the pass: what it is and where it sits.
struct Slot {
  ReportRowKind kind = ReportRowKind::Category;
  int32_t categoryId = 0;
  // 0 for a top row; an Own row and the subcategories of a category sit one level below it.
  int level = 0;
  int parent = -1;  // slot index
  // Set when the row adds up subcategories that exist; it becomes parentRow, which makes DrillOf
  // ask for the subcategories too.
  bool sumsSubtree = false;
  bool wholeSubtree = false;  // sums the category with all its subcategories, as a budget counts
  std::string name;
  std::string path;
};

// Months are counted on one running scale, so steps across a year end need no special case:
// January 2024 is 2024 * 12 + 0 = 24288, and one less, 24287, is December 2023.
int64_t MonthIndex(int year, int month) { return int64_t{year} * 12 + (month - 1); }

// The inverse of MonthIndex, as the day number of the 1st. The year is rounded down for negative
// indexes too: -1 gives year -1 and month 12, where plain division would give year 0 and month 0.
int64_t FirstDayOfMonthIndex(int64_t index) {
  const int64_t year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  const int month = static_cast<int>(index - year * 12) + 1;
  return DateTime::FromCivil(static_cast<int>(year), month, 1).DayNumber();
}

// Report bounds are whole days, so the time part is zero.
DateTime MidnightOf(int64_t day) { return DateTime(static_cast<double>(day), 0); }

// Months a column spans, by kind.
int64_t MonthsPerColumn(ReportColumns kind) {
  // Period has no month span; the 0 tells the caller to make one column of the whole period.
  switch (kind) {
    case ReportColumns::Month: return 1;
    case ReportColumns::Quarter: return 3;
    case ReportColumns::Year: return 12;
    case ReportColumns::Period: break;
  }
  return 0;
}

// The first month of the column the month falls in (by whole quarters and years of the calendar).
int64_t ColumnStartMonth(int64_t month, int64_t span) {
  // The second % keeps the remainder in 0..span-1 for a negative month as well. With span 3, May
  // 2024 (24292) has remainder 1 and starts at April (24291).
  const int64_t r = ((month % span) + span) % span;
  return month - r;
}

// Tests the amount as rounded to two decimals: 0.004 shows as zero, 0.006 does not. An amount that
// IsShownAmount refuses does not count as zero, so its row is not hidden.
bool ShowsAsZero(double value) { return IsShownAmount(value) && std::round(value * 100.0) == 0.0; }

// A record of the register or a planned line falls in the row.
bool Counted(const ReportRow& row) {
  // The last of plannedCounts is the count for the whole period; the list is empty in a report
  // without a forecast.
  return row.count > 0 || (!row.plannedCounts.empty() && row.plannedCounts.back() > 0);
}

// Maps category ids to their chains of slots: dense for the ids a register issues, hashed for
// a file with scattered ones.
class ChainIndex {
 public:
  // Meant for one call on a fresh index. With no chains both stores stay empty and Find answers
  // kNoChain for any id.
  void Build(const std::unordered_map<int32_t, uint32_t>& chains) {
    if (chains.empty()) return;
    int32_t low = INT32_MAX, high = INT32_MIN;
    for (const auto& [id, chain] : chains) {
      low = std::min(low, id);
      high = std::max(high, id);
    }
    // Widened to 64 bits, because the distance between two int32_t ids can overflow 32.
    const int64_t span = int64_t{high} - low + 1;
    // The dense table may hold up to four entries a chain plus 4096. Ten chains with ids 1 to 4000
    // fit (4000 <= 4136); ten spread up to 1000000 go to the hash map.
    if (span <= int64_t{4} * static_cast<int64_t>(chains.size()) + 4096) {
      base_ = low;
      dense_.assign(static_cast<size_t>(span), kNoChain);
      for (const auto& [id, chain] : chains) dense_[static_cast<size_t>(int64_t{id} - low)] = chain;
    } else {
      sparse_ = chains;
    }
  }
  uint32_t Find(int32_t id) const {
    if (!dense_.empty()) {
      // Computed in 64 bits, so an id far below base_ gives a negative index that the range test
      // refuses, not a wrapped one.
      const int64_t i = int64_t{id} - base_;
      return i >= 0 && i < static_cast<int64_t>(dense_.size()) ? dense_[static_cast<size_t>(i)]
                                                               : kNoChain;
    }
    const auto it = sparse_.find(id);
    return it == sparse_.end() ? kNoChain : it->second;
  }

 private:
  int64_t base_ = 0;
  std::vector<uint32_t> dense_;
  std::unordered_map<int32_t, uint32_t> sparse_;
};

}  // namespace

// Starts from today and widens to the earliest and latest dated operation. A document without
// dated operations therefore gives today alone, and an operation dated ahead moves the end past
// today.
void WholeReportPeriod(const CTaliroDoc& doc, DateTime& from, DateTime& to) {
  int64_t first = doc.GetClock().Now().DayNumber();
  int64_t last = first;
  for (const Operation& op : doc.Operations()) {
    const int64_t day = op.date.DayNumber();
    // An operation with no calendar day would otherwise drag the start to INT64_MIN.
    if (day == INT64_MIN) continue;
    first = std::min(first, day);
    last = std::max(last, day);
  }
  from = MidnightOf(first);
  to = MidnightOf(last);
}

// Gives the filter that lists the records behind a figure, or nothing when no list can match it: a
// row out of range, the Missing row, or a figure that includes a forecast column. No column means
// the figure for the whole period.
std::optional<ReportDrill> DrillOf(const CategoryReport& report, size_t row,
                                   std::optional<size_t> column) {
  if (row >= report.rows.size()) return std::nullopt;
  const ReportRow& r = report.rows[row];
  if (r.kind == ReportRowKind::Missing) return std::nullopt;
  const bool anyForecast = std::any_of(report.columns.begin(), report.columns.end(),
                                       [](const ReportPeriodColumn& c) { return c.forecast; });
  // The whole-period figure contains every column, so one forecast column is enough to refuse it.
  if (column ? *column < report.columns.size() && report.columns[*column].forecast : anyForecast)
    return std::nullopt;
  ReportDrill drill;
  drill.from = report.request.from;
  drill.to = report.request.to;
  if (column && *column < report.columns.size()) {
    drill.from = report.columns[*column].first;
    drill.to = report.columns[*column].last;
  }
  if (r.kind != ReportRowKind::Total) drill.categoryId = r.categoryId;
  // An Own row keeps this false, so it lists the category's direct records, while its parent row
  // lists the subcategories' records too.
  drill.subcategories = r.kind == ReportRowKind::Category && r.parentRow;
  drill.type = report.request.type;
  drill.currencyId = report.request.currencyId;
  drill.paidChoice = report.request.paidChoice;
  return drill;
}

std::string CellTooltip(const CategoryReport& report, size_t row, std::optional<size_t> column) {
  if (row >= report.rows.size()) return {};
  const ReportRow& r = report.rows[row];
  if (r.kind == ReportRowKind::Missing)
    return Tr("CategoryReport",
              "Категориите на тези записи липсват в документа и филтърът не може да ги избере: "
              "редът не води до списъка.");
  DateTime from = report.request.from;
  DateTime to = report.request.to;
  uint32_t count = r.count;
  // Without a column the count for the whole period is taken, which is the last entry.
  uint32_t planned = r.plannedCounts.empty() ? 0 : r.plannedCounts.back();
  if (column && *column < report.columns.size()) {
    from = report.columns[*column].first;
    to = report.columns[*column].last;
    count = r.counts[*column];
    planned = *column < r.plannedCounts.size() ? r.plannedCounts[*column] : 0;
  }
  std::string text = WithArgs(Tr("CategoryReport", "%1\n%2 – %3\nоперации: %4"),
                              {Cp1251ToUtf8(r.path), Cp1251ToUtf8(FormatDate(from)),
                               Cp1251ToUtf8(FormatDate(to)), std::to_string(count)});
  // A figure that leads to a list needs no forecast note; the rest of the function explains why
  // the others do not.
  if (DrillOf(report, row, column) || r.kind == ReportRowKind::Missing) return text;
  if (planned == 0)
    return text + "\n" + Tr("CategoryReport", "прогноза: фигурите ѝ не водят до списъка");
  text += "\n" + WithArgs(Tr("CategoryReport",
                             "прогноза: и %1 планирани операции, които още не са в списъка"),
                          {std::to_string(planned)});
  return text;
}

// Empty for a row without a budget. The tooltip's start date is the cell's actualFrom, which can
// lie before the column: a yearly budget counts from 1 January even under a column for June.
std::string BudgetTooltip(const CategoryReport& report, size_t row, std::optional<size_t> column) {
  if (row >= report.rows.size()) return {};
  const ReportRow& r = report.rows[row];
  if (!r.budget || r.budgetCells.empty()) return {};
  // budgetCells holds one entry a column and then one for the whole period, so columns.size() is a
  // valid index here.
  const size_t at = column && *column < report.columns.size() ? *column : report.columns.size();
  const ReportBudgetCell& cell = r.budgetCells[at];
  const DateTime to = at < report.columns.size() ? report.columns[at].last : report.request.to;
  return WithArgs(
      Tr("CategoryReport", "%1\n%2 бюджет %3 %4\nот %5 до %6: %7, остават %8, изпълнение %9 %"),
      {Cp1251ToUtf8(r.path),
       r.budget->period == BudgetPeriod::Month ? Tr("CategoryReport", "месечен")
                                               : Tr("CategoryReport", "годишен"),
       Cp1251ToUtf8(AmountText(cell.budget)), Cp1251ToUtf8(report.label),
       Cp1251ToUtf8(FormatDate(cell.actualFrom)), Cp1251ToUtf8(FormatDate(to)),
       Cp1251ToUtf8(AmountText(cell.actual)), Cp1251ToUtf8(AmountText(cell.Remaining())),
       BudgetUsedText(cell)});
}

std::string BudgetUsedText(const ReportBudgetCell& cell) {
  std::string text = ShareText(cell.used);
  if (cell.overspent) text += std::string(" ") + kOverspentMark;
  return text;
}

// The last day of the month kForecastMonths after today's, found as the day before the following
// month begins. That way month lengths and leap years need no table.
DateTime ForecastLimit(DateTime today) {
  const CivilTime c = today.Civil();
  const int64_t month = MonthIndex(c.year, c.month) + kForecastMonths;
  return MidnightOf(FirstDayOfMonthIndex(month + 1) - 1);
}

// Sets the order of the figures across the table: the block of each period column, then the block
// of the whole period. With budgets a block has four figures, so three columns give (3 + 1) * 4 =
// 16 entries; without them, 4.
std::vector<ReportFigureColumn> ReportFigureColumns(const CategoryReport& report) {
  std::vector<ReportFigureColumn> out;
  const auto block = [&](std::optional<size_t> column) {
    out.push_back({ReportFigure::Cell, column});
    if (!report.budgets) return;
    for (const ReportFigure f : {ReportFigure::Budget, ReportFigure::Remaining, ReportFigure::Used})
      out.push_back({f, column});
  };
  for (size_t c = 0; c < report.columns.size(); ++c) block(c);
  block(std::nullopt);
  return out;
}

// Returns UTF-8, so the Windows-1251 column title is converted first. The forecast mark goes on
// the Cell figure and not on the budget figures beside it.
std::string ReportFigureHead(const CategoryReport& report, const ReportFigureColumn& figure,
                             const std::string& separator) {
  std::string head = figure.column ? Cp1251ToUtf8(ReportColumnTitle(report, *figure.column))
                                   : Tr("CategoryReport", "общо");
  switch (figure.figure) {
    case ReportFigure::Cell:
      if (ReportFigureForecast(report, figure)) head += separator + ForecastHeading();
      return head;
    case ReportFigure::Budget: return head + separator + Tr("CategoryReport", "бюджет");
    case ReportFigure::Remaining: return head + separator + Tr("CategoryReport", "остатък");
    case ReportFigure::Used: break;
  }
  return head + separator + Tr("CategoryReport", "% изп.");
}

// The column must be one of the report's own, as ReportFigureColumns lists them: it is not checked
// against the row. Budget figures of a row without a budget are empty text.
std::string ReportFigureText(const ReportRow& row, const ReportFigureColumn& figure) {
  if (figure.figure == ReportFigure::Cell)
    return Cp1251ToUtf8(AmountText(figure.column ? row.cells[*figure.column] : row.total));
  if (row.budgetCells.empty()) return {};
  // cells has no entry for the whole period, so its size is exactly the index of that last budget
  // cell.
  const ReportBudgetCell& cell = row.budgetCells[figure.column.value_or(row.cells.size())];
  switch (figure.figure) {
    case ReportFigure::Budget: return Cp1251ToUtf8(AmountText(cell.budget));
    case ReportFigure::Remaining: return Cp1251ToUtf8(AmountText(cell.Remaining()));
    default: break;
  }
  return BudgetUsedText(cell);
}

// The balance exists for period columns alone: the budget figures, the whole-period figure and a
// report without a forecast give empty text.
std::string ReportBalanceText(const CategoryReport& report, const ReportFigureColumn& figure) {
  if (figure.figure != ReportFigure::Cell || !figure.column ||
      *figure.column >= report.balance.size())
    return {};
  return Cp1251ToUtf8(AmountText(report.balance[*figure.column]));
}

// Looks at the budget cell of the figure's block and not at which figure it is, so all four
// figures of an overspent block answer true.
bool ReportFigureOverspent(const ReportRow& row, const ReportFigureColumn& figure) {
  if (row.budgetCells.empty()) return false;
  return row.budgetCells[figure.column.value_or(row.cells.size())].overspent;
}

bool ReportFigureForecast(const CategoryReport& report, const ReportFigureColumn& figure) {
  return figure.column && *figure.column < report.columns.size() &&
         report.columns[*figure.column].forecast;
}

std::string ForecastHeading() { return Tr("CategoryReport", "прогноза"); }
std::string BalanceRowName() { return Tr("CategoryReport", "очакван баланс"); }

// Apart from FromTheStart the choices give whole calendar months, so ThisMonth and ThisYear run
// past today to the end of the month or year.
void QuickPeriodDays(QuickPeriod choice, const CTaliroDoc& doc, DateTime& from, DateTime& to) {
  const CivilTime today = doc.GetClock().Now().Civil();
  const int64_t month = MonthIndex(today.year, today.month);
  const auto months = [&](int64_t first, int64_t last) {
    from = MidnightOf(FirstDayOfMonthIndex(first));
    to = MidnightOf(FirstDayOfMonthIndex(last + 1) - 1);
  };
  switch (choice) {
    case QuickPeriod::ThisMonth: months(month, month); return;
    case QuickPeriod::LastMonth: months(month - 1, month - 1); return;
    case QuickPeriod::ThisYear:
      months(MonthIndex(today.year, 1), MonthIndex(today.year, 12));
      return;
    case QuickPeriod::LastYear:
      months(MonthIndex(today.year - 1, 1), MonthIndex(today.year - 1, 12));
      return;
    // Eleven months back plus the current one: on any day of March 2024 this is 1 April 2023 to 31
    // March 2024.
    case QuickPeriod::Last12Months: months(month - 11, month); return;
    case QuickPeriod::FromTheStart: break;
  }
  WholeReportPeriod(doc, from, to);
}

std::string EmptyReportNote() { return Tr("CategoryReport", "няма операции за периода"); }

// Empty text stands for a share that has no value, as when the grand total or the budget is zero.
std::string ShareText(const std::optional<double>& share) {
  if (!share || !std::isfinite(*share)) return {};
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", *share);
  return buffer;
}

// Returns Windows-1251 text; at() throws on a column out of range. The title is built from the
// column's first day, which stays inside its month, quarter or year even when the period starts in
// the middle of it.
std::string ReportColumnTitle(const CategoryReport& report, size_t column) {
  const ReportPeriodColumn& c = report.columns.at(column);
  const CivilTime first = c.first.Civil();
  char buffer[32];
  switch (report.request.columns) {
    case ReportColumns::Month:
      std::snprintf(buffer, sizeof buffer, "%02d-%04d", first.month, first.year);
      return buffer;
    case ReportColumns::Quarter:
      // Quarter from month: May gives (5 - 1) / 3 + 1 = 2.
      return Cp(WithArgs(Tr("CategoryReport", "Т%1-%2"),
                         {std::to_string((first.month - 1) / 3 + 1), std::to_string(first.year)}));
    case ReportColumns::Year: return std::to_string(first.year);
    case ReportColumns::Period: break;
  }
  return FormatDate(c.first) + Cp(" – ") + FormatDate(c.last);
}

// The plain form passes an empty plan: no budgets and no planned lines. A forecast request still
// gets its balance, from the register's records.
std::optional<CategoryReport> BuildCategoryReport(const CTaliroDoc& doc,
                                                  const ReportRequest& request, bool showEmpty,
                                                  std::string& reason) {
  return BuildCategoryReport(doc, request, showEmpty, ReportPlanInputs(), reason);
}

// Returns nullopt with a reason when the request cannot be met. A locked document and a period
// with nothing in it are not failures: they return a report without rows and an empty reason.
std::optional<CategoryReport> BuildCategoryReport(const CTaliroDoc& doc,
                                                  const ReportRequest& request, bool showEmpty,
                                                  const ReportPlanInputs& plan,
                                                  std::string& reason) {
  reason.clear();
  CategoryReport report;
  report.request = request;
  const ValueUnit& unit = request.unit;
  report.label = unit.Name();
  // Amounts in one foreign currency stay in that currency, so its name replaces the unit's as the
  // label; an unknown id leaves the label empty.
  if (request.currencyId && *request.currencyId != kBaseCurrencyId) {
    const Currency* currency = doc.FindCurrency(*request.currencyId);
    report.label = currency ? currency->name : std::string();
  }
  // Comes before the checks, so a locked document is reported as locked even if the period is
  // wrong.
  if (doc.IsLocked()) {
    report.locked = true;
    return report;
  }

  const int64_t loDay = request.from.DayNumber();
  const int64_t hiDay = request.to.DayNumber();
  if (loDay == INT64_MIN || hiDay == INT64_MIN) {
    reason = Tr("CategoryReport", "периодът трябва да има начало и край в календара");
    return std::nullopt;
  }
  if (loDay > hiDay) {
    reason =
        WithArgs(Tr("CategoryReport", "началото на периода (%1) е след края му (%2)"),
                 {Cp1251ToUtf8(FormatDate(request.from)), Cp1251ToUtf8(FormatDate(request.to))});
    return std::nullopt;
  }
  if (request.depth && *request.depth < 1) {
    reason = Tr("CategoryReport", "дълбочината трябва да е поне 1");
    return std::nullopt;
  }
  const int64_t today = doc.GetClock().Now().DayNumber();
  if (request.forecast && hiDay > ForecastLimit(doc.GetClock().Now()).DayNumber()) {
    reason = WithArgs(Tr("CategoryReport", "прогнозата стига най-много %1 месеца напред: до %2"),
                      {std::to_string(kForecastMonths),
                       Cp1251ToUtf8(FormatDate(ForecastLimit(doc.GetClock().Now())))});
    return std::nullopt;
  }
  // Also lets the code below dereference FindCategory for a chosen id without another check.
  for (const int32_t id : request.categories) {
    if (doc.FindCategory(id) == nullptr) {
      reason = WithArgs(Tr("CategoryReport", "документът няма категория с номер %1"),
                        {std::to_string(id)});
      return std::nullopt;
    }
  }

  // The rows: the tree from its top, or from the chosen categories.
  const std::vector<CategoryTreeNode> tree =
      BuildCategoryTree(doc.Categories(), SiblingOrder::Alphabetical);
  // Filled in tree order, so siblings keep the alphabetical order the tree was asked for.
  std::vector<std::vector<size_t>> children(tree.size());
  std::vector<size_t> roots;
  for (size_t i = 0; i < tree.size(); ++i)
    if (tree[i].parent >= 0)
      children[static_cast<size_t>(tree[i].parent)].push_back(i);
    else
      roots.push_back(i);

  const bool chosen = !request.categories.empty();
  // Without a choice rows sum their subtrees whatever request.subcategories says.
  const bool subtrees = !chosen || request.subcategories;
  std::unordered_map<int32_t, size_t> nodeOf;
  for (size_t i = 0; i < tree.size(); ++i) nodeOf.emplace(tree[i].id, i);
  std::vector<Slot> slots;
  std::vector<int> slotOfNode(tree.size(), -1);
  std::vector<int> ownSlotOfNode(tree.size(), -1);
  // Lays out a category before its Own slot and that before its subcategories. The visibility
  // loop, which runs backwards, and the parent links, which are filled forwards, both depend on
  // this order.
  const auto emit = [&](auto& self, size_t node, int level, int parent,
                        const std::string& parentPath) -> void {
    Slot s;
    s.categoryId = tree[node].id;
    s.level = level;
    s.parent = parent;
    s.name = tree[node].name;
    s.path = parentPath.empty() ? s.name : parentPath + " / " + s.name;
    s.sumsSubtree = subtrees && !children[node].empty();
    // A category without subcategories is whole by itself, so it can carry a budget even in a
    // report that does not sum subtrees.
    s.wholeSubtree = subtrees || children[node].empty();
    const int index = static_cast<int>(slots.size());
    slots.push_back(s);
    slotOfNode[node] = index;
    // depth counts levels: 1 stops at level 0, 2 adds level 1. A category at the limit still sums
    // its subtree, but gets no Own row and no rows below it.
    const bool deeper = !request.depth || level + 1 < *request.depth;
    if (!s.sumsSubtree || !deeper) return;
    Slot own;
    own.kind = ReportRowKind::Own;
    own.categoryId = s.categoryId;
    own.level = level + 1;
    own.parent = index;
    // Holds the records filed directly under the category, so that the rows under a parent add up
    // to the parent.
    own.name = Cp(WithArgs(Tr("CategoryReport", "(само „%1“)"), {Cp1251ToUtf8(s.name)}));
    own.path = s.path + " / " + own.name;
    ownSlotOfNode[node] = static_cast<int>(slots.size());
    slots.push_back(own);
    const std::string path = s.path;
    for (const size_t child : children[node]) self(self, child, level + 1, index, path);
  };

  std::vector<int32_t> plainChosen;  // chosen ids no chain from the top reaches
  if (!chosen) {
    for (const size_t root : roots) emit(emit, root, 0, -1, "");
  } else {
    std::vector<char> isChosen(tree.size(), 0);
    for (const int32_t id : request.categories) {
      const auto it = nodeOf.find(id);
      if (it != nodeOf.end())
        isChosen[it->second] = 1;
      else
        plainChosen.push_back(id);
    }
    // Walks the tree and not the request, so the rows follow the tree's order and an id chosen
    // twice gives one row.
    for (size_t i = 0; i < tree.size(); ++i) {
      if (!isChosen[i]) continue;
      bool under = false;
      // Looks for a chosen ancestor when subtrees are summed. Such a category is already inside
      // the ancestor's rows; laying it out again would overwrite its entry in slotOfNode and leave
      // the first row without sums.
      for (int a = tree[i].parent; subtrees && a >= 0 && !under;
           a = tree[static_cast<size_t>(a)].parent)
        under = isChosen[static_cast<size_t>(a)] != 0;
      if (!under) emit(emit, i, 0, -1, "");
    }
  }
  for (const int32_t id : plainChosen) {
    Slot s;
    s.categoryId = id;
    s.name = doc.FindCategory(id)->name;
    s.path = s.name;
    slots.push_back(s);
  }
  // The plain chosen slots sit right before this index, and their chains are found by counting
  // back from it. With chosen categories no Missing slot is added and the index falls on the
  // total.
  const int missingSlot = static_cast<int>(slots.size());
  if (!chosen) {
    Slot s;
    s.kind = ReportRowKind::Missing;
    s.name = Cp(Tr("CategoryReport", "без категория"));
    s.path = s.name;
    slots.push_back(s);
  }
  const int totalSlot = static_cast<int>(slots.size());
  {
    Slot s;
    s.kind = ReportRowKind::Total;
    s.name = Cp(Tr("CategoryReport", "ОБЩО"));
    s.path = s.name;
    slots.push_back(s);
  }

  // The columns, counted before anything is allocated for them.
  const CivilTime fromCivil = request.from.Civil();
  const CivilTime toCivil = request.to.Civil();
  const int64_t firstMonth = MonthIndex(fromCivil.year, fromCivil.month);
  const int64_t lastMonth = MonthIndex(toCivil.year, toCivil.month);
  // Counts the calendar months the period touches, whole or not: 15 January to 3 March is 3. The
  // row averages divide by it, and it is at least 1 since the period is in order.
  report.months = static_cast<int>(lastMonth - firstMonth + 1);
  const int64_t span = MonthsPerColumn(request.columns);
  int64_t columnCount = 1;
  if (span > 0)
    columnCount =
        (ColumnStartMonth(lastMonth, span) - ColumnStartMonth(firstMonth, span)) / span + 1;
  // The budgets' months count too: a budget keeps a sum for each month from 1 January.
  const bool budgetsApply = request.type != ReportType::Both && !request.currencyId;
  // 50 slots with 12 columns and 4 budgets over 12 months make 50 * 13 + 4 * 12 = 698 cells. The
  // one extra column is the row's total.
  const uint64_t cells =
      static_cast<uint64_t>(slots.size()) * static_cast<uint64_t>(columnCount + 1) +
      (budgetsApply ? static_cast<uint64_t>(plan.budgets.size()) *
                          static_cast<uint64_t>(lastMonth - MonthIndex(fromCivil.year, 1) + 1)
                    : 0);
  if (cells > kLargestReportCells) {
    reason = WithArgs(Tr("CategoryReport",
                         "справката би имала %1 клетки, повече от %2: изберете по-кратък "
                         "период, по-големи колони или по-малка дълбочина"),
                      {std::to_string(cells), std::to_string(kLargestReportCells)});
    return std::nullopt;
  }
  std::vector<int64_t> columnStarts;  // the first day of each column
  if (span == 0) {
    report.columns.push_back({MidnightOf(loDay), MidnightOf(hiDay)});
    columnStarts.push_back(loDay);
  } else {
    for (int64_t m = ColumnStartMonth(firstMonth, span); m <= lastMonth; m += span) {
      // The outer columns are cut to the period: 15 February to 10 May by quarters gives 15
      // February to 31 March and 1 April to 10 May.
      const int64_t first = std::max(loDay, FirstDayOfMonthIndex(m));
      const int64_t last = std::min(hiDay, FirstDayOfMonthIndex(m + span) - 1);
      report.columns.push_back({MidnightOf(first), MidnightOf(last)});
      columnStarts.push_back(first);
    }
  }
  const size_t columns = report.columns.size();
  for (ReportPeriodColumn& c : report.columns)
    c.forecast = request.forecast && c.last.DayNumber() > today;

  // The budgets: a row that sums its category as a budget counts gets the budget of its type,
  // in a report of all currencies; their actuals need the months from 1 January of the first
  // year, before the period too.
  const bool incomeBudgets = request.type == ReportType::Income;
  std::vector<int> budgetOfSlot(slots.size(), -1);
  std::vector<const Budget*> budgeted;
  if (budgetsApply) {
    for (size_t s = 0; s < slots.size(); ++s) {
      if (slots[s].kind != ReportRowKind::Category || !slots[s].wholeSubtree) continue;
      for (const Budget& b : plan.budgets) {
        if (b.categoryId != slots[s].categoryId || b.income != incomeBudgets) continue;
        budgetOfSlot[s] = static_cast<int>(budgeted.size());
        // Points into plan.budgets, which must stay unchanged for the rest of the call.
        budgeted.push_back(&b);
        break;
      }
    }
  }
  const int64_t budgetFirstMonth = MonthIndex(fromCivil.year, 1);
  const int64_t budgetLoDay = FirstDayOfMonthIndex(budgetFirstMonth);
  // From January of the first year to the last month of the period: March 2024 to February 2025
  // needs 14 months.
  const size_t budgetMonths = static_cast<size_t>(lastMonth - budgetFirstMonth + 1);
  std::vector<ExactSum> budgetSums(budgeted.size() * budgetMonths);
  std::vector<int64_t> monthStarts;  // the first day of each of the budgets' months
  if (!budgeted.empty())
    for (size_t m = 0; m < budgetMonths; ++m)
      monthStarts.push_back(FirstDayOfMonthIndex(budgetFirstMonth + static_cast<int64_t>(m)));
  // Budgets need records from before the period. The pass lets them in from here and drops them
  // again before they reach the cells.
  const int64_t passLoDay = budgeted.empty() ? loDay : budgetLoDay;
  // The expected balance: every record up to a column's end, the planned ones after today.
  const bool withBalance = request.forecast;
  ExactSum balanceBefore;
  std::vector<ExactSum> balanceSums(withBalance ? columns : 0);

  // Each category's chain: the rows one of its records adds to.
  std::vector<uint32_t> chainSlots;
  std::vector<uint32_t> chainStart;
  std::unordered_map<int32_t, uint32_t> chainOf;
  const auto openChain = [&](int32_t id) {
    // Must run before the chain's slots are added, as it notes the current end of the list as the
    // start.
    chainOf.emplace(id, static_cast<uint32_t>(chainStart.size()));
    chainStart.push_back(static_cast<uint32_t>(chainSlots.size()));
  };
  for (size_t node = 0; node < tree.size(); ++node) {
    std::vector<uint32_t> chain;
    // With slots Food 0, its Own 1 and Fruit 2, a record in Food adds to slots 1 and 0, a record
    // in Fruit to 2 and 0.
    if (ownSlotOfNode[node] >= 0)
      chain.push_back(static_cast<uint32_t>(ownSlotOfNode[node]));
    else if (!subtrees && slotOfNode[node] >= 0)
      chain.push_back(static_cast<uint32_t>(slotOfNode[node]));
    if (subtrees)
      for (int a = static_cast<int>(node); a >= 0; a = tree[static_cast<size_t>(a)].parent)
        if (slotOfNode[static_cast<size_t>(a)] >= 0)
          chain.push_back(static_cast<uint32_t>(slotOfNode[static_cast<size_t>(a)]));
    // A category outside the choice has no slots, gets no chain, and its records are skipped. Of
    // nodes with the same id the first one's chain counts.
    if (chain.empty() || chainOf.count(tree[node].id) != 0) continue;
    openChain(tree[node].id);
    chainSlots.insert(chainSlots.end(), chain.begin(), chain.end());
  }
  for (size_t i = 0; i < plainChosen.size(); ++i) {
    if (chainOf.count(plainChosen[i]) != 0) continue;
    openChain(plainChosen[i]);
    // With missingSlot 7 and two plain ids these are slots 5 and 6.
    chainSlots.push_back(static_cast<uint32_t>(missingSlot - plainChosen.size() + i));
  }
  // The last chain, empty when categories were chosen. The closing entry pushed after it gives
  // this chain an end too, so the loops can read chainStart[chain + 1] for every chain.
  const uint32_t missingChain = static_cast<uint32_t>(chainStart.size());
  chainStart.push_back(static_cast<uint32_t>(chainSlots.size()));
  if (!chosen) chainSlots.push_back(static_cast<uint32_t>(missingSlot));
  chainStart.push_back(static_cast<uint32_t>(chainSlots.size()));
  ChainIndex index;
  index.Build(chainOf);

  // The pass. Both keeps income and expense apart, so that a cell is their difference as the
  // totals' balance is; otherwise one sum a cell.
  const size_t kinds = request.type == ReportType::Both ? 2 : 1;
  const size_t stride = columns + 1;  // the last is the row's total
  std::vector<ExactSum> sums(slots.size() * stride * kinds);
  std::vector<uint32_t> counts(slots.size() * stride, 0);
  const bool allCurrencies = !request.currencyId.has_value();
  // Three ways to an amount: all currencies take the payment's value in the unit, the base
  // currency converts its leva to the unit, another currency keeps the sum as it was paid.
  const bool inBase = allCurrencies || *request.currencyId == kBaseCurrencyId;
  const int32_t currencyId = request.currencyId.value_or(kBaseCurrencyId);
  const int paid = request.paidChoice;
  bool any = false;
  // counted: a record of the register; a planned line is counted apart.
  const auto add = [&](uint32_t slot, size_t column, size_t kind, double amount, bool counted) {
    const size_t cell = slot * stride + column;
    sums[cell * kinds + kind].Add(amount);
    const size_t total = slot * stride + columns;
    sums[total * kinds + kind].Add(amount);
    if (!counted) return;
    ++counts[cell];
    ++counts[total];
  };
  std::vector<double> plannedSums;
  std::vector<uint32_t> plannedCounts;
  if (request.forecast) {
    plannedSums.assign(slots.size() * stride, 0.0);
    plannedCounts.assign(slots.size() * stride, 0);
  }
  // Finds the last column that starts on or before the day. The day must not be before the period,
  // or the index would wrap below zero.
  const auto columnOf = [&](int64_t day) {
    return static_cast<size_t>(std::upper_bound(columnStarts.begin(), columnStarts.end(), day) -
                               columnStarts.begin() - 1);
  };
  // kExtras: the balance or the budgets' months are wanted too; a plain report keeps the pass
  // as lean as it was. kPlanned: a planned line, counted apart as well.
  const auto pass = [&]<bool kExtras, bool kPlanned>(const Operation& r) {
    // Choice 1 drops the unpaid, 2 drops the paid, other values keep both.
    if (paid == 1 && r.paid == kUnpaid) return;
    if (paid == 2 && r.paid == kPaid) return;
    if (!allCurrencies && r.currencyId != currencyId) return;
    const int64_t day = r.date.DayNumber();
    if (day == INT64_MIN || day > hiDay) return;
    const bool income = r.type == kIncome;
    const auto amountOf = [&] {
      return allCurrencies ? unit.Of(r) : inBase ? unit.FromLeva(r.sum) : r.sum;
    };
    double amount = 0.0;
    if constexpr (kExtras) {
      amount = amountOf();
      // The balance covers income and expense of every category, whatever the report shows, so it
      // has to be added before the returns below.
      if (withBalance) {
        ExactSum& sum = day < loDay ? balanceBefore : balanceSums[columnOf(day)];
        sum.Add(income ? amount : -amount);
      }
    }
    if (day < passLoDay) return;
    // As the filter's type choice: expense drops income, income drops expense; a record of
    // another type passes both and counts as expense, which an income report does not show.
    if (request.type == ReportType::Expense && income) return;
    if (request.type == ReportType::Income && !income) return;
    uint32_t chain = index.Find(r.categoryId);
    if (chain == kNoChain) {
      if (chosen) return;
      chain = missingChain;
    }
    if constexpr (kExtras) {
      if (!budgeted.empty()) {
        const size_t month =
            static_cast<size_t>(std::upper_bound(monthStarts.begin(), monthStarts.end(), day) -
                                monthStarts.begin() - 1);
        // A record adds to the budget of every row in its chain that has one, so a subcategory's
        // spending counts toward its parent's budget too.
        for (uint32_t i = chainStart[chain]; i < chainStart[chain + 1]; ++i)
          if (const int b = budgetOfSlot[chainSlots[i]]; b >= 0)
            budgetSums[static_cast<size_t>(b) * budgetMonths + month].Add(amount);
      }
      // A record from before the period has now served the balance and the budgets, and must not
      // reach the cells.
      if (day < loDay) return;
    } else {
      amount = amountOf();
    }
    const size_t column = columnOf(day);
    // Kind 1 is the expense half of a cell in a report of both types; a report of one type has
    // kind 0 alone.
    const size_t kind = kinds == 2 && !income ? 1 : 0;
    const auto addTo = [&](uint32_t slot) {
      add(slot, column, kind, amount, !kPlanned);
      if constexpr (kPlanned) {
        const double signedAmount = kind == 1 ? -amount : amount;
        // Planned amounts go into the ordinary sums through add and are also kept apart here,
        // signed, for the column and for the whole period.
        for (const size_t cell : {slot * stride + column, slot * stride + columns}) {
          plannedSums[cell] += signedAmount;
          ++plannedCounts[cell];
        }
      }
    };
    for (uint32_t i = chainStart[chain]; i < chainStart[chain + 1]; ++i) addTo(chainSlots[i]);
    // Added once a record and outside the chain, so a category shown inside its parent is not
    // counted twice in the total.
    addTo(static_cast<uint32_t>(totalSlot));
    any = true;
  };
  if (withBalance || !budgeted.empty())
    for (const Operation& r : doc.Operations()) pass.template operator()<true, false>(r);
  else
    for (const Operation& r : doc.Operations()) pass.template operator()<false, false>(r);
  if (request.forecast)
    for (const Operation& r : plan.planned)
      if (r.date.DayNumber() > today) pass.template operator()<true, true>(r);
  if (withBalance) {
    // Runs on from column to column: 100 before the period, then -30 and +50, gives 70 and 120. It
    // is filled before the early return below, so it is there even when no rows are.
    ExactSum running = balanceBefore;
    report.balance.resize(columns);
    for (size_t c = 0; c < columns; ++c) {
      running.Add(balanceSums[c].Value());
      report.balance[c] = running.Value();
    }
  }
  if (!budgeted.empty()) {
    report.budgets = true;
    // A budget is worth showing with nothing spent, so the rows are built even if no record fell
    // in the period.
    any = true;
  }
  if (!any) return report;

  // The figures, then which rows show.
  const auto value = [&](size_t slot, size_t column) {
    const size_t cell = (slot * stride + column) * kinds;
    return kinds == 2 ? sums[cell].Value() - sums[cell + 1].Value() : sums[cell].Value();
  };
  std::vector<ReportRow> all(slots.size());
  const double grand = value(static_cast<size_t>(totalSlot), columns);
  for (size_t s = 0; s < slots.size(); ++s) {
    ReportRow& row = all[s];
    row.kind = slots[s].kind;
    row.categoryId = slots[s].categoryId;
    row.level = slots[s].level;
    row.parentRow = slots[s].sumsSubtree;
    row.name = slots[s].name;
    row.path = slots[s].path;
    row.cells.resize(columns);
    row.counts.resize(columns);
    for (size_t c = 0; c < columns; ++c) {
      row.cells[c] = value(s, c);
      row.counts[c] = counts[s * stride + c];
    }
    row.total = value(s, columns);
    row.count = counts[s * stride + columns];
    row.average = row.total / report.months;
    // A zero or non-finite grand total leaves the share unset, and ShareText then prints nothing.
    // A row of 25 in a total of 200 has 12.5.
    if (grand != 0.0 && std::isfinite(grand)) row.share = row.total / grand * 100.0;
    if (request.forecast) {
      // planned holds the columns alone, while plannedCounts below takes one entry more, the
      // whole-period count that Counted and CellTooltip read from its back.
      row.planned.assign(plannedSums.begin() + static_cast<ptrdiff_t>(s * stride),
                         plannedSums.begin() + static_cast<ptrdiff_t>(s * stride + columns));
      row.plannedCounts.assign(
          plannedCounts.begin() + static_cast<ptrdiff_t>(s * stride),
          plannedCounts.begin() + static_cast<ptrdiff_t>(s * stride + columns + 1));
    }
    if (budgetOfSlot[s] >= 0) {
      const Budget& b = *budgeted[static_cast<size_t>(budgetOfSlot[s])];
      row.budget = b;
      const ExactSum* months = &budgetSums[static_cast<size_t>(budgetOfSlot[s]) * budgetMonths];
      // A budget is not split by days. 100 a month against 15 February to 31 March is 2 * 100 =
      // 200, and the actual counts from 1 February.
      const auto cell = [&](DateTime first, DateTime last) {
        const int64_t m0 = MonthIndex(first.Year(), first.Month());
        const int64_t m1 = MonthIndex(last.Year(), last.Month());
        ReportBudgetCell out;
        int64_t start = m0;
        int64_t periods = m1 - m0 + 1;
        // A yearly budget is set in full against the spending since 1 January: under a February
        // column, 1200 a year stays 1200 and the actual is January plus February.
        if (b.period == BudgetPeriod::Year) {
          start = MonthIndex(first.Year(), 1);
          periods = last.Year() - first.Year() + 1;
        }
        out.actualFrom = MidnightOf(FirstDayOfMonthIndex(start));
        out.budget = unit.FromLeva(b.amountBGL) * static_cast<double>(periods);
        ExactSum actual;
        for (int64_t m = start; m <= m1; ++m)
          actual.Add(months[static_cast<size_t>(m - budgetFirstMonth)].Value());
        out.actual = actual.Value();
        // A zero budget has no percentage, yet overspent below can still be set for it.
        if (out.budget != 0.0) out.used = out.actual / out.budget * 100.0;
        // Compares the amounts rounded to two decimals, so 100.004 spent of 100 is not overspent.
        // Income above its budget is not marked.
        out.overspent = !b.income && IsShownAmount(out.actual) && IsShownAmount(out.budget) &&
                        std::round(out.actual * 100.0) > std::round(out.budget * 100.0);
        return out;
      };
      for (size_t c = 0; c < columns; ++c)
        row.budgetCells.push_back(cell(report.columns[c].first, report.columns[c].last));
      // The whole-period cell comes last, where BudgetTooltip and ReportFigureText look for it.
      row.budgetCells.push_back(cell(request.from, request.to));
    }
  }
  // The cells are tested as well as the total: +5 and -5 in two columns give a zero total but
  // visible figures. The total is tested too, as three cells of 0.004 show as zero while their
  // 0.012 does not.
  const auto allZero = [&](const ReportRow& row) {
    if (row.budget) return false;
    if (!ShowsAsZero(row.total)) return false;
    return std::all_of(row.cells.begin(), row.cells.end(), ShowsAsZero);
  };
  std::vector<char> visible(slots.size(), 0);
  std::vector<char> categoryChildVisible(slots.size(), 0);
  // Backwards, so subcategories are settled before their parent. A visible one keeps its parent
  // visible, even if the parent's own figures come to zero.
  for (size_t s = slots.size(); s-- > 0;) {
    const Slot& slot = slots[s];
    const ReportRow& row = all[s];
    switch (slot.kind) {
      case ReportRowKind::Category:
        visible[s] = showEmpty || !allZero(row) || categoryChildVisible[s];
        if (visible[s] && slot.parent >= 0)
          categoryChildVisible[static_cast<size_t>(slot.parent)] = 1;
        break;
      case ReportRowKind::Own:
        // Its Category siblings come after it, so they are known by now.
        visible[s] = Counted(row) && categoryChildVisible[static_cast<size_t>(slot.parent)] &&
                     (showEmpty || !allZero(row));
        break;
      // Needs a record or a planned line even when empty rows are asked for.
      case ReportRowKind::Missing: visible[s] = Counted(row); break;
      case ReportRowKind::Total: visible[s] = 1; break;
    }
  }
  // Turns slot parents into row numbers. Parents come first and are visible whenever a child is,
  // so the entry is already set when a child reads it.
  std::vector<int> rowOfSlot(slots.size(), -1);
  for (size_t s = 0; s < slots.size(); ++s) {
    if (!visible[s]) continue;
    rowOfSlot[s] = static_cast<int>(report.rows.size());
    // Moves the row out of the list; its slot in it must not be read after this.
    ReportRow row = std::move(all[s]);
    row.parent = slots[s].parent >= 0 ? rowOfSlot[static_cast<size_t>(slots[s].parent)] : -1;
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace taliro

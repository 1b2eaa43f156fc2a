// taliro-cli budget set|remove|show FILE: the budgets of the document's plan (in its companion
// beside it), and what was spent against them, by the report by category's own figures.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "cli/plan_companion.h"
#include "cli/report_budgets.h"
#include "cli/write_document.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "output/core/category_report.h"
#include "output/core/report_options.h"
#include "storage/plan_file.h"
#include "view/core/list_csv.h"

namespace taliro::cli {
namespace {

constexpr OptionSpec kSetOptions[] = {
    {"--category", "НОМЕР", "категорията (с подкатегориите ѝ)"},
    {"--monthly", "СУМА", "бюджетът за месец в BGL"},
    {"--yearly", "СУМА", "бюджетът за година в BGL"},
    {"--income", "", "бюджетът на приходите, не на разходите"},
};
// ReadChoices would take an amount for this command too and leave it unused; leaving the amount
// options out of this list is what keeps them from it.
constexpr OptionSpec kRemoveOptions[] = {
    {"--category", "НОМЕР", "категорията"},
    {"--income", "", "бюджетът на приходите, не на разходите"},
};
// ReadChoices handles --by, --csv and --json itself and hands the other three to ReadReportOption.
constexpr OptionSpec kShowOptions[] = {
    {"--from", "ДД-ММ-ГГГГ", "първият ден (без нея: най-ранната дата)"},
    {"--to", "ДД-ММ-ГГГГ", "последният ден (без нея: най-късната дата или днес)"},
    {"--by", "month|year", "колоните по месеци (без нея) или по години"},
    {"--in-eur", "", "сумите в EUR по фиксирания курс 1.95583"},
    {"--csv", "", "като CSV за електронни таблици"},
    {"--json", "", "като JSON (числа и дати по ISO 8601)"},
};

// The largest amount the editor takes, as the budgets' bound too.
constexpr double kLargestBudget = 1e12;

// One set of choices serves the three commands: set and remove use the category, set also the
// amount and the period, and show uses the report options and the output form.
struct BudgetChoices {
  std::string action;
  std::optional<int32_t> category;
  std::optional<double> amount;
  BudgetPeriod period = BudgetPeriod::Month;
  bool income = false;
  taliro::ReportOptions report;
  bool csv = false;
  bool json = false;
};

// A positive amount in BGL to the stotinka.
std::optional<double> ReadAmount(const std::string& text) {
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The upper bound itself is accepted, zero is not. The isfinite test is needed for "nan", which
  // from_chars reads and which would pass both comparisons.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() ||
      !std::isfinite(v) || v <= 0.0 || v > kLargestBudget)
    return std::nullopt;
  // Most amounts have no exact binary form, so the hundredfold is compared with the nearest whole
  // number within a small tolerance. 12.34 gives about 1234 and passes; 12.345 gives about 1234.5,
  // half a unit away, and is refused.
  if (std::fabs(v * 100.0 - std::round(v * 100.0)) > 1e-6) return std::nullopt;
  return v;
}

// Empty when taken; the complaint otherwise. Each command is given only its own options.
std::string ReadChoices(const CommandLine& line, const std::string& action, BudgetChoices& c) {
  c.action = action;
  for (const GivenOption& o : line.options) {
    const std::string bad = "неправилна стойност за " + o.name + ": \"" + o.value + "\"";
    if (o.name == "--category") {
      // Read into 64 bits and then compared with the 32-bit range, so 3000000000 is refused and
      // does not wrap to a negative number in the cast below.
      int64_t id = 0;
      const auto r = std::from_chars(o.value.data(), o.value.data() + o.value.size(), id);
      if (o.value.empty() || r.ec != std::errc() || r.ptr != o.value.data() + o.value.size() ||
          id < INT32_MIN || id > INT32_MAX)
        return bad + " (очаква се цяло число)";
      c.category = static_cast<int32_t>(id);
    } else if (o.name == "--monthly" || o.name == "--yearly") {
      // Both options fill the same amount, so a second one is refused whichever of the two it is.
      if (c.amount) return "--monthly и --yearly не вървят заедно";
      c.amount = ReadAmount(o.value);
      if (!c.amount) return bad + " (очаква се сума в BGL над 0, до стотинка)";
      c.period = o.name == "--monthly" ? BudgetPeriod::Month : BudgetPeriod::Year;
    } else if (o.name == "--income") {
      c.income = true;
    } else if (o.name == "--csv") {
      c.csv = true;
    } else if (o.name == "--json") {
      c.json = true;
    } else if (o.name == "--by") {
      if (o.value != "month" && o.value != "year") return bad + " (month или year)";
      c.report.columns = o.value == "month" ? ReportColumns::Month : ReportColumns::Year;
    } else {
      std::string reason;
      // --from, --to and --in-eur end up here. The option is refused only when the call returns
      // true and has also left a reason.
      if (ReadReportOption(o.name, o.value, c.report, reason) && !reason.empty()) return reason;
    }
  }
  // These tests stand after the loop so that the order of the options does not matter.
  // ChangeBudgets reads the category, and for set the amount, without asking again and relies on
  // them.
  if (c.csv && c.json) return "--csv и --json не вървят заедно";
  if (action != "show" && !c.category) return "budget " + action + " иска --category";
  if (action == "set" && !c.amount) return "budget set иска --monthly или --yearly";
  return {};
}

// set and remove: the companion changed under the document's in-use mark.
int ChangeBudgets(const CommandLine& line, CliIo& io, const BudgetChoices& c) {
  const std::string& path = line.operands[0];
  DocumentMark mark;
  OpenedDocument opened;
  if (const int code = OpenForWriting(line, io, mark, opened); code != kExitOk) return code;
  // Held as const because only the plan changes here: the document is opened to look up its
  // categories and is not written back.
  const CTaliroDoc& doc = *opened.doc;
  // A new budget starts a plan afresh over a damaged companion, as the window's plan does.
  Plan plan;
  if (const int code = ReadCompanion(
          path, doc, c.action == "set" ? CompanionUse::Add : CompanionUse::Change, io, plan);
      code != kExitOk)
    return code;
  const int32_t id = *c.category;
  std::vector<Budget>& budgets = plan.budgets;
  // A budget is identified by its category and by income or expense, not by its period. A category
  // can therefore have one budget of each kind, and setting --yearly where a --monthly one exists
  // replaces it.
  auto it = std::find_if(budgets.begin(), budgets.end(), [&](const Budget& b) {
    return b.categoryId == id && b.income == c.income;
  });
  if (c.action == "set") {
    // Asked only for set. A budget whose category has since gone from the document can still be
    // removed, which is the way to get rid of the one that show complains about.
    if (doc.FindCategory(id) == nullptr)
      return UsageError(io, "документът няма категория с номер " + std::to_string(id));
    Budget budget{id, c.income, c.period, *c.amount};
    // An existing budget is overwritten in its place, which keeps the order of the plan. After
    // push_back the iterator may no longer be valid, and nothing below uses it.
    if (it == budgets.end())
      budgets.push_back(budget);
    else
      *it = budget;
  } else {
    if (it == budgets.end())
      return UsageError(io, std::string("планът няма бюджет на ") +
                                (c.income ? "приходите" : "разходите") + " за категория " +
                                std::to_string(id));
    budgets.erase(it);
  }
  // Reached only when the list was really changed; the refusals above return first and leave the
  // companion as it was.
  return WriteCompanion(path, plan, io);
}

// Points into the reports held by ShowBudgets and owns nothing, so those must neither move nor go
// away while lines are in use.
struct Line {
  const ReportRow* row;
  const CategoryReport* report;
};

// Writes one line for each cell of a budget, not one for each budget. Cells are matched to report
// columns by index, and a cell past the last column is the total: with three months, cells 0 to 2
// get the month titles and cell 3 gets "общо".
void WriteTabs(OutputWriter& out, const std::vector<Line>& lines) {
  out.Put("категория\tвид\tбюджет за\tколона\tбюджет\tизпълнение\tостатък\t% изп.\n");
  if (lines.empty()) out.Put("документът няма бюджети\n");
  for (const Line& l : lines) {
    const ReportRow& row = *l.row;
    for (size_t c = 0; c < row.budgetCells.size(); ++c) {
      const ReportBudgetCell& cell = row.budgetCells[c];
      // Cell is given the document's Windows-1251 text as it is, while Put is given UTF-8, which
      // is why the other document texts here are converted first.
      out.Cell(row.path);
      out.Put(row.budget->income ? "\tприход" : "\tразход");
      out.Put(row.budget->period == BudgetPeriod::Month ? "\tмесец\t" : "\tгодина\t");
      out.Put(c < l.report->columns.size() ? Cp1251ToUtf8(ReportColumnTitle(*l.report, c))
                                           : std::string("общо"));
      for (const double figure : {cell.budget, cell.actual, cell.Remaining()}) {
        out.Put('\t');
        out.Put(Cp1251ToUtf8(AmountText(figure)));
      }
      out.Put('\t');
      out.Put(BudgetUsedText(cell));
      out.Put('\n');
      out.EndRow();
    }
  }
}

void WriteCsv(OutputWriter& out, const std::vector<Line>& lines) {
  // The UTF-8 byte order mark takes three bytes, and the size test in the loop below counts on
  // that: the first heading finds exactly 3 and gets no comma before it. A change to this start
  // must change that number too.
  std::string text = "\xEF\xBB\xBF";
  for (const char* head : {"категория", "път", "вид", "бюджет за", "колона", "от", "до", "бюджет",
                           "изпълнение", "остатък", "% изп.", "превишен"})
    text += (text.size() > 3 ? "," : "") + CsvField(head, false);
  text += "\r\n";
  for (const Line& l : lines) {
    const ReportRow& row = *l.row;
    for (size_t c = 0; c < row.budgetCells.size(); ++c) {
      const ReportBudgetCell& cell = row.budgetCells[c];
      // False for the total, which has no entry in columns. Its title is then "общо" and its last
      // day the end of the whole request, so columns is not indexed past its end.
      const bool column = c < l.report->columns.size();
      text +=
          CsvField(Cp1251ToUtf8(row.name), false) + "," + CsvField(Cp1251ToUtf8(row.path), false) +
          "," + CsvField(row.budget->income ? "приход" : "разход", false) + "," +
          CsvField(row.budget->period == BudgetPeriod::Month ? "месец" : "година", false) + "," +
          CsvField(column ? Cp1251ToUtf8(ReportColumnTitle(*l.report, c)) : "общо", false) + "," +
          CsvField(Cp1251ToUtf8(FormatDate(cell.actualFrom)), false) + "," +
          CsvField(
              Cp1251ToUtf8(FormatDate(column ? l.report->columns[c].last : l.report->request.to)),
              false);
      // The flag marks these as amounts, so that the minus sign of an overspent remainder is not
      // treated as the start of a formula.
      for (const double figure : {cell.budget, cell.actual, cell.Remaining()})
        text += "," + CsvField(Cp1251ToUtf8(AmountText(figure)), true);
      text += "," + CsvField(ShareText(cell.used), true) + "," +
              CsvField(cell.overspent ? "да" : "", false) + "\r\n";
    }
  }
  out.Put(text);
}

// The request and the columns are written once, from the report passed in. They hold for income
// lines too, because ShowBudgets builds both reports from one request and changes only its type.
void WriteJson(OutputWriter& out, const CategoryReport& report, const std::vector<Line>& lines) {
  JsonOut j(out);
  j.Open('{');
  j.Key("request");
  j.Open('{');
  j.Key("from");
  j.IsoDay(report.request.from);
  j.Key("to");
  j.IsoDay(report.request.to);
  j.Key("by");
  j.Utf8(ColumnsWord(report.request.columns));
  j.Key("unit");
  j.Text(report.request.unit.Name());
  j.Close('}');
  j.Key("columns");
  WriteReportColumns(j, report, false);
  j.Key("budgets");
  j.Open('[');
  for (const Line& l : lines) {
    j.Item();
    j.Open('{');
    j.Key("categoryId");
    j.Int(l.row->categoryId);
    j.Key("name");
    j.Text(l.row->name);
    j.Key("path");
    j.Text(l.row->path);
    j.Key("type");
    j.Utf8(l.row->budget->income ? "income" : "expense");
    j.Key("budget");
    WriteBudget(j, *l.row->budget, l.row->budgetCells);
    j.Close('}');
  }
  j.Close(']');
  j.Close('}');
  out.Put('\n');
}

int ShowBudgets(const CommandLine& line, CliIo& io, const BudgetChoices& c) {
  const std::string& path = line.operands[0];
  OpenedDocument opened;
  // Showing only reads, so the file is opened without the in-use mark that set and remove take.
  if (const int code = OpenForCommand(path, line, io, Access::Records, opened); code != kExitOk)
    return code;
  const CTaliroDoc& doc = *opened.doc;
  std::string reason;
  std::optional<ReportRequest> request = ReportRequestOf(doc, c.report, reason);
  if (!request) return UsageError(io, reason);
  const ReportPlanInputs plan = ReportPlanOf(path, doc, *request, io);
  // A budget without its category has no row to stand in, so it is named in a complaint and the
  // rest is still shown; the exit code does not change.
  for (const Budget& b : plan.budgets)
    if (doc.FindCategory(b.categoryId) == nullptr)
      Complain(io, "бюджетът на категория " + std::to_string(b.categoryId) +
                       " не е показан: документът няма такава категория");
  // The expense report, and the income one when some budget is of income: the same figures.
  std::vector<CategoryReport> reports;
  // Expense comes first and is built even when the plan has no budgets, so reports.front() exists
  // for the JSON output. The income report is skipped when no budget needs it.
  for (const ReportType type : {ReportType::Expense, ReportType::Income}) {
    const bool income = type == ReportType::Income;
    if (income && std::none_of(plan.budgets.begin(), plan.budgets.end(),
                               [](const Budget& b) { return b.income; }))
      continue;
    request->type = type;
    std::optional<CategoryReport> report = BuildCategoryReport(doc, *request, false, plan, reason);
    if (!report) return UsageError(io, reason);
    reports.push_back(std::move(*report));
  }
  // Filled only after the last report is in place: a push_back into reports may move its elements,
  // and the addresses taken here would then point to nothing.
  std::vector<Line> lines;
  for (const CategoryReport& report : reports)
    for (const ReportRow& row : report.rows)
      if (row.budget) lines.push_back({&row, &report});

  OutputWriter out(io.out);
  // ReadChoices has refused --csv together with --json, so the order of these tests decides
  // nothing.
  if (c.json)
    WriteJson(out, reports.front(), lines);
  else if (c.csv)
    WriteCsv(out, lines);
  else
    WriteTabs(out, lines);
  out.Flush();
  return kExitOk;
}

}  // namespace

std::span<const OptionSpec> BudgetSetOptions() { return kSetOptions; }
std::span<const OptionSpec> BudgetRemoveOptions() { return kRemoveOptions; }
std::span<const OptionSpec> BudgetShowOptions() { return kShowOptions; }

int RunBudgetSet(const CommandLine& line, CliIo& io) {
  BudgetChoices choices;
  if (const std::string problem = ReadChoices(line, "set", choices); !problem.empty())
    return UsageError(io, problem);
  return ChangeBudgets(line, io, choices);
}

// The action word matters beyond the messages: ChangeBudgets treats whatever is not "set" as a
// removal.
int RunBudgetRemove(const CommandLine& line, CliIo& io) {
  BudgetChoices choices;
  if (const std::string problem = ReadChoices(line, "remove", choices); !problem.empty())
    return UsageError(io, problem);
  return ChangeBudgets(line, io, choices);
}

int RunBudgetShow(const CommandLine& line, CliIo& io) {
  BudgetChoices choices;
  if (const std::string problem = ReadChoices(line, "show", choices); !problem.empty())
    return UsageError(io, problem);
  return ShowBudgets(line, io, choices);
}

}  // namespace taliro::cli

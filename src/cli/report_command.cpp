// taliro-cli report FILE: where the money goes, the category tree by month, quarter, year or the
// whole period; each cell what `totals` gives for that category, those days and the same choices.
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "cli/report_budgets.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "output/core/category_report.h"
#include "output/core/report_csv.h"
#include "output/core/report_options.h"
#include "plans/core/plan_forecast.h"
#include "view/core/list_csv.h"

namespace taliro::cli {
namespace {

constexpr const char* kCsvOption = "--csv";
constexpr const char* kJsonOption = "--json";

// What the command line asked for: the report's own options and the output form. With both flags
// false the report is written as tab-separated text.
struct ReportChoices {
  taliro::ReportOptions report;
  bool csv = false;
  bool json = false;
};

// Nothing when taken; the complaint (UTF-8) otherwise.
std::optional<std::string> ReadOptions(const CommandLine& line, ReportChoices& options) {
  // The two output options are matched here and everything else is offered to ReadReportOption.
  // Only a true result together with a filled reason stops the loop; an option it does not take is
  // passed over without complaint.
  for (const GivenOption& o : line.options) {
    std::string reason;
    if (o.name == kCsvOption)
      options.csv = true;
    else if (o.name == kJsonOption)
      options.json = true;
    else if (ReadReportOption(o.name, o.value, options.report, reason) && !reason.empty())
      return reason;
  }
  // Checked after the loop, so the two options clash in either order. A bad value in another
  // option is reported ahead of the clash.
  if (options.csv && options.json) return std::string("--csv и --json не вървят заедно");
  return std::nullopt;
}

// The words readers of the JSON see in a row's "kind". Total leaves the switch and shares the
// final return, which also gives a value outside the enum a word.
const char* KindWord(ReportRowKind kind) {
  switch (kind) {
    case ReportRowKind::Category: return "category";
    case ReportRowKind::Own: return "own";
    case ReportRowKind::Missing: return "missing";
    case ReportRowKind::Total: break;
  }
  return "total";
}

// AmountText answers in Windows-1251 while this output is UTF-8, hence the conversion.
std::string Figure(double value) { return Cp1251ToUtf8(AmountText(value)); }

// The heading, the rows and the balance line all walk the same list of figure columns, in the same
// order, which keeps their fields aligned. A field added to one of the three must be added to the
// others.
void WriteTabs(OutputWriter& out, const CategoryReport& report) {
  const std::vector<ReportFigureColumn> figures = ReportFigureColumns(report);
  out.Put("категория");
  for (const ReportFigureColumn& f : figures) {
    out.Put('\t');
    out.Put(ReportFigureHead(report, f, " "));
  }
  out.Put("\tсредно на месец\tдял %\n");
  // The note stands in for the rows but does not end the output: a balance, if the report has one,
  // still follows.
  if (report.rows.empty()) {
    out.Put(EmptyReportNote());
    out.Put('\n');
  }
  for (const ReportRow& row : report.rows) {
    out.Cell(row.path);
    for (const ReportFigureColumn& f : figures) {
      out.Put('\t');
      out.Put(ReportFigureText(row, f));
    }
    out.Put('\t');
    out.Put(Figure(row.average));
    out.Put('\t');
    out.Put(ShareText(row.share));
    out.Put('\n');
    out.EndRow();
  }
  if (report.balance.empty()) return;
  out.Put(BalanceRowName());
  for (const ReportFigureColumn& f : figures) {
    out.Put('\t');
    out.Put(ReportBalanceText(report, f));
  }
  // The balance has no average and no share, so both fields are left blank. With three figure
  // columns the heading has five tabs, and this line also has five: three from the loop and two
  // here.
  out.Put("\t\t\n");
}

// As the desktop program exports it, with the list's field rules.
void WriteCsv(OutputWriter& out, const CategoryReport& report) {
  out.Put(ReportCsv(report, &CsvField));
}

// Figures as the text shows them, read back as numbers.
void Figures(JsonOut& j, double value) { j.Float(AmountValueShown(value)); }

// Every key is written for every cell. "used" becomes null when the cell carries no such value, so
// a reader can tell that from zero.
void WriteBudgetCell(JsonOut& j, const ReportBudgetCell& cell) {
  j.Open('{');
  j.Key("budget");
  Figures(j, cell.budget);
  j.Key("actual");
  Figures(j, cell.actual);
  j.Key("remaining");
  Figures(j, cell.Remaining());
  j.Key("used");
  if (cell.used)
    j.Float(*cell.used);
  else
    j.Null();
  j.Key("overspent");
  j.Bool(cell.overspent);
  j.Key("actualFrom");
  j.IsoDay(cell.actualFrom);
  j.Close('}');
}

}  // namespace

// The "forecast" key is left out altogether, not set to false, when withForecast is false. The
// order of calls is the order of the JSON: Item before each array element, Key before each value.
void WriteReportColumns(JsonOut& j, const CategoryReport& report, bool withForecast) {
  j.Open('[');
  for (size_t c = 0; c < report.columns.size(); ++c) {
    j.Item();
    j.Open('{');
    j.Key("title");
    j.Text(ReportColumnTitle(report, c));
    j.Key("from");
    j.IsoDay(report.columns[c].first);
    j.Key("to");
    j.IsoDay(report.columns[c].last);
    if (withForecast) {
      j.Key("forecast");
      j.Bool(report.columns[c].forecast);
    }
    j.Close('}');
  }
  j.Close(']');
}

// The budget of a row and its cells, one a column and the whole period's last.
void WriteBudget(JsonOut& j, const Budget& budget, const std::vector<ReportBudgetCell>& cells) {
  j.Open('{');
  j.Key("period");
  j.Utf8(budget.period == BudgetPeriod::Month ? "month" : "year");
  j.Key("income");
  j.Bool(budget.income);
  j.Key("amountBGL");
  j.Float(AmountValueShown(budget.amountBGL));
  j.Key("cells");
  j.Open('[');
  // The last cell is held back for "total". Four cells give three in the array and the fourth as
  // the total; a single cell gives an empty array and a total. Comparing c + 1 also copes with an
  // empty vector, where size() - 1 would wrap round to a huge unsigned number.
  for (size_t c = 0; c + 1 < cells.size(); ++c) {
    j.Item();
    WriteBudgetCell(j, cells[c]);
  }
  j.Close(']');
  j.Key("total");
  // back() on an empty vector is undefined, so having no cells is written as null.
  if (cells.empty())
    j.Null();
  else
    WriteBudgetCell(j, cells.back());
  j.Close('}');
}

namespace {

// Writes one object: first the request as it was understood, then the figures. No key here is
// conditional; a value that does not exist is written as null, so each row has the same set of
// keys. Open and Close must stay paired around any key added.
void WriteJson(OutputWriter& out, const CTaliroDoc& doc, const CategoryReport& report) {
  const ReportRequest& request = report.request;
  JsonOut j(out);
  j.Open('{');
  j.Key("request");
  j.Open('{');
  j.Key("from");
  j.IsoDay(request.from);
  j.Key("to");
  j.IsoDay(request.to);
  j.Key("by");
  j.Utf8(ColumnsWord(request.columns));
  j.Key("type");
  j.Utf8(TypeWord(request.type));
  j.Key("depth");
  if (request.depth)
    j.Int(*request.depth);
  else
    j.Null();
  j.Key("categories");
  j.Open('[');
  for (const int32_t id : request.categories) {
    j.Item();
    j.Int(id);
  }
  j.Close(']');
  j.Key("subcategories");
  j.Bool(request.subcategories);
  j.Key("currency");
  // Three cases: no currency chosen gives null, the base currency takes its name from
  // BaseCurrencyName, and only another id is looked up in the document.
  if (!request.currencyId)
    j.Null();
  else if (*request.currencyId == kBaseCurrencyId)
    j.Text(BaseCurrencyName());
  else
    j.Text(doc.FindCurrency(*request.currencyId)->name);
  j.Key("paid");
  j.Utf8(PaidWord(request.paidChoice));
  j.Key("unit");
  j.Text(request.unit.Name());
  j.Key("forecast");
  j.Bool(request.forecast);
  j.Close('}');
  // Not the same as "currency" inside "request": that one is the choice made, this one is the
  // label the built report carries.
  j.Key("currency");
  j.Text(report.label);
  j.Key("months");
  j.Int(report.months);
  j.Key("columns");
  WriteReportColumns(j, report, true);
  j.Key("rows");
  j.Open('[');
  for (const ReportRow& row : report.rows) {
    j.Item();
    j.Open('{');
    j.Key("kind");
    j.Utf8(KindWord(row.kind));
    j.Key("categoryId");
    // Only these two kinds stand for a category of the document; for the missing and total rows
    // the id is written as null so that it is not taken for a real one.
    if (row.kind == ReportRowKind::Category || row.kind == ReportRowKind::Own)
      j.Int(row.categoryId);
    else
      j.Null();
    j.Key("name");
    j.Text(row.name);
    j.Key("path");
    j.Text(row.path);
    j.Key("level");
    j.Int(row.level);
    j.Key("cells");
    j.Open('[');
    for (const double cell : row.cells) {
      j.Item();
      Figures(j, cell);
    }
    j.Close(']');
    j.Key("counts");
    j.Open('[');
    for (const uint32_t count : row.counts) {
      j.Item();
      j.Int(count);
    }
    j.Close(']');
    j.Key("total");
    Figures(j, row.total);
    j.Key("average");
    Figures(j, row.average);
    j.Key("share");
    if (row.share)
      j.Float(*row.share);
    else
      j.Null();
    j.Key("count");
    j.Int(row.count);
    j.Key("planned");
    // A row without planned figures gives null, not an empty array.
    if (row.planned.empty()) {
      j.Null();
    } else {
      j.Open('[');
      for (const double planned : row.planned) {
        j.Item();
        Figures(j, planned);
      }
      j.Close(']');
    }
    j.Key("budget");
    if (row.budget)
      WriteBudget(j, *row.budget, row.budgetCells);
    else
      j.Null();
    j.Close('}');
  }
  j.Close(']');
  j.Key("balance");
  // Null when the report has no balance, the same test by which WriteTabs leaves out its last
  // line.
  if (report.balance.empty()) {
    j.Null();
  } else {
    j.Open('[');
    for (const double balance : report.balance) {
      j.Item();
      Figures(j, balance);
    }
    j.Close(']');
  }
  j.Key("note");
  if (report.rows.empty())
    j.Utf8(EmptyReportNote());
  else
    j.Null();
  j.Close('}');
  out.Put('\n');
}

}  // namespace

// A note from PlanForReading is only complained about and never stops the report, which goes on
// with whatever plan came back.
ReportPlanInputs ReportPlanOf(const std::string& path, const CTaliroDoc& doc,
                              const ReportRequest& request, CliIo& io) {
  std::string note;
  Plan plan = PlanForReading(path, note);
  if (!note.empty()) Complain(io, note);
  ReportPlanInputs inputs;
  inputs.budgets = std::move(plan.budgets);
  // The budgets have already been moved out of plan, so the forecast must not depend on them.
  // Without a forecast the planned lines stay as ReportPlanInputs starts them.
  if (request.forecast) inputs.planned = ForecastOperations(plan, doc, request.to);
  return inputs;
}

std::span<const OptionSpec> ReportOptions() {
  // Built on the first call and kept for the life of the program, because the returned span only
  // points into this vector; a plain local would leave it dangling.
  static const std::vector<OptionSpec> options = [] {
    std::vector<OptionSpec> all;
    for (const ReportOptionSpec& o : ReportOptionSpecs()) all.push_back({o.name, o.value, o.help});
    all.push_back({kCsvOption, "", "справката като CSV за електронни таблици"});
    all.push_back({kJsonOption, "", "справката като JSON (числа и дати по ISO 8601)"});
    return all;
  }();
  return options;
}

// Each step needs the one before: options, document, request, plan, report. The options are
// checked before the file is opened, and the output writer is created only once the report is
// built, so a failure along the way writes no partial report.
int RunReport(const CommandLine& line, CliIo& io) {
  ReportChoices options;
  if (const std::optional<std::string> problem = ReadOptions(line, options))
    return UsageError(io, *problem);

  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  // Reached only after the exit code is known to be good; opened must outlive every use of doc
  // below.
  const CTaliroDoc& doc = *opened.doc;

  std::string reason;
  const std::optional<ReportRequest> request = ReportRequestOf(doc, options.report, reason);
  // A request that does not fit the document ends as a usage error here, before the companion plan
  // is read, so no complaint about the plan is mixed in.
  if (!request) return UsageError(io, reason);
  const ReportPlanInputs plan = ReportPlanOf(line.operands[0], doc, *request, io);
  const std::optional<CategoryReport> report =
      BuildCategoryReport(doc, *request, options.report.empty, plan, reason);
  if (!report) return UsageError(io, reason);

  OutputWriter out(io.out);
  // ReadOptions has refused both flags together, so the order of these tests does not matter.
  if (options.json)
    WriteJson(out, doc, *report);
  else if (options.csv)
    WriteCsv(out, *report);
  else
    WriteTabs(out, *report);
  out.Flush();
  return kExitOk;
}

}  // namespace taliro::cli

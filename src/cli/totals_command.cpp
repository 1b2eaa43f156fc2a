// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked; with --csv the
// rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър"
// sets: the whole document.
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "cli/row_writer.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
#include "view/core/list_csv.h"
#include "view/core/list_request.h"

namespace taliro::cli {
namespace {

constexpr const char* kCsvOption = "--csv";
constexpr const char* kJsonOption = "--json";

void PutUtf8(OutputWriter& out, std::string_view bytes) { out.Put(Cp1251ToUtf8(bytes)); }

double Cents(double value) { return std::round(value * 100.0) / 100.0; }

// The rows and totals for scripts: figures as numbers (values in the unit asked for, rounded
// to the cent as the list shows them), dates in ISO 8601, ids beside the names.
void WriteJson(OutputWriter& out, const CTaliroDoc& doc, const ListOutcome& list) {
  const ValueUnit& unit = list.result.unit;
  JsonOut j(out);
  j.Open('{');
  j.Key("unit");
  j.Text(unit.Name());
  j.Key("rows");
  j.Open('[');
  for (size_t i = 0; i < list.shown.size(); ++i) {
    const Operation& op = list.Shown(doc, i);
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(op.id);
    j.Key("date");
    j.IsoDate(op.date);
    j.Key("description");
    j.Text(op.descr);
    j.Key("type");
    j.Utf8(op.type == kIncome ? "income" : "expense");
    j.Key("categoryId");
    j.Int(op.categoryId);
    j.Key("category");
    if (const Category* c = doc.FindCategory(op.categoryId))
      j.Text(c->name);
    else
      j.Null();
    j.Number("sum", op.sum);
    j.Key("currency");
    if (op.currencyId == kBaseCurrencyId)
      j.Text(BaseCurrencyName());
    else if (const Currency* c = doc.FindCurrency(op.currencyId))
      j.Text(c->name);
    else
      j.Null();
    j.Number("value", Cents(unit.Of(op)));
    j.Key("paid");
    j.Bool(op.paid == kPaid);
    j.Key("notes");
    j.Text(op.notes);
    j.Key("lastModified");
    j.IsoDate(op.lastModified);
    j.Key("masterOpId");
    j.Int(op.masterOpId);
    j.Close('}');
  }
  j.Close(']');
  // The panel's totals read "4325.37 BGL": the figure, then the currency they are in.
  const auto figure = [](const std::string& text) {
    const std::string utf8 = Cp1251ToUtf8(text);
    return utf8.substr(0, utf8.find(' '));
  };
  const std::string& income = list.totals.incomeText;
  const size_t space = income.find(' ');
  j.Key("totals");
  j.Open('{');
  j.Key("currency");
  j.Text(space == std::string::npos ? std::string() : income.substr(space + 1));
  j.NumberText("income", figure(list.totals.incomeText));
  j.NumberText("expense", figure(list.totals.expenseText));
  j.NumberText("balance", figure(list.totals.balanceText));
  j.Close('}');
  j.Close('}');
  out.Put('\n');
}

}  // namespace

std::span<const OptionSpec> TotalsOptions() {
  static const std::vector<OptionSpec> options = [] {
    std::vector<OptionSpec> all;
    for (const FilterOptionSpec& o : ListOptionSpecs()) all.push_back({o.name, o.value, o.help});
    all.push_back({kCsvOption, "", "редовете като CSV за електронни таблици, без сумите"});
    all.push_back({kJsonOption, "", "редовете и сумите като JSON (числа и дати по ISO 8601)"});
    all.push_back({kInEuroOption, "", kInEuroHelp});
    return all;
  }();
  return options;
}

int RunTotals(const CommandLine& line, CliIo& io) {
  std::vector<std::pair<std::string, std::string>> given;
  bool csv = false;
  bool json = false;
  bool inEuro = false;
  for (const GivenOption& o : line.options) {
    if (o.name == kCsvOption)
      csv = true;
    else if (o.name == kJsonOption)
      json = true;
    else if (o.name == kInEuroOption)
      inEuro = true;
    else
      given.emplace_back(o.name, o.value);
  }
  if (csv && json) return UsageError(io, "--csv и --json не вървят заедно");
  ListRequest request;
  if (const ListRequestProblem problem = ReadListRequest(given, request, PipeUse::Read)) {
    if (!problem.fileProblem) return UsageError(io, problem.reason);
    Complain(io, problem.reason);
    return kExitUnreadable;
  }
  request.inEuro = inEuro;

  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;

  std::string reason;
  const std::optional<ListOutcome> list = RunListRequest(doc, request, reason);
  if (!list) return UsageError(io, reason);

  OutputWriter out(io.out);
  if (json) {
    WriteJson(out, doc, *list);
    out.Flush();
    return kExitOk;
  }
  // The same file the desktop program exports, with every column and no totals.
  if (csv) out.Put(CsvHead(AllShownColumns(), list->result.unit));
  bool unshown = WriteRows(
      out, doc, list->result.unit, csv ? RowWriter::Form::Csv : RowWriter::Form::Tabs,
      list->shown.size(), [&](size_t i) -> const Operation& { return list->Shown(doc, i); },
      RowThreads::ForThisMachine());
  if (!csv) {
    const TotalsTexts& totals = list->totals;
    for (const std::string* text : {&totals.incomeText, &totals.expenseText, &totals.balanceText})
      unshown = unshown || IsUnshownFigure(*text);
    out.Put("приходи:\t");
    PutUtf8(out, totals.incomeText);
    out.Put("\nразходи:\t");
    PutUtf8(out, totals.expenseText);
    out.Put("\nбаланс:\t");
    PutUtf8(out, totals.balanceText);
    out.Put('\n');
  }
  out.Flush();
  if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
  return kExitOk;
}

}  // namespace taliro::cli

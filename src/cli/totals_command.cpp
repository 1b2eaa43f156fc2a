// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked; with --csv the
// rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър"
// sets: the whole document.
#include <optional>
#include <span>
#include <string>

#include "cli/cell_output.h"
#include "cli/command.h"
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

void PutUtf8(OutputWriter& out, std::string_view bytes) { out.Put(Cp1251ToUtf8(bytes)); }

}  // namespace

std::span<const OptionSpec> TotalsOptions() {
  static const std::vector<OptionSpec> options = [] {
    std::vector<OptionSpec> all;
    for (const FilterOptionSpec& o : ListOptionSpecs()) all.push_back({o.name, o.value, o.help});
    all.push_back({kCsvOption, "", "редовете като CSV за електронни таблици, без сумите"});
    all.push_back({kInEuroOption, "", kInEuroHelp});
    return all;
  }();
  return options;
}

int RunTotals(const CommandLine& line, CliIo& io) {
  std::vector<std::pair<std::string, std::string>> given;
  bool csv = false;
  bool inEuro = false;
  for (const GivenOption& o : line.options) {
    if (o.name == kCsvOption)
      csv = true;
    else if (o.name == kInEuroOption)
      inEuro = true;
    else
      given.emplace_back(o.name, o.value);
  }
  ListRequest request;
  if (const ListRequestProblem problem = ReadListRequest(given, request)) {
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

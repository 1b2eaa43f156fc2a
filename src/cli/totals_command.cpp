// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked; with --csv the
// rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър"
// sets: the whole document.
#include <optional>
#include <span>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/output_writer.h"
#include "cli/open_for_command.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
#include "view/core/list_csv.h"
#include "view/core/list_request.h"

namespace taliro::cli {
namespace {

constexpr const char* kCsvOption = "--csv";

// The cells both outputs show, made for one row at a time into the same texts.
void ShownTexts(const CTaliroDoc& doc, const Operation& op, RowTexts& texts) {
  for (int column = kColDate; column <= kColPaid; ++column)
    texts[static_cast<size_t>(column)] = MakeCellText(doc, op, column);
}

bool HasUnshownFigure(const RowTexts& texts) {
  return IsUnshownFigure(texts[kColSum]) || IsUnshownFigure(texts[kColSumBGL]);
}

}  // namespace

std::span<const OptionSpec> TotalsOptions() {
  static const std::vector<OptionSpec> options = [] {
    std::vector<OptionSpec> all;
    for (const FilterOptionSpec& o : ListOptionSpecs()) all.push_back({o.name, o.value, o.help});
    all.push_back({kCsvOption, "", "редовете като CSV за електронни таблици, без сумите"});
    return all;
  }();
  return options;
}

int RunTotals(const CommandLine& line, CliIo& io) {
  std::vector<std::pair<std::string, std::string>> given;
  bool csv = false;
  for (const GivenOption& o : line.options) {
    if (o.name == kCsvOption)
      csv = true;
    else
      given.emplace_back(o.name, o.value);
  }
  ListRequest request;
  if (const ListRequestProblem problem = ReadListRequest(given, request)) {
    if (!problem.fileProblem) return UsageError(io, problem.reason);
    Complain(io, problem.reason);
    return kExitUnreadable;
  }

  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;

  std::string reason;
  const std::optional<ListOutcome> list = RunListRequest(doc, request, reason);
  if (!list) return UsageError(io, reason);

  OutputWriter out(io.out);
  RowTexts texts;
  bool unshown = false;
  if (csv) {
    // The same file the desktop program exports, with every column and no totals.
    const std::span<const int> columns = AllShownColumns();
    out.Put(CsvHead(columns));
    for (size_t i = 0; i < list->shown.size(); ++i) {
      ShownTexts(doc, list->Shown(doc, i), texts);
      unshown = unshown || HasUnshownFigure(texts);
      AppendCsvLine(out.Text(), columns, texts);
      out.EndRow();
    }
    out.Flush();
    if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
    return kExitOk;
  }
  for (size_t i = 0; i < list->shown.size(); ++i) {
    ShownTexts(doc, list->Shown(doc, i), texts);
    unshown = unshown || HasUnshownFigure(texts);
    for (int column = kColDate; column <= kColPaid; ++column) {
      if (column != kColDate) out.Put('\t');
      out.Cell(texts[static_cast<size_t>(column)]);
    }
    out.Put('\n');
    out.EndRow();
  }
  const TotalsTexts& totals = list->totals;
  for (const std::string* text : {&totals.incomeText, &totals.expenseText, &totals.balanceText})
    unshown = unshown || IsUnshownFigure(*text);
  out.Put("приходи:\t");
  AppendCp1251AsUtf8(out.Text(), totals.incomeText);
  out.Put("\nразходи:\t");
  AppendCp1251AsUtf8(out.Text(), totals.expenseText);
  out.Put("\nбаланс:\t");
  AppendCp1251AsUtf8(out.Text(), totals.balanceText);
  out.Put('\n');
  out.Flush();
  if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
  return kExitOk;
}

}  // namespace taliro::cli

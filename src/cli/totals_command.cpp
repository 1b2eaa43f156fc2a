// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked; with --csv the
// rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър"
// sets: the whole document.
#include <optional>
#include <span>
#include <string>
#include <unordered_map>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
#include "view/core/list_csv.h"
#include "view/core/list_request.h"

namespace taliro::cli {
namespace {

constexpr const char* kCsvOption = "--csv";

// The cells both outputs show, one row at a time: the record's own texts read where they lie,
// the category's and the currency's (which depend on the id alone) made once per id, the rest
// made into the same strings row after row.
class ShownCells {
 public:
  ShownCells(const CTaliroDoc& doc, const ValueUnit& unit) : doc_(doc), unit_(unit) {}

  const RowCells& Make(const Operation& op) {
    for (int column = kColDate; column <= kColPaid; ++column) {
      const auto c = static_cast<size_t>(column);
      switch (column) {
        case kColDescr: cells_[c] = op.descr; break;
        case kColNotes: cells_[c] = op.notes; break;
        case kColCategory: cells_[c] = Named(categories_, op, column, op.categoryId); break;
        case kColCurrency: cells_[c] = Named(currencies_, op, column, op.currencyId); break;
        default: made_[c] = MakeCellText(doc_, op, column, unit_); cells_[c] = made_[c];
      }
    }
    return cells_;
  }
  bool HasUnshownFigure() const {
    return IsUnshownFigure(made_[kColSum]) || IsUnshownFigure(made_[kColSumBGL]);
  }

 private:
  const std::string& Named(std::unordered_map<int32_t, std::string>& made, const Operation& op,
                           int column, int32_t id) {
    const auto [it, added] = made.try_emplace(id);
    if (added) it->second = MakeCellText(doc_, op, column);
    return it->second;
  }

  const CTaliroDoc& doc_;
  const ValueUnit& unit_;
  RowTexts made_;
  RowCells cells_;
  std::unordered_map<int32_t, std::string> categories_;
  std::unordered_map<int32_t, std::string> currencies_;
};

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
  ShownCells shown(doc, list->result.unit);
  bool unshown = false;
  if (csv) {
    // The same file the desktop program exports, with every column and no totals.
    const std::span<const int> columns = AllShownColumns();
    out.Put(CsvHead(columns, list->result.unit));
    for (size_t i = 0; i < list->shown.size(); ++i) {
      const RowCells& cells = shown.Make(list->Shown(doc, i));
      unshown = unshown || shown.HasUnshownFigure();
      AppendCsvLine(out.Text(), columns, cells);
      out.EndRow();
    }
    out.Flush();
    if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
    return kExitOk;
  }
  for (size_t i = 0; i < list->shown.size(); ++i) {
    const RowCells& cells = shown.Make(list->Shown(doc, i));
    unshown = unshown || shown.HasUnshownFigure();
    for (int column = kColDate; column <= kColPaid; ++column) {
      if (column != kColDate) out.Put('\t');
      out.Cell(cells[static_cast<size_t>(column)]);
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

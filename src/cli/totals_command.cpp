// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked; with --csv the
// rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър"
// sets: the whole document.
#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "lists/row_texts.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
#include "view/core/list_csv.h"
#include "view/core/list_request.h"

namespace taliro::cli {
namespace {

constexpr const char* kCsvOption = "--csv";

class ShownRows final : public CsvRowSource {
 public:
  ShownRows(const CTaliroDoc& doc, const ListOutcome& list) : doc_(doc), list_(list) {}
  size_t Count() const override { return list_.shown.size(); }
  RowTexts Row(size_t index) const override {
    return MakeRowTexts(doc_, list_.result.rows[list_.shown[index]], list_.result.unit);
  }

 private:
  const CTaliroDoc& doc_;
  const ListOutcome& list_;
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

  if (csv) {
    // The same file the desktop program exports, with every column and no totals.
    const ShownRows rows(doc, *list);
    io.out << ListCsv(AllShownColumns(), rows, list->result.unit);
    for (size_t r = 0; r < rows.Count(); ++r) {
      const RowTexts texts = rows.Row(r);
      if (IsUnshownFigure(texts[kColSum]) || IsUnshownFigure(texts[kColSumBGL])) {
        Complain(io, UnshownFiguresNote(line.operands[0]));
        break;
      }
    }
    return kExitOk;
  }
  bool unshown = false;
  for (const uint32_t r : list->shown) {
    const RowTexts texts = MakeRowTexts(doc, list->result.rows[r], list->result.unit);
    unshown = unshown || IsUnshownFigure(texts[kColSum]) || IsUnshownFigure(texts[kColSumBGL]);
    for (int column = kColDate; column <= kColPaid; ++column) {
      if (column != kColDate) io.out << '\t';
      WriteCell(io.out, texts[column]);
    }
    io.out << '\n';
  }
  const TotalsTexts& totals = list->totals;
  for (const std::string* text : {&totals.incomeText, &totals.expenseText, &totals.balanceText})
    unshown = unshown || IsUnshownFigure(*text);
  io.out << "приходи:\t" << Cp1251ToUtf8(totals.incomeText) << '\n'
         << "разходи:\t" << Cp1251ToUtf8(totals.expenseText) << '\n'
         << "баланс:\t" << Cp1251ToUtf8(totals.balanceText) << '\n';
  if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
  return kExitOk;
}

}  // namespace taliro::cli

// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals; with --csv the rows alone, as the list's CSV export writes them. Whatever is not given is what "без филтър" sets: the whole document.
#include <optional>
#include <ostream>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
#include "view/core/filter_options.h"
#include "view/core/list_csv.h"
#include "view/core/row_texts.h"

namespace taliro::cli {
namespace {

constexpr OptionSpec kOptions[] = {
    {"--from", "ДД-ММ-ГГГГ", "първият ден на периода (без нея: най-ранната дата)"},
    {"--to", "ДД-ММ-ГГГГ", "последният ден на периода (без нея: най-късната дата)"},
    {"--type", "both|income|expense", "приходи и разходи, само приходи или само разходи"},
    {"--category", "НОМЕР", "само тази категория; може да се повтаря"},
    {"--subcategories", "", "и подкатегориите на избраните категории"},
    {"--currency", "КОД", "само тази валута (или BGL); без нея: всички валути в BGL"},
    {"--paid", "all|paid|unpaid", "всички, само платените или само неплатените"},
    {"--csv", "", "редовете като CSV за електронни таблици, без сумите"},
};

struct TotalsRequest {
  FilterOptions filter;
  bool csv = false;
};

class ResultRows final : public CsvRowSource {
 public:
  ResultRows(const CTaliroDoc& doc, const FilterResult& result) : doc_(doc), result_(result) {}
  size_t Count() const override { return result_.rows.size(); }
  RowTexts Row(size_t index) const override { return MakeRowTexts(doc_, result_.rows[index]); }

 private:
  const CTaliroDoc& doc_;
  const FilterResult& result_;
};

// Empty on success, else the reason.
std::string ReadRequest(const std::vector<GivenOption>& options, TotalsRequest& request) {
  for (const GivenOption& o : options) {
    if (o.name == "--csv") {
      request.csv = true;
      continue;
    }
    std::string reason;
    if (ReadFilterOption(o.name, o.value, request.filter, reason)) {
      if (!reason.empty()) return reason;
      continue;
    }
  }
  return {};
}

}  // namespace

std::span<const OptionSpec> TotalsOptions() { return kOptions; }

int RunTotals(const CommandLine& line, CliIo& io) {
  TotalsRequest request;
  if (const std::string reason = ReadRequest(line.options, request); !reason.empty())
    return UsageError(io, reason);

  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;

  std::string reason;
  const std::optional<FilterState> state = FilterFromOptions(doc, request.filter, reason);
  if (!state) return UsageError(io, reason);

  const FilterResult result = ApplyFilter(doc, *state, request.filter.subcategories);
  if (request.csv) {
    // The same file the desktop program exports, every column, no totals.
    io.out << ListCsv(AllShownColumns(), ResultRows(doc, result));
    return kExitOk;
  }
  for (const Operation& op : result.rows) {
    const RowTexts texts = MakeRowTexts(doc, op);
    for (int column = kColDate; column <= kColPaid; ++column) {
      if (column != kColDate) io.out << '\t';
      WriteCell(io.out, texts[column]);
    }
    io.out << '\n';
  }
  io.out << "приходи:\t" << Cp1251ToUtf8(result.incomeText) << '\n'
         << "разходи:\t" << Cp1251ToUtf8(result.expenseText) << '\n'
         << "баланс:\t" << Cp1251ToUtf8(result.balanceText) << '\n';
  return kExitOk;
}

}  // namespace taliro::cli

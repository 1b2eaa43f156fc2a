// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals, narrowed by the list tools (search, amount filter) when asked. Whatever is not
// given is what "без филтър" sets: the whole document.
#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/cp1251.h"
#include "view/core/amount_filter.h"
#include "view/core/filter.h"
#include "view/core/filter_options.h"
#include "view/core/row_texts.h"
#include "view/core/search.h"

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
    {"--search", "ТЕКСТ", "само редовете, в които е текстът (сумите се преизчисляват от тях)"},
    {"--search-mode", "and|or|not", "всички думи, някоя от думите или нито една (без нея: and)"},
    {"--phrase", "", "търси текста като една фраза (не с or)"},
    {"--in", "СПИСЪК", "къде да търси: description,currency,notes (без нея: и трите)"},
    {"--case-sensitive", "", "прави разлика между малки и главни букви"},
    {"--amount", "СУМА", "само редовете със сума в границите (сумите остават)"},
    {"--tolerance", "ТОЛЕРАНС", "допустимото отклонение ± от сумата (без нея: 0)"},
    {"--with-bgl", "", "и стойността в BGL се сравнява със сумата"},
};

struct TotalsRequest {
  FilterOptions filter;
  // After the filter: the search, then the amount filter, as the list tools of the window.
  std::optional<SearchOptions> search;
  std::optional<AmountFilter> amount;
};

const GivenOption* Given(const std::vector<GivenOption>& options, std::string_view name) {
  const GivenOption* last = nullptr;
  for (const GivenOption& o : options)
    if (o.name == name) last = &o;
  return last;
}

// Empty on success. The combinations the search dialog refuses are refused here too.
std::string ReadSearch(const std::vector<GivenOption>& options, TotalsRequest& request) {
  const GivenOption* search = Given(options, "--search");
  if (search == nullptr) {
    for (const char* name : {"--search-mode", "--phrase", "--in", "--case-sensitive"})
      if (Given(options, name) != nullptr) return std::string(name) + " иска --search";
    return {};
  }
  SearchOptions o;
  // The dialog's "търси" stays disabled while the text is empty; blanks are a query.
  if (search->value.empty()) return "празен текст за --search";
  const std::optional<std::string> query = Utf8ToCp1251(search->value);
  if (!query) return "текстът за --search съдържа знак, който документът не може да съхрани";
  o.query = *query;
  if (const GivenOption* mode = Given(options, "--search-mode")) {
    const std::string modes[] = {"and", "or", "not"};
    const auto* found = std::find(std::begin(modes), std::end(modes), mode->value);
    if (found == std::end(modes))
      return "неправилна стойност за --search-mode: \"" + mode->value + "\" (and, or или not)";
    o.mode = static_cast<SearchMode>(found - std::begin(modes));
  }
  o.exactPhrase = Given(options, "--phrase") != nullptr;
  o.caseSensitive = Given(options, "--case-sensitive") != nullptr;
  if (const GivenOption* in = Given(options, "--in")) {
    o.inDescription = o.inCurrency = o.inNotes = false;
    std::string_view rest = in->value;
    while (true) {
      const size_t comma = std::min(rest.find(','), rest.size());
      const std::string_view field = rest.substr(0, comma);
      if (field == "description")
        o.inDescription = true;
      else if (field == "currency")
        o.inCurrency = true;
      else if (field == "notes")
        o.inNotes = true;
      else if (!field.empty())
        return "неправилно поле за --in: \"" + std::string(field) +
               "\" (description, currency, notes)";
      if (comma == rest.size()) break;
      rest.remove_prefix(comma + 1);
    }
  }
  if (o.mode == SearchMode::Or && o.exactPhrase)
    return "--phrase не се съчетава с --search-mode or";
  if (CheckSearch(o)) return "--in не назовава нито едно от полетата description, currency, notes";
  request.search = std::move(o);
  return {};
}

std::string ReadAmount(const std::vector<GivenOption>& options, TotalsRequest& request) {
  const GivenOption* amount = Given(options, "--amount");
  if (amount == nullptr) {
    for (const char* name : {"--tolerance", "--with-bgl"})
      if (Given(options, name) != nullptr) return std::string(name) + " иска --amount";
    return {};
  }
  AmountFilter f;
  const std::optional<double> value = ReadNumberField(amount->value);
  if (!value) return "неправилна стойност за --amount: \"" + amount->value + "\" (число)";
  f.amount = *value;
  if (const GivenOption* tolerance = Given(options, "--tolerance")) {
    const std::optional<double> t = ReadNumberField(tolerance->value);
    if (!t || *t < 0)
      return "неправилна стойност за --tolerance: \"" + tolerance->value +
             "\" (неотрицателно число)";
    f.tolerance = *t;
  }
  f.withBGL = Given(options, "--with-bgl") != nullptr;
  request.amount = f;
  return {};
}

std::vector<std::string> ColumnOf(const std::vector<RowTexts>& rows, int column) {
  std::vector<std::string> texts;
  texts.reserve(rows.size());
  for (const RowTexts& row : rows) texts.push_back(row[static_cast<size_t>(column)]);
  return texts;
}

void KeepRows(std::vector<RowTexts>& rows, const std::vector<bool>& keep) {
  size_t kept = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    if (!keep[r]) continue;
    if (kept != r) rows[kept] = std::move(rows[r]);  // never onto itself: that empties it
    ++kept;
  }
  rows.resize(kept);
}

// Empty on success, else the reason.
std::string ReadRequest(const std::vector<GivenOption>& options, TotalsRequest& request) {
  for (const GivenOption& o : options) {
    std::string reason;
    if (ReadFilterOption(o.name, o.value, request.filter, reason)) {
      if (!reason.empty()) return reason;
      continue;
    }
  }
  if (std::string reason = ReadSearch(options, request); !reason.empty()) return reason;
  return ReadAmount(options, request);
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

  FilterResult result = ApplyFilter(doc, *state, request.filter.subcategories);
  std::vector<RowTexts> rows;
  rows.reserve(result.rows.size());
  for (const Operation& op : result.rows) rows.push_back(MakeRowTexts(doc, op));
  TotalsTexts totals{result.incomeText, result.expenseText, result.balanceText};
  if (request.search) {
    KeepRows(rows, MatchRows(*request.search, ColumnOf(rows, kColDescr), ColumnOf(rows, kColNotes),
                             ColumnOf(rows, kColCurrency)));
    std::vector<ShownRowAmounts> amounts;
    amounts.reserve(rows.size());
    for (const RowTexts& row : rows)
      amounts.push_back({row[kColType], row[kColSum], row[kColSumBGL]});
    totals = TotalsFromRows(amounts, state->currencyChoice);
  }
  // The amount filter leaves the totals as they were, as in the window.
  if (request.amount)
    KeepRows(rows,
             AmountRowsKept(*request.amount, ColumnOf(rows, kColSum), ColumnOf(rows, kColSumBGL)));

  for (const RowTexts& texts : rows) {
    for (int column = kColDate; column <= kColPaid; ++column) {
      if (column != kColDate) io.out << '\t';
      WriteCell(io.out, texts[column]);
    }
    io.out << '\n';
  }
  io.out << "приходи:\t" << Cp1251ToUtf8(totals.incomeText) << '\n'
         << "разходи:\t" << Cp1251ToUtf8(totals.expenseText) << '\n'
         << "баланс:\t" << Cp1251ToUtf8(totals.balanceText) << '\n';
  return kExitOk;
}

}  // namespace taliro::cli

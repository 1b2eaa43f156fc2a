// taliro-cli totals FILE: the rows the main view's filter lets through, in display order, and
// its three totals. Whatever is not given is what "без филтър" sets: the whole document.
#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <ostream>

#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "model/cp1251.h"
#include "view/core/filter.h"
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
};

struct TotalsRequest {
  std::optional<DateTime> from;
  std::optional<DateTime> to;
  int typeChoice = 0;
  int paidChoice = 0;
  std::vector<int32_t> categories;
  bool subcategories = false;
  std::optional<std::string> currency;  // as typed, UTF-8
};

// DD-MM-YYYY, a day the calendar has.
std::optional<DateTime> ParseDay(const std::string& text) {
  if (text.size() != 10 || text[2] != '-' || text[5] != '-') return std::nullopt;
  const auto number = [&text](size_t at, size_t length) -> int {
    int value = 0;
    const char* first = text.data() + at;
    const auto r = std::from_chars(first, first + length, value);
    return r.ec == std::errc() && r.ptr == first + length ? value : -1;
  };
  const int day = number(0, 2);
  const int month = number(3, 2);
  const int year = number(6, 4);
  if (day < 1 || month < 1 || month > 12 || year < 100) return std::nullopt;
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)), y, m,
                d);
  if (d != static_cast<unsigned>(day)) return std::nullopt;  // 31-04, 29-02 of a common year
  return DateTime::FromCivil(year, month, day);
}

std::optional<int32_t> ParseId(const std::string& text) {
  int32_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

// The index of the word among the choices.
std::optional<int> ParseChoice(const std::string& text, std::initializer_list<const char*> words) {
  int index = 0;
  for (const char* word : words) {
    if (text == word) return index;
    ++index;
  }
  return std::nullopt;
}

// Empty on success, else the reason.
std::string ReadRequest(const std::vector<GivenOption>& options, TotalsRequest& request) {
  for (const GivenOption& o : options) {
    const std::string bad = "неправилна стойност за " + o.name + ": \"" + o.value + "\"";
    if (o.name == "--from" || o.name == "--to") {
      const std::optional<DateTime> day = ParseDay(o.value);
      if (!day) return bad + " (очаква се дата ДД-ММ-ГГГГ)";
      (o.name == "--from" ? request.from : request.to) = day;
    } else if (o.name == "--type") {
      const std::optional<int> choice = ParseChoice(o.value, {"both", "income", "expense"});
      if (!choice) return bad + " (both, income или expense)";
      request.typeChoice = *choice;
    } else if (o.name == "--paid") {
      const std::optional<int> choice = ParseChoice(o.value, {"all", "paid", "unpaid"});
      if (!choice) return bad + " (all, paid или unpaid)";
      request.paidChoice = *choice;
    } else if (o.name == "--category") {
      const std::optional<int32_t> id = ParseId(o.value);
      if (!id) return bad + " (очаква се цяло число)";
      auto& chosen = request.categories;
      if (std::find(chosen.begin(), chosen.end(), *id) == chosen.end()) chosen.push_back(*id);
    } else if (o.name == "--subcategories") {
      request.subcategories = true;
    } else if (o.name == "--currency") {
      request.currency = o.value;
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

  FilterState state;
  ResetFilter(state, doc);
  if (request.from) state.dateFrom = *request.from;
  if (request.to) state.dateTo = *request.to;
  state.typeChoice = request.typeChoice;
  state.paidChoice = request.paidChoice;
  state.chosenCategories = request.categories;
  if (request.currency) {
    const std::optional<std::string> code1251 = Utf8ToCp1251(*request.currency);
    if (!code1251 || doc.GetCurrencyId(*code1251) == -1)
      return UsageError(io, "документът няма валута \"" + *request.currency + "\"");
    state.currencyChoice = *code1251;
  }

  const FilterResult result = ApplyFilter(doc, state, request.subcategories);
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

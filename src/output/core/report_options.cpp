/*
 * Turns command-line words into a ReportOptions and then into the ReportRequest for one document.
 * One static table lists the known options; ReadReportOption is called once per option, checks the
 * name against that table and writes the value into the struct it is handed. ReportRequestOf runs
 * after the options are read, because just there is a document at hand to supply the default
 * period, the currency's id and the euro unit. Complaints come back as UTF-8 text in reason.
 */
#include "output/core/report_options.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

// The position of a word is its enum value: Word turns the position into the enum and ColumnsWord,
// TypeWord and PaidWord index back with it. A reordered word or enumerator changes the meaning of
// both directions.
constexpr const char* kColumnWords[] = {"month", "quarter", "year", "period"};
constexpr const char* kTypeWords[] = {"expense", "income", "both"};
constexpr const char* kPaidWords[] = {"all", "paid", "unpaid"};

constexpr ReportOptionSpec kOptions[] = {
    {"--from", "ДД-ММ-ГГГГ", "първият ден на периода (без нея: най-ранната дата)"},
    {"--to", "ДД-ММ-ГГГГ", "последният ден на периода (без нея: най-късната дата или днес)"},
    {"--by", "month|quarter|year|period",
     "колоните: по месеци (без нея), тримесечия, години или една за целия период"},
    {"--type", "expense|income|both",
     "разходите (без нея), приходите или приходите минус разходите"},
    {"--depth", "N", "редовете до N нива от върха (1: само горните категории)"},
    {"--category", "НОМЕР", "само тази категория като ред; може да се повтаря"},
    {"--subcategories", "", "и подкатегориите на избраните категории под тях"},
    {"--currency", "КОД", "само тази валута (или BGL); без нея: всички валути в BGL"},
    {"--paid", "all|paid|unpaid", "всички, само платените или само неплатените"},
    {"--in-eur", "", "стойностите и сумите в EUR по фиксирания курс 1.95583 (файлът остава в BGL)"},
    {"--empty", "", "и редовете, чиито суми са нула"},
    {"--forecast", "",
     "колоните след днес (до --to, най-много 12 месеца напред) и с планираните операции, и ред с "
     "очаквания баланс"},
};

// Gives the position of text in the table, compared exactly and with case: in kTypeWords "income"
// gives 1, while "Income" gives nothing.
template <size_t N>
std::optional<int> Word(const std::string& text, const char* const (&words)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (text == words[i]) return static_cast<int>(i);
  return std::nullopt;
}

// Accepts a decimal number that fills the whole text. "-5" is read; "", "+5", " 5" and "12x" give
// nothing, since from_chars takes no plus sign or leading space and the end pointer must reach the
// end. Callers narrow the 64-bit result themselves.
std::optional<int64_t> Whole(const std::string& text) {
  int64_t value = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::span<const ReportOptionSpec> ReportOptionSpecs() { return kOptions; }

// The pointer leads into the static table, so it stays valid for the whole run.
const ReportOptionSpec* FindReportOption(std::string_view name) {
  for (const ReportOptionSpec& o : kOptions)
    if (o.name == name) return &o;
  return nullptr;
}

const char* ColumnsWord(ReportColumns columns) { return kColumnWords[static_cast<int>(columns)]; }
const char* TypeWord(ReportType type) { return kTypeWords[static_cast<int>(type)]; }
// The paid choice is a plain int, so it is clamped before indexing: -1 reads as "all" and 7 as
// "unpaid".
const char* PaidWord(int paidChoice) { return kPaidWords[std::clamp(paidChoice, 0, 2)]; }

// A refused value leaves options as they were and still returns true, so the caller has to look at
// reason as well as the result. A name that takes a value overwrites what an earlier use stored,
// except --category, which adds to a list. The flags ignore value.
bool ReadReportOption(std::string_view name, const std::string& value, ReportOptions& options,
                      std::string& reason) {
  reason.clear();
  if (FindReportOption(name) == nullptr) return false;
  const std::string bad = "неправилна стойност за " + std::string(name) + ": \"" + value + "\"";
  if (name == "--from" || name == "--to") {
    const std::optional<DateTime> day = ParseDayText(value);
    if (!day)
      reason = bad + " (очаква се дата ДД-ММ-ГГГГ)";
    else
      (name == "--from" ? options.from : options.to) = day;
  } else if (name == "--by") {
    if (const auto w = Word(value, kColumnWords))
      options.columns = static_cast<ReportColumns>(*w);
    else
      reason = bad + " (month, quarter, year или period)";
  } else if (name == "--type") {
    if (const auto w = Word(value, kTypeWords))
      options.type = static_cast<ReportType>(*w);
    else
      reason = bad + " (expense, income или both)";
  } else if (name == "--paid") {
    if (const auto w = Word(value, kPaidWords))
      options.paidChoice = *w;
    else
      reason = bad + " (all, paid или unpaid)";
  } else if (name == "--depth") {
    const std::optional<int64_t> n = Whole(value);
    // Whole reads 64 bits, so a number such as 3000000000 arrives intact and is refused here
    // instead of wrapping in the cast.
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
      reason = bad + " (очаква се цяло число)";
    else
      options.depth = static_cast<int>(*n);
  } else if (name == "--category") {
    const std::optional<int64_t> id = Whole(value);
    auto& chosen = options.categories;
    if (!id || *id < INT32_MIN || *id > INT32_MAX)
      reason = bad + " (очаква се цяло число)";
    else if (std::find(chosen.begin(), chosen.end(), static_cast<int32_t>(*id)) == chosen.end())
      chosen.push_back(static_cast<int32_t>(*id));
  } else if (name == "--subcategories") {
    options.subcategories = true;
  } else if (name == "--currency") {
    options.currency = value;
  } else if (name == "--in-eur") {
    options.inEuro = true;
  } else if (name == "--empty") {
    options.empty = true;
  } else if (name == "--forecast") {
    options.forecast = true;
  }
  return true;
}

std::optional<ReportRequest> ReportRequestOf(const CTaliroDoc& doc, const ReportOptions& options,
                                             std::string& reason) {
  ReportRequest request;
  // The document's whole period fills both ends first; then a given --from or --to replaces its
  // own end and the other keeps the document's day.
  WholeReportPeriod(doc, request.from, request.to);
  if (options.from) request.from = *options.from;
  if (options.to) request.to = *options.to;
  request.columns = options.columns;
  request.type = options.type;
  request.depth = options.depth;
  request.categories = options.categories;
  request.subcategories = options.subcategories;
  request.paidChoice = options.paidChoice;
  request.forecast = options.forecast;
  if (options.currency) {
    const std::optional<std::string> code = Utf8ToCp1251(*options.currency);
    // A code that has no Windows-1251 form takes the same way out as one the document lacks, so
    // both give the same reason. GetCurrencyId is asked with the converted code, not the typed
    // UTF-8.
    const int32_t id = code ? doc.GetCurrencyId(*code) : kUnknownCurrencyId;
    if (id == kUnknownCurrencyId) {
      reason = "документът няма валута \"" + *options.currency + "\"";
      return std::nullopt;
    }
    request.currencyId = id;
  }
  if (options.inEuro) request.unit = ValueUnit::Euro(doc);
  return request;
}

}  // namespace taliro

// taliro-cli report FILE: where the money goes, the category tree by month, quarter, year or the
// whole period; each cell what `totals` gives for that category, those days and the same choices.
#include <string>
#include <utility>
#include <vector>

#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "output/core/category_report.h"
#include "output/core/report_csv.h"
#include "view/core/filter.h"
#include "view/core/filter_options.h"
#include "view/core/list_csv.h"
#include "view/core/list_request.h"

namespace taliro::cli {
namespace {

constexpr const char* kByOption = "--by";
constexpr const char* kDepthOption = "--depth";
constexpr const char* kEmptyOption = "--empty";
constexpr const char* kCsvOption = "--csv";
constexpr const char* kJsonOption = "--json";

constexpr const char* kByWords[] = {"month", "quarter", "year", "period"};
constexpr const char* kTypeWords[] = {"expense", "income", "both"};
constexpr const char* kPaidWords[] = {"all", "paid", "unpaid"};

struct ReportChoices {
  FilterOptions filter;
  ReportColumns columns = ReportColumns::Month;
  std::optional<int> depth;
  bool empty = false;
  bool csv = false;
  bool json = false;
  bool inEuro = false;
};

// Nothing when taken; the complaint (UTF-8) otherwise.
std::optional<std::string> ReadOptions(const CommandLine& line, ReportChoices& options) {
  for (const GivenOption& o : line.options) {
    const std::string bad = "неправилна стойност за " + o.name + ": \"" + o.value + "\"";
    std::string reason;
    if (o.name == kByOption) {
      bool found = false;
      for (int i = 0; i < 4; ++i)
        if (o.value == kByWords[i]) {
          options.columns = static_cast<ReportColumns>(i);
          found = true;
        }
      if (!found) return bad + " (month, quarter, year или period)";
    } else if (o.name == kDepthOption) {
      int depth = 0;
      size_t used = 0;
      try {
        depth = std::stoi(o.value, &used);
      } catch (...) {
        used = 0;
      }
      if (used == 0 || used != o.value.size()) return bad + " (очаква се цяло число)";
      options.depth = depth;
    } else if (o.name == kEmptyOption) {
      options.empty = true;
    } else if (o.name == kCsvOption) {
      options.csv = true;
    } else if (o.name == kJsonOption) {
      options.json = true;
    } else if (o.name == kInEuroOption) {
      options.inEuro = true;
    } else if (ReadFilterOption(o.name, o.value, options.filter, reason)) {
      if (!reason.empty()) return reason;
    }
  }
  if (options.csv && options.json) return std::string("--csv и --json не вървят заедно");
  return std::nullopt;
}

// The filter's type choice (both, income, expense) as the report's type.
ReportType TypeOf(const std::optional<int>& choice) {
  if (!choice) return ReportType::Expense;
  return *choice == kIncomeOnly  ? ReportType::Income
         : *choice == kBothTypes ? ReportType::Both
                                 : ReportType::Expense;
}

const char* KindWord(ReportRowKind kind) {
  switch (kind) {
    case ReportRowKind::Category: return "category";
    case ReportRowKind::Own: return "own";
    case ReportRowKind::Missing: return "missing";
    case ReportRowKind::Total: break;
  }
  return "total";
}

std::string Figure(double value) { return Cp1251ToUtf8(AmountText(value)); }

std::vector<std::string> HeadTexts(const CategoryReport& report) {
  std::vector<std::string> head;
  for (size_t c = 0; c < report.columns.size(); ++c)
    head.push_back(Cp1251ToUtf8(ReportColumnTitle(report, c)));
  head.push_back("общо");
  head.push_back("средно на месец");
  head.push_back("дял %");
  return head;
}

void WriteTabs(OutputWriter& out, const CategoryReport& report) {
  out.Put("категория");
  for (const std::string& text : HeadTexts(report)) {
    out.Put('\t');
    out.Put(text);
  }
  out.Put('\n');
  if (report.rows.empty()) {
    out.Put(EmptyReportNote());
    out.Put('\n');
    return;
  }
  for (const ReportRow& row : report.rows) {
    out.Cell(row.path);
    for (const double cell : row.cells) {
      out.Put('\t');
      out.Put(Figure(cell));
    }
    out.Put('\t');
    out.Put(Figure(row.total));
    out.Put('\t');
    out.Put(Figure(row.average));
    out.Put('\t');
    out.Put(ShareText(row.share));
    out.Put('\n');
    out.EndRow();
  }
}

// As the desktop program exports it, with the list's field rules.
void WriteCsv(OutputWriter& out, const CategoryReport& report) {
  out.Put(ReportCsv(report, &CsvField));
}

// Figures as the text shows them, read back as numbers.
void Figures(JsonOut& j, double value) { j.Float(AmountValueShown(value)); }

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
  j.Utf8(kByWords[static_cast<int>(request.columns)]);
  j.Key("type");
  j.Utf8(kTypeWords[static_cast<int>(request.type)]);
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
  if (!request.currencyId)
    j.Null();
  else if (*request.currencyId == kBaseCurrencyId)
    j.Text(BaseCurrencyName());
  else
    j.Text(doc.FindCurrency(*request.currencyId)->name);
  j.Key("paid");
  j.Utf8(kPaidWords[request.paidChoice]);
  j.Key("unit");
  j.Text(request.unit.Name());
  j.Close('}');
  j.Key("currency");
  j.Text(report.label);
  j.Key("months");
  j.Int(report.months);
  j.Key("columns");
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
    j.Close('}');
  }
  j.Close(']');
  j.Key("rows");
  j.Open('[');
  for (const ReportRow& row : report.rows) {
    j.Item();
    j.Open('{');
    j.Key("kind");
    j.Utf8(KindWord(row.kind));
    j.Key("categoryId");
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
    j.Close('}');
  }
  j.Close(']');
  j.Key("note");
  if (report.rows.empty())
    j.Utf8(EmptyReportNote());
  else
    j.Null();
  j.Close('}');
  out.Put('\n');
}

}  // namespace

std::span<const OptionSpec> ReportOptions() {
  static const OptionSpec options[] = {
      {"--from", "ДД-ММ-ГГГГ", "първият ден на периода (без нея: най-ранната дата)"},
      {"--to", "ДД-ММ-ГГГГ", "последният ден на периода (без нея: най-късната дата)"},
      {kByOption, "month|quarter|year|period",
       "колоните: по месеци (без нея), тримесечия, години или една за целия период"},
      {"--type", "expense|income|both",
       "разходите (без нея), приходите или приходите минус разходите"},
      {kDepthOption, "N", "редовете до N нива от върха (1: само горните категории)"},
      {"--category", "НОМЕР", "само тази категория като ред; може да се повтаря"},
      {"--subcategories", "", "и подкатегориите на избраните категории под тях"},
      {"--currency", "КОД", "само тази валута (или BGL); без нея: всички валути в BGL"},
      {"--paid", "all|paid|unpaid", "всички, само платените или само неплатените"},
      {kInEuroOption, "", kInEuroHelp},
      {kEmptyOption, "", "и редовете, чиито суми са нула"},
      {kCsvOption, "", "справката като CSV за електронни таблици"},
      {kJsonOption, "", "справката като JSON (числа и дати по ISO 8601)"},
  };
  return options;
}

int RunReport(const CommandLine& line, CliIo& io) {
  ReportChoices options;
  if (const std::optional<std::string> problem = ReadOptions(line, options))
    return UsageError(io, *problem);
  // The report's own default type is expense; the filter's words mean the same otherwise.
  const std::optional<int> typeChoice = options.filter.typeChoice;
  options.filter.typeChoice.reset();
  std::vector<int32_t> categories;
  categories.swap(options.filter.categories);

  OpenedDocument opened;
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  const CTaliroDoc& doc = *opened.doc;

  std::string reason;
  const std::optional<FilterState> state = FilterFromOptions(doc, options.filter, reason);
  if (!state) return UsageError(io, reason);
  ReportRequest request;
  WholeReportPeriod(doc, request.from, request.to);
  if (options.filter.from) request.from = state->dateFrom;
  if (options.filter.to) request.to = state->dateTo;
  request.columns = options.columns;
  request.type = TypeOf(typeChoice);
  request.depth = options.depth;
  request.categories = std::move(categories);
  request.subcategories = options.filter.subcategories;
  const CurrencyMode mode = CurrencyModeOf(doc, state->currencyChoice);
  if (!mode.allCurrencies) request.currencyId = mode.currencyId;
  request.paidChoice = state->paidChoice;
  if (options.inEuro) request.unit = ValueUnit::Euro(doc);

  const std::optional<CategoryReport> report =
      BuildCategoryReport(doc, request, options.empty, reason);
  if (!report) return UsageError(io, reason);

  OutputWriter out(io.out);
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

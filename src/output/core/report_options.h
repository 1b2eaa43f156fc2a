#pragma once
// The report's options on the command lines (taliro-cli report, taliro --report-pdf and
// --report-png): one reading for both programs, so the same options give the same report.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/core/category_report.h"

namespace taliro {

class CTaliroDoc;

struct ReportOptionSpec {
  std::string_view name;   // with the leading "--"
  std::string_view value;  // the value's placeholder; empty for a flag
  std::string_view help;   // UTF-8
};
std::span<const ReportOptionSpec> ReportOptionSpecs();
const ReportOptionSpec* FindReportOption(std::string_view name);

struct ReportOptions {
  std::optional<DateTime> from;
  std::optional<DateTime> to;
  ReportColumns columns = ReportColumns::Month;
  ReportType type = ReportType::Expense;
  std::optional<int> depth;
  std::vector<int32_t> categories;
  bool subcategories = false;
  std::optional<std::string> currency;  // as typed, UTF-8
  int paidChoice = 0;
  bool inEuro = false;
  bool empty = false;
  bool forecast = false;
};

// False when the name is not a report option. Otherwise true, with reason empty when the value
// was taken and the complaint (UTF-8) when it was not.
bool ReadReportOption(std::string_view name, const std::string& value, ReportOptions& options,
                      std::string& reason);

// The request for this document: the period from the first record to the last (and today)
// where the options give none. Nothing, with the reason (UTF-8), for a currency it lacks.
std::optional<ReportRequest> ReportRequestOf(const CTaliroDoc& doc, const ReportOptions& options,
                                             std::string& reason);

// The words of the options, for the JSON: "month", "expense", "all", ...
const char* ColumnsWord(ReportColumns columns);
const char* TypeWord(ReportType type);
const char* PaidWord(int paidChoice);

}  // namespace taliro

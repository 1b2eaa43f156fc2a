#pragma once
// The report as a CSV file for spreadsheets, in the form of the list's export: the names
// indented by two blanks a level, a path column beside them, then the figures. The field rules
// (quoting, the formula guard) are the list's; the caller hands them in.

#include <string>
#include <string_view>

#include "output/core/category_report.h"

namespace taliro {

// One field as the file holds it (UTF-8); amount says a figure, which is never disarmed.
using CsvFieldRule = std::string (*)(std::string_view utf8, bool amount);

// With the byte-order mark, CR LF after each line; headings in the interface's language.
std::string ReportCsv(const CategoryReport& report, CsvFieldRule field);

}  // namespace taliro

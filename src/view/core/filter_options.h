#pragma once
// The filter options of the programs' command lines (taliro-cli totals, taliro --print-pdf):
// the same options give the same rows and totals in both. Whatever is not given is what
// "без филтър" sets: the whole document in all currencies.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/date_time.h"

namespace taliro {

class CTaliroDoc;
struct FilterState;

struct FilterOptionSpec {
  std::string_view name;   // with the leading "--"
  std::string_view value;  // the value's placeholder; empty for a flag
  std::string_view help;   // UTF-8
};
std::span<const FilterOptionSpec> FilterOptionSpecs();
const FilterOptionSpec* FindFilterOption(std::string_view name);

// What the options asked for, read before the document is opened.
struct FilterOptions {
  std::optional<DateTime> from;
  std::optional<DateTime> to;
  std::optional<int> typeChoice;  // not given: both
  std::optional<int> paidChoice;  // not given: all
  std::vector<int32_t> categories;
  bool subcategories = false;
  std::optional<std::string> currency;  // as typed, UTF-8
};

// False when the name is not a filter option. Otherwise true, with reason empty when the value
// was taken and the complaint (UTF-8) when it was not.
bool ReadFilterOption(std::string_view name, const std::string& value, FilterOptions& options,
                      std::string& reason);

// DD-MM-YYYY, a day the calendar has.
std::optional<DateTime> ParseDayOption(std::string_view text);

// The filter state the options give for this document; the reason (UTF-8) when the document
// lacks the currency asked for. base, when given, takes the place of "без филтър" under the
// options (a filter file): a currency of its own that the document lacks stays as it is, the
// way the panel keeps it, and lets no row through.
std::optional<FilterState> FilterFromOptions(const CTaliroDoc& doc, const FilterOptions& options,
                                             std::string& reason,
                                             const FilterState* base = nullptr);

}  // namespace taliro

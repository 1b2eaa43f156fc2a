#pragma once
// What the command lines ask of the list (taliro-cli totals, taliro --print-pdf): the filter,
// perhaps from a filter file, then the two list tools of the window in their order (the search,
// which recomputes the totals from the rows it keeps, then the amount filter, which leaves the
// totals alone). One reading and one run serve both programs, so the same options give the
// same rows and totals.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "view/core/amount_filter.h"
#include "view/core/filter.h"
#include "view/core/filter_file.h"
#include "view/core/filter_options.h"
#include "view/core/search.h"

namespace taliro {

class CTaliroDoc;

// The option that shows the values and totals in euro, and its help (UTF-8). Without it the
// programs show leva, whatever the desktop's display setting says.
inline constexpr const char* kInEuroOption = "--in-eur";
inline constexpr const char* kInEuroHelp =
    "стойностите и сумите в EUR по фиксирания курс 1.95583 (файлът остава в BGL)";

// The filter options, --filter-file, and the options of the search and the amount filter.
std::span<const FilterOptionSpec> ListOptionSpecs();
const FilterOptionSpec* FindListOption(std::string_view name);

struct ListRequest {
  FilterOptions filter;
  std::optional<StoredFilter> stored;  // --filter-file: its fields first, the options over them
  std::optional<SearchOptions> search;
  std::optional<AmountFilter> amount;
  bool any = false;     // any of the options was given
  bool inEuro = false;  // kInEuroOption, read by the program itself
};

struct ListRequestProblem {
  std::string reason;        // UTF-8; empty when the options were taken
  bool fileProblem = false;  // the filter file cannot be read (not wrong usage)
  explicit operator bool() const { return !reason.empty(); }
};

// Options of other kinds are passed over. pipes: whether a filter file may be a pipe (where
// taliro-cli was given it).
ListRequestProblem ReadListRequest(const std::vector<std::pair<std::string, std::string>>& given,
                                   ListRequest& request, PipeUse pipes = PipeUse::Refuse);

struct ListOutcome {
  FilterState state;
  bool includeSubcategories = false;
  FilterResult result;          // what the filter gave, as places in the document
  std::vector<uint32_t> shown;  // indices into result.places of the rows left, in order
  TotalsTexts totals;           // as the panel shows them after the tools

  // The i-th row left, read in place from the document (which has not changed since).
  const Operation& Shown(const CTaliroDoc& doc, size_t i) const;
};

// The filter's rows, every one shown, and its totals.
ListOutcome FilteredList(const CTaliroDoc& doc, FilterState state, bool includeSubcategories,
                         const ValueUnit& unit = {});

// Nothing, with the reason, when the document lacks a currency asked for on the command line.
std::optional<ListOutcome> RunListRequest(const CTaliroDoc& doc, const ListRequest& request,
                                          std::string& reason);

}  // namespace taliro

#pragma once
// The main view's filter: which records pass, in which order, and the three totals.
// Pure logic over the document, so it runs and is tested without any window.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/clock.h"
#include "model/exact_sum.h"
#include "model/records.h"
#include "model/settings.h"
#include "model/value_unit.h"
#include "view/core/category_match.h"

namespace taliro {

class CTaliroDoc;

// ":: ВСИЧКИ ВАЛУТИ В BGL ::" (Windows-1251), as the filter state and filter files keep it.
const std::string& AllCurrenciesEntry();
// The all-currencies entry as the selector and the report show it: ":: ВСИЧКИ ВАЛУТИ В EUR ::"
// while the values are shown in euro.
std::string ShownAllCurrenciesEntry(const ValueUnit& unit);
// A currency choice as shown, and the choice it stands for.
std::string ShownCurrencyChoice(const std::string& choice, const ValueUnit& unit);
std::string ChoiceOfShownEntry(const std::string& shown, const ValueUnit& unit);

// FilterState's choices, as the filter panel's lists and filter files number them.
enum TypeChoice : int { kBothTypes = 0, kIncomeOnly = 1, kExpenseOnly = 2 };
enum PaidChoice : int { kPaidAndUnpaid = 0, kPaidOnly = 1, kUnpaidOnly = 2 };

struct FilterState {
  DateTime dateFrom;
  DateTime dateTo;
  int typeChoice = kBothTypes;
  std::vector<int32_t> chosenCategories;  // newest first, each id once
  std::string currencyChoice;  // Windows-1251: the all-currencies entry, "BGL", a code, or ""
  int paidChoice = kPaidAndUnpaid;
};

// How the rows of a result come: as copies of the records, or as their places (the slots of
// doc.Operations()) for a list that keeps no copies (see CTaliroDoc::OperationPlacesCount).
enum class FilterRows { Copies, Places };

struct FilterResult {
  std::vector<Operation> rows;  // display order: by calendar day, document order within a day
  // With FilterRows::Places instead of rows: the same order, and the document's places count
  // when they were taken.
  std::vector<uint32_t> places;
  uint64_t placesCount = 0;
  double income = 0.0;
  double expense = 0.0;
  // The same totals kept exact, for a list that follows single changes.
  ExactSum incomeSum;
  ExactSum expenseSum;
  std::string label;
  ValueUnit unit;  // of the value column and of the totals in all currencies or in BGL
  std::string incomeText;
  std::string expenseText;
  std::string balanceText;
};

struct CurrencyMode {
  bool allCurrencies = true;
  int32_t currencyId = 0;  // one-currency mode: GetCurrencyId of the choice (-1 unknown)
  std::string label;
};
CurrencyMode CurrencyModeOf(const CTaliroDoc& doc, const std::string& currencyChoice,
                            const ValueUnit& unit = {});

// The test every record is put to, and what it adds to its total: the list that follows
// single changes asks the same questions ApplyFilter does.
class RecordFilter {
 public:
  RecordFilter(const CTaliroDoc& doc, const FilterState& state, bool includeSubcategories,
               const ValueUnit& unit);
  // Where a passing record goes in the list (its day; values beyond the calendar at either
  // end); nothing when it does not pass.
  std::optional<int64_t> SortDayOf(const Operation& r) const;
  double Amount(const Operation& r) const {
    return mode_.allCurrencies ? unit_.Of(r) : inBase_ ? unit_.FromLeva(r.sum) : r.sum;
  }
  const std::string& Label() const { return mode_.label; }

 private:
  int typeChoice_;
  int paidChoice_;
  CurrencyMode mode_;
  bool inBase_;
  ValueUnit unit_;
  CategoryMatch categories_;
  double lo_;  // the date range, for values outside the calendar
  double hi_;
  int64_t loDay_;
  int64_t hiDay_;
  bool byDay_;
};

// The three total texts of two exact sums, as ApplyFilter makes them.
void WriteTotals(FilterResult& result);

// In all currencies and in BGL the totals are in the unit given; in any other currency in that
// currency.
FilterResult ApplyFilter(const CTaliroDoc& doc, const FilterState& state, bool includeSubcategories,
                         FilterRows rows = FilterRows::Copies, const ValueUnit& unit = {});

// "%.2f %s", a decimal point whatever the locale; "— %s" for a figure that cannot be shown.
std::string FormatTotal(double value, const std::string& label);

struct TotalsTexts {
  std::string incomeText;
  std::string expenseText;
  std::string balanceText;
};
// The totals of the rows left on display after a search, from their cell texts as shown.
struct ShownRowAmounts {
  std::string typeText;    // column 4
  std::string sumText;     // column 6
  std::string sumBGLText;  // column 8
  double value = 0.0;      // the row's value in euro, unrounded; read only in euro
};
// In leva the texts as shown are added; in euro the unrounded values, so that a total is
// rounded once, as the list's own totals are.
TotalsTexts TotalsFromRows(const std::vector<ShownRowAmounts>& rows,
                           const std::string& currencyChoice, const ValueUnit& unit = {});
// The same a row at a time, for lists too long to hold every row's texts at once.
class ShownRowTotals {
 public:
  explicit ShownRowTotals(const std::string& currencyChoice, const ValueUnit& unit = {});
  void Add(const ShownRowAmounts& row);
  // The same for a record on display, from its figures instead of its cells' texts.
  void Add(const Operation& op);
  TotalsTexts Texts() const;

 private:
  bool oneCurrency_;
  bool values_;  // in euro: the rows' unrounded values, not their texts
  ValueUnit unit_;
  std::string label_;
  double income_ = 0.0;
  double expense_ = 0.0;
};

// Exactly 1: choosing a category chooses its subcategories too.
inline constexpr IntSetting kShowDataForSubCategoriesSetting{kSettingsSection,
                                                             "ShowDataForSubCategories", 0};
// Exactly 1: the view opens a file on today's records only.
inline constexpr IntSetting kShowForTodayOnOpenSetting{kSettingsSection, "ShowForTodayOnOpen", 0};

void SetToday(FilterState& state, const Clock& clock);
void ResetFilter(FilterState& state, const CTaliroDoc& doc);
// At every initial update of the view (start-up, New, Open).
void InitialFilterState(FilterState& state, const CTaliroDoc& doc, const Settings& settings);
// False (nothing changes) when the id is already chosen; otherwise it goes to the front.
bool ChooseCategory(FilterState& state, int32_t categoryId);
void RemoveChosenCategoryAt(FilterState& state, size_t index);
// The setting "ShowDataForSubCategories" counts as on only when exactly 1.
bool IncludeSubcategories(const Settings& settings);

}  // namespace taliro

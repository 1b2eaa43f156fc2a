#include "view/core/filter.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "view/core/category_match.h"

namespace taliro {
namespace {

// The date test works on day numbers, so a record is tested without a civil conversion; both
// bounds are whole days, inclusive. Values outside the calendar have no day number and fall
// back to comparing with the first and the last second of the range.
class DayRange {
 public:
  DayRange(const DateTime& from, const DateTime& to)
      : lo_(from.StartOfDay().Chronological()),
        hi_(to.EndOfDay().Chronological()),
        loDay_(from.DayNumber()),
        hiDay_(to.DayNumber()),
        byDay_(loDay_ != INT64_MIN && hiDay_ != INT64_MIN) {}

  bool Passes(const DateTime& date, int64_t day) const {
    if (byDay_ && day != INT64_MIN) return loDay_ <= day && day <= hiDay_;
    // Spelled out so that a date that is not a number passes no range.
    const double t = date.Chronological();
    return lo_ <= t && t <= hi_;
  }

 private:
  double lo_;
  double hi_;
  int64_t loDay_;
  int64_t hiDay_;
  bool byDay_;
};

// Where a row goes in the list: its calendar day; values beyond the calendar at either end.
int64_t SortDay(const DateTime& date, int64_t day) {
  if (day != INT64_MIN) return day;
  return date.Chronological() > 0 ? INT64_MAX : INT64_MIN;
}

struct Hit {
  int64_t day;
  uint32_t index;
};

// Stable by day. A register spans a few thousand days, so counting the days is linear; a file
// with dates scattered over the centuries falls back to a comparison sort.
void SortByDay(std::vector<Hit>& hits) {
  const auto [first, last] = std::minmax_element(
      hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.day < b.day; });
  const int64_t low = first->day;
  const uint64_t span = static_cast<uint64_t>(last->day) - static_cast<uint64_t>(low);
  if (span > 4 * uint64_t{hits.size()} + 4096) {
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      return a.day != b.day ? a.day < b.day : a.index < b.index;
    });
    return;
  }
  const auto slot = [low](const Hit& h) {
    return static_cast<size_t>(static_cast<uint64_t>(h.day) - static_cast<uint64_t>(low));
  };
  std::vector<uint32_t> start(static_cast<size_t>(span) + 2, 0);
  for (const Hit& h : hits) ++start[slot(h) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<Hit> sorted(hits.size());
  for (const Hit& h : hits) sorted[start[slot(h)]++] = h;
  hits.swap(sorted);
}

}  // namespace

const std::string& AllCurrenciesEntry() {
  static const std::string entry = Cp(":: ВСИЧКИ ВАЛУТИ В ") + BaseCurrencyName() + " ::";
  return entry;
}

std::string ShownAllCurrenciesEntry(const ValueUnit& unit) {
  return Cp(":: ВСИЧКИ ВАЛУТИ В ") + unit.Name() + " ::";
}

std::string ShownCurrencyChoice(const std::string& choice, const ValueUnit& unit) {
  return choice == AllCurrenciesEntry() ? ShownAllCurrenciesEntry(unit) : choice;
}

std::string ChoiceOfShownEntry(const std::string& shown, const ValueUnit& unit) {
  return shown == ShownAllCurrenciesEntry(unit) ? AllCurrenciesEntry() : shown;
}

CurrencyMode CurrencyModeOf(const CTaliroDoc& doc, const std::string& currencyChoice,
                            const ValueUnit& unit) {
  CurrencyMode mode;
  const bool allEntry = currencyChoice.empty() || currencyChoice == AllCurrenciesEntry();
  mode.allCurrencies = allEntry;
  mode.currencyId = allEntry ? kBaseCurrencyId : doc.GetCurrencyId(currencyChoice);
  mode.label = allEntry || currencyChoice == BaseCurrencyName() ? unit.Name() : currencyChoice;
  return mode;
}

FilterResult ApplyFilter(const CTaliroDoc& doc, const FilterState& state, bool includeSubcategories,
                         FilterRows rows, const ValueUnit& unit) {
  FilterResult result;
  const CurrencyMode mode = CurrencyModeOf(doc, state.currencyChoice, unit);
  // The totals in the base currency follow the unit; those in another currency never do.
  const bool inBase = mode.allCurrencies || mode.currencyId == kBaseCurrencyId;
  result.label = mode.label;
  result.unit = unit;
  // A locked register shows no figures at all: blank totals reveal nothing and, unlike
  // zeros, do not pretend to be a balance.
  if (doc.IsLocked()) return result;

  const OperationRange ops = doc.Operations();
  const CategoryMatch categories(doc, state.chosenCategories, includeSubcategories);
  const DayRange range(state.dateFrom, state.dateTo);
  std::vector<Hit> hits;
  hits.reserve(ops.size());
  bool inDayOrder = true;
  double income = 0.0;
  double expense = 0.0;
  for (auto it = ops.begin(); it != ops.end(); ++it) {
    const Operation& r = *it;
    if (state.paidChoice == kPaidOnly && r.paid == kUnpaid) continue;
    if (state.paidChoice == kUnpaidOnly && r.paid == kPaid) continue;
    if (state.typeChoice == kIncomeOnly && r.type == kExpense) continue;
    if (state.typeChoice == kExpenseOnly && r.type == kIncome) continue;
    if (!mode.allCurrencies && r.currencyId != mode.currencyId) continue;
    if (!categories.Passes(r.categoryId)) continue;
    const int64_t day = r.date.DayNumber();
    if (!range.Passes(r.date, day)) continue;
    const double amount = mode.allCurrencies ? unit.Of(r) : inBase ? unit.FromLeva(r.sum) : r.sum;
    (r.type == kIncome ? income : expense) += amount;
    const int64_t sortDay = SortDay(r.date, day);
    if (!hits.empty() && sortDay < hits.back().day) inDayOrder = false;
    hits.push_back({sortDay, static_cast<uint32_t>(it.Slot())});
  }
  // Within a day the rows keep the order in which they were entered.
  if (!inDayOrder) SortByDay(hits);
  if (rows == FilterRows::Places) {
    result.places.reserve(hits.size());
    for (const Hit& hit : hits) result.places.push_back(hit.index);
    result.placesCount = doc.OperationPlacesCount();
  } else {
    result.rows.reserve(hits.size());
    for (const Hit& hit : hits) result.rows.push_back(*doc.OperationAt(hit.index));
  }

  result.income = income;
  result.expense = expense;
  result.incomeText = FormatTotal(income, result.label);
  result.expenseText = FormatTotal(expense, result.label);
  result.balanceText = FormatTotal(income - expense, result.label);
  return result;
}

std::string FormatTotal(double value, const std::string& label) {
  return AmountText(value) + " " + label;
}

TotalsTexts TotalsFromRows(const std::vector<ShownRowAmounts>& rows,
                           const std::string& currencyChoice, const ValueUnit& unit) {
  ShownRowTotals totals(currencyChoice, unit);
  for (const ShownRowAmounts& row : rows) totals.Add(row);
  return totals.Texts();
}

ShownRowTotals::ShownRowTotals(const std::string& currencyChoice, const ValueUnit& unit)
    : oneCurrency_(!currencyChoice.empty() && currencyChoice != BaseCurrencyName() &&
                   currencyChoice != AllCurrenciesEntry()),
      values_(!oneCurrency_ && unit.InEuro()),
      label_(oneCurrency_ ? currencyChoice : unit.Name()) {}

void ShownRowTotals::Add(const ShownRowAmounts& row) {
  const std::string& text = oneCurrency_ ? row.sumText : row.sumBGLText;
  // A figure shown as "—" leaves its totals unknown too.
  double value = std::numeric_limits<double>::quiet_NaN();
  if (values_)
    value = row.value;
  else if (text != UnshownAmountText())
    ParseDecimal(text, value);
  (row.typeText == IncomeLetter() ? income_ : expense_) += value;
}

TotalsTexts ShownRowTotals::Texts() const {
  return {FormatTotal(income_, label_), FormatTotal(expense_, label_),
          FormatTotal(income_ - expense_, label_)};
}

void SetToday(FilterState& state, const Clock& clock) {
  state.dateFrom = clock.Now();
  state.dateTo = state.dateFrom;
}

void ResetFilter(FilterState& state, const CTaliroDoc& doc) {
  state.chosenCategories.clear();
  state.dateFrom = doc.GetEarliestDate();
  state.dateTo = doc.GetLatestDate();
  state.typeChoice = kBothTypes;
  state.currencyChoice = AllCurrenciesEntry();
  state.paidChoice = kPaidAndUnpaid;
}

void InitialFilterState(FilterState& state, const CTaliroDoc& doc) {
  const DateTime now = doc.GetClock().Now();
  state.dateTo = now;
  state.dateFrom = now.AddDays(-30);
  state.typeChoice = kBothTypes;
  if (state.currencyChoice.empty()) state.currencyChoice = AllCurrenciesEntry();
  state.chosenCategories.clear();
  if (doc.GetSettings().ShowForTodayOnOpen() == 1) {
    state.dateFrom = now;
    state.dateTo = now;
  }
}

bool ChooseCategory(FilterState& state, int32_t categoryId) {
  auto& chosen = state.chosenCategories;
  if (std::find(chosen.begin(), chosen.end(), categoryId) != chosen.end()) return false;
  chosen.insert(chosen.begin(), categoryId);
  return true;
}

void RemoveChosenCategoryAt(FilterState& state, size_t index) {
  auto& chosen = state.chosenCategories;
  if (index < chosen.size()) chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(index));
}

bool IncludeSubcategories(const CTaliroDoc& doc) {
  return doc.GetSettings().ShowDataForSubCategories() == 1;
}

}  // namespace taliro

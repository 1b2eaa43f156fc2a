/*
 * Picks the operations that meet the filter, puts them in day order and totals their income and
 * expense. ApplyFilter is the main path: it builds one RecordFilter, asks SortDayOf about each
 * record, adds up those that pass and sorts only if their days were out of order. ShownRowTotals
 * instead totals rows that are already chosen, from their cell texts or from the records. The
 * other functions convert the all-currencies entry between its stored and shown forms, and prepare
 * or edit the FilterState that the filter reads.
 */
#include "view/core/filter.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/taliro_doc.h"
#include "model/text_forms.h"
#include "model/translate.h"

namespace taliro {
namespace {

// The day is the sort key from SortDayOf; the index is the record's slot in the document, not its
// position among the hits.
struct Hit {
  int64_t day;
  uint32_t index;
};

// Stable by day. A register spans a few thousand days, so counting the days is linear; a file
// with dates scattered over the centuries falls back to a comparison sort.
void SortByDay(std::vector<Hit>& hits) {
  // The list must not be empty, since both iterators are dereferenced. ApplyFilter calls this only
  // after finding a hit earlier than the one before it, so there are at least two.
  const auto [first, last] = std::minmax_element(
      hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.day < b.day; });
  const int64_t low = first->day;
  // Days can be INT64_MIN or INT64_MAX for dates without a day number. Their signed difference
  // would overflow, while the unsigned one is exact.
  const uint64_t span = static_cast<uint64_t>(last->day) - static_cast<uint64_t>(low);
  // With 1000 hits the counting table is used up to a span of 8096 days; beyond that its memory
  // would outgrow the number of hits.
  if (span > 4 * uint64_t{hits.size()} + 4096) {
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
      // std::sort is not stable, so equal days are settled by the index.
      return a.day != b.day ? a.day < b.day : a.index < b.index;
    });
    return;
  }
  const auto slot = [low](const Hit& h) {
    return static_cast<size_t>(static_cast<uint64_t>(h.day) - static_cast<uint64_t>(low));
  };
  // Counts are stored one slot further on, so that after the running sum start[d] is where day d
  // begins. For days 5, 7, 5 the span is 2 and the table has four entries: counts 0, 2, 0, 1
  // become 0, 2, 2, 3, so day 5 starts at 0 and day 7 at 2.
  std::vector<uint32_t> start(static_cast<size_t>(span) + 2, 0);
  for (const Hit& h : hits) ++start[slot(h) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<Hit> sorted(hits.size());
  // Each placement moves its day's start on by one, and walking the hits in their existing order
  // keeps equal days in that order.
  for (const Hit& h : hits) sorted[start[slot(h)]++] = h;
  hits.swap(sorted);
}

}  // namespace

const std::string& AllCurrenciesEntry() {
  static const std::string entry = Cp(":: ВСИЧКИ ВАЛУТИ В ") + BaseCurrencyName() + " ::";
  return entry;
}

// In the interface's language; what a filter or a filter file stores stays the Bulgarian entry.
std::string ShownAllCurrenciesEntry(const ValueUnit& unit) {
  // The unit's name is Windows-1251 while the translation is filled in as UTF-8, so the name is
  // converted first and the finished text goes back through Cp.
  return Cp(WithArgs(Tr("Filter", ":: ВСИЧКИ ВАЛУТИ В %1 ::"), {Cp1251ToUtf8(unit.Name())}));
}

std::string ShownCurrencyChoice(const std::string& choice, const ValueUnit& unit) {
  return choice == AllCurrenciesEntry() ? ShownAllCurrenciesEntry(unit) : choice;
}

// The unit must be the one the entry was shown with; otherwise the text does not match and is
// returned as if it were a currency's name.
std::string ChoiceOfShownEntry(const std::string& shown, const ValueUnit& unit) {
  return shown == ShownAllCurrenciesEntry(unit) ? AllCurrenciesEntry() : shown;
}

CurrencyMode CurrencyModeOf(const CTaliroDoc& doc, const std::string& currencyChoice,
                            const ValueUnit& unit) {
  CurrencyMode mode;
  // An empty choice means all currencies. Choosing the base currency by name also takes the unit's
  // label, but still restricts the records to that currency.
  const bool allEntry = currencyChoice.empty() || currencyChoice == AllCurrenciesEntry();
  mode.allCurrencies = allEntry;
  mode.currencyId = allEntry ? kBaseCurrencyId : doc.GetCurrencyId(currencyChoice);
  mode.label = allEntry || currencyChoice == BaseCurrencyName() ? unit.Name() : currencyChoice;
  return mode;
}

// Members are initialised in the order the class declares them, so mode_ must be declared before
// inBase_, and loDay_ and hiDay_ before byDay_, which are computed from them.
RecordFilter::RecordFilter(const CTaliroDoc& doc, const FilterState& state,
                           bool includeSubcategories, const ValueUnit& unit)
    : typeChoice_(state.typeChoice),
      paidChoice_(state.paidChoice),
      mode_(CurrencyModeOf(doc, state.currencyChoice, unit)),
      // The totals in the base currency follow the unit; those in another currency never do.
      inBase_(mode_.allCurrencies || mode_.currencyId == kBaseCurrencyId),
      unit_(unit),
      categories_(doc, state.chosenCategories, includeSubcategories),
      // The date test works on day numbers, so a record is tested without a civil conversion;
      // both bounds are whole days, inclusive. Values outside the calendar have no day number
      // and fall back to comparing with the first and the last second of the range.
      lo_(state.dateFrom.StartOfDay().Chronological()),
      hi_(state.dateTo.EndOfDay().Chronological()),
      loDay_(state.dateFrom.DayNumber()),
      hiDay_(state.dateTo.DayNumber()),
      byDay_(loDay_ != INT64_MIN && hiDay_ != INT64_MIN) {}

// Returns the day to sort by, or nothing when the record is filtered out. The paid and type tests
// reject the opposite value rather than require the chosen one, so a record holding neither value
// passes them.
std::optional<int64_t> RecordFilter::SortDayOf(const Operation& r) const {
  if (paidChoice_ == kPaidOnly && r.paid == kUnpaid) return std::nullopt;
  if (paidChoice_ == kUnpaidOnly && r.paid == kPaid) return std::nullopt;
  if (typeChoice_ == kIncomeOnly && r.type == kExpense) return std::nullopt;
  if (typeChoice_ == kExpenseOnly && r.type == kIncome) return std::nullopt;
  if (!mode_.allCurrencies && r.currencyId != mode_.currencyId) return std::nullopt;
  if (!categories_.Passes(r.categoryId)) return std::nullopt;
  const int64_t day = r.date.DayNumber();
  if (byDay_ && day != INT64_MIN) {
    if (day < loDay_ || day > hiDay_) return std::nullopt;
    return day;
  }
  // Spelled out so that a date that is not a number passes no range.
  const double t = r.date.Chronological();
  if (!(lo_ <= t && t <= hi_)) return std::nullopt;
  if (day != INT64_MIN) return day;
  // A record in range but without a day number still needs a place: after all others when its time
  // is positive, otherwise before them.
  return t > 0 ? INT64_MAX : INT64_MIN;
}

// The sums and the label must be complete before this call, since all three texts are made from
// them.
void WriteTotals(FilterResult& result) {
  result.income = result.incomeSum.Value();
  result.expense = result.expenseSum.Value();
  result.incomeText = FormatTotal(result.income, result.label);
  result.expenseText = FormatTotal(result.expense, result.label);
  result.balanceText = FormatTotal(result.income - result.expense, result.label);
}

FilterResult ApplyFilter(const CTaliroDoc& doc, const FilterState& state, bool includeSubcategories,
                         FilterRows rows, const ValueUnit& unit) {
  FilterResult result;
  // Label and unit are set before the lock check, so a locked register's result still carries
  // them.
  result.label = CurrencyModeOf(doc, state.currencyChoice, unit).label;
  result.unit = unit;
  // A locked register shows no figures at all: blank totals reveal nothing and, unlike
  // zeros, do not pretend to be a balance.
  if (doc.IsLocked()) return result;

  const OperationRange ops = doc.Operations();
  const RecordFilter filter(doc, state, includeSubcategories, unit);
  std::vector<Hit> hits;
  hits.reserve(ops.size());
  bool inDayOrder = true;
  for (auto it = ops.begin(); it != ops.end(); ++it) {
    const Operation& r = *it;
    const std::optional<int64_t> sortDay = filter.SortDayOf(r);
    // Only records that pass reach the totals, and any type other than income is added to the
    // expense.
    if (!sortDay) continue;
    (r.type == kIncome ? result.incomeSum : result.expenseSum).Add(filter.Amount(r));
    if (!hits.empty() && *sortDay < hits.back().day) inDayOrder = false;
    hits.push_back({*sortDay, static_cast<uint32_t>(it.Slot())});
  }
  // Within a day the rows keep the order in which they were entered.
  if (!inDayOrder) SortByDay(hits);
  // Places hold only slot numbers, to be looked up in the document later; the other form puts the
  // records themselves into the result.
  if (rows == FilterRows::Places) {
    result.places.reserve(hits.size());
    for (const Hit& hit : hits) result.places.push_back(hit.index);
    result.placesCount = doc.OperationPlacesCount();
  } else {
    result.rows.reserve(hits.size());
    for (const Hit& hit : hits) result.rows.push_back(*doc.OperationAt(hit.index));
  }
  WriteTotals(result);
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

// For a single currency other than the base one, the sum column is added up. For the base currency
// or all of them it is the BGL column, unless the unit is the euro, when row.value is used instead
// of any text.
ShownRowTotals::ShownRowTotals(const std::string& currencyChoice, const ValueUnit& unit)
    : oneCurrency_(!currencyChoice.empty() && currencyChoice != BaseCurrencyName() &&
                   currencyChoice != AllCurrenciesEntry()),
      values_(!oneCurrency_ && unit.InEuro()),
      unit_(unit),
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

// Except where values_ takes the unit's figure directly, each amount goes through AmountValueShown
// before it is added, so the total matches the figures on display.
void ShownRowTotals::Add(const Operation& op) {
  const double value =
      values_ ? unit_.Of(op) : AmountValueShown(oneCurrency_ ? op.sum : unit_.Of(op));
  (op.type == kIncome ? income_ : expense_) += value;
}

// One unknown row makes its own total and the balance NaN, while the total of the other type stays
// known.
TotalsTexts ShownRowTotals::Texts() const {
  return {FormatTotal(income_, label_), FormatTotal(expense_, label_),
          FormatTotal(income_ - expense_, label_)};
}

void SetToday(FilterState& state, const Clock& clock) {
  state.dateFrom = clock.Now();
  // Copied rather than read from the clock again, so that both bounds are the same day even around
  // midnight.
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

// Unlike ResetFilter, this keeps a currency already chosen and leaves the paid choice alone. As
// both bounds are whole days, going back 30 days covers 31 dates, today included.
void InitialFilterState(FilterState& state, const CTaliroDoc& doc, const Settings& settings) {
  const DateTime now = doc.GetClock().Now();
  state.dateTo = now;
  state.dateFrom = now.AddDays(-30);
  state.typeChoice = kBothTypes;
  if (state.currencyChoice.empty()) state.currencyChoice = AllCurrenciesEntry();
  state.chosenCategories.clear();
  if (settings.Get(kShowForTodayOnOpenSetting) == 1) {
    state.dateFrom = now;
    state.dateTo = now;
  }
}

// The newest choice goes to the front; a category already chosen returns false and keeps its
// position.
bool ChooseCategory(FilterState& state, int32_t categoryId) {
  auto& chosen = state.chosenCategories;
  if (std::find(chosen.begin(), chosen.end(), categoryId) != chosen.end()) return false;
  chosen.insert(chosen.begin(), categoryId);
  return true;
}

void RemoveChosenCategoryAt(FilterState& state, size_t index) {
  auto& chosen = state.chosenCategories;
  // An index past the end is ignored, so an empty list needs no check by the caller.
  if (index < chosen.size()) chosen.erase(chosen.begin() + static_cast<std::ptrdiff_t>(index));
}

bool IncludeSubcategories(const Settings& settings) {
  return settings.Get(kShowDataForSubCategoriesSetting) == 1;
}

}  // namespace taliro

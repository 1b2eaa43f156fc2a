/*
 * Orders rows by keys made from their cell texts and returns row indices, leaving the texts where
 * they are. TypedSortOrder picks a reader for the column type, pairs each key with its row and
 * hands the pairs to OrderByKeys. ByteSortOrder needs no keys and sorts indices by comparing the
 * texts directly. ParseListDate is the strict date reader behind the Date type.
 */
#include "view/core/sort_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/cp1251.h"
#include "model/date_time.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

// Sorting (key, row) pairs keeps the keys beside their rows in memory, which matters more than
// the comparisons once a list holds a few hundred thousand rows.
template <typename Key>
std::vector<size_t> OrderByKeys(std::vector<std::pair<Key, size_t>>& keyed, bool ascending) {
  // Descending swaps the operands instead of negating the comparison. A negated "less" would be
  // true for equal keys, which std::stable_sort does not allow.
  if (ascending)
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  else
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<size_t> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

// atoi's reading: leading blanks, a sign, digits; nothing readable is 0. Saturates.
int64_t WholeNumberKey(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  // Up to this limit another digit cannot overflow: the limit is 922337203685477579, and ten times
  // that plus 9 is still below the int64_t maximum.
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10 - 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > kLimit) break;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

double DecimalKey(const std::string& text) {
  double value = 0.0;
  ParseDecimal(text, value);
  // NaN would break the ordering; it goes with the smallest values.
  if (std::isnan(value)) return -std::numeric_limits<double>::infinity();
  return value;
}

// Reads at most maxDigits digits and fails when there is none. With a maximum of 2, "123" gives 12
// and leaves pos at the 3, so the separator expected next is missing and the date is refused.
bool ReadNumber(std::string_view text, size_t& pos, size_t maxDigits, int& value) {
  const size_t start = pos;
  value = 0;
  while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
    value = value * 10 + (text[pos++] - '0');
  return pos > start;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

// Writes seconds only on success; on failure the caller's value stays as it was.
bool ParseListDate(std::string_view text, int64_t& seconds) {
  size_t pos = 0;
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, pos, 2, day) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 2, month) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 4, year))
    return false;
  // A date alone is midnight of its day. Once anything follows the year, a full time is required
  // and nothing may come after it.
  if (pos < text.size()) {
    if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, second) || pos != text.size())
      return false;
  }
  // The fields are read from digits alone and cannot be negative, so the time needs only upper
  // bounds. The month is checked before it is used for day counts below.
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
  // The last day of the month: the day before the first of the next one.
  const int64_t first = DaysFromCivil(year, static_cast<unsigned>(month), 1);
  // December takes January of the next year, since month + 1 would be 13.
  const int64_t next = month == 12 ? DaysFromCivil(year + 1, 1, 1)
                                   : DaysFromCivil(year, static_cast<unsigned>(month + 1), 1);
  // For February 2024 the difference is 29, so day 29 passes and day 30 is refused.
  if (day > next - first) return false;
  // For 3-5-2024 1:02:03 this adds two days to the first of May and then 3600 + 120 + 3 = 3723
  // seconds.
  seconds = (first + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
  return true;
}

std::vector<size_t> TypedSortOrder(const std::vector<std::string>& texts, SortColumnType type,
                                   bool ascending) {
  const size_t n = texts.size();
  switch (type) {
    case SortColumnType::WholeNumber: {
      std::vector<std::pair<int64_t, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) keyed.emplace_back(WholeNumberKey(texts[i]), i);
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Decimal: {
      std::vector<std::pair<double, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) keyed.emplace_back(DecimalKey(texts[i]), i);
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Date: {
      // A text that is no date of ours goes before every date, all such texts together.
      std::vector<std::pair<int64_t, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) {
        int64_t key = 0;
        // The lowest key there is, so these texts come first when ascending and last when
        // descending.
        if (!ParseListDate(texts[i], key)) key = std::numeric_limits<int64_t>::min();
        keyed.emplace_back(key, i);
      }
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Text: break;
  }
  // The folded text is only the key. "Ab" and "aB" therefore tie and keep their row order.
  std::vector<std::pair<std::string, size_t>> keyed;
  keyed.reserve(n);
  for (size_t i = 0; i < n; ++i) keyed.emplace_back(LowerCp1251(texts[i]), i);
  return OrderByKeys(keyed, ascending);
}

std::vector<size_t> ByteSortOrder(const std::vector<std::string>& texts, bool ascending) {
  // Starting from the rows' present order is what lets the stable sort keep equal texts as they
  // stand.
  std::vector<size_t> order(texts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // std::string compares its bytes as unsigned, so Cyrillic sorts after Latin.
  if (ascending)
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return texts[a] < texts[b]; });
  else
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return texts[b] < texts[a]; });
  return order;
}

}  // namespace taliro

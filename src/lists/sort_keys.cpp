#include "lists/sort_keys.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "model/date_time.h"
#include "model/text_forms.h"

namespace taliro {
namespace {

// Sorting (key, row) pairs keeps the keys beside their rows in memory, which matters more than
// the comparisons once a list holds a few hundred thousand rows. The row breaks every tie, so
// equal keys keep their order in both directions without a stable sort's extra buffer.
template <typename Key>
std::vector<size_t> OrderByKeys(std::vector<std::pair<Key, size_t>>& keyed, bool ascending) {
  if (ascending)
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      return a.first < b.first || (!(b.first < a.first) && a.second < b.second);
    });
  else
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      return b.first < a.first || (!(a.first < b.first) && a.second < b.second);
    });
  std::vector<size_t> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

struct LowerTable {
  unsigned char byte[256];
  LowerTable() {
    for (int b = 0; b < 256; ++b) byte[b] = LowerCp1251(static_cast<unsigned char>(b));
  }
};

const LowerTable& Lower() {
  static const LowerTable table;
  return table;
}

// Byte-wise over the lower case, as std::string compares LowerCp1251 of both.
int CompareLower(std::string_view a, std::string_view b, const LowerTable& lower) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = lower.byte[static_cast<unsigned char>(a[i])];
    const unsigned char y = lower.byte[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The first sixteen bytes in lower case, in comparison order; they decide most comparisons
// without reaching the text itself.
struct TextHead {
  uint64_t high = 0;
  uint64_t low = 0;
  uint32_t size = 0;
  uint32_t row = 0;
};

TextHead HeadOf(std::string_view text, uint32_t row, const LowerTable& lower) {
  TextHead head;
  for (size_t i = 0; i < 16; ++i) {
    const uint64_t b = i < text.size() ? lower.byte[static_cast<unsigned char>(text[i])] : 0;
    (i < 8 ? head.high : head.low) |= b << (8 * (7 - i % 8));
  }
  head.size = static_cast<uint32_t>(std::min<size_t>(text.size(), UINT32_MAX));
  head.row = row;
  return head;
}

bool SameHead(const TextHead& a, const TextHead& b) { return a.high == b.high && a.low == b.low; }

// atoi's reading: leading blanks, a sign, digits; nothing readable is 0. Saturates.
int64_t WholeNumberKey(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10 - 1;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > kLimit) break;
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

double DecimalKey(const std::string& text) {
  double value = 0.0;
  // A figure shown as "—" is unknown, like NaN.
  if (text == UnshownAmountText())
    value = std::numeric_limits<double>::quiet_NaN();
  else
    ParseDecimal(text, value);
  // NaN would break the ordering; it goes with the smallest values.
  if (std::isnan(value)) return -std::numeric_limits<double>::infinity();
  return value;
}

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

bool ParseListDate(std::string_view text, int64_t& seconds) {
  size_t pos = 0;
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadNumber(text, pos, 2, day) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 2, month) || !Expect(text, pos, '-') ||
      !ReadNumber(text, pos, 4, year))
    return false;
  if (pos < text.size()) {
    if (!Expect(text, pos, ' ') || !ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, minute) || !Expect(text, pos, ':') ||
        !ReadNumber(text, pos, 2, second) || pos != text.size())
      return false;
  }
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
  // The last day of the month: the day before the first of the next one.
  const int64_t first = DaysFromCivil(year, static_cast<unsigned>(month), 1);
  const int64_t next = month == 12 ? DaysFromCivil(year + 1, 1, 1)
                                   : DaysFromCivil(year, static_cast<unsigned>(month + 1), 1);
  if (day > next - first) return false;
  seconds = (first + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
  return true;
}

std::vector<size_t> TypedSortOrder(const std::vector<std::string>& texts, SortColumnType type,
                                   bool ascending) {
  if (type == SortColumnType::Text)
    return TextSortOrder(
        texts.size(), [&texts](size_t i) { return std::string_view(texts[i]); }, ascending);
  return TypedSortOrder(
      texts.size(), [&texts](size_t i) { return texts[i]; }, type, ascending);
}

std::vector<size_t> DecimalSortOrder(const std::vector<double>& values, bool ascending) {
  std::vector<std::pair<double, size_t>> keyed;
  keyed.reserve(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    keyed.emplace_back(std::isnan(values[i]) ? -std::numeric_limits<double>::infinity() : values[i],
                       i);
  return OrderByKeys(keyed, ascending);
}

std::vector<size_t> TypedSortOrder(size_t n, const std::function<std::string(size_t)>& textOf,
                                   SortColumnType type, bool ascending) {
  switch (type) {
    case SortColumnType::WholeNumber: {
      std::vector<std::pair<int64_t, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) keyed.emplace_back(WholeNumberKey(textOf(i)), i);
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Decimal: {
      std::vector<std::pair<double, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) keyed.emplace_back(DecimalKey(textOf(i)), i);
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Date: {
      // A text that is no date of ours goes before every date, all such texts together.
      std::vector<std::pair<int64_t, size_t>> keyed;
      keyed.reserve(n);
      for (size_t i = 0; i < n; ++i) {
        int64_t key = 0;
        if (!ParseListDate(textOf(i), key)) key = std::numeric_limits<int64_t>::min();
        keyed.emplace_back(key, i);
      }
      return OrderByKeys(keyed, ascending);
    }
    case SortColumnType::Text: break;
  }
  std::vector<std::string> texts;
  texts.reserve(n);
  for (size_t i = 0; i < n; ++i) texts.push_back(textOf(i));
  return TextSortOrder(
      n, [&texts](size_t i) { return std::string_view(texts[i]); }, ascending);
}

namespace {

// Every text its own key: the first sixteen bytes sort, the rest of a text is read only where
// those agree.
std::vector<size_t> OrderByHeads(size_t n, const std::function<std::string_view(size_t)>& textOf,
                                 bool ascending) {
  const LowerTable& lower = Lower();
  std::vector<TextHead> heads;
  heads.reserve(n);
  for (size_t i = 0; i < n; ++i)
    heads.push_back(HeadOf(textOf(i), static_cast<uint32_t>(i), lower));
  const auto headsFirst = [ascending](const TextHead& a, const TextHead& b) {
    if (a.high != b.high) return ascending ? a.high < b.high : a.high > b.high;
    if (a.low != b.low) return ascending ? a.low < b.low : a.low > b.low;
    return a.row < b.row;
  };
  std::sort(heads.begin(), heads.end(), headsFirst);

  // Rows whose heads agree are in row order; only where a text is longer than its head (or the
  // lengths differ) can the rest of the texts still change that. A register repeats its
  // descriptions, so such a run is mostly one text many times: checked in one pass.
  std::vector<std::pair<std::string_view, uint32_t>> run;
  for (size_t first = 0; first < n;) {
    size_t last = first + 1;
    bool decided = heads[first].size <= 16;
    while (last < n && SameHead(heads[first], heads[last])) {
      if (heads[last].size != heads[first].size) decided = false;
      ++last;
    }
    if (!decided && last - first > 1) {
      const std::string_view text = textOf(heads[first].row);
      bool allEqual = true;
      for (size_t k = first + 1; k < last && allEqual; ++k)
        allEqual = CompareLower(text, textOf(heads[k].row), lower) == 0;
      if (!allEqual) {
        run.clear();
        for (size_t k = first; k < last; ++k) run.emplace_back(textOf(heads[k].row), heads[k].row);
        std::sort(run.begin(), run.end(), [&lower, ascending](const auto& a, const auto& b) {
          const int c = CompareLower(a.first, b.first, lower);
          if (c != 0) return ascending ? c < 0 : c > 0;
          return a.second < b.second;
        });
        for (size_t k = first; k < last; ++k) heads[k].row = run[k - first].second;
      }
    }
    first = last;
  }
  std::vector<size_t> order;
  order.reserve(n);
  for (const TextHead& h : heads) order.push_back(h.row);
  return order;
}

// Rows by the rank of their value's text: values whose texts are equal but for case share a
// rank. Counting the rows of each rank keeps them in row order: stable and linear.
std::vector<size_t> OrderByValueTexts(const std::vector<uint32_t>& valueOfRow,
                                      const std::vector<std::string_view>& texts, bool ascending) {
  const std::vector<size_t> byText = OrderByHeads(
      texts.size(), [&texts](size_t i) { return texts[i]; }, ascending);
  std::vector<uint32_t> rank(texts.size());
  uint32_t next = 0;
  const LowerTable& lower = Lower();
  for (size_t k = 0; k < byText.size(); ++k) {
    if (k > 0 && CompareLower(texts[byText[k - 1]], texts[byText[k]], lower) != 0) ++next;
    rank[byText[k]] = next;
  }
  std::vector<size_t> start(static_cast<size_t>(next) + 2, 0);
  for (const uint32_t v : valueOfRow) ++start[rank[v] + 1];
  for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
  std::vector<size_t> order(valueOfRow.size());
  for (size_t i = 0; i < valueOfRow.size(); ++i) order[start[rank[valueOfRow[i]]]++] = i;
  return order;
}

}  // namespace

std::vector<size_t> TextSortOrder(size_t n, const std::function<std::string_view(size_t)>& textOf,
                                  bool ascending) {
  // A register repeats its descriptions: a few dozen texts over a million rows. Each text is
  // then read once, in row order, and only the distinct ones are compared. Where the texts
  // turn out to be mostly different, every row keeps its own key instead.
  const size_t limit = std::max<size_t>(1024, n / 16);
  std::unordered_map<std::string_view, uint32_t> distinctOf;
  std::vector<std::string_view> texts;
  std::vector<uint32_t> valueOfRow(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string_view text = textOf(i);
    const auto [it, added] = distinctOf.try_emplace(text, static_cast<uint32_t>(texts.size()));
    if (added) {
      if (texts.size() == limit) return OrderByHeads(n, textOf, ascending);
      texts.push_back(text);
    }
    valueOfRow[i] = it->second;
  }
  return OrderByValueTexts(valueOfRow, texts, ascending);
}

std::vector<size_t> RankedTextSortOrder(size_t n, const std::function<int64_t(size_t)>& valueOf,
                                        const std::function<std::string(int64_t)>& textOfValue,
                                        bool ascending) {
  std::unordered_map<int64_t, uint32_t> distinctOf;
  std::vector<int64_t> values;
  std::vector<uint32_t> valueOfRow(n);
  for (size_t i = 0; i < n; ++i) {
    const int64_t value = valueOf(i);
    const auto [it, added] = distinctOf.try_emplace(value, static_cast<uint32_t>(values.size()));
    if (added) values.push_back(value);
    valueOfRow[i] = it->second;
  }
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const int64_t value : values) texts.push_back(textOfValue(value));
  return OrderByValueTexts(valueOfRow, std::vector<std::string_view>(texts.begin(), texts.end()),
                           ascending);
}

std::vector<size_t> ByteSortOrder(const std::vector<std::string>& texts, bool ascending) {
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

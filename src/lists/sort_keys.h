#pragma once
// The typed order of a list column. Each sort turns the column's cell texts into keys once;
// the comparison itself never parses, and it is a strict weak ordering: equal keys compare
// equal in both directions and keep their order (the sort is stable).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taliro {

enum class SortColumnType { WholeNumber, Decimal, Text, Date };

// The rows (indices into texts) in their new order.
std::vector<size_t> TypedSortOrder(const std::vector<std::string>& texts, SortColumnType type,
                                   bool ascending);

// The same orders for a list whose texts live elsewhere, so that a sort of a long list copies
// no column of texts.
//
// Text: textOf(i) is row i's text, read in place; it must stay valid for the whole call.
std::vector<size_t> TextSortOrder(size_t count,
                                  const std::function<std::string_view(size_t)>& textOf,
                                  bool ascending);
// Text drawn from a few values (a category, a currency): valueOf(i) names row i's value, and
// textOfValue gives the text of a value, asked once per value.
std::vector<size_t> RankedTextSortOrder(size_t count, const std::function<int64_t(size_t)>& valueOf,
                                        const std::function<std::string(int64_t)>& textOfValue,
                                        bool ascending);
// Decimal numbers already read: values[i] is the value row i's text reads as.
std::vector<size_t> DecimalSortOrder(const std::vector<double>& values, bool ascending);
// Any type, the texts made one at a time: a number or a date keeps only its key.
std::vector<size_t> TypedSortOrder(size_t count, const std::function<std::string(size_t)>& textOf,
                                   SortColumnType type, bool ascending);

// Case-sensitive byte-wise order, for lists in text mode.
std::vector<size_t> ByteSortOrder(const std::vector<std::string>& texts, bool ascending);

// The program's own date forms, DD-MM-YYYY and D-M-YYYY H:M:S, as seconds on one time line;
// false for any other text.
bool ParseListDate(std::string_view text, int64_t& seconds);

}  // namespace taliro

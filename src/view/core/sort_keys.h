#pragma once
// The typed order of a list column. Each sort turns the column's cell texts into keys once;
// the comparison itself never parses, and it is a strict weak ordering: equal keys compare
// equal in both directions and keep their order (the sort is stable).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace taliro {

enum class SortColumnType { WholeNumber, Decimal, Text, Date };

// The rows (indices into texts) in their new order.
std::vector<size_t> TypedSortOrder(const std::vector<std::string>& texts, SortColumnType type,
                                   bool ascending);

// Case-sensitive byte-wise order, for lists in text mode.
std::vector<size_t> ByteSortOrder(const std::vector<std::string>& texts, bool ascending);

// The program's own date forms, DD-MM-YYYY and D-M-YYYY H:M:S, as seconds on one time line;
// false for any other text.
bool ParseListDate(std::string_view text, int64_t& seconds);

}  // namespace taliro

#pragma once
// QIF statements of a bank account, a card or cash: D, T or U, P, M, N and ^ of each record.
// Lists and blocks of other kinds (categories, classes, memorized transactions, accounts,
// options) are passed over.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "statements/core/statement_lines.h"

namespace taliro {

// What the dates of a file's records allow: "15/08/13" cannot be month first, "8/15/13"
// cannot be day first. A year after "'" is of the 2000s ("1/2'05"); another two-digit year is
// of the 1900s from 70 on.
struct QifDateOrder {
  bool dayFirstFits = true;
  bool monthFirstFits = true;
  // Up to two dates that read differently in the two orders, as "03/04/26 (ред 5)".
  std::vector<std::string> ambiguous;
  // Every date fits both orders and some differ: the file does not tell which it is.
  bool Ambiguous() const { return dayFirstFits && monthFirstFits && !ambiguous.empty(); }
};
QifDateOrder ScanQifDateOrder(std::string_view bytes);

// The order is the one the dates allow. dayFirst decides a file whose dates fit both; without
// it the day is first and the read's note names two of the dates.
StatementRead ReadQifStatement(std::string_view bytes, std::optional<bool> dayFirst = {});

}  // namespace taliro

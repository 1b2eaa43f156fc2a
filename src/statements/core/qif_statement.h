#pragma once
// QIF statements of a bank account, a card or cash: D, T or U, P, M, N and ^ of each record.

#include <string_view>

#include "statements/core/statement_lines.h"

namespace taliro {

// dayFirst: "01/02/26" is 1 February (the default) or January 2. A year after "'" is of the
// 2000s ("1/2'05"); another two-digit year is of the 1900s from 70 on.
StatementRead ReadQifStatement(std::string_view bytes, bool dayFirst = true);

}  // namespace taliro

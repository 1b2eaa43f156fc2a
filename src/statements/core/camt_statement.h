#pragma once
// ISO 20022 bank-to-customer statements (camt.053): one line per entry (Ntry), or per
// transaction (TxDtls) when an entry carries several with their own amounts.

#include <string_view>

#include "statements/core/statement_lines.h"

namespace taliro {

StatementRead ReadCamtStatement(std::string_view bytes);

}  // namespace taliro

#pragma once
// OFX and QFX statements, 1.x (SGML, read by ofx_sgml) and 2.x (XML, read by pugixml): each
// STMTTRN of a bank or card statement with its DTPOSTED, TRNAMT, NAME (or PAYEE's NAME), MEMO,
// FITID and TRNTYPE, in its own CURRENCY or else the statement's CURDEF. The 1.x header's
// ENCODING and CHARSET, or 2.x's XML declaration, tell how the texts are written.

#include <string_view>

#include "statements/core/statement_lines.h"

namespace taliro {

StatementRead ReadOfxStatement(std::string_view bytes);

}  // namespace taliro

#pragma once
// OFX and QFX statements, 1.x (SGML) and 2.x (XML), read by libofx: each STMTTRN's DTPOSTED,
// TRNAMT, NAME, MEMO and FITID, with the statement's CURDEF.

#include <string>

#include "statements/core/statement_lines.h"

namespace taliro {

// libofx reads files only: the statement is read from its path.
StatementRead ReadOfxStatement(const std::string& path);

}  // namespace taliro

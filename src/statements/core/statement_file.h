#pragma once
// One entry to every reader: the format told from the file's content, the file read with the
// reader of its format.

#include <optional>
#include <string>
#include <string_view>

#include "statements/core/csv_statement.h"
#include "statements/core/statement_lines.h"

namespace taliro {

struct StatementOptions {
  StatementFormat format = StatementFormat::Auto;
  CsvMapping csv;
  // The order of QIF dates that fit both; unset: day first, said in the read's note.
  std::optional<bool> qifDayFirst;
};

// The format the content shows: OFX's header or <OFX>, QIF's "!Type:" (after "#" comment
// lines, or an opening "!Account" or "!Option:"), camt.053's
// BkToCstmrStmt; CSV for anything else.
StatementFormat DetectStatementFormat(std::string_view bytes);
const char* StatementFormatName(StatementFormat format);  // "csv", "ofx", "qif", "camt053"

// The whole file's bytes, or false with the reason (UTF-8).
bool ReadStatementBytes(const std::string& path, std::string& bytes, std::string& error);

// Reads the file; an unreadable file is told in the result's error with the path.
// format: what options.format says or, for Auto, what the content shows.
StatementRead ReadStatementFile(const std::string& path, const StatementOptions& options,
                                StatementFormat* format = nullptr);

}  // namespace taliro

#pragma once
// One entry to every reader: the format told from the file's content, the file read with the
// reader of its format.

#include <cstdint>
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

// No statement is read beyond this: a pipe is refused as soon as it passes it, a file before
// it is read.
inline constexpr uint64_t kStatementLimit = uint64_t{1} << 30;

// Where the path of a statement comes from: a pipe is read only when the user named it on the
// command line (/dev/stdin); the window reads ordinary files only.
enum class StatementSource { Window, CommandLine };

// A statement's bytes as the file gate read them, once: every reader parses this buffer.
struct StatementFile {
  std::string path;
  std::string bytes;
  std::string error;  // why it cannot be read, with the path (UTF-8); empty when read
  bool Ok() const { return error.empty(); }
};

StatementFile OpenStatementFile(const std::string& path, StatementSource source,
                                uint64_t limit = kStatementLimit);

// Reads the lines of a statement the gate has read; a file that cannot be read as its format
// is told in the result's error with the path. format: what options.format says or, for Auto,
// what the content shows.
StatementRead ReadStatement(const StatementFile& file, const StatementOptions& options,
                            StatementFormat* format = nullptr);

// Both at once, as the window reads a file.
StatementRead ReadStatementFile(const std::string& path, const StatementOptions& options,
                                StatementFormat* format = nullptr);

}  // namespace taliro

#pragma once
// Statements as banks export them in CSV: the fields split as RFC 4180 says, the columns
// mapped to what a statement line holds. A mapping is kept as a named profile in the
// settings, so the next statement of the same bank reads with it at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/settings_store.h"
#include "statements/core/statement_lines.h"
#include "statements/core/statement_text.h"

namespace taliro {

struct CsvMapping {
  char delimiter = 0;  // ',' ';' or '\t'; 0: detected
  TextEncoding encoding = TextEncoding::Detect;
  int skipLines = 0;  // lines dropped at the top, before the header
  bool header = true;
  // Columns counted from 1; 0 for none.
  int dateColumn = 1;
  int amountColumn = 0;  // one signed amount, or
  int debitColumn = 0;   // debits and credits apart
  int creditColumn = 0;
  std::vector<int> descriptionColumns;  // joined with " "
  int currencyColumn = 0;
  int notesColumn = 0;
  DateForm dateForm = DateForm::DayMonthYearDot;
  bool decimalComma = false;

  bool operator==(const CsvMapping&) const = default;
};

// Why the mapping cannot read any line (no date column, no amount), or nothing.
std::optional<std::string> CheckCsvMapping(const CsvMapping& mapping);

struct CsvRecord {
  int32_t line = 0;  // where it starts in the file, from 1
  std::vector<std::string> fields;
};

struct CsvTable {
  std::vector<CsvRecord> records;
  std::string error;  // an open quote at the end, naming its line
};

// The delimiter the text's first lines agree on: ';', tab or ','.
char DetectDelimiter(std::string_view text);

// Reads UTF-8 text one record at a time; quoted fields may hold delimiters, line breaks and "".
class CsvReader {
 public:
  // firstLine: the file's line the text starts at.
  CsvReader(std::string_view text, char delimiter, int32_t firstLine = 1);
  // The next record into record (its buffers reused); false at the end or at an open quote.
  bool Next(CsvRecord& record);
  // An open quote at the end, naming its line; empty otherwise.
  const std::string& Error() const { return error_; }

 private:
  std::string_view text_;
  char delimiter_;
  int32_t line_;
  size_t i_ = 0;
  std::string error_;
};

// Splits UTF-8 text into records; quoted fields may hold delimiters, line breaks and "".
// maxRecords: stop after this many (the preview), 0 for all; firstLine: the file's line
// the text starts at.
CsvTable SplitCsv(std::string_view text, char delimiter, size_t maxRecords = 0,
                  int32_t firstLine = 1);

// The whole file read with the mapping (encoding and delimiter detected when not given).
StatementRead ReadCsvStatement(std::string_view bytes, const CsvMapping& mapping);

// --- profiles, in the settings' section "StatementProfiles"
std::vector<std::string> CsvProfileNames(const SettingsStore& store);
std::optional<CsvMapping> LoadCsvProfile(const SettingsStore& store, std::string_view name);
void SaveCsvProfile(SettingsStore& store, std::string_view name, const CsvMapping& mapping);
void RemoveCsvProfile(SettingsStore& store, std::string_view name);

// The mapping as one line of text and back (what a profile stores).
std::string CsvMappingText(const CsvMapping& mapping);
std::optional<CsvMapping> CsvMappingFromText(std::string_view text);

}  // namespace taliro

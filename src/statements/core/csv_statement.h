#pragma once
// Statements as banks export them in CSV: the fields split as RFC 4180 says, the columns
// mapped to what a statement line holds. A mapping is kept as a named profile in the
// settings, so the next statement of the same bank reads with it at once.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/prompter.h"
#include "model/settings_store.h"
#include "statements/core/statement_lines.h"
#include "statements/core/statement_text.h"

namespace taliro {

// What a column holds, in the mapping step's drop-downs' order.
enum class CsvRole { None, Date, Amount, Debit, Credit, Description, Currency, Notes, Payee };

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
  // The payee, which the learnt categories match; 0: the first description column. The other
  // description columns make the memo.
  int payeeColumn = 0;
  int currencyColumn = 0;
  int notesColumn = 0;
  DateForm dateForm = DateForm::DayMonthYearDot;
  // Nothing: taken from the file's amounts, where the first that shows its decimal mark
  // decides for those that fit both readings (1,234).
  std::optional<bool> decimalComma;
  // Columns named by their header text rather than a number (taliro-cli's --*-column NAME),
  // found in the header line when the file is read; not kept in profiles.
  std::vector<std::pair<CsvRole, std::string>> namedColumns;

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
  // The line the next record starts on.
  int32_t Line() const { return line_; }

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

// The whole file read with the mapping (encoding, delimiter and decimal mark detected when not
// given). A record on a line of a UTF-8 file that is not UTF-8 is refused.
StatementRead ReadCsvStatement(std::string_view bytes, const CsvMapping& mapping);

// The decimal mark the file's amounts show, as the reading takes it when the mapping gives
// none. When none shows it and some fit both readings, the first two such lines and amounts.
struct CsvDecimalMark {
  std::optional<bool> comma;
  std::vector<std::pair<int32_t, std::string>> ambiguous;
  bool Ambiguous() const { return !comma && !ambiguous.empty(); }
};
CsvDecimalMark FindCsvDecimalMark(std::string_view bytes, const CsvMapping& mapping);
// The mapping step's question for such a file: Yes for a decimal comma, No for a point.
Message CsvDecimalMarkQuestion(const CsvDecimalMark& mark);

// The header line's fields (after the lines to skip), or none when the mapping has no header.
std::vector<std::string> CsvHeader(std::string_view bytes, const CsvMapping& mapping);
// The roles the header's words name (Bulgarian, English, German: "Дата", "Amount", "Betrag",
// ...) set in mapping; false, and mapping unchanged, when they name neither a date nor an amount.
bool ProposeCsvColumns(const std::vector<std::string>& header, CsvMapping& mapping);
// The column (from 1) whose header is name, letter case aside; 0 for none.
int CsvColumnNamed(const std::vector<std::string>& header, std::string_view name);

// --- profiles, in the settings' section "StatementProfiles"
std::vector<std::string> CsvProfileNames(const SettingsStore& store);
std::optional<CsvMapping> LoadCsvProfile(const SettingsStore& store, std::string_view name);
void SaveCsvProfile(SettingsStore& store, std::string_view name, const CsvMapping& mapping);
void RemoveCsvProfile(SettingsStore& store, std::string_view name);

// The mapping as one line of text and back (what a profile stores).
std::string CsvMappingText(const CsvMapping& mapping);
std::optional<CsvMapping> CsvMappingFromText(std::string_view text);

}  // namespace taliro

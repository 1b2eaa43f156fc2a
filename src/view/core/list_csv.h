#pragma once
// The operation list as a CSV file for spreadsheets: UTF-8 with a byte-order mark, fields
// separated by commas, lines ended by CR LF, a field quoted (quotes inside doubled) when it
// holds a comma, a quote or a line break. The amounts keep their "%.2f" texts, with a point, so
// they arrive as numbers. A text cell that begins with "=", "+", "-", "@", a tab or a carriage
// return would be taken for a formula: it gets a leading apostrophe, which spreadsheets show as
// text and do not run.
// The amount columns are never changed that way, so a negative amount stays a number.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include "model/translate.h"

#include "lists/row_texts.h"
#include "model/value_unit.h"

namespace taliro {

// The file dialog's filter for the export.
inline constexpr const char* kCsvFilter =
    QT_TRANSLATE_NOOP("FileFilters", "Файлове CSV (*.csv)|*.csv|Всички файлове (*.*)|*.*||");

// The list's header of a column (OpColumn), UTF-8: column 8 is "сума в " and the code of the
// unit its values are shown in.
std::string OperationColumnHeader(int column, const ValueUnit& unit = {});

// The rows to write, with their cell texts as the list shows them (Windows-1251).
class CsvRowSource {
 public:
  virtual ~CsvRowSource() = default;
  virtual size_t Count() const = 0;
  virtual RowTexts Row(size_t index) const = 0;
};

// The header line of these columns (OpColumn, in this order), then one line per row.
std::string ListCsv(std::span<const int> columns, const CsvRowSource& rows,
                    const ValueUnit& unit = {});
// The same in pieces, for a file written row by row: the byte-order mark and the header line,
// then each row's line onto the end of out (only the given columns of texts are read).
std::string CsvHead(std::span<const int> columns, const ValueUnit& unit = {});
void AppendCsvLine(std::string& out, std::span<const int> columns, const RowTexts& texts);
// The same from views of the cells, which may lie in the records themselves.
using RowCells = std::array<std::string_view, kOpColumnCount>;
void AppendCsvLine(std::string& out, std::span<const int> columns, const RowCells& cells);

// One field as the file holds it; the text is UTF-8.
std::string CsvField(std::string_view text, bool amount);
// The two rules of a field's form, for writers of their own (taliro-cli's rows): quoted when it
// holds a comma, a quote or a line break; disarmed with an apostrophe when it could be taken
// for a formula (never an amount's). Both test ASCII alone, the same in Windows-1251 and UTF-8.
// Here so that a writer of a million rows calls neither.
namespace csv_detail {
// Whether any byte of a word is c (exact, no false alarm).
inline bool HasByte(uint64_t word, char c) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  const uint64_t v = word ^ (kOnes * static_cast<unsigned char>(c));
  return ((v - kOnes) & ~v & (kOnes << 7)) != 0;
}
}  // namespace csv_detail
inline bool CsvFieldNeedsQuotes(std::string_view text) {
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    using csv_detail::HasByte;
    if (HasByte(word, ',') || HasByte(word, '"') || HasByte(word, '\r') || HasByte(word, '\n'))
      return true;
  }
  bool any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    any |= (c == ',') | (c == '"') | (c == '\r') | (c == '\n');
  }
  return any;
}
inline bool CsvFieldDisarmed(std::string_view text, bool amount) {
  if (amount || text.empty()) return false;
  const char c = text.front();
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// The columns 2 to 11, every one of them (taliro-cli).
std::span<const int> AllShownColumns();

}  // namespace taliro

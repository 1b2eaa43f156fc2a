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

// The columns 2 to 11, every one of them (taliro-cli).
std::span<const int> AllShownColumns();

}  // namespace taliro

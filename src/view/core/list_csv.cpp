/*
 * Builds the CSV text of the operation list, whole through ListCsv or in pieces through CsvHead
 * and AppendCsvLine. Header and rows walk the same span of columns, which keeps them aligned, and
 * every field ends up in AppendField, where quoting and disarming are applied. Headers are already
 * UTF-8 and are copied, while row cells are Windows-1251 and are converted as they are appended.
 */
#include "view/core/list_csv.h"

#include <array>

#include "model/cp1251.h"
#include "model/translate.h"

namespace taliro {
namespace {

// Indexed by column number, so the order is fixed. OperationColumnHeader never reads the entry for
// kColSumBGL, as it builds that header from the unit's name.
constexpr std::array<const char*, kOpColumnCount> kHeaders = {
    "#",
    "master_op_id",
    QT_TRANSLATE_NOOP("ListColumns", "дата"),
    QT_TRANSLATE_NOOP("ListColumns", "описание"),
    QT_TRANSLATE_NOOP("ListColumns", "тип"),
    QT_TRANSLATE_NOOP("ListColumns", "категория"),
    QT_TRANSLATE_NOOP("ListColumns", "сума"),
    QT_TRANSLATE_NOOP("ListColumns", "валута"),
    QT_TRANSLATE_NOOP("ListColumns", "сума в BGL"),
    QT_TRANSLATE_NOOP("ListColumns", "забележки"),
    QT_TRANSLATE_NOOP("ListColumns", "последна модификация"),
    QT_TRANSLATE_NOOP("ListColumns", "изплатено"),
};

constexpr std::array<int, 10> kAllShown = {kColDate,         kColDescr,    kColType,   kColCategory,
                                           kColSum,          kColCurrency, kColSumBGL, kColNotes,
                                           kColLastModified, kColPaid};

constexpr size_t npos = std::string_view::npos;

bool IsAmount(int column) { return column == kColSum || column == kColSumBGL; }

// The characters the field's form depends on are ASCII, the same in Windows-1251 and UTF-8,
// so a cell is tested on its own bytes and converted once, straight into the line.
template <typename Append>
void AppendField(std::string& out, std::string_view text, bool amount, Append append) {
  // Both rules look at the original text, and the apostrophe goes inside the quotes. The text cell
  // =1,"a" becomes "'=1,""a""".
  const bool quoted = CsvFieldNeedsQuotes(text);
  if (quoted) out += '"';
  if (CsvFieldDisarmed(text, amount)) out += '\'';
  if (!quoted) {
    append(out, text);
    return;
  }
  // Each pass copies up to and including the next quote and adds a second one; what follows the
  // last quote is appended after the loop.
  for (size_t quote; (quote = text.find('"')) != npos; text.remove_prefix(quote + 1)) {
    append(out, text.substr(0, quote + 1));
    out += '"';
  }
  append(out, text);
  out += '"';
}

void AppendUtf8Field(std::string& out, std::string_view text, bool amount) {
  AppendField(out, text, amount, [](std::string& to, std::string_view part) { to += part; });
}

}  // namespace

std::string OperationColumnHeader(int column, const ValueUnit& unit) {
  if (column < 0 || column >= kOpColumnCount) return {};
  if (column == kColSumBGL)
    return WithArgs(Tr("ListColumns", "сума в %1"), {Cp1251ToUtf8(unit.Name())});
  return Translated("ListColumns", kHeaders[static_cast<size_t>(column)]);
}

std::span<const int> AllShownColumns() { return kAllShown; }

std::string CsvField(std::string_view text, bool amount) {
  std::string field;
  AppendUtf8Field(field, text, amount);
  return field;
}

std::string CsvHead(std::span<const int> columns, const ValueUnit& unit) {
  std::string out = "\xEF\xBB\xBF";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) out += ',';
    AppendUtf8Field(out, OperationColumnHeader(columns[i], unit), false);
  }
  out += "\r\n";
  return out;
}

void AppendCsvLine(std::string& out, std::span<const int> columns, const RowCells& cells) {
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) out += ',';
    const int column = columns[i];
    // The comma is already written by now, so an unknown column leaves an empty field. CsvHead
    // leaves an empty header for it too, and the later columns stay in place.
    if (column < 0 || column >= kOpColumnCount) continue;
    AppendField(out, cells[static_cast<size_t>(column)], IsAmount(column),
                [](std::string& to, std::string_view part) { AppendCp1251AsUtf8(to, part); });
  }
  out += "\r\n";
}

void AppendCsvLine(std::string& out, std::span<const int> columns, const RowTexts& texts) {
  RowCells cells;
  // The cells are only views into texts, which must outlive the call below.
  for (size_t c = 0; c < cells.size(); ++c) cells[c] = texts[c];
  AppendCsvLine(out, columns, cells);
}

std::string ListCsv(std::span<const int> columns, const CsvRowSource& rows, const ValueUnit& unit) {
  std::string out = CsvHead(columns, unit);
  // The RowTexts returned by Row is a temporary that lives until the line has been appended, so no
  // row's texts are held longer than that.
  for (size_t r = 0; r < rows.Count(); ++r) AppendCsvLine(out, columns, rows.Row(r));
  return out;
}

}  // namespace taliro

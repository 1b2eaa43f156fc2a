#include "view/core/list_csv.h"

#include <array>

#include "model/cp1251.h"

namespace taliro {
namespace {

constexpr std::array<const char*, kOpColumnCount> kHeaders = {
    "#",
    "master_op_id",
    "дата",
    "описание",
    "тип",
    "категория",
    "сума",
    "валута",
    "сума в BGL",
    "забележки",
    "последна модификация",
    "изплатено",
};

constexpr std::array<int, 10> kAllShown = {kColDate,         kColDescr,    kColType,   kColCategory,
                                           kColSum,          kColCurrency, kColSumBGL, kColNotes,
                                           kColLastModified, kColPaid};

constexpr size_t npos = std::string_view::npos;

bool IsAmount(int column) { return column == kColSum || column == kColSumBGL; }

void AppendCsvField(std::string& out, std::string_view text, bool amount) {
  const bool disarm = !amount && !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != npos;
  if (text.find_first_of(",\"\r\n") == npos) {
    if (disarm) out += '\'';
    out += text;
    return;
  }
  out += '"';
  if (disarm) out += '\'';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

const char* OperationColumnHeader(int column) {
  if (column < 0 || column >= kOpColumnCount) return "";
  return kHeaders[static_cast<size_t>(column)];
}

std::span<const int> AllShownColumns() { return kAllShown; }

std::string CsvField(std::string_view text, bool amount) {
  std::string field;
  AppendCsvField(field, text, amount);
  return field;
}

std::string CsvHead(std::span<const int> columns) {
  std::string out = "\xEF\xBB\xBF";
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) out += ',';
    AppendCsvField(out, OperationColumnHeader(columns[i]), false);
  }
  out += "\r\n";
  return out;
}

void AppendCsvLine(std::string& out, std::span<const int> columns, const RowTexts& texts) {
  std::string utf8;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (i != 0) out += ',';
    const int column = columns[i];
    if (column < 0 || column >= kOpColumnCount) continue;
    utf8.clear();
    AppendCp1251AsUtf8(utf8, texts[static_cast<size_t>(column)]);
    AppendCsvField(out, utf8, IsAmount(column));
  }
  out += "\r\n";
}

std::string ListCsv(std::span<const int> columns, const CsvRowSource& rows) {
  std::string out = CsvHead(columns);
  for (size_t r = 0; r < rows.Count(); ++r) AppendCsvLine(out, columns, rows.Row(r));
  return out;
}

}  // namespace taliro

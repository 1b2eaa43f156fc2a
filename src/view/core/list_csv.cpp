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

}  // namespace

std::string OperationColumnHeader(int column, const ValueUnit& unit) {
  if (column < 0 || column >= kOpColumnCount) return {};
  if (column == kColSumBGL) return "сума в " + Cp1251ToUtf8(unit.Name());
  return kHeaders[static_cast<size_t>(column)];
}

std::span<const int> AllShownColumns() { return kAllShown; }

std::string CsvField(std::string_view text, bool amount) {
  std::string field;
  if (!amount && !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != npos)
    field += '\'';
  field += text;
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string ListCsv(std::span<const int> columns, const CsvRowSource& rows, const ValueUnit& unit) {
  std::string out = "\xEF\xBB\xBF";
  const auto line = [&](auto&& text) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (i != 0) out += ',';
      out += text(columns[i]);
    }
    out += "\r\n";
  };
  line([&unit](int column) { return CsvField(OperationColumnHeader(column, unit), false); });
  for (size_t r = 0; r < rows.Count(); ++r) {
    const RowTexts texts = rows.Row(r);
    line([&](int column) {
      if (column < 0 || column >= kOpColumnCount) return std::string();
      return CsvField(Cp1251ToUtf8(texts[static_cast<size_t>(column)]), IsAmount(column));
    });
  }
  return out;
}

}  // namespace taliro

/*
 * Turns document bytes into UTF-8 cells by table: each byte indexes a packed form that already
 * includes its escape, so one loop serves both output styles. WriteCell and WriteCsvField pick the
 * table and write through a bare pointer without checking the room, so their caller must have
 * CellRoom bytes ready. AppendCell and AppendCsvField grow the string by that much and then cut it
 * to what was written.
 */
#include "cli/cell_output.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "model/amounts.h"
#include "model/cp1251.h"
#include "view/core/list_csv.h"

namespace taliro::cli {
namespace {

using Forms = std::array<uint32_t, 256>;

// The UTF-8 forms with the escapes of a tab-separated cell.
const Forms& CellForms() {
  static const Forms forms = [] {
    Forms all = Cp1251Utf8Forms();
    all['\t'] = PackUtf8Form("\\t");
    all['\n'] = PackUtf8Form("\\n");
    all['\r'] = PackUtf8Form("\\r");
    all['\\'] = PackUtf8Form("\\\\");
    return all;
  }();
  return forms;
}

// Inside a CSV field a quote is doubled; a field that holds one is always quoted.
const Forms& CsvForms() {
  static const Forms forms = [] {
    Forms all = Cp1251Utf8Forms();
    all['"'] = PackUtf8Form("\"\"");
    return all;
  }();
  return forms;
}

char* Convert(char* out, std::string_view bytes, const Forms& forms) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = b + bytes.size();
  // Two at a time: the loop's own work is most of what one byte costs.
  for (; end - b >= 2; b += 2) {
    const uint32_t first = forms[b[0]];
    const uint32_t second = forms[b[1]];
    // Four bytes are stored whatever the size of the form, and out moves only by the real size, so
    // the next store covers the surplus.
    std::memcpy(out, &first, 4);
    out += Utf8FormSize(first);
    std::memcpy(out, &second, 4);
    out += Utf8FormSize(second);
  }
  if (b != end) {
    const uint32_t last = forms[*b];
    std::memcpy(out, &last, 4);
    out += Utf8FormSize(last);
  }
  return out;
}

}  // namespace

char* WriteCell(char* out, std::string_view bytes) { return Convert(out, bytes, CellForms()); }

// The two quotes and the apostrophe add at most three bytes to the text's own 3 * size, which
// stays within CellRoom.
char* WriteCsvField(char* out, std::string_view bytes, bool amount) {
  const bool quoted = CsvFieldNeedsQuotes(bytes);
  if (quoted) *out++ = '"';
  if (CsvFieldDisarmed(bytes, amount)) *out++ = '\'';
  out = Convert(out, bytes, CsvForms());
  if (quoted) *out++ = '"';
  return out;
}

void AppendCell(std::string& out, std::string_view bytes) {
  const size_t size = out.size();
  out.resize(size + CellRoom(bytes));
  out.resize(static_cast<size_t>(WriteCell(out.data() + size, bytes) - out.data()));
}

void AppendCsvField(std::string& out, std::string_view bytes, bool amount) {
  const size_t size = out.size();
  out.resize(size + CellRoom(bytes));
  out.resize(static_cast<size_t>(WriteCsvField(out.data() + size, bytes, amount) - out.data()));
}

// The start is enough, so a dash followed by more text counts too.
bool IsUnshownFigure(const std::string& bytes) { return bytes.starts_with(UnshownAmountText()); }

std::string UnshownFiguresNote(const std::string& path) {
  return path +
         ": суми, показани като „—“: документът съдържа стойност, която не е крайно число или "
         "надхвърля 1000000000000000 по абсолютна стойност";
}

}  // namespace taliro::cli

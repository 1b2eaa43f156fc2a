// taliro-cli currencies FILE: the currency desk's rows in the order the desk shows them.
#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/json_out.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "editors/core/currency_desk.h"
#include "model/cp1251.h"
#include "view/core/list_request.h"

namespace taliro::cli {

// The span only points at the array, which is static so that it outlives the call.
std::span<const OptionSpec> CurrenciesOptions() {
  static const OptionSpec options[] = {
      {kInEuroOption, "", kInEuroHelp},
      {"--json", "", "редовете като JSON (числа)"},
  };
  return options;
}

namespace {

// The desk's columns by the names a script reads.
constexpr const char* kJsonNames[kDeskColumnCount] = {
    "id", "code", "balance", "averageValue", "averageRate", "count", "income", "expense"};

// Writes one object: the unit's name, then a row object for each currency. kJsonNames is indexed
// by the desk's column constants, so its order must follow theirs.
void WriteJson(OutputWriter& out, const std::vector<CurrencyDeskRow>& rows, const ValueUnit& unit) {
  JsonOut j(out);
  j.Open('{');
  j.Key("unit");
  j.Text(unit.Name());
  j.Key("rows");
  j.Open('[');
  for (const CurrencyDeskRow& row : rows) {
    j.Item();
    j.Open('{');
    j.Key("id");
    j.Int(row.id);
    j.Key("code");
    j.Text(row.texts[kDeskColCode]);
    // The figures arrive as the desk's formatted texts, not as numbers, so they are converted to
    // UTF-8 and handed to NumberText. The id and the code are written above, which is why the loop
    // starts at the balance.
    for (int column = kDeskColBalance; column < kDeskColumnCount; ++column)
      j.NumberText(kJsonNames[column], Cp1251ToUtf8(row.texts[static_cast<size_t>(column)]));
    j.Close('}');
  }
  j.Close(']');
  j.Close('}');
  out.Put('\n');
}

}  // namespace

int RunCurrencies(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  // The desk refuses on a locked document, so its figures need the password here too.
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  bool inEuro = false, json = false;
  // Flags are only ever switched on, so repeating one changes nothing.
  for (const GivenOption& o : line.options) {
    inEuro = inEuro || o.name == kInEuroOption;
    json = json || o.name == "--json";
  }
  const ValueUnit unit = inEuro ? ValueUnit::Euro(*opened.doc) : ValueUnit();
  bool unshown = false;
  OutputWriter out(io.out);
  // This form returns before the note about unshown figures, which belongs to the text rows alone.
  if (json) {
    WriteJson(out, SortedDeskRows(*opened.doc, unit), unit);
    out.Flush();
    return kExitOk;
  }
  for (const CurrencyDeskRow& row : SortedDeskRows(*opened.doc, unit)) {
    // Starts at the code, so the id appears only in the JSON form. The tab goes before each cell
    // but the first, leaving none at the end of a row.
    for (int column = kDeskColCode; column < kDeskColumnCount; ++column) {
      if (column != kDeskColCode) out.Put('\t');
      const std::string& text = row.texts[static_cast<size_t>(column)];
      // The code column is left out of the test because it holds no figure.
      unshown = unshown || (column != kDeskColCode && IsUnshownFigure(text));
      out.Cell(text);
    }
    out.Put('\n');
    out.EndRow();
  }
  out.Flush();
  // Given once after the flushed rows, however many figures were affected, and the exit code stays
  // kExitOk.
  if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
  return kExitOk;
}

}  // namespace taliro::cli

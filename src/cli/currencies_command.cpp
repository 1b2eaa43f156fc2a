// taliro-cli currencies FILE: the currency desk's rows in the order the desk shows them.
#include "cli/cell_output.h"
#include "cli/command.h"
#include "cli/open_for_command.h"
#include "cli/output_writer.h"
#include "editors/core/currency_desk.h"
#include "view/core/list_request.h"

namespace taliro::cli {

std::span<const OptionSpec> CurrenciesOptions() {
  static const OptionSpec options[] = {{kInEuroOption, "", kInEuroHelp}};
  return options;
}

int RunCurrencies(const CommandLine& line, CliIo& io) {
  OpenedDocument opened;
  // The desk refuses on a locked document, so its figures need the password here too.
  const int code = OpenForCommand(line.operands[0], line, io, Access::Records, opened);
  if (code != kExitOk) return code;
  bool inEuro = false;
  for (const GivenOption& o : line.options) inEuro = inEuro || o.name == kInEuroOption;
  const ValueUnit unit = inEuro ? ValueUnit::Euro(*opened.doc) : ValueUnit();
  bool unshown = false;
  OutputWriter out(io.out);
  for (const CurrencyDeskRow& row : SortedDeskRows(*opened.doc, unit)) {
    for (int column = kDeskColCode; column < kDeskColumnCount; ++column) {
      if (column != kDeskColCode) out.Put('\t');
      const std::string& text = row.texts[static_cast<size_t>(column)];
      unshown = unshown || (column != kDeskColCode && IsUnshownFigure(text));
      out.Cell(text);
    }
    out.Put('\n');
    out.EndRow();
  }
  out.Flush();
  if (unshown) Complain(io, UnshownFiguresNote(line.operands[0]));
  return kExitOk;
}

}  // namespace taliro::cli

#pragma once
// File > "&Експорт на списъка в CSV ...": the rows on display, with the columns shown, as a
// CSV file for spreadsheets (view/core/list_csv.h says how it is written).

#include "commands/ui/command_context.h"

namespace taliro {

class ExportCommands final : public CommandGroup {
 public:
  explicit ExportCommands(const CommandContext& context);

 private:
  void OnExportCsv();
};

}  // namespace taliro

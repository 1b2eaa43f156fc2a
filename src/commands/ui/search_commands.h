#pragma once
// The list tools of the main view: the search (F3) and the filter by amount (Shift+F3). Both
// narrow the rows on display until the next refresh; neither changes a record.

#include "commands/ui/command_context.h"

namespace taliro {

class SearchCommands final : public CommandGroup {
 public:
  explicit SearchCommands(const CommandContext& context);

 private:
  void OnSearch();
  void OnAmountFilter();
};

}  // namespace taliro

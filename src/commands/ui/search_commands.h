#pragma once
// The list tools of the main view: the search (F3) and the filter by amount (Shift+F3). Both
// narrow the rows on display until the next refresh; neither changes a record.

#include "commands/ui/command_context.h"

namespace taliro {

class CTaliroView;
struct AmountFilter;
struct SearchOptions;

// What each command does once its dialog was accepted (also for measuring them without one).
// The rows' texts are read one row at a time, from the records where they hold them as shown.
void SearchShownRows(CTaliroView& view, const SearchOptions& options);
void FilterShownRowsByAmount(CTaliroView& view, const AmountFilter& filter);

class SearchCommands final : public CommandGroup {
 public:
  explicit SearchCommands(const CommandContext& context);

 private:
  void OnSearch();
  void OnAmountFilter();
};

}  // namespace taliro

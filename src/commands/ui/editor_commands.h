#pragma once
// The editors of the document's lists: the category editor and the currency desk.

#include "commands/ui/command_context.h"

namespace taliro {

class EditorCommands final : public CommandGroup {
 public:
  explicit EditorCommands(const CommandContext& context);

 private:
  void OnCategoryEditor();
  void OnCurrencyDesk();
};

}  // namespace taliro

#pragma once
// The editors of the document's lists: the category editor (the currency desk joins it).

#include "commands/ui/command_context.h"

namespace taliro {

class EditorCommands final : public CommandGroup {
 public:
  explicit EditorCommands(const CommandContext& context);

 private:
  void OnCategoryEditor();
};

}  // namespace taliro
